#pragma once
// Something a button, a key or a level script switches on and off: doors and gliding objects.

namespace game {

class IActiveObject {
public:
    virtual ~IActiveObject() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

} // namespace game
