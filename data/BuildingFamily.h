#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/Building.h"
#include "data/BuildingSlotCategory.h"
#include "data/BuildingTrait.h"
#include "data/ModifierTrait.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A building family: what every level of one kind of building shares, and its levels ("Building" table
// records; entry i of LevelInfo is level i + 1). Read through Building, which indexes the levels.
class BuildingFamily {
public:
    static constexpr std::string_view TypeName = "BuildingFamily";

    static std::shared_ptr<BuildingFamily> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("SlotCategory", self.slotCategory);
        v("Trait", self.trait);
        v("PrefabName", self.prefabName);
        v("IconName", self.iconName);
        v("FrameIconName", self.frameIconName);
        v("UpgradeScaffold", self.upgradeScaffold);
        v("QueueEmptyEffect", self.queueEmptyEffect);
        v("QueueProgressEffect", self.queueProgressEffect);
        v("QueueCompleteEffect", self.queueCompleteEffect);
        v("ReadyHarvest", self.readyHarvest);
        v("Queue", self.queue);
        v("DefaultContextID", self.defaultContextID);
        v("UpgradeContextID", self.upgradeContextID);
        v("QueueContextID", self.queueContextID);
        v("UpgradeEffectCategory", self.upgradeEffectCategory);
        v("SelectSound", self.selectSound);
        v("UnlockCityLevel", self.unlockCityLevel);
        v("UnlockDialogue", self.unlockDialogue);
        v("DetailURL", self.detailURL);
        v("Description", self.description);
        v("LevelInfo", self.levelInfo);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    BuildingSlotCategory SlotCategory() const { return slotCategory; }
    BuildingTrait Trait() const { return trait; }
    TextView PrefabName() const { return TextOrEmpty(prefabName); }
    TextView IconName() const { return TextOrEmpty(iconName); }
    TextView FrameIconName() const { return TextOrEmpty(frameIconName); }
    TextView UpgradeScaffold() const { return TextOrEmpty(upgradeScaffold); }
    TextView QueueEmptyEffect() const { return TextOrEmpty(queueEmptyEffect); }
    TextView QueueProgressEffect() const { return TextOrEmpty(queueProgressEffect); }
    TextView QueueCompleteEffect() const { return TextOrEmpty(queueCompleteEffect); }
    TextView ReadyHarvest() const { return TextOrEmpty(readyHarvest); }
    // The ModifierTrait that names the kind of queue the building runs; None when it runs none.
    ModifierTrait Queue() const { return queue; }
    int32_t DefaultContextID() const { return defaultContextID; }
    int32_t UpgradeContextID() const { return upgradeContextID; }
    int32_t QueueContextID() const { return queueContextID; }
    TextView UpgradeEffectCategory() const { return TextOrEmpty(upgradeEffectCategory); }
    TextView SelectSound() const { return TextOrEmpty(selectSound); }
    int32_t UnlockCityLevel() const { return unlockCityLevel; }
    int32_t UnlockDialogue() const { return unlockDialogue; }
    int32_t DetailURL() const { return detailURL; }
    TextView Description() const { return description.Text(); }
    // The levels in order; nothing when the file has no level list for the family.
    const std::optional<std::vector<std::shared_ptr<const Building>>>& LevelInfo() const { return levelInfo; }
    // The level-0 row the load made for the family (null for a family the load did not index).
    const std::shared_ptr<const Building>& BaseLevel() const { return baseLevel; }

    int32_t id = 0;
    TranslatedText name;
    BuildingSlotCategory slotCategory = BuildingSlotCategory::Invalid;
    BuildingTrait trait = BuildingTrait::Invalid;
    TableText prefabName;
    TableText iconName;
    TableText frameIconName;
    TableText upgradeScaffold;
    TableText queueEmptyEffect;
    TableText queueProgressEffect;
    TableText queueCompleteEffect;
    TableText readyHarvest;
    ModifierTrait queue = ModifierTrait::None;
    int32_t defaultContextID = 0;
    int32_t upgradeContextID = 0;
    int32_t queueContextID = 0;
    TableText upgradeEffectCategory;
    TableText selectSound;
    int32_t unlockCityLevel = 0;
    int32_t unlockDialogue = 0;
    int32_t detailURL = 0;
    TranslatedText description;
    std::optional<std::vector<std::shared_ptr<const Building>>> levelInfo;

    // Set by Building::LoadData; not in the file.
    std::shared_ptr<const Building> baseLevel;
};

} // namespace Tarnwick::Skarvo::Model
