#pragma once
// Something a canvas draws in its object's rectangle: an image or a text. Its colour is the one set in data;
// a tint on top of it is how controls show their state without overwriting that colour. A graphic that is a
// raycast target catches pointers: the topmost one under a pointer receives its events.

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

#include <SDL.h>

namespace eng {

class RectTransform;
class UiDrawContext;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    template <class B> static void Describe(B& t) {
        t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    }

    void SetTint(Color value) { tint = value; }
    Color Tint() const { return tint; }
    Color DrawColor() const { return color * tint; }

    RectTransform* GetRectTransform() const;
    // Drawn by the canvas's overlay in the object's screen rectangle.
    virtual void Draw(UiDrawContext& context, const eng::Rect& screen) = 0;

private:
    Color tint = Color::White();
};

} // namespace eng
