/*
 * Turns a parsed JSON document into an AnimationClip, adding a message to the error list for each
 * mistake instead of stopping at the first. A Reader serves one document: it takes the header
 * first, because frame numbers need the rate, then tracks and events, and last the length, which
 * depends on both. Within a track the target settles what kind of value is expected, the keys are
 * read against that kind, and the interpolation follows from the first key. Tracks and events are
 * built as locals and moved into the clip only once they have passed their checks.
 */
#include "engine/anim/AnimationClipReader.h"

#include "engine/anim/AnimValueJson.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace eng {
namespace {

// Longer than any scene anyone will sit through; keeps arithmetic on times well inside double precision.
constexpr double MAX_TIME = 1e6;

// The kinds that can be mixed between two keys. A track of one of these defaults to linear; bools
// and texts step.
bool Blendable(AnimValueKind k) {
    return k == AnimValueKind::Float || k == AnimValueKind::Vec2 || k == AnimValueKind::Vec3 ||
           k == AnimValueKind::Color;
}

// The is_number test must come first, as get<double>() throws on a text or null. Both bounds are
// allowed, and the same limit applies to frame numbers before they are divided by the rate.
bool ValidTime(const Json& v) {
    return v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0 &&
           v.get<double>() <= MAX_TIME;
}

// Holds references to the caller's clip and error list, so it must not outlive them; Read uses it
// as a temporary.
class Reader {
public:
    Reader(AnimationClip& target, std::string fileName, std::vector<std::string>& errorList)
        : clip(target), file(std::move(fileName)), errors(errorList) {}

    void ReadDocument(const Json& json) {
        // An unknown member is reported but does not stop the reading, so a misspelt "lenght" is
        // not silently taken for an absent length.
        for (auto& [key, value] : json.items()) {
            if (key != "length" && key != "frameRate" && key != "loop" && key != "tracks" && key != "events")
                Error("", "unknown member \"" + key + "\"");
        }
        // Must run before tracks and events: ReadTime and ReadKeys divide by the frame rate it
        // sets.
        ReadHeader(json);
        if (json.contains("tracks")) {
            const Json& tracks = json["tracks"];
            if (!tracks.is_array()) {
                Error("tracks", "expected a list");
            } else {
                // The index becomes part of the place in an error, which nests down to a form like
                // "tracks[2].keys[0]".
                for (size_t i = 0; i < tracks.size(); ++i)
                    ReadTrack(tracks[i], "tracks[" + std::to_string(i) + "]");
            }
        }
        if (json.contains("events")) {
            const Json& events = json["events"];
            if (!events.is_array()) {
                Error("events", "expected a list");
            } else {
                for (size_t i = 0; i < events.size(); ++i)
                    ReadEvent(events[i], "events[" + std::to_string(i) + "]");
            }
        }
        // Stable, so events at the same time keep their order in the file. EventsPassed breaks
        // ties by index and relies on that.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        // Last, because it measures the tracks and events that were accepted.
        SettleLength();
    }

private:
    // An empty `where` means the document as a whole and leaves out the middle part of "file:
    // where: what".
    void Error(const std::string& where, const std::string& what) {
        errors.push_back(file + ": " + (where.empty() ? "" : where + ": ") + what);
    }

    void ReadHeader(const Json& json) {
        // A rejected rate leaves clip.frameRate at 0, so later entries placed by frame are
        // reported and left out too.
        if (json.contains("frameRate")) {
            const Json& fr = json["frameRate"];
            if (fr.is_number() && std::isfinite(fr.get<double>()) && fr.get<double>() > 0 &&
                fr.get<double>() <= 1000)
                clip.frameRate = fr.get<float>();
            else
                Error("frameRate", "expected a number of frames per second above 0, got " + Short(fr));
        }
        if (json.contains("loop")) {
            if (json["loop"].is_boolean())
                clip.loop = json["loop"].get<bool>();
            else
                Error("loop", "expected a bool, got " + Short(json["loop"]));
        }
        // A rejected length is treated like a missing one: SettleLength then works it out from the
        // tracks and events. 0 is accepted and gives a clip that holds one pose.
        if (json.contains("length")) {
            if (ValidTime(json["length"]))
                explicitLength = json["length"].get<double>();
            else
                Error("length", "expected seconds (0 or more), got " + Short(json["length"]));
        }
    }

