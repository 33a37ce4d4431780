/*
 * Advances an Image's fill amount with the frame time.
 */
#include "engine/ui/FillOverTime.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace eng {

void FillOverTime::Describe(TypeBuilder<FillOverTime>& t) {
    t.Field("duration", &FillOverTime::duration).Field("loop", &FillOverTime::loop);
}

void FillOverTime::Update() {
    Image* image = gameObject()->GetComponent<Image>();
    if (!image) return;
    elapsed += Time::deltaTime(services());
    // Zero or less counts as one second, avoiding a division by zero.
    float span = duration > 0 ? duration : 1;
    // Duration 3, elapsed 7.5: looping gives 0.5, otherwise 1.
    float t = loop ? std::fmod(elapsed, span) / span : Clamp01(elapsed / span);
    image->fillAmount = t;
}

} // namespace eng
