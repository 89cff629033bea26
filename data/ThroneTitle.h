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

enum class ThroneTitleCategory : int32_t { Invalid = 0, King = 1, Buff = 2, Debuff = 3 };

// One effect of a throne title on its holder.
class ThroneTitleModifier {
public:
    static constexpr std::string_view TypeName = "ThroneTitleModifier";
    static std::shared_ptr<ThroneTitleModifier> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Name", self.name);
        v("Trait", self.trait);
        v("Value", self.value);
    }

    TextView Name() const { return name.Text(); }
    ModifierTrait Trait() const { return trait; }
    int32_t Value() const { return value; }

    TranslatedText name;
    ModifierTrait trait = ModifierTrait::None;
    int32_t value = 0;
};

// A title the king hands out ("Appoint" table): the king's own, a buff title for friends or a debuff title
// for enemies, with the modifiers its holder gets.
class ThroneTitle : public GameData<ThroneTitle> {
public:
    static constexpr std::string_view TypeName = "ThroneTitle";
    static constexpr std::string_view FileName = "Appoint";

    // Indexed by ID; then KingsTitleID becomes the first King title in table order (kept when there is none).
    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const ThroneTitle> Get(int32_t id) { return GameData<ThroneTitle>::Get(id); }
    // The rows of a category, ascending by ID.
    static std::vector<std::shared_ptr<const ThroneTitle>> GetList(ThroneTitleCategory category);
    static int32_t KingsTitleID();

    static std::shared_ptr<ThroneTitle> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("Category", self.category);
        v("Icon", self.icon);
        v("EffectModel", self.effectModel);
        v("CoolTime", self.coolTime);
        v("Modifiers", self.modifiers);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    ThroneTitleCategory Category() const { return category; }
    TextView Icon() const { return TextOrEmpty(icon); }
    TextView EffectModel() const { return TextOrEmpty(effectModel); }
    // Seconds after an appointment before the next one; 0: no cool time and no queue.
    int32_t CoolTime() const { return coolTime; }
    const std::vector<std::shared_ptr<const ThroneTitleModifier>>& Modifiers() const { return modifiers; }

    int32_t id = 0;
    TranslatedText name;
    ThroneTitleCategory category = ThroneTitleCategory::Invalid;
    TableText icon;
    TableText effectModel;
    int32_t coolTime = 0;
    std::vector<std::shared_ptr<const ThroneTitleModifier>> modifiers;
};

} // namespace Tarnwick::Skarvo::Model
