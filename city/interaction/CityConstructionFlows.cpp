// The city's construction flows: a first level started or finished at once, an upgrade queued or finished
// at once (asking first when it ends the beginner shield), a running job cancelled and a building
// demolished. Each checks the player's state before anything changes, then hands the change to the
// construction controller or the city queue manager and brings the building's look up to date.

#include <memory>
#include <string>

#include "app/assets/AssetAssist.h"
#include "app/sound/SoundManager.h"
#include "city/actors/ProductionBuildingModel.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModel.h"
#include "city/buildings/SlotModels.h"
#include "city/interaction/UIBuildingGauge.h"
#include "city/queues/CityCollectors.h"
#include "city/queues/CityQueueManager.h"
#include "city/scene/CityScene.h"
#include "city/screens/UIBuildingConstruct.h"
#include "city/screens/UICityBuildingModelContextMenu.h"
#include "city/screens/UICityHUD.h"
#include "controllers/CompetitionController.h"
#include "controllers/ConstructionController.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "core/Logger.h"
#include "core/TimeHelper.h"
#include "data/Building.h"
#include "data/BuildingTrait.h"
#include "data/CityProperty.h"
#include "data/Competition.h"
#include "data/Cost.h"
#include "data/MagicValue.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "model/user/CityQueue.h"
#include "model/user/CompetitionStatus.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserResearchComponent.h"
#include "platform/FunnelManager.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Fx = BuildingModel::FxTypes;

// Compared only in OnStartConstruction, where it picks the one family whose start is reported to
// the funnel.
constexpr int32_t SawmillFamilyID = 1120200;

std::string Cash() {
    return Localization::Translator::Get("$$Cash");
}

// The player's count of the family against the castle level's limit for it.
bool AtFamilyLimit(const Model::User& user, int32_t familyID) {
    // A missing castle row gives a limit of 0, which even a count of 0 meets, so nothing of the
    // family can be built. With a limit of 4, a count of 3 may still build and a count of 4 is
    // refused.
    const auto property = Model::CityProperty::Get(user.City().CastleLevel());
    const int32_t limit = property ? property->GetLimitCount(familyID) : 0;
    return user.City().GetTotalCount(familyID) >= limit;
}

} // namespace

// Refreshes the slot's model, then sets the effect on the model the refresh returned, which need
// not be the one that stood there before. A negative fx refreshes the slot and leaves the effect
// alone.
void CityScene::RebuildSlot(SlotModel* slot, int32_t fx) {
    if (slot == nullptr) return;
    if (BuildingModel* model = slot->UpdateBuildingModel(); model != nullptr && fx >= 0)
        model->ChangeEffect(static_cast<Fx>(fx));
}

// Registers what happens once a production building has a harvest ready. Null or any other kind of
// building fails the cast and is left alone, so callers may pass whatever stands on the slot.
void CityScene::ShowCollectible(BuildingModel* model) {
    auto* production = dynamic_cast<ProductionBuildingModel*>(model);
    if (production == nullptr) return;
    // The callback can run long after this call, so it holds a Ref and asks again for the scene,
    // the bubbles and the slot each time instead of keeping raw pointers.
    Motor::Ref<CityScene> self(this);
    production->SetCollectible([self](BuildingModel* ready) {
        CityScene* scene = self.Get();
        auto* building = dynamic_cast<ProductionBuildingModel*>(ready);
        class BubbleIndicator* bubbles = scene != nullptr ? scene->Bubbles() : nullptr;
        SlotModel* slot = building != nullptr ? building->OwnSlotModel() : nullptr;
        // A stock of nothing shows no bubble; a shown bubble stays as it is.
        if (bubbles == nullptr || slot == nullptr || building->Amount() < 1) return;
        // Find may return a bubble that is hidden. That one does not count as shown, and a new
        // bubble is attached.
        if (UIBubble* shown = bubbles->Find({slot, BubbleTypes::Gather});
            shown != nullptr && !shown->IsHide())
            return;
        // A tap on one bubble harvests every waiting building. The tapped slot goes along so that
        // CollectAllResource can tell its bubble from the others.
        Motor::Ref<SlotModel> tapped(slot);
        bubbles->AttachGather(AssetAssist::LoadResourceIcon(building->ResourceType()), slot, [self, tapped] {
            if (CityScene* live = self.Get()) live->CollectAllResource(tapped.Get());
        });
        building->ChangeHarvestEffect(Fx::ReadyHarvest);
        // A ring open on the building gives way to its harvest bubble.
        for (const auto& ring : scene->ContextMenus())
            if (UICityBuildingModelContextMenu* menu = ring.Get();
                menu != nullptr && menu->IsShow && menu->TargetModel.Get() == building)
                menu->Hide(false);
    });
}

