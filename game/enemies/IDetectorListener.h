#pragma once
// Whoever watches through a PlayerDetector: told every frame either which character to go for, or that
// nobody is there. The calls repeat every frame, so handlers must be safe to repeat; a listener with
// several detectors tells them apart by `sender`.
namespace eng {
class Transform;
}

namespace game {

class PlayerDetector;

class IDetectorListener {
public:
    virtual ~IDetectorListener() = default;

    virtual void OnDetect(PlayerDetector* sender, eng::Transform* target) = 0;
    virtual void OnDetectExit(PlayerDetector* sender) = 0;
};

} // namespace game
