#pragma once
// A menu frame: the root of a screen (pause menu, completion screen, level selection, settings, save slots)
// that keeps one of its controls selected while it is shown, so keys, pads and touch always have something
// to act on. Screens derive from it and override Start and Update; they call FrameUI::Start first, and
// FrameUI::Update when they want the frame's per-frame care too.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"

#include <functional>
#include <vector>

namespace game {

class FrameUI : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "FrameUI";

    eng::Handle<eng::Selectable> defaultSelect;     // chosen when this frame has selected nothing yet
    eng::Handle<eng::Selectable> currentlySelected; // what this frame selected last

    template <class B> static void DescribeFrame(B& t) {
        t.Field("defaultSelect", &FrameUI::defaultSelect)
            .Field("currentlySelected", &FrameUI::currentlySelected)
            .Op("SelectSomething", &FrameUI::SelectSomething)
            .Op("SetActive", &FrameUI::SetActive);
    }
    static void Describe(eng::TypeBuilder<FrameUI>& t) { DescribeFrame(t); }

    // Selects the frame's last selection, or its default when that is gone or hidden.
    void SelectSomething();
    // Remembers `element` and selects it (null only clears the memory).
    void SelectElement(eng::Selectable* element);
    // Shows or hides the frame's own object; showing it selects something.
    void SetActive(bool value);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Runs `onClick` whenever `button` is clicked, tapped or submitted, and returns it. A screen whose
    // template leaves the field `field` empty still opens, with a warning naming the screen and the field;
    // the result is then null.
    eng::Button* HookButton(const eng::Handle<eng::Button>& button, const char* field,
                            std::function<void()> onClick) const;
    // Links the buttons into a ring: each one's next neighbour is the one after it (down, or right), and the
    // last leads back to the first, so a move never ends on nothing. Missing buttons are skipped.
    static void LinkRing(const std::vector<eng::Button*>& buttons, bool vertical);
};

} // namespace game
