#pragma once
// The base of everything the cameras draw: a sorting layer (by name, see SortingLayers) and an order within
// it. Renderers that are active and enabled are listed for the render system, which culls them by their world
// bounds and draws them back to front: by layer, then order, then z (a larger z lies further back), then
// creation order.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class RenderContext;
class SortingLayers;

class Renderer : public Component {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    template <class B> static void Describe(B& t) {
        t.Field("sortingLayer", &Renderer::sortingLayer);
        t.Field("sortingOrder", &Renderer::sortingOrder);
    }

    ~Renderer() override;

    const std::string& SortingLayerName() const { return sortingLayer; }
    void SetSortingLayerName(const std::string& name) { sortingLayer = name; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    // The layer's back-to-front position in the current table, or in the one given (the render system
    // fetches the table once per frame rather than once per renderer).
    int SortingLayerIndex() const;
    int SortingLayerIndex(const std::shared_ptr<const SortingLayers>& table) const;

    // The world rectangle the renderer may cover this frame; false when it has nothing to draw.
    virtual bool WorldBounds(Rect& out) const = 0;
    virtual void Draw(RenderContext& context) = 0;

    // Every renderer that is active and enabled, in no particular order.
    static const std::vector<Renderer*>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    static constexpr std::size_t NOT_LISTED = static_cast<std::size_t>(-1);
    std::size_t listIndex = NOT_LISTED;
    mutable std::shared_ptr<const SortingLayers> resolvedTable;
    mutable std::string resolvedName;
    mutable int resolvedIndex = 0;
};

} // namespace eng
