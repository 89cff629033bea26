/*
 * Resolves one authored guidance target for the running quest and later brings what it names into
 * view. The constructor combines the authored value with the hint and the city to settle the
 * target, and notes which building, slot or training entry to focus. FocusOn carries out that
 * focus once, when the processor reaches the step. This split lets StartGuidance build all shots
 * of a scenario up front without moving the view.
 */
#include "tutorial/GuidanceShot.h"

#include "engine/Object.h"
#include "hud/HudScreens.h"

#include <charconv>
#include <string>

#include "app/scenes/SceneHelper.h"
#include "data/FunctionType.h"
#include "data/ToastTrait.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::GuidanceTargetTrait;

namespace {

// A number read from the value; anything that is not a number gives 0.
std::int32_t ReadNumber(const std::string& value) {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole text has to be a number: "12" gives 12, while "12a" stops at the letter and gives
    // 0. An empty text and a number too large for 32 bits give 0 as well.
    if (error != std::errc() || end != value.data() + value.size()) return 0;
    return number;
}

// The enumeration name of a world object kind ("Invalid" when unset or unknown).
std::string WorldObjectName(Model::WorldObjectTrait trait) {
    switch (trait) {
    case Model::WorldObjectTrait::Gold:
        return "Gold";
    case Model::WorldObjectTrait::Dungeon:
        return "Dungeon";
    case Model::WorldObjectTrait::Monster:
        return "Monster";
    case Model::WorldObjectTrait::HellGate:
        return "HellGate";
    case Model::WorldObjectTrait::Food:
        return "Food";
    case Model::WorldObjectTrait::Wood:
        return "Wood";
    case Model::WorldObjectTrait::Iron:
        return "Iron";
    case Model::WorldObjectTrait::Mana:
        return "Mana";
    default:
        return "Invalid";
    }
}

} // namespace

