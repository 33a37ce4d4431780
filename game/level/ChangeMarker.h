#pragma once
// The coloured marker at the spawn point during the character choice: big while a character materialises,
// small once it stands there. Each colour list holds the small picture at 0 and the big one at 1.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

class ChangeMarker : public eng::Component {
public:
    static constexpr int SMALL = 0;
    static constexpr int BIG = 1;

    std::vector<std::string> blue;
    std::vector<std::string> orange;
    std::vector<std::string> red;

    static void Describe(eng::TypeBuilder<ChangeMarker>& t) {
        t.Field("blue", &ChangeMarker::blue)
            .Field("orange", &ChangeMarker::orange)
            .Field("red", &ChangeMarker::red);
    }

    // By the player descriptor's name: "Gorvan" red, "Marvik" blue, "Drubek" orange.
    void SetSmallSprite(const std::string& name) { Show(name, SMALL); }
    void SetBigSprite(const std::string& name) { Show(name, BIG); }
    const std::vector<std::string>* ColourOf(const std::string& name) const;

private:
    void Show(const std::string& name, int index);
};

} // namespace game
