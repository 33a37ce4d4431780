/*
 * Turns marked-up text into runs by walking from one '<' to the next. Parse asks ReadTag whether a
 * tag starts there, and ReadTag uses ParseColor for colour values. An accepted tag first sends the
 * text before it to RunBuilder under the look still in force, and only then changes the look.
 * Colours are a stack and boldness a depth, kept apart, so tags of the two kinds may overlap
 * without nesting. Plain runs the same parse and joins the texts, so it drops exactly the tags
 * that Parse accepts.
 */
#include "engine/text/RichText.h"

#include <array>
#include <cstdint>

namespace eng {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// The names texts may use; values are the usual web ones.
constexpr NamedColor NAMED_COLORS[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"pink", 0xFFC0CB},     {"purple", 0x800080},    {"red", 0xFF0000},
    {"silver", 0xC0C0C0},  {"teal", 0x008080},     {"white", 0xFFFFFF},     {"yellow", 0xFFFF00},
};

// Changes ASCII letters only, whatever the locale, so the bytes of longer UTF-8 characters pass
// through as they are.
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = LowerAscii(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

float Channel(int value) {
    return static_cast<float>(value) / 255.0f;
}

Color FromRgb(std::uint32_t rgb) {
    return {Channel((rgb >> 16) & 0xFF), Channel((rgb >> 8) & 0xFF), Channel(rgb & 0xFF), 1.0f};
}

// A short digit counts as if written twice: "3f9" gives 3 * 17 = 51, 15 * 17 = 255 and 9 * 17 =
// 153, the same as "33ff99". One bad digit refuses the whole value.
std::optional<Color> ParseHex(std::string_view digits) {
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    const bool longForm = digits.size() == 6 || digits.size() == 8;
    if (!shortForm && !longForm) return std::nullopt;
    // Alpha starts opaque and stays so when the value has only three channels.
    std::array<int, 4> channels{0, 0, 0, 255};
    const std::size_t perChannel = shortForm ? 1 : 2;
    for (std::size_t i = 0; i * perChannel < digits.size(); ++i) {
        int value = 0;
        for (std::size_t k = 0; k < perChannel; ++k) {
            const int digit = HexDigit(digits[i * perChannel + k]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        channels[i] = shortForm ? value * 17 : value;
    }
    return Color{Channel(channels[0]), Channel(channels[1]), Channel(channels[2]), Channel(channels[3])};
}

enum class TagKind { ColorOpen, ColorClose, BoldOpen, BoldClose };

struct Tag {
    TagKind kind;
    std::size_t length; // bytes from '<' to '>' inclusive
    // Meaningful for ColorOpen only; the other kinds leave it at its default.
    Color color;
};

// The tag that starts at `text[0]` ('<'), if it is one we understand.
std::optional<Tag> ReadTag(std::string_view text) {
    // The first '>' ends the tag. In "< b <b>" the body is " b <b", which matches nothing, and
    // Parse then finds the real tag at the next '<'.
    const std::size_t close = text.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view body = text.substr(1, close - 1);
    const std::size_t length = close + 1;
    if (EqualsIgnoringCase(body, "b")) return Tag{TagKind::BoldOpen, length, {}};
    if (EqualsIgnoringCase(body, "/b")) return Tag{TagKind::BoldClose, length, {}};
    if (EqualsIgnoringCase(body, "/color")) return Tag{TagKind::ColorClose, length, {}};
    constexpr std::string_view COLOR_PREFIX = "color=";
    // A colour that cannot be read falls through to "no tag", which makes Parse show it as
    // written.
    if (StartsWithIgnoringCase(body, COLOR_PREFIX))
        if (auto color = RichText::ParseColor(body.substr(COLOR_PREFIX.size())))
            return Tag{TagKind::ColorOpen, length, *color};
    return std::nullopt;
}

// Collects runs, merging neighbours that look the same.
class RunBuilder {
public:
    void Add(std::string_view text, Color color, bool bold) {
        if (text.empty()) return;
        if (!runs.empty() && runs.back().color == color && runs.back().bold == bold) {
            runs.back().text.append(text);
            return;
        }
        runs.push_back({std::string(text), color, bold});
    }
    std::vector<TextRun> Take() { return std::move(runs); }

private:
    std::vector<TextRun> runs;
};

} // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1));
    for (const auto& named : NAMED_COLORS)
        if (EqualsIgnoringCase(value, named.name)) return FromRgb(named.rgb);
    return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view markup, Color baseColor, bool baseBold) {
    RunBuilder builder;
    // The base colour stays at the bottom: a closing tag is refused at size 1, so back() has a
    // colour to return.
    std::vector<Color> colors{baseColor};
    // A depth and not a flag, so in "<b><b>x</b>y</b>" the y is still bold. The base weight is not
    // counted, so no closing tag can switch it off.
    int boldDepth = 0;
    auto bold = [&] { return baseBold || boldDepth > 0; };

    std::size_t textStart = 0;
    std::size_t pos = 0;
    while ((pos = markup.find('<', pos)) != std::string_view::npos) {
        const std::optional<Tag> tag = ReadTag(markup.substr(pos));
        const bool closesNothing = tag && ((tag->kind == TagKind::ColorClose && colors.size() == 1) ||
                                           (tag->kind == TagKind::BoldClose && boldDepth == 0));
        if (!tag || closesNothing) {
            ++pos; // shown as written: the '<' stays part of the text
            continue;
        }
        builder.Add(markup.substr(textStart, pos - textStart), colors.back(), bold());
        switch (tag->kind) {
        case TagKind::ColorOpen:
            colors.push_back(tag->color);
            break;
        case TagKind::ColorClose:
            colors.pop_back();
            break;
        case TagKind::BoldOpen:
            ++boldDepth;
            break;
        case TagKind::BoldClose:
            --boldDepth;
            break;
        }
        // Moves to the byte after '>': in "a<b>c" pos goes from 1 to 4, where the c stands.
        pos += tag->length;
        textStart = pos;
    }
    // The text after the last accepted tag, or the whole markup when there was none; an empty rest
    // is dropped by Add.
    builder.Add(markup.substr(textStart), colors.back(), bold());
    return builder.Take();
}

std::string RichText::Plain(std::string_view markup) {
    std::string out;
    // The colour given here does not matter, since only the runs' text is used.
    for (const auto& run : Parse(markup, Color::White()))
        out += run.text;
    return out;
}

} // namespace eng
