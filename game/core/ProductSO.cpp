/*
 * Binds the descriptor's file keys to its members, with productType filling the type member.
 */
#include "game/core/ProductSO.h"

namespace game {

void ProductSO::Describe(eng::TypeBuilder<ProductSO>& t) {
    t.Field("price", &ProductSO::price).Field("icon", &ProductSO::icon).Field("next", &ProductSO::next);
    t.Field("productType", &ProductSO::type);
}

} // namespace game
