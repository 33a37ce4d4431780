/*
 * Chooses a picture list by character name and puts the entry asked for on the sprite renderer
 * beside it. An unknown name or a missing renderer changes nothing.
 */
#include "game/level/ChangeMarker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

const std::vector<std::string>* ChangeMarker::ColourOf(const std::string& name) const {
    if (name == "Gorvan") return &red;
    if (name == "Marvik") return &blue;
    if (name == "Drubek") return &orange;
    return nullptr;
}

void ChangeMarker::Show(const std::string& name, int index) {
    const std::vector<std::string>* pictures = ColourOf(name);
    auto* renderer = gameObject()->GetComponent<eng::SpriteRenderer>();
    if (!pictures || !renderer) return;
    // A list holding one picture ends here for BIG (1 >= 1), and the picture shown stays.
    if (index >= static_cast<int>(pictures->size())) {
        eng::Log::Warning("ChangeMarker: no picture " + std::to_string(index) + " for " + name);
        return;
    }
    renderer->SetSprite((*pictures)[static_cast<std::size_t>(index)]);
}

} // namespace game
