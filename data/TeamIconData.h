#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/TextOrEmpty.h"

namespace Tarnwick::Skarvo::Model {

// An icon a player may give a troop formation ("TeamIconList" table, indexed by ID).
class TeamIconData : public GameData<TeamIconData> {
public:
    static constexpr std::string_view TypeName = "TeamIconData";

    static void LoadData(std::string_view fileName);
    // The file's first row (the default formation icon), whatever its id; null for an empty table.
    static std::shared_ptr<const TeamIconData> GetDefault() {
        return All().empty() ? nullptr : All().front();
    }

    static std::shared_ptr<TeamIconData> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Icon", self.icon);
    }

    int32_t ID() const { return id; }
    TextView Icon() const { return TextOrEmpty(icon); }

    int32_t id = 0;
    TableText icon;
};

} // namespace Tarnwick::Skarvo::Model
