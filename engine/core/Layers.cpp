/*
 * Keeps one shared table of layer names, indexed by layer number. It is filled with the defaults
 * on first use, and lookups, renames and the reset all work on that same table.
 */
#include "engine/core/Layers.h"

namespace eng {
namespace {

std::array<std::string, Layers::COUNT> DefaultNames() {
    std::array<std::string, Layers::COUNT> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    n[8] = "Ground";
    n[9] = "Movable";
    n[10] = "Player";
    n[11] = "Enemy";
    n[12] = "Pickup";
    n[13] = "Detector";
    n[14] = "Dead";
    n[15] = "Effect";
    n[16] = "EnemyProjectile";
    return n;
}

} // namespace

std::array<std::string, Layers::COUNT>& Layers::Names() {
    static std::array<std::string, COUNT> names = DefaultNames();
    return names;
}

int Layers::NameToLayer(const std::string& name) {
    auto& n = Names();
    // Unnamed slots such as 3 hold an empty string, so without the check an empty name would match
    // one of them. If two layers share a name, the lowest number wins.
    for (int i = 0; i < COUNT; ++i)
        if (!name.empty() && n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string none;
    if (layer < 0 || layer >= COUNT) return none;
    return Names()[static_cast<size_t>(layer)];
}

void Layers::SetName(int layer, const std::string& name) {
    if (layer >= 0 && layer < COUNT) Names()[static_cast<size_t>(layer)] = name;
}

void Layers::ResetToDefaults() {
    Names() = DefaultNames();
}

} // namespace eng
