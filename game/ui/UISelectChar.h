#pragma once
// The character choice panel of the in-level display: its buttons cycle the spawner's characters or take the
// one shown, and it shows the hint that fits the level (a single character has nothing to cycle) and the way
// the player plays: the phone's hints once the screen is touched, the desktop's while keys or pads are used.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class PlayerSpawner;

class UISelectChar : public eng::Component {
public:
    eng::Handle<eng::GameObject> hint;
    eng::Handle<eng::GameObject> hintNoSelect;
    eng::Handle<eng::GameObject> hintMobile;
    eng::Handle<eng::GameObject> hintNoSelectMobile;
    bool inited = false;

    static void Describe(eng::TypeBuilder<UISelectChar>& t);

    // Bound to the panel's buttons.
    void PrevChar();
    void NextChar();
    void SelectChar();

    // Whether the phone's hints are the ones shown.
    bool PhoneHints() const { return phoneHints; }

protected:
    void Start() override;
    void Update() override;

private:
    // Looks for the level's character list; false while there is none yet.
    bool TryInit();
    void ShowHints();
    void FollowInputMode();
    static PlayerSpawner* Spawner();

    bool phoneHints = false;
    bool singleCharacter = false;
};

} // namespace game
