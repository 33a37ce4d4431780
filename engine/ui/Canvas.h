#pragma once
// The root of a piece of interface: laid out on a reference canvas (1920x1080 by default) and scaled to the
// screen by matching its width (match 0), its height (match 1) or a blend of both, as the design of each
// screen needs. Canvases draw above the world in ascending sort order, each over the whole screen.

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

namespace eng {

class RenderSystem;

class Canvas : public Component {
public:
    static constexpr const char* TYPE_NAME = "Canvas";

    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;

    ~Canvas() override;
    static void Describe(TypeBuilder<Canvas>& t);

    // Screen pixels per reference unit for a screen of the given size.
    static float ScaleFor(Vec2 reference, float match, int screenWidth, int screenHeight);

    // Takes the screen's size; cheap when it has not changed.
    void Refit(int screenWidth, int screenHeight);
    float ScaleFactor() const { return scale; }
    int ScreenWidth() const { return screenW; }
    int ScreenHeight() const { return screenH; }
    // The whole screen, in screen pixels (y down).
    Rect ScreenRect() const { return {0, 0, static_cast<float>(screenW), static_cast<float>(screenH)}; }

    // Every enabled canvas, in drawing order (sort order, then creation).
    static std::vector<Canvas*> ActiveCanvases();
    // Refits every enabled canvas to the render system's screen, when there is one.
    static void RefitAllToScreen(const RenderSystem* render);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float scale = 1;
    int screenW = 1920;
    int screenH = 1080;
    Vec2 fittedReference{0, 0};
    float fittedMatch = -1;
};

} // namespace eng
