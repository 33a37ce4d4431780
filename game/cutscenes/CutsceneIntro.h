#pragma once
// The intro cutscene's played flag, which every level start clears so the intro can play again (a restart
// keeps it, so a restarted level skips the intro). The flag lives in the run's CutsceneState.

namespace game {

class CutsceneIntro {
public:
    // Set when the intro's (or the Zemfor scene's) first dialog begins; read from the bound run.
    static bool Showed();
    static void SetShowed(bool value);
};

} // namespace game
