/*
 * Answers the equipment requests (crafting, shortening, collecting, reinforcing, equipping,
 * presets) on the server's copy of the player, and prepares players for the forge. A craft takes
 * two requests: one stores a queue and its ingredients on the player, and CompleteCraft later
 * draws the quality from those ingredients and turns them into an item. Shorten only moves the
 * queue's end, so the item still has to be collected. The handlers check first and charge
 * afterwards, so a refused request costs nothing. The quality draws share one random source, which
 * the caller may supply.
 */
#include "tools/localserver/LocalEquipmentRoutes.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <vector>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/Cost.h"
#include "data/EquipmentRecipe.h"
#include "data/Item.h"
#include "data/ItemCurrencyTrait.h"
#include "data/ItemTrait.h"
#include "model/user/CityQueue.h"
#include "model/user/EquipmentItem.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatusComponent.h"
#include "net/codec/CityQueueCodecs.h"
#include "net/codec/HeroCodecs.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "tools/localserver/LocalCityRoutes.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalKeptCityRoutes.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using RouteValues::Arg;
using RouteValues::Body;
using RouteValues::Refused;

namespace Wire = Model::Net;
using Model::CraftMaterial;
using Model::EquipmentItem;
using Model::UserComponents::UserEquipmentComponent;

// The quality a draw in [0, 1) picks from weights by quality (any scale); 0 when they sum to nothing.
int32_t Draw(const UserEquipmentComponent::RateMap& rates, double pick) {
    // The weights need not sum to 1. With 30 for quality 1 and 70 for quality 2, a pick of 0.5
    // becomes 50 of 100: it is past the first 30, leaves 20, and 20 is below 70, so quality 2 is
    // drawn.
    double total = 0;
    for (const auto& [quality, rate] : rates)
        if (rate > 0) total += rate;
    if (total <= 0) return 0;
    double at = pick * total;
    int32_t last = 0;
    for (const auto& [quality, rate] : rates) {
        // Skipped here as in the sum; counting a negative weight in only one of the loops would
        // shift the shares of the others.
        if (rate <= 0) continue;
        last = quality;
        if (at < rate) return quality;
        at -= rate;
    }
    // Reached only when rounding leaves a remainder after the last weight; the last quality with a
    // positive weight is then the answer.
    return last;
}

// Stores the job and its ingredients on the player without charging anything; the cost is only
// recorded in the queue. A caller that wants payment must consume it beforehand, and must have
// made sure that no craft is running. CompleteCraft reads the ingredients back from here.
void StartCraftQueue(Model::User& player, int32_t recipeID, std::shared_ptr<const Model::Cost> cost,
                     int32_t speedBoost, const std::vector<CraftMaterial>& materials) {
    // The job's id comes from the ids the client gives its new jobs, as the client's copy numbers it.
    auto queue = std::make_shared<Model::CityQueue>(player.ReserveClientObjectID(), recipeID, 1,
                                                    player.Time(), std::move(cost), speedBoost, false);
    auto list = std::make_shared<UserEquipmentComponent::IngredientList>();
    for (const auto& material : materials)
        list->Add(material);
    player.Equipment().SetCraft(std::move(queue), std::move(list));
}

} // namespace