// Hangs the competition's icon over the tree of life, and a tap on it opens the event popup.
// Nothing is attached while the tree is absent, locked or without a slot, or while no competition
// is known.
void CityScene::CheckEventBubble() {
    SlotModels* slots = Slots();
    class BubbleIndicator* bubbles = Bubbles();
    Controller::GameController* game = Controller::RunningGame();
    if (slots == nullptr || bubbles == nullptr || game == nullptr) return;
    auto* tree = slots->GetBuildingModel<TreeOfLifeModel>(-1);
    if (tree == nullptr || tree->State() == BuildingModelState::Lock || tree->OwnSlotModel() == nullptr)
        return;
    const auto& status = game->Competition().RCStatus();
    const auto competition = status ? status->Competition() : nullptr;
    if (!competition) return;
    Motor::Ref<CityScene> self(this);
    bubbles->Attach(AssetAssist::LoadIcon(competition->Icon()), tree->OwnSlotModel(),
                    BubbleTypes::HoldingFirst, [self] {
                        if (CityScene* scene = self.Get()) scene->OpenPopupMenu(scene->EventPopup);
                    });
}

// Harvests each production building whose Gather bubble is attached. The tapped slot's bubble is
// not detached here, because this call comes from inside that bubble's own tap callback.
void CityScene::CollectAllResource(SlotModel* tapped) {
    SlotModels* slots = Slots();
    class BubbleIndicator* bubbles = Bubbles();
    if (slots == nullptr || bubbles == nullptr) return;
    // One harvest sound for them all, not one a building.
    resourceAllsound = true;
    for (ProductionBuildingModel* production : slots->GetProductionModels()) {
        SlotModel* slot = production->OwnSlotModel();
        // The bubble decides who is harvested, not the stock. OnCollect skips a building whose
        // amount is 0, yet its bubble is still detached afterwards.
        if (slot == nullptr || bubbles->Find({slot, BubbleTypes::Gather}) == nullptr) continue;
        OnCollect(production);
        if (slot != tapped) bubbles->DetachImmediately({slot, BubbleTypes::Gather});
    }
    // OnCollect reads this flag to choose its sound, so it must be reset before leaving. A return
    // added inside the loop would leave single harvests on the shared sound path.
    resourceAllsound = false;
}

void CityScene::OnCollect(Client::Scenes::Model* model) {
    auto* production = dynamic_cast<ProductionBuildingModel*>(model);
    if (production == nullptr || production->Amount() <= 0) return;
    // The HUD is given the amount before Collect() runs, since the building may no longer hold
    // that stock afterwards.
    if (UICityHUD* hud = CityHUD())
        hud->CollectResource(static_cast<int32_t>(production->ResourceType()), production->Amount(),
                             production->MaxAmount(), production);
    production->Collect();
    production->ChangeHarvestEffect(Fx::Harvested);
    if (!resourceAllsound) {
        SetAllBuildingClickSound(production);
    } else if (auto row = production->Building();
               row && !row->SelectSound().empty() && SoundManager::Verify()) {
        // The sound manager's one source of the name: buildings harvested together sound once.
        SoundManager::Instance()->PlaySourceBase(row->SelectSound(), 1.0f);
    }
    UpdateResource();
}

// ---- first level ----

