#pragma once
// A panel of the in-level display for an attempt that failed: try again or leave for the main menu. The
// level's own death sequence restarts by itself, so nothing in the game shows this panel yet; it is kept
// ready, with its controls, for a level that wants to offer the choice.

#include "game/ui/FrameUI.h"

#include "engine/core/TypeRegistry.h"

namespace game {

class FailedAttemptUI : public FrameUI {
public:
    static constexpr const char* TYPE_NAME = "FailedAttemptUI";

    eng::Handle<eng::Button> retry;
    eng::Handle<eng::Button> mainMenu;

    static void Describe(eng::TypeBuilder<FailedAttemptUI>& t);

    // Shows the panel and selects its first control.
    void Show();
    // Another try at the level, counted as a death like every restart.
    void OnRetry();
    void OnMainMenu();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

} // namespace game
