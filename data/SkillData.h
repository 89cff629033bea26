#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BattleSide.h"
#include "data/BinaryReader.h"
#include "data/DataHolder.h"
#include "data/SkillBaseStat.h"
#include "data/SkillBaseTroop.h"
#include "data/SkillCategory.h"
#include "data/SkillEffectTarget.h"
#include "data/SkillTrait.h"
#include "data/SkillUpgrade.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// What a skill description needs of a hero: its skill ability for a category and one upgrade of the skill.
// The player's heroes and the hero copies that marches and reports carry both provide it.
template <class H>
concept SkillAbilitySource = requires(const H& hero, SkillCategory category, const SkillUpgrade& upgrade) {
    { hero.GetSkillAbility(category, upgrade) } -> std::convertible_to<int32_t>;
};

// A hero skill ("Skill" table, indexed by ID): where and how it acts, its upgrade steps and the assets of
// its effects. Desc stays a text key: it takes the skill's values as arguments when shown.
class SkillData {
public:
    static constexpr std::string_view TypeName = "SkillData";
    using UpgradeList = std::vector<std::shared_ptr<const Model::SkillUpgrade>>;

    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const SkillData> Get(int32_t id);
    static const std::vector<std::shared_ptr<const SkillData>>& All();

    // An ability as a value text: ability / 10 in single precision, general form (155 -> "15.5").
    static std::string FormatValue(int32_t ability);

    // Desc formatted with Duration first (as decimal text, only when above 0) and then the value texts;
    // a Desc that does not fit gives "Arguments Error!".
    std::string GetDescription(const std::vector<std::string>& skillValues) const;
    // The description with each upgrade's plain ModifierValue (no hero).
    std::string GetDescription(std::nullptr_t) const;
    // The description with the hero's ability for each upgrade; a null hero uses the plain values.
    template <SkillAbilitySource H> std::string GetDescription(const H* hero) const {
        if (hero == nullptr) return GetDescription(nullptr);
        std::vector<std::string> values;
        if (skillUpgrade) {
            for (const auto& upgrade : *skillUpgrade) {
                if (upgrade) values.push_back(FormatValue(hero->GetSkillAbility(category, *upgrade)));
            }
        }
        return GetDescription(values);
    }
    template <SkillAbilitySource H> std::string GetDescription(const std::shared_ptr<H>& hero) const {
        return GetDescription(static_cast<const H*>(hero.get()));
    }

    static std::shared_ptr<SkillData> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("Icon", self.icon);
        v("Category", self.category);
        v("Trait", self.trait);
        v("Side", self.side);
        v("Duration", self.duration);
        v("SkillEffectTarget", self.skillEffectTarget);
        v("SkillEffectTargetObject", self.skillEffectTargetObject);
        v("SkillBaseStat", self.skillBaseStat);
        v("SkillBaseStatObject", self.skillBaseStatObject);
        v("Desc", self.desc);
        v("SkillUpgrade", self.skillUpgrade);
        v("VisualEffectCasting", self.visualEffectCasting);
        v("Projectile", self.projectile);
        v("VisualEffectHit", self.visualEffectHit);
        v("EffectSound", self.effectSound);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    TextView Icon() const { return TextOrEmpty(icon); }
    SkillCategory Category() const { return category; }
    SkillTrait Trait() const { return trait; }
    BattleSide Side() const { return side; }
    int32_t Duration() const { return duration; }
    Model::SkillEffectTarget SkillEffectTarget() const { return skillEffectTarget; }
    SkillBaseTroop SkillEffectTargetObject() const { return skillEffectTargetObject; }
    Model::SkillBaseStat SkillBaseStat() const { return skillBaseStat; }
    SkillBaseTroop SkillBaseStatObject() const { return skillBaseStatObject; }
    // The text key of the description.
    TextView Desc() const { return TextOrEmpty(desc); }
    // The skill's modifiers in order; absent when the file has none.
    const std::optional<UpgradeList>& SkillUpgrade() const { return skillUpgrade; }
    TextView VisualEffectCasting() const { return TextOrEmpty(visualEffectCasting); }
    TextView Projectile() const { return TextOrEmpty(projectile); }
    TextView VisualEffectHit() const { return TextOrEmpty(visualEffectHit); }
    TextView EffectSound() const { return TextOrEmpty(effectSound); }

    int32_t id = 0;
    TranslatedText name;
    TableText icon;
    SkillCategory category = SkillCategory::Invalid;
    SkillTrait trait = SkillTrait::Invalid;
    BattleSide side = BattleSide::Invalid;
    int32_t duration = 0;
    Model::SkillEffectTarget skillEffectTarget = Model::SkillEffectTarget::Enemy;
    SkillBaseTroop skillEffectTargetObject = SkillBaseTroop::All;
    Model::SkillBaseStat skillBaseStat = Model::SkillBaseStat::Invalid;
    SkillBaseTroop skillBaseStatObject = SkillBaseTroop::All;
    TableText desc;
    std::optional<UpgradeList> skillUpgrade;
    TableText visualEffectCasting;
    TableText projectile;
    TableText visualEffectHit;
    TableText effectSound;

private:
    static std::shared_ptr<DataHolder<SkillData>>& Holder();
};

} // namespace Tarnwick::Skarvo::Model
