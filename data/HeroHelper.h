#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "core/MathHelper.h"
#include "data/Item.h"
#include "data/SkillCategory.h"
#include "data/SkillExtension.h"
#include "data/SkillUpgrade.h"

namespace Tarnwick::Skarvo::Model {

// What the gem rule needs of a hero's gem: its item, its state (stored as the number of GemState) and the
// skill category it upgrades.
template <class G>
concept HeroGem = requires(const G& gem) {
    { gem.ItemID() } -> std::convertible_to<int32_t>;
    gem.State();
    { gem.GetGemType() } -> std::convertible_to<SkillCategory>;
};

// The hero rules that the player state and the world model share.
class HeroHelper {
public:
    HeroHelper() = delete;

    // The number of GemState::Installed: only installed gems add to a skill.
    static constexpr int32_t InstalledGemState = 1;

    // ModifierValue + ModifierUpgradeValue x (gemLevel + level - 1), in 64 bits saturated to 32.
    static int32_t GetSkillAbility(int32_t gemLevel, const SkillUpgrade& skillUpgrade, int32_t level);
    // Whether the skill is open at the rank: never for skill 0; otherwise the skill's first slot among the
    // family's Skills (from 0) must lie below the rank. An unknown family fails with ArgumentException.
    static bool IsSkillOpened(int32_t familyID, int32_t rank, int32_t skillID);

    // The sum of the item ModifierValue of every installed gem whose type covers the category
    // (SkillExtension::Contains(gem type, category)). `gems` maps gem ids to gems (by value or by pointer;
    // null entries and gems whose item is unknown add nothing). Summed in 64 bits, saturated to 32.
    template <class GemMap> static int32_t GetGemAbility(const GemMap& gems, SkillCategory category) {
        int64_t sum = 0;
        for (const auto& [id, entry] : gems) {
            (void)id;
            const auto* gem = Address(entry);
            if (gem == nullptr) continue;
            if (static_cast<int32_t>(gem->State()) != InstalledGemState) continue;
            if (!SkillExtension::Contains(static_cast<SkillCategory>(gem->GetGemType()), category)) continue;
            if (const auto item = Item::Get(static_cast<int32_t>(gem->ItemID())))
                sum += item->ModifierValue();
        }
        return MathHelper::ClampToInt32(sum);
    }

private:
    template <HeroGem G> static const G* Address(const G& gem) { return &gem; }
    template <HeroGem G> static const G* Address(const G* gem) { return gem; }
    template <HeroGem G> static const G* Address(const std::shared_ptr<G>& gem) { return gem.get(); }
};

} // namespace Tarnwick::Skarvo::Model
