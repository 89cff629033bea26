/*
 * Holds the fixed list of the client's table files and maps names to the callbacks that load or
 * convert them. A list entry ties a file name to two separate names: a loading type, looked up by
 * LoadAll, and a row type, looked up by the JSON conversions. Both lookups go through vectors
 * filled by Register, so registration has to come before loading or converting. Names of row types
 * are resolved through the client list even when LoadAll or Missing is given another list.
 */
#include "data/TableRegistry.h"

#include <stdexcept>

#include "core/Logger.h"
#include "core/StandardExceptions.h"
#include "data/LocalComponent.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// The arguments of Add are loading type, file name and, where given, row type. An empty loading
// type, as for the first entry and "Popup", keeps LoadAll from loading the file while its row type
// can still be found for conversion. The order matters because LoadAll follows it.
DataList BuildClientDataFiles() {
    DataList list;
    list.Add("", Localization::LocalComponent::GetFileName(Localization::LanguageCode::None),
             "LocalComponent")
        .Add("TextKey", "TextKey")
        .Add("MagicValue", "magicValue")
        .Add("Modifier", "Modifier")
        .Add("Player", "Player")
        .Add("Talent", "Talent", "TalentCategory")
        .Add("CityBuff", "CityBuff")
        .Add("CityProperty", "City")
        .Add("Building", "Building", "BuildingFamily")
        .Add("BuildingSlot", "BuildingSlot")
        .Add("BuildingInfoDesc", "BuildingInfoDesc")
        .Add("Troop", "Troop", "TroopFamily")
        .Add("Research", "Research", "ResearchCategory")
        .Add("HeroFamily", "Hero")
        .Add("HeroLevelData", "HeroLevel")
        .Add("Item", "Item")
        .Add("SkillData", "Skill")
        .Add("Toast", "Toast")
        .Add("Monster", "Monster")
        .Add("Equipment", "Equipment")
        .Add("EquipmentValue", "EquipmentValue")
        .Add("EquipmentRecipe", "EquipmentRecipe")
        .Add("EquipmentQuality", "EquipmentQuality")
        .Add("Gacha", "Gacha")
        .Add("TeamIconData", "TeamIconList")
        .Add("GemRestoreCost", "GemRestore")
        .Add("Dungeon", "Dungeon")
        .Add("DungeonMonster", "DungeonMonster")
        .Add("AllianceResearch", "AllianceResearch", "AllianceResearchCategory")
        .Add("ThroneTitle", "Appoint")
        .Add("Quest", "Quest")
        .Add("Achievement", "Achievement")
        .Add("BarterItem", "TradingPort")
        .Add("DailyQuest", "DailyQuestFamily", "DailyQuestFamily")
        .Add("AllianceBuilding", "AllianceBuilding", "AllianceBuildingFamily")
        .Add("AllianceFlag", "AllianceFlag")
        .Add("VipLevelData", "VipLevel")
        .Add("VipConsecutiveRewards", "VipConsecutiveRewards")
        .Add("HellGate", "HellGate")
        .Add("Package", "Package")
        .Add("IAP", "IAP")
        .Add("Happening", "Happening")
        .Add("CardgameHand", "CardgameHand")
        .Add("CardgameReward", "CardgameReward")
        .Add("RankingData", "Ranking")
        .Add("Membership", "Membership")
        .Add("SpecialDeal", "SpecialDeal")
        .Add("NationalFlag", "NationalFlag")
        .Add("SoundData", "Sound")
        .Add("PushNotification", "PushNotification")
        .Add("ContextList", "ContextList")
        .Add("TileFamily", "Tile")
        .Add("AllianceContent", "AllianceContent")
        .Add("LordSettingContent", "LordSettingContent")
        .Add("Guidance", "Guidance")
        .Add("MarchQueue", "MarchQueue", "MarchQueueFamily")
        .Add("ExecutionMessagePreset", "PresetText")
        .Add("Dialogue", "Dialogue")
        .Add("CharacterModelData", "Character")
        .Add("AttendanceEvent", "AttendanceEvent")
        .Add("ContentGuideData", "ContentGuide")
        .Add("", "Popup", "Popup")
        .Add("DivinePower", "DivinePower")
        .Add("AbilityTrait", "AbilityTrait")
        .Add("PlayerIcon", "PlayerIcon")
        .Add("AllianceFlagPreset", "AllianceFlagPreset")
        .Add("Competition", "Competition")
        .Add("ChapterQuest", "ChapterQuest")
        .Add("Mission", "Mission")
        .Add("CastleSkin", "CastleSkin", "CastleSkinFamily")
        .Add("PremadeEquipment", "PremadeEquipment");
    return list;
}

// Tells whether a name equals, case included, the file name of one of the languages listed here. A
// language left out of this list is not recognised, so its file gets no row type unless the table
// list names it.
bool IsLocalizationFile(std::string_view fileName) {
    using Localization::LanguageCode;
    using Localization::LocalComponent;
    for (auto language : {LanguageCode::None, LanguageCode::Korean, LanguageCode::English,
                          LanguageCode::Chinese, LanguageCode::Japanese, LanguageCode::French}) {
        if (LocalComponent::GetFileName(language) == fileName) return true;
    }
    return false;
}

} // namespace

