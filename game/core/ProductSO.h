#pragma once
// One step of a shop upgrade line: its price, its icon, the step after it and which level it raises.

#include "engine/assets/Resources.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace game {

enum class ProductType : std::int32_t { HP = 0, Ability = 1 };

struct ProductSO : eng::Asset {
    std::int32_t price = 10; // medals
    std::string icon;        // sprite name; empty: no icon
    std::shared_ptr<ProductSO> next;
    // Written "productType" in the files: "type" there names the descriptor's own kind.
    ProductType type = ProductType::HP;

    static void Describe(eng::TypeBuilder<ProductSO>& t);
};

} // namespace game

template <> struct eng::EnumNames<game::ProductType> {
    static constexpr std::array<std::pair<game::ProductType, const char*>, 2> VALUES{{
        {game::ProductType::HP, "HP"},
        {game::ProductType::Ability, "Ability"},
    }};
};
