/*
 * Runs three scenes that share the pattern of dialog ops and end callbacks but differ in how they
 * begin and end. The bunker's and Drubek's wait with their camera switched off until a hero enters
 * the trigger; Begin then goes through BeginWalkIn, and OnFinish completes the level. Zemfor's
 * starts with the level, unless the shared introShowed flag is already set, and its OnFinish
 * releases the lava and hands control to the player. In all three a skip ends in the same OnFinish
 * as the normal course, so cleanup belongs there and not in the last dialog's callback.
 */
#include "game/story/CutsceneScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioController.h"
#include "game/cutscenes/CutsceneState.h"
#include "game/level/CameraController.h"
#include "game/level/LevelController.h"
#include "game/ui/UIController.h"

#include <algorithm>

namespace game {

namespace {

// Walks every object and its components and returns the first whose type name matches exactly, or
// null. With two matches the world's object order decides. The scan covers the whole world, so
// callers run it once and keep the result in a handle instead of searching each frame. The pointer
// is borrowed; the object still owns the component.
eng::Component* FindByTypeName(eng::World& world, const std::string& type) {
    for (eng::GameObject* object : world.Objects())
        for (const std::unique_ptr<eng::Component>& component : object->Components())
            if (component->TypeName() == type) return component.get();
    return nullptr;
}

} // namespace

// ---- walk-in scenes

void CutsceneWalkIn::StartWalkIn(float factor) {
    CutsceneBase::StartStep();
    if (CutsceneCameraController* camera = cam.Get()) {
        // The factor is set even though the camera is off, so it is in place when BeginWalkIn
        // switches the camera on.
        camera->factor = factor;
        // It steers the view only once a hero walks in.
        camera->SetEnabled(false);
    } else {
        eng::Log::Error("Cutscene \"" + gameObject()->Name() +
                        "\": no cutscene camera (the field \"cam\"); the view stays where the hero left it");
    }
}

void CutsceneWalkIn::OnTriggerEnter2D(eng::Collider2D* other) {
    // Once only: a hero switched on again inside the area (the finish hands it back) is an enter as well.
    if (HasStarted() || !other || !other->gameObject()->CompareTag(TAG_PLAYER)) return;
    // Begin is the subclass's part: it does its own preparation and then calls BeginWalkIn, which
    // starts the scene.
    Begin();
}

void CutsceneWalkIn::BeginWalkIn(const char* music) {
    OnStart();
    if (UIController* ui = UIController::instance()) ui->HideAll();
    ListenerNull();
    // The scene's camera is switched on and the level's camera loses its target in the same call,
    // so the two do not both follow a hero. Each lookup is checked by itself: a missing display or
    // camera skips only its own step.
    if (CutsceneCameraController* camera = cam.Get()) camera->SetEnabled(true);
    if (CameraController* game = CameraController::instanse()) game->SetTarget(nullptr);
    AudioController::LoopMusic(music, 0.35f);
}

// ---- the bunker

void CutsceneBunker::Describe(eng::TypeBuilder<CutsceneBunker>& t) {
    DescribeWalkIn(t);
    t.Field("dialog1", &CutsceneBunker::dialog1)
        .Field("dialog2", &CutsceneBunker::dialog2)
        .Field("snowType", &CutsceneBunker::snowType);
    t.Op("OnDialog1Start", &CutsceneBunker::OnDialog1Start)
        .Op("OnDialog1End", &CutsceneBunker::OnDialog1End)
        .Op("OnDialog2Start", &CutsceneBunker::OnDialog2Start)
        .Op("OnDialog2End", &CutsceneBunker::OnDialog2End)
        .Op("OnFinish", &CutsceneBunker::OnFinish)
        .Op("PlayMusic", &CutsceneBunker::PlayMusic)
        .Op("PlaySoundFootstep", &CutsceneBunker::PlaySoundFootstep)
        .Op("PlaySoundJump", &CutsceneBunker::PlaySoundJump)
        .Op("PlaySoundHollyShit", &CutsceneBunker::PlaySoundHollyShit);
}

void CutsceneBunker::Begin() {
    // The snow effect is found by its type, wherever the level put it; a level whose snow is a particle
    // system under the game camera has that faded instead.
    if (eng::Component* effect = FindByTypeName(gameObject()->GetWorld(), snowType)) {
        // On this path `snow` stays empty and Step fades the renderer alone. The fallback below
        // can fill both handles, and then both are faded.
        snowRenderer = effect->gameObject()->GetComponent<eng::SpriteRenderer>();
    } else if (CameraController* camera = CameraController::instanse()) {
        snow = camera->gameObject()->GetComponentInChildren<eng::ParticleSystem>();
        if (eng::ParticleSystem* particles = snow.Get())
            snowRenderer = particles->gameObject()->GetComponent<eng::SpriteRenderer>();
    }
    // Comes after the search, so the handles are filled before the scene is under way and Step
    // begins to fade.
    BeginWalkIn("Shop2");
}

void CutsceneBunker::Step() {
    CutsceneBase::Step();
    // Read after the base step, so a scene that is idle, or that ended during that step, leaves
    // the snow as it is.
    if (!inProgress) return;
    // Gone within two seconds of the scene's start, whatever the frame rate; never below 0.
    const float fade = SNOW_FADE_PER_SECOND * eng::Time::deltaTime(services());
    if (eng::ParticleSystem* effect = snow.Get()) {
        eng::Color c = effect->StartColor();
        // Only alpha changes; the snow keeps its tint. A frame of 0.02 s takes off 0.01, so full
        // alpha reaches 0 after 100 such frames, and the max stops the last step from going
        // negative.
        c.a = std::max(0.0f, c.a - fade);
        effect->SetStartColor(c);
    }
    if (eng::SpriteRenderer* renderer = snowRenderer.Get()) {
        eng::Color c = renderer->GetColor();
        c.a = std::max(0.0f, c.a - fade);
        renderer->SetColor(c);
    }
}

void CutsceneBunker::OnDialog1Start() {
    Play("BunkerCutscene1Loop");
    StartDialog(dialog1, &CutsceneBunker::OnDialog1End);
}
void CutsceneBunker::OnDialog1End() {
    Play("BunkerCutscene2");
}
void CutsceneBunker::OnDialog2Start() {
    Play("BunkerCutscene2Loop");
    StartDialog(dialog2, &CutsceneBunker::OnDialog2End);
}
void CutsceneBunker::OnDialog2End() {
    Play("BunkerCutscene3");
}
void CutsceneBunker::OnFinish() {
    // Finishing counts only while the scene is running, so a call before a hero has walked in
    // cannot complete the level.
    if (!inProgress) return;
    // Passing true lets the scene go, unlike Drubek's finish below. What follows uses only the
    // level controller and no member of this scene.
    FinishCutscene(true);
    if (LevelController* level = LevelController::Instance()) level->TakeGerb();
}
void CutsceneBunker::PlayMusic() {
    // The same track and volume that BeginWalkIn starts with; a change to one has to be made in
    // the other as well.
    AudioController::LoopMusic("Shop2", 0.35f);
}
void CutsceneBunker::PlaySoundFootstep() {
    AudioController::PlaySound("footstep1", Between(0.1f, 0.2f), Between(0.5f, 1.5f));
}
void CutsceneBunker::PlaySoundJump() {
    AudioController::PlaySound("jump3", 0.25f, Between(0.75f, 1.25f));
}
void CutsceneBunker::PlaySoundHollyShit() {
    AudioController::MuffleMusic(0, 0.5f, 10);
    AudioController::PlaySound("holly-shit", 0.5f, 1);
}

// ---- Drubek's scene

void CutsceneDrubek::Describe(eng::TypeBuilder<CutsceneDrubek>& t) {
    DescribeWalkIn(t);
    t.Field("dialog1", &CutsceneDrubek::dialog1)
        .Field("dialog2", &CutsceneDrubek::dialog2)
        .Field("dialog3", &CutsceneDrubek::dialog3);
    t.Op("OnDialog1Start", &CutsceneDrubek::OnDialog1Start)
        .Op("OnDialog2Start", &CutsceneDrubek::OnDialog2Start)
        .Op("OnDialog3Start", &CutsceneDrubek::OnDialog3Start)
        .Op("OnDialog1End", &CutsceneDrubek::OnDialog1End)
        .Op("OnDialog2End", &CutsceneDrubek::OnDialog2End)
        .Op("OnDialog3End", &CutsceneDrubek::OnDialog3End)
        .Op("OnFinish", &CutsceneDrubek::OnFinish)
        .Op("PlayMusic", &CutsceneDrubek::PlayMusic)
        .Op("PlaySoundFootstep", &CutsceneDrubek::PlaySoundFootstep)
        .Op("PlaySoundElectricityStartOnce", &CutsceneDrubek::PlaySoundElectricityStartOnce)
        .Op("PlaySoundElectricityShutdownOnce", &CutsceneDrubek::PlaySoundElectricityShutdownOnce);
}

void CutsceneDrubek::Begin() {
    BeginWalkIn("DrubekAlive");
}
// Each dialog runs over its own Loop clip, and its end plays the next numbered clip: dialog 1 over
// 1Loop, then clip 2. The third has no clip after it, so its end callback finishes the scene
// directly.
void CutsceneDrubek::OnDialog1Start() {
    Play("DrubekCutscene1Loop");
    StartDialog(dialog1, &CutsceneDrubek::OnDialog1End);
}
void CutsceneDrubek::OnDialog2Start() {
    Play("DrubekCutscene2Loop");
    StartDialog(dialog2, &CutsceneDrubek::OnDialog2End);
}
void CutsceneDrubek::OnDialog3Start() {
    Play("DrubekCutscene3Loop");
    StartDialog(dialog3, &CutsceneDrubek::OnDialog3End);
}
void CutsceneDrubek::OnDialog1End() {
    Play("DrubekCutscene2");
}
void CutsceneDrubek::OnDialog2End() {
    Play("DrubekCutscene3");
}
void CutsceneDrubek::OnDialog3End() {
    // The listener is cleared before the scene closes and the level is completed. A skip goes
    // straight to OnFinish and does not pass through this line.
    ListenerNull();
    OnFinish();
}
void CutsceneDrubek::OnFinish() {
    if (!inProgress) return;
    // The scene stays: its laboratory is the background of the completion screen.
    FinishCutscene(false);
    if (LevelController* level = LevelController::Instance()) level->TakeGerb();
}
void CutsceneDrubek::PlayMusic() {
    AudioController::LoopMusic("DrubekAlive", 0.35f);
}
void CutsceneDrubek::PlaySoundFootstep() {
    AudioController::PlaySound("footstep1", Between(0.1f, 0.2f), Between(0.5f, 1.5f));
}
void CutsceneDrubek::PlaySoundElectricityStartOnce() {
    AudioController::PlaySound("electricity-start", 0.5f, 1);
}
void CutsceneDrubek::PlaySoundElectricityShutdownOnce() {
    AudioController::PlaySound("electricity-shutdown", 0.5f, 1);
}

// ---- Zemfor's scene

void CutsceneZemfor::Describe(eng::TypeBuilder<CutsceneZemfor>& t) {
    DescribeBase(t);
    t.Field("dialog1", &CutsceneZemfor::dialog1)
        .Field("dialog2", &CutsceneZemfor::dialog2)
        .Field("lavaType", &CutsceneZemfor::lavaType);
    t.Op("OnDialog1Start", &CutsceneZemfor::OnDialog1Start)
        .Op("OnDialog1End", &CutsceneZemfor::OnDialog1End)
        .Op("OnDialog2Start", &CutsceneZemfor::OnDialog2Start)
        .Op("OnDialog2End", &CutsceneZemfor::OnDialog2End)
        .Op("OnFinish", &CutsceneZemfor::OnFinish)
        .Op("PlaySoundExplosion", &CutsceneZemfor::PlaySoundExplosion)
        .Op("PlaySoundFireball", &CutsceneZemfor::PlaySoundFireball)
        .Op("PlaySoundTwist", &CutsceneZemfor::PlaySoundTwist)
        .Op("PlaySoundJump", &CutsceneZemfor::PlaySoundJump)
        .Op("PlaySoundFootstep", &CutsceneZemfor::PlaySoundFootstep);
    t.Order(50);
}

// Either clears the scene away or sets it up. The flag is tested before anything else is touched,
// so on a restart the lava is never switched off and rises from the start.
void CutsceneZemfor::StartStep() {
    if (CutsceneStateOf(*this).introShowed) {
        gameObject()->GetWorld().Destroy(gameObject());
        return;
    }
    if (eng::Component* lava = FindByTypeName(gameObject()->GetWorld(), lavaType)) {
        // Kept in a handle because OnFinish must switch the same component on again; without that
        // the lava would stay still for the rest of the level.
        lavaLevel = lava;
        lava->SetEnabled(false);
    } else {
        eng::Log::Error("CutsceneZemfor \"" + gameObject()->Name() + "\": the level has no " + lavaType +
                        "; the scene plays with nothing to hold back");
    }
    ListenerNull();
    CutsceneBase::StartStep();
    OnStart();
}

void CutsceneZemfor::OnDialog1Start() {
    // Set when the dialog begins, not when the scene ends, so a restart halfway through does not
    // replay it. The intro uses the same flag.
    CutsceneStateOf(*this).introShowed = true;
    StartDialog(dialog1, &CutsceneZemfor::OnDialog1End);
}
void CutsceneZemfor::OnDialog1End() {
    Play("ZemforCutscene2");
}
void CutsceneZemfor::OnDialog2Start() {
    // The op may arrive more than once; only the first opens the dialog, so it cannot restart over
    // itself.
    if (d2inited) return;
    d2inited = true;
    StartDialog(dialog2, &CutsceneZemfor::OnDialog2End);
}
void CutsceneZemfor::OnDialog2End() {
    Play("ZemforCutscene3");
}
void CutsceneZemfor::OnFinish() {
    // Reached from the op and from SkipToEnd; the flag keeps the camera, lava and listener from
    // being handed back twice.
    if (finished) return;
    finished = true;
    // The scene's camera goes and gives the level its own size back (a whole-number pixel scale).
    if (CutsceneCameraController* camera =
            gameObject()->GetComponentInChildren<CutsceneCameraController>(true))
        camera->Finish();
    // Done before FinishCutscene lets the scene go, since the handle is a member of this scene.
    if (eng::Component* lava = lavaLevel.Get()) lava->SetEnabled(true);
    ListenerPlayer();
    FinishCutscene(true);
}
void CutsceneZemfor::SkipToEnd() {
    // A skip can come before the first dialog has set the flag; without this line a restart would
    // play the skipped scene again.
    CutsceneStateOf(*this).introShowed = true;
    OnFinish();
}
void CutsceneZemfor::PlaySoundExplosion() {
    AudioController::PlaySound("zemfor-explosion", 1, 1);
}
void CutsceneZemfor::PlaySoundFireball() {
    AudioController::PlaySound("zemfor-fireball", 1, 1);
}
void CutsceneZemfor::PlaySoundTwist() {
    AudioController::PlaySound("zemfor-plot-twist", 1, 1);
    AudioController::MuffleMusic(0, 2, 2);
}
// Played at volume 1, four times the 0.25 of the bunker's jump.
void CutsceneZemfor::PlaySoundJump() {
    AudioController::PlaySound("jump3", 1, Between(0.75f, 1.25f));
}
void CutsceneZemfor::PlaySoundFootstep() {
    AudioController::PlaySound("footstep1", Between(0.1f, 0.2f), Between(0.5f, 1.5f));
}

} // namespace game