    // Keeps messages short: a dump of up to 60 characters is shown whole, a longer one as its
    // first 57 plus "...".
    static std::string Short(const Json& v) {
        std::string s = v.dump();
        return s.size() > 60 ? s.substr(0, 57) + "..." : s;
    }

    // A key's or event's place: "time" in seconds or "frame" at the clip's rate. `byFrame` tells which.
    std::optional<double> ReadTime(const Json& entry, const std::string& where, bool& byFrame) {
        bool hasTime = entry.contains("time"), hasFrame = entry.contains("frame");
        // Equal flags mean both members are present or neither is; either way the place is
        // undecided.
        if (hasTime == hasFrame) {
            Error(where,
                  hasTime ? "give \"time\" or \"frame\", not both" : "needs a \"time\" or a \"frame\"");
            return std::nullopt;
        }
        // Tells ReadKeys whether the key lasts one frame. It is meaningful only when a time is
        // returned.
        byFrame = hasFrame;
        const Json& v = hasTime ? entry["time"] : entry["frame"];
        if (!ValidTime(v)) {
            Error(where,
                  std::string(hasTime ? "time" : "frame") + " must be a number, 0 or more, got " + Short(v));
            return std::nullopt;
        }
        if (!hasFrame) return v.get<double>();
        if (clip.frameRate <= 0) {
            Error(where, "a \"frame\" needs the clip's \"frameRate\"");
            return std::nullopt;
        }
        // Frame 6 at 12 frames per second falls at 0.5 s. The frame number need not be whole.
        return v.get<double>() / clip.frameRate;
    }

    // Which property a track drives and the kind its values must have (nothing: any, checked later).
    bool ReadTarget(AnimationTrack& track, const Json& json, const std::string& where,
                    std::optional<AnimValueKind>& kind) {
        if (!json.contains("property") || !json["property"].is_string()) {
            Error(where, "needs a \"property\" text (\"Component.property\")");
            return false;
        }
        std::string name = json["property"].get<std::string>();
        // Splits at the first dot, so "A.b.c" means component "A" and property "b.c". A name with
        // nothing before or after that dot is refused.
        size_t dot = name.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) {
            Error(where, "property \"" + name + "\" does not read as \"Component.property\"");
            return false;
        }
        track.component = name.substr(0, dot);
        track.property = name.substr(dot + 1);
        if (name == AnimationTrack::POSITION) {
            // The kind stays open here because a position may have two or three numbers; ReadKeys
            // checks each value instead.
            track.target = AnimationTrack::Target::Position;
        } else if (name == AnimationTrack::SCALE) {
            track.target = AnimationTrack::Target::Scale;
            kind = AnimValueKind::Vec2;
        } else if (name == AnimationTrack::ROTATION) {
            track.target = AnimationTrack::Target::Rotation;
            kind = AnimValueKind::Float;
        } else if (name == AnimationTrack::ACTIVE) {
            track.target = AnimationTrack::Target::Active;
            kind = AnimValueKind::Bool;
        } else if (track.component == "Transform" || track.component == "GameObject") {
            // The four built-in names were matched above, so any other property of these two is a
            // mistake. Being tested before the enabled flag, "Transform.enabled" ends here as
            // well.
            Error(where, "\"" + name + "\" is not an animatable property (" + AnimationTrack::POSITION +
                             ", " + AnimationTrack::SCALE + ", " + AnimationTrack::ROTATION + ", " +
                             AnimationTrack::ACTIVE + ")");
            return false;
        } else if (track.property == AnimationTrack::ENABLED) {
            track.target = AnimationTrack::Target::Enabled;
            kind = AnimValueKind::Bool;
        } else {
            track.target = AnimationTrack::Target::Registered;
            // An unregistered property, or one with no declared kind, gives nothing and is no
            // error here: "type" or the first value then settles the kind.
            kind = AnimatedProperties::DeclaredKind(track.component, track.property);
        }
        // A "type" can fill in an open kind or repeat the known one, never change it: "bool" on
        // Transform.rotation drops the track. On Transform.position "float" passes here, and
        // ReadKeys then refuses the values.
        if (json.contains("type")) {
            auto named = json["type"].is_string() ? AnimValueKindFromName(json["type"].get<std::string>())
                                                  : std::nullopt;
            if (!named) {
                Error(where, "type must be one of float, vec2, vec3, color, bool, string; got " +
                                 Short(json["type"]));
                return false;
            }
            if (kind && *kind != *named) {
                Error(where, name + " takes " + KindName(*kind) + ", not " + KindName(*named));
                return false;
            }
            kind = named;
        }
        return true;
    }

