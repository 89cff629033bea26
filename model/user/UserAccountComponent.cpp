/*
 * Retires an account in two degrees: Disable clears the active flag, and abandoning also sets the
 * serial number and the lord's name aside in their old slots.
 */
#include "model/user/UserAccountComponent.h"

#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

void UserAccountComponent::SetStartingValues() {
    active = true;
    lastLoggedInCountry = std::string();
}

void UserAccountComponent::SetLastLoggedInCountry(const std::optional<std::string>& value) {
    if (!value || value->empty() || value == lastLoggedInCountry) return;
    lastLoggedInCountry = value;
}

void UserAccountComponent::DetachKvsn() {
    if (!kvsn) return;
    oldKvsn = std::move(kvsn);
    // A moved-from optional still counts as holding a value, so without the reset the account
    // would not read as detached.
    kvsn.reset();
}

void UserAccountComponent::Disable(bool abandon) {
    if (!active) return;
    active = false;
    if (!abandon) return;
    DetachKvsn();
    auto& general = GetUser().General();
    if (general.Name() && !general.Name()->empty()) {
        general.SetOldName(general.Name());
        general.SetName(std::nullopt);
    }
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
