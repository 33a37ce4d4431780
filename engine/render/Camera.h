#pragma once
// A camera draws the world around its position into the 640x360 picture: it sees twice its orthographic
// half-height, 16:9 wide (a half-height of 5.625 shows art at two picture pixels per art pixel; another
// value zooms). It clears to its background colour, and its picture is enlarged by whole numbers into its
// viewport rectangle (fractions of the screen, origin bottom-left). Cameras draw in order of depth; a
// disabled camera draws nothing.
//
// Points: viewport points run from (0, 0) at the bottom-left to (1, 1) at the top-right of the rectangle
// the enlarged picture really covers, so a point placed from a world position lines up with the drawing even
// with bars around it. Screen points are pixels from the top-left, as the input reports them. In both, z is
// the distance in front of the camera (world z minus the camera's).

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/CameraView.h"
#include "engine/render/PictureLayout.h"

#include <cstddef>
#include <vector>

namespace eng {

class Camera : public Component {
public:
    static constexpr const char* TYPE_NAME = "Camera";
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    float orthographicSize = STANDARD_ORTHOGRAPHIC_SIZE;
    Color backgroundColor{0.1f, 0.1f, 0.14f, 1.0f};
    Rect rect{0, 0, 1, 1};
    float depth = 0;

    static void Describe(TypeBuilder<Camera>& t);
    ~Camera() override;

    // The first enabled camera tagged "MainCamera", else the first enabled one; null when none is.
    static Camera* Main();
    // Active and enabled cameras in drawing order: by depth, then creation.
    static std::vector<Camera*> AllCameras();

    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color c) { backgroundColor = c; }
    Rect GetRect() const { return rect; }
    void SetRect(Rect r) { rect = r; }
    float Depth() const { return depth; }
    void SetDepth(float d) { depth = d; }

    CameraView View() const;
    // The viewport in screen pixels (top-left origin) and the picture's place in it, on a screen of that
    // size.
    SDL_Rect ViewportPixels(int screenWidth, int screenHeight) const;
    PictureLayout Layout(int screenWidth, int screenHeight) const;
    // The same on the current screen.
    PictureLayout Layout() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    static constexpr std::size_t NOT_LISTED = static_cast<std::size_t>(-1);
    std::size_t listIndex = NOT_LISTED;
};

} // namespace eng
