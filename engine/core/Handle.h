#pragma once
// A reference to a scene object, a component or an interface a component implements, that reads as empty
// once its target has been destroyed. Keep these across frames; keep raw pointers only within one call.

#include "engine/core/Object.h"

#include <memory>
#include <type_traits>

namespace eng {

template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    // From anything derived from Object (an object or component).
    template <class U,
              std::enable_if_t<std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*>, int> = 0>
    Handle(U* target) : ptr(target), life(target ? target->LifeToken() : std::weak_ptr<const void>{}) {}

    // From an interface pointer that lives inside `owner` (an interface of a component, say).
    Handle(T* target, const Object* owner)
        : ptr(target), life(owner && target ? owner->LifeToken() : std::weak_ptr<const void>{}) {}

    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Handle(const Handle<U>& other) : ptr(other.ptr), life(other.life) {}

    T* Get() const { return life.expired() ? nullptr : ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }
    void Reset() { *this = Handle(); }

    // Two handles are equal when they name the same live target (two empty handles are equal too).
    template <class U> bool operator==(const Handle<U>& o) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(o.Get());
    }
    bool operator==(const T* p) const { return Get() == p; }

private:
    template <class U> friend class Handle;
    T* ptr = nullptr;
    std::weak_ptr<const void> life;
};

} // namespace eng
