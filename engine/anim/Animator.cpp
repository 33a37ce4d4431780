/*
 * Runs a state machine over clips. Advance drives it: it loads the controller if the path changed,
 * enters the entry state if no valid one is playing, takes a pending request, moves time on,
 * writes tracks, sends events and then tries transitions. Track writes and events run outside code
 * that may restart or stop this animator, so each entry into a state, and each stop, raises a
 * serial that the step compares after every such call. A separate generation count ties the
 * playing index to the controller load it came from.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace eng {
namespace {

// CurrentState returns a reference, so the empty name has to outlive the call.
const std::string NO_STATE;

// Active animators by creation index, so the animation system steps them in creation order without
// searching the world every frame.
std::vector<Animator*>& Roster() {
    static std::vector<Animator*> roster;
    return roster;
}

// Keeps the roster sorted by creation index on insertion; an animator already at its place is not
// added twice.
void Enlist(Animator* a) {
    auto& r = Roster();
    auto pos = std::lower_bound(r.begin(), r.end(), a, [](const Animator* x, const Animator* y) {
        return x->CreationIndex() < y->CreationIndex();
    });
    if (pos == r.end() || *pos != a) r.insert(pos, a);
}

void Dismiss(Animator* a) {
    std::erase(Roster(), a);
}

} // namespace

// The roster holds raw pointers, so the entry has to go with the animator, whether or not
// OnDisable ran first.
Animator::~Animator() {
    Dismiss(this);
}

void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Field("controller", &Animator::controller)
        .Field("updateMode", &Animator::updateMode)
        .Field("speed", &Animator::speed);
    t.Op("Play", &Animator::PlayFromStart).Op("SetTrigger", &Animator::SetTrigger);
}

std::vector<Animator*> Animator::Running() {
    return Roster();
}

// The path is compared on each call because the field can also be set from data. A failed load is
// remembered like a good one, so a missing controller is not looked up again until the path
// changes. Each new attempt raises the generation, which makes the playing index stale, and
// refills the parameters with defaults.
const AnimatorController* Animator::Loaded() const {
    if (loadTried && loadedPath == controller) return loaded.get();
    loadTried = true;
    loadedPath = controller;
    loaded.reset();
    ++controllerGeneration;
    if (!controller.empty()) {
        RegisterAnimTypes(); // the store needs the loader, whoever asks first
        if (Resources* r = FindService<Resources>()) loaded = r->Get<const AnimatorController>(controller);
        if (!loaded)
            Warn("controller " + controller,
                 Who() + ": no controller \"" + controller + "\"; it does nothing");
    }
    ResetParameters();
    return loaded.get();
}

const AnimatorController* Animator::Controller() const {
    return Loaded();
}

// Clearing loadTried forces a new load even when the path is the same as before.
void Animator::SetControllerPath(const std::string& path) {
    controller = path;
    loadTried = false;
    Restart();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> newController) {
    loaded = std::move(newController);
    controller = loaded ? loaded->path : std::string();
    // Marking the path as loaded makes Loaded return this pointer instead of looking the path up
    // in the resource store. It has to happen before Restart, which calls Loaded.
    loadedPath = controller;
    loadTried = true;
    ++controllerGeneration;
    ResetParameters();
    Restart();
}

void Animator::Restart() {
    request.reset();
    const AnimatorController* c = Loaded();
    // A disabled animator only gets its controller and parameters here; OnEnable enters the entry
    // state later.
    if (!IsActiveAndEnabled()) return;
    if (c && !c->states.empty()) {
        EnterState(c->entry);
    } else {
        playing = -1;
        bindings.clear();
        // Without a state to enter, the serial still has to change so that a step in progress
        // stops.
        ++serial;
    }
}

// Both arrays get a slot for every parameter, whatever its type, so one index serves both: a float
// declared second is floats[1], and flags[1] goes unused.
void Animator::ResetParameters() const {
    floats.clear();
    flags.clear();
    if (!loaded) return;
    for (auto& p : loaded->parameters) {
        floats.push_back(p.defaultFloat);
        flags.push_back(p.defaultBool ? 1 : 0);
    }
}

std::string Animator::Who() const {
    return std::string("Animator on \"") + (gameObject() ? gameObject()->Name() : std::string("?")) + "\"";
}

void Animator::Warn(const std::string& key, const std::string& message) const {
    if (warned.insert(key).second) Log::Warning(message);
}

// Returns the index into floats or flags, or -1 for an unknown name or another type. Calling
// Loaded first means the arrays already match the controller when the caller indexes them.
int Animator::Parameter(const std::string& name, AnimatorParameterType type) const {
    const AnimatorController* c = Loaded();
    int i = c ? c->FindParameter(name) : -1;
    if (i < 0) {
        Warn("parameter " + name, Who() + ": " +
                                      (c ? "controller \"" + c->path + "\" has no parameter \"" + name + "\""
                                         : "no controller for parameter \"" + name + "\""));
        return -1;
    }
    if (c->parameters[static_cast<size_t>(i)].type != type) {
        // Indexed by the enum's numeric value, so the order has to follow AnimatorParameterType.
        static const char* const names[] = {"bool", "float", "trigger"};
        Warn("parameter " + name, Who() + ": parameter \"" + name + "\" is a " +
                                      names[static_cast<int>(c->parameters[static_cast<size_t>(i)].type)] +
                                      ", used as a " + names[static_cast<int>(type)]);
        return -1;
    }
    return i;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int i = Parameter(name, AnimatorParameterType::Bool); i >= 0) flags[static_cast<size_t>(i)] = value;
}

bool Animator::GetBool(const std::string& name) const {
    int i = Parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && flags[static_cast<size_t>(i)];
}

void Animator::SetFloat(const std::string& name, float value) {
    if (int i = Parameter(name, AnimatorParameterType::Float); i >= 0) floats[static_cast<size_t>(i)] = value;
}

float Animator::GetFloat(const std::string& name) const {
    int i = Parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? floats[static_cast<size_t>(i)] : 0.0f;
}

void Animator::SetTrigger(const std::string& name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) flags[static_cast<size_t>(i)] = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) flags[static_cast<size_t>(i)] = 0;
}

void Animator::Play(const std::string& stateName, PlayMode mode) {
    const AnimatorController* c = Loaded();
    if (!c || c->FindState(stateName) < 0) {
        Warn("state " + stateName,
             Who() + ": " +
                 (c ? "controller \"" + c->path + "\" has no state \"" + stateName + "\""
                    : "no controller to play \"" + stateName + "\""));
        return;
    }
    // Overwrites a request still waiting; nothing else changes until TakeRequest runs in the next
    // step.
    request = PlayRequest{stateName, mode};
}

bool Animator::HasState(const std::string& stateName) const {
    const AnimatorController* c = Loaded();
    return c && c->FindState(stateName) >= 0;
}

// The index means something only in the controller load it was set for: after a reload, state 2
// may be a different state or none. A generation mismatch therefore reads as no state, and Advance
// then enters the entry state.
const AnimatorState* Animator::Current() const {
    const AnimatorController* c = Loaded();
    if (!c || playing < 0 || stateGeneration != controllerGeneration ||
        playing >= static_cast<int>(c->states.size()))
        return nullptr;
    return &c->states[static_cast<size_t>(playing)];
}

const std::string& Animator::CurrentState() const {
    const AnimatorState* s = Current();
    return s ? s->name : NO_STATE;
}

float Animator::NormalizedTime() const {
    const AnimatorState* s = Current();
    if (!s) return 0;
    double length = s->Length();
    // Elapsed time is not wrapped or clamped, so 3 s in a state of length 2 reads 1.5, and a state
    // that does not loop also goes on past 1.
    return length > 0 ? static_cast<float>(elapsed / length) : 1.0f;
}

void Animator::OnEnable() {
    Enlist(this);
    const AnimatorController* c = Loaded();
    if (c && !c->states.empty()) EnterState(c->entry);
}

// The playing index stays, so CurrentState still names the last state while disabled. The new
// serial ends a step that was running when the animator was switched off.
void Animator::OnDisable() {
    Dismiss(this);
    request.reset();
    bindings.clear();
    bindingsResolved = false;
    ++serial;
}

// Entering the state already playing also counts as a new start: the serial changes, and an event
// at 0 becomes due again.
void Animator::EnterState(int index) {
    playing = index;
    elapsed = 0;
    fresh = true;
    ++serial;
    stateGeneration = controllerGeneration;
    bindings.clear();
    bindingsResolved = false;
}

// Resolved at the state's first write rather than when it is entered, so parts of the object built after the
// animator woke (in another component's Start, say) are found.
void Animator::ResolveBindings() {
    bindingsResolved = true;
    bindings.clear();
    const AnimatorState* s = Current();
    if (!s || !s->clip || !gameObject()) return;
    const auto& tracks = s->clip->tracks;
    bindings.reserve(tracks.size());
    for (size_t i = 0; i < tracks.size(); ++i) {
        std::string problem;
        // A binding is added even when there is a problem, since WriteTracks pairs bindings[i]
        // with tracks[i] by position.
        bindings.push_back(TrackBinding::Resolve(*gameObject(), tracks[i], problem));
        if (!problem.empty())
            Warn("track " + s->clip->path + "#" + std::to_string(i),
                 Who() + ": clip \"" + s->clip->path + "\", track " + tracks[i].Name() + ": " + problem);
    }
}

void Animator::TakeRequest() {
    if (!request) return;
    PlayRequest r = std::move(*request);
    request.reset();
    // Looked up again by name, because the controller may have been reloaded since Play checked
    // it.
    int index = loaded ? loaded->FindState(r.state) : -1;
    if (index < 0) return;
    // Comparing with the playing index works because Advance has already made sure that a current
    // state exists.
    if (r.mode == PlayMode::Continue && index == playing) return;
    EnterState(index);
}

void Animator::Advance(double seconds) {
    if (!IsActiveAndEnabled() || IsMarkedForDestroy() || !gameObject() || gameObject()->IsMarkedForDestroy())
        return;
    Loaded();
    // Held for the whole step: an event may swap the controller out from under it.
    std::shared_ptr<const AnimatorController> keep = loaded;
    if (!keep || keep->states.empty()) return;
    if (!Current()) EnterState(keep->entry);
    TakeRequest();
    // With 0.02 s, an animator speed of 2 and a state speed of 0.5, the state advances 0.02 s. A
    // negative animator speed freezes time, but the pose is still written.
    double scale = std::max(0.0f, speed) * static_cast<double>(Current()->speed);
    // An interrupted step skips transitions, so a state started by an event is not left before it
    // has had a step of its own.
    if (!StepState(std::max(0.0, seconds) * scale)) return;
    TakeTransition();
}

// Callers save the serial before calling out and pass it in here; a difference means the state
// they were working on has been restarted, replaced or stopped.
bool Animator::StillRunning(std::uint64_t expected) const {
    return serial == expected && IsActiveAndEnabled() && !IsMarkedForDestroy() &&
           !gameObject()->IsMarkedForDestroy();
}

bool Animator::StepState(double seconds) {
    const AnimatorState& s = *Current();
    if (!s.clip) {
        // A state without a clip still gathers time, which exit times and NormalizedTime read.
        elapsed += seconds;
        if (seconds > 0) fresh = false;
        return true;
    }
    std::shared_ptr<const AnimationClip> clip = s.clip;
    bool loopFlag = s.loop.value_or(clip->loop);
    double from = elapsed;
    // Read before fresh is cleared: the first step from 0 to 0.1 includes an event at 0, while the
    // next, from 0.1, leaves out one at 0.1 that was already sent.
    bool includeFrom = fresh;
    elapsed += seconds;
    if (seconds > 0) fresh = false;
    // Tracks go before events, so receivers see the object in the pose for this time.
    if (!WriteTracks(clip->SampleTime(elapsed, loopFlag))) return false;
    // Events fire only as time passes: a paused scaled animator sends none, even on a state it just entered.
    if (seconds <= 0) return true;
    return SendEvents(from, elapsed, includeFrom);
}

bool Animator::WriteTracks(double sampleTime) {
    const AnimatorState* s = Current();
    if (!s || !s->clip) return true;
    // This copy keeps the clip alive if a property setter makes the animator drop its controller.
    std::shared_ptr<const AnimationClip> clip = s->clip;
    if (!bindingsResolved) ResolveBindings();
    std::uint64_t expected = serial;
    for (size_t i = 0; i < bindings.size() && i < clip->tracks.size(); ++i) {
        bindings[i].Write(clip->tracks[i].Sample(sampleTime));
        // A track that switches off the animator's own object stops the rest of the step.
        if (!StillRunning(expected)) return false;
    }
    return true;
}

bool Animator::SendEvents(double from, double to, bool includeFrom) {
    const AnimatorState& s = *Current();
    std::shared_ptr<const AnimationClip> clip = s.clip;
    std::vector<EventOccurrence> due;
    // The list is complete before the first event is sent, and its indices refer to the clip held
    // above, so a receiver that changes the state cannot alter it.
    clip->EventsPassed(from, to, includeFrom, s.loop.value_or(clip->loop), due);
    std::uint64_t expected = serial;
    for (const EventOccurrence& occurrence : due) {
        const AnimationEvent& e = clip->events[occurrence.index];
        if (SendOp(gameObject(), e.op, e.arg) == 0)
            Warn("event " + e.op,
                 Who() + ": no component receives the event \"" + e.op + "\" of clip \"" + clip->path + "\"");
        // The receiver may have stopped this animator, destroyed its object or started another state.
        if (!StillRunning(expected)) return false;
    }
    return true;
}

void Animator::TakeTransition() {
    std::shared_ptr<const AnimatorController> keep = loaded;
    const AnimatorState* s = Current();
    if (!keep || !s) return;
    const AnimatorTransition* taken = nullptr;
    // Transitions from any state come before the state's own, and within each list the first that
    // holds wins. One that leads to the playing state is skipped unless it allows toSelf, or it
    // would restart that state on each step while its conditions hold.
    for (const AnimatorTransition& t : keep->anyStateTransitions) {
        if (t.to == playing && !t.toSelf) continue;
        if (Holds(t)) {
            taken = &t;
            break;
        }
    }
    for (size_t i = 0; !taken && i < s->transitions.size(); ++i)
        if (Holds(s->transitions[i])) taken = &s->transitions[i];
    if (!taken) return;
    // Triggers are cleared only for the transition taken; those tested by rejected ones stay set
    // for later steps.
    ConsumeTriggers(*taken);
    EnterState(taken->to);
    // The new state shows its first pose this frame; its time starts with the next step.
    WriteTracks(0);
}

bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.exitTime) {
        const AnimatorState* s = Current();
        double length = s ? s->Length() : 0;
        // An exit time of 0.75 in a state of length 2 is reached at 1.5 s, give or take the
        // tolerance. It counts passes too, so 1.5 means 3 s. With no length, exit times up to 1
        // hold at once and later ones never do.
        bool reached = length > 0 ? elapsed + ANIM_TIME_EPSILON >= static_cast<double>(*t.exitTime) * length
                                  : *t.exitTime <= 1.0f;
        if (!reached) return false;
    }
    for (const AnimatorCondition& c : t.conditions) {
        size_t p = static_cast<size_t>(c.parameter);
        // A negative index turns into a huge one in the cast, so it fails here as well.
        if (p >= floats.size()) return false;
        switch (c.test) {
        case AnimatorCondition::Test::IsTrue:
        case AnimatorCondition::Test::TriggerSet:
            if (!flags[p]) return false;
            break;
        case AnimatorCondition::Test::IsFalse:
            if (flags[p]) return false;
            break;
        case AnimatorCondition::Test::Greater:
            // A value equal to the threshold passes neither Greater nor Less, and the negated form
            // makes NaN fail both.
            if (!(floats[p] > c.threshold)) return false;
            break;
        case AnimatorCondition::Test::Less:
            if (!(floats[p] < c.threshold)) return false;
            break;
        }
    }
    // A transition with neither exit time nor conditions gets here directly and is taken at the
    // first chance.
    return true;
}

// The type is checked as well as the test, so a bool parameter tested with TriggerSet keeps its
// value.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    const AnimatorController* c = loaded.get();
    for (const AnimatorCondition& cond : t.conditions)
        if (cond.test == AnimatorCondition::Test::TriggerSet && c &&
            c->parameters[static_cast<size_t>(cond.parameter)].type == AnimatorParameterType::Trigger)
            flags[static_cast<size_t>(cond.parameter)] = 0;
}

} // namespace eng
