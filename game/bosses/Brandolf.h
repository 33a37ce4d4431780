#pragma once
// Brandolf, the bunker's commander. He does not stay on stage: the level sends him out from one of its bunker
// points, and each outing is a chain of steps. He kicks his door open, runs to his firing spot, fires a
// burst, runs home and vanishes behind the door, which shuts after him. If the level's door is shut behind
// him once he has passed the panic mark, he panics and runs for his death point (the lava lies on that way);
// opened again before he passes the point of no return, it lets him run home instead. In a stage after the
// first he has twice his hit points; a clone's blast only scratches him.
//
// A run to a point he cannot reach (a hero in the way, a wall) gives up after a timeout, with a warning, and
// the outing goes on to its next step, so it always ends and the next one can start.
#include "game/enemies/BaseEnemy.h"

#include "engine/assets/EventBinding.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class BrandolfPoint;
class ShootController;

using OnEndCycleDel = eng::MulticastDel<>;

class Brandolf : public BaseEnemy {
public:
    static constexpr const char* TYPE_NAME = "Brandolf";
    static constexpr const char* STATE_KICK_DOOR = "KickDoor";
    static constexpr const char* STATE_RUN = "Run";
    static constexpr const char* STATE_SHOOT = "Shoot";
    static constexpr const char* STATE_PANIC = "Panic";
    static constexpr const char* STATE_DEATH = "Death";
    static constexpr const char* PARAM_IS_RUN = "IsRun";
    static constexpr const char* PARAM_IS_GROUND = "IsGround";
    static constexpr const char* CYCLE_MAIN = "Main";
    static constexpr const char* CYCLE_PANIC = "Panic";
    static constexpr const char* CYCLE_CANCEL_PANIC = "CancelPanic";
    static constexpr const char* SOUND_LAVA_DEATH = "lava-death";
    static constexpr const char* SOUND_PANIC = "brandolf-panic";
    static constexpr float PANIC_VOLUME = 0.8f;
    // A clone's blast counts this share of its damage, rounded down.
    static constexpr float CLONE_DAMAGE_SHARE = 0.2f;
    // A run gives up after twice the time it should take at his speed, plus this.
    static constexpr float RUN_GRACE = 1.5f;

    // One step of an outing. The steps of an outing form a chain: each owns the one that follows it.
    class State {
    public:
        explicit State(Brandolf& owner) : brandolf(owner) {}
        virtual ~State() = default;
        State(const State&) = delete;
        State& operator=(const State&) = delete;

        virtual void Update() = 0;
        virtual void Init() = 0;
        // What the step is, for the log and the tests: its animation, or "MoveTo"/"Shoot".
        virtual std::string Name() const = 0;

        // Makes `state` the step after this one and returns it, so a chain is written in one line.
        State* AddNextState(std::unique_ptr<State> state);
        State* NextState() const { return nextState.get(); }
        // The step has finished: its owner moves on once its update has returned.
        bool IsDone() const { return done; }

    protected:
        void SetNextState() { done = true; }
        Brandolf& brandolf;

    private:
        friend class Brandolf;
        std::unique_ptr<State> nextState;
        bool done = false;
    };

    class AnimationState : public State {
    public:
        AnimationState(Brandolf& owner, std::string anim, float seconds)
            : State(owner), animName(std::move(anim)), duration(seconds) {}
        void Init() override {}
        void Update() override;
        std::string Name() const override { return animName; }
        float Duration() const { return duration; }

    protected:
        std::string animName;
        float duration;
    };

    class KickDoorState : public AnimationState {
    public:
        // Opens the door at once.
        KickDoorState(Brandolf& owner, std::string anim, float seconds, eng::GameObject* kicked);
        void Update() override;

    private:
        eng::Handle<eng::GameObject> door;
    };

    // Runs to the target, playing `anim` ("Run"; the panicked run plays "Panic").
    class MoveToState : public State {
    public:
        MoveToState(Brandolf& owner, eng::GameObject* to, std::string anim = STATE_RUN)
            : State(owner), target(to), animName(std::move(anim)) {}
        void Init() override;
        void Update() override;
        std::string Name() const override { return "MoveTo"; }
        eng::GameObject* Target() const { return target.Get(); }
        float TimeLeft() const { return timeLeft; }

    private:
        eng::Handle<eng::GameObject> target;
        std::string animName;
        int dir = 1;
        float timeLeft = 0;
    };

    class ShootState : public State {
    public:
        ShootState(Brandolf& owner, int count) : State(owner), shoots(count) {}
        void Init() override {}
        void Update() override;
        std::string Name() const override { return "Shoot"; }
        int ShotsLeft() const { return shoots; }

    private:
        int shoots;
    };

    float kickDoorTime = 1;
    float panicTime = 3;
    int shoots = 10;
    eng::Handle<BrandolfPoint> currentPoint;
    eng::Handle<eng::GameObject> deathPoint;
    // Called with OnEndCycle, for listeners set in the level's data.
    std::vector<eng::EventBinding> OnEndCycleEvent;

    template <class B> static void Describe(B& t) {
        BaseEnemy::Describe(t);
        t.Field("kickDoorTime", &Brandolf::kickDoorTime)
            .Field("panicTime", &Brandolf::panicTime)
            .Field("shoots", &Brandolf::shoots)
            .Field("currentPoint", &Brandolf::currentPoint)
            .Field("deathPoint", &Brandolf::deathPoint)
            .Field("OnEndCycleEvent", &Brandolf::OnEndCycleEvent);
        t.Op("Panic", &Brandolf::Panic).Op("CancelPanic", &Brandolf::CancelPanic);
    }

    Brandolf();

    // The running step, or none between outings and after his death.
    State* CurrentState() const { return currentState.get(); }
    void SetCurrentState(std::unique_ptr<State> state);

    bool IsPointOfNoReturn = false;
    bool IsPointOfPanic = false;
    const std::string& CycleName() const { return cycleName; }
    // Raised when an outing ends without his death.
    OnEndCycleDel OnEndCycle;

    int MoveInput() const { return moveInput; }
    bool IsStarted() const { return isStart; }
    ShootController* Gun() const { return shootController.Get(); }

    // Begins an outing from the point; before his first frame it only remembers the point.
    void Init(BrandolfPoint* brandolfPoint);
    void Panic();
    void CancelPanic();
    // The lava has hurt him: unless that killed him, the outing ends at once.
    void OnLavaDamage();

    bool OnDamage(std::int32_t damage, eng::Vec2 pos, eng::GameObject* damager) override;

protected:
    void Start() override;
    void Update() override;
    void Enemy_OnDie() override;

private:
    // Turns him towards the target's side and returns that side (+1 right, -1 left).
    int GetDir(const eng::GameObject& target);
    void Advance();
    void EndCycle();
    void Play(const char* state, bool restart = true) const;
    void SetRun(bool run) const;
    void CloseDoor() const;

    std::unique_ptr<State> currentState;
    eng::Handle<ShootController> shootController;
    int moveInput = 0;
    bool isStart = false;
    std::string cycleName;
};

} // namespace game
