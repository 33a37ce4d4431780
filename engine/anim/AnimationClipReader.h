#pragma once
// Reads an animation clip from JSON:
//
//   {"frameRate": 12, "loop": true,
//    "tracks": [
//      {"property": "SpriteRenderer.sprite",
//       "frames": ["Characters/Gorvan#run-0", "Characters/Gorvan#run-1"]},
//      {"path": "Body/Arm", "property": "Transform.rotation", "interpolation": "linear",
//       "keys": [{"time": 0, "value": 0}, {"frame": 6, "value": 45}]},
//      {"property": "SpriteRenderer.color",
//       "keys": [{"time": 0, "value": "#ffffff00"}, {"time": 0.5, "value": "#ffffff"}]}],
//    "events": [{"time": 0.5, "op": "OnAppear"}, {"frame": 3, "op": "PlaySound", "arg": "footstep1"}]}
//
// Keys and events are placed by "time" in seconds or by "frame" at the clip's "frameRate"; "frames" lists
// one key per frame. "length" defaults to where the last key or event falls (a frame-keyed key holds for one
// frame, so a flip-book of n frames lasts n frames). "loop" (default false) is the default for the states
// that play the clip. Properties: "Transform.position" ([x, y] or [x, y, z], local), "Transform.scale",
// "Transform.rotation" (degrees), "GameObject.active", "<Component>.enabled", or any registered with
// AnimatedProperties. A track's "type" ("float", "vec2", "vec3", "color", "bool", "string") says how to read
// its values when they could be read two ways. "interpolation" is "linear" (the default for numbers, vectors
// and colours) or "step". An event's "arg" is a number, a text or a bool.
//
// A mistake in one track, key or event is an error naming the file and the entry; that entry is left out and
// the rest of the clip still loads.

#include "engine/anim/AnimationClip.h"
#include "engine/core/Fields.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class AnimationClipReader {
public:
    // Null (with an error) only when the document is not a JSON object.
    static std::shared_ptr<AnimationClip> Read(const Json& json, const std::string& path,
                                               const std::string& file, std::vector<std::string>& errors);
};

} // namespace eng
