#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

namespace eng {
namespace {

struct Glyph {
    char32_t c;
    int run;
};

struct LineSpan {
    std::size_t start;
    std::size_t end; // one past the last glyph drawn
};

bool IsSpace(const Glyph& g) {
    return g.c == U' ';
}

// Control characters would show as missing-glyph boxes; a byte-order mark at the start of a table entry is
// an editor's leftover, not text. A tab is read as a space so that it still separates words.
bool IsDropped(char32_t c) {
    return (c < 0x20 && c != U'\n' && c != U'\t') || c == 0x7F || c == 0xFEFF;
}

std::vector<Glyph> Flatten(const std::vector<TextRun>& runs) {
    std::vector<Glyph> glyphs;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].text;
        std::size_t pos = 0;
        while (pos < text.size()) {
            char32_t c = Utf8::Next(text, pos);
            if (IsDropped(c)) continue;
            if (c == U'\t') c = U' ';
            glyphs.push_back({c, static_cast<int>(r)});
        }
    }
    return glyphs;
}

class LineBreaker {
public:
    LineBreaker(const std::vector<Glyph>& glyphs_, const std::vector<TextRun>& runs_, int size_,
                const ITextMeasurer& measurer_)
        : glyphs(glyphs_), runs(runs_), size(size_), measurer(measurer_) {
        EstimateWidths();
    }

    // Width of glyphs [from, to), measured run by run so that each run is measured in its own weight.
    int Width(std::size_t from, std::size_t to) const {
        int width = 0;
        std::size_t at = from;
        while (at < to) {
            const int run = glyphs[at].run;
            std::string piece;
            for (; at < to && glyphs[at].run == run; ++at)
                Utf8::Append(piece, glyphs[at].c);
            width += measurer.Advance(piece, size, runs[static_cast<std::size_t>(run)].bold);
        }
        return width;
    }

    std::size_t TrimTrailingSpaces(std::size_t start, std::size_t end) const {
        while (end > start && IsSpace(glyphs[end - 1]))
            --end;
        return end;
    }

    // Lines of one paragraph [start, end): words are added while the line stays within `maxWidth`.
    void BreakParagraph(std::size_t start, std::size_t end, int maxWidth, std::vector<LineSpan>& lines) {
        if (start == end) {
            lines.push_back({start, start});
            return;
        }
        std::size_t pos = start;
        while (pos < end) {
            const std::size_t lineStart = pos;
            std::size_t lineEnd = pos;
            std::size_t scan = pos;
            while (scan < end) {
                std::size_t wordEnd = scan;
                while (wordEnd < end && IsSpace(glyphs[wordEnd]))
                    ++wordEnd;
                while (wordEnd < end && !IsSpace(glyphs[wordEnd]))
                    ++wordEnd;
                const std::size_t visibleEnd = TrimTrailingSpaces(lineStart, wordEnd);
                if (maxWidth <= 0 || (!SurelyWider(lineStart, visibleEnd, maxWidth) &&
                                      Width(lineStart, visibleEnd) <= maxWidth)) {
                    lineEnd = wordEnd;
                    scan = wordEnd;
                    continue;
                }
                if (lineEnd == lineStart) {
                    lineEnd = BreakInsideWord(lineStart, wordEnd, maxWidth);
                    brokeWord = true;
                }
                break;
            }
            lines.push_back({lineStart, TrimTrailingSpaces(lineStart, lineEnd)});
            pos = lineEnd;
            while (pos < end && IsSpace(glyphs[pos]))
                ++pos; // the spaces a line breaks at are not drawn
        }
    }

    bool BrokeWord() const { return brokeWord; }

private:
    // The longest start of [from, to) that fits; at least one glyph, so that breaking always moves on. Found
    // by halving, among the starts not surely too wide, so a long word costs a few measurements a line.
    std::size_t BreakInsideWord(std::size_t from, std::size_t to, int maxWidth) const {
        std::size_t low = from + 1; // fits, or is taken anyway
        std::size_t high = std::min(to, FirstSurelyWider(from, maxWidth));
        while (low < high) {
            const std::size_t middle = low + (high - low + 1) / 2;
            if (Width(from, middle) <= maxWidth)
                low = middle;
            else
                high = middle - 1;
        }
        return low;
    }

