#pragma once
// The handshake between the player spawner and a character while the player picks one: the spawner asks the
// character to materialise or to fade out, and hears through the fade-out callbacks when the fade-out has
// ended (the character's animation event OnFadeOut calls them), so it can put the next character in its
// place.
#include "engine/core/Delegate.h"

namespace game {

// Callbacks with no arguments and no result, told when a fade-out (or an appear) animation has ended.
using OnFadeOutDel = eng::MulticastDel<>;

class IChangable {
public:
    virtual ~IChangable() = default;

    // Returns the id that removes the callback again.
    virtual eng::DelegateId AddOnFadeOutEvent(OnFadeOutDel::Handler callback) = 0;
    virtual void RemoveOnFadeOutEvent(eng::DelegateId id) = 0;
    virtual void Appear() = 0;
    virtual void FadeOut() = 0;
    // Called at the end of the fade-out animation; calls the fade-out callbacks.
    virtual void OnFadeOut() = 0;
};

} // namespace game