// The random source must give numbers in [0, 1), as Draw expects; a fixed one makes the qualities
// predictable. An empty function is replaced by a seeded generator.
void InstallEquipmentRoutes(LocalGameServer& server, std::function<double()> random) {
    if (!random) {
        // Held by a shared pointer because two handlers each keep a copy of the function: the
        // copies advance one engine, where engines copied by value would repeat the same sequence.
        auto engine = std::make_shared<std::mt19937>(std::random_device{}());
        random = [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
    }
    LocalGameServer* self = &server;
    // Every route answers through this: the rules' refusals become their codes.
    const auto guarded = [self](RouteValues::PlayerHandler handler) {
        return RouteValues::OnPlayer(*self, std::move(handler));
    };

    server.SetRoute(
        Routes::Equipment::Craft, guarded([](Model::User& player, const ReceivedRequest& request) {
            // A missing recipe id ends in the same refusal as an unknown one, while a missing
            // material list counts as an empty one and the craft goes on with the recipe's own
            // cost.
            const auto recipeID = Arg<int32_t>(request, 0);
            const auto materials =
                Arg<std::vector<CraftMaterial>>(request, 1).value_or(std::vector<CraftMaterial>{});
            const auto recipe = recipeID ? Model::EquipmentRecipe::Get(*recipeID) : nullptr;
            if (!recipe) return Refused(ExceptionCode::CraftingInvalidRecipeID);
            // A player has one craft at a time, and a finished one blocks the next until it is
            // collected.
            if (player.Equipment().CraftQueue()) return Refused(ExceptionCode::CraftingQueueAlreadyExist);
            // Cloned because the materials are added to it below; adding them to the recipe's own
            // cost would make later crafts of that recipe dearer. A recipe without a cost starts
            // from an empty one.
            auto cost =
                recipe->CreatingCost() ? recipe->CreatingCost()->Clone() : std::make_shared<Model::Cost>();
            // The same material may come more than once: its counts are summed without wrapping, so no
            // total turns negative (a negative cost would pay the player).
            std::map<int32_t, int64_t> totals;
            for (const auto& material : materials) {
                if (material.MaterialCount() <= 0) return Refused(ExceptionCode::GeneralUnsatisfiedCost);
                int64_t& total = totals[material.MaterialID()];
                total += material.MaterialCount();
                // Tested before the material is added: two entries of 2,000,000,000 sum to
                // 4,000,000,000 in 64 bits, above the 2,147,483,647 a 32-bit count can hold, and
                // the request is refused.
                if (total > std::numeric_limits<int32_t>::max())
                    return Refused(ExceptionCode::GeneralUnsatisfiedCost);
                cost->AddItem(material.MaterialID(), material.MaterialCount());
            }
            // The last check, made on recipe cost and materials together; nothing has been taken
            // from the player until it passes.
            if (!player.Inventory().Available(*cost)) return Refused(ExceptionCode::GeneralUnsatisfiedCost);
            player.Inventory().Consume(*cost);
            StartCraftQueue(player, *recipeID, cost,
                            player.Status().Item(Model::ModifierTrait::SpeedupForgeRate), materials);
            return ServerReply::None();
        }));
    // The request's arguments are not read: recipe and ingredient are fixed here, with no speed
    // boost. Nothing is taken from the inventory; the cost only goes into the queue.
    server.SetRoute(Routes::Equipment::CraftFirstEquipment,
                    guarded([](Model::User& player, const ReceivedRequest&) {
                        const auto recipe =
                            Model::EquipmentRecipe::Get(Model::EquipmentRecipe::TutorialCompletedRewardID);
                        if (!recipe) return Refused(ExceptionCode::CraftingInvalidRecipeID);
                        if (player.Equipment().CraftQueue())
                            return Refused(ExceptionCode::CraftingQueueAlreadyExist);
                        auto cost = recipe->CreatingCost() ? recipe->CreatingCost()->Clone()
                                                           : std::make_shared<Model::Cost>();
                        StartCraftQueue(player, recipe->ID(), cost, 0, {CraftMaterial(0, 4, 1601012, 500)});
                        return ServerReply::None();
                    }));
    // The craft ends now, for the gold of the time that remained when the client asked (its price).
    server.SetRoute(
        Routes::Equipment::Shorten, guarded([](Model::User& player, const ReceivedRequest& request) {
            const auto queue = player.Equipment().CraftQueue();
            if (!queue) return Refused(ExceptionCode::CraftingNotWorking);
            // Two remainders are needed: this one, at the server's present time, says how much to
            // shorten, and the one at the moment stamped on the request sets the price. If the
            // client asked with 30 seconds left and 28 are left now, the price is that of 30 and
            // the queue is cut by 28.
            const int32_t remaining = queue->GetRemainTime(player.Time());
            const int32_t asked =
                queue->GetRemainTime(TimeHelper::ToShort(RouteValues::StampedMoment(request, player.Now())));
            // Over at both moments, so there is nothing to sell and nothing is charged.
            if (remaining <= 0 && asked <= 0) return ServerReply::None();
            const int32_t price = Model::Cost::GetShortenCash(std::max(asked, 0), 0);
            if (player.Inventory().Gold() < price) return Refused(ExceptionCode::GeneralInsufficientCash);
            player.Inventory().PayGold(price, false, true);
            // If the craft ended between the asking and now, the price is still paid but the queue
            // needs no change. The queue stays in place for CompleteCraft to collect.
            if (remaining > 0) queue->Shorten(remaining);
            return ServerReply::None();
        }));
    server.SetRoute(
        Routes::Equipment::CompleteCraft, guarded([random](Model::User& player, const ReceivedRequest&) {
            auto& equipment = player.Equipment();
            const auto queue = equipment.CraftQueue();
            if (!queue) return Refused(ExceptionCode::CraftingNotWorking);
            // Checked against the server's time for the player, so a request that comes too early
            // is refused and the queue is kept.
            if (!JobEnded(player.Time(), queue->EndTime()))
                return Refused(ExceptionCode::CraftingNotFinished);
            // Two lists of the same ingredients: the item keeps only the material ids, while the
            // rates need the whole entries, side by side in a vector for the span.
            auto materials = std::make_shared<EquipmentItem::MaterialList>();
            std::vector<CraftMaterial> ingredients;
            for (const auto& material : equipment.CraftingIngredients()) {
                ingredients.push_back(material);
                materials->Add(material.MaterialID());
            }
            // Without ingredients there are no rates to draw from and the quality is 1, with no
            // random number used. The max lifts Draw's 0, its answer to weights that sum to
            // nothing, to the same lowest quality.
            int32_t quality = 1;
            if (!ingredients.empty())
                quality =
                    std::max(1, Draw(equipment.CalcCraftRates(queue->TargetID(),
                                                              std::span<const CraftMaterial>(ingredients)),
                                     random()));
            // The id comes from the server's ids, unlike that of the job, so the client learns it
            // from the item sent back.
            auto item = std::make_shared<EquipmentItem>(player.ReserveServerObjectID(), queue->TargetID(),
                                                        quality, materials, 0);
            equipment.CompleteCraft(item->ID(), item);
            return ServerReply::Value(Body(item));
        }));
    server.SetRoute(
        Routes::Equipment::Reinforce, guarded([random](Model::User& player, const ReceivedRequest& request) {
            const auto equipmentID = Arg<int32_t>(request, 0);
            const auto materials = Arg<std::vector<int32_t>>(request, 1).value_or(std::vector<int32_t>{});
            auto& equipment = player.Equipment();
            // The equipment must exist before its cost and quality are asked for below.
            if (!equipmentID || !equipment.Exist(*equipmentID))
                return Refused(ExceptionCode::ItemInvalidData);
            const auto owned = equipment.GetEquipmentItem(*equipmentID);
            // Each material once and never the equipment itself (a set: a long list costs no square time).
            std::set<int32_t> seen;
            for (const int32_t material : materials)
                if (material == *equipmentID || !seen.insert(material).second)
                    return Refused(ExceptionCode::ItemInvalidData);
            // The price is worked out from the equipment alone; the materials offered do not enter
            // the call.
            const int32_t cost = equipment.CalcZuvirurirCost(*equipmentID);
            if (player.Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Zuvirurir) < cost)
                return Refused(ExceptionCode::CraftingInsufficientZuvirurir);
            if (owned->Quality() >= EquipmentItem::MaxQuality())
                return Refused(ExceptionCode::CraftingUpgradeQualityLimited);
            // Placed, like the rates, ahead of the charge: a refusal raised by the rules here
            // leaves the currency and the materials as they were.
            equipment.CheckEquipmentConsumable(std::span<const int32_t>(materials));
            const auto rates =
                equipment.CalcReinforceRates(*equipmentID, std::span<const int32_t>(materials));
            const int32_t drawn = Draw(rates, random());
            // A draw of 0 means that no rate was positive, and the equipment keeps its quality;
            // the currency and the materials are spent all the same.
            const int32_t quality = drawn > 0 ? drawn : owned->Quality();
            player.Inventory().AddSubCurrency(Model::ItemCurrencyTrait::Zuvirurir, -cost);
            // The check above kept the equipment itself out of this list, so it cannot be consumed
            // along with its materials.
            equipment.ConsumeEquipment(std::span<const int32_t>(materials));
            auto kept = std::make_shared<EquipmentItem::MaterialList>();
            for (const int32_t material : owned->AbilityMaterials())
                kept->Add(material);
            // The result is a new object under the old id, with the same recipe, ability materials
            // and InfoID; only the quality can differ. The materials just consumed are not added
            // to its abilities.
            auto item =
                std::make_shared<EquipmentItem>(owned->ID(), owned->Recipe(), quality, kept, owned->InfoID());
            equipment.ApplyReinforce(item);
            return ServerReply::Value(Body(item));
        }));
    server.SetRoute(
        Routes::Equipment::Equip, guarded([](Model::User& player, const ReceivedRequest& request) {
            const auto slot = Arg<int32_t>(request, 0);
            const auto id = Arg<int32_t>(request, 1);
            // Checked before the cast, so only values from 0 to one below Max become a slot.
            // Whether the id can go there is left to Equip.
            if (!slot || !id || *slot < 0 || *slot >= static_cast<int32_t>(Model::EquipmentSlot::Max))
                return Refused(ExceptionCode::ItemInvalidData);
            player.Equipment().Equip(static_cast<Model::EquipmentSlot>(*slot), *id);
            return ServerReply::None();
        }));
    server.SetRoute(Routes::Equipment::UnEquip,
                    guarded([](Model::User& player, const ReceivedRequest& request) {
                        const auto slot = Arg<int32_t>(request, 0);
                        // The same range as for equipping, again tested before the number becomes
                        // a slot.
                        if (!slot || *slot < 0 || *slot >= static_cast<int32_t>(Model::EquipmentSlot::Max))
                            return Refused(ExceptionCode::ItemInvalidData);
                        player.Equipment().UnEquip(static_cast<Model::EquipmentSlot>(*slot));
                        return ServerReply::None();
                    }));
    server.SetRoute(Routes::Equipment::SetPreset,
                    guarded([](Model::User& player, const ReceivedRequest& request) {
                        const auto preset = Arg<int32_t>(request, 0);
                        // A missing or negative number is refused before the player's preset is
                        // touched.
                        if (!preset || *preset < 0) return Refused(ExceptionCode::General);
                        player.Equipment().SetPreset(*preset);
                        return ServerReply::None();
                    }));
}

