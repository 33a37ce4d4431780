#pragma once
// The game's clock in a window: the game steps at a fixed 60 Hz whatever the display's rate. Each drawn
// frame hands over the real time since the previous one; the pacer gathers it and says how many 1/60 s steps
// are due (several when the display is slower, none when it is faster). After a stall (a dragged window, a
// slow disk) it runs at most MAX_CATCH_UP steps and lets the rest of the backlog go, so a slow machine plays
// slower instead of falling ever further behind.
//
// Headless runs do not use it: they run one step per frame, as fast as they can, so they stay exact.

namespace host {

class FramePacer {
public:
    static constexpr double STEP_SECONDS = 1.0 / 60.0;
    static constexpr int MAX_CATCH_UP = 5;

    // The steps due after `realSeconds` more of real time (negative or non-finite times count as none).
    int Advance(double realSeconds);
    // The time already gathered towards the next step (slightly below 0 just after an early step).
    double Pending() const { return accumulated; }
    // Real time left before the next step is due.
    double UntilNextStep() const { return STEP_SECONDS - accumulated; }

private:
    // Starts one step full, so the first drawn frame already shows the first step.
    double accumulated = STEP_SECONDS;
};

} // namespace host
