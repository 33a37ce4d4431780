#pragma once
// An on-screen hint that shows the controls of the device in use: one of three groups (keyboard, Xbox-style
// pad, PlayStation-style pad), set in the scene. The panel starts hidden; whenever it is shown it keeps
// the group in step with the device the player last used.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class ControllsHint : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "ControllsHint";

    static void Describe(eng::TypeBuilder<ControllsHint>& t);

    eng::Handle<eng::GameObject> containerPC;
    eng::Handle<eng::GameObject> containerXBOX;
    eng::Handle<eng::GameObject> containerPS;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowCurrentGroup();
};

} // namespace game
