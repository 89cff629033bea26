/*
 * Puts tappable bubbles on city buildings for finished jobs and for things that wait for the
 * player, and keeps the jail's scheduled check. LoadCollectIcon reads the user's model at the
 * city's start and calls the attach methods whose condition holds; each finds its building through
 * the site and hands the indicator an icon with a tap callback. Most taps go back to the site,
 * which completes the job or opens the screen. The callbacks hold plain pointers to the site and
 * the indicator, not to this object, so both must outlive the bubbles.
 */
#include "city/queues/CityCollectors.h"

#include <optional>

#include "app/assets/AssetAssist.h"
#include "app/scenes/Model.h"
#include "city/queues/CityQueueManager.h"
#include "city/queues/ICityQueueSite.h"
#include "controllers/AuctionController.h"
#include "controllers/GameController.h"
#include "core/scene/PrefsAssistor.h"
#include "core/scene/Scheduler.h"
#include "data/Troop.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "model/common/Gem.h"
#include "model/user/Captive.h"
#include "model/user/CityQueue.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserAuctionComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserJailComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTreatmentComponent.h"
#include "model/user/UserVipComponent.h"
#include "model/user/UserWorldComponent.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Looked up anew on each call, so a tap callback that uses it reads the user of the moment of the
// tap, not of the attach.
Model::User& User() {
    return Controller::GameController::Instance()->LoggedInUser();
}

Scheduler& TaskScheduler() {
    return Controller::GameController::Instance()->TaskScheduler();
}

// An unknown troop ID gives a null sprite rather than an error; callers pass that on to the
// indicator as it is.
BubbleIndicator::Sprite TroopIcon(int32_t troopID) {
    const auto troop = Model::Troop::Get(troopID);
    return troop ? AssetAssist::LoadIcon(troop->IconName()) : nullptr;
}

} // namespace

// Both are kept by reference, so they must live longer than this object.
CityCollectors::CityCollectors(ICityQueueSite& site, BubbleIndicator& indicator)
    : site(site), indicator(indicator) {}

// The scheduler is reached through the game controller, so Verify is asked first and the removal
// is skipped when it fails.
CityCollectors::~CityCollectors() {
    if (jailTask != 0 && Controller::GameController::Verify()) TaskScheduler().Remove(jailTask);
}

void CityCollectors::AttachTrainingCollector(int32_t buildingKey) {
    Client::Scenes::Model* slot = site.FindBuildingSlot(buildingKey);
    if (slot == nullptr) return;
    const auto processor = CityQueueManager::Instance()->GetProcessor(buildingKey);
    // Without a processor the bubble is still attached, with a null icon, so the job can still be
    // collected.
    BubbleIndicator::Sprite icon = processor ? TroopIcon(processor->TargetID()) : nullptr;
    ICityQueueSite* target = &site;
    UIBubble* bubble = indicator.AttachFunctional(
        std::move(icon), slot, [target, buildingKey] { target->CompleteQueue(buildingKey); });
    if (bubble == nullptr) return;
    BubbleIndicator* canvas = &indicator;
    // A Ref instead of the bare pointer, since the bubble may be gone by the time the site uses
    // the offer.
    Motor::Ref<UIBubble> collector(bubble);
    // The site gets a second way to collect: it fires the bubble's own callback through the
    // indicator, so both ways end in the same CompleteQueue. Once the bubble is gone the offer
    // does nothing.
    site.OfferTrainingCollection(buildingKey, [canvas, collector] {
        if (UIBubble* live = collector.Get()) canvas->InvokeCallback(live);
    });
}

// The key is written in every case and is 0 when the city has no such building. Callers test the
// returned slot, which can be null even with a key other than 0.
Client::Scenes::Model* CityCollectors::SlotOf(CityBuildingKind kind, int32_t& key) {
    key = site.FindBuildingKey(kind);
    return key != 0 ? site.FindBuildingSlot(key) : nullptr;
}

void CityCollectors::AttachCollectorOn(CityBuildingKind kind, const char* icon) {
    int32_t key = 0;
    Client::Scenes::Model* slot = SlotOf(kind, key);
    if (slot == nullptr) return;
    // The tap captures the site's pointer and the key by value, so it completes the building found
    // now, without a new search.
    ICityQueueSite* target = &site;
    indicator.AttachFunctional(AssetAssist::LoadIcon(icon), slot,
                               [target, key] { target->CompleteQueue(key); });
}

