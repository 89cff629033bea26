/*
 * Describes one shop package as a plain row whose members start at zero, false, null or absent
 * until they are filled. Fields is the single list that ties column names to members, so a visitor
 * can walk a row without knowing its layout. The accessors then expose the same members, some
 * directly and some through a text helper that turns an absent text into an empty one.
 * FreeGoldPerCount is the one value computed from other members, namely gold and freeCount.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/Gold.h"
#include "data/Prerequisite.h"
#include "data/Reward.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A cash-shop package ("Package" table, indexed by ID): gold and rewards bought through the store under
// ProductID.
class Package : public GameData<Package> {
public:
    static constexpr std::string_view TypeName = "Package";

    static void LoadData(std::string_view fileName);

    // One instalment of the free gold as the shop lists it: free gold / FreeCount (integer division), and
    // 0 when FreeCount is 0 or below (no instalments to list).
    int32_t FreeGoldPerCount() const;

    static std::shared_ptr<Package> DeserializeFrom(BinaryReader& reader);
    // The visitor is called once per column, in the order in which the members are declared below.
    // A new column needs its entry here as well as its member, since a visitor learns of a member
    // only through this list.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("ProductID", self.productID);
        v("Desc", self.desc);
        v("Prerequisite", self.prerequisite);
        v("BackgroundImage", self.backgroundImage);
        v("PackageImage", self.packageImage);
        v("HUDIcon", self.hudIcon);
        v("AdvantageRate", self.advantageRate);
        v("Order", self.order);
        v("IsOnlyOne", self.isOnlyOne);
        v("Duration", self.duration);
        v("Gold", self.gold);
        v("FreeCount", self.freeCount);
        v("Reward", self.reward);
        v("BonusReward", self.bonusReward);
        v("MarkedItems", self.markedItems);
        v("AllianceGachaID", self.allianceGachaID);
        v("EnableButtonEffect", self.enableButtonEffect);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    TextView ProductID() const { return TextOrEmpty(productID); }
    TextView Desc() const { return desc.Text(); }
    // The Model:: prefix is needed because this accessor has the same name as the type and hides
    // it inside the class; Gold and Reward are qualified for the same reason.
    const std::shared_ptr<const Model::Prerequisite>& Prerequisite() const { return prerequisite; }
    TextView BackgroundImage() const { return TextOrEmpty(backgroundImage); }
    TextView PackageImage() const { return TextOrEmpty(packageImage); }
    // Absent: the package has no shortcut on the main screen.
    const TableText& HUDIcon() const { return hudIcon; }
    // Percent, shown as "+{0}%".
    int32_t AdvantageRate() const { return advantageRate; }
    int32_t Order() const { return order; }
    bool IsOnlyOne() const { return isOnlyOne; }
    int32_t Duration() const { return duration; }
    Model::Gold Gold() const { return gold; }
    int32_t FreeCount() const { return freeCount; }
    // The pointer starts as null and is handed out unchecked, so callers must test it before use;
    // the same holds for BonusReward and Prerequisite.
    const std::shared_ptr<const Model::Reward>& Reward() const { return reward; }
    const std::shared_ptr<const Model::Reward>& BonusReward() const { return bonusReward; }
    // Returns the optional itself, so a caller can tell an absent list from one that is present
    // but has no items.
    const std::optional<std::vector<int32_t>>& MarkedItems() const { return markedItems; }
    int32_t AllianceGachaID() const { return allianceGachaID; }
    bool EnableButtonEffect() const { return enableButtonEffect; }

    int32_t id = 0;
    TranslatedText name;
    TableText productID;
    TranslatedText desc;
    std::shared_ptr<const Model::Prerequisite> prerequisite;
    TableText backgroundImage;
    TableText packageImage;
    TableText hudIcon;
    int32_t advantageRate = 0;
    int32_t order = 0;
    bool isOnlyOne = false;
    int32_t duration = 0;
    Model::Gold gold;
    int32_t freeCount = 0;
    std::shared_ptr<const Model::Reward> reward;
    std::shared_ptr<const Model::Reward> bonusReward;
    std::optional<std::vector<int32_t>> markedItems;
    int32_t allianceGachaID = 0;
    bool enableButtonEffect = false;
};

} // namespace Tarnwick::Skarvo::Model
