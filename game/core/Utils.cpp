/*
 * Stateless helpers that turn raw numbers and text into values for display. Input that makes no
 * sense gets a fixed result instead of an error: a shape factor of 1, zero seconds, an angle of 0,
 * or white.
 */
#include "game/core/Utils.h"

#include "game/core/Localize.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"

#include <cmath>
#include <cstdio>

namespace game {
namespace {

constexpr float WIDE_16_9 = 1.7777778f;

// A whole number of any size as digits, without a decimal point.
std::string Whole(double value) {
    // The largest float has 39 digits before the point, so 64 characters hold any time passed in.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", value);
    return buf;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

float Utils::HeightFactor(float width, float height) {
    // Written as negated comparisons so that NaN is caught as well; it would slip through a plain
    // "<= 0".
    if (!(width > 0) || !(height > 0)) return 1;
    // 1920 x 1080 gives about 1, 2560 x 1080 about 1.33.
    return width / height / WIDE_16_9;
}

float Utils::HeightFactor(const eng::Services& services) {
    return HeightFactor(static_cast<float>(eng::Screen::Width(services)),
                        static_cast<float>(eng::Screen::Height(services)));
}

std::string Utils::IntToTime(float time) {
    // Times are never negative or endless; should one be, it reads as nothing rather than garbage.
    double t = std::isfinite(time) && time > 0 ? time : 0.0;
    // Exactly 60 still takes the seconds-only form; 75.2 gives 1 minute and 16 seconds.
    if (t > 60) {
        double minutes = std::floor(t / 60);
        double seconds = std::ceil(std::fmod(t, 60.0));
        return Whole(minutes) + Localize("min-short") + "   " + Whole(seconds) + Localize("sec-short");
    }
    return Whole(std::ceil(t)) + Localize("sec-short");
}

float Utils::NormalizeAngle360(float angle) {
    if (!std::isfinite(angle)) return 0;
    // fmod keeps the sign of the angle: 725 gives 5, but -90 stays -90 and needs the turn added
    // below to become 270.
    float r = std::fmod(angle, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative remainder plus 360 rounds to 360 itself.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

eng::Color Utils::ParseColor(const std::string& hexstring) {
    std::string text = hexstring;
    // The order matters: "#" goes first, so "#0xRRGGBB" loses both prefixes.
    if (text.rfind('#', 0) == 0) text.erase(0, 1);
    if (text.rfind("0x", 0) == 0) text.erase(0, 2);
    int channel[3];
    for (int i = 0; i < 3; ++i) {
        // The length is checked before indexing, so short text becomes -1 and ends in the warning.
        int hi = text.size() >= 6 ? HexDigit(text[2 * i]) : -1;
        int lo = text.size() >= 6 ? HexDigit(text[2 * i + 1]) : -1;
        if (hi < 0 || lo < 0) {
            eng::Log::Warning("Utils.ParseColor: \"" + hexstring +
                              "\" is not a colour RRGGBB; white is used");
            return eng::Color::White();
        }
        channel[i] = hi * 16 + lo;
    }
    return {channel[0] / 255.0f, channel[1] / 255.0f, channel[2] / 255.0f, 1.0f};
}

} // namespace game
