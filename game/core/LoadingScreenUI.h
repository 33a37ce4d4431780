#pragma once
// The picture a player sees while the next scene loads: made hidden in every scene that carries a game
// object, shown by whoever starts a scene change, and gone with its scene. While shown it turns its runner
// through the frames of its animation, so the screen never looks frozen.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace game {

class LoadingScreenUI : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "LoadingScreenUI";
    static constexpr const char* TEMPLATE = "UI/Loading Screen";
    static constexpr const char* CANVAS_NAME = "Canvas";
    static constexpr const char* RUNNER_CHILD = "Medal";

    // The scene's loading screen (held by the run's CoreState), none until Create made one.
    static LoadingScreenUI* instance();

    // The moving element: an image and the sprites it runs through, `framesPerSecond` of them a second.
    // `runner` empty: the image of the child named "Medal" (a template nested in another cannot name it).
    eng::Handle<eng::Image> runner;
    std::vector<std::string> frames;
    float framesPerSecond = 10;

    static void Describe(eng::TypeBuilder<LoadingScreenUI>& t);

    // Makes the scene's loading screen from "UI/Loading Screen" under "Canvas", hidden, unless the scene has
    // one already; null (with a message) when the scene has no canvas or the template cannot be made.
    static LoadingScreenUI* Create();
    // Show or hide the scene's loading screen, if it has one.
    static void Show();
    static void Hide();
    void _Show();
    void _Hide();

    // The frame of `frames` the runner shows now.
    int FrameIndex() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowFrame();

    float shownFor = 0; // seconds of frames since it was shown
};

} // namespace game