TableRegistry& TableRegistry::Standard() {
    // The static is filled once, on the first call, by the lambda. RegisterDataTables must use the
    // registry it is handed: calling Standard() from there would re-enter this initialisation.
    static TableRegistry registry = [] {
        TableRegistry built;
        RegisterDataTables(built);
        return built;
    }();
    return registry;
}

const DataList& TableRegistry::ClientDataFiles() {
    static const DataList list = BuildClientDataFiles();
    return list;
}

void TableRegistry::Register(LoadingType type) {
    // A repeated name replaces the earlier type in place, which keeps names unique and lets
    // pointers from FindLoadingType see the new contents. A new name is appended, which may
    // reallocate the vector and leave such pointers dangling, so don't hold them across a
    // Register.
    for (auto& known : loadingTypes_) {
        if (known.name == type.name) {
            known = std::move(type);
            return;
        }
    }
    loadingTypes_.push_back(std::move(type));
}

void TableRegistry::Register(RecordType type) {
    // Same replace-or-append rule as for loading types, with the same effect on pointers from
    // FindRecordType.
    for (auto& known : recordTypes_) {
        if (known.name == type.name) {
            known = std::move(type);
            return;
        }
    }
    recordTypes_.push_back(std::move(type));
}

const LoadingType* TableRegistry::FindLoadingType(std::string_view name) const {
    for (const auto& type : loadingTypes_) {
        if (type.name == name) return &type;
    }
    return nullptr;
}

const RecordType* TableRegistry::FindRecordType(std::string_view name) const {
    for (const auto& type : recordTypes_) {
        if (type.name == name) return &type;
    }
    return nullptr;
}

std::string TableRegistry::RecordTypeNameOfFile(std::string_view fileName) const {
    // The list is asked first: "Talent" gives "TalentCategory". The other languages' localisation
    // files are not listed and reach the second test. A file found by neither gives an empty name.
    if (const auto* entry = ClientDataFiles().FindFile(fileName)) return entry->recordType;
    if (IsLocalizationFile(fileName)) return std::string(Localization::LocalComponent::TypeName);
    return std::string();
}

const RecordType* TableRegistry::RecordTypeOfFile(std::string_view fileName) const {
    const std::string name = RecordTypeNameOfFile(fileName);
    return name.empty() ? nullptr : FindRecordType(name);
}

std::vector<DataListEntry> TableRegistry::Missing(const DataList& files) const {
    std::vector<DataListEntry> missing;
    for (const auto& entry : files) {
        // Only the name is checked here. A type registered with a null loadData is not missing,
        // and makes LoadAll throw instead.
        if (!entry.loadingType.empty() && !FindLoadingType(entry.loadingType)) missing.push_back(entry);
    }
    return missing;
}

std::vector<DataListEntry> TableRegistry::LoadAll(const DataList& files) const {
    auto missing = Missing(files);
    if (!missing.empty()) {
        std::string names;
        for (const auto& entry : missing) {
            if (!names.empty()) names += ", ";
            names += entry.fileName;
        }
        // The total counts every entry of the list, including those without a loading type, which
        // can never be among the missing.
        Logger::Warning(
            "{0} of {1} listed design tables have no row type in this build and are not loaded: {2}",
            {static_cast<int32_t>(missing.size()), files.Count(), names});
    }
    for (const auto& entry : files) {
        if (entry.loadingType.empty()) continue;
        const LoadingType* type = FindLoadingType(entry.loadingType);
        if (!type) continue;
        // Checked only when the entry's turn comes, so the entries before it have already been
        // loaded when this throws.
        if (!type->loadData)
            throw InvalidOperationException("Can't find " + entry.loadingType + "::LoadData(string).");
        // The loader gets the file name, not the type name: the "HeroFamily" entry is called with
        // "Hero".
        type->loadData(entry.fileName);
    }
    return missing;
}

std::vector<uint8_t> TableRegistry::JsonToTable(std::string_view fileName, std::string_view json) const {
    const RecordType* type = RecordTypeOfFile(fileName);
    // A registered type without this converter is refused like an unknown file. The two directions
    // are checked separately, so a type may support just one of them.
    if (!type || !type->fromJson) {
        throw std::invalid_argument("No row type is known for the table \"" + std::string(fileName) + "\".");
    }
    return type->fromJson(json, fileName);
}

std::string TableRegistry::TableToJson(std::string_view fileName, std::span<const uint8_t> table) const {
    const RecordType* type = RecordTypeOfFile(fileName);
    if (!type || !type->toJson) {
        throw std::invalid_argument("No row type is known for the table \"" + std::string(fileName) + "\".");
    }
    return type->toJson(table, fileName);
}

} // namespace Tarnwick::Skarvo::Model
