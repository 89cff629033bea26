/*
 * Reads the current player's resource state for the bar template and formats the amounts its
 * buttons show.
 */
#include "city/screens/common/UIResourceBar.h"

#include "hud/UIBaseHUD.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

void SetResourceValue(UIResourceButton& button, int64_t value, bool isOmitted) {
    button.SetText(isOmitted ? UITextExtension::AsOmittedString(value)
                             : UITextExtension::AsCommaString(value));
}

ResourceGathering ResourceGathering::OfCurrentUser() {
    const Model::User* user = UIBaseHUD::CurrentUser();
    if (user == nullptr) return {};
    const auto& inventory = user->Inventory();
    return {inventory.CanGather(Model::PlantationTrait::Iron),
            inventory.CanGather(Model::PlantationTrait::Mana)};
}

// The order is a contract with UIResourceBar::UpdateResource, which reads index 0 as food and 3 as
// mana. Iron and mana are returned even while the player cannot gather them.
std::array<int64_t, 4> CurrentUserResources() {
    Model::User* user = UIBaseHUD::CurrentUser();
    if (user == nullptr) return {};
    const auto& resource = user->Inventory().Resource();
    return {resource.Food(), resource.Wood(), resource.Iron(), resource.Mana()};
}

} // namespace Tarnwick::Skarvo::Client
