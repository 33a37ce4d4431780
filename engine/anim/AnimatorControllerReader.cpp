/*
 * Turns a controller's parsed JSON into parameters, states and transitions that refer to one
 * another by position in the controller's vectors. Names are resolved as they are read, so
 * parameters and states must be in place before the entry and the transitions that name them. A
 * faulty piece adds a message to the error list and is left out or keeps its default, and reading
 * goes on, so one pass can report several mistakes. Since stored indices are positions, nothing
 * may be removed or reordered once it is appended.
 */
#include "engine/anim/AnimatorControllerReader.h"

#include <cmath>
#include <optional>

namespace eng {
namespace {

// Keeps messages short: text of 60 bytes stays whole, while 61 or more becomes the first 57 and
// three dots, 60 in all.
std::string Short(const Json& v) {
    std::string s = v.dump();
    return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}

// The kind is tested first because get<double> throws on a value that is not a number.
bool FiniteNumber(const Json& v) {
    return v.is_number() && std::isfinite(v.get<double>());
}

// Serves one document. It holds references to the controller, the clip source and the error list,
// so all three must outlive it; the file name is its own copy and appears only in messages.
class Reader {
public:
    Reader(AnimatorController& target, std::string fileName,
           const AnimatorControllerReader::ClipSource& clipSource, std::vector<std::string>& errorList)
        : controller(target), file(std::move(fileName)), clips(clipSource), errors(errorList) {}

    void ReadDocument(const Json& json) {
        for (auto& [key, value] : json.items()) {
            if (key != "parameters" && key != "entry" && key != "states" && key != "transitions")
                Error("", "unknown member \"" + key + "\"");
        }
        if (json.contains("parameters")) ReadParameters(json["parameters"]);
        if (json.contains("states") && json["states"].is_array()) {
            const Json& states = json["states"];
            for (size_t i = 0; i < states.size(); ++i)
                ReadState(states[i], "states[" + std::to_string(i) + "]");
            // Reported but not fatal: the controller is still returned, and its entry of 0 then
            // points at no state.
            if (states.empty()) Error("states", "empty: a controller needs states");
        } else {
            Error("states",
                  json.contains("states") ? "expected a list" : "missing: a controller needs states");
        }
        ReadEntry(json);
        if (json.contains("transitions")) {
            const Json& transitions = json["transitions"];
            if (!transitions.is_array()) {
                Error("transitions", "expected a list");
            } else {
                for (size_t i = 0; i < transitions.size(); ++i)
                    ReadTransition(transitions[i], "transitions[" + std::to_string(i) + "]");
            }
        }
    }

private:
    // Builds "file: where: what", for example `a.json: states[2]: needs a "name"`. An empty place
    // drops the middle part, for errors about the document as a whole.
    void Error(const std::string& where, const std::string& what) {
        errors.push_back(file + ": " + (where.empty() ? "" : where + ": ") + what);
    }

    // The JSON kind of the default decides the parameter's type: true gives a Bool, 0 or 2.5 a
    // Float, and the string "trigger" a Trigger. A parsed object holds each key once, so
    // duplicates need no check here, unlike state names.
    void ReadParameters(const Json& json) {
        if (!json.is_object()) {
            Error("parameters",
                  "expected an object of names and defaults ({\"IsGround\": true, \"Speed\": 0})");
            return;
        }
        for (auto& [name, value] : json.items()) {
            AnimatorParameter p;
            p.name = name;
            if (name.empty()) {
                Error("parameters", "a parameter needs a name");
                continue;
            }
            if (value.is_boolean()) {
                p.type = AnimatorParameterType::Bool;
                p.defaultBool = value.get<bool>();
            } else if (FiniteNumber(value)) {
                p.type = AnimatorParameterType::Float;
                p.defaultFloat = value.get<float>();
            } else if (value.is_string() && value.get<std::string>() == "trigger") {
                p.type = AnimatorParameterType::Trigger;
            } else {
                Error("parameters." + name, "expected a bool, a number or \"trigger\", got " + Short(value));
                continue;
            }
            // The size before the append is the new parameter's index. Rejected entries never get
            // this far, so they leave no gaps.
            controller.parameterIndex[name] = static_cast<int>(controller.parameters.size());
            controller.parameters.push_back(std::move(p));
        }
    }

