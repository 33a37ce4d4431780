#pragma once
// Colour and bold tags inside texts, as language tables and code write them: "<color=#3f9>NG+</color>",
// "<color=red>…</color>", "<b>…</b>". Parsing never fails: a tag that is unknown or malformed shows as
// written, a closing tag with nothing open shows as written, and a tag left open runs to the end of the text.

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A stretch of text drawn in one colour and weight.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;

    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    // Runs in reading order; neighbours with the same look are merged and empty runs left out. Tags may nest;
    // tag names, colour names and hex digits are read in any case, so an upper-cased text keeps its colours.
    static std::vector<TextRun> Parse(std::string_view markup, Color baseColor, bool baseBold = false);

    // The text as it reads on screen, tags removed.
    static std::string Plain(std::string_view markup);

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name (red, grey, gray, lightblue…), optionally in
    // double quotes. Empty when the value is neither.
    static std::optional<Color> ParseColor(std::string_view value);
};

} // namespace eng
