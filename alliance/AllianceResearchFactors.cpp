/*
 * Supplies the alliance research screens with their figures and runs the popups that show one
 * research family. A family factor holds a const table row and asks the current alliance for its
 * progress on each call, so it can outlive a change of level. Tier and category factors add up the
 * levels of the families below them and keep only the maximum total, not the achieved one. The
 * popup base finds its nodes in Awake, then lets the subclass find its own; Setup stores the
 * factor and callbacks and redraws through SetupLayout. Condition rows remember whether they were
 * met when last drawn, and the goal click relies on that.
 */
#include "alliance/AllianceResearchFactors.h"

#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "alliance/AllianceScreenHelpers.h"
#include "app/assets/AssetAssist.h"
#include "controllers/AllianceController.h"
#include "controllers/AllianceResearchController.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "data/AllianceBuilding.h"
#include "data/AllianceResearch.h"
#include "data/AllianceResearchCategory.h"
#include "data/AllianceResearchFamily.h"
#include "data/AllianceResearchTier.h"
#include "data/Cost.h"
#include "data/Prerequisite.h"
#include "data/Resource.h"
#include "data/ResourceType.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceResearchComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/User.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/controls/Slider.h"
#include "ui/effects/StringColor.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using Model::AllianceResearch;

namespace {

using namespace AllianceScreens;

std::string ImagePath(const std::string& key) {
    return "UI_Img/03_AcademyResearch/" + key;
}
// The alliance's built level of the family `buildingID` belongs to reaches the level it names.
bool BuildingReached(const Model::Alliance& alliance, int32_t buildingID) {
    // The ID stands for one level of a building, so an ID that names level 5 is met by a built
    // level of 5 or 7 but not by 4.
    return alliance.Territory().GetLevel(buildingID) >= Model::AllianceBuilding::GetLevel(buildingID);
}

} // namespace

// ---- One family ----

AllianceResearchFactor::AllianceResearchFactor(int32_t familyID)
    : familyData(AllianceResearch::Get(familyID)) {}
// Starts from any row of the family and looks up the row whose ID is that row's family ID. A null
// row looks up ID 0.
AllianceResearchFactor::AllianceResearchFactor(std::shared_ptr<const AllianceResearch> lowestRow)
    : familyData(AllianceResearch::Get(lowestRow ? lowestRow->FamilyID() : 0)) {
    // When the lookup finds nothing, the given row stands in for the family, and FamilyID() then
    // returns that row's own ID. The parameter may be moved from here because the initializer has
    // already finished reading it.
    if (!familyData) familyData = std::move(lowestRow);
}

