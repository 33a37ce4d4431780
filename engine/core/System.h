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

class Services;
class World;

// What runs the systems: the frame loop that calls them and the world they serve (the engine, in the game).
// A system made for one provides itself to the world's services and leaves the loop when it goes; it reads
// the clock and the resources from those services, so no system module needs the engine's own header.
class SystemHost {
public:
    virtual World& world() = 0;
    virtual Services& services() = 0;
    virtual void AddSystem(ISystem* system) = 0;
    virtual void RemoveSystem(ISystem* system) = 0;
    virtual ~SystemHost() = default;
};

} // namespace eng
