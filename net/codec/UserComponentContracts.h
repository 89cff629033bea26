#pragma once

// Field lists of the player's components (the members of the User message) and of the records and map
// entries nested in them.
//
// Each component reader merges into the component it is handed, so the start values of its constructor
// (the city's effect castle level 1, the lord's last rewarded level 1, the chapter quest index 1, the
// subscribed area -1, the city location (-1, -1)) stand until a field replaces them. Maps are never
// cleared: a key that the component already holds fails like a repeated key.

#include "model/user/DivinePowerSkillUsedInfo.h"
#include "model/user/TroopFormation.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserAchievementComponent.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserAttendanceComponent.h"
#include "model/user/UserAuctionComponent.h"
#include "model/user/UserBarterComponent.h"
#include "model/user/UserBlockInfo.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserCommunityComponent.h"
#include "model/user/UserCompetitionComponent.h"
#include "model/user/UserDivinePowerComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserJailComponent.h"
#include "model/user/UserMailComponent.h"
#include "model/user/UserMiniGameComponent.h"
#include "model/user/UserMissionComponent.h"
#include "model/user/UserPaymentComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "model/user/UserQuestComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserSkinComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserTalentComponent.h"
#include "model/user/UserTreatmentComponent.h"
#include "model/user/UserTroopFormationComponent.h"
#include "model/user/UserVipComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/WorldMap.h"
#include "net/codec/AllianceAggregateCodecs.h"
#include "net/codec/AppearanceCodecs.h"
#include "net/codec/AuctionBookmarkCodecs.h"
#include "net/codec/CardCodecs.h"
#include "net/codec/CityQueueCodecs.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationWire.h"
#include "net/codec/HeroCodecs.h"
#include "net/codec/MailCodecs.h"
#include "net/codec/ReportCodecs.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/codec/WorldMarchCodecs.h"
#include "net/codec/UserComponentCodecs.h"

namespace Tarnwick::Skarvo::Net {

// A record that its owner holds by value rather than behind a pointer (the inventory's resources, the
// alliance savings): always written, and read by merging into that same object.
template <class R> struct InlineRecord { R& record; };
template <class R> InlineRecord(R&) -> InlineRecord<R>;

// A list of records held by value (the forge's materials), the list itself behind a pointer: written when
// the list is there, one message per element; the list is made when its first element arrives and each
// element is read into a new record.
template <class P> struct InlineRecordList { P& list; };
template <class P> InlineRecordList(P&) -> InlineRecordList<P>;

namespace Codec {

// A position or slot from the server outside what the component can hold.
[[noreturn]] inline void FailIndex(const char* what, int64_t value) {
    throw ProtocolException(std::string(what) + " out of range: " + std::to_string(value));
}
[[noreturn]] inline void FailIndex(const char* what, int64_t value, const char* other, int64_t otherValue) {
    throw ProtocolException(std::string(what) + " " + std::to_string(value) + ", " + other + " " +
                            std::to_string(otherValue) + " out of range");
}

template <class R> struct Member<InlineRecord<R>> {
    using Plain = std::remove_const_t<R>;
    static void Write(ProtoWriter& writer, int32_t field, const InlineRecord<R>& member) {
        writer.WriteTag(field, WireType::LengthDelimited);
        const auto scope = writer.BeginScope();
        RecordCodec<Plain>::Write(member.record, writer);
        writer.EndScope(scope);
    }
    static void Read(ProtoReader& reader, InlineRecord<R>& member) {
        const auto scope = reader.BeginScope();
        // A pointer that owns nothing: the reader merges into the member itself.
        RecordCodec<Plain>::Read(std::shared_ptr<Plain>(std::shared_ptr<Plain>(), &member.record), reader);
        reader.EndScope(scope);
    }
};

template <class P> struct Member<InlineRecordList<P>> {
    using List = typename std::remove_const_t<P>::element_type;
    using Element = typename ListTraits<List>::Element;
    static void Write(ProtoWriter& writer, int32_t field, const InlineRecordList<P>& member) {
        if (!member.list) return;
        for (const auto& element : *member.list) {
            writer.WriteTag(field, WireType::LengthDelimited);
            const auto scope = writer.BeginScope();
            RecordCodec<Element>::Write(element, writer);
            writer.EndScope(scope);
        }
    }
    static void Read(ProtoReader& reader, InlineRecordList<P>& member) {
        const auto scope = reader.BeginScope();
        Element element;
        RecordCodec<Element>::Read(std::shared_ptr<Element>(std::shared_ptr<Element>(), &element), reader);
        reader.EndScope(scope);
        if (!member.list) member.list = std::make_shared<List>();
        ListTraits<List>::Append(*member.list, std::move(element));
    }
};

} // namespace Codec

// --- account, general, city and inventory -----------------------------------------------------------------

// Not on the wire: the old serial, the last country and the migration state.
template <> struct Contract<Model::UserComponents::UserAccountComponent> {
    static constexpr const char* Name = "UserAccountComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.kvsn);
        v(F<2>{}, self.createTime);
        v(F<3>{}, self.accountType);
        v(F<4>{}, self.active);
        v(F<5>{}, self.migrationCount);
    }
};