int32_t AllianceResearchFactor::FamilyID() const {
    return familyData ? familyData->ID() : 0;
}
int32_t AllianceResearchFactor::Order() const {
    return familyData ? familyData->Order() : 0;
}
std::string AllianceResearchFactor::Name() const {
    return familyData ? familyData->Name() : std::string();
}
std::string AllianceResearchFactor::Desc() const {
    return familyData ? familyData->Desc() : std::string();
}
// With no family row the key is empty and the result is the bare folder path, so callers can't
// detect a missing family by testing for an empty string.
std::string AllianceResearchFactor::Image() const {
    return ImagePath(familyData ? familyData->ImageKey() : std::string());
}
int32_t AllianceResearchFactor::MaxLevel() const {
    return familyData ? familyData->MaxLevel() : 0;
}
bool AllianceResearchFactor::IsWonder() const {
    return familyData && familyData->IsWonder();
}
// Picks the row the other getters treat as the present state: the alliance's current research row
// in this family. Without an alliance, or when the alliance's research ID has no table row, it
// falls back to the family row, so Level() and ID() then describe that row. The result is null
// only when the factor has no family row and no row was found for the alliance.
std::shared_ptr<const AllianceResearch> AllianceResearchFactor::Data() const {
    Model::Alliance* alliance = CurrentAlliance();
    if (alliance == nullptr || !familyData) return familyData;
    const auto row = AllianceResearch::Get(alliance->Research().GetResearchID(FamilyID()));
    return row ? row : familyData;
}
int32_t AllianceResearchFactor::ID() const {
    const auto row = Data();
    return row ? row->ID() : 0;
}
int32_t AllianceResearchFactor::Level() const {
    const auto row = Data();
    return row ? row->Level() : 0;
}
// Points are kept per family, not per level row, so this asks with FamilyID() while IsGoal()
// compares with ID().
int32_t AllianceResearchFactor::CurrentPoint() const {
    Model::Alliance* alliance = CurrentAlliance();
    return alliance != nullptr ? alliance->Research().GetPoint(FamilyID()) : 0;
}
// The goal is stored as the ID of a level row, so this holds only while the alliance's current row
// in the family is the one that was set. OnClickGoal() sends the same ID().
bool AllianceResearchFactor::IsGoal() const {
    Model::Alliance* alliance = CurrentAlliance();
    return alliance != nullptr && alliance->Research().GoalResearchID() == ID();
}
Model::ModifierValue AllianceResearchFactor::RepresentativeModifier() const {
    const auto row = Data();
    return row ? row->RepresentativeModifier() : Model::ModifierValue::Empty();
}
// The Next getters below all read this row, the one that follows the alliance's current row. When
// there is none they return 0 or null, so a caller that must tell a missing next level from a zero
// value has to test this pointer.
std::shared_ptr<const AllianceResearch> AllianceResearchFactor::NextResearchData() const {
    const auto row = Data();
    return row ? row->NextResearch() : nullptr;
}
int32_t AllianceResearchFactor::NextRequirementBuildingID() const {
    const auto prerequisite = NextPrerequisite();
    return prerequisite ? prerequisite->AllianceBuildingID() : 0;
}
int32_t AllianceResearchFactor::NextPointContribution() const {
    const auto next = NextResearchData();
    return next ? next->PointContribution() : 0;
}
int32_t AllianceResearchFactor::NextPointMedal() const {
    const auto next = NextResearchData();
    return next ? next->PointMedalReward() : 0;
}
int32_t AllianceResearchFactor::NextGold() const {
    const auto next = NextResearchData();
    return next ? next->Gold() : 0;
}
int32_t AllianceResearchFactor::NextGoldContribution() const {
    const auto next = NextResearchData();
    return next ? next->GoldContribution() : 0;
}
int32_t AllianceResearchFactor::NextGoldMedal() const {
    const auto next = NextResearchData();
    return next ? next->GoldMedalReward() : 0;
}
std::shared_ptr<const Model::Prerequisite> AllianceResearchFactor::NextPrerequisite() const {
    const auto next = NextResearchData();
    return next ? next->Prerequisite() : nullptr;
}
std::shared_ptr<const Model::Cost> AllianceResearchFactor::NextCost() const {
    const auto next = NextResearchData();
    return next ? next->Cost() : nullptr;
}
int32_t AllianceResearchFactor::NextGoalPoint() const {
    const auto next = NextResearchData();
    return next ? next->GoalPoint() : 0;
}
// Counts whole levels only, as a fraction from the current and highest level: level 3 of 10 gives
// 0.3. Points donated towards the next level don't move it, and a highest level of 0 gives 0
// instead of dividing by zero.
float AllianceResearchFactor::Percentage() const {
    const int32_t max = MaxLevel();
    return max > 0 ? static_cast<float>(Level()) / static_cast<float>(max) : 0.0f;
}

// ---- One tier ----