void CityCollectors::AttachTreatmentCollector() {
    int32_t key = 0;
    // Looked up here only as a guard, so the cure is not marked complete in a city without a
    // clinic; AttachCollectorOn does its own search.
    if (SlotOf(CityBuildingKind::Clinic, key) == nullptr) return;
    site.MarkCureComplete();
    AttachCollectorOn(CityBuildingKind::Clinic, TreatmentIcon);
}

void CityCollectors::AttachItemCraft() {
    AttachCollectorOn(CityBuildingKind::Forge, CraftIcon);
}

void CityCollectors::AttachHeroCollector() {
    AttachCollectorOn(CityBuildingKind::HallOfHero, HeroIcon);
}

void CityCollectors::AttachEventHeroBubble() {
    int32_t key = 0;
    Client::Scenes::Model* slot = SlotOf(CityBuildingKind::Soulstone, key);
    if (slot == nullptr) return;
    ICityQueueSite* target = &site;
    indicator.AttachFunctional(AssetAssist::LoadIcon(HeroIcon), slot, [target, key] {
        // The completion is handed to DestroySoulstone as its callback, so the queue is completed
        // only when the site calls it, not at the tap itself.
        target->DestroySoulstone(key, [target, key] { target->CompleteQueue(key); });
    });
}

void CityCollectors::AttachAuctionCollector() {
    int32_t key = 0;
    Client::Scenes::Model* slot = SlotOf(CityBuildingKind::TradingShip, key);
    // With nothing returned no bubble is attached, and one already there is left alone.
    if (slot == nullptr || User().Auction().ReturnedCash() == 0) return;
    ICityQueueSite* target = &site;
    BubbleIndicator* canvas = &indicator;
    Motor::Ref<Client::Scenes::Model> ship(slot);
    indicator.AttachNotify(AssetAssist::LoadIcon(AuctionIcon), slot, [target, canvas, ship] {
        // Read at the tap, because the sum may have changed since the attach: 500 then and 800 now
        // takes 800. It is kept in a local so the retrieval and the flying gold use the same
        // number.
        const int32_t gold = User().Auction().ReturnedCash();
        Controller::GameController::Instance()->Auction().RetrieveCash(gold);
        canvas->DetachImmediately({ship.Get(), BubbleTypes::Notify});
        target->FlyGold(ship.Get(), gold);
    });
}

void CityCollectors::AttachGatherReportIcon() {
    int32_t key = 0;
    Client::Scenes::Model* slot = SlotOf(CityBuildingKind::Podium, key);
    if (slot == nullptr || User().World().GatherReports().Count() == 0) return;
    ICityQueueSite* target = &site;
    indicator.AttachFunctional(AssetAssist::LoadIcon(GatherReportIcon), slot,
                               [target] { target->OpenGatherReport(); });
}

bool CityCollectors::AttachNotificationHasWounderCollector() {
    int32_t key = 0;
    Client::Scenes::Model* slot = SlotOf(CityBuildingKind::Clinic, key);
    // The treatment queue is tested only for being there, so a finished one that is not yet
    // collected blocks this bubble as a running one does.
    if (slot == nullptr || User().Treatment().Queue() || site.HasCureCompleteTroops()) return false;
    ICityQueueSite* target = &site;
    indicator.AttachFunctional(AssetAssist::LoadIcon(WoundedIcon), slot, [target] { target->OpenClinic(); });
    return true;
}

void CityCollectors::CheckQuestBubbles(int32_t rewardableCount) {
    int32_t key = 0;
    Client::Scenes::Model* slot = SlotOf(CityBuildingKind::Advisor, key);
    if (slot == nullptr) return;
    // Works both ways: a count of 3 attaches the bubble, a later call with 0 takes it down.
    if (rewardableCount < 1) {
        indicator.DetachImmediately({slot, BubbleTypes::HoldingSecond});
        return;
    }
    ICityQueueSite* target = &site;
    indicator.AttachHoldingSecond(AssetAssist::LoadIcon(QuestIcon), slot,
                                  [target] { target->OpenMainQuest(); });
}

void CityCollectors::CheckDailyMissionBubble(bool isRewardable) {
    int32_t key = 0;
    Client::Scenes::Model* slot = SlotOf(CityBuildingKind::Board, key);
    if (slot == nullptr) return;
    // Detaches HoldingFirst, while the quest bubble uses HoldingSecond; the type must match the
    // attach call used below.
    if (!isRewardable) {
        indicator.DetachImmediately({slot, BubbleTypes::HoldingFirst});
        return;
    }
    ICityQueueSite* target = &site;
    indicator.AttachHolding(AssetAssist::LoadIcon(DailyMissionIcon), slot,
                            [target] { target->OpenDailyQuest(); });
}