void CityScene::OnStartConstruction(int32_t slotID, int32_t familyID) {
    // Sent ahead of the checks, so an attempt that is turned down below is reported as well.
    if (familyID == SawmillFamilyID) FunnelManager::Instance().SendFunnel("build Sawmill");
    SlotModels* slots = Slots();
    SlotModel* slot = slots != nullptr ? (*slots)[slotID] : nullptr;
    Model::User* user = CurrentUser();
    Controller::GameController* game = Controller::RunningGame();
    if (slot == nullptr || user == nullptr || game == nullptr) {
        LogAssist::Error("====== Error - CityScene::OnClickConstruction - (parameter)");
        return;
    }
    // The queue, the family limit and the cost are checked in that order, and the first that fails
    // shows its own toast. Nothing in the city changes before the controller call further down.
    if (user->City().ConstructionQueueFull()) {
        Toast(Model::ToastTrait::NoQueue);
        return;
    }
    const auto first = Model::Building::GetFirstLevel(familyID);
    if (!first || AtFamilyLimit(*user, familyID)) {
        Toast(Model::ToastTrait::NoBuildCondition);
        return;
    }
    // A missing cost skips the resource check and the construction goes ahead.
    const auto cost = user->City().GetConstructCost(*first);
    if (cost && !user->Inventory().Available(*cost)) {
        if (UIManager::Verify()) UIManager::Instance()->ShowNotEnoughResourceToast(*cost);
        return;
    }
    // The controller has to come first, because it returns the job that the queue manager then
    // ties to the slot. The slot is rebuilt last, so the Constructing effect lands on the model
    // that stands there once the job exists.
    auto queue = game->Construction().StartFirstLevel(slotID, familyID);
    CityQueueManager::Instance()->StartConstruction(queue, slot);
    UpdateResource();
    WatchFinish(slot, &CityScene::OnFinishConstruction);
    RebuildSlot(slot, static_cast<int32_t>(Fx::Constructing));
    ClosePopupMenu();
}

// Has the given member called on this scene when the slot's job ends, so construction and
// demolition share one mechanism. The key returned by the slot goes into finishKeys for
// DropFinish. There is room for one key a slot, so a watch must be dropped before the next one is
// set on the same slot.
void CityScene::WatchFinish(SlotModel* slot, void (CityScene::*finish)(SlotModel*)) {
    auto key = std::make_shared<int32_t>(0);
    Motor::Ref<CityScene> self(this);
    *key = slot->AddFinishAction([self, finish](SlotModel* finished) {
        if (CityScene* scene = self.Get()) (scene->*finish)(finished);
    });
    finishKeys[slot] = key;
}

// Ends the watch set by WatchFinish. A slot that is not being watched is left as it is, so a
// second call does nothing.
void CityScene::DropFinish(SlotModel* slot) {
    if (auto found = finishKeys.find(slot); found != finishKeys.end()) {
        // The key is copied out before the erase, which removes the map's hold on it. The entry is
        // already gone when the slot is told to remove the action.
        const int32_t key = *found->second;
        finishKeys.erase(found);
        slot->RemoveFinishAction(key);
    }
}

// Runs from the slot's finish action and drops that action first, so each watch serves one job.
// The new building then gets its harvest callback, which ShowCollectible ignores for buildings
// that produce nothing.
void CityScene::OnFinishConstruction(SlotModel* slot) {
    LogAssist::Info("BuildStruct Complete~CityScene::ConstructionComplete");
    if (slot == nullptr) return;
    DropFinish(slot);
    ShowCollectible(slot->GetBuildingModel());
}

// Builds a first level at once, without looking at the construction queue. A price leads to a
// popup that asks first; without one, the controller is asked whether the free construction is
// possible. Both ways end in the same finish step.
void CityScene::OnInstantConstruction(int32_t slotID, int32_t familyID) {
    SlotModels* slots = Slots();
    SlotModel* slot = slots != nullptr ? (*slots)[slotID] : nullptr;
    Model::User* user = CurrentUser();
    Controller::GameController* game = Controller::RunningGame();
    const auto first = Model::Building::GetFirstLevel(familyID);
    if (slot == nullptr || user == nullptr || game == nullptr || !first) {
        LogAssist::Error("====== Error - CityScene::OnClickConstruction - (parameter)");
        return;
    }
    const auto cost = user->City().GetConstructCost(*first);
    const int32_t free = user->City().GetFreeConstructionSecond();
    // The price is 0 when the level has no cost or the tutorial is still running. Otherwise it is
    // worked out from the cost, the resources the player holds and the free construction seconds.
    const int32_t price = cost ? (user->General().TutorialPhase() < Model::User::MaxTutorialPhase
                                      ? 0
                                      : cost->GetInstantCash(user->Inventory().Resource(), free))
                               : 0;
    // Exactly the price is enough: 40 gold against a price of 40 goes on, while 39 is refused.
    if (user->Inventory().Gold() < price) {
        Toast(Model::ToastTrait::NoResource, Cash());
        return;
    }
    if (AtFamilyLimit(*user, familyID)) {
        Toast(Model::ToastTrait::NoBuildCondition);
        return;
    }
    Motor::Ref<CityScene> self(this);
    // The slot is held by a Ref because the answer comes later, from the popup or the controller,
    // and the slot may be gone by then.
    Motor::Ref<SlotModel> held(slot);
    // Looks up the scene and the controller again when it runs. Instant() precedes
    // OnConfirmIntantConstruction so that the refreshed slot can show the level just built. The
    // flag is true only on the free path, which goes straight on to the new building's upgrade.
    auto finish = [self, held, slotID, familyID](bool openUpgrade) {
        CityScene* scene = self.Get();
        Controller::GameController* hub = Controller::RunningGame();
        if (scene == nullptr || hub == nullptr) return;
        hub->Construction().Instant(slotID, familyID);
        scene->OnConfirmIntantConstruction(held.Get());
        if (UIBuildingConstruct* screen = scene->ConstructScreen(); screen != nullptr && screen->IsOpen)
            screen->ClosePopupMenu();
        if (openUpgrade)
            if (SlotModel* live = held.Get()) scene->OnBuildingUpgrade(live->GetBuildingModel());
    };
    // Without a UI manager there is no way to ask, so nothing is built and no gold is spent.
    if (price > 0) {
        if (!UIManager::Verify()) return;
        UIManager::Instance()->CreateInstantPopup(
            "GetNow", Localization::Translator::Get("$$건설 즉시 완료"),
            Localization::Translator::Get("$$보석을 사용하여 건설을 즉시 완료 하시겠습니까?"), cost, 0, free,
            nullptr, [finish](void*, EventArgs<CommonPopupBase*>&) { finish(false); }, nullptr, nullptr);
        return;
    }
    // The answer arrives through the callback, and a false one ends the flow with nothing changed
    // here.
    game->Construction().ConstructionPossibleForFree(slotID, familyID, [finish](bool possible) {
        if (possible) finish(true);
    });
}