AllianceResearchTierFactor::AllianceResearchTierFactor(
    std::shared_ptr<const Model::AllianceResearchTier> tier)
    : data(std::move(tier)) {
    // Each family is represented by the first row of its list. Families that are null, have no
    // rows or start with a null row are skipped, so ResearchFactors can be shorter than the family
    // list and its indexes need not match. The tests run left to right, each guarding the
    // dereference in the next.
    if (!data || !data->AllianceResearchFamily()) return;
    for (const auto& family : *data->AllianceResearchFamily())
        if (family && family->AllianceResearch() && !family->AllianceResearch()->empty() &&
            family->AllianceResearch()->front())
            ResearchFactors.push_back(
                std::make_shared<AllianceResearchFactor>(family->AllianceResearch()->front()));
}
int32_t AllianceResearchTierFactor::Tier() const {
    return data ? data->Tier() : 0;
}
// The threshold is the count in the tier's own prerequisite; a tier without one needs 0 points.
int32_t AllianceResearchTierFactor::RequiredPoint() const {
    return data && data->Prerequisite() ? data->Prerequisite()->Count() : 0;
}
// One level counts as one point, so families with highest levels 5, 10 and 3 give 18. The sum is
// kept because it rests on table rows, and 0 means not yet computed; an empty tier therefore adds
// up again on each call. Once a non-zero total is stored, later changes to ResearchFactors don't
// reach it.
int32_t AllianceResearchTierFactor::TotalPoint() {
    if (totalPoint != 0) return totalPoint;
    int32_t total = 0;
    for (const auto& factor : ResearchFactors)
        total += factor->MaxLevel();
    totalPoint = total;
    return total;
}
// Not cached, unlike TotalPoint(), because the levels belong to the current alliance and can
// change while the factor lives.
int32_t AllianceResearchTierFactor::AchievedPoint() const {
    int32_t achieved = 0;
    for (const auto& factor : ResearchFactors)
        achieved += factor->Level();
    return achieved;
}

// ---- One category ----

AllianceResearchCategoryFactor::AllianceResearchCategoryFactor(
    std::shared_ptr<const Model::AllianceResearchCategory> category)
    : data(std::move(category)) {
    // A null category is accepted and leaves a factor without tiers, whose totals and ID are 0.
    // CategorizedAllianceResearchFactor relies on this to fill slots that have no category.
    if (!data || !data->AllianceResearchTier()) return;
    // Null tiers get a factor too, so positions in TierFactors match the table's tier list. Such a
    // factor has no families and adds 0 to the sums.
    for (const auto& tier : *data->AllianceResearchTier())
        TierFactors.push_back(std::make_shared<AllianceResearchTierFactor>(tier));
}
Model::AllianceResearchCategoryTrait AllianceResearchCategoryFactor::Trait() const {
    return data ? data->Trait() : Model::AllianceResearchCategoryTrait::Invalid;
}
int32_t AllianceResearchCategoryFactor::ID() const {
    return data ? data->ID() : 0;
}
std::string AllianceResearchCategoryFactor::Name() const {
    return data ? data->Name() : std::string();
}
std::string AllianceResearchCategoryFactor::Desc() const {
    return data ? data->Desc() : std::string();
}
std::string AllianceResearchCategoryFactor::Image() const {
    return ImagePath(data ? data->ImageKey() : std::string());
}
// Caches with the same rule as the tier's total, where 0 stands for not yet computed. The first
// call also fills the cache of each tier, which is why this method is not const.
int32_t AllianceResearchCategoryFactor::TotalPoint() {
    if (totalPoint != 0) return totalPoint;
    int32_t total = 0;
    for (const auto& tier : TierFactors)
        total += tier->TotalPoint();
    totalPoint = total;
    return total;
}
int32_t AllianceResearchCategoryFactor::AchievedPoint() const {
    int32_t achieved = 0;
    for (const auto& tier : TierFactors)
        achieved += tier->AchievedPoint();
    return achieved;
}
float AllianceResearchCategoryFactor::ProgressValue() {
    const int32_t total = TotalPoint();
    return total > 0 ? static_cast<float>(AchievedPoint()) / static_cast<float>(total) : 0.0f;
}
int32_t AllianceResearchCategoryFactor::ProgressPercentage() {
    return Percentage(AchievedPoint(), TotalPoint());
}
int32_t AllianceResearchCategoryFactor::Percentage(int32_t achieved, int32_t total) {
    if (total <= 0) return 0;
    const float percent = static_cast<float>(achieved) / static_cast<float>(total) * 100.0f;
    return static_cast<int32_t>(std::nearbyint(percent)); // the default rounding mode: halves to even
}
int32_t AllianceResearchCategoryFactor::PrerequisiteBuildingID() const {
    return data && data->Prerequisite() ? data->Prerequisite()->AllianceBuildingID() : 0;
}
bool AllianceResearchCategoryFactor::SatisfiedPrerequisite() const {
    // A trait the table has no category for opens nothing.
    Model::Alliance* alliance = CurrentAlliance();
    // The null tests must come first, since the later terms dereference the alliance. The capital
    // has to be finished as well as the category's own building reaching its level; neither alone
    // is enough.
    return data != nullptr && alliance != nullptr && alliance->Territory().CapitalFinishedConstruction() &&
           BuildingReached(*alliance, PrerequisiteBuildingID());
}

