// The table types of data/ known to this build. A new table type adds its line here; the table
// list (TableRegistry::ClientDataFiles) already names every table.

#include "data/AbilityTrait.h"
#include "data/Achievement.h"
#include "data/AllianceBuilding.h"
#include "data/AllianceBuildingFamily.h"
#include "data/AllianceFlag.h"
#include "data/AttendanceEvent.h"
#include "data/BarterItem.h"
#include "data/Building.h"
#include "data/BuildingFamily.h"
#include "data/BuildingInfoDesc.h"
#include "data/BuildingSlot.h"
#include "data/CardgameHand.h"
#include "data/CardgameReward.h"
#include "data/CastleSkin.h"
#include "data/CastleSkinFamily.h"
#include "data/ChapterQuest.h"
#include "data/CityBuff.h"
#include "data/CityProperty.h"
#include "data/ContextList.h"
#include "data/DailyQuest.h"
#include "data/DailyQuestFamily.h"
#include "data/DivinePower.h"
#include "data/Dungeon.h"
#include "data/DungeonMonster.h"
#include "data/Equipment.h"
#include "data/EquipmentQuality.h"
#include "data/EquipmentRecipe.h"
#include "data/EquipmentValue.h"
#include "data/Gacha.h"
#include "data/GemRestoreCost.h"
#include "data/Happening.h"
#include "data/HellGate.h"
#include "data/HeroFamily.h"
#include "data/HeroLevelData.h"
#include "data/IAP.h"
#include "data/Item.h"
#include "data/LocalComponent.h"
#include "data/MagicValue.h"
#include "data/Membership.h"
#include "data/Mission.h"
#include "data/Modifier.h"
#include "data/Monster.h"
#include "data/NationalFlag.h"
#include "data/Package.h"
#include "data/Player.h"
#include "data/PlayerIcon.h"
#include "data/PremadeEquipment.h"
#include "data/PushNotification.h"
#include "data/Quest.h"
#include "data/RankingData.h"
#include "data/Research.h"
#include "data/ResearchCategory.h"
#include "data/SkillData.h"
#include "data/SoundData.h"
#include "data/SpecialDeal.h"
#include "data/TableTypes.h"
#include "data/Talent.h"
#include "data/TalentCategory.h"
#include "data/TeamIconData.h"
#include "data/TextKey.h"
#include "data/ThroneTitle.h"
#include "data/TileFamily.h"
#include "data/Toast.h"
#include "data/Troop.h"
#include "data/TroopFamily.h"
#include "data/VipConsecutiveRewards.h"
#include "data/VipLevelData.h"