// Fields 4, 5 and 8 are not assigned; the old name and the wounded flag are not on the wire.
template <> struct Contract<Model::UserComponents::UserGeneralComponent> {
    static constexpr const char* Name = "UserGeneralComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.name);
        v(F<2>{}, self.level);
        v(F<3>{}, self.exp);
        v(F<6>{}, self.lastUpdatedStamina);
        v(F<7>{}, self.staminaUpdateTime);
        v(F<9>{}, self.iconIndex);
        v(F<10>{}, self.lastUpdatedHP);
        v(F<11>{}, self.hpUpdateTime);
        v(F<12>{}, self.bleedingEndTime);
        v(F<13>{}, self.lastRewardedLevel);
        v(F<14>{}, self.tutorialPhase);
        v(F<15>{}, self.banishedTime);
    }
};

// The building key travels only as the key of the entry holding the record.
template <> struct Contract<Model::UserProductionBuilding> {
    static constexpr const char* Name = "UserProductionBuilding";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.storedAmount);
        v(F<2>{}, self.updateTime);
        v(F<3>{}, self.collectedTime);
    }
};

template <> struct Contract<Model::UserComponents::UserCityComponent> {
    static constexpr const char* Name = "UserCityComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.slots);
        v(F<2>{}, self.buildings);
        v(F<3>{}, self.productionBuildings);
        v(F<4>{}, self.constructions);
        v(F<5>{}, self.openedProductionBuildingSlotsCount);
        v(F<6>{}, self.effectCastleLevel);
        v(F<7>{}, self.happeningInitialTime);
        v(F<8>{}, self.happeningLastCompleteTimes);
        v(F<9>{}, self.wakeupQueue);
    }
};

template <> struct Contract<Model::UserComponents::UserInventoryComponent> {
    static constexpr const char* Name = "UserInventoryComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.gold);
        InlineRecord resource{self.resource};
        v(F<2>{}, resource);
        v(F<3>{}, self.items);
        v(F<11>{}, self.lastPurchaseChipTime);
        v(F<12>{}, self.purchaseChipCount);
        v(F<21>{}, self.spiritGainedToday);
        v(F<22>{}, self.spiritGainedResetTime);
        v(F<31>{}, self.packages);
    }
};

// --- army, research, hero, treatment and world ------------------------------------------------------------

// The troops set out to defend the city are not on the wire.
template <> struct Contract<Model::UserComponents::UserArmyComponent> {
    static constexpr const char* Name = "UserArmyComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.troops);
        v(F<2>{}, self.woundedTroops);
        v(F<3>{}, self.trainings);
        v(F<4>{}, self.reinforcements);
    }
};

template <> struct Contract<Model::UserComponents::UserResearchComponent> {
    static constexpr const char* Name = "UserResearchComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.researches);
        v(F<2>{}, self.study);
    }
};

