#pragma once
// A picture in a rectangle: a sprite by name drawn whole (simple), as a 9-slice whose corners keep their size
// (sliced) or cut to a fill amount for bars (filled, from the left or the bottom; a sliced sprite keeps its
// slices while it fills). With no sprite it is a plain rectangle of its colour.

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <array>
#include <string>
#include <utility>

namespace eng {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

template <> struct EnumNames<ImageType> {
    static constexpr std::array<std::pair<ImageType, const char*>, 3> VALUES = {
        {{ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"}, {ImageType::Filled, "Filled"}}};
};
template <> struct EnumNames<FillMethod> {
    static constexpr std::array<std::pair<FillMethod, const char*>, 2> VALUES = {
        {{FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"}}};
};

class Image : public Graphic {
public:
    static constexpr const char* TYPE_NAME = "Image";

    std::string sprite;                 // "UI/Kit#button"; empty: a plain rectangle
    ImageType type = ImageType::Simple; // "imageType" in data
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0; // 0 fills from the left (or bottom), 1 from the right (or top)
    float fillAmount = 1;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1; // scales a sliced sprite's borders

    static void Describe(TypeBuilder<Image>& t);

    // A control's state look: a sprite drawn instead of `sprite` while set (empty: none).
    void SetOverrideSprite(std::string name) { overrideSprite = std::move(name); }
    const std::string& ActiveSpriteName() const { return overrideSprite.empty() ? sprite : overrideSprite; }
    SpriteRef ActiveSprite() const;

    // Sizes the rectangle to the sprite's picture, one image pixel per canvas unit.
    void SetNativeSize();

    // Where the sprite lands inside a screen rectangle once aspect and fill are applied.
    Rect FilledRect(const eng::Rect& screen) const;
    void Draw(UiDrawContext& context, const eng::Rect& screen) override;

private:
    void DrawSliced(UiDrawContext& context, const SpriteRef& ref, const eng::Rect& screen,
                    Color tintColor) const;
    eng::Rect AspectFitted(const SpriteRef& ref, const eng::Rect& screen) const;

    std::string overrideSprite;
};

} // namespace eng
