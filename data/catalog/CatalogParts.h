#pragma once

// The parts of the table catalogue: each file of data/catalog/ instantiates the table code (binary reader and
// writer, JSON conversion) of a few row types and registers them, so that a row header edit recompiles only
// its own part. TableCatalog.cpp lists the parts.

namespace Tarnwick::Skarvo::Model {
class TableRegistry;
}

namespace Tarnwick::Skarvo::Model::Catalog {

// Localisation, text keys, named values, modifiers, the player table, items, toasts and the server list.
void RegisterCoreTables(TableRegistry& registry);
// Team icons, rankings, national flags, sounds, push notifications, context lists, ability traits and player
// icons.
void RegisterPresentationTables(TableRegistry& registry);
// Heroes, their levels and skills.
void RegisterHeroTables(TableRegistry& registry);
// Equipment, its values, recipes and qualities, and premade equipment.
void RegisterEquipmentTables(TableRegistry& registry);
// Gachas, gem restores, VIP, shop packages, purchases, memberships and special deals.
void RegisterShopTables(TableRegistry& registry);
// The city, its buildings and building slots.
void RegisterCityTables(TableRegistry& registry);
// Quests, achievements, daily quests, chapter quests and missions.
void RegisterQuestTables(TableRegistry& registry);
// Barter, the card game, attendance events, divine powers and competitions.
void RegisterEventTables(TableRegistry& registry);
// Talents, city buffs, throne titles, research and castle skins.
void RegisterGrowthTables(TableRegistry& registry);
// Troops, monsters, dungeons, hell gates, world tiles, happenings and the march list's rows.
void RegisterMilitaryTables(TableRegistry& registry);
// Alliance territory buildings and flags.
void RegisterAllianceTables(TableRegistry& registry);

} // namespace Tarnwick::Skarvo::Model::Catalog
