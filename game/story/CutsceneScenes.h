#pragma once
// The three scenes the chain places in its levels, each a template a map places with one object:
// - CutsceneBunker ends the last snow level when a hero walks into it: the view of the army's fortress, the
//   snow fading out, then the level completed.
// - CutsceneDrubek ends the laboratory's level the same way: Drubek brought back with a jolt; from then on
// the
//   levels offer him.
// - CutsceneZemfor opens the rising-lava level and holds the lava back until it ends; like the intro it does
//   not play again after a restart once its first dialog began.

#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/story/CutsceneBase.h"
#include "game/story/CutsceneCameraController.h"

#include <string>

namespace game {

// The two walk-in scenes: idle until a hero enters the trigger area, then once only.
class CutsceneWalkIn : public CutsceneBase {
public:
    eng::Handle<CutsceneCameraController> cam;

    template <class B> static void DescribeWalkIn(B& t) {
        DescribeBase(t);
        t.Field("cam", &CutsceneWalkIn::cam);
    }

    void OnTriggerEnter2D(eng::Collider2D* other) override;

protected:
    void StartWalkIn(float factor);
    // The common beginning: the animation, the display hidden, the camera taken over, the music.
    void BeginWalkIn(const char* music);
    virtual void Begin() = 0;
};

class CutsceneBunker : public CutsceneWalkIn {
public:
    static constexpr float CAMERA_FACTOR = 0.015f;
    static constexpr float SNOW_FADE_PER_SECOND = 0.5f;

    std::string dialog1, dialog2;
    // The snow effect's type: its renderer's colour is passed on to every flake, so fading it fades the snow.
    std::string snowType = "ScreenParticleFX";
    // Found when the scene begins, by type: the effect's renderer, or else a particle system under the game
    // camera.
    eng::Handle<eng::ParticleSystem> snow;
    eng::Handle<eng::SpriteRenderer> snowRenderer;

    static void Describe(eng::TypeBuilder<CutsceneBunker>& t);

    void OnDialog1Start();
    void OnDialog1End();
    void OnDialog2Start();
    void OnDialog2End();
    void OnFinish();
    void PlayMusic();
    void PlaySoundFootstep();
    void PlaySoundJump();
    void PlaySoundHollyShit();

protected:
    void StartStep() override { StartWalkIn(CAMERA_FACTOR); }
    void Step() override;
    void Begin() override;
    void SkipToEnd() override { OnFinish(); }
};

class CutsceneDrubek : public CutsceneWalkIn {
public:
    static constexpr float CAMERA_FACTOR = 0.05f;

    std::string dialog1, dialog2, dialog3;

    static void Describe(eng::TypeBuilder<CutsceneDrubek>& t);

    void OnDialog1Start();
    void OnDialog2Start();
    void OnDialog3Start();
    void OnDialog1End();
    void OnDialog2End();
    void OnDialog3End();
    void OnFinish();
    void PlayMusic();
    void PlaySoundFootstep();
    void PlaySoundElectricityStartOnce();
    void PlaySoundElectricityShutdownOnce();

protected:
    void StartStep() override { StartWalkIn(CAMERA_FACTOR); }
    void Begin() override;
    void SkipToEnd() override { OnFinish(); }
};

class CutsceneZemfor : public CutsceneBase {
public:
    std::string dialog1, dialog2;
    // The rising lava's type, found by its name so the scene needs nothing of the level's folder.
    std::string lavaType = "LavaLevel";
    bool d2inited = false;
    // The level's rising lava, found at the start by its type; held back while the scene runs.
    eng::Handle<eng::Component> lavaLevel;

    static void Describe(eng::TypeBuilder<CutsceneZemfor>& t);

    void OnDialog1Start();
    void OnDialog1End();
    void OnDialog2Start();
    void OnDialog2End();
    void OnFinish();
    void PlaySoundExplosion();
    void PlaySoundFireball();
    void PlaySoundTwist();
    void PlaySoundJump();
    void PlaySoundFootstep();

protected:
    void StartStep() override;
    void SkipToEnd() override;

private:
    bool finished = false;
};

} // namespace game
