// The city's speed-ups of a running job (gold, items with a check against wasted items), the free finish
// of a construction within the free time, the HUD's construction queue button, the gauges over running
// jobs, and the shortcuts of the HUD (quest tip, throne alarm, march alert, item toasts).

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModel.h"
#include "city/buildings/SlotModels.h"
#include "city/interaction/UIBuildingGauge.h"
#include "city/queues/CityCollectors.h"
#include "city/queues/CityQueueManager.h"
#include "city/queues/CityQueueProcessors.h"
#include "city/scene/CityScene.h"
#include "city/screens/UICityHUD.h"
#include "city/screens/common/UIShortenPopup.h"
#include "controllers/AllianceController.h"
#include "controllers/AllianceSupportController.h"
#include "controllers/GameController.h"
#include "controllers/QuestController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "core/Logger.h"
#include "core/TimeHelper.h"
#include "core/scene/Bridge.h"
#include "data/Building.h"
#include "data/Item.h"
#include "data/Popup.h"
#include "data/Quest.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/WhileAlive.h"
#include "hud/HudScreens.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceSupport.h"
#include "model/alliance/AllianceSupportComponent.h"
#include "model/alliance/AllianceSupportParameter.h"
#include "model/records/GameStates.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserQuestComponent.h"
#include "model/world/Throne.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// The owner of a building's running job: its slot for a construction or upgrade, else the building.
Client::Scenes::Model* DescriptorOf(BuildingModel* building) {
    if (building == nullptr) return nullptr;
    // An upgrade is tested first, so it takes precedence over any job the building runs itself.
    if (building->IsUpgrading()) return building->OwnSlotModel();
    return dynamic_cast<QueueBuildingModel*>(building);
}

// Gives null for a null model, for one that describes no queue and for a processor of another
// type. Callers therefore need to test only the result.
std::shared_ptr<CityQueueProcessor> ProcessorOf(Client::Scenes::Model* descriptor) {
    auto* queue = dynamic_cast<ICityQueueDescriptor*>(descriptor);
    return queue != nullptr ? std::dynamic_pointer_cast<CityQueueProcessor>(queue->GetQueueProcessor())
                            : nullptr;
}

} // namespace

// ---- gold ----

void CityScene::OnSpeedUpCash(int32_t buildingKey) {
    OnSpeedUpCash(BuildingByKey(buildingKey));
}

// Prices the rest of the running job in gold and asks before spending it. A building without a
// running job ends here silently, while a model that is not a building is logged.
void CityScene::OnSpeedUpCash(Client::Scenes::Model* model) {
    auto* building = dynamic_cast<BuildingModel*>(model);
    if (building == nullptr) {
        LogAssist::Error("====== Error - CityScene::OnSpeedUpCash - (parameter)");
        return;
    }
    Client::Scenes::Model* descriptor = DescriptorOf(building);
    auto processor = ProcessorOf(descriptor);
    Model::User* user = CurrentUser();
    if (processor == nullptr || user == nullptr) return;
    // Only a construction brings the free seconds into the price. With 900 seconds left and 300
    // free, a construction passes 900 and 300, any other job 900 and 0.
    const bool construction = dynamic_cast<ConstructionQueueProcessor*>(processor.get()) != nullptr;
    const int32_t price = user->GetShortenCash(processor->RemainTime(),
                                               construction ? user->City().GetFreeConstructionSecond() : 0);
    if (user->Inventory().Gold() < price) {
        Toast(Model::ToastTrait::NoResource, Localization::Translator::Get("$$Cash"));
        return;
    }
    if (!UIManager::Verify()) return;
    // The popup's callback keeps the key and not the building or the processor, either of which
    // may be gone when the player answers.
    const int32_t key = processor->BuildingKey();
    Motor::Ref<CityScene> self(this);
    // The descriptor can be dereferenced here because ProcessorOf reached the processor through
    // this same cast, so a processor that is not null proves that the cast succeeds.
    UIManager::Instance()->CreateCashShortenPopup(
        "GetNow", *dynamic_cast<ICityQueueDescriptor*>(descriptor), nullptr,
        [self, key](void*, EventArgs<CommonPopupBase*>&) {
            CityScene* scene = self.Get();
            if (scene == nullptr) return;
            CityQueueManager::Instance()->ShortenQueue(key);
            scene->UpdateResource();
        },
        nullptr, nullptr);
}

// ---- items ----