// Does for an instant construction what the finish action does for a queued one, including the
// harvest callback. It adds the toast and the Constructed effect. The slot may be null, since the
// caller passes what is left of its Ref.
void CityScene::OnConfirmIntantConstruction(SlotModel* slot) {
    if (slot == nullptr) return;
    BuildingModel* model = slot->UpdateBuildingModel();
    if (model == nullptr) return;
    Toast(Model::ToastTrait::BuildingBuild, model->Name());
    model->ChangeEffect(Fx::Constructed);
    ShowCollectible(model);
}

// ---- upgrades ----

bool CityScene::CheckBeginnerShield(BuildingModel* building, std::function<void(BuildingModel*)> callback) {
    // Returns true only when the popup has been opened: the upgrade then waits for the callback
    // and the caller must stop. False means that no question applies, or that none can be asked,
    // and the caller carries on at once.
    auto row = building != nullptr ? building->Building() : nullptr;
    Model::User* user = CurrentUser();
    if (!row || user == nullptr || row->Trait() != Model::BuildingTrait::Castle) return false;
    // The level the castle is about to reach is compared, not the present one. With a value of 6,
    // the question comes up when a level 5 castle is upgraded, and not at level 4 or 6.
    if (Model::MagicValue::Get("magic.InitValue.RemoveBeginnerShieldByLv") != user->City().CastleLevel() + 1)
        return false;
    // A shield that has already run out has nothing to lose, so the upgrade needs no question.
    if (!user->Buff().IsActive(Model::ModifierTrait::BeginnerProtectCity, TimeHelper::Now())) return false;
    if (!UIManager::Verify()) return false;
    // The building may vanish while the popup is open. The callback is then not called and the
    // upgrade is dropped.
    Motor::Ref<BuildingModel> held(building);
    UIManager::Instance()->CreateBasicPopup("RemoveBeginnerShield", std::nullopt, std::nullopt, 0, nullptr,
                                            [held, callback](void*, EventArgs<CommonPopupBase*>&) {
                                                if (BuildingModel* live = held.Get();
                                                    live != nullptr && callback)
                                                    callback(live);
                                            });
    return true;
}

// Starts the upgrade directly, or from the popup's callback once the player has confirmed. Both
// ways go through StartUpgrade, so its null checks hold for either.
void CityScene::OnUpgradeBuilding(BuildingModel* building) {
    Motor::Ref<CityScene> self(this);
    if (CheckBeginnerShield(building, [self](BuildingModel* b) {
            if (CityScene* scene = self.Get()) scene->StartUpgrade(b);
        }))
        return;
    StartUpgrade(building);
}

