// Reading clips: lengths from frames and keys, how values are read, and malformed entries that are reported
// (naming the file and the entry) and left out while the rest of the clip loads.
#include "engine/anim/AnimationClipReader.h"
#include "AnimTestScene.h"

#include <gmock/gmock.h>

namespace {

using eng::AnimationClip;
using eng::AnimationClipReader;
using eng::AnimValue;
using eng::Json;
using testing::HasSubstr;

// Registration has to come before reading, because FakeSprite's properties are resolved through
// the registry. It takes effect once, however many tests call it. Messages go into the caller's
// list, so each case passes a fresh one to keep its errors apart.
std::shared_ptr<AnimationClip> Read(const std::string& text, std::vector<std::string>& errors) {
    animtest::RegisterTestTypes();
    return AnimationClipReader::Read(Json::parse(text), "Clips/test", "Clips/test.json", errors);
}

// Covers each source a clip's length can come from, the explicit "length" member included, and the
// empty clip, which is valid and lasts 0 seconds.
TEST(AnimationClipReader, LengthFollowsTheLastFrameKeyOrEvent) {
    struct Case {
        const char* json;
        double length;
    };
    // Three frames at 12 per second last 3 / 12 = 0.25 s. The key at frame 4 is held until frame 5
    // begins, so that clip lasts 5 / 10 = 0.5 s, while the key at time 2 adds nothing after
    // itself. In the fifth case the stated length of 3 wins over a last key at 0.
    const Case cases[] = {
        // A flip-book of n frames lasts n frames.
        {R"({"frameRate": 12, "tracks": [{"property": "FakeSprite.sprite", "frames": ["a", "b", "c"]}]})",
         0.25},
        // A key placed by frame holds for one frame, a key placed by time ends there.
        {R"({"frameRate": 10, "tracks": [{"property": "FakeSprite.sprite", "keys": [{"frame": 4, "value": "a"}]}]})",
         0.5},
        {R"({"tracks": [{"property": "Transform.rotation", "keys": [{"time": 0, "value": 0}, {"time": 2, "value": 90}]}]})",
         2},
        {R"({"events": [{"time": 1.5, "op": "OnAppear"}]})", 1.5},
        {R"({"length": 3, "tracks": [{"property": "Transform.rotation", "keys": [{"time": 0, "value": 0}]}]})",
         3},
        {R"({})", 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        auto clip = Read(c.json, errors);
        ASSERT_TRUE(clip) << c.json;
        // The message after << is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(errors.empty()) << c.json << ": " << errors.front();
        EXPECT_NEAR(clip->length, c.length, 1e-9) << c.json;
    }
}

// Checks what decides a value's kind when the JSON alone is ambiguous: the kind the property was
// registered with, the track's "type", or else the form of the first key.
TEST(AnimationClipReader, ValuesReadByTheirPropertyOrTheirFirstKey) {
    std::vector<std::string> errors;
    auto clip = Read(R"({"tracks": [
        {"property": "FakeSprite.color", "keys": [{"time": 0, "value": "#ff000080"}, {"time": 1, "value": [0, 1, 0]}]},
        {"property": "FakeSprite.size", "type": "color", "keys": [{"time": 0, "value": [0, 0, 1]}]},
        {"property": "Transform.position", "keys": [{"time": 0, "value": [1, 2, 3]}]},
        {"property": "Transform.position", "keys": [{"time": 0, "value": [1, 2]}]},
        {"property": "GameObject.active", "keys": [{"time": 0, "value": false}]},
        {"property": "FakeSprite.sprite", "keys": [{"time": 0, "value": "#1"}]}]})",
                     errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Stops the test here if a track was dropped, since the lines below index the tracks by their
    // order in the JSON.
    ASSERT_EQ(clip->tracks.size(), 6u);
    // Three bare numbers could also be a vector. The first key "#ff000080" settles the track as a
    // colour, and the alpha left out of [0, 1, 0] reads as 1.
    EXPECT_EQ(clip->tracks[0].keys[1].value,
              AnimValue(eng::Color(0, 1, 0, 1))); // the first key made it a colour
    EXPECT_EQ(clip->tracks[0].interpolation, eng::Interpolation::Linear);
    EXPECT_EQ(clip->tracks[1].keys[0].value, AnimValue(eng::Color(0, 0, 1, 1))); // the track named its type
    // For a position the number of elements chooses the kind: three give a Vec3, two give a Vec2.
    EXPECT_EQ(clip->tracks[2].keys[0].value, AnimValue(eng::Vec3(1, 2, 3)));
    EXPECT_EQ(clip->tracks[3].keys[0].value, AnimValue(eng::Vec2(1, 2)));
    // A bool has no values in between, so its track steps from key to key, where the colour track
    // above blends.
    EXPECT_EQ(clip->tracks[4].interpolation, eng::Interpolation::Step);
    // The sprite is registered as Text, so a leading # does not turn "#1" into a colour.
    EXPECT_EQ(clip->tracks[5].keys[0].value, AnimValue(std::string("#1"))); // the sprite property takes texts
}

