#pragma once
// A trigger area bound in data: when a collider enters (or leaves) the trigger collider on this object, the
// bound events fire. An empty tag lets everything through; otherwise only objects with that tag count.

#include "engine/assets/EventBinding.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace eng {

class Trigger : public Component {
public:
    static constexpr const char* TYPE_NAME = "Trigger";

    std::vector<EventBinding> onEnter;
    std::vector<EventBinding> onExit;
    std::string tag;

    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

    static void Describe(TypeBuilder<Trigger>& t) {
        t.Field("onEnter", &Trigger::onEnter);
        t.Field("onExit", &Trigger::onExit);
        t.Field("tag", &Trigger::tag);
    }

private:
    bool Accepts(const Collider2D* other) const;
};

// The scene components levels and sandboxes use (Trigger, LogMessage, KeyPusher).
void RegisterSceneTypes();

} // namespace eng
