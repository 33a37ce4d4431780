/*
 * Plays the closing scene as a chain of clips and dialogs: a dialog's start method plays a clip
 * and opens the dialog, and its end callback plays the clip that follows. No method here calls the
 * next dialog's start; that is left to the ops registered in Describe. OnFinish can be reached as
 * an op or through SkipToEnd, and the `finished` flag lets only the first call go on to load the
 * credits. The achievement comes with the end of the third dialog, or with a skip.
 */
#include "game/story/CutsceneOutro.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/achievements/Achievements.h"
#include "game/audio/AudioController.h"
#include "game/core/Game.h"
#include "game/core/LoadingScreenUI.h"
#include "game/ui/FaderUI.h"

namespace game {

void CutsceneOutro::Describe(eng::TypeBuilder<CutsceneOutro>& t) {
    DescribeBase(t);
    t.Field("dialog1", &CutsceneOutro::dialog1)
        .Field("dialog2", &CutsceneOutro::dialog2)
        .Field("dialog3", &CutsceneOutro::dialog3)
        .Field("dialog4", &CutsceneOutro::dialog4);
    // The op names are plain strings, separate from the C++ names: renaming a method does not
    // rename its op, and changing a string breaks whatever refers to it.
    t.Op("OnDialog1Start", &CutsceneOutro::OnDialog1Start)
        .Op("OnDialog1End", &CutsceneOutro::OnDialog1End)
        .Op("OnDialog2Start", &CutsceneOutro::OnDialog2Start)
        .Op("OnDialog2End", &CutsceneOutro::OnDialog2End)
        .Op("OnDialog3Start", &CutsceneOutro::OnDialog3Start)
        .Op("OnDialog3End", &CutsceneOutro::OnDialog3End)
        .Op("OnDialog4Start", &CutsceneOutro::OnDialog4Start)
        .Op("OnDialog4End", &CutsceneOutro::OnDialog4End)
        .Op("GoToFrame1", &CutsceneOutro::GoToFrame1)
        .Op("GoToFrame2", &CutsceneOutro::GoToFrame2)
        .Op("GoToFrame3", &CutsceneOutro::GoToFrame3)
        .Op("GoToFrame4", &CutsceneOutro::GoToFrame4)
        .Op("FadeOut", &CutsceneOutro::FadeOut)
        .Op("FadeIn", &CutsceneOutro::FadeIn)
        .Op("OnFinish", &CutsceneOutro::OnFinish)
        .Op("PlayMusic", &CutsceneOutro::PlayMusic)
        .Op("PlaySoundTeleport", &CutsceneOutro::PlaySoundTeleport)
        .Op("PlaySoundSputnik", &CutsceneOutro::PlaySoundSputnik)
        .Op("PlaySoundSonar", &CutsceneOutro::PlaySoundSonar)
        .Op("PlaySoundNight", &CutsceneOutro::PlaySoundNight)
        .Op("PlaySoundTrailer", &CutsceneOutro::PlaySoundTrailer)
        .Op("PlaySoundGun", &CutsceneOutro::PlaySoundGun)
        .Op("PlaySoundShot", &CutsceneOutro::PlaySoundShot)
        .Op("PlaySoundJump", &CutsceneOutro::PlaySoundJump)
        .Op("PlaySoundFootstep", &CutsceneOutro::PlaySoundFootstep);
    // After the level controller, whose start plays the level's music.
    t.Order(50);
}

// The music comes last. With the order set in Describe this start runs after the level
// controller's, so the outro's track is requested after the level's own.
void CutsceneOutro::StartStep() {
    ListenerNull();
    CutsceneBase::StartStep();
    OnStart();
    PlayMusic();
}

// Dialog n opens on clip 1_(2n) and closes on clip 1_(2n+1): dialog 1 uses 2 and 3, dialog 4 uses
// 8 and 9. A dialog added in the middle would shift the clip names of those after it.
void CutsceneOutro::OnDialog1Start() {
    Play("OutroAnimationFrame1_2");
    StartDialog(dialog1, &CutsceneOutro::OnDialog1End);
}
void CutsceneOutro::OnDialog1End() {
    Play("OutroAnimationFrame1_3");
}
void CutsceneOutro::OnDialog2Start() {
    Play("OutroAnimationFrame1_4");
    StartDialog(dialog2, &CutsceneOutro::OnDialog2End);
}
void CutsceneOutro::OnDialog2End() {
    Play("OutroAnimationFrame1_5");
}
void CutsceneOutro::OnDialog3Start() {
    Play("OutroAnimationFrame1_6");
    StartDialog(dialog3, &CutsceneOutro::OnDialog3End);
}
void CutsceneOutro::OnDialog3End() {
    Play("OutroAnimationFrame1_7");
    // Given before the fourth dialog, so a player who leaves during the last part already has it.
    ReachPassGame();
}
void CutsceneOutro::OnDialog4Start() {
    Play("OutroAnimationFrame1_8");
    StartDialog(dialog4, &CutsceneOutro::OnDialog4End);
}
void CutsceneOutro::OnDialog4End() {
    Play("OutroAnimationFrame1_9");
}

void CutsceneOutro::ReachPassGame() {
    // A skip after the third dialog comes here a second time; the check keeps the achievement from
    // being reached twice.
    if (!Achievements::IsReached(ACHIEVEMENT)) Achievements::Reach(ACHIEVEMENT);
}

void CutsceneOutro::FadeOut() {
    if (FaderUI* fader = FaderUI::instance()) fader->Out(0);
}
void CutsceneOutro::FadeIn() {
    if (FaderUI* fader = FaderUI::instance()) fader->In(0);
}

void CutsceneOutro::OnFinish() {
    if (finished) return;
    // Set before the teardown starts, so a second call arriving during it returns at once.
    finished = true;
    // Found before the object goes: the engine is reached through this component's world.
    eng::Engine* engine = FindService<eng::Engine>();
    FinishCutscene(true);
    ListenerPlayer();
    // A pause still on at this point is lifted before the credits are requested, so it is not
    // carried into them.
    if (Game* game = Game::Instance(); game && game->IsPause()) game->Pause(false);
    LoadingScreenUI::Show();
    if (engine) engine->scenes().LoadSceneAsync(CREDITS_SCENE);
}

void CutsceneOutro::SkipToEnd() {
    ReachPassGame();
    OnFinish();
}

void CutsceneOutro::PlayMusic() {
    AudioController::LoopMusic(MUSIC, MUSIC_VOLUME);
}
void CutsceneOutro::PlaySoundTeleport() {
    AudioController::PlaySound("intro-teleport", 0.5f, 1);
}
void CutsceneOutro::PlaySoundSputnik() {
    AudioController::PlaySound("outro-sputnik", 1, 1);
}
void CutsceneOutro::PlaySoundSonar() {
    AudioController::PlaySound("outro-sonar", 1, 1);
}
void CutsceneOutro::PlaySoundNight() {
    AudioController::PlaySound("outro-night", 1, 1);
}
void CutsceneOutro::PlaySoundTrailer() {
    AudioController::PlaySound("outro-trailer", 0.5f, 1);
}
void CutsceneOutro::PlaySoundGun() {
    AudioController::PlaySound("outro-gun", 0.5f, 1);
}
void CutsceneOutro::PlaySoundShot() {
    AudioController::PlaySound("final-gun-shot", 1, 1);
    AudioController::StopMusic();
}
void CutsceneOutro::PlaySoundJump() {
    AudioController::PlaySound("jump3", 0.25f, Between(0.75f, 1.25f));
}
void CutsceneOutro::PlaySoundFootstep() {
    AudioController::PlaySound("footstep1", Between(0.1f, 0.2f), Between(0.5f, 1.5f));
}

} // namespace game