// Slot 0 of the table is skipped and each trait from 1 up gets a factor, even when the table is
// too short or holds null there. That keeps the position equal to the trait minus 1, which Item()
// depends on; leaving out an empty category would shift the later ones.
CategorizedAllianceResearchFactor::CategorizedAllianceResearchFactor() {
    const auto& categories = AllianceResearch::Categories();
    for (int32_t trait = 1; trait < AllianceResearch::CategorySlotCount; ++trait) {
        const auto category = trait < static_cast<int32_t>(categories.size())
                                  ? categories[static_cast<std::size_t>(trait)]
                                  : nullptr;
        Factors.push_back(std::make_shared<AllianceResearchCategoryFactor>(category));
    }
}

AllianceResearchCategoryFactorPtr
CategorizedAllianceResearchFactor::Item(Model::AllianceResearchCategoryTrait trait) const {
    // Trait 3 is found at index 2. A trait value of 0 becomes -1 and, like one past the end,
    // returns null.
    const int32_t index = static_cast<int32_t>(trait) - 1;
    if (index < 0 || index >= Count()) return nullptr;
    return Factors[static_cast<std::size_t>(index)];
}

// ---- The popups' common part ----

void AllianceSkillPopupBase::Awake() {
    // The contents node and both buttons must be found before LoadContentsComponents() runs at the
    // end, because the subclasses search below them. A node that isn't found leaves its member
    // empty, and later code tests for that before using it.
    SemiPopupBase::Awake();
    Motor::Transform* root = transform();
    normalTitle = FindChild("Normal", root);
    if (Motor::Transform* under = Under(root, "Normal")) titleLabel = FindLabel("Text", under);
    if (Motor::Transform* description = FindChild("02_Description", root)) {
        icon = FindImage("Icon_Skill", description);
        if (Motor::Transform* under = Under(description, "Lv_bg")) level = FindLabel("Text", under);
        skillDesc = FindLabel("Text_Title", description);
        wonderFrame = FindChild("WonderFrame", description);
        goalFrame = FindChild("Marker_Icon", description);
        if (Motor::Transform* under = Under(description, "NowSkill")) currentEffect = FindLabel("Num", under);
        if (Motor::Transform* under = Under(description, "NextSkill")) nextEffect = FindLabel("Num", under);
    }
    contents = FindChild("02_Contents", root);
    if (Motor::Transform* under = Under(root, "03_Btn"))
        leftButton = FindButton<LabelButton>("01_btn", under);
    if (Motor::Transform* under = Under(root, "03_Btn"))
        rightButton = FindButton<LabelButton>("02_btn", under);
    // The handlers capture this and look up the callback at the time of the click, so a later
    // Setup() with other callbacks takes effect without wiring the buttons again.
    if (Button* b = leftButton.Get())
        b->SetAction([this](void*, EventArgs<>&) { InvokeLeftButtonAction(false); });
    if (Button* b = rightButton.Get())
        b->SetAction([this](void*, EventArgs<>&) { InvokeRightButtonAction(false); });
    LoadContentsComponents();
}

// The flag is passed on to the callback unchanged; the popup's own buttons send false. A factor
// without a callback makes the click do nothing.
void AllianceSkillPopupBase::InvokeLeftButtonAction(bool value) {
    if (popupFactor.LeftButtonClick) popupFactor.LeftButtonClick(this, AllianceSkillPopupArgs{value});
}

void AllianceSkillPopupBase::InvokeRightButtonAction(bool value) {
    if (popupFactor.RightButtonClick) popupFactor.RightButtonClick(this, AllianceSkillPopupArgs{value});
}

// The factor is stored first because the layout reads it. Calling this on a popup that is already
// open skips the opening and redraws it with the new factor.
void AllianceSkillPopupBase::Setup(AllianceSkillPopupFactor factor) {
    popupFactor = std::move(factor);
    if (!IsOpen) OpenPopupMenu();
    UpdateLayout();
}

void AllianceSkillPopupBase::UpdateLayout() {
    SetupLayout();
}