void CityScene::StartUpgrade(BuildingModel* building) {
    if (building == nullptr || building->OwnSlotModel() == nullptr) return;
    LogAssist::Info("Building Upgrade Start~");
    // The construction effect follows the controller's check: a refused upgrade (it throws) leaves the
    // building looking as it stands.
    Motor::Ref<BuildingModel> upgraded(building);
    CityQueueManager::Instance()->UpgradeConstruction(building->OwnSlotModel());
    // Read back through the Ref, because the call above may have replaced the model. The raw
    // pointer is not used after it.
    if (BuildingModel* live = upgraded.Get()) live->ChangeEffect(Fx::Constructing);
    UpdateResource();
    if (SoundManager::Verify())
        SoundManager::Instance()->Play2DEffectPop("Scene_SelectUpgradeBuilding", 1.0f);
}

// Passes the same shield question as a queued upgrade, with StartInstanceUpgrade behind it.
void CityScene::OnInstantUpgrade(BuildingModel* building) {
    Motor::Ref<CityScene> self(this);
    if (CheckBeginnerShield(building, [self](BuildingModel* b) {
            if (CityScene* scene = self.Get()) scene->StartInstanceUpgrade(b);
        }))
        return;
    StartInstanceUpgrade(building);
}

void CityScene::StartInstanceUpgrade(BuildingModel* building) {
    auto row = building != nullptr ? building->Building() : nullptr;
    Model::User* user = CurrentUser();
    Controller::GameController* game = Controller::RunningGame();
    if (!row || user == nullptr || game == nullptr) return;
    // Each prerequisite id names a building row of a certain level, and the player's level for it
    // must reach that level. For a row of level 7, a player at 6 is refused and one at 7 passes.
    // Without a next level or a prerequisite there is nothing to compare.
    const auto next = row->NextBuilding();
    if (next && next->Prerequisite())
        for (int32_t id : next->Prerequisite()->Buildings())
            if (user->City().GetCurrentLevel(id) < Model::Building::GetLevel(id)) {
                Toast(Model::ToastTrait::NoBuildCondition);
                return;
            }
    const auto cost = user->City().GetUpgradeCost(*row);
    const int32_t free = user->City().GetFreeConstructionSecond();
    // Follows the same rule as the price of an instant first level, so the tutorial and a missing
    // cost both lead to the free path below.
    const int32_t price = cost ? (user->General().TutorialPhase() < Model::User::MaxTutorialPhase
                                      ? 0
                                      : cost->GetInstantCash(user->Inventory().Resource(), free))
                               : 0;
    if (user->Inventory().Gold() < price) {
        Toast(Model::ToastTrait::NoResource, Cash());
        return;
    }
    Motor::Ref<CityScene> self(this);
    Motor::Ref<BuildingModel> held(building);
    auto finish = [self, held](bool again) {
        CityScene* scene = self.Get();
        BuildingModel* live = held.Get();
        Controller::GameController* hub = Controller::RunningGame();
        if (scene == nullptr || live == nullptr || hub == nullptr) return;
        // Taken before the upgrade, since the model may be replaced by it. The slot then supplies
        // the model that stands there afterwards, which gets the effect and the toast.
        SlotModel* slot = live->OwnSlotModel();
        hub->Construction().InstantUpgrade(live->BuildingKey());
        scene->UpdateResource();
        scene->ClosePopupMenu();
        BuildingModel* rebuilt = slot != nullptr ? slot->UpdateBuildingModel() : live;
        if (rebuilt == nullptr) return;
        rebuilt->ChangeEffect(Fx::Constructed);
        scene->Toast(Model::ToastTrait::BuildingUpgrade, rebuilt->Name());
        // Only the free path passes true, which opens the upgrade of the building again for its
        // next level.
        if (again) scene->OnBuildingUpgrade(rebuilt);
    };
    // A price of 0 needs no popup, but the controller must still confirm that the upgrade can be
    // had for free.
    if (price == 0) {
        game->Construction().UpgradeableForFree(building->BuildingKey(), [finish](bool possible) {
            if (possible) finish(true);
        });
        return;
    }
    if (!UIManager::Verify()) return;
    UIManager::Instance()->CreateInstantPopup(
        "GetNow", Localization::Translator::Get("$$건설 즉시 완료"),
        Localization::Translator::Get("$$보석을 사용하여 건설을 즉시 완료 하시겠습니까?"), cost, 0, free,
        nullptr, [finish](void*, EventArgs<CommonPopupBase*>&) { finish(false); }, nullptr, nullptr);
}

// ---- cancel and demolition ----