// Each case puts one broken entry into an otherwise good clip and checks both halves of the rule:
// the fault is reported with its file and place, and everything else still loads.
TEST(AnimationClipReader, MalformedEntriesAreReportedAndLeftOut) {
    struct Case {
        const char* entry; // one more track or event beside a good track
        const char* error;
    };
    // Each error is matched as a part of the message, so wording around it may change freely. The
    // last two cases break a whole member rather than one entry: "tracks" that is no list, and a
    // member name the reader does not know.
    const Case cases[] = {
        {R"("tracks": [{"keys": [{"time": 0, "value": 1}]}])", "tracks[0]: needs a \"property\""},
        {R"("tracks": [{"property": "rotation", "keys": [{"time": 0, "value": 1}]}])",
         "does not read as \"Component.property\""},
        {R"("tracks": [{"property": "Transform.skew", "keys": [{"time": 0, "value": 1}]}])",
         "\"Transform.skew\" is not an animatable property"},
        {R"("tracks": [{"property": "Transform.rotation", "keys": [{"time": 0, "value": "left"}]}])",
         "tracks[0].keys[0]: Transform.rotation: expected a number"},
        {R"("tracks": [{"property": "FakeSprite.sprite", "keys": [{"time": 0, "value": 3}]}])",
         "expected a text"},
        {R"("tracks": [{"property": "Transform.position", "keys": [{"time": 0, "value": true}]}])",
         "expected [x, y] or [x, y, z]"},
        {R"("tracks": [{"property": "FakeSprite.sprite", "frames": ["a"]}])",
         "\"frames\" needs the clip's \"frameRate\""},
        {R"("tracks": [{"property": "Transform.rotation", "keys": [{"frame": 2, "value": 1}]}])",
         "a \"frame\" needs the clip's \"frameRate\""},
        {R"("tracks": [{"property": "Transform.rotation", "keys": [{"time": -1, "value": 1}]}])",
         "time must be a number, 0 or more"},
        {R"("tracks": [{"property": "Transform.rotation", "keys": []}])",
         "keys must be a list with at least one entry"},
        {R"("tracks": [{"property": "FakeSprite.size", "type": "vector", "keys": [{"time": 0, "value": 1}]}])",
         "type must be one of"},
        {R"("tracks": [{"property": "FakeSprite.sprite", "type": "float", "keys": [{"time": 0, "value": 1}]}])",
         "takes a text, not a number"},
        {R"("tracks": [{"property": "FakeSprite.color", "keys": [{"time": 0, "value": {"r": 1, "g": 1, "b": 1, "a": "x"}}]}])",
         "expected a colour"},
        {R"("events": [{"time": 0.1}])", "events[0]: needs \"op\""},
        {R"("events": [{"time": 0.1, "op": "Hit", "arg": {"x": 1}}])",
         "arg must be a number, a text or a bool"},
        {R"("events": [{"op": "Hit"}])", "needs a \"time\" or a \"frame\""},
        {R"("events": [{"time": 1, "frame": 1, "op": "Hit"}])", "not both"},
        {R"("length": 0.5, "events": [{"time": 0.75, "op": "Hit"}])", "past the clip's length"},
        {R"("tracks": {"property": "Transform.rotation"})", "tracks: expected a list"},
        {R"("speed": 2)", "unknown member \"speed\""},
    };
    animtest::RegisterTestTypes(); // the fake sprite's declared kinds
    const Json goodTrack =
        Json::parse(R"({"property": "Transform.rotation", "keys": [{"time": 0, "value": 5}]})");
    for (const Case& c : cases) {
        // The entry is spliced in as raw members after "loop", whose true value later shows that
        // the clip's own settings survived.
        Json json = Json::parse(std::string(R"({"loop": true, )") + c.entry + "}");
        // A case without tracks gains a list holding just the good track. Where "tracks" is an
        // object, nothing can be appended, so that case expects no tracks at all.
        bool goodTrackAdded = !json.contains("tracks") || json["tracks"].is_array();
        if (goodTrackAdded) json["tracks"].push_back(goodTrack);
        std::vector<std::string> errors;
        auto clip = AnimationClipReader::Read(json, "Clips/test", "Clips/test.json", errors);
        ASSERT_TRUE(clip) << c.entry;
        ASSERT_FALSE(errors.empty()) << c.entry;
        // Only the first message is checked, so a broken entry may cause further ones.
        EXPECT_THAT(errors.front(), HasSubstr("Clips/test.json: ")) << c.entry;
        EXPECT_THAT(errors.front(), HasSubstr(c.error)) << c.entry;
        // The rest of the clip still loaded: its flag and the good track, without the broken entry.
        EXPECT_TRUE(clip->loop) << c.entry;
        // The good track was appended after the broken one, so a count of 1 with the value 5 at
        // index 0 shows that the broken track was removed and not merely left empty.
        ASSERT_EQ(clip->tracks.size(), goodTrackAdded ? 1u : 0u) << c.entry;
        if (goodTrackAdded) {
            EXPECT_EQ(clip->tracks[0].keys[0].value, AnimValue(5.0f)) << c.entry;
        }
        // This holds for the event past the clip's length too: at 0.75 in a clip of 0.5 it is
        // dropped, and neither moved to the end nor allowed to lengthen the clip.
        EXPECT_TRUE(clip->events.empty()) << c.entry;
    }
}

// A list at the root leaves nothing to salvage, so the result is null with exactly one error.
// Every malformed entry above still gave a clip, so a null pointer means the whole document was
// refused, while a filled error list alone does not.
TEST(AnimationClipReader, OnlyADocumentThatIsNoObjectFailsWhole) {
    std::vector<std::string> errors;
    EXPECT_FALSE(AnimationClipReader::Read(Json::parse("[1, 2]"), "Clips/bad", "Clips/bad.json", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Clips/bad.json"));
}

} // namespace
