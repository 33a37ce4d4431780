#pragma once
// Hands the frame number to the input devices at the start of every frame, as the app does. With `pumpSdl`,
// what SDL has queued (virtual pads, injected key events) reaches the devices first, as the platform loop
// does.

#include "engine/input/InputSystem.h"
#include "engine/scene/Engine.h"

#include <SDL.h>

#include <cstdint>

class InputFrameStep : public eng::ISystem {
public:
    explicit InputFrameStep(eng::InputSystem& in, bool pumpSdl = false) : input(in), pump(pumpSdl) {}

    void BeginFrame() override {
        if (pump) {
            SDL_PumpEvents();
            SDL_Event event;
            while (SDL_PollEvent(&event))
                input.HandleEvent(event);
        }
        input.BeginFrame(++frame);
    }

private:
    eng::InputSystem& input;
    bool pump;
    std::int64_t frame = 0;
};
