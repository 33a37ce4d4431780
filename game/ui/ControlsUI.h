#pragma once
// The settings' controls screen: a row for each logical control with its keys and the button of the pad in
// use. Submitting a row waits for the player's choice: the next key rebinds the keyboard, the next pad button
// rebinds the pads of that kind (directions stay on the D-pad and the stick). While it waits, menus ignore
// the keys, so Escape or Enter can be chosen too; after a few seconds without a press it gives up. Controls
// read at once that share a key or a button are shown in red and named in the line below the rows; "reset"
// brings back the shipped mapping. Every change is stored with the settings at once.

#include "game/ui/FrameUI.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class ControlsUI;

// One row of the screen: the control it shows and the two texts it keeps up to date.
class ControlRowUI : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "ControlRowUI";

    std::string control;
    eng::Handle<ControlsUI> screen;
    eng::Handle<eng::Text> keyText;
    eng::Handle<eng::Text> padText;
    eng::Color conflictColor{0.85f, 0.1f, 0.1f, 1};

    static void Describe(eng::TypeBuilder<ControlRowUI>& t);

protected:
    void Start() override;
    void Update() override;

private:
    eng::Color keyColor;
    eng::Color padColor;
    bool started = false;
};

class ControlsUI : public FrameUI {
public:
    static constexpr const char* TYPE_NAME = "ControlsUI";
    static constexpr float LISTEN_SECONDS = 6;

    eng::Handle<eng::Text> status;
    std::vector<eng::Handle<ControlRowUI>> rows;

    static void Describe(eng::TypeBuilder<ControlsUI>& t);

    // Waits for the new key or pad button of `control`, from the next frame.
    void Listen(std::string control);
    void ResetToDefaults();
    // The control being waited for, empty when none.
    const std::string& Listening() const { return listening; }
    // The pad kind whose buttons the rows show: the pad in use, else the first pad plugged in, else Xbox.
    static std::string PadTypeShown();

protected:
    void Update() override;
    void OnDisable() override;

private:
    // True once the press is taken (or there will be none).
    bool TakePress();
    void StopListening();
    void ShowStatus();

    std::string listening;
    std::string previousListener;
    int64_t listenFrame = 0;
    float waited = 0;
    // The frame until which menus still ignore the keys: the press that rebound a control is no menu's.
    std::optional<int64_t> quietUntil;
};

} // namespace game
