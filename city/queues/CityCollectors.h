#pragma once

#include <cstdint>
#include <memory>

#include "city/queues/ICityQueueSite.h"
#include "core/DateTime.h"

namespace Tarnwick::Skarvo::Client {

class BubbleIndicator;

// The city's collectors of finished jobs and the jail's bubble: which bubble goes on which building with
// which icon, and what its tap does. A building that is not in the city gets no bubble. The jail check
// keeps one pending scheduler task at the earliest coming gem extraction.
class CityCollectors {
public:
    static constexpr const char* TreatmentIcon = "Icon_128_HealComplete";
    static constexpr const char* WoundedIcon = "Icon_128_Heal";
    static constexpr const char* JailIcon = "Icon_128_Jail";
    static constexpr const char* CraftIcon = "Icon_128_EquipmentReady";
    static constexpr const char* HeroIcon = "Icon_128_HallOfHero";
    static constexpr const char* AuctionIcon = "Icon_Gold_Return";
    static constexpr const char* GatherReportIcon = "Icon_128_DailyMission";
    static constexpr const char* QuestIcon = "Icon_128_Quest";
    static constexpr const char* DailyMissionIcon = "Icon_128_DailyMission";
    static constexpr const char* GiftIcon = "Icon_Alliance_Gift04";
    static constexpr const char* NominationIcon = "Icon_128_Council";
    // The bubbles other parts of the city attach: a construction's free finish, the alliance's help with a
    // job, the embassy's help-all and the vault's membership offer.
    static constexpr const char* FreeIcon = "Text_Free_2";
    static constexpr const char* HelpIcon = "Icon_Alliance_Help";
    static constexpr const char* HelpRequestIcon = "Icon_Alliance_Help_Request";
    static constexpr const char* MembershipIcon = "Icon_128_Membership";

    CityCollectors(ICityQueueSite& site, BubbleIndicator& indicator);
    ~CityCollectors();
    CityCollectors(const CityCollectors&) = delete;
    CityCollectors& operator=(const CityCollectors&) = delete;

    // The training of that building finished: its troop's icon; the tap collects.
    void AttachTrainingCollector(int32_t buildingKey);
    void AttachTreatmentCollector();
    void AttachWakeupBubble();
    void AttachItemCraft();
    void AttachHeroCollector();
    void AttachEventHeroBubble();
    // The ship's bubble while the auction holds returned gold; its tap takes the gold.
    void AttachAuctionCollector();
    void AttachGatherReportIcon();
    // The clinic offers its screen while wounded troops wait and nothing is healing or healed; true when
    // it attached.
    bool AttachNotificationHasWounderCollector();
    void CheckQuestBubbles(int32_t rewardableCount);
    void CheckDailyMissionBubble(bool isRewardable);
    void AttachAllianceGiftCollector();
    // The hero hall's bubble while a hero could take an open council seat.
    void RefreshEmptyNominationBubble();
    // The bubbles of the city's start, in their order.
    void LoadCollectIcon();
    // The jail's bubble from its captives (also run by its own scheduled check).
    void CheckJailCollector();
    void DetachNewCaptiveCollector();
    // The building's free-construction bubble goes once it has no running construction.
    void UpdateCollector(int32_t buildingKey);

    // The pending jail check (0 without one).
    int32_t JailCheckTask() const { return jailTask; }

private:
    // The slot of the first building of a kind, with its key; null when the city has none.
    Client::Scenes::Model* SlotOf(CityBuildingKind kind, int32_t& key);
    // A collector whose tap is the building's collection.
    void AttachCollectorOn(CityBuildingKind kind, const char* icon);

    ICityQueueSite& site;
    BubbleIndicator& indicator;
    std::shared_ptr<int> life = std::make_shared<int>(0);
    int32_t jailTask = 0;
    DateTime jailTaskAt;
};

} // namespace Tarnwick::Skarvo::Client