void CityScene::OnSpeedupItem(Client::Scenes::Model* model) {
    // Opens the item popup only when a job is running and the player owns something that could
    // shorten it. Otherwise a toast takes the popup's place, or nothing happens.
    auto* building = dynamic_cast<BuildingModel*>(model);
    Model::User* user = CurrentUser();
    if (building == nullptr || user == nullptr) return;
    Client::Scenes::Model* descriptor = DescriptorOf(building);
    auto processor = ProcessorOf(descriptor);
    if (processor == nullptr) return;
    // The free seconds count for a construction or upgrade only; for other jobs the popup is given
    // 0.
    const int32_t freeTime = building->IsUpgrading() ? user->City().GetFreeConstructionSecond() : 0;
    // An item counts when its value is above 0 and the player owns at least one. A trait without
    // an item list counts as holding none.
    auto holds = [user](Model::ModifierTrait trait) {
        const auto items = Model::Item::Get(trait);
        if (!items) return false;
        return std::any_of(items->begin(), items->end(), [user](const auto& item) {
            return item && item->ModifierValue() > 0 && user->Inventory().GetItemCount(item->ID()) > 0;
        });
    };
    // Either kind will do: items that shorten any job, or those made for this job's own kind.
    if (!holds(Model::ModifierTrait::ShortenAllValue) && !holds(processor->GetShortenItemModifierTrait())) {
        Toast(Model::ToastTrait::NoItem);
        return;
    }
    if (!UIManager::Verify()) return;
    const int32_t key = processor->BuildingKey();
    Motor::Ref<CityScene> self(this);
    UIShortenPopup::CreateItemShortenPopup(*UIManager::Instance(), "Accelbuilding", freeTime, descriptor,
                                           [self, key](void* sender, EventArgs<CommonPopupBase*>& e) {
                                               CityScene* scene = self.Get();
                                               // The popup is taken from the event, or from the
                                               // sender when the event carries no shorten popup. It
                                               // is passed on even if the scene has changed the job
                                               // meanwhile, since the check below looks the job up
                                               // again.
                                               auto* popup = dynamic_cast<UIShortenPopup*>(e.Value());
                                               if (popup == nullptr)
                                                   popup = static_cast<UIShortenPopup*>(sender);
                                               if (scene != nullptr)
                                                   scene->OnValidationCheckSpeedUpItemUse(key, popup);
                                           });
}

// Forwards to the popup's own calculation, so both share one rule for what counts as surplus.
int32_t CityScene::SurplusSpeedUpItems(int32_t remain, int32_t itemSeconds, int32_t amount) {
    return UIShortenPopup::SurplusItems(remain, itemSeconds, amount);
}

// Stands between the popup's button and the actual use of the items. A popup with no valid item
// chosen is ignored and stays open.
void CityScene::OnValidationCheckSpeedUpItemUse(int32_t buildingKey, UIShortenPopup* popup) {
    if (popup == nullptr || popup->TargetID() <= 0) return;
    auto processor = CityQueueManager::Instance()->GetProcessor(buildingKey);
    // The job may have ended while the popup was open. The popup then closes and no item is spent.
    if (processor == nullptr || !processor->IsQueueing()) {
        popup->ClosePopupMenu();
        return;
    }
    // A true result means the player is being asked about the surplus, so the items must not be
    // used here as well.
    if (UIManager::Verify() &&
        popup->AskBeforeSurplus(*UIManager::Instance(), buildingKey, processor->RemainTime()))
        return;
    OnSpeedUpItemUse(buildingKey, popup);
}

void CityScene::OnSpeedUpItemUse(int32_t buildingKey, UIShortenPopup* popup) {
    if (popup == nullptr) return;
    CityQueueManager::Instance()->ShortenQueue(buildingKey, popup->TargetID(), popup->Amount());
    // Looked up again after the shortening, because the items may have ended the job.
    auto processor = CityQueueManager::Instance()->GetProcessor(buildingKey);
    Model::User* user = CurrentUser();
    const int32_t free = user != nullptr ? user->City().GetFreeConstructionSecond() : 0;
    // The popup stays open only while more than the free time is left. With 300 free seconds, 301
    // left refreshes it and 300 closes it.
    if (processor != nullptr && processor->IsQueueing() && processor->RemainTime() > free)
        popup->Refresh();
    else
        popup->ClosePopupMenu();
}

// ---- the free finish ----

