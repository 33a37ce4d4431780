#pragma once
// Sounds for a scene's controls: one when the selection changes, one for the click operation that buttons
// bind in data. Clips are resource paths ("Audio/Sounds/switch").

#include "engine/core/Delegate.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace eng {

class UiSounds : public Component {
public:
    static constexpr const char* TYPE_NAME = "UiSounds";

    std::string selectSound;
    std::string clickSound;

    static void Describe(TypeBuilder<UiSounds>& t);

    void PlaySelect();
    void PlayClick();
    int Played() const { return played; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Play(const std::string& clip);

    DelegateId subscription = 0;
    int played = 0;
};

} // namespace eng
