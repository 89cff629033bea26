#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/CalculateUnit.h"
#include "data/GameData.h"
#include "data/ModifierCategory.h"
#include "data/ModifierTrait.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// The definition row of a modifier trait ("Modifier" table, indexed by Trait): its unit, category, the
// rate trait that scales it, icon and display name.
class Modifier : public GameData<Modifier> {
public:
    static constexpr std::string_view TypeName = "Modifier";

    static void LoadData(std::string_view fileName);
    // The row of that trait, or null.
    static std::shared_ptr<const Modifier> Get(ModifierTrait trait) {
        return GameData<Modifier>::Get(static_cast<int32_t>(trait));
    }

    static std::shared_ptr<Modifier> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Trait", self.trait);
        v("Icon", self.icon);
        v("Category", self.category);
        v("RateDependency", self.rateDependency);
        v("Unit", self.unit);
        v("Name", self.name);
    }

    ModifierTrait Trait() const { return trait; }
    TextView Icon() const { return TextOrEmpty(icon); }
    ModifierCategory Category() const { return category; }
    ModifierTrait RateDependency() const { return rateDependency; }
    CalculateUnit Unit() const { return unit; }
    TextView Name() const { return name.Text(); }

    ModifierTrait trait = ModifierTrait::None;
    TableText icon;
    ModifierCategory category = ModifierCategory::Invalid;
    ModifierTrait rateDependency = ModifierTrait::None;
    CalculateUnit unit = CalculateUnit::Invalid;
    TranslatedText name;
};

} // namespace Tarnwick::Skarvo::Model