template <> struct Contract<Model::UserComponents::UserHeroComponent> {
    static constexpr const char* Name = "UserHeroComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.heroes);
        v(F<2>{}, self.queue);
        v(F<3>{}, self.nominatedHeroes);
        v(F<4>{}, self.pillageUserIDs);
        v(F<5>{}, self.eventQueue);
    }
    // Nomination slots are positions from 0.
    static void AfterRead(const Model::UserComponents::UserHeroComponent& record) {
        for (const auto& [slot, heroID] : *record.nominatedHeroes)
            if (slot < 0) Codec::FailIndex("nominatedHeroes slot", slot);
    }
};

template <> struct Contract<Model::UserComponents::UserTreatmentComponent> {
    static constexpr const char* Name = "UserTreatmentComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.troops);
        v(F<2>{}, self.queue);
    }
};

// Fields 7 to 9 are not assigned; the subscribed area's -1 is written like any other number.
template <> struct Contract<Model::UserComponents::UserWorldComponent> {
    static constexpr const char* Name = "UserWorldComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.subscribedAreaID);
        v(F<2>{}, self.marches);
        v(F<3>{}, self.cityLocation);
        v(F<4>{}, self.ignoredAlerts);
        v(F<5>{}, self.monsterKillCount);
        v(F<6>{}, self.hellGateClearCount);
        v(F<10>{}, self.gatheringReports);
        v(F<11>{}, self.reportCounter);
    }
    // The subscribed area and the city are the server's positions on the map: none (-1) or on it.
    static void AfterRead(const Model::UserComponents::UserWorldComponent& record) {
        if (record.subscribedAreaID != -1 && !Model::World::WorldMap::ValidArea(record.subscribedAreaID))
            Codec::FailIndex("SubscribedAreaID", record.subscribedAreaID);
        if (record.cityLocation != Model::World::Coordinate::Invalid() &&
            !Model::World::WorldMap::Valid(record.cityLocation))
            Codec::FailIndex("cityLocation.X", record.cityLocation.X, "cityLocation.Y",
                             record.cityLocation.Y);
    }
};

// --- talent, equipment, troop formation and buff ----------------------------------------------------------

template <> struct Contract<Model::UserComponents::UserTalentComponent> {
    static constexpr const char* Name = "UserTalentComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.talents);
        v(F<2>{}, self.buffQueues);
        v(F<3>{}, self.cooltimeQueues);
        v(F<4>{}, self.usableTalentPoint);
        v(F<5>{}, self.slaughterActivate);
    }
};

// The preset count, the slot list and the enchanting materials are not on the wire.
template <> struct Contract<Model::UserComponents::UserEquipmentComponent> {
    static constexpr const char* Name = "UserEquipmentComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.presetNumber);
        v(F<2>{}, self.presets);
        v(F<3>{}, self.equipments);
        v(F<4>{}, self.recipeID);
        InlineRecordList ingredients{self.craftingIngredients};
        v(F<5>{}, ingredients);
        v(F<6>{}, self.craftQueue);
    }
    // The preset in use and the preset keys lie within the presets the player can hold.
    static void AfterRead(const Model::UserComponents::UserEquipmentComponent& record) {
        if (record.presetNumber < 0 || record.presetNumber > record.MaxPreset)
            Codec::FailIndex("presetNumber", record.presetNumber);
        for (const auto& [number, set] : *record.presets)
            if (number < 0 || number > record.MaxPreset) Codec::FailIndex("presets key", number);
    }
};

template <> struct Contract<Model::TroopFormation> {
    static constexpr const char* Name = "TroopFormation";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.iconID);
        v(F<2>{}, self.troops);
        v(F<3>{}, self.heroes);
    }
};

template <> struct Contract<Model::UserComponents::UserTroopFormationComponent> {
    static constexpr const char* Name = "UserTroopFormationComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.formations);
        v(F<2>{}, self.icons);
    }
    // Formations are kept in the slots 1 to 5.
    static void AfterRead(const Model::UserComponents::UserTroopFormationComponent& record) {
        for (const auto& [slot, formation] : *record.formations)
            if (slot < MinSlot || slot > MaxSlot) Codec::FailIndex("formations slot", slot);
    }
    static constexpr int32_t MinSlot = 1;
    static constexpr int32_t MaxSlot = 5;
};

