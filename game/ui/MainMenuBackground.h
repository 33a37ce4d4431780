#pragma once
// The main menu's moving backdrop: a still sky, far hills and clouds, with two pictures that cycle through
// their frames: drifting smoke, and a front strip of its own animation.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace game {

class MainMenuBackground : public eng::Component {
public:
    std::vector<std::string> smokeFrames; // sprite names, shown in order, then again from the first
    std::vector<std::string> frontFrames;
    eng::Handle<eng::Image> smoke;
    eng::Handle<eng::Image> front;
    eng::Handle<eng::Image> sky;
    eng::Handle<eng::Image> mid;
    eng::Handle<eng::Image> cloud;
    float smokeInterval = 0.4f; // seconds per picture
    float frontInterval = 0.2f;
    float smokePhase = 0;
    float frontPhase = 0;
    int smokeFrame = 0;
    int frontFrame = 0;

    static void Describe(eng::TypeBuilder<MainMenuBackground>& t);

    // Advances one animation by `delta` seconds: every whole interval passed shows the next picture.
    static void Advance(float delta, float interval, float& phase, int& frame,
                        const std::vector<std::string>& frames, eng::Image* image);

protected:
    void Start() override;
    void Update() override;
};

} // namespace game
