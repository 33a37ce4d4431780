/*
 * Keeps the list of enabled canvases and the factor that scales each from its reference size to
 * the screen. Enabling adds a canvas to the shared list and refits them all; disabling or
 * destroying removes it.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/UiOverlay.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
} // namespace

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortOrder", &Canvas::sortOrder);
}

float Canvas::ScaleFor(Vec2 reference, float match, int screenWidth, int screenHeight) {
    // A side of zero or less has no usable ratio or logarithm, so the scale stays neutral.
    if (reference.x <= 0 || reference.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
    // Blending in log space keeps a half-way match fair to both axes: 2x wider and 2x shorter gives 1.
    float logW = std::log2(static_cast<float>(screenWidth) / reference.x);
    float logH = std::log2(static_cast<float>(screenHeight) / reference.y);
    // For a 1920x1080 reference on a 3840x1080 screen the logs are 1 and 0; match 0.5 gives 2^0.5,
    // about 1.41.
    return std::exp2(Lerp(logW, logH, Clamp01(match)));
}

void Canvas::Refit(int screenWidth, int screenHeight) {
    // The reference and match are compared too, as they are public fields that can change without
    // a call. Their fitted copies start at values that force the first computation.
    if (screenWidth == screenW && screenHeight == screenH && fittedReference == referenceResolution &&
        fittedMatch == matchWidthOrHeight)
        return;
    screenW = screenWidth;
    screenH = screenHeight;
    fittedReference = referenceResolution;
    fittedMatch = matchWidthOrHeight;
    scale = ScaleFor(referenceResolution, matchWidthOrHeight, screenW, screenH);
}

void Canvas::OnEnable() {
    Registry().push_back(this);
    RenderSystem* render = FindService<RenderSystem>();
    UiOverlay::EnsureInstalled(render);
    RefitAllToScreen(render);
}

Canvas::~Canvas() {
    // The list holds raw pointers, so none may outlive its canvas; removing twice does no harm.
    OnDisable();
}

void Canvas::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    // Sorts a copy, leaving the registry in enabling order.
    std::vector<Canvas*> out = Registry();
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return a->CreationIndex() < b->CreationIndex();
    });
    return out;
}

void Canvas::RefitAllToScreen(const RenderSystem* render) {
    if (!render || render->ScreenWidth() <= 0 || render->ScreenHeight() <= 0) return;
    for (Canvas* c : Registry())
        c->Refit(render->ScreenWidth(), render->ScreenHeight());
}

} // namespace eng
