#pragma once
// The behaviour of each scene's interface root ("Canvas"): it opens the scene with a fade from the fader's
// colour, makes sure the scene has its loading screen, fits the canvas to the screen's shape (screens no
// wider than 16:9 match the reference width, wider ones its height) and hands every button's look and
// selection over to the game's own code.
//
// The fit is kept for the whole life of the scene, not only its first frame: a window can be resized or sent
// to full screen at any time, and a canvas fitted for the old shape would spill off a new one.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class CanvasUI : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "CanvasUI";
    // Canvas match values: 0 fits the reference width to the screen, 1 its height.
    static constexpr float MATCH_WIDTH = 0;
    static constexpr float MATCH_HEIGHT = 1;

    static void Describe(eng::TypeBuilder<CanvasUI>& t);

    // Every menu frame in the scene whose own object is active selects something.
    static void SelectSomething();
    // The canvas match for a screen of that size.
    static float MatchFor(int screenWidth, int screenHeight);

    // Fits the canvas beside this component to the screen now.
    void Fit();

protected:
    void Start() override;
    void Update() override;

private:
    void HandOverButtons();

    int fittedWidth = 0;
    int fittedHeight = 0;
};

} // namespace game