namespace Tarnwick::Skarvo::Model {

// Fills the caller's TableRegistry in one straight run of calls, with no branch and no state of
// its own. RegisterTable<T> is given the registry itself, while MakeLoadingType<T>() and
// MakeRecordType<T>() each build a value that is then handed to registry.Register. MakeLoadingType
// appears only in pairs, directly followed by MakeRecordType for the family or category type that
// goes with it. The types are template arguments fixed at compile time, so a new one needs its
// header included above as well as its call here.
void RegisterDataTables(TableRegistry& registry) {
    // Localisation files are read by Translator, not by the list.
    registry.Register(MakeRecordType<Localization::LocalComponent>());

    // The short form, used for a type that is registered alone: the template argument is all that
    // differs from one call to the next.
    RegisterTable<TextKey>(registry);
    RegisterTable<MagicValue>(registry);
    RegisterTable<Modifier>(registry);
    RegisterTable<Player>(registry);
    RegisterTable<Item>(registry);
    RegisterTable<Toast>(registry);
    RegisterTable<TeamIconData>(registry);
    RegisterTable<RankingData>(registry);
    RegisterTable<NationalFlag>(registry);
    RegisterTable<SoundData>(registry);
    RegisterTable<PushNotification>(registry);
    RegisterTable<ContextList>(registry);
    RegisterTable<AbilityTrait>(registry);
    RegisterTable<PlayerIcon>(registry);

    // Heroes, skills, equipment and crafting, shop packages, gachas, memberships and VIP.
    RegisterTable<HeroFamily>(registry);
    // HeroFamily, just above, takes the short form like this type, so a name ending in Family does
    // not mean a split registration. Go by the call a type already has, not by its name.
    RegisterTable<HeroLevelData>(registry);
    RegisterTable<SkillData>(registry);
    RegisterTable<Equipment>(registry);
    RegisterTable<EquipmentValue>(registry);
    RegisterTable<EquipmentRecipe>(registry);
    RegisterTable<EquipmentQuality>(registry);
    RegisterTable<Gacha>(registry);
    RegisterTable<GemRestoreCost>(registry);
    RegisterTable<VipLevelData>(registry);
    RegisterTable<VipConsecutiveRewards>(registry);
    RegisterTable<Package>(registry);
    RegisterTable<IAP>(registry);
    RegisterTable<Membership>(registry);
    RegisterTable<SpecialDeal>(registry);
    RegisterTable<PremadeEquipment>(registry);

    // City and buildings, quests and achievements, barter, card game, attendance, missions, divine powers.
    RegisterTable<CityProperty>(registry);
    // Two calls stand in for one RegisterTable here: Building goes in as a loading type and
    // BuildingFamily as a record type. The helpers are not interchangeable, so swapping the two
    // arguments would register both types in the wrong form.
    registry.Register(MakeLoadingType<Building>());
    registry.Register(MakeRecordType<BuildingFamily>());
    // Back to the short form: sharing the Building prefix does not make this type or the next part
    // of the pair above.
    RegisterTable<BuildingSlot>(registry);
    RegisterTable<BuildingInfoDesc>(registry);
    RegisterTable<Quest>(registry);
    RegisterTable<Achievement>(registry);
    RegisterTable<BarterItem>(registry);
    // Split like Building, with DailyQuestFamily as the record half. Quest and ChapterQuest are
    // registered alone.
    registry.Register(MakeLoadingType<DailyQuest>());
    registry.Register(MakeRecordType<DailyQuestFamily>());
    RegisterTable<CardgameHand>(registry);
    RegisterTable<CardgameReward>(registry);
    RegisterTable<AttendanceEvent>(registry);
    RegisterTable<DivinePower>(registry);
    RegisterTable<ChapterQuest>(registry);
    RegisterTable<Mission>(registry);

    // Research, talents, castle skins, city buffs, troops, monsters, dungeons, hell gates, happenings.
    registry.Register(MakeLoadingType<Talent>());
    // The record half of the Talent pair; the companion type is a category here instead of a
    // family, but the form is the same.
    registry.Register(MakeRecordType<TalentCategory>());
    RegisterTable<CityBuff>(registry);
    RegisterTable<ThroneTitle>(registry);
    // Two pairs follow each other, Troop with TroopFamily and then Research with ResearchCategory.
    // A new line belongs before or after a pair, so that its halves stay together.
    registry.Register(MakeLoadingType<Troop>());
    registry.Register(MakeRecordType<TroopFamily>());
    registry.Register(MakeLoadingType<Research>());
    registry.Register(MakeRecordType<ResearchCategory>());
    RegisterTable<Monster>(registry);
    RegisterTable<Dungeon>(registry);
    RegisterTable<DungeonMonster>(registry);
    RegisterTable<HellGate>(registry);
    // Registered alone, as no Tile type is listed beside it.
    RegisterTable<TileFamily>(registry);
    RegisterTable<Happening>(registry);
    registry.Register(MakeLoadingType<CastleSkin>());
    registry.Register(MakeRecordType<CastleSkinFamily>());

    // Alliance territory buildings and flags.
    registry.Register(MakeLoadingType<AllianceBuilding>());
    registry.Register(MakeRecordType<AllianceBuildingFamily>());
    // Nothing here catches exceptions: if a registration throws, the function ends there, with the
    // earlier types already handed to the registry and the later ones not.
    RegisterTable<AllianceFlag>(registry);
}

} // namespace Tarnwick::Skarvo::Model
