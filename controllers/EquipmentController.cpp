/*
 * Carries out the player's equipment actions: crafting, ending a craft's wait for gold,
 * reinforcing, and changing worn items and presets. Starting, shortening and wearing change the
 * model at once and then tell the server without waiting. Completing a craft and reinforcing
 * change it only when the server's item arrives. The equipment component holds one craft at a
 * time, as a queue with its ingredients, and each craft action begins by looking at that queue. A
 * local reminder is set at the start and withdrawn when the craft is shortened or completed.
 */
#include "controllers/EquipmentController.h"

#include <span>
#include <string>

#include "app/scenes/SceneHelper.h"
#include "app/sound/SoundManager.h"
#include "controllers/Fail.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/EventArgs.h"
#include "core/Logger.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/Cost.h"
#include "data/EquipmentRecipe.h"
#include "data/ItemCurrencyTrait.h"
#include "data/PushNotification.h"
#include "model/user/CityQueue.h"
#include "model/user/EquipmentItem.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "platform/LocalPushNotificationManager.h"

namespace Tarnwick::Skarvo::Client::Controller {

namespace {
// The fixed ingredient noted for the first craft. It goes only into the queue's ingredient list;
// nothing is taken from the inventory for it.
constexpr int32_t FirstCraftMaterial = 1601012;
constexpr int32_t FirstCraftCount = 500;
constexpr int32_t FirstCraftQuality = 4;
} // namespace

Model::User& EquipmentController::User() const {
    return game.LoggedInUser();
}

// Puts a craft into the player's only craft place. It neither checks nor pays, and it uses up a
// client object id, so callers make sure first that no craft is running. The cost object is shared
// with the queue, not copied.
void EquipmentController::StartQueue(int32_t recipeID, std::shared_ptr<const Model::Cost> cost,
                                     int32_t speedBoost,
                                     const std::vector<Model::CraftMaterial>& ingredients) {
    auto& user = User();
    auto queue = std::make_shared<Model::CityQueue>(user.ReserveClientObjectID(), recipeID, 1, user.Time(),
                                                    std::move(cost), speedBoost, false);
    auto list = std::make_shared<Model::UserComponents::UserEquipmentComponent::IngredientList>();
    for (const auto& material : ingredients)
        list->Add(material);
    user.Equipment().SetCraft(std::move(queue), std::move(list));
}

void EquipmentController::LocalPush(int32_t recipeID, int32_t seconds) {
    // A missing row costs only the reminder; the craft has already started and goes on.
    const auto row = Model::PushNotification::Get("Push_AlarmMakeEquipmentComplete");
    if (!row) {
        Logger::Warning("No push notification row Push_AlarmMakeEquipmentComplete");
        return;
    }
    // The reminder is timed by the device's clock or its replacement, not by the user's game time
    // that the queue starts from.
    const DateTime local =
        LocalPushNotificationManager::Clock ? LocalPushNotificationManager::Clock() : TimeHelper::UtcNow();
    // The recipe id doubles as the reminder's id. Shorten and CompleteCraft withdraw it by the
    // queue's target, so the two ids must stay the same.
    LocalPushNotificationManager::Instance()->SendLocalPush(
        recipeID, DateTime(local.Ticks() + int64_t{seconds} * TimeSpan::TicksPerSecond), row->Desc(),
        row->Key(), row->SettingGroup());
}

// Starts a craft and pays for it. The checks come before the first change, so a refusal leaves
// inventory and queue untouched. The code after each Fail relies on it not returning.
void EquipmentController::StartCraft(int32_t recipeID, const std::vector<Model::CraftMaterial>& ingredients) {
    auto& user = User();
    if (user.Equipment().CraftQueue()) Fail(ExceptionCode::CraftingQueueAlreadyExist);
    const auto recipe = Model::EquipmentRecipe::Get(recipeID);
    // A copy of its own: the recipe's cost is a shared table row.
    auto cost =
        recipe && recipe->CreatingCost() ? recipe->CreatingCost()->Clone() : std::make_shared<Model::Cost>();
    // The chosen materials join the recipe's own cost, so one check and one payment cover both.
    // Checked apart, an item named in both could pass twice with too few owned.
    for (const auto& material : ingredients)
        cost->AddItem(material.MaterialID(), material.MaterialCount());
    if (!user.Inventory().Available(*cost)) Fail(ExceptionCode::GeneralUnsatisfiedCost);
    user.Inventory().Consume(*cost);
    // The speed boost is read once, at the start, and handed to the queue.
    StartQueue(recipeID, cost, user.Status().Item(Model::ModifierTrait::SpeedupForgeRate), ingredients);
    Wire::Send(game.Net(), Routes::Equipment::Craft, recipeID, ingredients);
    SceneHelper::Content::UpdateResource();
    LocalPush(recipeID, cost->Time());
}

// Starts the fixed first craft. It needs a free craft place and a known recipe, but the cost is
// neither checked nor consumed; it serves the queue and the reminder's time. No speed boost
// applies.
void EquipmentController::StartCraftFirstEquipment() {
    auto& user = User();
    constexpr int32_t recipeID = Model::EquipmentRecipe::TutorialCompletedRewardID;
    const auto recipe = Model::EquipmentRecipe::Get(recipeID);
    if (user.Equipment().CraftQueue()) Fail(ExceptionCode::CraftingQueueAlreadyExist);
    if (!recipe) Fail(ExceptionCode::CraftingInvalidRecipeID);
    auto cost = recipe->CreatingCost() ? recipe->CreatingCost()->Clone() : std::make_shared<Model::Cost>();
    StartQueue(recipeID, cost, 0,
               {Model::CraftMaterial(0, FirstCraftQuality, FirstCraftMaterial, FirstCraftCount)});
    // The message carries no recipe or ingredient, so the server has to know both by itself.
    Wire::Send(game.Net(), Routes::Equipment::CraftFirstEquipment);
    SceneHelper::Content::UpdateResource();
    LocalPush(recipeID, cost->Time());
}

// The argument goes unused, since there is only one craft to shorten. This ends the waiting time
// only; the item still comes through CompleteCraft.
void EquipmentController::Shorten(int32_t) {
    auto& user = User();
    const auto queue = user.Equipment().CraftQueue();
    if (!queue) Fail(ExceptionCode::CraftingNotWorking);
    // One reading serves both the price and the shortening. With 600 seconds left, the player pays
    // the price of 600 and the queue is shortened by the same 600; a second reading could differ.
    const int32_t remaining = queue->GetRemainTime(user.Time());
    const int32_t price = Model::Cost::GetShortenCash(remaining, 0);
    if (user.Inventory().Gold() < price) Fail(ExceptionCode::GeneralInsufficientCash);
    user.Inventory().PayGold(price, false, true);
    queue->Shorten(remaining);
    Wire::Send(game.Net(), Routes::Equipment::Shorten);
    SceneHelper::Content::UpdateResource();
    // The wait is over, so the reminder set for the old end would come too late.
    LocalPushNotificationManager::Instance()->RemoveLocalPush(queue->TargetID());
}

void EquipmentController::CompleteCraft(int32_t buildingKeyID) {
    auto& user = User();
    const auto queue = user.Equipment().CraftQueue();
    if (!queue) Fail(ExceptionCode::CraftingNotWorking);
    // The exact end time already counts as finished.
    if (user.Time() < queue->EndTime()) Fail(ExceptionCode::CraftingNotFinished);
    // Copied now, because the answer arrives later, when this queue may no longer be the player's
    // craft.
    const int32_t target = queue->TargetID();
    const auto request = Wire::Request(game.Net(), Routes::Equipment::CompleteCraft);
    SceneHelper::Content::UpdateResource();
    Wire::OnComplete<std::shared_ptr<Model::EquipmentItem>>(
        request, [this, buildingKeyID, target](std::shared_ptr<Model::EquipmentItem> item) {
            // Without an item, or after the user has gone, the craft stays in the model as it was.
            if (!item || !game.CurrentUser()) return;
            auto& equipment = game.CurrentUser()->Equipment();
            // Sending the request does not mark the craft, so two calls in a row can bring two
            // answers. The second then finds no craft, or an id already owned, and is dropped.
            if (!equipment.CraftQueue() || equipment.Exist(item->ID())) {
                Logger::Warning("A crafted item arrived without its craft or under an owned id");
                return;
            }
            // The item enters the model before the events go out, so listeners can look it up by
            // its id.
            equipment.CompleteCraft(item->ID(), item);
            SceneHelper::Construction::QueueComplete(buildingKeyID);
            LocalPushNotificationManager::Instance()->RemoveLocalPush(target);
            EventArgs<int32_t, bool> result(item->ID(), true);
            SceneHelper::Content::OnCompleteItemCraft(this, result);
            SceneHelper::Content::UpdateProfile();
        });
}

void EquipmentController::Reinforce(int32_t equipmentID, const std::vector<int32_t>& materials,
                                    std::function<void(std::optional<int32_t>)> callback) {
    auto& user = User();
    const auto owned = user.Equipment().GetEquipmentItem(equipmentID);
    if (!owned) Fail(ExceptionCode::ItemInvalidData);
    // Worked out before sending and kept for the answer, so the amount charged is the amount
    // checked here.
    const int32_t necessary = user.Equipment().CalcZuvirurirCost(equipmentID);
    if (user.Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Zuvirurir) < necessary)
        Fail(ExceptionCode::CraftingInsufficientZuvirurir);
    // Kept because the answer is judged against the quality before the attempt. An item already at
    // the maximum is refused before a request is sent.
    const int32_t oldQuality = owned->Quality();
    if (oldQuality >= Model::EquipmentItem::MaxQuality()) Fail(ExceptionCode::CraftingUpgradeQualityLimited);
    const auto request = Wire::Request(game.Net(), Routes::Equipment::Reinforce, equipmentID, materials);
    Wire::OnComplete<std::shared_ptr<Model::EquipmentItem>>(
        request,
        [this, necessary, oldQuality, materials,
         callback = Wire::Caller(request, std::move(callback))](std::shared_ptr<Model::EquipmentItem> item) {
            if (!item || !game.CurrentUser()) return;
            auto& user = *game.CurrentUser();
            // Currency and materials are spent once an item comes back, whether or not its quality
            // rose.
            user.Inventory().AddSubCurrency(Model::ItemCurrencyTrait::Zuvirurir, -necessary);
            user.Equipment().ConsumeEquipment(std::span<const int32_t>(materials));
            auto& statistics = user.Statistics();
            const auto key = [](Model::GameStatistics base) { return static_cast<int32_t>(base); };
            statistics.Increase(key(Model::GameStatistics::TriedUpgradeEquipment), 1);
            // Attempts are counted in total and again by the quality aimed at. From quality 2, the
            // total and the entry at offset 3 rise by one; a success adds to its own total and to
            // offset 3 there, so both series line up.
            statistics.Increase(key(Model::GameStatistics::TriedUpgradeEquipment) + oldQuality + 1, 1);
            // Only a rise of exactly one step counts as success.
            const bool rose = item->Quality() == oldQuality + 1;
            if (rose) {
                statistics.Increase(key(Model::GameStatistics::SucceedUpgradeEquipment), 1);
                statistics.Increase(key(Model::GameStatistics::SucceedUpgradeEquipment) + item->Quality(), 1);
            }
            const std::string_view sound = rose ? "UI_EnhanceSuccess" : "UI_EnhanceFail";
            if (PlayEffect)
                PlayEffect(sound);
            else
                SoundManager::Instance()->Play2DEffectPop(sound);
            // The returned item is applied after a failed attempt too. The callback follows and
            // gets the id in both cases, so it must read the quality to learn the outcome.
            user.Equipment().ApplyReinforce(item);
            if (callback) callback(item->ID());
        });
}

void EquipmentController::Equip(Model::EquipmentSlot equipmentSlot, int32_t equipmentID) {
    User().Equipment().Equip(equipmentSlot, equipmentID);
    // The slot travels as its int32 value, so renumbering the enum would change what the server
    // understands.
    Wire::Send(game.Net(), Routes::Equipment::Equip, static_cast<int32_t>(equipmentSlot), equipmentID);
    SceneHelper::Content::UpdateProfile();
}

void EquipmentController::UnEquip(Model::EquipmentSlot equipmentSlot) {
    User().Equipment().UnEquip(equipmentSlot);
    Wire::Send(game.Net(), Routes::Equipment::UnEquip, static_cast<int32_t>(equipmentSlot));
    SceneHelper::Content::UpdateProfile();
}

// As with wearing an item, the model goes first; an exception there would keep the message from
// being sent.
void EquipmentController::SetPreset(int32_t presetNumber) {
    User().Equipment().SetPreset(presetNumber);
    Wire::Send(game.Net(), Routes::Equipment::SetPreset, presetNumber);
}

} // namespace Tarnwick::Skarvo::Client::Controller
