#pragma once
// The named sorting layers, back to front, from "Render/SortingLayers.json": {"layers": ["Background", ...]}.
// Renderers draw layer by layer, then by their order within the layer. A missing or broken file logs an
// error and the built-in list is used; an unknown layer name is drawn on "Default" with one warning.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Resources;

class SortingLayers {
public:
    static constexpr const char* RESOURCE_PATH = "Render/SortingLayers";
    static constexpr const char* DEFAULT_LAYER = "Default";

    SortingLayers(); // the built-in list
    explicit SortingLayers(std::vector<std::string> names);

    // The resource store's table (loaded once per store); the built-in list when there is no store.
    static std::shared_ptr<const SortingLayers> Of(Resources* resources);
    static std::shared_ptr<SortingLayers> Load(Resources& resources, const std::string& path);

    // Back-to-front position of the layer; an unknown name counts as "Default".
    int IndexOf(std::string_view name) const;
    const std::vector<std::string>& Names() const { return names; }

private:
    std::vector<std::string> names;
    int defaultIndex = 0;
};

} // namespace eng
