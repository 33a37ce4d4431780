#pragma once
// Small stateless helpers: the results screen's time text, angles, hex colours and the screen's shape.

#include "engine/core/Math.h"

#include <string>

namespace eng {
class Services;
}

namespace game {

class Utils {
public:
    // The screen's aspect ratio over 16:9: above 1 for wider screens, below 1 for taller ones.
    static float HeightFactor(const eng::Services& services);
    static float HeightFactor(float width, float height);
    // Seconds as "<m><min-short>   <s><sec-short>" past a minute, else "<s><sec-short>"; seconds round up.
    static std::string IntToTime(float time);
    // Into [0, 360).
    static float NormalizeAngle360(float angle);
    // An opaque colour from "RRGGBB", "#RRGGBB", "0xRRGGBB" or "#0xRRGGBB". Text that is not six hex digits
    // gives opaque white, with a warning.
    static eng::Color ParseColor(const std::string& hexstring);
};

} // namespace game
