#pragma once
// The registration of the level screens (pause menu, completion screen, failed-attempt panel, the shop's
// stand-in), and the few things the three screens share.
//
// The screens find their parts by name below their own object instead of by references in their templates:
// a template nested in another (the in-level display nests all three) resolves references from the outer
// root, where a screen's own paths mean nothing. So a screen works the same alone or nested.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

void RegisterLevelScreensTypes();

namespace level_screens {

// The object at `path` ("Panel/Resume") below `screen`'s object, or null.
eng::GameObject* FindPart(const eng::Component& screen, const std::string& path);

template <class T> T* FindPartComponent(const eng::Component& screen, const std::string& path) {
    eng::GameObject* part = FindPart(screen, path);
    return part ? part->GetComponent<T>() : nullptr;
}

// Runs `onClick` whenever the button at `path` is clicked, tapped or submitted. A screen whose template
// lacks the button still opens, with a warning naming the screen and the path; the result is then null.
eng::Button* HookButton(const eng::Component& screen, const std::string& path, std::function<void()> onClick);

// Links the buttons into a ring: each one's next neighbour is the one after it (down, or right), and the
// last leads back to the first, so a move never ends on nothing. Missing buttons are skipped.
void LinkRing(const std::vector<eng::Button*>& buttons, bool vertical);

} // namespace level_screens
} // namespace game