void AllianceSkillPopupBase::SetupTitle() {
    if (popupFactor.ResearchFactor) SetText(titleLabel.Get(), popupFactor.ResearchFactor->Name());
}

// Draws the part both popups share. A missing factor is logged and the widgets keep what they
// showed before.
void AllianceSkillPopupBase::SetupDescription() {
    const AllianceResearchFactorPtr factor = popupFactor.ResearchFactor;
    if (!factor) {
        LogAssist::Error("Can't Find research factor");
        return;
    }
    SetText(skillDesc.Get(), factor->Desc());
    if (Image* image = icon.Get()) image->SetImage(AssetAssist::LoadSprite(factor->Image()));
    SetText(level.Get(), Localization::Translator::Get("$$Lv.{0}", {FormatArg(factor->Level())}));
    Show(wonderFrame.Get(), factor->IsWonder());
    Show(goalFrame.Get(), factor->IsGoal());
    // A row without a representative modifier shows as 0, which avoids formatting a value that has
    // no modifier.
    auto effect = [](const Model::ModifierValue& value) {
        return !value.Modifier() ? std::string("0") : UITextExtension::GetValueString(value);
    };
    SetText(currentEffect.Get(), effect(factor->RepresentativeModifier()));
    // Written only when a next level exists and the label was found; otherwise the label is left
    // untouched.
    if (const auto next = factor->NextResearchData(); next && nextEffect.Get() != nullptr)
        SetText(nextEffect.Get(), effect(next->RepresentativeModifier()));
}

// ---- A condition row ----

void AllianceSkillConditionItem::Find() {
    // Awake() and Setup() both call this, so the row works whichever comes first. The flag is set
    // before the searches and stays set, so a child that was absent the first time is not searched
    // for again.
    if (found) return;
    found = true;
    icon = FindImage("Icon", transform());
    conditionName = FindLabel("Text1", transform());
    desc = FindLabel("Text2", transform());
    check = FindChild("Check", transform());
    move = FindButton("BtnA", transform());
    if (Button* b = move.Get()) b->SetAction([](void*, EventArgs<>&) {});
}

void AllianceSkillConditionItem::Awake() {
    UIMonoObject::Awake();
    Find();
}

// Draws one condition as current/required and records the outcome in Satisfied, which the donation
// popup reads afterwards. With 3 of 5 the text is 3/5 in red without the check mark; with 5 of 5
// it is brown with the mark. An empty icon key keeps the present image, and a target of 0 or less
// hides the move button.
void AllianceSkillConditionItem::Setup(const std::string& iconKey, const std::string& name, int32_t current,
                                       int32_t required, int32_t target) {
    Find();
    if (Image* image = icon.Get(); image != nullptr && !iconKey.empty())
        image->SetImage(AssetAssist::LoadSprite(iconKey));
    SetText(conditionName.Get(), name);
    Satisfied = current >= required;
    SetText(desc.Get(),
            UITextExtension::AsPaintedString(std::to_string(current) + "/" + std::to_string(required),
                                             Satisfied ? StringColor::Brown : StringColor::Red));
    Show(check.Get(), Satisfied);
    moveTargetID = target;
    Show(move.Get(), target > 0);
}

// ---- The donation popup ----

void AllianceSkillContributionPopup::LoadContentsComponents() {
    // Runs from the base's Awake(), once the contents node and the buttons are known. The
    // contribution and medal labels sit below the two donation buttons, so a missing button leaves
    // its labels empty too.
    if (Motor::Transform* root = contents.Get()) {
        slider = FindSlider("Slider", root);
        if (Motor::Transform* under = Under(root, "Slider")) sliderLabelCurrent = FindLabel("Text1", under);
        if (Motor::Transform* under = Under(root, "Slider")) sliderLabelTotal = FindLabel("Text3", under);
    }
    if (LabelButton* left = leftButton.Get()) {
        contributionByPoint = FindLabel("TextA", left->transform());
        medalByPoint = FindLabel("TextB", left->transform());
        resourceIcon = FindImage("Icon", left->transform());
    }
    if (LabelButton* right = rightButton.Get()) {
        contributionByGold = FindLabel("TextA", right->transform());
        medalByGold = FindLabel("TextB", right->transform());
    }
    if (Motor::Transform* under = Under(transform(), "02_Descrioption")) goal = FindButton("Btn", under);
    if (Button* b = goal.Get()) b->SetAction([this](void*, EventArgs<>&) { OnClickGoal(); });
    // The row component is added if the node doesn't carry it yet. Without the node the row stays
    // empty, and both the layout and OnClickGoal() then count that condition as met.
    if (Motor::Transform* node = FindChild("Category", transform()))
        category = node->gameObject()->GetOrAddComponent<AllianceSkillConditionItem>();
    if (Motor::Transform* node = FindChild("Building", transform()))
        building = node->gameObject()->GetOrAddComponent<AllianceSkillConditionItem>();
}

