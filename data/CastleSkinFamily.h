#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

class CastleSkin;

// An alternative look of the castle, the record of the "CastleSkin" file: its name, icons, models and
// sounds, and one level row per castle level. The family id is a levelled id with level 0.
class CastleSkinFamily {
public:
    static constexpr std::string_view TypeName = "CastleSkinFamily";

    static std::shared_ptr<CastleSkinFamily> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("Grade", self.grade);
        v("Order", self.order);
        v("IconName", self.iconName);
        v("FrameIconName", self.frameIconName);
        v("CityPrefab", self.cityPrefab);
        v("WorldPrefab", self.worldPrefab);
        v("UpgrdeScaffold", self.upgrdeScaffold);
        v("SelectSound", self.selectSound);
        v("LevelInfo", self.levelInfo);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    int32_t Grade() const { return grade; }
    int32_t Order() const { return order; }
    TextView IconName() const { return TextOrEmpty(iconName); }
    TextView FrameIconName() const { return TextOrEmpty(frameIconName); }
    TextView CityPrefab() const { return TextOrEmpty(cityPrefab); }
    TextView WorldPrefab() const { return TextOrEmpty(worldPrefab); }
    TextView UpgrdeScaffold() const { return TextOrEmpty(upgrdeScaffold); }
    TextView SelectSound() const { return TextOrEmpty(selectSound); }
    // The level rows in ascending level; absent when the file has none (the family then has no levels).
    const std::optional<std::vector<std::shared_ptr<const CastleSkin>>>& LevelInfo() const {
        return levelInfo;
    }

    int32_t id = 0;
    TranslatedText name;
    int32_t grade = 0;
    int32_t order = 0;
    TableText iconName;
    TableText frameIconName;
    TableText cityPrefab;
    TableText worldPrefab;
    TableText upgrdeScaffold;
    TableText selectSound;
    std::optional<std::vector<std::shared_ptr<const CastleSkin>>> levelInfo;
};

} // namespace Tarnwick::Skarvo::Model
