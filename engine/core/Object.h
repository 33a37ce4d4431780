#pragma once
// Base of everything in a scene that can be destroyed while others still refer to it (objects, components).
// Each carries a life token; handles watch it and read as empty once the object is gone.

#include <memory>

namespace eng {

class Object {
public:
    Object() : life(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<const void> LifeToken() const { return life; }

    // True from the moment destruction is asked for; the object itself goes at the end of the frame.
    bool IsMarkedForDestroy() const { return markedForDestroy; }

protected:
    friend class World;
    bool markedForDestroy = false;

private:
    std::shared_ptr<char> life;
};

} // namespace eng
