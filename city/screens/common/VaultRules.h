#pragma once

// What the vault shows of one resource, apart from its widgets: the stock against the protected amount as
// a bar from 0 to the protected amount, full (and drawn with the full gauge) once the stock reaches it; and
// the help popup ids of its rows. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/ModifierTrait.h"
#include "data/ResourceType.h"

namespace Tarnwick::Skarvo::Client::VaultRules {

struct Panel {
    std::string stockText;     // the stock, abbreviated
    std::string protectedText; // "$$보호량:{0}" with the protected amount, abbreviated
    int64_t sliderMax = 0;
    int64_t sliderValue = 0; // the stock, at most the bar's end
    bool fullGauge = false;  // stock at or above the protected amount
};

// Food 38 .. Mana 41; None for every other type.
Model::ModifierTrait ProtectionModifier(Model::ResourceType type);
Panel Bind(int64_t stock, int64_t protectedAmount);
// "Help" and the resource type's name.
std::string ResourceHelpID(Model::ResourceType type);
// "Help" and the item's name with apostrophes made blanks and every blank removed.
std::string CurrencyHelpID(std::string_view localisedName);

} // namespace Tarnwick::Skarvo::Client::VaultRules
