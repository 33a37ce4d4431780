/*
 * Plays two independent picture loops, smoke and front, each with its own interval, phase and
 * frame index. Start shows the initial pictures, and Update passes both sets of state through the
 * same Advance. The sky, mid and cloud images are described as fields but not changed here.
 */
#include "game/ui/MainMenuBackground.h"

#include "engine/core/Time.h"

namespace game {
namespace {

// An index outside the list, or a missing image, leaves the picture as it is.
void ShowFrame(const std::vector<std::string>& frames, int frame, eng::Image* image) {
    if (image && frame >= 0 && frame < static_cast<int>(frames.size())) image->sprite = frames[frame];
}

} // namespace

void MainMenuBackground::Advance(float delta, float interval, float& phase, int& frame,
                                 const std::vector<std::string>& frames, eng::Image* image) {
    phase += delta;
    // A zero interval or an empty list would spin forever or show nothing: the picture then stays.
    if (interval <= 0 || frames.empty()) return;
    // The remainder stays in phase, so uneven frames do not slow the loop. With an interval of
    // 0.4, a phase of 0.3 and a delta of 0.6, the sum 0.9 gives two steps and leaves 0.1; in a
    // list of three, frame 2 goes to 0 and then 1.
    while (phase >= interval) {
        phase -= interval;
        frame = (frame + 1) % static_cast<int>(frames.size());
        ShowFrame(frames, frame, image);
    }
}

void MainMenuBackground::Start() {
    ShowFrame(smokeFrames, smokeFrame, smoke.Get());
    ShowFrame(frontFrames, frontFrame, front.Get());
}

void MainMenuBackground::Update() {
    float delta = eng::Time::deltaTime(services());
    Advance(delta, smokeInterval, smokePhase, smokeFrame, smokeFrames, smoke.Get());
    Advance(delta, frontInterval, frontPhase, frontFrame, frontFrames, front.Get());
}

void MainMenuBackground::Describe(eng::TypeBuilder<MainMenuBackground>& t) {
    t.Field("smokeFrames", &MainMenuBackground::smokeFrames)
        .Field("frontFrames", &MainMenuBackground::frontFrames);
    t.Field("smoke", &MainMenuBackground::smoke).Field("front", &MainMenuBackground::front);
    t.Field("sky", &MainMenuBackground::sky).Field("mid", &MainMenuBackground::mid);
    t.Field("cloud", &MainMenuBackground::cloud);
    t.Field("smokeInterval", &MainMenuBackground::smokeInterval);
    t.Field("frontInterval", &MainMenuBackground::frontInterval);
}

} // namespace game
