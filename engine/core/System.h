#pragma once
// A subsystem of the frame loop (input, physics, animation, sound, rendering): the loop calls it at its
// points of the frame, in the order the systems were added. It lives in core so that a system's module
// needs nothing of the loop that runs it.

namespace eng {

class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep() {}
    virtual void Animate() {}
    virtual void EndFrame() {}
    virtual void Render() {}
};

} // namespace eng