// The resource amount is the left button's own text rather than a separate label; without that
// button the result is null.
Label* AllianceSkillContributionPopup::ResourceAmount() const {
    LabelButton* left = leftButton.Get();
    return left != nullptr ? left->ButtonText() : nullptr;
}

// Redraws everything from popupFactor and the current alliance. The title and description come
// before the null check, so they are drawn even when the alliance or game is missing and the rest
// is skipped. Factor is kept for OnClickGoal().
void AllianceSkillContributionPopup::SetupLayout() {
    SetupTitle();
    SetupDescription();
    Factor = popupFactor.ResearchFactor;
    const AllianceResearchFactorPtr factor = Factor;
    Model::Alliance* alliance = CurrentAlliance();
    Controller::GameController* game = Hub();
    if (!factor || alliance == nullptr || game == nullptr) return;

    // The goal button is shown only to grades strictly above Elder; an Elder doesn't see it.
    // TryGet gives a pointer to a stored pointer, so both are tested, and a player not found among
    // the members counts as no manager.
    bool manager = false;
    if (const auto* member = alliance->Member().Members().TryGet(game->CurrentUser()->ID());
        member && *member)
        manager = (*member)->Grade() > Model::AllianceMemberGrade::Elder;
    Show(goal.Get(), manager);

    if (Slider* s = slider.Get()) {
        s->SetMaxValue(static_cast<float>(factor->NextGoalPoint()));
        s->SetValue(static_cast<float>(factor->CurrentPoint()));
    }
    SetText(sliderLabelCurrent.Get(), UITextExtension::AsCommaString(factor->CurrentPoint()));
    SetText(sliderLabelTotal.Get(), UITextExtension::AsCommaString(factor->NextGoalPoint()));
    SetText(contributionByPoint.Get(), std::to_string(factor->NextPointContribution()));
    SetText(medalByPoint.Get(), std::to_string(factor->NextPointMedal()));
    SetText(contributionByGold.Get(), std::to_string(factor->NextGoldContribution()));
    SetText(medalByGold.Get(), std::to_string(factor->NextGoldMedal()));

    // Both conditions start as met and are lowered only by a row that was drawn. Without a
    // prerequisite the target and the required count are both 0.
    const auto prerequisite = factor->NextPrerequisite();
    bool categoryMet = true, buildingMet = true;
    if (AllianceSkillConditionItem* row = category.Get()) {
        const int32_t target = prerequisite ? prerequisite->TargetID() : 0;
        const auto researchCategory = AllianceResearch::GetCategory(target);
        // Compares the alliance's total count in the target category with the required count: 12
        // against 15 shows 12/15 in red and greys the goal button. The final 0 is the move target
        // and keeps the row's move button hidden.
        row->Setup(
            researchCategory ? researchCategory->ImageKey() : std::string(),
            Localization::Translator::Get("UITextAllianceResearchPrerequisition",
                                          {FormatArg(researchCategory ? researchCategory->Name() : "")}),
            alliance->Research().GetTotalCount(target), prerequisite ? prerequisite->Count() : 0, 0);
        categoryMet = row->Satisfied;
    }
    if (AllianceSkillConditionItem* row = building.Get()) {
        const auto buildingRow =
            Model::AllianceBuilding::Get(prerequisite ? prerequisite->AllianceBuildingID() : 0);
        // A next level that names no known building hides the row and leaves the condition met.
        // The hidden row may still hold Satisfied from an earlier layout, which is why
        // OnClickGoal() also checks whether it is active.
        Show(row, buildingRow != nullptr);
        if (buildingRow) {
            row->Setup(buildingRow->ImageKey(), buildingRow->Name(),
                       alliance->Territory().GetLevel(factor->NextRequirementBuildingID()),
                       buildingRow->Level(), 0);
            buildingMet = row->Satisfied;
        }
    }
    // Grey is only a tint. The button can still be clicked, and OnClickGoal() answers with a toast
    // that the conditions aren't met.
    goalGrey = !(categoryMet && buildingMet);
    if (Button* b = goal.Get()) {
        if (auto* graphic = b->gameObject()->GetComponent<Image>())
            graphic->SetColor(goalGrey ? Motor::Color(0.5f, 0.5f, 0.5f, 1) : Motor::Color(1, 1, 1, 1));
    }

    Model::ResourceType type = Model::ResourceType::Invalid;
    int32_t amount = 0;
    // The button has room for one resource, so the first with an amount of at least 1 is taken in
    // the order Food, Wood, Iron, Mana. A cost of 500 Wood and 200 Iron shows 500 Wood; without
    // the break the later Iron would replace it. With no cost the type stays Invalid and the
    // amount 0.
    if (const auto cost = factor->NextCost(); cost && cost->Resource()) {
        const Model::Resource& r = *cost->Resource();
        const std::pair<Model::ResourceType, int32_t> order[] = {{Model::ResourceType::Food, r.Food()},
                                                                 {Model::ResourceType::Wood, r.Wood()},
                                                                 {Model::ResourceType::Iron, r.Iron()},
                                                                 {Model::ResourceType::Mana, r.Mana()}};
        for (const auto& [kind, value] : order)
            if (value >= 1) {
                type = kind;
                amount = value;
                break;
            }
    }
    if (Image* image = resourceIcon.Get()) image->SetImage(AssetAssist::LoadResourceIcon(type));
    SetText(ResourceAmount(), UITextExtension::AsCommaString(amount));
    if (LabelButton* right = rightButton.Get())
        right->SetText(UITextExtension::AsCommaString(factor->NextGold()));
}

