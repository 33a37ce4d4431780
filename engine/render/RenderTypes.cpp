/*
 * Registers the render components, the sprite sheet loader and four animatable properties with the
 * engine's registries, all from one call. Each property setter receives a generic component and
 * value, checks the kind of both, and then goes through the component's own setter method rather
 * than writing its fields.
 */
#include "engine/render/RenderTypes.h"

#include "engine/anim/AnimatedProperties.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TilemapRenderer.h"

#include <variant>

namespace eng {
namespace {

// A track's value of the wrong kind is left alone rather than guessed at.
template <class V, class C, class F> AnimatedProperties::Setter SetterOf(F apply) {
    // Both casts give null instead of throwing, and no conversion is made: a float setter ignores
    // a value held as another type, and a component of another class is skipped.
    return [apply](Component& c, const AnimValue& v) {
        auto* target = dynamic_cast<C*>(&c);
        const V* value = std::get_if<V>(&v);
        if (target && value) apply(*target, *value);
    };
}

void RegisterAnimatedProperties() {
    AnimatedProperties::Register(
        Camera::TYPE_NAME, "orthographicSize",
        SetterOf<float, Camera>([](Camera& c, float v) { c.SetOrthographicSize(v); }));
    AnimatedProperties::Register(SpriteRenderer::TYPE_NAME, "sprite",
                                 SetterOf<std::string, SpriteRenderer>(
                                     [](SpriteRenderer& s, const std::string& v) { s.SetSprite(v); }));
    AnimatedProperties::Register(
        SpriteRenderer::TYPE_NAME, "color",
        SetterOf<Color, SpriteRenderer>([](SpriteRenderer& s, Color v) { s.SetColor(v); }));
    AnimatedProperties::Register(
        SpriteRenderer::TYPE_NAME, "flipX",
        SetterOf<bool, SpriteRenderer>([](SpriteRenderer& s, bool v) { s.SetFlipX(v); }));
}

} // namespace

void RegisterRenderTypes() {
    // The static's initialiser runs on the first call alone, even when threads arrive together, so
    // repeated calls register nothing twice.
    static const bool registered = [] {
        TypeRegistry::RegisterComponent<Camera>(Camera::TYPE_NAME);
        TypeRegistry::RegisterComponent<SpriteRenderer>(SpriteRenderer::TYPE_NAME);
        TypeRegistry::RegisterComponent<TilemapRenderer>(TilemapRenderer::TYPE_NAME);
        TypeRegistry::RegisterComponent<ParticleSystem>(ParticleSystem::TYPE_NAME);
        SpriteSheet::RegisterLoader();
        RegisterAnimatedProperties();
        return true;
    }();
    (void)registered;
}

} // namespace eng