void CityScene::OnCancelConstruction(Client::Scenes::Model* model) {
    // The cast also turns a null model into null, so one check covers a missing model and one that
    // is not a building.
    auto* building = dynamic_cast<BuildingModel*>(model);
    Model::User* user = CurrentUser();
    if (building == nullptr || user == nullptr) {
        Logger::Error("====== Error - CityScene::OnCompleteCancelConstruction - (parameter) - {0}",
                      {model != nullptr ? model->gameObject()->name() : std::string("null")});
        return;
    }
    ClosePopupMenu();
    const int32_t key = building->BuildingKey();
    auto row = building->Building();
    std::shared_ptr<Model::CityQueue> queue;
    // The row's queue kind tells where the job is kept: research has a single study, while
    // training jobs are keyed by building. When neither yields a job, the constructions are tried,
    // which also covers an upgrade of such a building.
    if (row && row->Queue() == Model::ModifierTrait::ShortenResearchValue) {
        queue = user->Research().Study();
    } else if (row && row->Queue() == Model::ModifierTrait::ShortenTrainValue) {
        if (const auto* found = user->Army().Trainings().TryGet(key)) queue = *found;
    }
    if (!queue)
        if (const auto* found = user->City().Constructions().TryGet(key)) queue = *found;
    if (!queue) return;
    // A demolition cannot be called off once it is running.
    if (queue->isdemolition) {
        Toast(Model::ToastTrait::NoBuildCondition);
        return;
    }
    // The job is cancelled before anything on screen is cleared. Its HUD button and gauge follow,
    // and the slot is rebuilt last so that the model no longer reflects the job.
    CityQueueManager::Instance()->CancelQueue(key);
    if (UICityHUD* hud = CityHUD()) hud->UnregisterQueueButton(key);
    SlotModel* slot = building->OwnSlotModel();
    if (UICanvasBuildingGauge* gauges = buildingGaugeCanvas.Get()) gauges->Hide(slot);
    RebuildSlot(slot, static_cast<int32_t>(Fx::Constructed));
    UpdateResource();
}

// Only asks. The building is held by a Ref while the popup is open, and a lost building or a model
// of another kind reaches the confirm step as null.
void CityScene::OnDemolition(Client::Scenes::Model* model) {
    if (!UIManager::Verify()) return;
    Motor::Ref<CityScene> self(this);
    Motor::Ref<Client::Scenes::Model> held(model);
    UIManager::Instance()->CreateBasicPopup("DeleteBuilding", std::nullopt, std::nullopt, 0, nullptr,
                                            [self, held](void*, EventArgs<CommonPopupBase*>&) {
                                                if (CityScene* scene = self.Get())
                                                    scene->OnClickDemolitionConfirm(
                                                        dynamic_cast<BuildingModel*>(held.Get()));
                                            });
}

// The checks are made here and not before the popup, so they judge the player's state at the
// moment of confirming.
void CityScene::OnClickDemolitionConfirm(BuildingModel* building) {
    Model::User* user = CurrentUser();
    if (building == nullptr || user == nullptr || building->OwnSlotModel() == nullptr) {
        LogAssist::Error("====== Error - CityScene::OnCompleteDemolition - (parameter) - null");
        return;
    }
    // A demolition needs room in the construction queue just as a building job does.
    if (user->City().ConstructionQueueFull()) {
        Toast(Model::ToastTrait::NoQueue);
        return;
    }
    const int32_t key = building->BuildingKey();
    // A building with a construction job of its own cannot be torn down until that job is over.
    if (user->City().Constructions().TryGet(key) != nullptr) {
        Toast(Model::ToastTrait::NoBuildCondition);
        return;
    }
    // The slot is fetched first because the steps below work on it and may replace the building's
    // model.
    SlotModel* slot = building->OwnSlotModel();
    CityQueueManager::Instance()->StartDemolition(slot);
    UpdateResource();
    WatchFinish(slot, &CityScene::OnFinishDemolition);
    RebuildSlot(slot, static_cast<int32_t>(Fx::Constructing));
    ClosePopupMenu();
}

// Refreshes the slot to show how it stands after the demolition, then ends the watch. Unlike a
// finished construction, it sets up no harvest.
void CityScene::OnFinishDemolition(SlotModel* slot) {
    LogAssist::Info("BuildDemolition Complete~CityScene::DemolitionComplete");
    if (slot == nullptr) return;
    slot->UpdateBuildingModel();
    DropFinish(slot);
}

} // namespace Tarnwick::Skarvo::Client
