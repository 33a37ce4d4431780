#pragma once
// The list of save slots: one entry per slot, in slot order, rebuilt whenever the list opens. "extra" (or an
// entry's delete button) asks to delete the slot that last held the selection.

#include "game/ui/SlotUI.h"

#include "game/ui/FrameUI.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <vector>

namespace game {

class SlotSelectUI : public FrameUI {
public:
    std::vector<eng::Handle<SlotUI>> slots;

    static void Describe(eng::TypeBuilder<SlotSelectUI>& t);

    // Fills entry i with slot i.
    void Init();
    // The delete dialog's confirmation: the selected slot's save goes, and the list opens again, rebuilt.
    void OnDeleteSelected();

protected:
    void Start() override;
    void Update() override;
};

} // namespace game
