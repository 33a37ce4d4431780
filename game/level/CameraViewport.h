#pragma once
// Fits the camera's picture to the largest 16:9 area of the screen, with bars on the other sides. The window
// can be resized or switched to fullscreen at any time, so the fit is redone whenever the screen size
// changes, not only on the first frame.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace game {

class CameraViewport : public eng::Component {
public:
    static void Describe(eng::TypeBuilder<CameraViewport>&) {}

    // The viewport rectangle, in screen fractions, for a screen of that aspect relative to 16:9.
    static eng::Rect FitRect(float heightFactor);
    void Fit();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    int fittedWidth = -1;
    int fittedHeight = -1;
};

} // namespace game
