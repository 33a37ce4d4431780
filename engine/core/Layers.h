#pragma once
// Physics layer names and numbers (32 layers). The defaults are the project's; the physics settings file in
// the resource root may rename or add layers.

#include <array>
#include <string>

namespace eng {

class Layers {
public:
    static constexpr int COUNT = 32;

    // -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, const std::string& name);
    static void ResetToDefaults();
    // A bit mask of the named layers; unknown names are ignored.
    template <class... Names> static unsigned Mask(const Names&... names) {
        unsigned m = 0;
        ((m |= Bit(NameToLayer(names))), ...);
        return m;
    }

private:
    static unsigned Bit(int layer) { return layer < 0 ? 0u : (1u << layer); }
    static std::array<std::string, COUNT>& Names();
};

} // namespace eng
