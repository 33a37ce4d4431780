/*
 * Reads a sprite sheet's JSON description into a checked list of frames and finds frames in it by
 * name. Load() reads the file within a size limit and passes the text to Parse(), which sends each
 * frame through the small Read functions; they share one Reader that remembers the first problem
 * and where it was. Parsing ends in either a complete atlas or an error text, never a partial
 * atlas. The picture's size is not known here, so CheckBounds() is a separate step for a caller
 * that has it.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/core/FileLimits.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace eng {
namespace {

using Json = nlohmann::json;

constexpr const char* KEY_IMAGE = "image";
constexpr const char* KEY_PIXELS_PER_UNIT = "pixelsPerUnit";
constexpr const char* KEY_FRAMES = "frames";
constexpr const char* KEY_NAME = "name";
constexpr const char* KEY_PIVOT = "pivot";
constexpr const char* KEY_BORDER = "border";

// Collects the first problem with its place in the document, e.g. "frames[2].w".
class Reader {
public:
    explicit Reader(std::string source) : sourceName(std::move(source)) {}

    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }

    // Later failures are dropped, so callers can go on reading several values and still report the
    // earliest problem.
    void Fail(const std::string& where, const std::string& message) {
        if (error.empty()) error = sourceName + ": " + where + ": " + message;
    }

    // The key is appended to `where` as it is, so `where` must bring its own dot: "frames[2]." and
    // "w" give "frames[2].w".
    std::optional<int> Int(const Json& owner, const char* key, const std::string& where, int min) {
        auto it = owner.find(key);
        const std::string place = where + key;
        if (it == owner.end()) {
            Fail(place, "missing");
            return std::nullopt;
        }
        return IntValue(*it, place, min);
    }

    // Accepts min to INT_MAX inclusive. A number written as 3.0 is stored as floating point and is
    // refused. `min` must not be negative, because it is cast to unsigned for the comparison
    // below.
    std::optional<int> IntValue(const Json& value, const std::string& place, int min) {
        if (!value.is_number_integer()) {
            Fail(place, "expected a whole number");
            return std::nullopt;
        }
        // Non-negative numbers arrive as unsigned; either way compare in a type wide enough for any of them.
        const bool tooBig = value.is_number_unsigned()
                                ? value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)
                                : value.get<std::int64_t>() > INT_MAX;
        // Each comparison reads the number in the type it is stored in. With min 0, -1 fails the
        // signed test, while 2147483648 is already tooBig; what passes fits an int.
        if (tooBig || (!value.is_number_unsigned() && value.get<std::int64_t>() < min) ||
            (value.is_number_unsigned() && value.get<std::uint64_t>() < static_cast<std::uint64_t>(min))) {
            Fail(place,
                 "expected a whole number from " + std::to_string(min) + " to " + std::to_string(INT_MAX));
            return std::nullopt;
        }
        return static_cast<int>(value.get<std::int64_t>());
    }

private:
    std::string sourceName;
    std::string error;
};

// Values outside 0 to 1 are accepted, so a pivot may lie beyond its frame.
std::optional<AtlasPivot> ReadPivot(Reader& reader, const Json& value, const std::string& place) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        reader.Fail(place, "expected [x, y]");
        return std::nullopt;
    }
    const double x = value[0].get<double>();
    const double y = value[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y)) {
        reader.Fail(place, "expected finite numbers");
        return std::nullopt;
    }
    return AtlasPivot{static_cast<float>(x), static_cast<float>(y)};
}

std::optional<AtlasBorder> ReadBorder(Reader& reader, const Json& value, const std::string& place,
                                      const AtlasRect& rect) {
    if (!value.is_array() || value.size() != 4) {
        reader.Fail(place, "expected [left, bottom, right, top]");
        return std::nullopt;
    }
    int sides[4];
    for (std::size_t i = 0; i < 4; ++i) {
        auto side = reader.IntValue(value[i], place + "[" + std::to_string(i) + "]", 0);
        if (!side) return std::nullopt;
        sides[i] = *side;
    }
    AtlasBorder border{sides[0], sides[1], sides[2], sides[3]};
    // 0LL widens the sums, as two sides near INT_MAX would overflow an int. Sides may meet but not
    // overlap: in a frame 8 wide, left 4 and right 4 pass, while 5 and 4 make 9 and fail.
    if (0LL + border.left + border.right > rect.w || 0LL + border.bottom + border.top > rect.h) {
        reader.Fail(place, "wider than the frame");
        return std::nullopt;
    }
    return border;
}

std::optional<AtlasFrame> ReadFrame(Reader& reader, const Json& value, const std::string& where) {
    if (!value.is_object()) {
        reader.Fail(where, "expected an object");
        return std::nullopt;
    }
    AtlasFrame frame;
    auto name = value.find(KEY_NAME);
    if (name == value.end() || !name->is_string() || name->get<std::string>().empty()) {
        reader.Fail(where + "." + KEY_NAME, "expected a non-empty string");
        return std::nullopt;
    }
    frame.name = name->get<std::string>();
    const std::string prefix = where + ".";
    auto x = reader.Int(value, "x", prefix, 0);
    auto y = reader.Int(value, "y", prefix, 0);
    auto w = reader.Int(value, "w", prefix, 1);
    auto h = reader.Int(value, "h", prefix, 1);
    // All four are read before this test; if x and w are both missing, the error names x because
    // it was read first.
    if (!x || !y || !w || !h) return std::nullopt;
    frame.rect = {*x, *y, *w, *h};
    // The pivot is optional: without one the frame keeps the default from AtlasFrame. One that is
    // present but malformed fails the frame.
    if (auto pivot = value.find(KEY_PIVOT); pivot != value.end()) {
        auto read = ReadPivot(reader, *pivot, prefix + KEY_PIVOT);
        if (!read) return std::nullopt;
        frame.pivot = *read;
    }
    if (auto border = value.find(KEY_BORDER); border != value.end()) {
        // The border is checked against the frame's size, so the rectangle must be filled in
        // first.
        frame.border = ReadBorder(reader, *border, prefix + KEY_BORDER, frame.rect);
        if (!frame.border) return std::nullopt;
    }
    return frame;
}

std::string WithoutExceptionTag(const std::string& what) {
    // nlohmann prefixes its messages with "[json.exception.parse_error.101] ", which tells an artist nothing.
    const std::size_t close = what.find("] ");
    return what.rfind("[json.exception", 0) == 0 && close != std::string::npos ? what.substr(close + 2)
                                                                               : what;
}

} // namespace

std::optional<SpriteAtlas> SpriteAtlas::Parse(std::string_view json, const std::string& sourceName,
                                              std::string& error) {
    Json root;
    try {
        // Malformed text throws here and is turned into an error return, so a syntax error does
        // not leave Parse() as an exception.
        root = Json::parse(json.begin(), json.end());
    } catch (const Json::parse_error& e) {
        error = sourceName + ": " + WithoutExceptionTag(e.what());
        return std::nullopt;
    }
    Reader reader(sourceName);
    SpriteAtlas atlas;
    if (!root.is_object()) {
        error = sourceName + ": expected a JSON object";
        return std::nullopt;
    }
    auto image = root.find(KEY_IMAGE);
    // A problem in this or the next field does not return at once; the reader keeps it and the
    // check at the end gives up the atlas.
    if (image == root.end() || !image->is_string() || image->get<std::string>().empty())
        reader.Fail(KEY_IMAGE, "expected the PNG's file name");
    else
        atlas.image = image->get<std::string>();

    auto ppu = root.find(KEY_PIXELS_PER_UNIT);
    if (ppu == root.end() || !ppu->is_number() || !(ppu->get<double>() > 0.0) ||
        !std::isfinite(ppu->get<double>()))
        reader.Fail(KEY_PIXELS_PER_UNIT, "expected a number above 0");
    else
        atlas.pixelsPerUnit = static_cast<float>(ppu->get<double>());

    auto frames = root.find(KEY_FRAMES);
    if (frames == root.end() || !frames->is_array() || frames->empty())
        reader.Fail(KEY_FRAMES, "expected a list of at least one frame");
    // Failed() must be tested first: when the list is missing, `frames` is the end iterator and
    // must not be dereferenced.
    for (std::size_t i = 0; !reader.Failed() && i < frames->size(); ++i) {
        const std::string where = std::string(KEY_FRAMES) + "[" + std::to_string(i) + "]";
        auto frame = ReadFrame(reader, (*frames)[i], where);
        if (!frame) break;
        // The size before push_back is the index this frame is about to get. The map holds indices
        // rather than pointers, so they stay right when the vector grows. The name is needed here,
        // before the frame is moved from.
        if (!atlas.byName.emplace(frame->name, atlas.frames.size()).second) {
            reader.Fail(where + "." + KEY_NAME, "'" + frame->name + "' is used by an earlier frame");
            break;
        }
        atlas.frames.push_back(std::move(*frame));
    }
    if (reader.Failed()) {
        error = reader.Error();
        return std::nullopt;
    }
    return atlas;
}

std::optional<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& path, std::string& error) {
    std::string why;
    std::optional<std::string> text = ReadBoundedFile(path, MAX_CONTENT_BYTES, &why);
    if (!text) {
        error = path.string() + ": cannot read the atlas: " + why;
        return std::nullopt;
    }
    // The path serves as the source name, so parse errors start with the file they came from.
    return Parse(*text, path.string(), error);
}

// Splits at the first separator: "Characters/Gorvan#run-2" gives "Characters/Gorvan" and "run-2".
// Without a separator the frame part is empty, which Resolve() takes to mean the first frame.
SpriteName SpriteAtlas::SplitName(std::string_view spriteName) {
    const std::size_t hash = spriteName.find(FRAME_SEPARATOR);
    if (hash == std::string_view::npos) return {std::string(spriteName), {}};
    return {std::string(spriteName.substr(0, hash)), std::string(spriteName.substr(hash + 1))};
}

// The pointer leads into the atlas's own vector, so it is good only while the atlas lives; an
// unknown name gives null.
const AtlasFrame* SpriteAtlas::Find(std::string_view frameName) const {
    auto it = byName.find(frameName);
    return it == byName.end() ? nullptr : &frames[it->second];
}

// An empty name means the first frame in file order, whatever it is called; any other name must
// match exactly.
const AtlasFrame* SpriteAtlas::Resolve(std::string_view frameName) const {
    if (frameName.empty()) return frames.empty() ? nullptr : &frames.front();
    return Find(frameName);
}

// Returns an empty string when every frame fits, otherwise a message about the first that does
// not.
std::string SpriteAtlas::CheckBounds(int imageWidth, int imageHeight) const {
    for (const AtlasFrame& f : frames) {
        // Parse() has refused negative positions, so only the right and bottom edges need testing.
        // In an image 64 wide, x 48 with w 16 ends at 64 and fits; x 49 ends at 65 and does not.
        // 0LL keeps the sums from overflowing.
        if (0LL + f.rect.x + f.rect.w > imageWidth || 0LL + f.rect.y + f.rect.h > imageHeight)
            return "frame '" + f.name + "' (" + std::to_string(f.rect.x) + "," + std::to_string(f.rect.y) +
                   " " + std::to_string(f.rect.w) + "x" + std::to_string(f.rect.h) + ") lies outside the " +
                   std::to_string(imageWidth) + "x" + std::to_string(imageHeight) + " image " + image;
    }
    return {};
}

} // namespace eng
