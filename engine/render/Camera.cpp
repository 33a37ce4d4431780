/*
 * Keeps a shared list of enabled cameras and converts points between world, viewport and screen.
 * Cameras join the list in OnEnable and leave it in OnDisable or the destructor. The conversions
 * go through viewport fractions: View gives the world rectangle, Layout the pixels the picture
 * covers, and the screen functions combine the two.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/RectField.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

std::vector<Camera*>& List() {
    static std::vector<Camera*> list;
    return list;
}

// Rounds halves upwards. Two viewports sharing an edge at 0.5 of a 1281 pixel screen both get 641,
// so they meet without a gap or overlap.
int RoundEdge(float v) {
    return static_cast<int>(std::floor(v + 0.5f));
}

} // namespace

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize);
    t.Field("backgroundColor", &Camera::backgroundColor);
    t.Field("rect", &Camera::rect);
    t.Field("depth", &Camera::depth);
}

Camera::~Camera() {
    Unlist();
}

void Camera::OnEnable() {
    if (listIndex != NOT_LISTED) return;
    listIndex = List().size();
    List().push_back(this);
}

void Camera::OnDisable() {
    Unlist();
}

// Fills the gap with the last camera, which avoids shifting the rest but changes the list's order.
// The own index is cleared last, because a camera that is itself last has it rewritten just
// before. A second call does nothing.
void Camera::Unlist() {
    if (listIndex == NOT_LISTED) return;
    auto& list = List();
    list[listIndex] = list.back();
    list[listIndex]->listIndex = listIndex;
    list.pop_back();
    listIndex = NOT_LISTED;
}

std::vector<Camera*> Camera::AllCameras() {
    // Sorts a copy, since each camera's listIndex must keep matching its place in the shared list.
    std::vector<Camera*> cameras = List();
    std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->CreationIndex() < b->CreationIndex();
    });
    return cameras;
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* c : AllCameras()) {
        if (c->gameObject()->CompareTag(MAIN_CAMERA_TAG)) return c;
        if (!first) first = c;
    }
    return first;
}

CameraView Camera::View() const {
    return CameraView::Of(transform().Position().XY(), orthographicSize);
}

SDL_Rect Camera::ViewportPixels(int screenWidth, int screenHeight) const {
    // Fractions outside 0..1 are cut to the screen, as a viewport cannot reach past it.
    float x0 = Clamp01(rect.x), x1 = Clamp01(rect.x + rect.w);
    float y0 = Clamp01(rect.y), y1 = Clamp01(rect.y + rect.h);
    int left = RoundEdge(x0 * screenWidth), right = RoundEdge(x1 * screenWidth);
    // The rect counts y upwards and the screen downwards, so the edges swap. The upper half (y
    // 0.5, h 0.5) of a 720 pixel screen gives top 0 and bottom 360.
    int top = RoundEdge((1 - y1) * screenHeight), bottom = RoundEdge((1 - y0) * screenHeight);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

PictureLayout Camera::Layout(int screenWidth, int screenHeight) const {
    const RenderSystem* render = services().Find<RenderSystem>();
    return PictureLayout::Fit(ViewportPixels(screenWidth, screenHeight),
                              render ? render->Scaling() : PictureScaling::Auto);
}

PictureLayout Camera::Layout() const {
    return Layout(Screen::Width(services()), Screen::Height(services()));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    // The divisions hold even for an orthographic size of 0, as CameraView::Of keeps the
    // half-height at 0.001 or more.
    Rect view = View().WorldRect();
    return {(world.x - view.x) / view.w, (world.y - view.y) / view.h, world.z - transform().Position().z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    Rect view = View().WorldRect();
    return {view.x + viewport.x * view.w, view.y + viewport.y * view.h,
            transform().Position().z + viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    SDL_Rect r = Layout().rect;
    return {r.x + v.x * r.w, r.y + (1 - v.y) * r.h, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    SDL_Rect r = Layout().rect;
    Vec3 v{(screen.x - r.x) / static_cast<float>(r.w), 1 - (screen.y - r.y) / static_cast<float>(r.h),
           screen.z};
    return ViewportToWorldPoint(v);
}

} // namespace eng
