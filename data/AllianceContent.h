#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// What an entry of the alliance screens opens.
enum class AllianceContentTrait : int32_t {
    Invalid = 0,
    Battle = 1,
    AllianceHelp = 2,
    AllianceResearch = 3,
    AllianceTerritory = 4,
    AllianceGift = 5,
    Setting = 6,
    Invitation = 7,
    Approval = 8,
    OtherAlliances = 9,
    QuitAlliance = 10,
    Diplomacy = 11,
    Flag = 12,
};

// Which screen lists an entry: Admin the manage screen, Landing (and Invalid) the main screen.
enum class AllianceContentCategory : int32_t { Invalid = 0, Admin = 1, Landing = 2 };

// One entry of the alliance main and manage screens ("AllianceContent" table, indexed by trait).
class AllianceContent : public GameData<AllianceContent> {
public:
    static constexpr std::string_view TypeName = "AllianceContent";
    static void LoadData(std::string_view fileName);
    static std::shared_ptr<AllianceContent> DeserializeFrom(BinaryReader& reader);
    // The entries of the category by Order ascending: Admin, or Landing (which also holds the entries of
    // category Invalid); empty for Invalid.
    static std::vector<std::shared_ptr<const AllianceContent>> Get(AllianceContentCategory category);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Trait", self.trait);
        v("Category", self.category);
        v("Name", self.name);
        v("Icon", self.icon);
        v("Order", self.order);
        v("MinimumShowRank", self.minimumShowRank);
    }

    AllianceContentTrait Trait() const { return trait; }
    AllianceContentCategory Category() const { return category; }
    TextView Name() const { return name.Text(); }
    TextView Icon() const { return TextOrEmpty(icon); }
    int32_t Order() const { return order; }
    int32_t MinimumShowRank() const { return minimumShowRank; }

    AllianceContentTrait trait = AllianceContentTrait::Invalid;
    AllianceContentCategory category = AllianceContentCategory::Invalid;
    TranslatedText name;
    TableText icon;
    int32_t order = 0;
    int32_t minimumShowRank = 0;
};

} // namespace Tarnwick::Skarvo::Model