// Entries go out in ascending numeric order of the trait; keys outside 0 to 270 fail on both sides.
template <> struct Contract<Model::UserComponents::UserBuffComponent> {
    static constexpr const char* Name = "UserBuffComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) { v(F<1>{}, self.cityBuffs); }
};

// --- jail, alliance, statistics, quest and achievement ----------------------------------------------------

template <> struct Contract<Model::UserComponents::UserJailComponent> {
    static constexpr const char* Name = "UserJailComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) { v(F<1>{}, self.captives); }
};

// Fields 9 to 20 are not assigned; the gift clean-up time is not on the wire.
template <> struct Contract<Model::UserComponents::UserAllianceComponent> {
    static constexpr const char* Name = "UserAllianceComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.allianceID);
        v(F<2>{}, self.applyList);
        v(F<3>{}, self.supportTable);
        v(F<4>{}, self.researchPointUpdateTime);
        v(F<5>{}, self.lastResearchPoint);
        v(F<6>{}, self.receivedInitialReward);
        v(F<7>{}, self.gifts);
        v(F<8>{}, self.supportCount);
        v(F<21>{}, self.preparationPointUpdateTime);
        v(F<22>{}, self.lastPreparationPoint);
        InlineRecord savings{self.savingResource};
        v(F<23>{}, savings);
        v(F<24>{}, self.dailyDepositAmount);
        v(F<25>{}, self.lastDepositTime);
        v(F<26>{}, self.capitalRepairCostType);
        v(F<27>{}, self.flagRepairCostType);
    }
};

// Statistic keys travel whatever their number: the per-design-id counters are a base plus an offset.
template <> struct Contract<Model::UserComponents::UserStatisticsComponent> {
    static constexpr const char* Name = "UserStatisticsComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) { v(F<1>{}, self.values); }
};

// The reward flags are unsigned: bit 31 travels in five bytes.
template <> struct Contract<Model::UserComponents::UserQuestComponent> {
    static constexpr const char* Name = "UserQuestComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.completedMainQuests);
        v(F<2>{}, self.mainQuests);
        v(F<3>{}, self.completedDailyQuests);
        v(F<4>{}, self.dailyQuests);
        v(F<5>{}, self.rewardedFlags);
        v(F<6>{}, self.dailyQuestFamilyID);
        v(F<7>{}, self.dailyResetTime);
        v(F<8>{}, self.chapterQuestIndex);
    }
};

template <> struct Contract<Model::UserComponents::UserAchievementComponent> {
    static constexpr const char* Name = "UserAchievementComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.completed);
        v(F<2>{}, self.startingPoint);
    }
};

// --- barter, auction, preference, community, VIP and mail -------------------------------------------------

template <> struct Contract<Model::UserComponents::UserBarterComponent> {
    static constexpr const char* Name = "UserBarterComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.usedFreeTicket);
        v(F<2>{}, self.purchasedTicketCount);
        v(F<3>{}, self.freeTicketRefreshTime);
        v(F<4>{}, self.barterItemIds);
    }
};

// Fields 2 to 10 are not assigned. History keys are date-times, ordered by their ticks.
template <> struct Contract<Model::UserComponents::UserAuctionComponent> {
    static constexpr const char* Name = "UserAuctionComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.returnedCash);
        v(F<11>{}, self.history);
    }
};

template <> struct Contract<Model::UserBlockInfo> {
    static constexpr const char* Name = "UserBlockInfo";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.userAppearance);
        v(F<2>{}, self.blockTime);
    }
};

// The language code is not on the wire.
template <> struct Contract<Model::UserComponents::UserPreferenceComponent> {
    static constexpr const char* Name = "UserPreferenceComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.blockedUsers);
        v(F<2>{}, self.entirePush);
        v(F<3>{}, self.bookmark);
        v(F<4>{}, self.isRallyPush);
        v(F<5>{}, self.isScoutPush);
        v(F<6>{}, self.isBattlePush);
        v(F<7>{}, self.isAlliancePush);
        v(F<8>{}, self.isHolywarPush);
        v(F<9>{}, self.isBuildingPush);
        v(F<10>{}, self.isResearchPush);
        v(F<11>{}, self.isTroopPush);
        v(F<12>{}, self.isGatherPush);
        v(F<13>{}, self.isStaminaPush);
        v(F<14>{}, self.isEquipmentPush);
        v(F<15>{}, self.isHeroPush);
        v(F<16>{}, self.isBattleNumber);
        v(F<17>{}, self.battleNumValue);
        v(F<18>{}, self.isShieldPush);
    }
};