    // Returning early drops the track whole, while a wrong "interpolation" or an unknown member is
    // only reported and the track is kept.
    void ReadTrack(const Json& json, const std::string& where) {
        if (!json.is_object()) {
            Error(where, "expected an object, got " + Short(json));
            return;
        }
        for (auto& [key, value] : json.items()) {
            if (key != "path" && key != "property" && key != "type" && key != "interpolation" &&
                key != "keys" && key != "frames")
                Error(where, "unknown member \"" + key + "\"");
        }
        AnimationTrack track;
        std::optional<AnimValueKind> kind;
        if (!ReadTarget(track, json, where, kind)) return;
        // A path of the wrong type drops the track, because going on with an empty path would
        // drive the animator's own object.
        if (json.contains("path")) {
            if (!json["path"].is_string()) {
                Error(where, "path must be a text (\"Body/Arm\"), got " + Short(json["path"]));
                return;
            }
            track.path = json["path"].get<std::string>();
        }
        if (!ReadKeys(track, json, where, kind)) return;
        // Needs the keys in place, as it looks at the first one.
        ReadInterpolation(track, json, where);
        clip.tracks.push_back(std::move(track));
    }

    // Fills the track's keys and end time, skipping bad entries. It fails only when the list
    // itself is unusable or no entry survives.
    bool ReadKeys(AnimationTrack& track, const Json& json, const std::string& where,
                  std::optional<AnimValueKind> kind) {
        bool hasKeys = json.contains("keys"), hasFrames = json.contains("frames");
        if (hasKeys == hasFrames) {
            Error(where, hasKeys ? "give \"keys\" or \"frames\", not both" : "needs \"keys\" or \"frames\"");
            return false;
        }
        const Json& list = hasKeys ? json["keys"] : json["frames"];
        std::string listName = hasKeys ? "keys" : "frames";
        if (!list.is_array() || list.empty()) {
            Error(where, listName + " must be a list with at least one entry");
            return false;
        }
        // Checked once for the whole list, since every entry of "frames" takes its time from the
        // rate. Entries of "keys" need a rate only when placed by "frame", which ReadTime checks.
        if (hasFrames && clip.frameRate <= 0) {
            Error(where, "\"frames\" needs the clip's \"frameRate\"");
            return false;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            std::string at = where + "." + listName + "[" + std::to_string(i) + "]";
            double time = 0;
            // Stays true for "frames"; for "keys" ReadTime overwrites it.
            bool byFrame = true;
            const Json* value = &list[i];
            if (hasKeys) {
                if (!list[i].is_object() || !list[i].contains("value")) {
                    Error(at, "expected {\"time\" or \"frame\", \"value\"}");
                    continue;
                }
                auto t = ReadTime(list[i], at, byFrame);
                if (!t) continue;
                time = *t;
                value = &list[i]["value"];
            } else {
                // The time comes from the place in the list, so a skipped entry leaves a gap and
                // the later ones do not move up: at 10 frames per second entry 3 stays at 0.3 s
                // even if entry 2 was bad.
                time = static_cast<double>(i) / clip.frameRate;
            }
            std::string problem;
            auto v = ReadAnimValue(*value, kind, problem);
            if (!v) {
                Error(at, track.Name() + ": " + problem);
                continue;
            }
            // ReadTarget left the kind of a position open, so a number, colour or text that read
            // well by itself is turned away here.
            if (track.target == AnimationTrack::Target::Position && KindOf(*v) != AnimValueKind::Vec2 &&
                KindOf(*v) != AnimValueKind::Vec3) {
                Error(at, track.Name() + ": expected [x, y] or [x, y, z]");
                continue;
            }
            // The first value settles how the rest read, so "#ff0000" then [1, 1, 1] stays a colour track.
            if (!kind) kind = KindOf(*v);
            track.keys.push_back({time, std::move(*v)});
            // A key placed by frame lasts until the next frame: the second of two frames at 12 per
            // second starts at 1/12 s and ends at 2/12 s. The maximum is needed because keys may
            // come in any order in the file.
            track.end = std::max(track.end, time + (byFrame ? 1.0 / clip.frameRate : 0.0));
        }
        // AnimationTrack::Sample takes the front and back key without checking, so an empty track
        // must not get into the clip.
        if (track.keys.empty()) {
            Error(where, track.Name() + " has no usable key");
            return false;
        }
        // Sample searches by time and needs this order. Being stable, it lets two keys at 0.5 s
        // form a jump: a linear track runs towards the first and goes on from the second.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
        return true;
    }

