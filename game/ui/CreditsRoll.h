#pragma once
// The names rolling up the credits: a text, filled from a text key at start-up, whose rectangle climbs at
// `speed` canvas units a second from `fromY` to `toY`, then starts again from the bottom.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

class CreditsRoll : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "CreditsRoll";

    eng::Handle<eng::Text> text;
    std::string key = "credits-roll";
    float speed = 60;
    float fromY = -900;
    float toY = 1500;

    static void Describe(eng::TypeBuilder<CreditsRoll>& t) {
        t.Field("text", &CreditsRoll::text)
            .Field("key", &CreditsRoll::key)
            .Field("speed", &CreditsRoll::speed)
            .Field("fromY", &CreditsRoll::fromY)
            .Field("toY", &CreditsRoll::toY);
    }

protected:
    void Start() override;
    void Update() override;
};

} // namespace game
