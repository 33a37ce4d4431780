#pragma once
// What a world's components may reach: the systems and run-wide objects its owner provides (the clock, the
// resource store, physics, sound, the game's run state...). One registry per world instead of process-wide
// pointers, so two worlds (two tests, a benchmark beside the app) never see each other's systems.
//
// Keyed by type: Provide<T>(p) makes Find<T>() return p; Provide<T>(nullptr) withdraws it. The registry owns
// nothing; whoever provides an object keeps it alive while the world runs. Get<T>() is for what the host
// always provides: its absence is a wiring fault, not bad content.

#include "engine/core/Assert.h"

#include <typeinfo>
#include <vector>

namespace eng {

class Services {
public:
    template <class T> void Provide(T* service) {
        if (!service) {
            Erase(typeid(T));
            return;
        }
        void* raw = const_cast<void*>(static_cast<const void*>(service));
        if (Entry* e = Lookup(typeid(T)))
            e->object = raw;
        else
            entries.push_back({&typeid(T), raw});
    }

    // Withdraws `service` only if it is still the one provided (a newer provider stays).
    template <class T> void Withdraw(const T* service) {
        Entry* e = Lookup(typeid(T));
        if (e && e->object == static_cast<const void*>(service)) Erase(typeid(T));
    }

    template <class T> T* Find() const { return static_cast<T*>(FindRaw(typeid(T))); }

    template <class T> T& Get() const {
        T* found = Find<T>();
        HOGFRONT_ASSERT(found, "a service the host always provides is missing");
        return *found;
    }

private:
    struct Entry {
        const std::type_info* type;
        void* object;
    };

    // Components ask on every frame, so the few entries are scanned by the address of their type first
    // (one per type in a program linked as ours is), and by the type's name only when that finds nothing.
    void* FindRaw(const std::type_info& type) const {
        for (const Entry& e : entries)
            if (e.type == &type) return e.object;
        for (const Entry& e : entries)
            if (*e.type == type) return e.object;
        return nullptr;
    }
    Entry* Lookup(const std::type_info& type) {
        for (Entry& e : entries)
            if (*e.type == type) return &e;
        return nullptr;
    }
    void Erase(const std::type_info& type) {
        std::erase_if(entries, [&](const Entry& e) { return *e.type == type; });
    }

    std::vector<Entry> entries;
};

// A system's place in its world's services for as long as the system lives: Provide puts the system there,
// and destruction withdraws it. Never provided, it does nothing (a system on its own, as unit tests use one).
template <class T> class Provision {
public:
    Provision() = default;
    void Provide(Services& services, T* system) {
        HOGFRONT_ASSERT(!target, "a system provided twice");
        target = &services;
        provided = system;
        services.Provide(system);
    }
    ~Provision() {
        if (target) target->Withdraw(provided);
    }
    Provision(const Provision&) = delete;
    Provision& operator=(const Provision&) = delete;

private:
    Services* target = nullptr;
    T* provided = nullptr;
};

} // namespace eng
