#pragma once
// A selectable that acts when clicked, tapped or submitted: the handlers bound in data (`onClick`, each a
// target object and an operation) and those added in code (`onClicked`) run in that order.

#include "engine/assets/EventBinding.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace eng {

using OnClickDel = MulticastDel<>;

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static constexpr const char* TYPE_NAME = "Button";

    std::vector<EventBinding> onClick;
    OnClickDel onClicked;

    static void Describe(TypeBuilder<Button>& t);

    // Runs the click handlers when the button is interactable; true when it did.
    bool Press();
    // Press for data and animation events, which call operations without a result.
    void Click() { Press(); }

    void OnPointerClick(const PointerEventData& event) override;
    void OnSubmit() override;
};

} // namespace eng
