#pragma once
// The full-screen fade of a scene: one image over everything whose alpha runs from clear to opaque ("in") or
// back ("out") after a delay. Fades count physics steps, once per frame, so they run on while the game is
// paused. Each scene has at most one, made on first use under the scene's "Canvas".

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

#include <string>

namespace game {

class FaderUI : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "FaderUI";
    static constexpr const char* TEMPLATE = "UI/Fader";
    static constexpr const char* OBJECT_NAME = "Fader";
    static constexpr const char* CANVAS_NAME = "Canvas";
    static constexpr const char* ACTION_IN = "in";
    static constexpr const char* ACTION_OUT = "out";
    static constexpr const char* ACTION_IDLE = "";

    // The fader of the current scene (held by the run's UIState); none once that scene has gone, until
    // one wakes or GetInstance makes one.
    static FaderUI* instance();

    eng::Handle<eng::Image> image; // empty: the image on the fader's own object
    std::string action = ACTION_IDLE;
    float phase = 0;
    float speed = 1;
    bool autofade = false;

    static void Describe(eng::TypeBuilder<FaderUI>& t);

    // The scene's fader, made from "UI/Fader" under "Canvas" on first use (or, if that template cannot be
    // loaded, a plain black one, so a caller never gets nothing).
    static FaderUI* GetInstance();

    // After `delay` units of phase, fades to opaque and stays so.
    void In(float delay);
    // After `delay` units of phase, fades to transparent and hides the fader.
    void Out(float delay);
    // The image's alpha, keeping its colour.
    void SetAlpha(float value);
    float Alpha() const;
    bool IsIdle() const { return action.empty(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Begin(const char* fadeAction, float delay);
    eng::Image* TargetImage();
};

} // namespace game