    // A state without a usable name is dropped, since nothing could refer to it. A bad speed, loop
    // or clip is reported but keeps the state with that default, so transitions naming it still
    // resolve.
    void ReadState(const Json& json, const std::string& where) {
        if (!json.is_object()) {
            Error(where, "expected an object, got " + Short(json));
            return;
        }
        for (auto& [key, value] : json.items()) {
            if (key != "name" && key != "clip" && key != "speed" && key != "loop")
                Error(where, "unknown member \"" + key + "\"");
        }
        if (!json.contains("name") || !json["name"].is_string() ||
            json["name"].get_ref<const std::string&>().empty()) {
            Error(where, "needs a \"name\"");
            return;
        }
        AnimatorState state;
        state.name = json["name"].get<std::string>();
        std::string at = where + " \"" + state.name + "\"";
        // StateNamed reads this name in "from" as any state before it looks at the states, so a
        // real state so named could never be the source of a transition.
        if (state.name == AnimatorControllerReader::ANY_STATE) {
            Error(at, std::string("\"") + AnimatorControllerReader::ANY_STATE +
                          "\" stands for any state; it cannot be a state's name");
            return;
        }
        // The first state of a name wins. Letting a second one in would repoint the name in the
        // index and leave the first unreachable by name.
        if (controller.FindState(state.name) >= 0) {
            Error(at, "a second state of that name; left out");
            return;
        }
        if (json.contains("speed")) {
            const Json& s = json["speed"];
            if (FiniteNumber(s) && s.get<double>() >= 0 && s.get<double>() <= 1000)
                state.speed = s.get<float>();
            else
                Error(at, "speed must be a number from 0 to 1000, got " + Short(s));
        }
        if (json.contains("loop")) {
            if (json["loop"].is_boolean())
                state.loop = json["loop"].get<bool>();
            else
                Error(at, "loop must be a bool, got " + Short(json["loop"]));
        }
        if (json.contains("clip")) ReadClip(state, json["clip"], at);
        // The index counts accepted states, not places in the file: if states[0] was rejected,
        // states[1] gets index 0. Messages use the place in the file.
        controller.stateIndex[state.name] = static_cast<int>(controller.states.size());
        controller.states.push_back(std::move(state));
    }

    // A null, an empty path or no "clip" at all makes an empty state on purpose, without an error.
    // A path that finds no clip is reported, and the state stays with its clipPath set and its
    // clip null.
    void ReadClip(AnimatorState& state, const Json& clip, const std::string& at) {
        if (clip.is_null()) return;
        if (!clip.is_string()) {
            Error(at, "clip must be a resource path, got " + Short(clip));
            return;
        }
        state.clipPath = clip.get<std::string>();
        if (state.clipPath.empty()) return;
        // With no clip source set, each clip named counts as not found.
        state.clip = clips ? clips(state.clipPath) : nullptr;
        if (!state.clip) Error(at, "no clip \"" + state.clipPath + "\"; the state plays nothing");
    }

    // With no "entry" the controller keeps its default of 0, the first accepted state, and that is
    // no error.
    void ReadEntry(const Json& json) {
        if (!json.contains("entry")) return;
        const Json& e = json["entry"];
        // A value that is not a string takes the same route as an unknown name, so both end in the
        // message below.
        int index = e.is_string() ? controller.FindState(e.get<std::string>()) : -1;
        if (index >= 0) {
            controller.entry = index;
            return;
        }
        // Names the first state because entry is still 0 here; with no states there is nothing to
        // start from, so the message promises nothing.
        std::string fallback =
            controller.states.empty() ? "" : "; starting from \"" + controller.states[0].name + "\"";
        Error("entry", "no state " + Short(e) + fallback);
    }

