#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Skarvo::Model {

// The shop an in-game purchase was made in.
enum class IngameShopTypes : int32_t {
    Shop = 0,
    SpecialDeal = 1,
    Trading = 2,
    DirectBuy = 3,
};

// The currency of an in-game purchase.
enum class IngameShopCurrencyTypes : int32_t {
    CashMoney = 0,
    AllianceCurrency = 1,
    Food = 2,
    Wood = 3,
    Iron = 4,
    Mana = 5,
};

std::string ToString(IngameShopTypes value);
std::string ToString(IngameShopCurrencyTypes value);

} // namespace Tarnwick::Skarvo::Model
