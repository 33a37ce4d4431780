#pragma once
// The pause menu of a level: resume, restart (which counts as a death), the shop, the main menu, or quit.
// "back" released while the menu holds the input resumes; on the keyboard that release is also "pause",
// which the level controller toggles on its own, so the menu leaves such a release to it.

#include "game/ui/FrameUI.h"

#include "engine/core/TypeRegistry.h"

namespace game {

class PauseMenuUI : public FrameUI {
public:
    static constexpr const char* TYPE_NAME = "PauseMenuUI";

    // The buttons, top to bottom.
    eng::Handle<eng::Button> resume;
    eng::Handle<eng::Button> restart;
    eng::Handle<eng::Button> shop;
    eng::Handle<eng::Button> mainMenu;
    eng::Handle<eng::Button> quit;

    static void Describe(eng::TypeBuilder<PauseMenuUI>& t);

    void OnResume();
    // Only while the level is still being played: a finished attempt is not restarted from here.
    void OnRestart();
    void OnShop();
    void OnMainMenu();
    void OnQuit();

    // True when the level controller toggles the pause on this frame's release of "pause" by itself.
    static bool LevelTakesPauseKey();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Leaving the level from the menu: time runs again and the input belongs to play, not to a menu that
    // is gone (the next level started from the main menu would otherwise ignore every key).
    static void LeaveLevel();
    static void LoadScene(const char* scene);
};

} // namespace game