    // Gives a state's index, -1 for any state, or nothing once an error has been reported. The -1
    // comes back only when anyAllowed is set; otherwise that name goes through the lookup and
    // fails, as ReadState lets no state have it.
    std::optional<int> StateNamed(const Json& json, const char* member, const std::string& where,
                                  bool anyAllowed) {
        if (!json.contains(member) || !json[member].is_string()) {
            Error(where, std::string("needs \"") + member + "\", a state's name");
            return std::nullopt;
        }
        std::string name = json[member].get<std::string>();
        if (anyAllowed && name == AnimatorControllerReader::ANY_STATE) return -1;
        int index = controller.FindState(name);
        if (index < 0) {
            Error(where, std::string(member) + ": no state \"" + name + "\"");
            return std::nullopt;
        }
        return index;
    }

    // Builds the transition aside and stores it only when its parts are all valid, because one
    // with a part missing would behave differently from what the file asks. An unknown member is
    // reported but does not drop it.
    void ReadTransition(const Json& json, const std::string& where) {
        if (!json.is_object()) {
            Error(where, "expected an object, got " + Short(json));
            return;
        }
        for (auto& [key, value] : json.items()) {
            if (key != "from" && key != "to" && key != "exitTime" && key != "toSelf" && key != "conditions")
                Error(where, "unknown member \"" + key + "\"");
        }
        auto from = StateNamed(json, "from", where, true);
        auto to = StateNamed(json, "to", where, false);
        // Checked after both lookups, so a transition with two bad names reports both at once.
        if (!from || !to) return;
        AnimatorTransition t;
        t.to = *to;
        if (json.contains("exitTime") && !ReadExitTime(t, json["exitTime"], where)) return;
        if (json.contains("toSelf")) {
            if (!json["toSelf"].is_boolean()) {
                Error(where, "toSelf must be a bool, got " + Short(json["toSelf"]));
                return;
            }
            t.toSelf = json["toSelf"].get<bool>();
        }
        if (json.contains("conditions")) {
            const Json& list = json["conditions"];
            if (!list.is_array()) {
                Error(where, "conditions must be a list");
                return;
            }
            for (size_t i = 0; i < list.size(); ++i) {
                auto c = ReadCondition(list[i], where + ".conditions[" + std::to_string(i) + "]");
                if (!c) return; // a transition missing one of its conditions would fire when it should not
                t.conditions.push_back(*c);
            }
        }
        // An "exitTime" of false leaves the time unset, so {"exitTime": false} with no conditions
        // is refused here too.
        if (t.conditions.empty() && !t.exitTime) {
            Error(where,
                  "needs conditions or an exitTime; without either it would fire at once, every frame");
            return;
        }
        // Below 0 is StateNamed's mark for any state; otherwise the value came from FindState and
        // is a valid index. Appending keeps the file's order within each list.
        if (*from < 0)
            controller.anyStateTransitions.push_back(std::move(t));
        else
            controller.states[static_cast<size_t>(*from)].transitions.push_back(std::move(t));
    }

    // The result says whether the value was well formed, not whether a time was set: true waits
    // for 1, the clip's end, while false sets nothing and still succeeds. A number is taken as
    // given, so 1.5 is half-way through the second pass.
    bool ReadExitTime(AnimatorTransition& t, const Json& v, const std::string& where) {
        if (v.is_boolean()) {
            if (v.get<bool>()) t.exitTime = 1.0f;
            return true;
        }
        if (FiniteNumber(v) && v.get<double>() >= 0 && v.get<double>() <= 1e6) {
            t.exitTime = v.get<float>();
            return true;
        }
        Error(where,
              "exitTime must be a normalized time (1: the end of the clip) or a bool, got " + Short(v));
        return false;
    }

