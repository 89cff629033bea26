/*
 * Carries the player's territory actions to the server and the server's territory notices into the
 * current alliance's model. The constructor binds each notice to a Process method, and these
 * methods drop the notice when there is no alliance. Player actions check grade, stock or model
 * rules first and leave through Fail when refused; the code after a Fail relies on it not
 * returning. Repairs differ from the other actions: nothing is paid until the answer arrives,
 * which also names the resource kind the next repair costs. Screens are reached through scene
 * interfaces and optional presenter hooks, so a scene lacking them misses the display but not the
 * model change.
 */
#include "controllers/AllianceTerritoryController.h"

#include <algorithm>
#include <string>

#include "app/scenes/SceneManager.h"
#include "controllers/AllianceController.h"
#include "controllers/Fail.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "controllers/WorldController.h"
#include "core/Logger.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "data/AllianceBuilding.h"
#include "data/Cost.h"
#include "data/ItemCurrencyTrait.h"
#include "data/ModifierTrait.h"
#include "data/Resource.h"
#include "data/ResourceTypeExtension.h"
#include "data/TextKey.h"
#include "data/ToastTrait.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceDonation.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceStatusComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/world/AllianceSite.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "net/codec/AllianceCodecs.h"

namespace Tarnwick::Skarvo::Client::Controller {

using Model::AllianceMemberGrade;
using Model::ResourceType;
using Model::World::TileDetails::ElitePlantationSummary;

namespace {
// Callers may pass an empty callback; calling an empty std::function directly would throw
// std::bad_function_call.
void Run(const std::function<void()>& action) {
    if (action) action();
}

// A missing cost and a cost without a resource part both count as 0, so need and done can be
// compared without null checks. With a need of 500 and nothing paid yet, done reads as 0.
int32_t ResourceOf(const std::shared_ptr<const Model::Cost>& cost, ResourceType type) {
    return cost && cost->Resource() ? cost->Resource()->GetValue(type) : 0;
}

// The items are held in a local because the count pointer refers into them; the local has to live
// until the count is read. A missing cost or an item not listed counts as 0.
int32_t ItemOf(const std::shared_ptr<const Model::Cost>& cost, int32_t itemID) {
    if (!cost) return 0;
    const auto items = cost->Items();
    const int32_t* count = items.TryGet(itemID);
    return count ? *count : 0;
}

// The four kinds a resource amount can be paid in.
// Every donation costs one preparation point: none left refuses it before anything changes.
void RequirePreparationPoint(Model::User& user) {
    if (user.Alliance().PreparationPoint() < 1) Fail(ExceptionCode::AllianceTerritoryInsufficientPoint);
}

// Both ends are included, so this holds only while the payable kinds stay contiguous from Food to
// Mana in the enum. Repair uses it on the raw number of the answer, before casting it to
// ResourceType.
bool IsResourceKind(int32_t number) {
    return number >= static_cast<int32_t>(ResourceType::Food) &&
           number <= static_cast<int32_t>(ResourceType::Mana);
}
} // namespace

// The handlers capture this, so the controller must stay alive as long as the net can deliver
// notices. Each lambda takes the notice's values in the order the notice sends them.
AllianceTerritoryController::AllianceTerritoryController(GameController& game) : game(game) {
    auto& net = game.Net();
    Wire::Register(net, Notices::Territory::PrepareResource,
                   [this](int32_t buildingID, int32_t type, int32_t amount) {
                       ProcessPrepareResource(buildingID, static_cast<ResourceType>(type), amount);
                   });
    Wire::Register(net, Notices::Territory::PrepareItem,
                   [this](int32_t buildingID, int32_t itemID) { ProcessPrepareItem(buildingID, itemID); });
    Wire::Register(net, Notices::Territory::Locate,
                   [this](int32_t buildingID, Model::World::Coordinate location, DateTime time) {
                       ProcessLocateBuilding(buildingID, location, time);
                   });
    Wire::Register(net, Notices::Territory::Upgrade,
                   [this](int32_t buildingID, DateTime time) { ProcessUpgradeBuilding(buildingID, time); });
    Wire::Register(net, Notices::Territory::Destroy,
                   [this](int32_t siteKey) { ProcessDestroyBuilding(siteKey); });
    Wire::Register(net, Notices::Territory::Complete,
                   [this](int32_t siteKey) { ProcessConstructionComplete(siteKey); });
    // The first number is a building family here, while the notices above carry a building ID or a
    // site key.
    Wire::Register(net, Notices::Territory::ShortenContruction,
                   [this](int32_t family, int32_t seconds) { ProcessShorten(family, seconds); });
    Wire::Register(net, Notices::Territory::UpdateDurability, [this](int32_t siteKey, int32_t durability) {
        ProcessUpdateDurability(siteKey, durability);
    });
    Wire::Register(net, Notices::Territory::RefreshElitePlantation,
                   [this](const ElitePlantations& list) { ProcessRefreshElitePlantation(list); });
    Wire::Register(net, Notices::Territory::UpdateElitePlantation,
                   [this](const ElitePlantationSummary& summary) { ProcessUpdateElitePlantation(summary); });
}

// Passes on the game's own pointer by reference, so a change of alliance shows at the next call.
// Holding the reference does not keep the alliance alive.
const std::shared_ptr<Model::Alliance>& AllianceTerritoryController::Alliance() const {
    return game.CurrentAlliance();
}

Model::User& AllianceTerritoryController::User() const {
    return game.LoggedInUser();
}

// For paths that touch the alliance before or without a grade check: Destroy, ProcessRepair and
// the bank deposit. The notice handlers test Alliance() themselves, because for them a missing
// alliance is no error.
Model::Alliance& AllianceTerritoryController::RequireAlliance() const {
    const auto& alliance = Alliance();
    if (!alliance) Fail(ExceptionCode::AllianceNotMember);
    return *alliance;
}

void AllianceTerritoryController::CheckMember(AllianceMemberGrade grade) const {
    game.Alliance().CheckMember(grade);
}

// Families are compared rather than IDs, so whichever building ID of the capital's family is asked
// for, Master is needed. Destroy cannot use this, as it starts from a site key, and reads the
// building's trait instead.
void AllianceTerritoryController::CheckBuildingGrade(int32_t buildingID) const {
    CheckMember(Model::AllianceBuilding::GetFamilyID(buildingID) == Model::AllianceBuilding::CapitalFamilyID()
                    ? AllianceMemberGrade::Master
                    : AllianceMemberGrade::Manager);
}

// ---- Scene refreshes ----

void AllianceTerritoryController::RefreshTerritory() const {
    // The cast gives null when the running scene does not implement the interface. The user is
    // tested as well, because the alliance ID is read through it.
    auto* handler = SceneManager::Instance()->SceneCast<IAllianceTerritoryHandler>();
    if (handler && game.CurrentUser())
        handler->RefreshAllianceTerritory(game.CurrentUser()->Alliance().AllianceID());
}

// Does nothing when the current scene has no territory screens, so the notice handlers can call it
// from whichever scene is running.
void AllianceTerritoryController::RefreshTerritoryUI() const {
    if (auto* handler = SceneManager::Instance()->SceneCast<IAllinaceTerritoryUIHandler>())
        handler->RefershAllianceTerritoryUI();
}

// ---- Donations ----

int32_t AllianceTerritoryController::Prepare(int32_t buildingID, ResourceType resourceType,
                                             std::function<void()> refresh) {
    // This check also proves that there is an alliance, which the plain dereference of Alliance()
    // below depends on. Keep it first.
    CheckMember(AllianceMemberGrade::Intern);
    auto& user = User();
    RequirePreparationPoint(user);
    auto& territory = Alliance()->Territory();
    const auto building = Model::AllianceBuilding::Get(buildingID);
    if (!building) Fail(ExceptionCode::AllianceBuildingInvalidID);
    const auto necessary = territory.GetNecessaryCost(*building);
    // No cost means there is nothing to donate towards. The refresh has to run before Fail, since
    // nothing after Fail is reached; the caller's screen can then drop its outdated state.
    if (!necessary) {
        Run(refresh);
        Fail(ExceptionCode::AllianceBuildingInvalidResourceAmount);
    }
    // The needed cost belongs to the single building, but what has been given so far is kept per
    // family, hence the two different lookups.
    const int32_t family = Model::AllianceBuilding::GetFamilyID(buildingID);
    const int32_t need = ResourceOf(necessary, resourceType);
    const int32_t done = ResourceOf(territory.GetCurrentCost(family), resourceType);
    // Also refuses a resource the cost does not contain: need and done are then both 0, and 0 >= 0
    // counts as full.
    if (done >= need) {
        Run(refresh);
        Fail(ExceptionCode::AllianceBuildingResourceFull);
    }
    // A table without servings leaves only the whole remainder to give.
    const int32_t servings = territory.GetNecessaryServing(*building);
    // One serving, capped by what is missing, so the total never passes the need. With a need of
    // 1005 in 10 servings, a serving is 100; after ten of them done is 1000 and the next donation
    // gives the last 5.
    const int32_t amount = servings > 0 ? std::min(need / servings, need - done) : need - done;

    // The territory's own rule and the player's stock are checked before anything changes, so a refused
    // donation spends no point and sends nothing.
    // The donation by the model's rule, which the server takes on its copies too.
    Model::DonateResource(user, *Alliance(), buildingID, resourceType, amount);
    Wire::Send(game.Net(), Routes::Territory::PrepareResource, buildingID, static_cast<int32_t>(resourceType),
               amount);
    // Runs after the model has taken the donation, so a screen that reads the territory again sees
    // the new amounts.
    Run(refresh);
    return amount;
}

int32_t AllianceTerritoryController::Prepare(int32_t buildingID, int32_t itemID,
                                             std::function<void()> refresh) {
    CheckMember(AllianceMemberGrade::Intern);
    auto& user = User();
    RequirePreparationPoint(user);
    auto& territory = Alliance()->Territory();
    const auto building = Model::AllianceBuilding::Get(buildingID);
    if (!building) Fail(ExceptionCode::AllianceBuildingInvalidID);
    const int32_t family = Model::AllianceBuilding::GetFamilyID(buildingID);
    // There is no separate refusal for a missing cost here: ItemOf turns it into a need of 0,
    // which the test below treats as full. With a need of 3 and 2 given, one more item passes and
    // the one after it is refused.
    const int32_t need = ItemOf(territory.GetNecessaryCost(*building), itemID);
    const int32_t done = ItemOf(territory.GetCurrentCost(family), itemID);
    if (done >= need) {
        Run(refresh);
        Fail(ExceptionCode::AllianceBuildingResourceFull);
    }
    Model::DonateItem(user, *Alliance(), buildingID, itemID);
    Wire::Send(game.Net(), Routes::Territory::PrepareItem, buildingID, itemID);
    Run(refresh);
    return 1;
}

// ---- Placing, upgrading, destroying ----

void AllianceTerritoryController::Locate(int32_t buildingID, Model::World::Coordinate location,
                                         std::function<void(bool)> callback) {
    // The grade is checked before the request leaves. The model is not touched here;
    // ProcessLocateBuilding does that.
    CheckBuildingGrade(buildingID);
    const auto request = Wire::Request(game.Net(), Routes::Territory::Locate, buildingID, location);
    // Without a callback the request still goes out, but its reply is not looked at.
    if (callback) Wire::OnComplete<bool>(request, Wire::Caller(request, std::move(callback)));
}

void AllianceTerritoryController::Upgrade(int32_t buildingID) {
    CheckBuildingGrade(buildingID);
    Wire::Send(game.Net(), Routes::Territory::Upgrade, buildingID);
}

void AllianceTerritoryController::Destroy(int32_t siteKey, std::function<void()> updater) {
    const auto& territory = RequireAlliance().Territory();
    // TryGet gives null for an unknown key, and an entry may itself be empty; both are refused the
    // same way. The site is needed before the grade check, because its building decides which
    // grade applies.
    const auto* found = territory.Sites().TryGet(siteKey);
    if (!found || !*found) Fail(ExceptionCode::AllianceBuildingInvalidKey);
    const auto building = (*found)->Building();
    CheckMember(building && building->Trait() == Model::AllianceBuildingTrait::Capital
                    ? AllianceMemberGrade::Master
                    : AllianceMemberGrade::Manager);
    // Keeps the site's key rather than the site, as it runs only when the player confirms,
    // possibly much later. The updater runs straight after the send without waiting for the
    // Destroy notice, so it must not count on the site being gone from the model.
    auto confirm = [this, siteKey, updater = std::move(updater)] {
        Wire::Send(game.Net(), Routes::Territory::Destroy, siteKey);
        Run(updater);
    };
    // Without a popup hook nobody can confirm, so the request is logged and dropped: nothing is
    // sent and updater does not run.
    if (game.Presenter().CreateBasicPopup)
        game.Presenter().CreateBasicPopup("AllianceBuildingDestroy", std::move(confirm));
    else
        Logger::Info("The destruction of site {0} waits for a confirmation no screen can ask",
                     {FormatArg(siteKey)});
}

// ---- Repairs ----

void AllianceTerritoryController::RepairCapital(int32_t buildingKey, ResourceType resourceType,
                                                int32_t amount, std::function<void()> completeAction) {
    Repair(buildingKey, resourceType, amount, true, std::move(completeAction));
}

void AllianceTerritoryController::RepairFlag(int32_t buildingKey, ResourceType resourceType, int32_t amount,
                                             std::function<void()> completeAction) {
    Repair(buildingKey, resourceType, amount, false, std::move(completeAction));
}

// Shared path of both repairs. The capital flag selects which of the member's two repair cost
// types is compared with resourceType and, after the answer, replaced by the next one.
void AllianceTerritoryController::Repair(int32_t buildingKey, ResourceType resourceType, int32_t amount,
                                         bool capital, std::function<void()> completeAction) {
    auto& user = User();
    const ResourceType required =
        capital ? user.Alliance().CapitalRepairCostType() : user.Alliance().FlagRepairCostType();
    if (resourceType != required)
        Fail(capital ? ExceptionCode::AllianceBuildingInvalidResourceTrait
                     : ExceptionCode::GeneralInsufficientResource);
    // Short stock ends in a toast instead of a Fail: no request leaves and completeAction does not
    // run. An amount of 0 or less takes the same way out, before the inventory is asked.
    if (amount <= 0 || !user.Inventory().Available(resourceType, amount)) {
        if (game.Presenter().ShowToast)
            game.Presenter().ShowToast(Model::ToastTrait::NoResource,
                                       Model::ResourceTypeExtension::GetName(resourceType), std::string(), 0);
        return;
    }
    const auto request = Wire::Request(game.Net(), Routes::Territory::Repair, buildingKey,
                                       static_cast<int32_t>(resourceType), amount);
    // The answer is the number of the resource kind the next repair will cost. The user is looked
    // up again inside the callback instead of being captured, because the answer comes later.
    Wire::OnComplete<int32_t>(
        request, [this, buildingKey, resourceType, amount, capital,
                  completeAction = Wire::Caller(request, std::move(completeAction))](int32_t next) {
            // An unknown number stops the whole local update: the cost type, the stock, the site
            // and completeAction are all left as they are.
            if (!IsResourceKind(next)) {
                Logger::Error("Repair Necessary ResourceType is invalid.");
                return;
            }
            auto& member = User().Alliance();
            if (capital)
                member.SetCapitalRepairCostType(static_cast<ResourceType>(next));
            else
                member.SetFlagRepairCostType(static_cast<ResourceType>(next));
            // This can leave through Fail when the alliance or the site is gone by the time of the
            // answer. The next cost type is already stored by then, and completeAction is skipped.
            ProcessRepair(buildingKey, resourceType, amount);
            Run(completeAction);
        });
}

void AllianceTerritoryController::ProcessRepair(int32_t buildingKey, ResourceType resourceType,
                                                int32_t amount) {
    auto& user = User();
    auto& territory = RequireAlliance().Territory();
    const auto* found = territory.Sites().TryGet(buildingKey);
    if (!found || !*found) Fail(ExceptionCode::AllianceBuildingInvalidKey);
    const auto site = *found;
    const auto building = site->Building();
    // The server took the donation: a site already at full durability, or a donation of another size,
    // raises nothing but is still paid for.
    if (building && site->Durability() < building->Durability() &&
        amount == territory.GetNecessaryRepairAmount(*site, resourceType))
        territory.Repair(buildingKey, resourceType, amount);
    user.Inventory().IncreaseResource(resourceType, -amount);
    // Medals are credited whether or not the durability rose. If 200 were necessary and 300 were
    // given, the site stays as it was, the stock loses 300 and the medals still arrive. A site
    // without building data gives 0 medals and an empty name in the toast.
    const int32_t medals = building ? building->PointMedalReward() : 0;
    user.Inventory().AddSubCurrency(Model::ItemCurrencyTrait::Medal, medals);
    const std::string text =
        TextKey::Get("AllianceRepairContributed",
                     {FormatArg(Model::ResourceTypeExtension::GetName(resourceType)), FormatArg(amount),
                      FormatArg(building ? building->Name() : std::string()), FormatArg(medals)});
    if (game.Presenter().ShowToast)
        game.Presenter().ShowToast(Model::ToastTrait::AllianceRepairContributed, text, std::string(), 0);
}

// ---- Preparation points and the bank ----

void AllianceTerritoryController::RechargePreparationPoint() {
    // The model's rule (full points, gold short) refuses before the request leaves.
    User().Alliance().RechargePreparationPoint();
    Wire::Send(game.Net(), Routes::Territory::RechargePreparationPoint);
    RefreshTerritoryUI();
}

void AllianceTerritoryController::DepositResourceToBank(const Model::Resource& resource) {
    auto& user = User();
    const auto& status = RequireAlliance().Status();
    auto& member = user.Alliance();
    const int64_t weight = resource.TotalWeight();
    // The sum is widened to 64 bits before adding, so large amounts cannot overflow. Reaching the
    // limit exactly is allowed: with a limit of 1000 and 900 deposited today, a weight of 100
    // passes and 101 is refused.
    if (status.GetFinalValue(Model::ModifierTrait::CapacityDailyDepositValue, 0) <
        int64_t{member.DailyDepositAmount()} + weight)
        Fail(ExceptionCode::AllianceBuildingDailyDepositResourceFull);
    // The same comparison against the weight already saved. When both limits are exceeded, the
    // daily one is reported.
    if (status.GetFinalValue(Model::ModifierTrait::CapacityAllianceBankValue, 0) <
        int64_t{member.SavingResource().TotalWeight()} + weight)
        Fail(ExceptionCode::AllianceBuildingDepositResourceFull);
    // The stock must cover it before the server is asked.
    member.CheckDepositSavingResource(resource);
    // The message gets its own clone of the resource. The local booking follows the send, which is
    // why the check has to come before it: a refusal at the booking would come after the server
    // had been asked.
    Wire::Send(game.Net(), Routes::Territory::DepositResourceToBank, resource.Clone());
    member.DepositSavingResource(resource);
    RefreshTerritoryUI();
}

// Needs no alliance, unlike the deposit, whose limits come from the alliance's status; here the
// member's own savings decide.
void AllianceTerritoryController::WithdrawResourceToBank(const Model::Resource& resource) {
    auto& member = User().Alliance();
    if (!member.SavingResource().Available(resource))
        Fail(ExceptionCode::AllianceBuildingInsufficientSavingResource);
    member.CheckWithdrawSavingResource(resource);
    Wire::Send(game.Net(), Routes::Territory::WithdrawResourceToBank, resource.Clone());
    member.WithdrawSavingResource(resource);
    RefreshTerritoryUI();
}

// ---- Notices ----

void AllianceTerritoryController::ProcessPrepareResource(int32_t buildingID, ResourceType resourceType,
                                                         int32_t amount) {
    if (!Alliance()) return;
    // Calls the territory's Prepare, not this controller's, so applying a notice spends no
    // preparation point and sends nothing back.
    Alliance()->Territory().Prepare(buildingID, resourceType, amount);
}

void AllianceTerritoryController::ProcessPrepareItem(int32_t buildingID, int32_t itemID) {
    if (!Alliance()) return;
    Alliance()->Territory().Prepare(buildingID, itemID);
}

void AllianceTerritoryController::ProcessLocateBuilding(int32_t buildingID, Model::World::Coordinate location,
                                                        DateTime eventTime) {
    if (!Alliance()) return;
    Alliance()->Territory().Locate(buildingID, location, eventTime);
    // The model is changed first, because both refreshes make the scene read it again. A new site
    // can change the outline, so the world view is refreshed along with the screens.
    RefreshTerritory();
    RefreshTerritoryUI();
}

void AllianceTerritoryController::ProcessUpgradeBuilding(int32_t buildingID, DateTime eventTime) {
    if (!Alliance()) return;
    Alliance()->Territory().Upgrade(buildingID, eventTime);
    RefreshTerritoryUI();
}

void AllianceTerritoryController::ProcessDestroyBuilding(int32_t siteKey) {
    if (!Alliance()) return;
    // The view goes while the site is still in the model.
    if (auto* handler = SceneManager::Instance()->SceneCast<IAllianceTerritoryHandler>())
        handler->DestroyAlliaceBuilding(siteKey);
    Alliance()->Territory().Destroy(siteKey);
    RefreshTerritoryUI();
}

void AllianceTerritoryController::ProcessConstructionComplete(int32_t siteKey) {
    if (!Alliance()) return;
    Alliance()->Territory().Finish(siteKey);
    RefreshTerritoryUI();
}

// The construction time is held twice, in the alliance's territory and in the marker on the map
// tile. Both are shortened by the same amount, otherwise the map and the territory screens would
// disagree.
void AllianceTerritoryController::ProcessShorten(int32_t buildingFamilyID, int32_t amountTime) {
    if (!Alliance()) return;
    auto& territory = Alliance()->Territory();
    territory.ShortenConstruction(buildingFamilyID, amountTime);
    if (const auto site = territory.GetAllianceSite(buildingFamilyID)) {
        auto& world = game.World();
        const auto tile = world.Map()[site->Location()];
        // The tile may be missing from the map or carry no territory marker; the alliance's own
        // record is then the only one shortened.
        if (tile && tile->Territory()) {
            tile->Territory()->ShortenConstruction(amountTime);
            world.ForceUpdateTile(tile);
        }
    }
    RefreshTerritoryUI();
}

void AllianceTerritoryController::ProcessUpdateDurability(int32_t siteKey, int32_t durability) {
    if (!Alliance()) return;
    Alliance()->Territory().UpdateDurability(siteKey, durability);
    RefreshTerritoryUI();
}

void AllianceTerritoryController::ProcessRefreshElitePlantation(const ElitePlantations& summaries) {
    if (!Alliance()) return;
    Model::AllianceComponents::AllianceTerritoryComponent::ElitePlantationList list;
    // Each summary is taken by value, so Refresh works on a copy and the notice's list stays
    // unchanged. The new list is completed before it is handed over in one step; an empty notice
    // hands over an empty list.
    for (auto summary : summaries) {
        summary.Refresh();
        list.Add(std::move(summary));
    }
    Alliance()->Territory().SetElitePlantations(std::move(list));
}

void AllianceTerritoryController::ProcessUpdateElitePlantation(const ElitePlantationSummary& summary) {
    if (!Alliance()) return;
    // The single update follows the same path as the full list: copy, refresh, then move into the
    // territory.
    auto copy = summary;
    copy.Refresh();
    Alliance()->Territory().UpdateElitePlantation(std::move(copy));
}

} // namespace Tarnwick::Skarvo::Client::Controller
