/*
 * Turns one resource's figures, and the names of resources and currencies, into what the vault
 * shows and opens; it keeps no state, so each rebinding can simply call it again.
 */
#include "city/screens/common/VaultRules.h"

#include <algorithm>

#include "data/Translator.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client::VaultRules {

Model::ModifierTrait ProtectionModifier(Model::ResourceType type) {
    const int32_t value = static_cast<int32_t>(type);
    return value >= 1 && value <= 4 ? static_cast<Model::ModifierTrait>(value + 37)
                                    : Model::ModifierTrait::None;
}

Panel Bind(int64_t stock, int64_t protectedAmount) {
    Panel panel;
    panel.stockText = UITextExtension::AsOmittedString(stock);
    panel.protectedText =
        Localization::Translator::Get("$$보호량:{0}", {UITextExtension::AsOmittedString(protectedAmount)});
    // The floor of 0 comes first because std::clamp needs an upper bound no lower than its lower
    // one. Stock 500 against 2000 gives 500 of 2000, not full; 2500 gives 2000 of 2000, full; 0
    // against 0 counts as full.
    panel.sliderMax = std::max<int64_t>(0, protectedAmount);
    panel.sliderValue = std::clamp<int64_t>(stock, 0, panel.sliderMax);
    panel.fullGauge = stock >= protectedAmount;
    return panel;
}

std::string ResourceHelpID(Model::ResourceType type) {
    return "Help" + Model::ToString(type);
}

std::string CurrencyHelpID(std::string_view localisedName) {
    std::string name(localisedName);
    // "Miner's Coin" becomes "Miner s Coin", then "HelpMinersCoin".
    std::replace(name.begin(), name.end(), '\'', ' ');
    std::erase(name, ' ');
    return "Help" + name;
}

} // namespace Tarnwick::Skarvo::Client::VaultRules
