#pragma once
// What a world's components may reach: the systems and run-wide objects its owner provides (the clock, the
// resource store, physics, sound, the game's run state...). One registry per world instead of process-wide
// pointers, so two worlds (two tests, a benchmark beside the app) never see each other's systems.
//
// Keyed by type: Provide<T>(p) makes Find<T>() return p; Provide<T>(nullptr) withdraws it. The registry owns
// nothing; whoever provides an object keeps it alive while the world runs.

#include <cassert>
#include <typeindex>
#include <unordered_map>

namespace eng {

class Services {
public:
    template <class T> void Provide(T* service) {
        if (service)
            entries[typeid(T)] = const_cast<void*>(static_cast<const void*>(service));
        else
            entries.erase(typeid(T));
    }

    // Withdraws `service` only if it is still the one provided (a newer provider stays).
    template <class T> void Withdraw(const T* service) {
        auto it = entries.find(typeid(T));
        if (it != entries.end() && it->second == static_cast<const void*>(service)) entries.erase(it);
    }

    template <class T> T* Find() const {
        auto it = entries.find(typeid(T));
        return it == entries.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<std::type_index, void*> entries;
};

} // namespace eng
