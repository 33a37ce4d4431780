/*
 * Keeps one table of setters, keyed by "component.property", through which animated values reach
 * components. Register fills it, with or without a declared value kind, and Find and DeclaredKind
 * look entries up by the same key. A later registration of a key replaces the earlier one.
 */
#include "engine/anim/AnimatedProperties.h"

#include <map>

namespace eng {
namespace {

struct Entry {
    AnimatedProperties::Setter setter;
    std::optional<AnimValueKind> kind;
};

std::map<std::string, Entry>& Entries() {
    // Created on first use, so registering from another file's static initializer works.
    static std::map<std::string, Entry> entries;
    return entries;
}

const Entry* FindEntry(const std::string& component, const std::string& property) {
    auto& e = Entries();
    auto it = e.find(component + "." + property);
    return it == e.end() ? nullptr : &it->second;
}

} // namespace

const char* KindName(AnimValueKind kind) {
    switch (kind) {
    case AnimValueKind::Float:
        return "a number";
    case AnimValueKind::Vec2:
        return "a 2D vector";
    case AnimValueKind::Vec3:
        return "a 3D vector";
    case AnimValueKind::Color:
        return "a colour";
    case AnimValueKind::Bool:
        return "a bool";
    case AnimValueKind::Text:
        return "a text";
    }
    // Reached only by a value outside the enum.
    return "a value";
}

void AnimatedProperties::Register(const std::string& component, const std::string& property, Setter setter) {
    // Assigned in place, so a setter pointer handed out earlier stays valid across a re-registration.
    Entry& e = Entries()[component + "." + property];
    e.setter = std::move(setter);
    // Forgets a kind declared by an earlier registration of the same property.
    e.kind.reset();
}

void AnimatedProperties::Register(const std::string& component, const std::string& property,
                                  AnimValueKind kind, Setter setter) {
    Entry& e = Entries()[component + "." + property];
    e.setter = std::move(setter);
    e.kind = kind;
}

// Null when the property was never registered.
const AnimatedProperties::Setter* AnimatedProperties::Find(const std::string& component,
                                                           const std::string& property) {
    const Entry* e = FindEntry(component, property);
    return e ? &e->setter : nullptr;
}

// Empty both for an unknown property and for one registered without a kind.
std::optional<AnimValueKind> AnimatedProperties::DeclaredKind(const std::string& component,
                                                              const std::string& property) {
    const Entry* e = FindEntry(component, property);
    return e ? e->kind : std::nullopt;
}

} // namespace eng
