/*
 * Turns the text of a pixel-art source into an ArtSheet and a list of errors. The text is cut into
 * trimmed, numbered lines, and a small state machine hands them to the palette, to the rows of the
 * current frame or to the directives. Mistakes are collected instead of thrown, so one run can
 * report several. Rows are buffered and become pixels when their block ends, so their colours must
 * be in the palette by then, and a frame must stand above those that reuse it. Checks that need
 * the whole sheet run last.
 */
#include "tools/art/PixParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace art {
namespace {

constexpr char TRANSPARENT_CHAR = '.';
constexpr char COMMENT_CHAR = '#';
constexpr int MAX_SCALE = 16;
constexpr int MAX_PIXELS_PER_UNIT = 1024;
// Image pixels, after scaling: far beyond any sprite we draw, small enough that a typo cannot eat the memory.
constexpr int MAX_FRAME_SIDE = 2048;

constexpr std::string_view KEY_PIXELS_PER_UNIT = "pixelsPerUnit";
constexpr std::string_view KEY_SCALE = "scale";
constexpr std::string_view KEY_PIVOT = "pivot";
constexpr std::string_view KEY_PALETTE = "palette";
constexpr std::string_view KEY_FRAME = "frame";
constexpr std::string_view KEY_TILESET = "tileset";
constexpr std::string_view KEY_COLUMNS = "columns";
// Counted in art pixels. A 256 pixel tile at scale 16 passes this limit but would be 4096 image
// pixels wide, which the frame size check at the end refuses.
constexpr int MAX_TILE_SIZE = 256;
constexpr int MAX_COLUMNS = 256;

// The same word as the directive: on a line of its own it sets the default for later frames, on a
// frame line it overrides that default.
constexpr std::string_view OPT_PIVOT = "pivot";
constexpr std::string_view OPT_BORDER = "border";
constexpr std::string_view OPT_FROM = "from";
constexpr std::string_view OPT_MIRROR = "mirror";
constexpr std::string_view OPT_SHIFT = "shift";
constexpr std::string_view OPT_SHAPE = "shape";
constexpr std::string_view OPT_PROPERTY_PREFIX = "prop.";
constexpr std::string_view SHAPE_SLOPE_UP = "slope-up";
constexpr std::string_view SHAPE_SLOPE_DOWN = "slope-down";

// The text is a view into the caller's source, which must stay alive while the parser runs. The
// column lets a position in the trimmed text be reported as a position in the file.
struct SourceLine {
    int number = 0;
    std::string_view text; // without surrounding blanks
    int column = 1;        // of the text's first character in the file
};

// Counting '\r' as blank lets files with Windows line ends parse like any others.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

SourceLine MakeLine(int number, std::string_view raw) {
    std::size_t begin = 0;
    while (begin < raw.size() && IsBlank(raw[begin]))
        ++begin;
    std::size_t end = raw.size();
    while (end > begin && IsBlank(raw[end - 1]))
        --end;
    // For two leading spaces begin is 2, so the column is 3; columns count from 1.
    return {number, raw.substr(begin, end - begin), static_cast<int>(begin) + 1};
}

// Blank lines are kept, because they end blocks and keep the numbering right. A newline at the
// very end adds no extra line: "a\n" gives one line, "a\n\nb" gives three.
std::vector<SourceLine> SplitLines(std::string_view text) {
    std::vector<SourceLine> lines;
    int number = 1;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(MakeLine(number++, text.substr(0, end)));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// A run of separators counts as one and empty parts are dropped, unlike in CommaList.
std::vector<std::string_view> SplitOn(std::string_view text, bool (*isSeparator)(char)) {
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSeparator(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !isSeparator(text[i]))
            ++i;
        if (i > start) parts.push_back(text.substr(start, i - start));
    }
    return parts;
}

std::vector<std::string_view> Tokens(std::string_view text) {
    return SplitOn(text, IsBlank);
}

// Commas separate the numbers of one option; empty parts count, so "1,,2" is caught as three values.
std::vector<std::string_view> CommaList(std::string_view text) {
    // Empty text gives one empty part, not an empty list, so callers can always read the first
    // part once the count matches.
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t comma = text.find(',');
        parts.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return parts;
        text.remove_prefix(comma + 1);
    }
}