void CityCollectors::AttachAllianceGiftCollector() {
    int32_t key = 0;
    Client::Scenes::Model* slot = SlotOf(CityBuildingKind::GiftBuilding, key);
    if (slot == nullptr) return;
    if (User().Alliance().OpenableGiftCount() < 1) {
        indicator.DetachImmediately({slot, BubbleTypes::Notify});
        return;
    }
    ICityQueueSite* target = &site;
    BubbleIndicator* canvas = &indicator;
    Motor::Ref<Client::Scenes::Model> building(slot);
    indicator.AttachNotify(AssetAssist::LoadIcon(GiftIcon), slot, [target, canvas, building] {
        target->OpenAllianceGift();
        // Taken down at the tap without waiting for the gift count to change; a later call puts it
        // back while a gift can still be opened.
        canvas->DetachImmediately({building.Get(), BubbleTypes::Notify});
    });
}

void CityCollectors::RefreshEmptyNominationBubble() {
    int32_t key = 0;
    Client::Scenes::Model* slot = SlotOf(CityBuildingKind::HallOfHero, key);
    if (slot == nullptr) return;
    auto& user = User();
    const auto& heroes = user.Hero();
    bool candidate = false;
    for (const auto& [id, hero] : heroes.Heroes())
        if (hero && hero->CanBeNominated() && !heroes.IsNominationHero(id)) {
            candidate = true;
            break;
        }
    // The status value gives the seats and the VIP buff adds one. With a value of 2 and the buff
    // there are 3 seats: 2 nominated heroes leave one open and the bubble goes up, 3 fill them and
    // it comes down.
    const int32_t seats = user.Status().Item(Model::ModifierTrait::UnlockCouncilSlotValue) +
                          (user.Vip().IsAvailableBuff(Model::ModifierTrait::UnlockFinalCouncilSlot) ? 1 : 0);
    if (!candidate || heroes.NominatedHeroes().Count() >= seats) {
        indicator.DetachImmediately({slot, BubbleTypes::Notify});
        return;
    }
    ICityQueueSite* target = &site;
    indicator.AttachNotify(AssetAssist::LoadIcon(NominationIcon), slot,
                           [target] { target->OpenNomination(); });
}

void CityCollectors::LoadCollectIcon() {
    auto& user = User();
    // One time for the whole pass, so all the queues are judged at the same moment.
    const int32_t time = user.Time();
    auto finished = [time](const std::shared_ptr<Model::CityQueue>& queue) {
        // A null queue, meaning no job, counts as not finished.
        return queue && queue->Finished(time);
    };
    AttachAuctionCollector();
    AttachGatherReportIcon();
    // The trainings are keyed by building, so each finished one gets its bubble on its own
    // building.
    for (const auto& [key, queue] : user.Army().Trainings())
        if (finished(queue)) AttachTrainingCollector(key);
    if (finished(user.Equipment().CraftQueue())) AttachItemCraft();
    RefreshEmptyNominationBubble();
    if (finished(user.Hero().Queue())) AttachHeroCollector();
    if (finished(user.Hero().EventQueue())) AttachEventHeroBubble();
    if (user.Jail().Captives().Count() > 0) CheckJailCollector();
    if (finished(user.Treatment().Queue())) AttachTreatmentCollector();
    if (finished(user.City().WakeupQueue())) AttachWakeupBubble();
    if (user.Alliance().AllianceID() != 0 && user.Alliance().OpenableGiftCount() >= 1)
        AttachAllianceGiftCollector();
}

void CityCollectors::AttachWakeupBubble() {
    int32_t key = 0;
    Client::Scenes::Model* slot = SlotOf(CityBuildingKind::Wakeup, key);
    if (slot == nullptr) return;
    site.PlayWakeupAnimation();
    // The queue may be null here; the bubble then goes up without a troop icon.
    const auto& queue = User().City().WakeupQueue();
    ICityQueueSite* target = &site;
    indicator.AttachFunctional(queue ? TroopIcon(queue->TargetID()) : nullptr, slot,
                               [target, key] { target->CompleteQueue(key); });
}