void CityScene::ShowFreeConstuction(std::shared_ptr<Model::CityQueue> queue) {
    // Puts the free-finish bubble on the slot of the job's building. ShowBuildingGage hands this
    // method to the HUD when it registers the queue button, so a missing job, building or bubble
    // layer is simply passed over.
    if (!queue) return;
    BuildingModel* building = BuildingByKey(queue->TargetID());
    class BubbleIndicator* bubbles = Bubbles();
    if (building == nullptr || bubbles == nullptr) return;
    const int32_t key = queue->TargetID();
    Motor::Ref<CityScene> self(this);
    bubbles->AttachFree(
        AssetAssist::LoadIcon(CityCollectors::FreeIcon), building->OwnSlotModel(),
        [self, key] {
            // The tap goes by key through OnClickFreeConstruction, which checks the remaining time
            // again at that moment.
            if (CityScene* scene = self.Get()) scene->OnClickFreeConstruction(key);
        },
        queue);
}

// Finishes the slot's job without comparing any times. Callers must first have made sure that the
// remaining time lies within the free seconds.
void CityScene::FinishFree(SlotModel* slot) {
    if (slot == nullptr) return;
    // Only a standing building's job can be finished free: a slot without a building has nothing the
    // server would finish (its instant construction is refused for a slot in use).
    if (!slot->HasBuildingModel()) {
        LogAssist::Error("====== Error - CityScene::OnClickFreeConstruction - (no building)");
        return;
    }
    CityQueueManager::Instance()->ShortenQueue(slot->BuildingKey());
    // The job's completion toasts "has been built" (ConstructionController::Complete): not again here.
    slot->UpdateBuildingModel();
}

// Called from the free bubble. It looks for the job on the slot, where constructions and upgrades
// are kept, and not on the building's own queue.
void CityScene::OnClickFreeConstruction(int32_t buildingKey) {
    BuildingModel* building = BuildingByKey(buildingKey);
    Model::User* user = CurrentUser();
    if (building == nullptr || user == nullptr) return;
    SlotModel* slot = building->OwnSlotModel();
    auto processor = slot != nullptr ? ProcessorOf(slot) : nullptr;
    if (processor == nullptr) {
        LogAssist::Error("====== Error - CityScene::OnClickFreeConstruction - (queue NULL)");
        return;
    }
    // The limit itself is allowed: with 300 free seconds, a job with 300 left is finished and one
    // with 301 is logged and left running.
    if (processor->RemainTime() > user->City().GetFreeConstructionSecond()) {
        LogAssist::Error("====== Error - CityScene::OnClickFreeConstruction - (queue RemainTime Exceed)");
        return;
    }
    FinishFree(slot);
}

// Handles a tap on a construction queue button. With a job, it finishes that job free or moves the
// camera to it. Without one, it points the player to a quest that calls for building.
void CityScene::CityHud_ConstructionQueueClick(void* sender, std::shared_ptr<Model::CityQueue> queue) {
    if (Camera.Get() == nullptr) return;
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    if (queue) {
        SlotModels* slots = Slots();
        SlotModel* slot = nullptr;
        // The job knows only its building's key, so the player's slots are searched for the one
        // holding that key.
        for (const auto& [slotID, key] : user->City().Slots())
            if (key == queue->TargetID()) {
                slot = slots != nullptr ? (*slots)[slotID] : nullptr;
                break;
            }
        if (slot == nullptr) return;
        // Too much time is left for a free finish, so the tap only shows where the job is. At or
        // below the free time, the same tap completes it.
        if (queue->GetRemainTime(user->Time()) > user->City().GetFreeConstructionSecond()) {
            FocusCamera(slot, ShortcutTraceDistance);
            return;
        }
        FinishFree(slot);
        return;
    }
    std::vector<std::shared_ptr<const Model::Quest>> open;
    for (const auto& [id, baseline] : user->Quest().MainQuests()) {
        const auto quest = Model::Quest::Get(id);
        // Quests without a data row and those already completed are passed over, leaving open ones
        // whose goal has to do with building.
        if (!quest || user->Quest().CompletedMainQuests().ContainsKey(id)) continue;
        const auto goal = quest->GoalTrait();
        if (goal == Model::GoalTrait::UpgradeBuilding || goal == Model::GoalTrait::BuildingCount ||
            goal == Model::GoalTrait::StartConstruction)
            open.push_back(quest);
    }
    // The sort is stable, so quests with equal ShowOrder keep the order of MainQuests. With orders
    // 30, 10 and 10, the first of the two tens leads and is the one used for guidance.
    std::stable_sort(open.begin(), open.end(),
                     [](const auto& a, const auto& b) { return a->ShowOrder() < b->ShowOrder(); });
    if (open.empty()) {
        Toast(Model::ToastTrait::RestConstruct);
        return;
    }
    Toast(Model::ToastTrait::RestConstructForQuest);
    if (auto* guidance = dynamic_cast<HudScreens::IGuidanceProcessor*>(Guidance()))
        guidance->StartGuidance(sender, static_cast<int32_t>(open.front()->GoalTrait()), open.front()->Key(),
                                0);
}