bool HasBlank(std::string_view text) {
    for (char c : text)
        if (IsBlank(c)) return true;
    return false;
}

// The number must use up the whole text: "4x0" stops at the 'x' and is refused, as are a leading
// '+', surrounding blanks and values that do not fit the type. from_chars ignores the locale, so
// '.' is the decimal point on every machine.
template <typename Number> std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// All or nothing: a wrong count or one bad part refuses the whole list, so callers may index up to
// count without checking.
std::optional<std::vector<int>> ParseInts(std::string_view text, std::size_t count) {
    const auto parts = CommaList(text);
    if (parts.size() != count) return std::nullopt;
    std::vector<int> values;
    for (auto part : parts) {
        auto value = ParseNumber<int>(part);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads two hex digits per channel, so "1a" becomes 1 * 16 + 10 = 26. With seven characters the
// loop stops after blue and alpha keeps its preset 255; nine characters fill alpha too.
std::optional<Rgba> ParseColour(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Pivot> ParsePivot(std::string_view text) {
    static const std::map<std::string_view, Pivot> NAMED{
        {"center", {0.5, 0.5}},       {"bottom", {0.5, 0.0}},   {"top", {0.5, 1.0}},
        {"left", {0.0, 0.5}},         {"right", {1.0, 0.5}},    {"bottom-left", {0.0, 0.0}},
        {"bottom-right", {1.0, 0.0}}, {"top-left", {0.0, 1.0}}, {"top-right", {1.0, 1.0}},
    };
    if (auto it = NAMED.find(text); it != NAMED.end()) return it->second;
    // Not a known name, so it must be two numbers. They are not limited to 0..1, which allows a
    // pivot outside the frame, but from_chars also reads "inf" and "nan", and those are refused.
    const auto parts = CommaList(text);
    if (parts.size() != 2) return std::nullopt;
    auto x = ParseNumber<double>(parts[0]);
    auto y = ParseNumber<double>(parts[1]);
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) return std::nullopt;
    return Pivot{*x, *y};
}

std::optional<MirrorAxis> ParseMirror(std::string_view text) {
    if (text == "x") return MirrorAxis::X;
    if (text == "y") return MirrorAxis::Y;
    if (text == "xy") return MirrorAxis::XY;
    return std::nullopt;
}

// Also used for property names, so loosening it changes both.
bool ValidFrameName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// Printable ASCII without the space. '.' already means an empty pixel, and a row that began with
// '#' would be skipped as a comment.
bool ValidPaletteChar(char c) {
    return c > ' ' && c <= '~' && c != TRANSPARENT_CHAR && c != COMMENT_CHAR;
}

// Tells Feed when a line ends an open palette or row block. A new directive must be added here as
// well as in Directive, or it would be taken for a palette entry or a bad row.
bool IsDirective(std::string_view word) {
    return word == KEY_PIXELS_PER_UNIT || word == KEY_SCALE || word == KEY_PIVOT || word == KEY_PALETTE ||
           word == KEY_FRAME || word == KEY_TILESET || word == KEY_COLUMNS;
}

// Coordinates are normalised, so mirroring takes them from 1: x 0.25 becomes 0.75 and a centred
// pivot stays put.
Pivot MirroredPivot(Pivot pivot, MirrorAxis axis) {
    if (axis == MirrorAxis::X || axis == MirrorAxis::XY) pivot.x = 1.0 - pivot.x;
    if (axis == MirrorAxis::Y || axis == MirrorAxis::XY) pivot.y = 1.0 - pivot.y;
    return pivot;
}

Border MirroredBorder(Border border, MirrorAxis axis) {
    if (axis == MirrorAxis::X || axis == MirrorAxis::XY) std::swap(border.left, border.right);
    if (axis == MirrorAxis::Y || axis == MirrorAxis::XY) std::swap(border.bottom, border.top);
    return border;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Twice the signed area; zero for points that all lie on one line.
long long DoubleArea(const std::vector<ShapePoint>& points) {
    // Shoelace sum; the modulo joins the last point to the first. Slope-up on a 16 pixel tile
    // gives -256 - 256 + 256 = -256, twice the triangle's 128 pixels, with the sign telling the
    // direction of the points. The products are widened before multiplying so they cannot overflow
    // an int.
    long long sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ShapePoint& a = points[i];
        const ShapePoint& b = points[(i + 1) % points.size()];
        sum += static_cast<long long>(a.x) * b.y - static_cast<long long>(b.x) * a.y;
    }
    return sum;
}

// Slopes are named for the way the ground goes as one walks right; the solid part lies under the diagonal.
std::optional<std::vector<ShapePoint>> NamedShape(std::string_view name, int side) {
    // With y down, side 16 gives (0,16), (16,16), (16,0): the floor and the right edge, with the
    // diagonal rising to the right.
    if (name == SHAPE_SLOPE_UP) return std::vector<ShapePoint>{{0, side}, {side, side}, {side, 0}};
    if (name == SHAPE_SLOPE_DOWN) return std::vector<ShapePoint>{{0, 0}, {0, side}, {side, side}};
    return std::nullopt;
}

// A named shape or X,Y pairs in the tile's pixels; nullopt with `problem` set when it is not one.
std::optional<std::vector<ShapePoint>> ParseShape(std::string_view text, int side, std::string& problem) {
    if (auto named = NamedShape(text, side)) return named;
    const auto parts = CommaList(text);
    // Three points are six numbers, and an odd count would leave an X without its Y.
    if (parts.size() < 6 || parts.size() % 2 != 0) {
        problem = "slope-up, slope-down or at least three X,Y points";
        return std::nullopt;
    }
    std::vector<ShapePoint> points;
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        auto x = ParseNumber<int>(parts[i]);
        auto y = ParseNumber<int>(parts[i + 1]);
        // The upper limit is included because points mark corners between pixels: 16 is the far
        // edge of a 16 pixel tile.
        if (!x || !y || *x < 0 || *y < 0 || *x > side || *y > side) {
            problem = "points are whole pixels from 0 to " + std::to_string(side) + ", x right and y down";
            return std::nullopt;
        }
        points.push_back({*x, *y});
    }
    if (DoubleArea(points) == 0) {
        problem = "the points enclose no area";
        return std::nullopt;
    }
    return points;
}

// Tiled's type for a value as written: true/false, a whole number, a number, or text.
TileProperty TypedProperty(std::string_view name, std::string_view value) {
    // Starts as text and is narrowed by the first test that fits. "3" is an int and "3.5" a float;
    // a whole number too large for long long falls through to float, and "nan" stays a string
    // because JSON has no such number.
    TileProperty property{std::string(name), "string", std::string(value)};
    if (value == "true" || value == "false")
        property.type = "bool";
    else if (ParseNumber<long long>(value))
        property.type = "int";
    else if (auto number = ParseNumber<double>(value); number && std::isfinite(*number))
        property.type = "float";
    return property;
}

// Long enough to recognise a word, short enough that a line of junk does not flood the build log.
std::string Quoted(std::string_view text) {
    constexpr std::size_t MAX_QUOTED = 40;
    if (text.size() > MAX_QUOTED) return "'" + std::string(text.substr(0, MAX_QUOTED)) + "...'";
    return "'" + std::string(text) + "'";
}

// The options written on one frame line, before they are checked against each other.
struct FrameOptions {
    std::optional<Pivot> pivot;
    std::optional<Border> border;
    std::optional<std::string> from;
    std::optional<MirrorAxis> mirror;
    std::optional<std::pair<int, int>> shift;
    std::optional<std::vector<ShapePoint>> shape;
    std::vector<TileProperty> properties;
};

// Holds the state of one run and serves for one source only, since Run moves the result out.
class Parser {
public:
    ParseOutcome Run(std::string_view text) {
        for (const SourceLine& line : SplitLines(text))
            Feed(line);
        // A last frame that is not followed by a blank line is still waiting in the row buffer, so
        // it has to be finished before the sheet is checked.
        EndBlock();
        CheckSheet();
        return std::move(out);
    }

private:
    // What the next line is taken for: None expects a directive, Palette an entry, and Rows a line
    // of pixels for the frame last opened.
    enum class Block { None, Palette, Rows };

    // Sends a line to the handler for the open block. A blank line closes the block, while a
    // comment is skipped without closing it, so comments may stand between rows.
    void Feed(const SourceLine& line) {
        if (line.text.empty()) {
            EndBlock();
            return;
        }
        if (line.text[0] == COMMENT_CHAR) return;
        if (block == Block::Palette) {
            // Palette characters are single and directive words are longer, so an entry cannot be
            // mistaken for a directive.
            if (!IsDirective(Tokens(line.text)[0])) {
                PaletteEntry(line);
                return;
            }
            EndBlock();
        }
        if (block == Block::Rows) {
            // Under a frame header a line without blanks is always pixels, even if it spells a
            // directive. A bare 'palette' therefore needs a blank line before it, whereas 'scale
            // 2' ends the rows by itself.
            if (!HasBlank(line.text)) {
                rows.push_back(line);
                return;
            }
            // The block stays open after this error, so the rows that follow are still read as
            // rows.
            if (!IsDirective(Tokens(line.text)[0])) {
                Fail(line.number, "a row cannot contain blanks (draw transparent pixels with '.')");
                return;
            }
            EndBlock();
        }
        Directive(line);
    }

    // Only records the error; the caller decides whether to stop or go on.
    void Fail(int line, std::string message) { out.errors.push_back({line, std::move(message)}); }

    // Frame and palette come first because they do not fit the pattern of one word and one value
    // that the rest share.
    void Directive(const SourceLine& line) {
        const auto tokens = Tokens(line.text);
        const std::string_view word = tokens[0];
        if (word == KEY_FRAME) {
            FrameHeader(line.number, tokens);
            return;
        }
        if (word == KEY_PALETTE) {
            if (tokens.size() != 1)
                Fail(line.number, "'palette' takes no values; its entries follow on the next lines");
            // Opened even after the error above, so that the entries below are not reported as
            // unknown directives.
            block = Block::Palette;
            return;
        }
        if (tokens.size() != 2) {
            if (IsDirective(word))
                Fail(line.number, Quoted(word) + " takes one value");
            else
                Fail(line.number, "unknown directive " + Quoted(word));
            return;
        }
        if (word == KEY_TILESET) {
            // The tile rules for names and options are applied as each frame is read, and only
            // once the grid exists, so earlier frames would escape them.
            if (!out.sheet.frames.empty()) Fail(line.number, "'tileset' must come before the first frame");
            int side = 0;
            SheetNumber(line.number, word, tokens[1], MAX_TILE_SIZE, sawTileset, side);
            // Created even when the size was refused, keeping the default size. Otherwise each
            // later shape= or prop. would add an error about a missing tileset.
            if (!out.sheet.tileGrid) out.sheet.tileGrid = TileGrid{};
            if (side > 0) out.sheet.tileGrid->tileSize = side;
        } else if (word == KEY_COLUMNS) {
            // Kept in the parser because 'columns' may come before 'tileset'; CheckTiles copies it
            // into the grid at the end.
            SheetNumber(line.number, word, tokens[1], MAX_COLUMNS, sawColumns, columns);
            columnsLine = line.number;
        } else if (word == KEY_PIXELS_PER_UNIT)
            SheetNumber(line.number, word, tokens[1], MAX_PIXELS_PER_UNIT, sawPixelsPerUnit,
                        out.sheet.pixelsPerUnit);
        else if (word == KEY_SCALE)
            SheetNumber(line.number, word, tokens[1], MAX_SCALE, sawScale, out.sheet.scale);
        else if (word == KEY_PIVOT) {
            // Applies to the frames declared after it. Unlike the sheet numbers it may be given
            // again to change the default partway through.
            if (auto pivot = ParsePivot(tokens[1]))
                defaultPivot = *pivot;
            else
                Fail(line.number, "bad pivot " + Quoted(tokens[1]) + " (X,Y or a name such as bottom)");
        } else
            Fail(line.number, "unknown directive " + Quoted(word));
    }

    // Reads a setting that may appear once, from 1 to max. On an error the target keeps its
    // earlier value, so parsing can go on.
    void SheetNumber(int line, std::string_view word, std::string_view text, int max, bool& seen,
                     int& target) {
        if (seen) {
            Fail(line, Quoted(word) + " is given twice");
            return;
        }
        // Set before the value is checked, so a refused first value still makes a second one a
        // repeat.
        seen = true;
        auto value = ParseNumber<int>(text);
        if (!value || *value < 1 || *value > max) {
            Fail(line, Quoted(word) + " must be a whole number from 1 to " + std::to_string(max));
            return;
        }
        target = *value;
    }

    void PaletteEntry(const SourceLine& line) {
        const auto tokens = Tokens(line.text);
        if (tokens.size() != 2 || tokens[0].size() != 1) {
            Fail(line.number, "a palette entry is one character and a colour, like: k #1a1020");
            return;
        }
        const char key = tokens[0][0];
        if (!ValidPaletteChar(key)) {
            Fail(line.number, Quoted(tokens[0]) +
                                  " cannot be a palette character ('.' is transparent, '#' starts "
                                  "comments)");
            return;
        }
        auto colour = ParseColour(tokens[1]);
        if (!colour) {
            Fail(line.number, "bad colour " + Quoted(tokens[1]) + " (expected #RRGGBB or #RRGGBBAA)");
            return;
        }
        // emplace does not overwrite, so on a duplicate the first colour stays in use.
        if (!palette.emplace(key, *colour).second)
            Fail(line.number, Quoted(tokens[0]) + " is already in the palette");
    }

    // Goes on after a bad option so that one run reports every bad option on the line, then
    // returns nothing if there was one.
    std::optional<FrameOptions> ReadOptions(int line, const std::vector<std::string_view>& tokens) {
        FrameOptions options;
        bool ok = true;
        std::map<std::string_view, bool> seen;
        // Tokens 0 and 1 are the word 'frame' and the name.
        for (std::size_t i = 2; i < tokens.size(); ++i) {
            // Splits at the first '=', so a property's value may contain more of them. Without '='
            // the whole token is the key and the value is empty.
            const std::size_t eq = tokens[i].find('=');
            const std::string_view key = tokens[i].substr(0, eq);
            const std::string_view value =
                eq == std::string_view::npos ? std::string_view{} : tokens[i].substr(eq + 1);
            // Looking up a new key inserts it as false, so the first use passes.
            if (seen[key]) {
                Fail(line, "option " + Quoted(key) + " is given twice");
                ok = false;
                continue;
            }
            seen[key] = true;
            if (!ReadOption(line, key, value, options)) ok = false;
        }
        if (!ok) return std::nullopt;
        return options;
    }

    // Returns false exactly when it has reported an error, which ReadOptions relies on to reject
    // the header.
    bool ReadOption(int line, std::string_view key, std::string_view value, FrameOptions& options) {
        if (key == OPT_PIVOT) {
            options.pivot = ParsePivot(value);
            if (!options.pivot) Fail(line, "bad pivot " + Quoted(value) + " (X,Y or a name such as bottom)");
            return options.pivot.has_value();
        }
        if (key == OPT_BORDER) {
            auto values = ParseInts(value, 4);
            if (!values || (*values)[0] < 0 || (*values)[1] < 0 || (*values)[2] < 0 || (*values)[3] < 0) {
                Fail(line, "bad border " + Quoted(value) + " (four pixel counts: left,bottom,right,top)");
                return false;
            }
            options.border = Border{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
            return true;
        }
        if (key == OPT_FROM) {
            if (value.empty()) Fail(line, "from= needs the name of an earlier frame");
            options.from = std::string(value);
            return !value.empty();
        }
        if (key == OPT_MIRROR) {
            options.mirror = ParseMirror(value);
            if (!options.mirror) Fail(line, "bad mirror " + Quoted(value) + " (x, y or xy)");
            return options.mirror.has_value();
        }
        if (key == OPT_SHIFT) {
            // Negative numbers are allowed here, unlike for borders: "-1,0" moves the picture one
            // pixel to the left.
            auto values = ParseInts(value, 2);
            if (!values) {
                Fail(line, "bad shift " + Quoted(value) + " (right,up in whole pixels)");
                return false;
            }
            options.shift = std::pair{(*values)[0], (*values)[1]};
            return true;
        }
        if (key == OPT_SHAPE || key.starts_with(OPT_PROPERTY_PREFIX))
            return ReadTileOption(line, key, value, options);
        Fail(line,
             "unknown frame option " + Quoted(key) + " (pivot, border, from, mirror, shift, shape, prop.)");
        return false;
    }

    bool ReadTileOption(int line, std::string_view key, std::string_view value, FrameOptions& options) {
        // A shape is checked against the tile size as it is read, so the tileset line must already
        // have been seen.
        if (!out.sheet.tileGrid) {
            Fail(line, Quoted(key) + " belongs to tiles: start the source with 'tileset 16'");
            return false;
        }
        if (key == OPT_SHAPE) {
            std::string problem;
            options.shape = ParseShape(value, out.sheet.tileGrid->tileSize, problem);
            if (!options.shape) Fail(line, "bad shape " + Quoted(value) + " (" + problem + ")");
            return options.shape.has_value();
        }
        const std::string_view name = key.substr(OPT_PROPERTY_PREFIX.size());
        if (!ValidFrameName(name)) {
            Fail(line, "bad property name " + Quoted(name) + " (letters, digits, '_', '-' and '.')");
            return false;
        }
        options.properties.push_back(TypedProperty(name, value));
        return true;
    }

    void FrameHeader(int line, const std::vector<std::string_view>& tokens) {
        // Rows that follow a broken header are still consumed, so they do not read as directives.
        block = Block::Rows;
        // -1 means the buffered rows belong to no frame. It changes only once the header has
        // passed every check, so the rows under a bad header are dropped by FinishRows.
        rowsFrame = -1;
        rows.clear();
        if (tokens.size() < 2) {
            Fail(line, "a frame needs a name");
            return;
        }
        const std::string name(tokens[1]);
        bool ok = true;
        if (!ValidFrameName(name)) {
            Fail(line, "bad frame name " + Quoted(name) + " (letters, digits, '_', '-' and '.')");
            ok = false;
        } else if (out.sheet.tileGrid && AllDigits(name)) {
            // The atlas names tiles by their index first and by the artist's name second, so a
            // tile called "3" could clash with the id 3.
            Fail(line, "tile " + Quoted(name) + ": numbers are the tiles' ids; give it a word for a name");
            ok = false;
        } else if (auto it = frameIndex.find(name); it != frameIndex.end()) {
            Fail(line, "frame " + Quoted(name) + " is already defined on line " +
                           std::to_string(out.sheet.frames[it->second].line));
            ok = false;
        }
        // Read even when the name was refused, so mistakes in both are reported together.
        auto options = ReadOptions(line, tokens);
        if (options && out.sheet.tileGrid && (options->pivot || options->border)) {
            Fail(line, "tiles are drawn centred on their cells and never stretched: no pivot= or border=");
            options.reset();
        }
        if (!ok || !options) return;
        if (options->from) {
            // A reused frame gets its pixels from its source and takes no rows, so the next line
            // is read as a directive again.
            block = Block::None;
            ReusedFrame(line, name, *options);
            return;
        }
        if (options->mirror || options->shift) {
            Fail(line, "mirror= and shift= apply to a reused frame: add from=<frame>");
            return;
        }
        ArtFrame frame;
        frame.name = name;
        frame.line = line;
        frame.pivot = options->pivot.value_or(defaultPivot);
        frame.border = options->border;
        AddTileData(frame, *options);
        // The frame joins the sheet with no pixels yet; FinishRows fills them in through this
        // index.
        rowsFrame = AddFrame(std::move(frame));
    }

    // Builds a frame from one defined above it. The new frame is not in the index yet, so it
    // cannot reuse itself.
    void ReusedFrame(int line, const std::string& name, const FrameOptions& options) {
        auto it = frameIndex.find(*options.from);
        if (it == frameIndex.end()) {
            Fail(line, "frame " + Quoted(name) + " reuses " + Quoted(*options.from) +
                           ", which is not defined above it");
            return;
        }
        // Refers into the frame vector, so it must not be used after AddFrame, whose push_back may
        // move the frames.
        const ArtFrame& source = out.sheet.frames[it->second];
        const MirrorAxis axis = options.mirror.value_or(MirrorAxis::None);
        const auto [dx, dy] = options.shift.value_or(std::pair{0, 0});
        ArtFrame frame;
        frame.name = name;
        frame.line = line;
        // Mirrors first and shifts second, so the shift is in the directions of the finished
        // picture.
        frame.pixels = source.pixels.Mirrored(axis).Shifted(dx, dy);
        // A pivot written on this line is taken as it stands; an inherited one is mirrored with
        // the pixels. The shift moves neither.
        frame.pivot = options.pivot.value_or(MirroredPivot(source.pivot, axis));
        frame.border = options.border;
        if (!frame.border && source.border) frame.border = MirroredBorder(*source.border, axis);
        AddTileData(frame, options);
        AddFrame(std::move(frame));
    }

    // Tiles sit centred on their cells; a reused tile takes only the pixels, so a mirrored slope says its
    // shape.
    static void AddTileData(ArtFrame& frame, const FrameOptions& options) {
        if (options.shape) frame.shape = *options.shape;
        frame.properties = options.properties;
    }

    // Hands back an index and not a reference, since adding more frames may move the earlier ones
    // in memory.
    int AddFrame(ArtFrame frame) {
        const int index = static_cast<int>(out.sheet.frames.size());
        // Copies the name, so this has to come before the frame is moved into the sheet.
        frameIndex.emplace(frame.name, index);
        out.sheet.frames.push_back(std::move(frame));
        return index;
    }

    // Does nothing when no block is open, so a blank line, a directive and the end of the text can
    // all call it.
    void EndBlock() {
        if (block == Block::Rows) FinishRows();
        block = Block::None;
    }

    void FinishRows() {
        if (rowsFrame < 0) return;
        ArtFrame& frame = out.sheet.frames[rowsFrame];
        if (rows.empty()) {
            Fail(frame.line, "frame " + Quoted(frame.name) + " has no rows");
            return;
        }
        // The first row sets the width the others must match.
        const int width = static_cast<int>(rows[0].text.size());
        PixelGrid grid(width, static_cast<int>(rows.size()));
        for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
            const SourceLine& row = rows[y];
            if (static_cast<int>(row.text.size()) != width) {
                Fail(row.number, "row is " + std::to_string(row.text.size()) +
                                     " pixels wide; the frame's first row is " + std::to_string(width));
                // Skips just this row; the later ones are still checked.
                continue;
            }
            for (int x = 0; x < width; ++x) {
                const char c = row.text[x];
                if (c == TRANSPARENT_CHAR) continue;
                auto it = palette.find(c);
                if (it == palette.end()) {
                    // With a row that starts in file column 3, the character at x 4 is reported at
                    // column 7.
                    Fail(row.number, "colour " + Quoted(std::string_view(&c, 1)) + " at column " +
                                         std::to_string(row.column + x) + " is not in the palette");
                    // One unknown colour is reported per row, so a missing palette entry does not
                    // give an error for every pixel.
                    break;
                }
                grid.Set(x, y, it->second);
            }
        }
        // Stored even after errors in the rows, so the size checks at the end still have a size to
        // work with.
        frame.pixels = std::move(grid);
        rows.clear();
    }

    void CheckSheet() {
        // Said only when nothing else went wrong, since another error may be the reason there are
        // no frames.
        if (out.sheet.frames.empty() && out.errors.empty()) Fail(1, "the source has no frames");
        if (sawColumns && !out.sheet.tileGrid)
            Fail(columnsLine, "'columns' belongs to a tile set: add 'tileset 16'");
        if (out.sheet.tileGrid) CheckTiles(*out.sheet.tileGrid);
        for (const ArtFrame& frame : out.sheet.frames) {
            const int w = frame.pixels.Width();
            const int h = frame.pixels.Height();
            // Measured after scaling: at scale 16 a side of 128 gives 2048 and passes, 129 gives
            // 2064 and fails.
            if (static_cast<long long>(std::max(w, h)) * out.sheet.scale > MAX_FRAME_SIDE)
                Fail(frame.line, "frame " + Quoted(frame.name) + " is larger than " +
                                     std::to_string(MAX_FRAME_SIDE) + " image pixels");
            // Wide sums: a border typed with too many digits must fail the check, not overflow it.
            if (frame.border && (0LL + frame.border->left + frame.border->right > w ||
                                 0LL + frame.border->bottom + frame.border->top > h))
                Fail(frame.line, "the border of " + Quoted(frame.name) + " does not fit its " +
                                     std::to_string(w) + "x" + std::to_string(h) + " pixels");
        }
    }

    // Settles the grid once all the lines are read, then checks that the tiles match its size.
    void CheckTiles(TileGrid& grid) {
        if (sawColumns) grid.columns = columns;
        for (ArtFrame& frame : out.sheet.frames) {
            // Resets to the centre, which undoes a pivot directive that the tile took as its
            // default.
            frame.pivot = Pivot{};
            if (frame.pixels.Empty()) continue; // its rows were broken, and that is reported
            if (frame.pixels.Width() != grid.tileSize || frame.pixels.Height() != grid.tileSize)
                Fail(frame.line, "tile " + Quoted(frame.name) + " is " +
                                     std::to_string(frame.pixels.Width()) + "x" +
                                     std::to_string(frame.pixels.Height()) + " pixels; the tile set's are " +
                                     std::to_string(grid.tileSize) + "x" + std::to_string(grid.tileSize));
        }
    }

    ParseOutcome out;
    std::map<char, Rgba> palette;
    // Maps a name to its place in the sheet's frames, for finding duplicates and the sources of
    // reused frames.
    std::map<std::string, int, std::less<>> frameIndex;
    Pivot defaultPivot;
    bool sawScale = false;
    bool sawPixelsPerUnit = false;
    bool sawTileset = false;
    bool sawColumns = false;
    int columns = 0;
    int columnsLine = 0;
    Block block = Block::None;
    std::vector<SourceLine> rows;
    int rowsFrame = -1;
};

} // namespace

// Uses a fresh parser for each call, so no palette, default or frame name carries over from one
// source to the next.
ParseOutcome PixParser::Parse(std::string_view text) {
    return Parser().Run(text);
}

} // namespace art
