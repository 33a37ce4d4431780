/*
 * Lists a root and its active descendants by recursion, appending without clearing `out`; an
 * inactive object drops its whole branch.
 */
#include "engine/ui/UiHierarchy.h"

namespace eng {

void UiHierarchy::Collect(GameObject* root, std::vector<GameObject*>& out) {
    if (!root || !root->ActiveInHierarchy()) return;
    out.push_back(root);
    for (Transform* child : root->transform().Children())
        Collect(child->gameObject(), out);
}

} // namespace eng