// ---- gauges ----

void CityScene::ShowBuildingGage(SlotModel* slot, const std::string& description) {
    // Shows the gauge over a slot's job, and for an upgrade registers the HUD's queue button too.
    // A missing gauge canvas does not stop the button or the help bubble from being set up.
    UICanvasBuildingGauge* gauges = buildingGaugeCanvas.Get();
    Model::User* user = CurrentUser();
    if (slot == nullptr || user == nullptr) return;
    BuildingModel* building = slot->GetBuildingModel();
    std::shared_ptr<const Model::CityQueue> queue;
    std::shared_ptr<CityQueueProcessor> processor;
    if (building != nullptr && building->IsUpgrading()) {
        const int32_t key = slot->BuildingKey();
        const auto* found = user->City().Constructions().TryGet(key);
        // An upgrading building must have its job among the player's constructions. Without it
        // there is nothing to time, so this is logged and no gauge appears.
        if (found == nullptr || !*found) {
            Logger::Error("====== Error - CityScene::ShowBuildingGage - CityQueue NULL - {0}",
                          {std::to_string(key)});
            return;
        }
        queue = *found;
        Motor::Ref<CityScene> self(this);
        if (UICityHUD* hud = CityHUD())
            hud->RegisterQueueButton(*found, [self](std::shared_ptr<Model::CityQueue> q) {
                if (CityScene* scene = self.Get()) scene->ShowFreeConstuction(std::move(q));
            });
        processor = ProcessorOf(slot);
    } else {
        // The building's own job comes first and the slot's is the fallback, which also serves a
        // slot that has no building yet. If neither exists, the gauge is shown with a null queue.
        processor = ProcessorOf(dynamic_cast<QueueBuildingModel*>(building));
        if (processor == nullptr) processor = ProcessorOf(slot);
        if (processor != nullptr) queue = processor->Queue();
    }
    if (gauges != nullptr) gauges->Show(slot, description, queue);
    if (processor != nullptr && processor->GetAllianceSupportTrait() != Model::AllianceSupportTrait::Invalid)
        AttachHelpCollector(
            building != nullptr ? static_cast<Client::Scenes::Model*>(building->OwnSlotModel()) : slot,
            processor);
}

// ---- alliance help ----

void CityScene::AttachHelpCollector(Client::Scenes::Model* model,
                                    const std::shared_ptr<CityQueueProcessor>& processor) {
    // Offers the alliance help bubble for a running job. It stays away when the player has no
    // alliance, the job is older than the membership, help has already been asked for, or a
    // construction is short enough to finish free.
    Controller::GameController* game =
        Controller::GameController::Verify() ? Controller::GameController::Instance() : nullptr;
    class BubbleIndicator* bubbles = Bubbles();
    Model::User* user = CurrentUser();
    if (game == nullptr || bubbles == nullptr || user == nullptr || model == nullptr || processor == nullptr)
        return;
    const auto& alliance = game->Alliance().Alliance();
    const std::shared_ptr<Model::CityQueue> queue = processor->Queue();
    if (!alliance || !queue) return;
    // Help is asked only for jobs started inside the current alliance.
    const auto own = alliance->Member().Get(user->ID());
    if (own && TimeHelper::ToDateTime(queue->StartTime()) < own->JoinedTime()) return;
    // The queue ID is compared along with the user ID, so a request for one job does not block
    // help for another job of the same player.
    for (const auto& [id, request] : alliance->Support().Requests())
        if (request && request->UserID() == user->ID() && request->QueueID() == queue->QueueID()) return;
    const Model::AllianceSupportTrait trait = processor->GetAllianceSupportTrait();
    // A construction inside the free time can be finished without help, so no bubble is attached
    // for it.
    if (trait == Model::AllianceSupportTrait::Construction &&
        processor->RemainTime() <= user->City().GetFreeConstructionSecond())
        return;
    // Built now and copied into the callback, so a later tap does not depend on the processor
    // still being there.
    const Model::AllianceSupportParameter parameter(*queue, processor->GetTargetID(), trait);
    bubbles->AttachHelp(
        AssetAssist::LoadIcon(CityCollectors::HelpIcon), model,
        [parameter] {
            if (!Controller::GameController::Verify()) return;
            Controller::GameController* hub = Controller::GameController::Instance();
            // The player may have left the alliance since the bubble appeared, so membership is
            // checked again at the tap.
            if (!hub->Alliance().Joined()) return;
            hub->AllianceSupport().RequestSupport(parameter, [] {
                if (UIManager::Verify())
                    UIManager::Instance()->ShowToast(Model::ToastTrait::AllianceHelpRequested, "", "", 0);
            });
        },
        queue);
}