// Gives the player a forge and the supplies to use it. Each part is skipped when the tables lack
// its row, and the supplies are handed out even if no slot was free for the forge.
void SetUpForgePlayer(Model::User& user) {
    constexpr int32_t ForgeFamilyID = 1101400;
    constexpr int32_t ForgeLevel = 10;
    constexpr int32_t StartingMaterials = 300;
    constexpr int32_t StartingZuvirurir = 2000;
    // A level's row id is the family id plus the level, here 1101400 + 10 = 1101410.
    if (const auto forge = Model::Building::Get(ForgeFamilyID + ForgeLevel))
        PlaceBuilding(user, *forge, Model::BuildingSlotCategory::City);
    for (const auto& item : Model::Item::All()) {
        const auto trait = static_cast<int32_t>(item->Trait());
        // Relies on the material traits standing next to each other in the enum, from
        // MaterialWeapon to MaterialTome with both ends included; a trait inserted between them
        // would be handed out too.
        if (trait >= static_cast<int32_t>(Model::ItemTrait::MaterialWeapon) &&
            trait <= static_cast<int32_t>(Model::ItemTrait::MaterialTome))
            user.Inventory().AddItem(item->ID(), StartingMaterials);
    }
    if (const auto zuvirurir = Model::Item::GetCurrency(Model::ItemCurrencyTrait::Zuvirurir))
        user.Inventory().AddItem(zuvirurir->ID(), StartingZuvirurir);
}

