/*
 * Looks up the RectTransform afresh on each call, without caching it.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::GetRectTransform() const {
    return gameObject()->GetComponent<RectTransform>();
}

} // namespace eng
