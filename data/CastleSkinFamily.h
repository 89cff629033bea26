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
    const std::string& Name() const { return name.Text(); }
    int32_t Grade() const { return grade; }
    int32_t Order() const { return order; }
    const std::string& IconName() const { return TextOrEmpty(iconName); }
    const std::string& FrameIconName() const { return TextOrEmpty(frameIconName); }
    const std::string& CityPrefab() const { return TextOrEmpty(cityPrefab); }
    const std::string& WorldPrefab() const { return TextOrEmpty(worldPrefab); }
    const std::string& UpgrdeScaffold() const { return TextOrEmpty(upgrdeScaffold); }
    const std::string& SelectSound() const { return TextOrEmpty(selectSound); }
    // The level rows in ascending level; absent when the file has none (the family then has no levels).
    const std::optional<std::vector<std::shared_ptr<const CastleSkin>>>& LevelInfo() const {
        return levelInfo;
    }

    int32_t id = 0;
    TranslatedText name;
    int32_t grade = 0;
    int32_t order = 0;
    std::optional<std::string> iconName;
    std::optional<std::string> frameIconName;
    std::optional<std::string> cityPrefab;
    std::optional<std::string> worldPrefab;
    std::optional<std::string> upgrdeScaffold;
    std::optional<std::string> selectSound;
    std::optional<std::vector<std::shared_ptr<const CastleSkin>>> levelInfo;
};

} // namespace Tarnwick::Skarvo::Model
