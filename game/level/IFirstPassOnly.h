#pragma once
// A level object that belongs to the first pass through the chain only (the first-aid kits): when a second,
// harder pass starts, the level tells each one to leave. The level knows such objects by this alone, so it
// needs nothing of the objects' folder.

namespace game {

class IFirstPassOnly {
public:
    virtual ~IFirstPassOnly() = default;
    // Takes the object out of the level.
    virtual void LeaveForSecondPass() = 0;
};

} // namespace game