    // Sets the default before looking at the member, so a wrong name is reported and the default
    // stands. The first key's kind speaks for the whole track.
    void ReadInterpolation(AnimationTrack& track, const Json& json, const std::string& where) {
        bool blendable = Blendable(KindOf(track.keys.front().value));
        track.interpolation = blendable ? Interpolation::Linear : Interpolation::Step;
        if (!json.contains("interpolation")) return;
        const Json& v = json["interpolation"];
        std::string name = v.is_string() ? v.get<std::string>() : "";
        if (name == "step") {
            track.interpolation = Interpolation::Step;
        } else if (name == "linear") {
            // Reported only; the track keeps the Step set above.
            if (!blendable) Error(where, track.Name() + ": bools and texts cannot blend; they step");
        } else {
            Error(where, "interpolation must be \"step\" or \"linear\", got " + Short(v));
        }
    }

    void ReadEvent(const Json& json, const std::string& where) {
        if (!json.is_object()) {
            Error(where, "expected an object, got " + Short(json));
            return;
        }
        for (auto& [key, value] : json.items()) {
            if (key != "time" && key != "frame" && key != "op" && key != "arg")
                Error(where, "unknown member \"" + key + "\"");
        }
        AnimationEvent event;
        // The type test comes before get_ref, which throws when the value is not a text. An empty
        // name is refused too.
        if (!json.contains("op") || !json["op"].is_string() ||
            json["op"].get_ref<const std::string&>().empty()) {
            Error(where, "needs \"op\", the name of the operation to call");
            return;
        }
        event.op = json["op"].get<std::string>();
        // Only ReadTime needs this; an event has no duration, so the answer goes unused.
        bool byFrame = false;
        auto t = ReadTime(json, where, byFrame);
        if (!t) return;
        event.time = *t;
        // Without "arg" the event keeps a default OpArg. An unsuitable one, such as a list or
        // null, drops the event rather than calling the operation without its argument.
        if (json.contains("arg")) {
            const Json& a = json["arg"];
            if (a.is_boolean()) {
                event.arg = OpArg::Bool(a.get<bool>());
            } else if (a.is_number() && std::isfinite(a.get<double>())) {
                event.arg = OpArg::Number(a.get<float>());
            } else if (a.is_string()) {
                event.arg = OpArg::Text(a.get<std::string>());
            } else {
                Error(where, event.op + ": arg must be a number, a text or a bool, got " + Short(a));
                return;
            }
        }
        clip.events.push_back(std::move(event));
    }

    void SettleLength() {
        // The latest end among tracks and events: six frames at 12 per second end at 0.5 s, but an
        // event at 0.75 s stretches the clip to 0.75 s. With neither, the length is 0.
        double natural = 0;
        for (auto& t : clip.tracks)
            natural = std::max(natural, t.end);
        for (auto& e : clip.events)
            natural = std::max(natural, e.time);
        if (!explicitLength) {
            clip.length = natural;
            return;
        }
        // Keys past a given length are kept: a linear track still blends towards them until the
        // clip ends.
        clip.length = *explicitLength;
        // An event past the end would never fire; say so rather than leave it silently dead.
        auto past = [&](const AnimationEvent& e) { return e.time > clip.length + ANIM_TIME_EPSILON; };
        // Reports before erasing, with the same test, so each event removed has its message.
        for (auto& e : clip.events)
            if (past(e))
                Error("events", e.op + " at " + std::to_string(e.time) + " s is past the clip's length of " +
                                    std::to_string(clip.length) + " s");
        std::erase_if(clip.events, past);
    }

    AnimationClip& clip;
    std::string file;
    std::vector<std::string>& errors;
    // Empty when "length" is missing or invalid, which differs from a given length of 0.
    std::optional<double> explicitLength;
};

} // namespace

// Adds to `errors` without clearing it. A non-null result may still come with errors, so callers
// that need a flawless clip must look at the list as well.
std::shared_ptr<AnimationClip> AnimationClipReader::Read(const Json& json, const std::string& path,
                                                         const std::string& file,
                                                         std::vector<std::string>& errors) {
    if (!json.is_object()) {
        errors.push_back(file + ": an animation clip must be a JSON object");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->path = path;
    Reader(*clip, file, errors).ReadDocument(json);
    return clip;
}

} // namespace eng
