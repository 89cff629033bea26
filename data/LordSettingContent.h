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

// An entry of the lord settings' grid ("LordSettingContent" table, indexed by ID): what the entry does (its
// id, the settings screen's trait), its text key, its icon's sprite and its place in the grid (ascending).
class LordSettingContent : public GameData<LordSettingContent> {
public:
    static constexpr std::string_view TypeName = "LordSettingContent";

    static void LoadData(std::string_view fileName);
    static std::shared_ptr<LordSettingContent> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("Icon", self.icon);
        v("Order", self.order);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return TextOrEmpty(name); }
    TextView Icon() const { return TextOrEmpty(icon); }
    int32_t Order() const { return order; }

    int32_t id = 0;
    TableText name;
    TableText icon;
    int32_t order = 0;
};

} // namespace Tarnwick::Skarvo::Model
