/*
 * Works out whether the player can take a family's next level, by running a Requirement over its
 * reduced cost and its prerequisite. Evaluate keeps the whole result for the upgrade popup;
 * NodeColor keeps just the verdict.
 */
#include "city/screens/research/AcademyUpgradeState.h"

#include "controllers/GameController.h"
#include "data/Cost.h"
#include "data/Research.h"
#include "data/Translator.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"

namespace Tarnwick::Skarvo::Client::AcademyUpgrade {

AcademyUpgradeState Evaluate(const ResearchFactor& factor, std::shared_ptr<ICityQueueHelper> academy,
                             RequirementClick shorten, std::function<void()> updated) {
    AcademyUpgradeState state;
    auto* game = Controller::GameController::Instance();
    const auto user = game != nullptr ? game->CurrentUser() : nullptr;
    const auto next = factor.NextResearchData();
    const auto cost = factor.NextResearchCost();
    // With no player, next level or cost, the default state is returned: valid is false, there are
    // no rows and both buttons are off.
    if (!user || !next || !cost) return state;
    state.valid = true;
    state.instantCash = cost->GetInstantCash(user->Inventory().Resource(), 0);
    // Already shortened by the player's research speed, since NextResearchCost reduced it.
    state.researchTime = cost->Time();
    Requirement requirement(
        *game, cost, next->Prerequisite(), std::move(academy), Localization::Translator::Get("$$연구"),
        AssetAssist::LoadIcon("Icon_128_CityInfo"), std::move(shorten), std::move(updated), nullptr);
    state.rows = requirement.ScrollListData();
    state.isInstantable = requirement.IsInstantable();
    state.isSatisfied = requirement.IsSatisfied();
    return state;
}

StringColor NodeColor(const ResearchFactor& factor) {
    // Must come first: the last level has no next row and would fall through to red.
    if (factor.IsLevelMaximum()) return StringColor::Beige;
    auto* game = Controller::GameController::Instance();
    const auto next = factor.NextResearchData();
    const auto cost = factor.NextResearchCost();
    if (game == nullptr || !next || !cost) return StringColor::Red;
    // The null academy leaves out the queue row, and the texts and callbacks are empty because no
    // rows are shown.
    Requirement requirement(*game, cost, next->Prerequisite(), nullptr, std::string(), nullptr, nullptr,
                            nullptr, nullptr);
    return requirement.IsSatisfied() ? StringColor::Green : StringColor::Red;
}

} // namespace Tarnwick::Skarvo::Client::AcademyUpgrade