    // Which tests are allowed depends on the parameter's type, so the parameter is looked up
    // first. Nothing is returned once an error makes the condition unusable, and the caller then
    // drops the whole transition.
    std::optional<AnimatorCondition> ReadCondition(const Json& json, const std::string& where) {
        if (!json.is_object() || !json.contains("param") || !json["param"].is_string()) {
            Error(where, "expected {\"param\": name, and \"is\", \"greater\" or \"less\"}");
            return std::nullopt;
        }
        std::string name = json["param"].get<std::string>();
        int index = controller.FindParameter(name);
        if (index < 0) {
            Error(where, "no parameter \"" + name + "\"");
            return std::nullopt;
        }
        // None is allowed at this point, since bools and triggers have a meaning without a test;
        // two or more would be ambiguous.
        int tests = 0;
        for (auto& [key, value] : json.items()) {
            if (key == "is" || key == "greater" || key == "less")
                ++tests;
            else if (key != "param")
                Error(where, "unknown member \"" + key + "\"");
        }
        if (tests > 1) {
            Error(where, "give one of \"is\", \"greater\" and \"less\"");
            return std::nullopt;
        }
        AnimatorCondition c;
        c.parameter = index;
        switch (controller.parameters[static_cast<size_t>(index)].type) {
        case AnimatorParameterType::Bool:
            // A break in this switch leads to the usage error below it; a valid condition returns
            // from inside its case.
            if (json.contains("greater") || json.contains("less")) break;
            if (json.contains("is") && !json["is"].is_boolean()) break;
            // Without "is" a bool is tested for true, so {"param": "IsGround"} means the same as
            // adding "is": true.
            c.test =
                json.value("is", true) ? AnimatorCondition::Test::IsTrue : AnimatorCondition::Test::IsFalse;
            return c;
        case AnimatorParameterType::Trigger:
            // A trigger may stand alone or with "is": true. "is": false is refused, as there is no
            // test for a trigger that is not set.
            if (tests > 0 && !(json.contains("is") && json["is"] == true)) break;
            c.test = AnimatorCondition::Test::TriggerSet;
            return c;
        case AnimatorParameterType::Float: {
            // With neither member present, or with "is", the key falls to "less", which is then
            // not found and ends in the usage error. Both together were refused above.
            const char* key = json.contains("greater") ? "greater" : "less";
            if (!json.contains(key) || !FiniteNumber(json[key])) break;
            c.test =
                json.contains("greater") ? AnimatorCondition::Test::Greater : AnimatorCondition::Test::Less;
            c.threshold = json[key].get<float>();
            return c;
        }
        }
        // Indexed by the parameter's type, so the order must match AnimatorParameterType: Bool,
        // Float, Trigger. A new type needs its line here.
        static const char* const usage[] = {"a bool takes {\"is\": true or false}",
                                            "a float takes {\"greater\": n} or {\"less\": n}",
                                            "a trigger takes no test"};
        Error(where, "\"" + name + "\": " +
                         usage[static_cast<int>(controller.parameters[static_cast<size_t>(index)].type)]);
        return std::nullopt;
    }

    AnimatorController& controller;
    std::string file;
    const AnimatorControllerReader::ClipSource& clips;
    std::vector<std::string>& errors;
};

} // namespace

// Null comes back only when the root is not an object; any other mistake leaves a usable
// controller and messages added to the list, so callers must look at the errors as well as the
// result.
std::shared_ptr<AnimatorController> AnimatorControllerReader::Read(const Json& json, const std::string& path,
                                                                   const std::string& file,
                                                                   const ClipSource& clips,
                                                                   std::vector<std::string>& errors) {
    if (!json.is_object()) {
        errors.push_back(file + ": an animator controller must be a JSON object");
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->path = path;
    Reader(*controller, file, clips, errors).ReadDocument(json);
    return controller;
}

} // namespace eng
