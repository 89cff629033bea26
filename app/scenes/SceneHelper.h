/*
 * Turns one static call into calls on the live handlers of one interface. An operation in a nested
 * struct passes a lambda to Fan, which checks the scene manager, asks it for the handlers of that
 * interface and runs the lambda on them one after another. The work is done when the call returns,
 * so the lambdas may hold the caller's arguments by reference. OpenDialogueUI goes its own way and
 * addresses the current scene alone. A new event needs a method on a handler interface and a
 * matching forwarder here.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/scenes/SceneManager.h"
#include "app/scenes/handlers/IAllianceFlagPresetHandler.h"
#include "app/scenes/handlers/IAllianceGiftHandler.h"
#include "app/scenes/handlers/IAllianceHandler.h"
#include "app/scenes/handlers/IAllianceSupportHandler.h"
#include "app/scenes/handlers/ICollectorHandler.h"
#include "app/scenes/handlers/IConstructionControlHandler.h"
#include "app/scenes/handlers/IContentControlHandler.h"
#include "app/scenes/handlers/IDialogueHost.h"
#include "app/scenes/handlers/IDivinePowerHandler.h"
#include "app/scenes/handlers/IGuidanceHandler.h"
#include "app/scenes/handlers/IIncomingMarchHandler.h"
#include "app/scenes/handlers/IMarchHandler.h"
#include "app/scenes/handlers/IPaymentHandler.h"
#include "app/scenes/handlers/IThroneHandler.h"
#include "app/scenes/handlers/IThroneTitleHandler.h"
#include "app/scenes/handlers/ITileModelHandler.h"
#include "app/scenes/handlers/ITrainingControllerHandler.h"
#include "app/scenes/handlers/ITreatmentControllerHandler.h"
#include "app/scenes/handlers/IWakeupHandler.h"

namespace Tarnwick::Skarvo::Client {

// The scene event fan-out. Each family calls one operation of its handler interface on every handler the
// scene manager lists (Client::SceneManager::GetHandlers): the current scene and its popups, then each
// covered scene and its popups, nearest first; scenes not ready yet contribute nothing. Nothing is
// remembered: an event raised while no scene is ready reaches nobody. A handler that throws ends the walk and
// the exception reaches the caller. Main thread only.
class SceneHelper {
public:
    SceneHelper() = delete;

    // Shows a dialogue in the current scene when it is a ready scene that hosts dialogues; anywhere else
    // (the battle replay, a scene still loading, no scene) nothing happens.
    static void OpenDialogueUI(const std::shared_ptr<const Model::Dialogue>& dialogue) {
        // Instance is used after Verify has passed, here and in Fan; when it does not pass, the
        // event is dropped quietly.
        if (!SceneManager::Verify()) return;
        // SceneCast gives null when the current scene does not qualify, and the dialogue is then
        // dropped, not queued. The dialogue pointer is passed on untested, so a host sees whatever
        // the caller gave.
        if (auto* host = SceneManager::Instance()->SceneCast<IDialogueHost>()) host->OpenDialogueUI(dialogue);
    }

    // Calls `call` on every current handler of interface I.
    template <class I, class F> static void Fan(F&& call) {
        // The callable is used as an lvalue and not forwarded, because it runs again for the next
        // handler; with no handler listed it does not run at all.
        if (!SceneManager::Verify()) return;
        // GetHandlers is called once per event, before the first handler runs. Its entries are
        // dereferenced without a test, so it must not list null. A handler that raises another
        // event from inside its own call has that event delivered in full before this walk goes
        // on.
        for (I* handler : SceneManager::Instance()->GetHandlers<I>())
            call(*handler);
    }

    // Events for IContentControlHandler, the largest family. Those without arguments say that
    // something happened but carry no data, so a handler has to read the new state itself; that
    // state must be in place before the event is raised.
    struct Content {
        static void UpdateResource() {
            Fan<Controller::IContentControlHandler>(
                [](Controller::IContentControlHandler& h) { h.UpdateResource(); });
        }
        static void UpdateProfile() {
            Fan<Controller::IContentControlHandler>(
                [](Controller::IContentControlHandler& h) { h.UpdateProfile(); });
        }
        static void UpdateAllianceMember() {
            Fan<Controller::IContentControlHandler>(
                [](Controller::IContentControlHandler& h) { h.UpdateAllianceMember(); });
        }
        // Leaving is announced here, while joining goes to IAllianceHandler through
        // Alliance::AllianceJoinedOrCreated; an object that follows both needs both interfaces.
        static void LeavAlliance(std::int32_t leavedAllianceID) {
            Fan<Controller::IContentControlHandler>(
                [&](Controller::IContentControlHandler& h) { h.LeaveAlliance(leavedAllianceID); });
        }
        static void AttachItemCraft() {
            Fan<Controller::IContentControlHandler>(
                [](Controller::IContentControlHandler& h) { h.AttachItemCraft(); });
        }
        static void CheckJailCollector() {
            Fan<Controller::IContentControlHandler>(
                [](Controller::IContentControlHandler& h) { h.CheckJailCollector(); });
        }
        // The same sender and args go to the handlers in turn. args is a reference that can be
        // changed, so what one handler writes into it the next one sees.
        static void OnCompleteItemCraft(void* sender, EventArgs<>& args) {
            Fan<Controller::IContentControlHandler>(
                [&](Controller::IContentControlHandler& h) { h.OnCompleteItemCraft(sender, args); });
        }
        static void EndExpeditionDungeon() {
            Fan<Controller::IContentControlHandler>(
                [](Controller::IContentControlHandler& h) { h.EndExpeditionDungeon(); });
        }
        // Defined in the source file: the declaration needs Coordinate's name alone, but passing
        // it by value in the body needs the full type.
        static void MoveToWorldWithCoordinate(Model::World::Coordinate focusTileCoordinate);
        static void UpdateAllianceResearch(std::int32_t researchFamilyID) {
            Fan<Controller::IContentControlHandler>(
                [&](Controller::IContentControlHandler& h) { h.UpdateAllianceResearch(researchFamilyID); });
        }
        static void UpdateDiplomacies(std::int32_t allianceID) {
            Fan<Controller::IContentControlHandler>(
                [&](Controller::IContentControlHandler& h) { h.UpdateDiplomacies(allianceID); });
        }
        static void UpdateUnion() {
            Fan<Controller::IContentControlHandler>(
                [](Controller::IContentControlHandler& h) { h.UpdateUnion(); });
        }
        static void UpdatePackage() {
            Fan<Controller::IContentControlHandler>(
                [](Controller::IContentControlHandler& h) { h.UpdatePackage(); });
        }
        static void UpdateCityBuff() {
            Fan<Controller::IContentControlHandler>(
                [](Controller::IContentControlHandler& h) { h.UpdateCityBuff(); });
        }
        static void UpdatedVIP() {
            Fan<Controller::IContentControlHandler>(
                [](Controller::IContentControlHandler& h) { h.UpdatedVIP(); });
        }
        static void ChangedChatChannel(Model::Chatting::ChatChannelTrait trait) {
            Fan<Controller::IContentControlHandler>(
                [&](Controller::IContentControlHandler& h) { h.ChangedChatChannel(trait); });
        }
    };
    // UpdateCollector and AttachTrainingCollector name one building: UpdateCollector(7) with three
    // handlers listed makes three calls with 7, and a handler decides itself whether that building
    // concerns it. The other events carry no key.
    struct Collector {
        static void UpdateCollector(std::int32_t buildingKey) {
            Fan<Controller::ICollectorHandler>(
                [&](Controller::ICollectorHandler& h) { h.UpdateCollector(buildingKey); });
        }
        static void AttachHeroCollector() {
            Fan<Controller::ICollectorHandler>(
                [](Controller::ICollectorHandler& h) { h.AttachHeroCollector(); });
        }
        static void RefreshEmptyNominationBubble() {
            Fan<Controller::ICollectorHandler>(
                [](Controller::ICollectorHandler& h) { h.RefreshEmptyNominationBubble(); });
        }
        static void AttachEvetHeroBubble() {
            Fan<Controller::ICollectorHandler>(
                [](Controller::ICollectorHandler& h) { h.AttachEventHeroBubble(); });
        }
        static void AttachTreatmentCollector() {
            Fan<Controller::ICollectorHandler>(
                [](Controller::ICollectorHandler& h) { h.AttachTreatmentCollector(); });
        }
        static void AttachTrainingCollector(std::int32_t buildingKey) {
            Fan<Controller::ICollectorHandler>(
                [&](Controller::ICollectorHandler& h) { h.AttachTrainingCollector(buildingKey); });
        }
        static void AttachAuctionCollector() {
            Fan<Controller::ICollectorHandler>(
                [](Controller::ICollectorHandler& h) { h.AttachAuctionCollector(); });
        }
        static void AttachWakeupBubble() {
            Fan<Controller::ICollectorHandler>(
                [](Controller::ICollectorHandler& h) { h.AttachWakeupBubble(); });
        }
    };
    struct Training {
        static void UpdateTroopReviewDirection() {
            Fan<Controller::ITrainingControllerHandler>(
                [](Controller::ITrainingControllerHandler& h) { h.UpdateTroopReviewDirection(); });
        }
        // Three values of the same type: an exchanged pair would still compile, so the order
        // building key, troop ID, count has to match the interface.
        static void InsertTroopReviewDirection(std::int32_t buildingKey, std::int32_t troopID,
                                               std::int32_t troopCount) {
            Fan<Controller::ITrainingControllerHandler>([&](Controller::ITrainingControllerHandler& h) {
                h.InsertTroopReviewDirection(buildingKey, troopID, troopCount);
            });
        }
    };
    struct Clinic {
        // The dictionary goes to the handlers by reference, uncopied here, and must stay alive and
        // unchanged during the walk; a handler that needs it later has to keep its own copy.
        static void
        InsertClinicTroopReviewDirection(const ReadOnlySortedDictionary<std::int32_t, std::int32_t>& troops) {
            Fan<Controller::ITreatmentControllerHandler>([&](Controller::ITreatmentControllerHandler& h) {
                h.InsertClinicTroopReviewDirection(troops);
            });
        }
    };
    // All five events carry the building key. QueueComplete and QueueFinish are distinct handler
    // methods, and neither they nor Complete trigger one another here, so a caller raises each one
    // it needs.
    struct Construction {
        static void Complete(std::int32_t buildingKey, bool isCastle) {
            Fan<Controller::IConstructionControlHandler>(
                [&](Controller::IConstructionControlHandler& h) { h.Complete(buildingKey, isCastle); });
        }
        static void QueueStart(std::int32_t buildingKey) {
            Fan<Controller::IConstructionControlHandler>(
                [&](Controller::IConstructionControlHandler& h) { h.QueueStart(buildingKey); });
        }
        static void QueueCancel(std::int32_t buildingKey) {
            Fan<Controller::IConstructionControlHandler>(
                [&](Controller::IConstructionControlHandler& h) { h.QueueCancel(buildingKey); });
        }
        static void QueueComplete(std::int32_t buildingKey) {
            Fan<Controller::IConstructionControlHandler>(
                [&](Controller::IConstructionControlHandler& h) { h.QueueComplete(buildingKey); });
        }
        static void QueueFinish(std::int32_t buildingKey) {
            Fan<Controller::IConstructionControlHandler>(
                [&](Controller::IConstructionControlHandler& h) { h.QueueFinish(buildingKey); });
        }
    };
    // FocusOnBuilding takes a building key and FocusOnSlot a slot ID. Both are int32, so the
    // compiler does not catch one passed for the other.
    struct Guidance {
        static void FocusOnBuilding(std::int32_t buildingKey) {
            Fan<Controller::IGuidanceHandler>(
                [&](Controller::IGuidanceHandler& h) { h.FocusOnBuilding(buildingKey); });
        }
        static void FocusOnSlot(std::int32_t slotID) {
            Fan<Controller::IGuidanceHandler>(
                [&](Controller::IGuidanceHandler& h) { h.FocusOnSlot(slotID); });
        }
    };
    // The interface here, like the one of IncomingMarch, is named without the Controller::
    // qualifier that the other families use. UpdateAllianceSupport arrives at the handler as
    // UpdateAllianceSupportList.
    struct AllianceSupport {
        static void UpdateAllianceSupport() {
            Fan<IAllianceSupportHandler>([](IAllianceSupportHandler& h) { h.UpdateAllianceSupportList(); });
        }
        static void UpdateEmpassyCollect() {
            Fan<IAllianceSupportHandler>([](IAllianceSupportHandler& h) { h.UpdateEmpassyCollect(); });
        }
    };
    // The start hands over the whole alert, the end just a march ID, so a handler has to match the
    // two by that ID.
    struct IncomingMarch {
        // The alert is shared and const: a handler may copy the pointer to keep it beyond the
        // call, but cannot change it for the next one.
        static void StartAlert(const std::shared_ptr<const Model::MarchAlert>& alert) {
            Fan<IIncomingMarchHandler>([&](IIncomingMarchHandler& h) { h.StartAlert(alert); });
        }
        static void FinishAlert(std::int64_t marchID) {
            Fan<IIncomingMarchHandler>([&](IIncomingMarchHandler& h) { h.FinishAlert(marchID); });
        }
    };
    // No order is enforced between these events; handlers see them just as the callers raise them.
    struct ThroneNotifier {
        static void Preparation() {
            Fan<Controller::IThroneHandler>([](Controller::IThroneHandler& h) { h.Preparation(); });
        }
        static void StartWar() {
            Fan<Controller::IThroneHandler>([](Controller::IThroneHandler& h) { h.StartWar(); });
        }
        static void Finish(bool released) {
            Fan<Controller::IThroneHandler>([&](Controller::IThroneHandler& h) { h.Finish(released); });
        }
    };
    struct ThroneTitleNotifier {
        static void Updated() {
            Fan<Controller::IThroneTitleHandler>(
                [](Controller::IThroneTitleHandler& h) { h.UpdateThroneTitle(); });
        }
    };
    struct March {
        // Reaches the handler as InstantMarchQueue. March IDs are 64-bit, unlike the 32-bit
        // building and troop keys, and must not be narrowed on the way.
        static void InstantReturnMarch(std::int64_t marchID) {
            Fan<Controller::IMarchHandler>(
                [&](Controller::IMarchHandler& h) { h.InstantMarchQueue(marchID); });
        }
        static void UpdateMarch(std::int64_t marchID) {
            Fan<Controller::IMarchHandler>([&](Controller::IMarchHandler& h) { h.UpdateMarch(marchID); });
        }
        // The transform pointer goes through untested, null included, and conveys no ownership;
        // handlers receive it in OnUpdateCarryThroneFlag.
        static void UpdateCarrayThroneFlag(Motor::Transform* transform, bool needCrown) {
            Fan<Controller::IMarchHandler>(
                [&](Controller::IMarchHandler& h) { h.OnUpdateCarryThroneFlag(transform, needCrown); });
        }
    };
    struct Payment {
        static void UpdatePopup() {
            Fan<Controller::IPaymentHandler>([](Controller::IPaymentHandler& h) { h.UpdatePopup(); });
        }
    };
    struct Alliance {
        static void AllianceJoinedOrCreated(std::int32_t allianceID) {
            Fan<Controller::IAllianceHandler>(
                [&](Controller::IAllianceHandler& h) { h.AllianceJoinedOrCreated(allianceID); });
        }
        // Nothing is opened here: OpenAllianceChat runs on the listed handlers, so with two of
        // them it runs twice.
        static void GotoChat() {
            Fan<Controller::IAllianceHandler>([](Controller::IAllianceHandler& h) { h.OpenAllianceChat(); });
        }
        static void RefreshNotify() {
            Fan<Controller::IAllianceHandler>([](Controller::IAllianceHandler& h) { h.RefreshNotify(); });
        }
    };
    struct DivinePower {
        static void FinishSkill(std::int32_t skillID) {
            Fan<Controller::IDivinePowerHandler>(
                [&](Controller::IDivinePowerHandler& h) { h.FinishSkill(skillID); });
        }
        static void PurgeResult(const std::shared_ptr<const Model::DivinePowerPurgeResult>& result) {
            Fan<Controller::IDivinePowerHandler>(
                [&](Controller::IDivinePowerHandler& h) { h.OnPurgeResult(result); });
        }
    };
    struct TileModel {
        // Ends in RefreshTileModel on the handler. The tile is handed over as it is, so it must
        // hold its new state before the event is raised.
        static void RefreshTileMode(const std::shared_ptr<const Model::World::Tile>& tile) {
            Fan<Controller::ITileModelHandler>(
                [&](Controller::ITileModelHandler& h) { h.RefreshTileModel(tile); });
        }
        static void RefreshUserCastleModelCollider() {
            Fan<Controller::ITileModelHandler>(
                [](Controller::ITileModelHandler& h) { h.RefreshUserCastleModelCollider(); });
        }
    };
    struct AllianceFlagPreset {
        static void Changed() {
            Fan<Controller::IAllianceFlagPresetHandler>(
                [](Controller::IAllianceFlagPresetHandler& h) { h.ChangedFlagPreset(); });
        }
    };
    struct Wakeup {
        static void Completed() {
            Fan<Controller::IWakeupHandler>([](Controller::IWakeupHandler& h) { h.CompletedWakeup(); });
        }
    };
    // OpenGift and ReceiveGift pass on a gift's key, while UpdateGift carries none and leaves the
    // extent of the refresh to the handler.
    struct AllianceGift {
        static void OpenGift(std::int32_t key) {
            Fan<Controller::IAllianceGiftHandler>(
                [&](Controller::IAllianceGiftHandler& h) { h.OpenGift(key); });
        }
        static void ReceiveGift(std::int32_t key) {
            Fan<Controller::IAllianceGiftHandler>(
                [&](Controller::IAllianceGiftHandler& h) { h.ReceiveGift(key); });
        }
        static void UpdateGift() {
            Fan<Controller::IAllianceGiftHandler>(
                [](Controller::IAllianceGiftHandler& h) { h.UpdateGift(); });
        }
    };
};

} // namespace Tarnwick::Skarvo::Client
