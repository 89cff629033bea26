#pragma once

// What the hero screens register with the layers below them at start-up: the hall's job kinds, the
// city's lazy hero screens ("HeroPopupMenu", "HeroDetailMenu", "HeroNominationPopup", "HeroEquipGemPopup"),
// the locked-skill popup every scene defines, the shared skill tooltip's type, and the hero controller's
// hero-gained effect. The composition root calls RegisterHeroScreens once, and hands the battle replay
// BindHeroThumbnail and the skill tooltip's open and close. Main thread only.

#include <cstdint>
#include <memory>

namespace Motor {
class Transform;
}

namespace Tarnwick::Skarvo::Model {
class SkillData;
}

namespace Tarnwick::Skarvo::Client {

void RegisterHeroScreens();

// The hero thumbnail on `node` (attached on first use) showing the family with its level and rank.
void BindHeroThumbnail(Motor::Transform* node, std::int32_t familyID, std::int32_t level, std::int32_t rank);
// The family's thumbnail under `node` (made there from the thumbnail template when it has none), at the
// level and rank when they are above 0, marked dead when `dead`.
void ShowHeroThumbnail(Motor::Transform* node, std::int32_t familyID, std::int32_t level, std::int32_t rank,
                       bool dead);
// The battle replay's skill tooltip ("UI_Prefabs/Hero/Tooltip_01_Skill", made on first use under the
// current easel) for the family's skill above `at`, and its close.
void OpenHeroSkillTooltip(std::int32_t familyID, const std::shared_ptr<const Model::SkillData>& skill,
                          Motor::Transform* at);
void CloseHeroSkillTooltip();

} // namespace Tarnwick::Skarvo::Client
