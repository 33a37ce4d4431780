#include "engine/anim/AnimatedProperties.h"

#include <map>

namespace eng {
namespace {
std::map<std::string, AnimatedProperties::Setter>& Setters() {
    static std::map<std::string, AnimatedProperties::Setter> setters;
    return setters;
}
} // namespace

void AnimatedProperties::Register(const std::string& component, const std::string& property, Setter setter) {
    Setters()[component + "." + property] = std::move(setter);
}

const AnimatedProperties::Setter* AnimatedProperties::Find(const std::string& component, const std::string& property) {
    auto& s = Setters();
    auto it = s.find(component + "." + property);
    return it == s.end() ? nullptr : &it->second;
}

} // namespace eng
