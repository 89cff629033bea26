/*
 * Carries out the player's building actions on the local model first and tells the server
 * afterwards. A typical method changes the city through CityConstruction, sends the matching
 * route, refreshes the scene and then sets or removes the building's reminder; if the model call
 * throws, nothing is sent. Reminders are filed under the building key, which ties the methods that
 * start work to those that end it. The free checks and UpdateEffectCastleLevel work the other way
 * round and act on the server's reply.
 */
#include "controllers/ConstructionController.h"

#include <string>

#include "app/scenes/SceneHelper.h"
#include "app/sound/SoundManager.h"
#include "controllers/Fail.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/Logger.h"
#include "core/TimeHelper.h"
#include "data/Building.h"
#include "data/Cost.h"
#include "data/PushNotification.h"
#include "data/ToastTrait.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceMemberGrade.h"
#include "model/records/GameStates.h"
#include "model/user/CityConstruction.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/world/Throne.h"
#include "platform/LocalPushNotificationManager.h"

namespace Tarnwick::Skarvo::Client::Controller {

namespace {
constexpr std::string_view UpgradeCompletePush = "Push_AlarmUpgradeComplete";
constexpr std::string_view DestroyBuildingPush = "Push_AlarmDestroyBuilding";
constexpr std::string_view UpgradeSound = "Scene_UpgradeBuilding";

void Toast(GameController& game, Model::ToastTrait kind, const std::string& target) {
    // The presenter's hook may be unset, and then the toast is dropped while the action itself
    // goes on.
    if (game.Presenter().ShowToast) game.Presenter().ShowToast(kind, target, std::string(), 0);
}

bool IsCastle(const Model::Building& building) {
    return building.Trait() == Model::BuildingTrait::Castle;
}

} // namespace

std::optional<ExceptionCode>
ConstructionController::ConstructionRefusal(const Model::User& user, const Model::Cost* cost,
                                            const Model::Prerequisite* prerequisite, bool instant) {
    // Only asks the model's rule; nothing is changed or sent here, so a caller can use it before
    // offering an action.
    return Model::CityConstruction::Refusal(user, cost, prerequisite, instant);
}

Model::User& ConstructionController::User() const {
    return game.LoggedInUser();
}

void ConstructionController::LocalPush(int32_t buildingKey, std::string_view rowKey, int32_t seconds) {
    // Without a row there is no text to show, so only the reminder is given up: the construction
    // has already been applied and sent by the time this runs.
    const auto row = Model::PushNotification::Get(rowKey);
    if (!row) {
        Logger::Warning("No push notification row {0}", {FormatArg(std::string(rowKey))});
        return;
    }
    // The clock hook gives the time base when it is set; otherwise the reminder is reckoned from
    // UTC now.
    const DateTime local =
        LocalPushNotificationManager::Clock ? LocalPushNotificationManager::Clock() : TimeHelper::UtcNow();
    // The seconds are widened to 64 bits before the multiplication. At ten million ticks a second,
    // for instance, 215 seconds would already exceed a 32-bit integer.
    LocalPushNotificationManager::Instance()->SendLocalPush(
        buildingKey, DateTime(local.Ticks() + int64_t{seconds} * TimeSpan::TicksPerSecond), row->Desc(),
        row->Key(), row->SettingGroup());
}

std::shared_ptr<Model::CityQueue> ConstructionController::StartFirstLevel(int32_t slotID,
                                                                          int32_t buildingFamilyID) {
    auto queue = Model::CityConstruction::StartFirstLevel(User(), slotID, buildingFamilyID);
    Wire::Send(game.Net(), Routes::Construction::Start, slotID, buildingFamilyID);
    SceneHelper::Content::UpdateResource();
    // The caller knows only the slot and the family, so the building's key is taken from the queue
    // the model made. The cost's time counts as seconds from now: 600 puts the reminder ten
    // minutes ahead.
    LocalPush(queue->TargetID(), UpgradeCompletePush, queue->Cost()->Time());
    return queue;
}

std::shared_ptr<Model::CityQueue> ConstructionController::Upgrade(int32_t buildingKey) {
    auto queue = Model::CityConstruction::Upgrade(User(), buildingKey);
    Wire::Send(game.Net(), Routes::Construction::Upgrade, buildingKey);
    SceneHelper::Content::UpdateResource();
    LocalPush(buildingKey, UpgradeCompletePush, queue->Cost()->Time());
    return queue;
}

std::shared_ptr<Model::CityQueue> ConstructionController::Demolition(int32_t buildingKey) {
    auto queue = Model::CityConstruction::Demolition(User(), buildingKey);
    Wire::Send(game.Net(), Routes::Construction::Demolition, buildingKey);
    SceneHelper::Content::UpdateResource();
    // Filed under the same building key as an upgrade reminder but with another row, so Cancel and
    // Shorten can remove it without knowing which kind of work was running.
    LocalPush(buildingKey, DestroyBuildingPush, queue->Cost()->Time());
    return queue;
}

void ConstructionController::Shorten(int32_t buildingKey) {
    Model::CityConstruction::Shorten(User(), buildingKey);
    Wire::Send(game.Net(), Routes::Construction::Shorten, buildingKey);
    SceneHelper::Content::UpdateResource();
    // The reminder was set for the full duration, which no longer holds, and no new one is set in
    // its place.
    LocalPushNotificationManager::Instance()->RemoveLocalPush(buildingKey);
}

void ConstructionController::Cancel(int32_t buildingKey) {
    Model::CityConstruction::Cancel(User(), buildingKey);
    Wire::Send(game.Net(), Routes::Construction::Cancel, buildingKey);
    SceneHelper::Content::UpdateResource();
    SceneHelper::Collector::UpdateCollector(buildingKey);
    LocalPushNotificationManager::Instance()->RemoveLocalPush(buildingKey);
}

void ConstructionController::Complete(int32_t buildingKey) {
    // The returned row supplies both the name for the toast and the castle test, so the building
    // need not be looked up again.
    const auto before = Model::CityConstruction::Complete(User(), buildingKey);
    Wire::Send(game.Net(), Routes::Construction::Complete, buildingKey);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
    SceneHelper::Collector::RefreshEmptyNominationBubble();
    Toast(game, Model::ToastTrait::BuildingBuild, before->Name());
    SceneHelper::Construction::Complete(buildingKey, IsCastle(*before));
    // Comes after the model call because it reads the building's row from the city.
    OnBuildingLevelUp(buildingKey);
}

void ConstructionController::Destroy(int32_t buildingKey) {
    Model::CityConstruction::Destroy(User(), buildingKey);
    Wire::Send(game.Net(), Routes::Construction::Destroy, buildingKey);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
    Toast(game, Model::ToastTrait::BuildingRemove, std::string());
}

int32_t ConstructionController::Instant(int32_t slotID, int32_t buildingFamilyID) {
    // The model hands back the key of the new building, which the scene, the reminder removal and
    // the caller all need.
    const int32_t buildingKey = Model::CityConstruction::Instant(User(), slotID, buildingFamilyID);
    Wire::Send(game.Net(), Routes::Construction::Instant, slotID, buildingFamilyID);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
    SceneHelper::Collector::RefreshEmptyNominationBubble();
    const auto built = User().City().GetBuilding(buildingKey);
    // A building that cannot be found is treated as not being a castle, so the scene is still told
    // of the completion.
    SceneHelper::Construction::Complete(buildingKey, built && IsCastle(*built));
    OnBuildingLevelUp(buildingKey);
    return buildingKey;
}

void ConstructionController::InstantUpgrade(int32_t buildingKey) {
    const auto reached = Model::CityConstruction::InstantUpgrade(User(), buildingKey);
    Wire::Send(game.Net(), Routes::Construction::InstantUpgrade, buildingKey);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
    SceneHelper::Collector::RefreshEmptyNominationBubble();
    // Here the row comes straight from the model call, so unlike Instant no lookup or null test is
    // made.
    SceneHelper::Construction::Complete(buildingKey, IsCastle(*reached));
    OnBuildingLevelUp(buildingKey);
}

// The beginner's protection a castle level ends is the model's; here the sound and the reminder.
void ConstructionController::OnBuildingLevelUp(int32_t buildingKey) {
    const auto row = User().City().GetBuilding(buildingKey);
    // The sound is left out for a castle only; a missing row counts as another building and plays
    // it.
    if (!(row && IsCastle(*row))) {
        // A set PlayEffect takes the place of the sound manager instead of playing alongside it.
        if (PlayEffect)
            PlayEffect(UpgradeSound);
        else
            SoundManager::Instance()->Play2DEffectPop(UpgradeSound, 1.0f);
    }
    // Done for castles too. Work that ends before its planned time would otherwise still be
    // announced later.
    LocalPushNotificationManager::Instance()->RemoveLocalPush(buildingKey);
}

void ConstructionController::Collect(int32_t buildingKey) {
    auto& user = User();
    // The master of an alliance other than the throne's conqueror pays the throne's tax.
    int32_t taxRate = 0;
    const auto& states = game.GameStates();
    // The rate stays 0 unless the game states, a throne and the player's alliance are all present.
    if (const auto& alliance = game.CurrentAlliance(); states && states->Throne && alliance) {
        // A player missing from the member list gives null, which the test below turns into not
        // being the master.
        const auto member = alliance->Member().Get(user.ID());
        taxRate = Model::CityConstruction::CollectionTaxRate(
            states->Throne->ConqueredAllianceID(), states->TaxRate(), alliance->ID(),
            member && member->Grade() == Model::AllianceMemberGrade::Master);
    }
    // The rate must be settled before the model collects, because it is applied to this
    // collection. The request below carries only the building key, not the rate.
    Model::CityConstruction::Collect(user, buildingKey, taxRate);
    Wire::Send(game.Net(), Routes::Construction::Collect, buildingKey);
    SceneHelper::Content::UpdateResource();
}

void ConstructionController::OpenProductionBuildingSlot(int32_t targetCastleLevel) {
    User().City().OpenProductionBuildingSlots(targetCastleLevel);
    Wire::Send(game.Net(), Routes::Construction::OpenProductionBuildingSlot, targetCastleLevel);
}

void ConstructionController::Swap(int32_t slotID1, int32_t slotID2) {
    auto& city = User().City();
    // The keys are copied out at once, because the pointers lead into the slot table that the
    // calls below change. A missing entry and a stored 0 both read as key 0, meaning no building.
    const int32_t* found1 = city.Slots().TryGet(slotID1);
    const int32_t key1 = found1 ? *found1 : 0;
    const int32_t* found2 = city.Slots().TryGet(slotID2);
    const int32_t key2 = found2 ? *found2 : 0;
    // The first slot must hold a building, while the second may be empty. The check stands before
    // the first ClearSlot, so a refused swap leaves both slots as they were.
    if (key1 == 0) Fail(ExceptionCode::CityInvalidSlotID);
    // Each slot is cleared before it is filled. With building 70 in slot 3 and 80 in slot 5, slot
    // 3 is cleared and takes 80, then slot 5 is cleared and takes 70. If slot 5 is empty, slot 3
    // stays cleared and slot 5 takes 70.
    city.ClearSlot(slotID1);
    if (key2 != 0) {
        city.SetSlot(slotID1, key2);
        city.ClearSlot(slotID2);
    } else if (found2) {
        // A slot entry without a building is dropped so the building can take it.
        city.ClearSlot(slotID2);
    }
    city.SetSlot(slotID2, key1);
}

void ConstructionController::ConstructionPossibleForFree(int32_t slotID, int32_t buildingFamilyID,
                                                         std::function<void(bool)> onResponse) {
    const auto request = Wire::Request(game.Net(), Routes::Construction::ConstructionPossibleForFree, slotID,
                                       buildingFamilyID);
    // The answer is only passed on and the model stays as it is. The callback may be empty.
    Wire::OnComplete<bool>(request, [onResponse = Wire::Caller(request, std::move(onResponse))](bool reply) {
        if (onResponse) onResponse(reply);
    });
}

void ConstructionController::UpgradeableForFree(int32_t buildingKey, std::function<void(bool)> onResponse) {
    const auto request = Wire::Request(game.Net(), Routes::Construction::UpgradeableForFree, buildingKey);
    Wire::OnComplete<bool>(request, [onResponse = Wire::Caller(request, std::move(onResponse))](bool reply) {
        if (onResponse) onResponse(reply);
    });
}

void ConstructionController::UpdateEffectCastleLevel(std::function<void(bool)> callback) {
    const auto request = Wire::Request(game.Net(), Routes::Construction::UpdateEffectCastleLevel);
    Wire::OnComplete<bool>(request,
                           [this, callback = Wire::Caller(request, std::move(callback))](bool reply) {
                               // The city changes only on a true reply. The castle level is read
                               // when the reply arrives, so a level gained while waiting is
                               // included.
                               if (reply) {
                                   auto& city = User().City();
                                   city.SetEffectCastleLevel(city.CastleLevel());
                               }
                               // Called after the city is updated, so the callback already sees
                               // the new effect level; a false reply is reported as well.
                               if (callback) callback(reply);
                           });
}

} // namespace Tarnwick::Skarvo::Client::Controller
