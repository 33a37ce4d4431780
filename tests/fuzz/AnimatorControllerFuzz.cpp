// Feeds bytes as an animator controller, its clips optionally inline under "clips" (resource path to clip):
// reading it, and playing it on a small rig with parameters, requests, speeds and time scales drawn from the
// same bytes, must never crash and never hang, whatever the states, transitions, tracks and events. The bytes
// are read as a clip too, for the clip reader's sake.
#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/AnimationClipReader.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/Engine.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Receives the events clips send; some of them pull the rug from under the animator, as game code may.
struct Receiver : eng::Component {
    float total = 0;
    void Hit(float v) { total += v; }
    void Say(const std::string& s) { total += static_cast<float>(s.size()); }
    void Toggle(bool on) { total += on ? 1.0f : 0.0f; }
    // Stop and Jump change the animator from within an event it is sending, and Jump's state name
    // comes from the input, so it may match no state.
    void Stop() { gameObject()->GetComponent<eng::Animator>()->SetEnabled(false); }
    void Jump(const std::string& state) { gameObject()->GetComponent<eng::Animator>()->Play(state); }
    // May destroy the rig in the middle of a frame, which is why the target holds the root and the
    // animator by handle.
    void Vanish() { gameObject()->GetWorld().Destroy(gameObject()); }
    // Clip events reach the handlers by these names; between them they take a number, a string, a
    // bool or nothing.
    static void Describe(eng::TypeBuilder<Receiver>& t) {
        t.Op("Hit", &Receiver::Hit).Op("Say", &Receiver::Say).Op("Toggle", &Receiver::Toggle);
        t.Op("Stop", &Receiver::Stop).Op("Jump", &Receiver::Jump).Op("Vanish", &Receiver::Vanish);
    }
};

// Something for tracks to animate, with one text, one colour and one number property.
struct Look : eng::Component {
    std::string sprite;
    eng::Color color;
    float size = 1;
};

struct Rig {
    eng::Engine* engine;
    eng::AnimationSystem* animation;
};

// Built on the first input and kept for the whole run, so types and properties are registered
// once. The engine and its animation system are never deleted, and any engine state an input
// changes carries over to the next.
Rig& TheRig() {
    static Rig rig = [] {
        eng::Log::SetEchoToStderr(false);
        eng::TypeRegistry::RegisterComponent<Receiver>("Receiver");
        eng::TypeRegistry::RegisterComponent<Look>("Look");
        eng::AnimatedProperties::Register("Look", "sprite", eng::AnimValueKind::Text,
                                          [](eng::Component& c, const eng::AnimValue& v) {
                                              // Relies on the Text kind given at registration:
                                              // std::get throws if the value is not a string,
                                              // while the two setters below ignore a value of the
                                              // wrong kind.
                                              static_cast<Look&>(c).sprite = std::get<std::string>(v);
                                          });
        eng::AnimatedProperties::Register("Look", "color", [](eng::Component& c, const eng::AnimValue& v) {
            if (auto* col = std::get_if<eng::Color>(&v)) static_cast<Look&>(c).color = *col;
        });
        eng::AnimatedProperties::Register("Look", "size", [](eng::Component& c, const eng::AnimValue& v) {
            if (auto* f = std::get_if<float>(&v)) static_cast<Look&>(c).size = *f;
        });
        eng::EngineConfig cfg;
        cfg.assetsRoot = std::filesystem::temp_directory_path();
        auto* engine = new eng::Engine(cfg);
        auto* animation = new eng::AnimationSystem(*engine);
        engine->AddSystem(animation);
        return Rig{engine, animation};
    }();
    return rig;
}

// Cycles through the input's bytes for the choices the run makes.
class Choices {
public:
    Choices(const uint8_t* d, size_t n) : data(d), size(n) {}
    // Wraps round at the end, so a 3-byte input gives bytes 0, 1, 2, 0 and so on; an empty input
    // gives zeros and avoids a modulo by zero.
    uint8_t Next() { return size == 0 ? 0 : data[at++ % size]; }

private:
    const uint8_t* data;
    size_t size;
    size_t at = 0;
};

