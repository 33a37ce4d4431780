/*
 * Works out a centred viewport and sets it on the camera of the same object. LateUpdate compares
 * the screen size with the last fitted one and calls Fit only on a difference.
 */
#include "game/level/CameraViewport.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "game/core/Utils.h"

namespace game {

// Below 1 the bars go above and below, above 1 to the sides. A factor of 0.75 gives h 0.75 and y
// 0.125; 1.25 gives w 0.8 and x 0.1.
eng::Rect CameraViewport::FitRect(float f) {
    eng::Rect r{0, 0, 1, 1};
    if (f < 1) {
        r.y = (1 - f) / 2;
        r.h = f;
    } else if (f > 1) {
        r.x = (1 - 1 / f) / 2;
        r.w = 1 / f;
    }
    return r;
}

void CameraViewport::Fit() {
    fittedWidth = eng::Screen::Width(services());
    fittedHeight = eng::Screen::Height(services());
    if (eng::Camera* camera = gameObject()->GetComponent<eng::Camera>())
        camera->SetRect(
            FitRect(Utils::HeightFactor(static_cast<float>(fittedWidth), static_cast<float>(fittedHeight))));
}

void CameraViewport::Start() {
    // The engine has no post-processing component, so there is nothing to strip from the camera here.
    Fit();
}

void CameraViewport::LateUpdate() {
    if (eng::Screen::Width(services()) != fittedWidth || eng::Screen::Height(services()) != fittedHeight)
        Fit();
}

} // namespace game
