#pragma once
// Draws one sprite at its object's world placement (position, rotation, scale; a negative x scale mirrors
// it), tinted by a colour whose alpha is multiplied in, optionally flipped about its pivot. The sprite is
// named ("Characters/Gorvan#run-2") and its sheet is loaded when it is first drawn or asked for.

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <string>

namespace eng {

class SpriteRenderer : public Renderer {
public:
    static constexpr const char* TYPE_NAME = "SpriteRenderer";

    std::string sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    static void Describe(TypeBuilder<SpriteRenderer>& t);

    const std::string& SpriteName() const { return sprite; }
    void SetSprite(const std::string& name) { sprite = name; }
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }

    // The sprite in use (its placeholder when the art is missing; empty when no sprite is set).
    SpriteRef CurrentSprite() const;
    // The sprite's world rectangle as placed now (an empty one at the object's position when there is none).
    Rect Bounds() const;

    bool WorldBounds(Rect& out) const override;
    void Draw(RenderContext& context) override;

private:
    mutable std::string resolvedName;
    mutable SpriteRef resolved;
};

} // namespace eng