template <> struct Contract<Model::UserComponents::UserCommunityComponent> {
    static constexpr const char* Name = "UserCommunityComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.targets);
        v(F<2>{}, self.chatMessages);
        v(F<3>{}, self.lastReadTimes);
    }
};

template <> struct Contract<Model::UserComponents::UserVipComponent> {
    static constexpr const char* Name = "UserVipComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.level);
        v(F<2>{}, self.exp);
        v(F<3>{}, self.lastAttendanceTime);
        v(F<4>{}, self.consecutivelyAttendanceCount);
    }
};

// No field: every field read into it is skipped.
template <> struct Contract<Model::UserComponents::UserMailComponent> {
    static constexpr const char* Name = "UserMailComponent";
    template <class Self, class V> static void Fields(Self&, V&) {}
};

// --- payment, attendance, divine power, mini game, competition, mission and skin --------------------------

template <> struct Contract<Model::UserComponents::UserPaymentComponent> {
    static constexpr const char* Name = "UserPaymentComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.packages);
        v(F<2>{}, self.memberships);
        v(F<3>{}, self.membershipRewarded);
        v(F<4>{}, self.specialDeals);
    }
};

template <> struct Contract<Model::UserComponents::UserAttendanceComponent> {
    static constexpr const char* Name = "UserAttendanceComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.currentID);
        v(F<2>{}, self.currentTurn);
        v(F<3>{}, self.lastTime);
    }
};

template <> struct Contract<Model::UserComponents::DivinePowerSkillUsedInfo> {
    static constexpr const char* Name = "DivinePowerSkillUsedInfo";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.endTime);
        v(F<2>{}, self.activeChance);
    }
};

template <> struct Contract<Model::UserComponents::UserDivinePowerComponent> {
    static constexpr const char* Name = "UserDivinePowerComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.addedPoint);
        v(F<2>{}, self.skills);
        v(F<3>{}, self.subSkills);
        v(F<4>{}, self.equippedSkills);
        v(F<5>{}, self.usedInfos);
    }
    // Each equip table is one skill per slot: no more entries than slots, at table positions from 0.
    static void AfterRead(const Model::UserComponents::UserDivinePowerComponent& record) {
        using Component = Model::UserComponents::UserDivinePowerComponent;
        for (const auto& [table, slots] : *record.equippedSkills) {
            if (table < 0) Codec::FailIndex("equippedSkills table", table);
            if (slots && slots->Count() > Component::EquipSlotCount)
                Codec::FailIndex("equippedSkills slot count", slots->Count());
        }
    }
};

// The dealer is not on the wire; every card goes out, a zero card as an empty message.
template <> struct Contract<Model::UserComponents::UserMiniGameComponent> {
    static constexpr const char* Name = "UserMiniGameComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.drawnDeck);
        v(F<2>{}, self.rewardItemID);
        v(F<3>{}, self.betChips);
    }
};

template <> struct Contract<Model::UserComponents::UserCompetitionComponent> {
    static constexpr const char* Name = "UserCompetitionComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.processedEventTime);
        v(F<2>{}, self.progresses);
    }
};

template <> struct Contract<Model::UserComponents::UserMissionComponent> {
    static constexpr const char* Name = "UserMissionComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.processedEventTime);
        v(F<2>{}, self.startingPoints);
        v(F<3>{}, self.step);
    }
};

template <> struct Contract<Model::UserComponents::UserSkinComponent> {
    static constexpr const char* Name = "UserSkinComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.activeCastleSkinID);
        v(F<2>{}, self.castleSkins);
    }
};

} // namespace Tarnwick::Skarvo::Net
