#pragma once
// The credits scene: the credits' own music, no ambience, and back to the main menu through the loading
// screen on any key, mouse or pad button or touch that goes down while the credits are up. A key still held
// from the press that opened the credits does not count until it is pressed again.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class CreditsController : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "CreditsController";
    static constexpr const char* MUSIC = "@Velmar Credits";
    static constexpr float MUSIC_VOLUME = 1;

    static void Describe(eng::TypeBuilder<CreditsController>&) {}

    bool IsLeaving() const { return leaving; }

protected:
    void Start() override;
    void Update() override;

private:
    bool AnyPress() const;

    bool leaving = false;
};

} // namespace game
