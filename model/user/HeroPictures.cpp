// The world map's pictures of a player's heroes, made where the hero record is known: the map itself keeps
// only the pictures (HeroAppearance, Army) and never reads a hero.
#include <memory>
#include <vector>

#include "data/HeroFamily.h"
#include "data/SkillData.h"
#include "model/user/Hero.h"
#include "model/world/Army.h"
#include "model/world/HeroAppearance.h"

namespace Tarnwick::Skarvo::Model::World {

HeroAppearance::HeroAppearance(const Hero& hero)
    : familyID(hero.FamilyID()), level(hero.Level()), rank(hero.Rank()), gems(std::make_shared<GemMap>()),
      skillLevels(std::make_shared<SkillLevelMap>()) {
    // The picture keeps the gems as they are now, whatever later happens to the hero's own.
    for (const auto& [slot, gem] : hero.Gems())
        gems->Set(slot, gem ? std::make_shared<Gem>(*gem) : nullptr);

    const auto family = HeroFamily::Get(familyID);
    if (!family) return;
    for (const int32_t skillID : family->Skills()) {
        if (skillID == 0) continue;
        const auto skill = SkillData::Get(skillID);
        if (!skill) continue;
        const SkillCategory category = skill->Category();
        if (skillLevels->ContainsKey(category)) continue;
        skillLevels->Set(category, hero.IsSkillOpened(skillID) ? level + hero.GetGemAbility(category) : 0);
    }
}

Army::Army(const std::vector<std::shared_ptr<Hero>>& heroList, const TroopMap& troopMap)
    : heroes(std::make_shared<HeroList>()), troops(std::make_shared<TroopMap>(troopMap)) {
    for (const auto& hero : heroList) {
        if (hero) heroes->Add(std::make_shared<HeroAppearance>(*hero));
    }
}

} // namespace Tarnwick::Skarvo::Model::World
