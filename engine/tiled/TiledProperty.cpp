/*
 * Finds custom properties by name and reads them as one wanted type. The typed getters go through
 * ValueOf, which folds a missing name and a value of another type into one null pointer, leaving
 * them only the choice between value and fallback. The match is on what the variant holds, not on
 * the property's type field.
 */
#include "engine/tiled/TiledProperty.h"

namespace eng {
namespace {

template <typename T> const T* ValueOf(const TiledProperties& properties, std::string_view name) {
    const TiledProperty* p = properties.Find(name);
    return p ? std::get_if<T>(&p->value) : nullptr;
}

} // namespace

// The first match wins, since Add does not refuse duplicate names. The pointer is only good until
// the list changes.
const TiledProperty* TiledProperties::Find(std::string_view name) const {
    for (const auto& p : items)
        if (p.name == name) return &p;
    return nullptr;
}

std::string TiledProperties::GetString(std::string_view name, const std::string& fallback) const {
    const auto* v = ValueOf<std::string>(*this, name);
    return v ? *v : fallback;
}

int TiledProperties::GetInt(std::string_view name, int fallback) const {
    const auto* v = ValueOf<int>(*this, name);
    return v ? *v : fallback;
}

double TiledProperties::GetFloat(std::string_view name, double fallback) const {
    if (const auto* v = ValueOf<double>(*this, name)) return *v;
    // An int 2 reads as 2.0. GetInt has no such step, so a float 2.0 gives its fallback.
    if (const auto* i = ValueOf<int>(*this, name)) return *i;
    return fallback;
}

bool TiledProperties::GetBool(std::string_view name, bool fallback) const {
    const auto* v = ValueOf<bool>(*this, name);
    return v ? *v : fallback;
}

TiledColor TiledProperties::GetColor(std::string_view name, TiledColor fallback) const {
    const auto* v = ValueOf<TiledColor>(*this, name);
    return v ? *v : fallback;
}

// A stored reference to "none" returns 0, not the fallback.
int TiledProperties::GetObject(std::string_view name, int fallback) const {
    const auto* v = ValueOf<TiledObjectRef>(*this, name);
    return v ? v->id : fallback;
}

const char* TiledPropertyTypeName(TiledPropertyType type) {
    switch (type) {
    case TiledPropertyType::String:
        return "string";
    case TiledPropertyType::Int:
        return "int";
    case TiledPropertyType::Float:
        return "float";
    case TiledPropertyType::Bool:
        return "bool";
    case TiledPropertyType::Color:
        return "color";
    case TiledPropertyType::File:
        return "file";
    case TiledPropertyType::Object:
        return "object";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

} // namespace eng
