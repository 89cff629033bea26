#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/ModifierTrait.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A timed city-wide effect started with items ("CityBuff" table): one row per ModifierTrait, whose number
// is the row's id, with the buff's texts, icon and whether a new item restarts it.
class CityBuff : public GameData<CityBuff> {
public:
    static constexpr std::string_view TypeName = "CityBuff";
    static constexpr std::string_view FileName = "CityBuff";

    // The id index and the map by trait. A repeated id fails with ApplicationException "Data id {0} in type
    // {1} duplicated!"; a failure keeps the previous table.
    static void LoadData(std::string_view fileName);
    // The row of the trait; null when absent.
    static std::shared_ptr<const CityBuff> Get(ModifierTrait trait);
    static std::shared_ptr<const CityBuff> Get(int32_t id) { return GameData<CityBuff>::Get(id); }

    static std::shared_ptr<CityBuff> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("ListOrder", self.listOrder);
        v("Name", self.name);
        v("Desc", self.desc);
        v("Icon", self.icon);
        v("Reset", self.reset);
    }

    int32_t ID() const { return id; }
    ModifierTrait Trait() const { return static_cast<ModifierTrait>(id); }
    int32_t ListOrder() const { return listOrder; }
    TextView Name() const { return name.Text(); }
    TextView Desc() const { return desc.Text(); }
    TextView Icon() const { return TextOrEmpty(icon); }
    // True: an item used while the buff runs starts it over with the item's duration instead of extending
    // it, and only one such item may be used at a time.
    bool Reset() const { return reset; }

    int32_t id = 0;
    int32_t listOrder = 0;
    TranslatedText name;
    TranslatedText desc;
    TableText icon;
    bool reset = false;
};

} // namespace Tarnwick::Skarvo::Model
