/*
 * Joins an item's design row with the current player's holding and supplies the shared steps
 * around using an item: finding the game hub and user, showing a toast, and the checks that can
 * stop a use. The checks show their own toast or popup, so a caller that gets true just returns.
 * Missing items or users give neutral values here instead of failing.
 */
#include "hud/widgets/ItemFactor.h"

#include <string>

#include "controllers/GameController.h"
#include "controllers/GamePresenter.h"
#include "controllers/ItemController.h"
#include "core/LogAssist.h"
#include "data/Player.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "data/VipLevelData.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserJailComponent.h"
#include "model/user/UserVipComponent.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

ItemFactor::ItemFactor(int32_t itemID) : ItemData(Model::Item::Get(itemID)) {}

ItemFactor::ItemFactor(std::shared_ptr<const Model::Item> item) : ItemData(std::move(item)) {}

int32_t ItemFactor::Count() const {
    Model::User* user = ItemScreensUser();
    return user != nullptr && ItemData ? user->Inventory().GetItemCount(ItemData->ID()) : 0;
}

// Dereferences the instance untested, so without an argument the hub must already exist;
// ItemScreensUser calls Verify first for that reason.
Controller::GameController& ItemScreensGame(Controller::GameController* given) {
    return given != nullptr ? *given : *Controller::GameController::Instance();
}

Model::User* ItemScreensUser(Controller::GameController* given) {
    if (given == nullptr && !Controller::GameController::Verify()) return nullptr;
    // The raw pointer does not keep the user alive, so fetch it anew for each action instead of
    // storing it.
    return ItemScreensGame(given).CurrentUser().get();
}

void ShowItemToast(Model::ToastTrait trait, const std::string& target, int32_t number) {
    if (Controller::GameController::Verify()) {
        auto& presenter = Controller::GameController::Instance()->Presenter();
        // The presenter's callback wins if set; the UI manager is the fallback, and with neither
        // the toast is dropped.
        if (presenter.ShowToast) {
            presenter.ShowToast(trait, target, std::string(), number);
            return;
        }
    }
    if (UIManager::Verify()) UIManager::Instance()->ShowToast(trait, target, "", number);
}

bool CheckUtility::CheckRemainShieldTime(int32_t duration) {
    const int32_t remain = ItemScreensGame().Item().GetRemainShildTime();
    // An equal duration passes: with 3600 remaining, an item of 3600 goes ahead and one of 3599 is
    // stopped.
    if (duration >= remain) return false;
    ShowItemToast(Model::ToastTrait::NoUseShieldItem);
    return true;
}

// True hands the rest of the action to the popup: the caller must stop, and the work still to do
// belongs in `next`.
bool CheckUtility::CheckUseSheildWithReleaseAllCaptives(std::function<void()> next) {
    Model::User* user = ItemScreensUser();
    if (user == nullptr || user->Jail().Captives().Count() == 0) return false;
    if (UIManager::Verify())
        UIManager::Instance()->CreateBasicPopup(
            "ShieldHeroPrisoner", std::nullopt, Localization::Translator::Get("ShieldHeroPrisoner"), 0,
            nullptr, [next = std::move(next)](void*, EventArgs<CommonPopupBase*>&) {
                if (next) next();
            });
    return true;
}

bool CheckUtility::CheckCurrentValueIsMax(Model::ModifierTrait trait) {
    Model::User* user = ItemScreensUser();
    if (user == nullptr) return false;
    switch (trait) {
    case Model::ModifierTrait::AddVIPPointValue: {
        const auto& levels = Model::VipLevelData::All();
        // The number of levels serves as the key of the top one, so levels must be numbered from 1
        // without gaps: 10 rows look up level 10.
        const auto top = Model::VipLevelData::Get(static_cast<int32_t>(levels.size()));
        if (top && user->Vip().Exp() >= top->VipPoints()) {
            ShowItemToast(Model::ToastTrait::VIPLevelMax);
            return true;
        }
        return false;
    }
    case Model::ModifierTrait::AddLordXPValue: {
        const auto& last = Model::Player::MaxData();
        if (last && user->General().Level() >= last->Level()) {
            ShowItemToast(Model::ToastTrait::PlayerLevelMax);
            return true;
        }
        return false;
    }
    // Other traits have no maximum here; they are logged and not blocked, so callers should filter
    // first, as a use of an ordinary item would otherwise log an error.
    default:
        LogAssist::Error("CheckCurrentValueIsMax : UnExpected " + Model::ToString(trait));
        return false;
    }
}

Model::ItemTrait ToItemTrait(InventoryTab tab) {
    const int32_t value = static_cast<int32_t>(tab);
    // The range test comes before the cast, so a stray tab value cannot become an unrelated kind.
    // Buff, 1, becomes the kind with value 3; the four kinds must keep the values 2 to 5 in tab
    // order.
    if (value < 0 || value > 3) return Model::ItemTrait::Invalid;
    return static_cast<Model::ItemTrait>(value + 2);
}

} // namespace Tarnwick::Skarvo::Client