// ---- shortcuts ----

void CityScene::OnClickTip(void* sender, std::shared_ptr<QuestTipFactor> factor) {
    // Acts on the quest shown in the tip: a completed one is claimed, an open one starts the
    // guidance to its goal.
    Model::User* user = CurrentUser();
    Controller::GameController* game = Controller::RunningGame();
    if (!factor || user == nullptr || game == nullptr) return;
    std::shared_ptr<const Model::Quest> quest;
    // The tip carries only a description, so the quest is found by comparing that text. The loop
    // runs to the end, and if two quests share a description, the later one is taken.
    for (const auto& [id, baseline] : user->Quest().MainQuests())
        if (auto row = Model::Quest::Get(id); row && row->Desc() == factor->Desc) quest = row;
    if (!quest) return;
    if (factor->IsCompleted()) {
        // The quest completes, its reward is shown and the tip moves on once the server has kept the claim;
        // a refusal shows its own message instead and leaves the quest as it was.
        game->Quest().CompleteMain(quest->ID(), Motor::WhileAlive(this, [this, reward = quest->Reward()] {
                                       if (UIManager::Verify())
                                           UIManager::Instance()->CreateRewardPopup(
                                               "Reward", reward, "", nullptr, nullptr, nullptr);
                                       UpdateTip();
                                   }));
        return;
    }
    if (auto* guidance = dynamic_cast<HudScreens::IGuidanceProcessor*>(Guidance()))
        guidance->StartGuidance(sender, static_cast<int32_t>(quest->GoalTrait()), quest->Key(), 0);
}

void CityScene::OnNavigateFromMarchAlert(Model::World::Coordinate coordinate) {
    HudScene::OnNavigateFromMarchAlert(coordinate);
    // The coordinate goes into the bridge before the scene change is started, so that it is
    // already waiting when the world scene comes up.
    if (SceneManager::Verify())
        SceneManager::Instance()->Bridge.Insert(BridgeTrait::CacheWorldCamraMoveCoordinate, coordinate, true);
    // The scene change handler may be unset, in which case the city stays on screen.
    if (auto& change = ChangeToWorld()) change(false);
}

// Leads from the throne alarm to the world map. The state in the event decides whether the camera
// goes to the flag's place, the flag being carried or the throne itself.
void CityScene::OnClickedThroneAlarm(void*, EventArgs<Model::World::ThroneStateTrait>& e) {
    Controller::GameController* game = Controller::RunningGame();
    const auto& states = game != nullptr ? game->GameStates() : nullptr;
    if (!states || !states->Throne) return;
    const auto& throne = *states->Throne;
    Model::World::Coordinate at;
    switch (e.Value()) {
    case Model::World::ThroneStateTrait::Phase2:
        at = throne.FlagLocation();
        break;
    case Model::World::ThroneStateTrait::CarryingFlag:
        at = throne.CurrentFlagLocation();
        break;
    case Model::World::ThroneStateTrait::Preparation:
    case Model::World::ThroneStateTrait::Phase1:
        at = throne.Location();
        break;
    default:
        return; // no throne event: the city stays
    }
    // Reached only by states that have set a location, since the default case returns. As with the
    // march alert, the coordinate must be stored before the change begins.
    if (SceneManager::Verify())
        SceneManager::Instance()->Bridge.Insert(BridgeTrait::CacheWorldCamraMoveCoordinate, at, true);
    if (auto& change = ChangeToWorld()) change(false);
}

void CityScene::OnClickChatting() {
    Toast(Model::ToastTrait::ComingSoon);
}

// Only reports a purchase, with a toast and a fresh cash display. An unknown item gives a toast
// with an empty name.
void CityScene::OnClickBuyItem(int32_t itemID, int32_t count) {
    const auto item = Model::Item::Get(itemID);
    Toast(Model::ToastTrait::ItemBuy, item ? item->Name() : std::string(), count);
    if (UIBaseHUD* hud = HUD()) hud->UpdateCash();
}

// Reports a used item in the same way, but refreshes the resources, as an item may have added to
// them.
void CityScene::OnClickItemUse(int32_t itemID, int32_t count) {
    const auto item = Model::Item::Get(itemID);
    Toast(Model::ToastTrait::ItemUseToast, item ? item->Name() : std::string(), count);
    if (UIBaseHUD* hud = HUD()) hud->UpdateResource();
}

} // namespace Tarnwick::Skarvo::Client