    // Every glyph measured alone (once per distinct glyph), summed from the start: a line's width is close to
    // the sum of its glyphs' (kerning moves it by a little), so far past the box it is surely too wide
    // without measuring the whole line. That keeps breaking linear in the length of the text.
    void EstimateWidths() {
        std::map<std::pair<char32_t, bool>, int> alone;
        sums.assign(glyphs.size() + 1, 0);
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const bool bold = runs[static_cast<std::size_t>(glyphs[i].run)].bold;
            auto [it, added] = alone.try_emplace({glyphs[i].c, bold}, 0);
            if (added) {
                std::string piece;
                Utf8::Append(piece, glyphs[i].c);
                it->second = std::max(0, measurer.Advance(piece, size, bold));
            }
            sums[i + 1] = sums[i] + it->second;
        }
    }

    // Twice the box and a glyph more: no kerning takes back that much.
    std::int64_t SurelyWiderThan(int maxWidth) const { return 2LL * maxWidth + size; }

    bool SurelyWider(std::size_t from, std::size_t to, int maxWidth) const {
        return sums[to] - sums[from] > SurelyWiderThan(maxWidth);
    }

    // The first end past `from` at which [from, end) is surely too wide (or the end of the text).
    std::size_t FirstSurelyWider(std::size_t from, int maxWidth) const {
        auto at = std::upper_bound(sums.begin() + static_cast<std::ptrdiff_t>(from), sums.end(),
                                   sums[from] + SurelyWiderThan(maxWidth));
        return at == sums.end() ? glyphs.size() : static_cast<std::size_t>(at - sums.begin());
    }

    const std::vector<Glyph>& glyphs;
    const std::vector<TextRun>& runs;
    int size;
    const ITextMeasurer& measurer;
    std::vector<std::int64_t> sums; // sums[i]: the estimated width of glyphs [0, i)
    bool brokeWord = false;
};

int AlignOffset(int space, int used, TextAlignH align) {
    if (align == TextAlignH::Center) return (space - used) / 2;
    if (align == TextAlignH::Right) return space - used;
    return 0;
}

int AlignOffset(int space, int used, TextAlignV align) {
    if (align == TextAlignV::Middle) return (space - used) / 2;
    if (align == TextAlignV::Bottom) return space - used;
    return 0;
}

TextLayoutResult LayoutAt(const std::vector<Glyph>& glyphs, const std::vector<TextRun>& runs, int size,
                          const TextLayoutOptions& options, const ITextMeasurer& measurer) {
    LineBreaker breaker(glyphs, runs, size, measurer);
    std::vector<LineSpan> spans;
    std::size_t paragraphStart = 0;
    for (std::size_t i = 0; i <= glyphs.size(); ++i) {
        if (i == glyphs.size() || glyphs[i].c == U'\n') {
            breaker.BreakParagraph(paragraphStart, i, options.maxWidth, spans);
            paragraphStart = i + 1;
        }
    }

    TextLayoutResult result;
    result.size = size;
    result.lineHeight = measurer.LineHeight(size);
    const int lineStep = static_cast<int>(
        std::lround(static_cast<float>(result.lineHeight) * std::max(0.0f, options.lineSpacing)));
    result.contentHeight = result.lineHeight + lineStep * (static_cast<int>(spans.size()) - 1);

    std::vector<int> widths;
    for (const auto& span : spans)
        widths.push_back(breaker.Width(span.start, span.end));
    result.contentWidth = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    result.boxWidth = options.maxWidth > 0 ? options.maxWidth : result.contentWidth;
    result.boxHeight = options.boxHeight > 0 ? options.boxHeight : result.contentHeight;

    const bool tooWide = options.maxWidth > 0 && result.contentWidth > options.maxWidth;
    const bool tooTall = options.boxHeight > 0 && result.contentHeight > options.boxHeight;
    result.fits = !breaker.BrokeWord() && !tooWide && !tooTall;

    const int top = AlignOffset(result.boxHeight, result.contentHeight, options.alignV);
    for (std::size_t l = 0; l < spans.size(); ++l) {
        TextLine line;
        line.width = widths[l];
        line.x = AlignOffset(result.boxWidth, line.width, options.alignH);
        line.y = top + lineStep * static_cast<int>(l);
        result.lines.push_back(line);

        int x = line.x;
        std::size_t at = spans[l].start;
        while (at < spans[l].end) {
            const int run = glyphs[at].run;
            const std::size_t pieceStart = at;
            while (at < spans[l].end && glyphs[at].run == run)
                ++at;
            PlacedRun placed;
            for (std::size_t g = pieceStart; g < at; ++g)
                Utf8::Append(placed.text, glyphs[g].c);
            const TextRun& source = runs[static_cast<std::size_t>(run)];
            placed.color = source.color;
            placed.bold = source.bold;
            placed.x = x;
            placed.y = line.y;
            placed.width = measurer.Advance(placed.text, size, placed.bold);
            placed.line = static_cast<int>(l);
            x += placed.width;
            result.runs.push_back(std::move(placed));
        }
    }
    return result;
}

} // namespace

TextLayoutResult TextLayout::Arrange(const std::vector<TextRun>& runs, const TextLayoutOptions& options,
                                     const ITextMeasurer& measurer) {
    const std::vector<Glyph> glyphs = Flatten(runs);
    if (!options.bestFit) return LayoutAt(glyphs, runs, std::max(1, options.size), options, measurer);

    // Fitting gets easier as the size shrinks, so the largest size that fits is found by halving the range.
    int low = std::max(1, options.minSize);
    int high = std::max(low, options.maxSize);
    TextLayoutResult best = LayoutAt(glyphs, runs, low, options, measurer);
    if (!best.fits) return best;
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        TextLayoutResult attempt = LayoutAt(glyphs, runs, middle, options, measurer);
        if (attempt.fits) {
            low = middle;
            best = std::move(attempt);
        } else {
            high = middle - 1;
        }
    }
    return best;
}

} // namespace eng
