#pragma once
// One side of the arena the bikers come from: asked to, it shows its arrow for createDelay seconds, then
// hides it and sends a biker from its spawn point towards its destroyer. It counts as busy from the warning
// until that biker is gone.
#include "game/bosses/HMMotoSwineArrow.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace game {

class MotoSwine;

class HMMotoSwineCreator : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "HMMotoSwineCreator";
    static constexpr const char* SOUND_WARNING = "hermajor-horn";
    static constexpr float SOUND_VOLUME = 0.6f;

    eng::Handle<HMMotoSwineArrow> hmArrow;
    eng::Handle<eng::GameObject> spawnPoint;
    eng::Handle<eng::GameObject> destroyer;
    std::string motoSwinePref;
    bool isLeft = false;
    float createDelay = 2;

    static void Describe(eng::TypeBuilder<HMMotoSwineCreator>& t) {
        t.Field("hmArrow", &HMMotoSwineCreator::hmArrow)
            .Field("spawnPoint", &HMMotoSwineCreator::spawnPoint)
            .Field("destroyer", &HMMotoSwineCreator::destroyer)
            .Field("motoSwinePref", &HMMotoSwineCreator::motoSwinePref)
            .Field("isLeft", &HMMotoSwineCreator::isLeft)
            .Field("createDelay", &HMMotoSwineCreator::createDelay);
    }

    bool IsActive() const { return isActive; }
    float CreateTime() const { return createTime; }
    MotoSwine* Biker() const { return biker.Get(); }

    void Activate();
    void Disable();

protected:
    void Start() override;
    void Update() override;

private:
    void Create();

    eng::Handle<MotoSwine> biker;
    float createTime = 0;
    bool isActive = false;
};

} // namespace game
