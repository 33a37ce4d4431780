/*
 * Plays the intro as a relay between timeline and dialogs: an operation opens a dialog, and the
 * dialog's end asks the animator for the next state, three times over. OnFinish then gives the
 * level back its character choice and its music. A skip joins the same path at OnFinish, so both
 * endings leave the level alike. The `introShowed` flag, set by the first dialog or by a skip,
 * makes a later intro object remove itself at its start.
 */
#include "game/story/CutsceneIntro.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/audio/AudioController.h"
#include "game/core/Game.h"
#include "game/cutscenes/CutsceneState.h"
#include "game/level/LevelController.h"
#include "game/level/PlayerSpawner.h"
#include "game/ui/UIController.h"

namespace game {

void CutsceneIntro::Describe(eng::TypeBuilder<CutsceneIntro>& t) {
    DescribeBase(t);
    t.Field("dialog1", &CutsceneIntro::dialog1)
        .Field("dialog2", &CutsceneIntro::dialog2)
        .Field("dialog3", &CutsceneIntro::dialog3)
        .Field("altDialog1", &CutsceneIntro::altDialog1)
        .Field("altDialog2", &CutsceneIntro::altDialog2)
        .Field("altDialog3", &CutsceneIntro::altDialog3);
    // The clips call these by name, so a changed string here needs the same change in the
    // animation data.
    t.Op("OnDialog1Start", &CutsceneIntro::OnDialog1Start)
        .Op("OnDialog1End", &CutsceneIntro::OnDialog1End)
        .Op("OnDialog2StartOnce", &CutsceneIntro::OnDialog2StartOnce)
        .Op("OnDialog2End", &CutsceneIntro::OnDialog2End)
        .Op("OnDialog3Start", &CutsceneIntro::OnDialog3Start)
        .Op("OnDialog3End", &CutsceneIntro::OnDialog3End)
        .Op("OnFinish", &CutsceneIntro::OnFinish)
        .Op("PlayMusic", &CutsceneIntro::PlayMusic)
        .Op("PlaySoundTeleport", &CutsceneIntro::PlaySoundTeleport)
        .Op("PlaySoundChairFall", &CutsceneIntro::PlaySoundChairFall)
        .Op("PlaySoundLanding", &CutsceneIntro::PlaySoundLanding)
        .Op("PlaySoundJump", &CutsceneIntro::PlaySoundJump)
        .Op("PlaySoundFootstep", &CutsceneIntro::PlaySoundFootstep)
        .Op("PlaySoundShot", &CutsceneIntro::PlaySoundShot);
    // After the level controller, whose start opens the choice and plays the level's music.
    t.Order(50);
}

// Static, so it reads the bound run; StartStep has a component at hand and goes through its own
// world instead.
bool CutsceneIntro::Showed() {
    return BoundCutsceneState().introShowed;
}

void CutsceneIntro::SetShowed(bool value) {
    BoundCutsceneState().introShowed = value;
}

void CutsceneIntro::StartStep() {
    const CutsceneState& state = CutsceneStateOf(*this);
    if (state.introShowed || !state.introWanted) {
        // Leaves before the base step and OnStart, so `inProgress` stays false and Step does
        // nothing for as long as the object lasts.
        gameObject()->GetWorld().Destroy(gameObject());
        return;
    }
    ListenerNull();
    CutsceneBase::StartStep();
    // Replaces the level's music, which the level controller's earlier start has already put on;
    // OnFinish brings it back.
    PlayMusic();
    OnStart();
}

const std::string& CutsceneIntro::Pick(const std::string& first, const std::string& alternative) const {
    Game* game = Game::Instance();
    const SaveData* record = game ? game->PlayerData().SaveData() : nullptr;
    // A record at stage 0 gets the first text, one at stage 3 the alternative. Without a game or a
    // record the first text is used.
    return record && record->stage != 0 ? alternative : first;
}

void CutsceneIntro::OnDialog1Start() {
    // Recorded as the talking starts, not at the end, so an intro broken off halfway still counts
    // as shown.
    SetShowed(true);
    StartDialog(Pick(dialog1, altDialog1), &CutsceneIntro::OnDialog1End);
}

void CutsceneIntro::OnDialog1End() {
    Play("IntroDialog2Loop");
}

void CutsceneIntro::OnDialog2StartOnce() {
    // The looping state calls it on every pass.
    if (d2inited) return;
    d2inited = true;
    StartDialog(Pick(dialog2, altDialog2), &CutsceneIntro::OnDialog2End);
}

void CutsceneIntro::OnDialog2End() {
    Play("IntroDialog3Pre");
}

void CutsceneIntro::OnDialog3Start() {
    StartDialog(Pick(dialog3, altDialog3), &CutsceneIntro::OnDialog3End);
}

void CutsceneIntro::OnDialog3End() {
    Play("IntroFinish");
}

void CutsceneIntro::OnFinish() {
    // Keeps a second call, such as one from a clip after a skip, from opening the choice and
    // restarting the music again.
    if (!inProgress) return;
    // This asks for the object's destruction, so the rest of the method uses only locals and
    // static calls, no members.
    FinishCutscene(true);
    // The dialogs covered the character choice the level had opened: it comes back.
    LevelController* level = LevelController::Instance();
    PlayerSpawner* spawner = level ? level->PlayerSpawner() : nullptr;
    if (UIController* ui = UIController::instance(); ui && spawner && spawner->IsChoosing())
        ui->ShowSelectChar();
    // The level's own music, as its start would have played it.
    const LevelSO* so = level ? level->levelSO.get() : nullptr;
    // The level's custom track goes before its theme's.
    if (so && !so->customMusic.empty())
        AudioController::LoopMusic(so->customMusic, so->customMusicVolume);
    else if (so && so->theme)
        AudioController::LoopMusic(so->theme->ambientMusic, so->theme->musicVolume);
    // FinishCutscene has done this already; it is repeated so that the input ends with the player
    // even if opening the choice moved it.
    ListenerPlayer();
}

void CutsceneIntro::SkipToEnd() {
    // A skip can come before the first dialog, which would otherwise be what sets the flag.
    SetShowed(true);
    OnFinish();
}

void CutsceneIntro::PlayMusic() {
    AudioController::LoopMusic(MUSIC, MUSIC_VOLUME);
}
void CutsceneIntro::PlaySoundTeleport() {
    AudioController::PlaySound("intro-teleport", 0.5f, 1);
}
void CutsceneIntro::PlaySoundChairFall() {
    AudioController::PlaySound("intro-chair", 1, 1);
}
void CutsceneIntro::PlaySoundLanding() {
    AudioController::PlaySound("intro-step", 1, 1);
}
void CutsceneIntro::PlaySoundJump() {
    // The last value is drawn anew for each jump, so repeated jumps do not sound identical.
    AudioController::PlaySound("jump3", 0.25f, Between(0.75f, 1.25f));
}
void CutsceneIntro::PlaySoundFootstep() {
    // Both values vary, the last one widely, because footsteps repeat quickly and would otherwise
    // sound mechanical.
    AudioController::PlaySound("footstep1", Between(0.1f, 0.2f), Between(0.5f, 1.5f));
}
void CutsceneIntro::PlaySoundShot() {
    AudioController::PlaySound("shot", 0.5f, Between(0.75f, 1.25f));
}

} // namespace game
