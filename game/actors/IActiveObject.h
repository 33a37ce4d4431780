#pragma once
// Something a button, a key or a level script switches on and off: doors and gliding objects. It sits with
// the actors so that a boss can kick a door open without knowing what kind of door it is.

namespace game {

class IActiveObject {
public:
    virtual ~IActiveObject() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

} // namespace game