// Judges the conditions from the rows as last drawn, not from fresh alliance data, so progress
// made since then counts only after another layout. A missing or hidden row counts as met.
void AllianceSkillContributionPopup::OnClickGoal() {
    Controller::GameController* game = Hub();
    const bool categoryMet = category.Get() == nullptr || category.Get()->Satisfied;
    AllianceSkillConditionItem* row = building.Get();
    const bool buildingMet = row == nullptr || !row->gameObject()->activeSelf() || row->Satisfied;
    if (game == nullptr || !Factor) return;
    if (categoryMet && buildingMet) {
        // Sends the ID of the alliance's current row in the family, the value IsGoal() compares
        // with. The owner's CloseAction runs before this popup closes itself.
        game->AllianceResearch().SetGoal(Factor->ID());
        if (popupFactor.CloseAction) popupFactor.CloseAction();
        ClosePopupMenu();
        return;
    }
    // Unmet conditions leave the popup open and only raise the toast, provided the presenter has a
    // handler for it.
    if (auto& toast = game->Presenter().ShowToast) toast(Model::ToastTrait::NoResearchCondition, "", "", 0);
}

// ---- The popup of a finished research ----

void AllianceSkillCompletionPopup::LoadContentsComponents() {
    // This popup searches only below the contents node and adds nothing to the buttons, which keep
    // the handlers wired by the base.
    if (Motor::Transform* root = contents.Get()) {
        skillName = FindLabel("Text", root);
        skillProgress = FindLabel("Num", root);
        maximum = FindChild("TextA", root);
        unsatisfied = FindChild("TextB", root);
    }
}

void AllianceSkillCompletionPopup::SetupLayout() {
    SetupTitle();
    SetupDescription();
    const AllianceResearchFactorPtr factor = popupFactor.ResearchFactor;
    // Exactly one of the two notes is shown: the maximum one at the family's highest level, the
    // other below it. A missing factor counts as not at the top.
    const bool top = factor && factor->Level() == factor->MaxLevel();
    Show(maximum.Get(), top);
    Show(unsatisfied.Get(), !top);
}

} // namespace Tarnwick::Skarvo::Client
