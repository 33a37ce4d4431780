#pragma once
// A key: whatever the level's layers let touch it takes it, and it opens its doors, once.
#include "game/objects/Door.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

namespace game {

class DoorKey : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "DoorKey";
    static constexpr const char* SOUND = "pick";

    eng::Handle<Door> door;
    std::vector<eng::Handle<Door>> doors;

    static void Describe(eng::TypeBuilder<DoorKey>& t) {
        t.Field("door", &DoorKey::door).Field("doors", &DoorKey::doors);
    }

    void OnTriggerEnter2D(eng::Collider2D* other) override;

protected:
    void Start() override;

private:
    bool taken = false;
};

} // namespace game