// First keeps the schedule, then chooses the bubble: a gem to extract comes before a newly taken
// captive. The schedule is settled before the building is looked up, so it goes on even when no
// jail slot is found.
void CityCollectors::CheckJailCollector() {
    auto& user = User();
    const auto captives = user.Jail().Captives();
    if (captives.Count() == 0) {
        DetachNewCaptiveCollector();
        if (jailTask != 0) TaskScheduler().Remove(jailTask);
        // 0 stands for no pending task; the id must be cleared with each removal, since later
        // calls and the destructor test it.
        jailTask = 0;
        return;
    }
    // One pending check, at the earliest coming extraction.
    std::optional<DateTime> earliest;
    // Only times after now count. At 10:00, with extractions at 9:50, 10:30 and 12:00, the check
    // is set for 10:30; when it runs it sets the next for 12:00.
    for (const auto& [id, captive] : captives)
        if (captive && captive->GemExtractionTime() > user.Now() &&
            (!earliest || captive->GemExtractionTime() < *earliest))
            earliest = captive->GemExtractionTime();
    if (!earliest) {
        if (jailTask != 0) TaskScheduler().Remove(jailTask);
        jailTask = 0;
    } else if (jailTask == 0 || !TaskScheduler().Contains(jailTask) || jailTaskAt != *earliest) {
        // Reached only when the task is missing from the scheduler or its time has moved, so
        // repeated calls with the same earliest time keep the one task.
        if (jailTask != 0) TaskScheduler().Remove(jailTask);
        // Expires together with this object; the task tests it before it touches any member
        // through the captured pointer.
        std::weak_ptr<int> alive = life;
        jailTaskAt = *earliest;
        jailTask = TaskScheduler().Add(*earliest, [this, alive] {
            if (alive.expired()) return;
            // Cleared before the new check, because this task has already fired; the check then
            // adds a fresh one for the next extraction.
            jailTask = 0;
            CheckJailCollector();
        });
    }

    const int32_t key = site.FindBuildingKey(CityBuildingKind::Jail);
    Client::Scenes::Model* slot = key != 0 ? site.FindBuildingSlot(key) : nullptr;
    ICityQueueSite* target = &site;
    auto open = [target] { target->OpenJail(); };
    // The best installed gem among the captives that can give one.
    std::shared_ptr<Model::Gem> best;
    bool extractable = false;
    for (const auto& [id, captive] : captives) {
        if (!captive) continue;
        extractable = extractable || captive->CanExtractGem();
        if (!captive->Hero() || !captive->Hero()->gems) continue;
        // The strict comparison keeps the first gem among equals: of ranks 3, 5 and 5 the first 5
        // gives the icon.
        for (const auto& [slotIndex, gem] : *captive->Hero()->gems)
            if (gem && gem->State() == Model::GemState::Installed && (!best || gem->Rank() > best->Rank()))
                best = gem;
    }
    if (extractable && best) {
        if (slot != nullptr) indicator.Attach(AssetAssist::LoadItemIcon(best->ItemID()), slot, open);
        return;
    }
    int64_t lastOpened = 0;
    try {
        // With no stored mark the default "0" makes every captive with a capture time above zero
        // ticks count as new. Text that is no number, or one too large, makes stoll throw.
        lastOpened = std::stoll(PrefsAssistor::Read(Prefs::LastJailOpenTimeTicks, "0"));
    } catch (const std::exception&) {
        lastOpened = 0; // an unreadable mark counts as never opened
    }
    // One captive taken after the last opening is enough: with a mark of 1000, captures at 900 and
    // 1200 attach the bubble for the second.
    for (const auto& [id, captive] : captives)
        if (captive && captive->CapturedTime().Ticks() > lastOpened) {
            if (slot != nullptr) indicator.Attach(AssetAssist::LoadIcon(JailIcon), slot, open);
            return;
        }
}

void CityCollectors::DetachNewCaptiveCollector() {
    const int32_t key = site.FindBuildingKey(CityBuildingKind::Jail);
    if (Client::Scenes::Model* slot = key != 0 ? site.FindBuildingSlot(key) : nullptr)
        indicator.DetachImmediately({slot, BubbleTypes::None});
}

// Detaches when the building has no construction entry, a null one or a finished one; a running
// construction keeps its bubble. TryGet gives a pointer to the stored queue pointer, hence the two
// null tests before Finished.
void CityCollectors::UpdateCollector(int32_t buildingKey) {
    Client::Scenes::Model* slot = site.FindBuildingSlot(buildingKey);
    if (slot == nullptr) return;
    auto& user = User();
    const auto* queue = user.City().Constructions().TryGet(buildingKey);
    if (queue == nullptr || !*queue || (*queue)->Finished(user.Time()))
        indicator.DetachImmediately({slot, BubbleTypes::Free});
}

} // namespace Tarnwick::Skarvo::Client
