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

namespace Tarnwick::Skarvo::Model {

// A lord model the player may choose ("Character" table, indexed by ID). The rows' orders run 1..n without
// gaps and each row's id equals its order: the lord screens take Order - 1 as a list position, the city's
// lord figure the chosen id - 1.
class CharacterModelData : public GameData<CharacterModelData> {
public:
    static constexpr std::string_view TypeName = "CharacterModelData";
    // The model asset is this folder followed by Modeling; the choice button's sprite this folder followed
    // by Icon.
    static constexpr std::string_view ModelFolder = "character_prefab/player/";
    static constexpr std::string_view IconFolder = "UI_Img/LordChange/";

    static void LoadData(std::string_view fileName);
    // Every row sorted by Order (rows of equal Order keep their load order).
    static std::vector<std::shared_ptr<const CharacterModelData>> OrderedList();

    static std::shared_ptr<CharacterModelData> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Modeling", self.modeling);
        v("CityModeling", self.cityModeling);
        v("Icon", self.icon);
        v("HudSkeleton", self.hudSkeleton);
        v("ProfileIcon", self.profileIcon);
        v("Order", self.order);
    }

    int32_t ID() const { return id; }
    TextView Modeling() const { return TextOrEmpty(modeling); }
    TextView CityModeling() const { return TextOrEmpty(cityModeling); }
    TextView Icon() const { return TextOrEmpty(icon); }
    TextView HudSkeleton() const { return TextOrEmpty(hudSkeleton); }
    TextView ProfileIcon() const { return TextOrEmpty(profileIcon); }
    int32_t Order() const { return order; }

    int32_t id = 0;
    TableText modeling;
    TableText cityModeling;
    TableText icon;
    TableText hudSkeleton;
    TableText profileIcon;
    int32_t order = 0;
};

} // namespace Tarnwick::Skarvo::Model
