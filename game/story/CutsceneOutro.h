#pragma once
// The end of the story, the only thing in the level "level-outro": the heroes' way home at night, the
// satellite, the sonar, the trailer and one last shot. It marks the game as passed and loads the credits.

#include "game/story/CutsceneBase.h"

#include <string>

namespace game {

class CutsceneOutro : public CutsceneBase {
public:
    static constexpr const char* MUSIC = "Shop2";
    static constexpr float MUSIC_VOLUME = 0.65f;
    static constexpr const char* ACHIEVEMENT = "PASS_GAME";
    static constexpr const char* CREDITS_SCENE = "Credits";

    std::string dialog1, dialog2, dialog3, dialog4;

    static void Describe(eng::TypeBuilder<CutsceneOutro>& t);

    void OnDialog1Start();
    void OnDialog1End();
    void OnDialog2Start();
    void OnDialog2End();
    void OnDialog3Start();
    void OnDialog3End();
    void OnDialog4Start();
    void OnDialog4End();
    void GoToFrame1() {}
    void GoToFrame2() { Play("OutroAnimationFrame2"); }
    void GoToFrame3() { Play("OutroAnimationFrame3"); }
    void GoToFrame4() { Play("OutroAnimationFrame4"); }
    void FadeOut();
    void FadeIn();
    void OnFinish();
    void PlayMusic();
    void PlaySoundTeleport();
    void PlaySoundSputnik();
    void PlaySoundSonar();
    void PlaySoundNight();
    void PlaySoundTrailer();
    void PlaySoundGun();
    void PlaySoundShot();
    void PlaySoundJump();
    void PlaySoundFootstep();

protected:
    void StartStep() override;
    void SkipToEnd() override;

private:
    static void ReachPassGame();
    bool finished = false;
};

} // namespace game
