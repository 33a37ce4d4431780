#pragma once
// Plays an animator controller on its object: parameters that code sets, states played by name, the
// controller's transitions, clips whose tracks set properties of the object and its descendants, and events
// that call operations by name on the object's components.
//
// The animation system advances every active animator once a frame, after Update, by the frame's scaled
// duration, or by its unscaled one with updateMode Unscaled (the characters' appear and fade-out play while
// the game is paused). Each frame: the latest Play request is taken, the state's time advances, its tracks
// are written and the events its time passed are sent, then the first transition that holds switches state
// (one per frame). Enabling the animator starts it from the entry state; parameters keep their values. An
// animator with no controller does nothing.

#include "engine/anim/AnimatorController.h"
#include "engine/anim/TrackBinding.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace eng {

enum class AnimatorUpdateMode { Scaled, Unscaled };

template <> struct EnumNames<AnimatorUpdateMode> {
    static constexpr std::array<std::pair<AnimatorUpdateMode, const char*>, 2> VALUES = {
        {{AnimatorUpdateMode::Scaled, "Scaled"}, {AnimatorUpdateMode::Unscaled, "Unscaled"}}};
};

class Animator : public Component {
public:
    static constexpr const char* TYPE_NAME = "Animator";

    // Restart plays the state from its start; Continue leaves it alone when it is already the one playing.
    enum class PlayMode { Restart, Continue };

    ~Animator() override;
    static void Describe(TypeBuilder<Animator>& t);

    // Every animator that is active and enabled, in creation order.
    static std::vector<Animator*> Running();

    // The controller by resource path (the field "controller"), loaded on first use.
    const std::string& ControllerPath() const { return controller; }
    void SetControllerPath(const std::string& path);
    // A controller already in memory. Either way the parameters take the new controller's defaults and an
    // enabled animator starts again from its entry state.
    void SetController(std::shared_ptr<const AnimatorController> newController);
    const AnimatorController* Controller() const;

    // An unknown parameter, or one of another type, logs a warning once per name and reads as false or 0.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    // Set until a transition that tests it is taken, or reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Asks for a state; taken at the animator's next step, and the last request before it wins. An unknown
    // state logs a warning once and is ignored.
    void Play(const std::string& state, PlayMode mode = PlayMode::Restart);
    bool HasState(const std::string& state) const;
    // Play from the start, for events bound in data and clips ("Play" with the state's name as argument).
    void PlayFromStart(const std::string& state) { Play(state, PlayMode::Restart); }

    // The state playing now (empty with no controller); requests not yet taken do not count.
    const std::string& CurrentState() const;
    bool IsName(const std::string& state) const { return CurrentState() == state; }
    // Time in the state over the clip's length, counting passes (1.5: half-way through the second); an empty
    // state reads 1.
    float NormalizedTime() const;

    AnimatorUpdateMode UpdateMode() const { return updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode = mode; }
    // Scales the time of every state; below 0 counts as 0 (clips do not play backwards).
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    // One step of `seconds` of the animator's clock; the animation system calls it every frame.
    void Advance(double seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PlayRequest {
        std::string state;
        PlayMode mode;
    };

    // Loads the controller the path field names when it changed; null when there is none.
    const AnimatorController* Loaded() const;
    void ResetParameters() const;
    int Parameter(const std::string& name, AnimatorParameterType type) const;
    void Warn(const std::string& key, const std::string& message) const;
    std::string Who() const;
    void Restart();

    void EnterState(int index);
    void ResolveBindings();
    void TakeRequest();
    bool StepState(double seconds);
    const AnimatorState* Current() const;
    bool WriteTracks(double sampleTime);
    bool SendEvents(double from, double to, bool includeFrom);
    bool StillRunning(std::uint64_t serial) const;
    void TakeTransition();
    bool Holds(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);

    // Fields set from data, by these names.
    std::string controller;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Scaled;
    float speed = 1;

    mutable std::shared_ptr<const AnimatorController> loaded;
    mutable std::string loadedPath;
    mutable bool loadTried = false;
    mutable std::uint64_t controllerGeneration = 0; // counts controller loads
    mutable std::vector<float> floats;              // per parameter
    mutable std::vector<char> flags;                // per parameter: bools and triggers
    mutable std::set<std::string> warned;

    int playing = -1;                  // index of the state playing
    double elapsed = 0;                // seconds played in the state, over every pass
    bool fresh = true;                 // no time has passed in the state yet: an event at 0 is still due
    std::uint64_t serial = 0;          // changes whenever the state starts over or the animator stops
    std::uint64_t stateGeneration = 0; // the controller load the state index belongs to
    std::optional<PlayRequest> request;
    std::vector<TrackBinding> bindings; // for the current state's clip
    bool bindingsResolved = false;
};

} // namespace eng
