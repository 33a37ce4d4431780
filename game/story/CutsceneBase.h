#pragma once
// The common base of the story cutscenes. A cutscene is an object of the level with an animator whose clips
// move the actors and the cutscene camera and call the cutscene's handler operations by name at set moments
// (start a dialog, play a sound, finish). While it runs, the hero, the character choice, the change marker
// and the signs' panel are switched off (each the frame it appears) and the input belongs to nobody;
// FinishCutscene hands everything back.
//
// Every cutscene can be skipped: "submit" or "back" (or a finger on the screen) held for SKIP_HOLD seconds
// ends it as its own finish would, with its dialogs left unsaid. The hint (the template's `skipHint`) shows
// for the first seconds and whenever a hold is under way.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class UIController;

class CutsceneBase : public eng::Component {
public:
    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr const char* SELECT_CHAR_NAME = "SelectChar";
    static constexpr float SKIP_HOLD = 1.0f;
    static constexpr float HINT_SECONDS = 4.0f;
    static constexpr const char* HINT_KEY_KEYS = "cutscene-skip-keys";
    static constexpr const char* HINT_KEY_PAD = "cutscene-skip-pad";
    static constexpr const char* HINT_KEY_PS = "cutscene-skip-ps";
    static constexpr const char* HINT_KEY_TOUCH = "cutscene-skip-touch";

    eng::Handle<eng::Animator> animator;
    bool inProgress = false;
    std::vector<eng::Handle<eng::GameObject>> turnedOff;
    // Set from the template: the hint's text (its object is shown and hidden with it).
    eng::Handle<eng::Text> skipHint;

    template <class B> static void DescribeBase(B& t) {
        t.Field("skipHint", &CutsceneBase::skipHint);
        t.Op("Skip", &CutsceneBase::Skip);
    }

    // Begins the cutscene: the animation plays from its entry state. A cutscene runs once; a second call
    // does nothing.
    void OnStart();
    // Ends it: input to the character, the cutscene camera off, what was switched off back on (what still
    // exists, in order); with `autoremove` the cutscene's object goes too.
    void FinishCutscene(bool autoremove);
    // Ends the cutscene now, as its own finish does; the running dialog is closed without its end handler.
    void Skip();

    bool HasStarted() const { return startedOnce; }
    float SkipHeld() const { return skipHeld; }

protected:
    void Start() override { StartStep(); }
    void Update() override { Step(); }
    void OnDestroy() override;

    // The base start step: the animator taken and stopped until OnStart.
    virtual void StartStep();
    // The base per-frame step: switching off, the skip hold and its hint.
    virtual void Step();
    // What a skip does once the dialog is closed: the cutscene's own finish, with whatever its handlers
    // would have recorded on the way (a flag, an achievement).
    virtual void SkipToEnd() { FinishCutscene(true); }

    // Starts `dialogPath` on the level's display with `onEnd` as its end handler; a dialog the display
    // refuses (none, or the one shown last) goes to `onEnd` at once, so the cutscene never waits for it.
    // After the end handler's own step the input goes back to nobody.
    template <class C> void StartDialog(const std::string& dialogPath, void (C::*onEnd)()) {
        eng::Handle<C> self(static_cast<C*>(this));
        StartDialogThen(dialogPath, [self, onEnd] {
            if (C* scene = self.Get()) (scene->*onEnd)();
        });
    }
    void StartDialogThen(const std::string& dialogPath, const std::function<void()>& onEnd);
    // Asks the animator for a state.
    void Play(const std::string& state);
    static void ListenerNull();
    static void ListenerPlayer();
    static float Between(float a, float b);

private:
    void SwitchOffOne(eng::GameObject* object);
    void StepSkip();
    void ShowHint(bool shown);

    bool startedOnce = false;
    float runTime = 0;
    float skipHeld = 0;
    bool holding = false;
    bool byTouch = false;
};

} // namespace game