// Three nested levels give track paths something to find at different depths. The receiver sits on
// the root, the same object that gets the animator.
eng::GameObject* BuildRig(eng::World& world) {
    eng::GameObject* root = world.CreateObject("Rig");
    eng::GameObject* body = world.CreateObject("Body", root);
    eng::GameObject* arm = world.CreateObject("Arm", body);
    root->AddComponent<Receiver>();
    for (eng::GameObject* o : {root, body, arm})
        o->AddComponent<Look>();
    return root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Rig& rig = TheRig();
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    eng::Json doc = eng::Json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded()) return 0;
    std::vector<std::string> errors;
    std::shared_ptr<const eng::AnimationClip> asClip =
        eng::AnimationClipReader::Read(doc, "fuzz", "fuzz.json", errors);

    eng::Json clips = eng::Json::object();
    if (doc.is_object() && doc.contains("clips")) {
        // Copied before the erase destroys the member; the controller reader then sees the
        // document without it.
        clips = doc["clips"];
        doc.erase("clips");
    }
    // A path missing from the inline clips falls back to the whole document read as a clip, which
    // may itself be null.
    auto source = [&](const std::string& path) -> std::shared_ptr<const eng::AnimationClip> {
        if (clips.is_object() && clips.contains(path))
            return eng::AnimationClipReader::Read(clips[path], path, path + ".json", errors);
        return asClip;
    };
    std::shared_ptr<const eng::AnimatorController> controller =
        eng::AnimatorControllerReader::Read(doc, "fuzz", "fuzz.json", source, errors);
    if (!controller) return 0;

    eng::World& world = rig.engine->world();
    eng::Handle<eng::GameObject> root(BuildRig(world));
    eng::Handle<eng::Animator> animator(root->AddComponent<eng::Animator>());
    animator->SetController(controller);
    Choices choose(data, size);
    // Twelve frames bound the run, and the handle ends it early once an event has destroyed the
    // rig.
    for (int frame = 0; frame < 12 && animator; ++frame) {
        for (auto& p : controller->parameters) {
            uint8_t c = choose.Next();
            // Each parameter gets both a bool and a float whatever its declared kind. A byte of 98
            // gives false, 98 / 32 - 2 = 1.0625 and, as bit 1 is set, a trigger.
            animator->SetBool(p.name, c & 1);
            animator->SetFloat(p.name, static_cast<float>(c) / 32.0f - 2.0f);
            if (c & 2) animator->SetTrigger(p.name);
        }
        if (!controller->states.empty()) {
            uint8_t c = choose.Next();
            const auto& state = controller->states[c % controller->states.size()];
            // Only bytes from 128 up request a state. With four states, 0xC5 (197) picks index 1
            // and, as 0x40 is set, plays it with Continue.
            if (c & 0x80)
                animator->Play(state.name, c & 0x40 ? eng::Animator::PlayMode::Continue
                                                    : eng::Animator::PlayMode::Restart);
        }
        uint8_t c = choose.Next();
        // The low six bits give speeds from 0 to 15.75 in quarter steps; the top two bits choose
        // update mode and time scale independently, so stopped time meets both modes.
        animator->SetSpeed(static_cast<float>(c % 64) / 4.0f);
        animator->SetUpdateMode(c & 0x40 ? eng::AnimatorUpdateMode::Unscaled
                                         : eng::AnimatorUpdateMode::Scaled);
        eng::Time::SetTimeScale(rig.engine->services(), c & 0x80 ? 0.0f : 1.0f);
        // Toggles only when all six low bits are set, so always along with the top speed of 15.75.
        if ((c & 0x3f) == 0x3f) animator->SetEnabled(!animator->Enabled());
        rig.engine->RunFrame();
    }
    // The time scale belongs to the shared engine, so a frame that left it at 0 would otherwise
    // affect the next input.
    eng::Time::SetTimeScale(rig.engine->services(), 1);
    if (root) world.Destroy(root.Get());
    // Runs the engine once more after the rig is destroyed, before another input builds its own.
    rig.engine->RunFrame();
    return 0;
}
