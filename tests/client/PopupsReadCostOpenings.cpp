// The popups of what a cost lacks and of the dungeon's march limit, as a returning player opens them: the
// fallen rare hero's revival at once, which takes soul shards he does not hold; the military research's
// first studies, one asking torches and one the warriors' spirit, their rows tapped in the study's detail;
// and a dungeon beside his castle explored by his hero, then the other one asked while the hero is out.

#include <functional>
#include <string>
#include <vector>

#include "city/screens/research/AcademyPopupMenu.h"
#include "city/screens/research/AcademyTreeRows.h"
#include "city/screens/research/ResearchFactor.h"
#include "city/screens/research/UIRequirementListItem.h"
#include "data/FunctionType.h"
#include "data/Item.h"
#include "data/ItemCurrencyTrait.h"
#include "heroes/hall/HeroPopupMenu.h"
#include "hud/widgets/Requirement.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "tests/client/CityOpeningSteps.h"
#include "tests/client/PopupsReadOpenings.h"
#include "tests/client/WorldOpeningSteps.h"
#include "tests/client/WorldTapPoints.h"
#include "world/objects/SiteModels.h"
#include "world/scene/WorldScene.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using namespace CityOpeningSteps;

constexpr int32_t MilitaryCategory = 300000;
// The military tree's first tier: its first study asks torches, its second the warriors' spirit.
constexpr int32_t TorchStudy = 301100;
constexpr int32_t SpiritStudy = 301200;

bool FallenHero(Client::HallOfHeroListItem& row) {
    const auto hero = row.Hero();
    return hero && hero->Status() == Model::HeroStatus::Dead;
}

// The research screen's military category, then the study of that family in its tree.
std::vector<Step> StudyDetail(const ScreenTaps& tap, int32_t family) {
    return {
        Ring(Model::FunctionType::Research),
        TapRow<Client::UIAcademyCategoryListItem>(tap, "Btn",
                                                  [](Client::UIAcademyCategoryListItem& row) {
                                                      return row.Data() && row.Data()->CategoryFactor &&
                                                             row.Data()->CategoryFactor->ID() ==
                                                                 MilitaryCategory;
                                                  }),
        TapRow<Client::AcademyResearchItem>(tap, "Icon_Skill", [family](Client::AcademyResearchItem& row) {
            return row.Factor() && row.Factor()->FamilyID() == family;
        })};
}

// The button of the study detail's row of that currency's item.
Step TapCurrencyRow(const ScreenTaps& tap, Model::ItemCurrencyTrait currency) {
    return TapRow<Client::UIRequirementConditionItem>(
        tap, "Btn", [currency](Client::UIRequirementConditionItem& row) {
            const auto item = Model::Item::GetCurrency(currency);
            return item && row.Data() && row.Data()->Name == item->Name();
        });
}

// A tap on the dungeon nearest the player's castle that none of his marches heads for, the view brought
// over it first when no tap reaches it.
Step TapDungeon(const ScreenTaps& tap) {
    return WorldOpeningSteps::TapObject(tap, [](Client::WorldScene* world) -> Client::TileModel* {
        Model::User* user = WorldOpeningSteps::Player();
        return FirstHour::Shown<Client::DungeonModel>(world, [user](Client::DungeonModel& model) {
            if (user == nullptr) return false;
            for (const auto& [id, march] : user->World().Marches())
                if (march && march->Destination() == model.Location()) return false;
            return true;
        });
    });
}

using WorldOpeningSteps::TapFunction;

} // namespace

std::vector<PopupOpening> CostPopupOpenings(const ScreenTaps& tap) {
    std::vector<Step> torch = StudyDetail(tap, TorchStudy);
    torch.push_back(TapCurrencyRow(tap, Model::ItemCurrencyTrait::Torch));
    std::vector<Step> spirit = StudyDetail(tap, SpiritStudy);
    spirit.push_back(TapCurrencyRow(tap, Model::ItemCurrencyTrait::Spirit));
    return {
        // Played while the hall is free: the city's openings start the fallen hero's timed revival.
        {"RequireSoulShard",
         {"the fallen rare hero's revival at once",
          {Ring(Model::FunctionType::HallOfHero), TapRow<Client::HallOfHeroListItem>(tap, "Btn", FallenHero),
           TapNamed(tap, "Btn_Summon"), TapNamed(tap, "Btn_Left")}}},
        {"RequireTorch", {"the torches' row of the military tree's first study", std::move(torch)}},
        {"RequireWarriorsSpirit",
         {"the warriors' spirit's row of the military tree's second study", std::move(spirit)}},
    };
}

std::vector<PopupOpening> DungeonPopupOpenings(const ScreenTaps& tap) {
    const Step world = WorldOpeningSteps::ToWorld(tap);
    const Step explore = TapFunction(tap, Model::FunctionType::ExploreDungeon);
    return {
        // The hero sent into a dungeon fills the one dungeon march the player has; the other dungeon beside
        // the castle, asked while he is out, tells so.
        {"WorldHeroDungeonMarchLimitSoft",
         {"a dungeon's exploration while the player's hero explores the other",
          {world, TapDungeon(tap), explore, TapPath(tap, "Group_Dungeon", "btn"), Wait(), Wait(),
           TapDungeon(tap), explore}}},
    };
}

} // namespace Tarnwick::Skarvo::Testing
