#pragma once
// The line across the top of the screen that tells the player their progress is not being saved: a save that
// keeps failing (a full disk, a read-only folder), or a store the game may not read and so will not write.
// It shows while the problem lasts and goes when a save gets through.

#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "game/core/OverlayText.h"

#include <SDL.h>

#include <string>

namespace eng {
class Store;
}

namespace game {

// The text shown for the store's state, in the current language; empty while saves reach the disk.
std::string SaveNoticeText(const eng::Store& store);

class SaveNotice : public eng::ISystem {
public:
    static constexpr const char* KEY_SAVE_FAILED = "save-failed";
    static constexpr const char* KEY_SAVE_UNREADABLE = "save-unreadable";
    static constexpr const char* REASON_PLACEHOLDER = "(reason)";
    // Above the interface, so no screen hides it.
    static constexpr int OVERLAY_ORDER = 1000;

    SaveNotice(eng::Engine& engine, eng::RenderSystem& render);
    ~SaveNotice() override;
    SaveNotice(const SaveNotice&) = delete;
    SaveNotice& operator=(const SaveNotice&) = delete;

    void EndFrame() override;
    const std::string& Shown() const { return shown; }

private:
    eng::Engine& engine;
    eng::RenderSystem& render;
    OverlayText drawn;
    int overlay = 0;
    std::string shown;
};

} // namespace game