GuidanceShot::GuidanceShot(const Model::GuidanceTarget& authored, const GuidanceHint& hint,
                           const Model::User* user) {
    // A missing value is treated like an empty one, which in several cases below means that the
    // hint decides.
    const std::string value = authored.Value().value_or(std::string());
    const Model::UserComponents::UserCityComponent* city = user != nullptr ? &user->City() : nullptr;
    const auto emptySlot = [city](Model::BuildingSlotCategory category) {
        // 0 stands both for no city and for no empty slot of the category.
        return city != nullptr ? city->GetEmptySlotID(category) : 0;
    };
    const auto make = [this](GuidanceTargetTrait trait, std::string resolved) {
        target = Model::GuidanceTarget(trait, std::move(resolved));
    };
    switch (authored.Trait()) {
    case GuidanceTargetTrait::Building: {
        std::int32_t key = 0;
        // An empty value takes the building the hint chose, "Any" and "Max" ask for the highest
        // level within the hint's family, and other text is read as the id of a family to look in.
        // The key stays 0 when nothing is found.
        if (value.empty())
            key = hint.BuildingKey > 0 ? hint.BuildingKey : 0;
        else if (value == "Any" || value == "Max")
            key = city != nullptr ? city->GetKeyMaxLevel(hint.BuildingFamilyID) : 0;
        else
            key = city != nullptr ? city->GetKeyAny(ReadNumber(value)) : 0;
        make(GuidanceTargetTrait::Building, std::to_string(key));
        focus = Focus::Building;
        focusKey = key;
        break;
    }
    case GuidanceTargetTrait::Slot: {
        using Model::BuildingSlotCategory;
        std::int32_t slot = 0;
        // An empty value uses the hint's category, which the hint sets for resource and building
        // count goals; with other goals it is Invalid and the slot stays 0.
        if (value.empty())
            slot = hint.SlotCategory != BuildingSlotCategory::Invalid ? emptySlot(hint.SlotCategory) : 0;
        else if (value == "City")
            slot = emptySlot(BuildingSlotCategory::City);
        else if (value == "Resource")
            slot = emptySlot(BuildingSlotCategory::Resource);
        else if (value == "Any") {
            // City slots come first; a resource slot is taken only when the city category has none
            // free.
            slot = emptySlot(BuildingSlotCategory::City);
            if (slot == 0) slot = emptySlot(BuildingSlotCategory::Resource);
        } else
            slot = ReadNumber(value);
        make(GuidanceTargetTrait::Slot, std::to_string(slot));
        focus = Focus::Slot;
        focusKey = slot;
        break;
    }
    case GuidanceTargetTrait::Context: {
        std::string resolved = value;
        // Only an empty value is filled in. Categories 5 and 6 each get a name of their own,
        // "Train" plus the category, while 1 to 4 share "TrainTroop", so category 3 gives
        // "TrainTroop". Any other category leaves the text empty.
        if (resolved.empty()) {
            const auto category = static_cast<std::int32_t>(hint.TroopCategory);
            if (category == 5 || category == 6)
                resolved = "Train" + Model::ToString(hint.TroopCategory);
            else if (category >= 1 && category <= 4)
                resolved = "TrainTroop";
        }
        make(GuidanceTargetTrait::Context, resolved);
        break;
    }
    case GuidanceTargetTrait::Button:
        target = authored;
        break;
    case GuidanceTargetTrait::HeroPannel:
        make(GuidanceTargetTrait::HeroPannel, std::to_string(hint.HeroID));
        break;
    case GuidanceTargetTrait::ResearchPannel:
        make(GuidanceTargetTrait::ResearchPannel, std::to_string(hint.ResearchCategoryID));
        break;
    case GuidanceTargetTrait::ResearchFamilyIcon:
        // Rounded down to the hundred; a family id from the hint already ends in 00 and passes
        // unchanged.
        make(GuidanceTargetTrait::ResearchFamilyIcon, std::to_string(hint.ResearchFamilyID / 100 * 100));
        break;
    case GuidanceTargetTrait::Collector: {
        make(GuidanceTargetTrait::Collector, Model::ToString(hint.ResourceType));
        focus = Focus::Building;
        // The target is named after the resource, but the focus needs a building key, so the city
        // is searched here in the same way as in FindCollectableBuildingKey.
        auto building = city != nullptr ? city->GetCollectableOrAnyBuilding(hint.ResourceType) : nullptr;
        focusKey = building ? building->BuildingKey() : 0;
        break;
    }
    case GuidanceTargetTrait::FinderObject:
        // An authored value wins over the world object kind of the hint.
        make(GuidanceTargetTrait::FinderObject,
             value.empty() ? WorldObjectName(hint.WorldObjectTrait) : value);
        break;
    case GuidanceTargetTrait::LandingBuildingCategory:
        make(GuidanceTargetTrait::LandingBuildingCategory, std::to_string(hint.BuildingFamilyID));
        break;
    case GuidanceTargetTrait::LandingTroopMax: {
        Model::TroopCategory category = hint.TroopCategory;
        // A category named in the value overrides the hint's; a name that does not parse keeps the
        // hint's category.
        if (!value.empty())
            if (auto named = Model::ParseTroopCategory(value)) category = *named;
        make(GuidanceTargetTrait::LandingTroopMax, Model::ToString(category));
        focus = Focus::TrainingCategory;
        focusCategory = category;
        break;
    }
    case GuidanceTargetTrait::LandingTroopTier:
        make(GuidanceTargetTrait::LandingTroopTier, std::to_string(hint.TroopID));
        focus = Focus::TrainingTroop;
        focusKey = hint.TroopID;
        break;
    case GuidanceTargetTrait::ShowToast:
        target = authored;
        // The toast appears while the shot is being constructed, that is when StartGuidance builds
        // the list, not when the step is reached. A value that names no toast shows nothing.
        if (auto toast = Model::ParseToastTrait(value); toast && UIManager::Verify())
            UIManager::Instance()->ShowToast(*toast, "", "", 0);
        break;
    default:
        break; // TreatmentTroop, Invalid and values past the enumeration: nothing to point at
    }
}

Motor::Routine GuidanceShot::FocusOn() {
    // The processor calls this on each of its attempts. The flag is set before the first wait, so
    // the view is moved once, and a training screen not found in the first call is not looked for
    // again.
    if (focused) co_return;
    focused = true;
    if (focus == Focus::TrainingCategory || focus == Focus::TrainingTroop) {
        // The training screen, once it is up and running.
        for (int attempt = 0; attempt < TrainingAttempts; ++attempt) {
            co_await Motor::WaitForNextFrame{};
            for (Motor::Behaviour* screen : Motor::Object::FindObjectsOfType<Motor::Behaviour>()) {
                // The screen is recognised by its interface, so this code needs no knowledge of
                // the concrete class; screens that are not active and enabled are passed over.
                auto* training = dynamic_cast<HudScreens::ITroopTraining*>(screen);
                if (training == nullptr || !screen->isActiveAndEnabled()) continue;
                // Two overloads: a troop id selects that troop, a category lays the screen out for
                // the whole category.
                if (focus == Focus::TrainingTroop)
                    training->ForceUpdateLayout(focusKey);
                else
                    training->ForceUpdateLayout(focusCategory);
                co_return;
            }
        }
        co_return;
    }
    if (focus == Focus::Building)
        SceneHelper::Guidance::FocusOnBuilding(focusKey);
    else if (focus == Focus::Slot)
        SceneHelper::Guidance::FocusOnSlot(focusKey);
    // Targets without a focus of their own, such as buttons, come straight here. The frame lets a
    // requested focus begin before the processor searches for the tracker.
    co_await Motor::WaitForNextFrame{};
}

} // namespace Tarnwick::Skarvo::Client