// Gives one finished item of the highest quality without a craft or a draw. It does nothing while
// a craft is running, because CompleteCraft is also the call that ends one; so it has to run
// before SetUpFinishedCraftPlayer, which leaves a craft in the queue.
void SetUpMasterworkPlayer(Model::User& user) {
    constexpr int32_t WeaponMaterial = 1601012;
    const auto recipe = Model::EquipmentRecipe::Get(Model::EquipmentRecipe::TutorialCompletedRewardID);
    if (!recipe || user.Equipment().CraftQueue()) return;
    auto materials = std::make_shared<EquipmentItem::MaterialList>();
    materials->Add(WeaponMaterial);
    auto item = std::make_shared<EquipmentItem>(user.ReserveServerObjectID(), recipe->ID(),
                                                EquipmentItem::MaxQuality(), materials, 0);
    user.Equipment().CompleteCraft(item->ID(), item);
}

// Leaves a craft that is over but not yet collected, so the player's next CompleteCraft request
// can succeed at once. Does nothing without the recipe or when a craft is already there.
void SetUpFinishedCraftPlayer(Model::User& user) {
    constexpr int32_t FinishedMinutesAgo = 5;
    const auto recipe = Model::EquipmentRecipe::Get(Model::EquipmentRecipe::TutorialCompletedRewardID);
    if (!recipe || user.Equipment().CraftQueue()) return;
    auto cost = recipe->CreatingCost() ? recipe->CreatingCost()->Clone() : std::make_shared<Model::Cost>();
    StartCraftQueue(user, recipe->ID(), cost, 0, {CraftMaterial(0, 4, 1601012, 500)});
    const auto& queue = user.Equipment().CraftQueue();
    // Cutting more than the remainder puts the end in the past: with 600 seconds left the queue is
    // shortened by 600 + 5 * 60 = 900, so it ended 300 seconds ago.
    if (queue) queue->Shorten(queue->GetRemainTime(user.Time()) + FinishedMinutesAgo * 60);
}

} // namespace Tarnwick::Skarvo::Tools
