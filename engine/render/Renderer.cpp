#include "engine/render/Renderer.h"

#include "engine/assets/Resources.h"
#include "engine/render/SortingLayers.h"

namespace eng {
namespace {
std::vector<Renderer*>& List() {
    static std::vector<Renderer*> list;
    return list;
}
} // namespace

Renderer::~Renderer() {
    Unlist();
}

const std::vector<Renderer*>& Renderer::Enabled() {
    return List();
}

void Renderer::OnEnable() {
    if (listIndex != NOT_LISTED) return;
    listIndex = List().size();
    List().push_back(this);
}

void Renderer::OnDisable() {
    Unlist();
}

void Renderer::Unlist() {
    if (listIndex == NOT_LISTED) return;
    auto& list = List();
    // Swap with the last so leaving the list costs the same however many renderers there are.
    list[listIndex] = list.back();
    list[listIndex]->listIndex = listIndex;
    list.pop_back();
    listIndex = NOT_LISTED;
}

int Renderer::SortingLayerIndex() const {
    return SortingLayerIndex(SortingLayers::Of(FindService<Resources>()));
}

int Renderer::SortingLayerIndex(const std::shared_ptr<const SortingLayers>& table) const {
    // Resolved again only when the name or the table changes: names are compared, not looked up, each frame.
    if (table != resolvedTable || resolvedName != sortingLayer) {
        resolvedTable = table;
        resolvedName = sortingLayer;
        resolvedIndex = table->IndexOf(sortingLayer);
    }
    return resolvedIndex;
}

} // namespace eng
