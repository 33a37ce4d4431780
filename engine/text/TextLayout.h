#pragma once
// Breaks coloured runs into lines inside a box and places every piece. Lines break at spaces and at '\n'; a
// word longer than the box breaks between characters. Everything is in window pixels, y pointing down, with
// (0, 0) the box's top-left corner.

#include "engine/text/ITextMeasurer.h"
#include "engine/text/RichText.h"

#include <vector>

namespace eng {

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

struct TextLayoutOptions {
    int size = 32;
    int maxWidth = 0;  // 0: no wrapping, the box is as wide as the longest line
    int boxHeight = 0; // 0: the box is as tall as the text
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    float lineSpacing = 1.0f; // a multiple of the font's line height
    // Best fit picks the largest size in [minSize, maxSize] at which the text fits the box without breaking a
    // word; `size` is then ignored. When nothing fits, minSize is used.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 72;

    bool operator==(const TextLayoutOptions&) const = default;
};

// One run's share of one line.
struct PlacedRun {
    std::string text;
    Color color;
    bool bold = false;
    int x = 0;
    int y = 0; // top of the line
    int width = 0;
    int line = 0;
};

struct TextLine {
    int x = 0;
    int y = 0;
    int width = 0; // trailing spaces not counted
};

struct TextLayoutResult {
    int size = 0;       // the size used, which best fit may have changed
    int lineHeight = 0; // of one line, at `size`
    int boxWidth = 0;
    int boxHeight = 0;
    int contentWidth = 0; // the widest line
    int contentHeight = 0;
    bool fits = true; // no word broken, and no line past the box's bottom when the box has a height
    std::vector<TextLine> lines;
    std::vector<PlacedRun> runs;
};

class TextLayout {
public:
    static TextLayoutResult Arrange(const std::vector<TextRun>& runs, const TextLayoutOptions& options,
                                    const ITextMeasurer& measurer);
};

} // namespace eng
