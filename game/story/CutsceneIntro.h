#pragma once
// The intro at the start of the game's first level: the teleport, the falling chair, the hard landing and the
// heroes' first words. It plays when the level is entered from a new game or at the start of the next pass
// (never from the level selection), and not again after a restart once its first dialog has begun. In the
// second pass and later it uses its alternative dialogs: the heroes know what is coming.

#include "game/story/CutsceneBase.h"

#include <string>

namespace game {

class CutsceneIntro : public CutsceneBase {
public:
    static constexpr const char* MUSIC = "Shop2";
    static constexpr float MUSIC_VOLUME = 0.35f;

    std::string dialog1, dialog2, dialog3;
    std::string altDialog1, altDialog2, altDialog3;
    bool d2inited = false;

    static void Describe(eng::TypeBuilder<CutsceneIntro>& t);

    // Set when the intro's (or the Zemfor scene's) first dialog begins; every level start clears it.
    static bool Showed();
    static void SetShowed(bool value);

    void OnDialog1Start();
    void OnDialog1End();
    void OnDialog2StartOnce();
    void OnDialog2End();
    void OnDialog3Start();
    void OnDialog3End();
    void OnFinish();
    void PlayMusic();
    void PlaySoundTeleport();
    void PlaySoundChairFall();
    void PlaySoundLanding();
    void PlaySoundJump();
    void PlaySoundFootstep();
    void PlaySoundShot();

protected:
    void StartStep() override;
    void SkipToEnd() override;

private:
    // The second pass and later (the record's stage above 0) take the alternative.
    const std::string& Pick(const std::string& first, const std::string& alternative) const;
};

} // namespace game
