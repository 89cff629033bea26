/*
 * Draws the alliance research screens and carries out donations to a research, by resource or by
 * cash. The main screen lists three categories and the current goal; the skill tree shows one
 * category as tabs, tier rows and icons. A click on an icon or on the goal builds a factor with
 * handlers from the donations member and hands it to a popup. The server's answer returns through
 * AfterContribute, which updates or closes that popup and then calls the owning screen's redraw.
 * The screens switch by raising events, not by calling each other. Lookups must run before a row
 * is filled, so fill methods call them first.
 */
#include "alliance/AllianceResearchPopup.h"

#include <utility>

#include "alliance/AllianceScreenHelpers.h"
#include "app/assets/AssetAssist.h"
#include "controllers/AllianceController.h"
#include "controllers/AllianceResearchController.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "data/AllianceBuilding.h"
#include "data/AllianceResearch.h"
#include "data/Cost.h"
#include "data/MagicValue.h"
#include "data/Prerequisite.h"
#include "data/Resource.h"
#include "data/ResourceType.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/WhileAlive.h"
#include "engine/ui/LayoutGroup.h"
#include "hud/widgets/Requirement.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceResearchComponent.h"
#include "model/alliance/AllianceResearchProgress.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelSlider.h"
#include "ui/controls/Slider.h"
#include "ui/effects/StringColor.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::ToastTrait;

namespace {

using namespace AllianceScreens;

void Toast(ToastTrait trait, const std::string& target = {}, const std::string& action = {},
           int32_t number = 0) {
    Controller::ShowToast(trait, target, action, number);
}
// The first resource of the cost with an amount, in the order food, wood, iron, mana.
std::pair<Model::ResourceType, int32_t> Representative(const std::shared_ptr<const Model::Cost>& cost) {
    // A missing cost, a cost without resources and one whose four amounts are all below 1 end
    // alike, as Invalid with 0. With food 0, wood 300 and iron 50 the loop stops at wood and
    // returns Wood with 300; the iron is never reported.
    if (cost && cost->Resource()) {
        const Model::Resource& r = *cost->Resource();
        const std::pair<Model::ResourceType, int32_t> order[] = {{Model::ResourceType::Food, r.Food()},
                                                                 {Model::ResourceType::Wood, r.Wood()},
                                                                 {Model::ResourceType::Iron, r.Iron()},
                                                                 {Model::ResourceType::Mana, r.Mana()}};
        for (const auto& entry : order)
            if (entry.second >= 1) return entry;
    }
    return {Model::ResourceType::Invalid, 0};
}
// The type's string form doubles as the translation key.
std::string ResourceName(Model::ResourceType type) {
    return Localization::Translator::Get(Model::ToString(type));
}
// Shared by the category list of the main screen and the tabs of the skill tree, so both explain a
// locked category in the same words.
void LockedToast(const AllianceResearchCategoryFactor& category) {
    // A category without a building of its own opens with the finished capital.
    const int32_t needed = category.PrerequisiteBuildingID();
    const auto building = needed != 0
                              ? Model::AllianceBuilding::Get(needed)
                              : Model::AllianceBuilding::Get(Model::AllianceBuilding::CapitalFamilyID(), 1);
    // If the table has no such building, the toast still goes out, with an empty building name.
    Toast(ToastTrait::AllianceResearchLocked, category.Name(), building ? building->Name() : std::string());
}

} // namespace

// ---- Donations ----

AllianceResearchRechargeOffer AllianceResearchRechargeOffer::Current() {
    // With no user the offer goes back just as constructed, with none of the three figures set
    // here.
    AllianceResearchRechargeOffer offer;
    Model::User* user = Me();
    if (user == nullptr) return offer;
    offer.Points = user->Alliance().RemainResearchPoint();
    offer.Minutes = Model::MagicValue::Get("magic.InitValue.ResearchPointRecharge") / 60;
    // The price covers all remaining points at once, not a chosen number: 4 remaining points at a
    // unit cost of 10 make 40.
    offer.Price = offer.Points * Model::MagicValue::Get("magic.Cost.ResearchPoint");
    return offer;
}

// The popup keeps these handlers, and they hold a plain pointer to this object, so it has to
// outlive any popup that still carries them. The factor is captured as a shared pointer and stays
// alive with the handlers.
AllianceSkillPopupFactor AllianceResearchDonations::MakeFactor(const AllianceResearchFactorPtr& factor,
                                                               std::function<void()> close) {
    AllianceSkillPopupFactor made;
    made.ResearchFactor = factor;
    made.LeftButtonClick = [this, factor](void*, const AllianceSkillPopupArgs&) { OnContribute(factor); };
    made.RightButtonClick = [this, factor](void*, const AllianceSkillPopupArgs&) {
        OnContributeCash(factor);
    };
    // Only the close action differs between callers; each screen passes the redraw it needs once
    // the popup is done.
    made.CloseAction = std::move(close);
    return made;
}

// Returns true when the donation must stop, and has then already told the player why, except where
// the building's row cannot be found. With checkBuilding off it returns false at once and the
// caller goes on.
bool AllianceResearchDonations::BuildingLacking(const AllianceResearchFactor& factor) {
    Controller::GameController* game = Hub();
    if (!checkBuilding || game == nullptr) return false;
    // Checked on its own: a resource shortage ranks lower in a requirement and would hide it.
    Model::Alliance* alliance = CurrentAlliance();
    // An ID of 0 means the next level asks for no alliance building. The ID names a building at a
    // certain level: if it stands for level 5 and the alliance holds level 3, 3 >= 5 fails and the
    // toast names level 5.
    const int32_t id = factor.NextPrerequisite() ? factor.NextPrerequisite()->AllianceBuildingID() : 0;
    if (alliance == nullptr || id == 0 ||
        alliance->Territory().GetLevel(id) >= Model::AllianceBuilding::GetLevel(id))
        return false;
    const auto building = Model::AllianceBuilding::Get(id);
    // A building that is required but absent from the table still counts as lacking, so the
    // donation is blocked instead of being let through.
    if (!building) {
        LogAssist::Error("Failed Not Found Alliance Building. (ID:{0}", {std::to_string(id)});
        return true;
    }
    Toast(ToastTrait::AllianceResearchLevelLocked, building->Name(), std::string(), building->Level());
    return true;
}

// The checks run in a fixed order, and the first that fails ends the call: prerequisite,
// resources, alliance building, research points. The player therefore gets one reason at a time,
// and nothing is sent until all four have passed.
void AllianceResearchDonations::OnContribute(const AllianceResearchFactorPtr& factor) {
    Controller::GameController* game = Hub();
    Model::User* user = Me();
    if (!factor || game == nullptr || user == nullptr) return;
    // Built anew on each click, so it judges the cost and prerequisite of the level that is next
    // at this moment, not those shown when the popup opened.
    Requirement requirement(*game, factor->NextCost(), factor->NextPrerequisite(), nullptr, std::string(),
                            nullptr, nullptr, nullptr, nullptr);
    if (!requirement.IsPrerequisiteSatisfied()) {
        Toast(ToastTrait::NoResearchCondition);
        return;
    }
    if (requirement.Condition() == RequirementCondition::ResourceLacked) {
        Toast(ToastTrait::NoResource, ResourceName(Representative(factor->NextCost()).first));
        return;
    }
    if (BuildingLacking(*factor)) return;
    // Running out of points is not refused with a toast; the click turns into the offer to
    // recharge them. The donation itself is not resumed afterwards, so the player has to click
    // again.
    if (user->Alliance().ResearchPoint() <= 0) {
        OnClickRecharge();
        return;
    }
    // The ID is taken before the request because the factor is a live view: once the level is
    // reached, factor->ID() names the new row and could no longer be compared with the one donated
    // to.
    const int32_t donated = factor->ID();
    // The answer arrives later and its handler uses this object, so the handler is tied to
    // lifetime.
    game->AllianceResearch().Contribute(
        donated,
        Motor::WhileAlive(lifetime, [this, factor, donated](const Model::AllianceResearchProgress& p) {
            AfterContribute(p, factor, donated, false);
        }));
}

// The cash path needs neither research points nor the resources of the cost, so those two checks
// of OnContribute are absent here and the user's gold is compared with NextGold instead. Having
// exactly the price is enough.
void AllianceResearchDonations::OnContributeCash(const AllianceResearchFactorPtr& factor) {
    Controller::GameController* game = Hub();
    Model::User* user = Me();
    if (!factor || game == nullptr || user == nullptr) return;
    Requirement requirement(*game, factor->NextCost(), factor->NextPrerequisite(), nullptr, std::string(),
                            nullptr, nullptr, nullptr, nullptr);
    if (!requirement.IsPrerequisiteSatisfied()) {
        Toast(ToastTrait::NoResearchCondition);
        return;
    }
    if (BuildingLacking(*factor)) return;
    if (user->Inventory().Gold() < factor->NextGold()) {
        Toast(ToastTrait::NoResource, Localization::Translator::Get("$$Cash"));
        return;
    }
    // Read before sending, for the same reason as in OnContribute.
    const int32_t donated = factor->ID();
    game->AllianceResearch().ContributeCash(
        donated,
        Motor::WhileAlive(lifetime, [this, factor, donated](const Model::AllianceResearchProgress& p) {
            AfterContribute(p, factor, donated, true);
        }));
}

// Common end of both donation paths; the cash flag only selects which figures the toast names. A
// reached level gives no toast here: the popup closes and the redraw shows the new level.
void AllianceResearchDonations::AfterContribute(const Model::AllianceResearchProgress& progress,
                                                const AllianceResearchFactorPtr& factor, int32_t donatedID,
                                                bool cash) {
    // May be null when no popup was loaded or it is gone. The toast and the redraw do not depend
    // on it.
    AllianceSkillContributionPopup* popup = contributionPopup.Get();
    // The answer names the family's row after the donation: the donated row while the level is not reached.
    if (progress.ResearchID() == donatedID) {
        // Still on the same row: the donated level's figures (the row itself is unchanged).
        const auto [type, amount] = Representative(factor->NextCost());
        const std::string text = Localization::Translator::Get(
            "AllianceResearchContributed",
            {FormatArg(cash ? Localization::Translator::Get("$$Gold") : ResourceName(type)),
             FormatArg(cash ? factor->NextGold() : amount), FormatArg(factor->Name()),
             FormatArg(cash ? factor->NextGoldContribution() : factor->NextPointContribution()),
             FormatArg(cash ? factor->NextGoldMedal() : factor->NextPointMedal())});
        Toast(ToastTrait::AllianceResearchContributed, text);
        if (popup != nullptr && popup->IsOpen) popup->UpdateLayout();
    } else if (popup != nullptr && popup->IsOpen) {
        popup->Close();
    }
    // Runs in both cases, since a donation changes progress shown outside the popup as well.
    if (redraw) redraw();
}

// Reached from the recharge button and from a donation attempted without points. With the points
// already full there is nothing to buy, so no dialog opens.
void AllianceResearchDonations::OnClickRecharge() {
    Model::User* user = Me();
    if (user == nullptr ||
        user->Alliance().ResearchPoint() >= Model::UserComponents::UserAllianceComponent::MaxResearchPoint())
        return;
    // The offer only fills the dialog's text and price tag. OnRechargeConfirm works the price out
    // again and does not rely on these figures.
    const AllianceResearchRechargeOffer offer = AllianceResearchRechargeOffer::Current();
    const std::string title = Localization::Translator::Get("UITitleResearchRecharge");
    const std::string message = Localization::Translator::Get(
        "UIMsgResearchRecharge", {FormatArg(offer.Minutes), FormatArg(offer.Price), FormatArg(offer.Points)});
    if (UIManager::Verify() &&
        UIManager::Instance()->CreateInstantPopup(
            "AllianceResearchRecharge", title, message, nullptr, offer.Price, 0, nullptr,
            [this](void*, EventArgs<CommonPopupBase*>&) { OnRechargeConfirm(); }, nullptr,
            nullptr) != nullptr)
        return;
    // Without the popup row the dialog cannot show; the presenter's basic popup asks instead.
    if (Controller::GameController* game = Hub())
        if (auto& popup = game->Presenter().CreateBasicPopup)
            popup("AllianceResearchRecharge", [this] { OnRechargeConfirm(); });
}

// Time passes between the question and the answer, and points can come back meanwhile, so the
// price is computed from the points remaining now. If 5 were missing when the dialog opened and 4
// are missing on confirmation, the gold is checked against the price of 4.
void AllianceResearchDonations::OnRechargeConfirm() {
    Controller::GameController* game = Hub();
    Model::User* user = Me();
    if (game == nullptr || user == nullptr) return;
    const int32_t price =
        user->Alliance().RemainResearchPoint() * Model::MagicValue::Get("magic.Cost.ResearchPoint");
    if (user->Inventory().Gold() < price)
        Toast(ToastTrait::NoResource, Localization::Translator::Get("$$Cash"));
    else
        game->AllianceResearch().Recharge();
    // With checkBuilding set, the redraw is skipped here. Otherwise it runs whether the recharge
    // was requested or refused for lack of gold.
    if (!checkBuilding && redraw) redraw();
}

// ---- A category row ----

void UIAllianceResearchCategoryListElement::Initialize() {
    // Initialize is called on every OnEnter, because a row is filled again and again with
    // different data. The flag keeps the child lookups and the button binding to the first call.
    if (found) return;
    found = true;
    Motor::Transform* root = transform();
    icon = FindImage("Icon_Skill", root);
    skillName = FindLabel("skill_name", root);
    skillDescription = FindLabel("description", root);
    slider = FindSlider("Slider", root);
    sliderLabel = FindLabel("Slider/Text", root);
    effect = FindChild("Effect", root);
    button = FindButton("Btn", root);
    locked = FindChild("Lock", root);
    if (Button* b = button.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            // The click reads the row's present Data instead of a value captured at binding time,
            // as the row may show another category by then. The local shared pointer keeps that
            // data alive even if the handler fills the list again.
            const AllianceResearchCategoryListDataPtr data = Data;
            if (data && data->Click) data->Click(data->CategoryFactor);
        });
}

void UIAllianceResearchCategoryListElement::OnEnter(const AllianceResearchCategoryListDataPtr& data) {
    Initialize();
    // A trait without a category in the table leaves CategoryFactor null, and such a row is not
    // filled.
    if (!data || !data->CategoryFactor) return;
    AllianceResearchCategoryFactor& category = *data->CategoryFactor;
    if (Image* image = icon.Get()) image->SetImage(AssetAssist::LoadSprite(category.Image()));
    SetText(skillName.Get(), category.Name());
    SetText(skillDescription.Get(), category.Desc());
    if (Slider* s = slider.Get()) {
        // The slider takes a share from 0 to 1 while the label takes a rounded percentage. With 1
        // of 8 levels done the slider stands at 0.125 and the label reads 12%, as the half in 12.5
        // goes to the even number.
        s->SetMaxValue(1);
        s->SetValue(category.ProgressValue());
    }
    SetText(sliderLabel.Get(), std::to_string(category.ProgressPercentage()) + "%");
    Show(locked.Get(), !category.SatisfiedPrerequisite());
}

// ---- The research screen ----

AllianceResearchPopup::AllianceResearchPopup() : donations(false, [this] { UpdateLayout(); }) {}
// The donations member holds a lambda bound to this, so it is built afresh instead of copied; a
// copied one would redraw the screen it was copied from. Only the base part is taken from the
// other screen.
AllianceResearchPopup::AllianceResearchPopup(const AllianceResearchPopup& other)
    : FullPopupBase(other), donations(false, [this] { UpdateLayout(); }) {}

void AllianceResearchPopup::Awake() {
    FullPopupBase::Awake();
    Motor::Transform* root = transform();
    if (Motor::Transform* group = FindChild("Group_Middle/Text_Group", root)) {
        pointSlider = FindSlider<LabelSlider>("Slider", group);
        timeTransform = FindChild("TimeText_Bg", group);
        timeLabel = FindLabel("TimeText_Bg/Time", group);
        if (Button* b = FindButton("Btn", group))
            b->SetAction([this](void*, EventArgs<>&) { donations.OnClickRecharge(); });
    }
    // The row prefab and row type are set here, before the first UpdateList hands the list its
    // data.
    if (Motor::Transform* node = FindChild("Scroll View", root)) {
        auto* rows = node->gameObject()->GetOrAddComponent<AllianceResearchCategoryList>();
        rows->SetItemPrefabPath(UIAllianceResearchCategoryListElement::Path);
        rows->SetRowType<UIAllianceResearchCategoryListElement>();
        listScroll = rows;
    }
    // The traits 1 to 3 give the rows in display order. A trait without a category still gets a
    // row, with a null factor: its OnEnter stops early and a click on it ends in
    // OpenSkillTreePopup's null check.
    for (int32_t trait = 1; trait <= 3; ++trait) {
        auto row = std::make_shared<AllianceResearchCategoryListData>();
        row->CategoryFactor = researchFactors.Item(static_cast<Model::AllianceResearchCategoryTrait>(trait));
        row->Click = [this](const AllianceResearchCategoryFactorPtr& c) { OpenSkillTreePopup(c); };
        listData->push_back(row);
    }
    buildingInfoGroup = FindChild("Group_Description/1", root);
    buildingDescription = FindLabel("Group_Description/1/Text", root);
    SetText(buildingDescription.Get(), Localization::Translator::Get("UITextAllianceResearchDesignated"));
    researchInfoGroup = FindChild("Group_Description/2", root);
    if (Motor::Transform* goal = researchInfoGroup.Get()) {
        researchName = FindLabel("skill_name", goal);
        researchDescription = FindLabel("description", goal);
        researchSlider = FindSlider<LabelSlider>("Slider", goal);
        if (Button* b = FindButton("Btn", goal)) b->SetAction([this](void*, EventArgs<>&) { OnClickGoal(); });
    }
    // The popup is loaded under this screen's parent, so it is a sibling of the screen and not one
    // of its children.
    if (UIManager::Verify())
        contributionPopup = UIManager::Instance()->LoadPopupUI<AllianceSkillContributionPopup>(
            AllianceSkillContributionPopup::Path, transform()->parent(), true);
    // Has to follow the load above. AfterContribute refreshes or closes the popup it is given
    // here, and with none it can only show the toast and redraw.
    donations.SetPopup(contributionPopup.Get());
}

// Without an alliance there is no research state to show, so the screen does not open at all.
void AllianceResearchPopup::OpenPopupMenu() {
    if (CurrentAlliance() == nullptr) return;
    HelpKey = HelpKeyName;
    FullPopupBase::OpenPopupMenu();
    UpdateLayout();
}

// An open donation popup for this family would show figures of a state that has passed, so it is
// closed; one for another family stays open. The screen itself is redrawn in either case.
void AllianceResearchPopup::Refresh(int32_t researchFamilyID) {
    if (AllianceSkillContributionPopup* popup = contributionPopup.Get();
        popup != nullptr && popup->IsOpen && popup->Factor && popup->Factor->FamilyID() == researchFamilyID)
        popup->Close();
    UpdateLayout();
}

void AllianceResearchPopup::UpdateLayout() {
    UpdatePoint();
    UpdateList();
    UpdateMainDescription();
}

// Called by UpdateLayout and again from every LateUpdate, so it does nothing but set three values:
// 7 points of 20 set the slider to 7 of 20 and the text to 7/20.
void AllianceResearchPopup::UpdatePoint() {
    Model::User* user = Me();
    LabelSlider* slider = pointSlider.Get();
    if (user == nullptr || slider == nullptr) return;
    const int32_t max = Model::UserComponents::UserAllianceComponent::MaxResearchPoint();
    const int32_t points = user->Alliance().ResearchPoint();
    slider->SetMaxValue(static_cast<float>(max));
    slider->SetValue(static_cast<float>(points));
    slider->SetText(std::to_string(points) + "/" + std::to_string(max));
}

void AllianceResearchPopup::UpdateList() {
    if (AllianceResearchCategoryList* rows = listScroll.Get()) rows->InitData(listData);
}

// The two groups exclude each other: a goal ID of 0, also used when there is no alliance, shows
// the general text, and anything else shows the goal's name and progress.
void AllianceResearchPopup::UpdateMainDescription() {
    Model::Alliance* alliance = CurrentAlliance();
    const int32_t goal = alliance != nullptr ? alliance->Research().GoalResearchID() : 0;
    Show(buildingInfoGroup.Get(), goal == 0);
    Show(researchInfoGroup.Get(), goal != 0);
    if (goal == 0) return;
    // A short-lived factor is enough here, since it is only read to fill the labels. It looks up
    // the alliance's current row on each read, so level and points are those of now.
    const AllianceResearchFactor factor(Model::AllianceResearch::Get(goal));
    SetText(researchName.Get(), factor.Name());
    SetText(researchDescription.Get(), factor.Desc());
    if (LabelSlider* slider = researchSlider.Get()) {
        slider->SetMaxValue(static_cast<float>(factor.NextGoalPoint()));
        slider->SetValue(static_cast<float>(factor.CurrentPoint()));
        slider->SetText(std::to_string(factor.CurrentPoint()) + "/" + std::to_string(factor.NextGoalPoint()));
    }
}

// Points come back with time and not only through clicks, so the countdown and the point slider
// are read again each frame instead of waiting for UpdateLayout.
void AllianceResearchPopup::LateUpdate() {
    FullPopupBase::LateUpdate();
    Model::User* user = Me();
    if (user == nullptr || CurrentAlliance() == nullptr) return;
    auto& member = user->Alliance();
    // The countdown is shown only while points are missing; at the maximum there is no next
    // recharge to wait for.
    if (member.ResearchPoint() < Model::UserComponents::UserAllianceComponent::MaxResearchPoint()) {
        Show(timeTransform.Get(), true);
        // The text is written only while it can be seen, which saves formatting it each frame
        // under a hidden parent.
        if (Label* label = timeLabel.Get();
            label != nullptr && timeTransform.Get()->gameObject()->activeInHierarchy())
            label->SetLabel(
                UITextExtension::AsSimpleTime(member.NextResearchPointRechargeTime() - user->Now()));
    } else {
        Show(timeTransform.Get(), false);
    }
    UpdatePoint();
}

void AllianceResearchPopup::OpenSkillTreePopup(const AllianceResearchCategoryFactorPtr& category) {
    if (!category) return;
    if (category->SatisfiedPrerequisite()) {
        EventArgs<AllianceResearchCategoryFactorPtr> args(category);
        // Raises an event with the category instead of opening the skill tree itself, so this
        // screen needs no reference to it. A locked category raises nothing and gets the toast.
        DetailPopupOpen.Raise(this, args);
        return;
    }
    LockedToast(*category);
}

void AllianceResearchPopup::OnClickGoal() {
    Model::Alliance* alliance = CurrentAlliance();
    AllianceSkillContributionPopup* popup = contributionPopup.Get();
    if (alliance == nullptr || popup == nullptr) return;
    const int32_t goal = alliance->Research().GoalResearchID();
    // Covers both no goal, where the ID is 0, and a goal whose row the table does not have. The
    // factor below needs a row to stand on.
    if (!Model::AllianceResearch::Get(goal)) return;
    auto factor = std::make_shared<AllianceResearchFactor>(Model::AllianceResearch::Get(goal));
    popup->Setup(donations.MakeFactor(factor, [this] { UpdateLayout(); }));
}

// ---- The skill tree: a tab ----

void UIAllianceSkillTreeCategoryTabItem::Initialize() {
    // Same pattern as in the category row: looked up and bound once, then filled as often as the
    // list asks.
    if (found) return;
    found = true;
    Motor::Transform* root = transform();
    categoryName = FindLabel("Name", root);
    progress = FindLabel("Progress", root);
    icon = FindImage("Icon_Skill", root);
    effect = FindChild("Effect", root);
    dimmed = FindChild("Dimmed", root);
    button = FindButton("btn", root);
    locked = FindChild("Lock", root);
    if (Button* b = button.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            // Held locally because selecting a tab fills the tab list again while this handler is
            // still running.
            const AllianceSkillTreeCategoryTabDataPtr data = Data;
            if (data && data->TabSelected) data->TabSelected(data->CategoryFactor);
        });
}

void UIAllianceSkillTreeCategoryTabItem::OnEnter(const AllianceSkillTreeCategoryTabDataPtr& data) {
    Initialize();
    if (!data || !data->CategoryFactor) return;
    AllianceResearchCategoryFactor& category = *data->CategoryFactor;
    SetText(categoryName.Get(), category.Name());
    if (Image* image = icon.Get()) image->SetImage(AssetAssist::LoadSprite(category.Image()));
    Show(locked.Get(), !category.SatisfiedPrerequisite());
    SetText(progress.Get(), std::to_string(category.ProgressPercentage()) + "%");
    // Effect and Dimmed are always set as opposites. IsChecked must therefore be up to date before
    // the list is filled, which UpdateCategoryTab sees to.
    Show(effect.Get(), data->IsChecked);
    Show(dimmed.Get(), !data->IsChecked);
}

// ---- The skill tree: a research icon ----

void AllianceResearchItem::Find() {
    // Find can be reached from Awake or from an earlier UpdateIcon, whichever comes first, and the
    // flag makes the second call return at once.
    if (found) return;
    found = true;
    Motor::Transform* root = transform();
    icon = FindImage("Icon_Skill", root);
    // Image and button are looked up on the same node, so the picture itself is what the player
    // taps.
    button = FindButton("Icon_Skill", root);
    level = FindLabel("Text", root);
    goalEffect = FindChild("Marker_Icon", root);
    effect = FindChild("Effect", root);
    slider = FindSlider("Slider", root);
    wonderFrame = FindChild("WonderFrame", root);
    if (Button* b = button.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            // Reads the members at click time: the icon is reused for other researches, and the
            // binding made once must follow the latest UpdateIcon.
            if (openPopup && Factor) openPopup(Factor);
        });
}

void AllianceResearchItem::Awake() {
    UIMonoObject::Awake();
    Find();
}

void AllianceResearchItem::UpdateIcon(const AllianceResearchFactorPtr& factor, int32_t goalResearchID,
                                      std::function<void(const AllianceResearchFactorPtr&)> open, bool grey) {
    Find();
    Factor = factor;
    openPopup = std::move(open);
    // An empty place in the tier clears Factor before returning, so a tap on the icon opens
    // nothing.
    if (!factor) return;
    if (Image* image = icon.Get()) {
        image->SetImage(AssetAssist::LoadSprite(factor->Image()));
        image->SetColor(grey ? Motor::Color(0.5f, 0.5f, 0.5f, 1) : Motor::Color(1, 1, 1, 1));
    }
    // Beige marks the highest level and is settled first, because only below it is there a next
    // level whose cost can be judged. Below it red is the default, turning green only when the
    // requirement of the next level is fully satisfied; without a game controller it stays red.
    StringColor colour = StringColor::Beige;
    if (!factor->IsLevelMaximum()) {
        colour = StringColor::Red;
        if (Controller::GameController* game = Hub()) {
            Requirement requirement(*game, factor->NextCost(), factor->NextPrerequisite(), nullptr,
                                    std::string(), nullptr, nullptr, nullptr, nullptr);
            if (requirement.IsSatisfied()) colour = StringColor::Green;
        }
    }
    SetText(level.Get(), UITextExtension::AsPaintedString("Lv." + std::to_string(factor->Level()), colour));
    // Compared by family and not by row, because the goal ID names one level's row while the
    // factor's own row changes with each level gained. A goal of 0 means none and matches no icon.
    const bool goal =
        goalResearchID != 0 && Model::AllianceResearch::GetFamilyID(goalResearchID) == factor->FamilyID();
    Show(goalEffect.Get(), goal);
    Show(effect.Get(), goal);
    if (Slider* s = slider.Get()) {
        s->SetMaxValue(1);
        s->SetValue(factor->Percentage());
    }
    if (Label* text = FindLabel("Slider/Text", transform()))
        text->SetLabel(UITextExtension::AsPercentage(factor->Percentage()));
    // The frame of a wonder appears only once the alliance has reached its first level; at level 0
    // it looks like any other research.
    Show(wonderFrame.Get(), factor->Level() >= 1 && factor->IsWonder());
}

// ---- The skill tree: a tier row ----

void UIAllianceSkillTreeTierListItem::Initialize() {
    // Besides the lookups, the flag guards the icon loading below: without it each refill of the
    // row would add four more icons to the group.
    if (found) return;
    found = true;
    Motor::Transform* root = transform();
    listGroup = FindChild("TreeIcon_Group", root);
    // Uses the name of the row's own object as the key, unlike the fixed names of the other
    // children.
    frame = FindImage(std::string(gameObject()->name()), root);
    numberIcon = FindImage("Image", root);
    number = FindLabel("Image/Text", root);
    if (Motor::Transform* group = listGroup.Get(); group != nullptr && UIManager::Verify())
        for (int32_t i = 0; i < 4; ++i)
            if (auto* item =
                    UIManager::Instance()->LoadUI<AllianceResearchItem>(AllianceResearchItem::Path, group))
                itemList.push_back(item);
}

// UpdateUI reads the member Data and not this argument, so Data must already hold the same row
// when OnEnter runs.
void UIAllianceSkillTreeTierListItem::OnEnter(const AllianceSkillTreeTierListDataPtr& data) {
    Initialize();
    if (!data || !data->TierFactor) return;
    SetText(number.Get(), std::to_string(data->TierFactor->Tier()));
    UpdateUI();
}

void UIAllianceSkillTreeTierListItem::UpdateUI() {
    const AllianceSkillTreeTierListDataPtr data = Data;
    if (!data) return;
    // One flag decides the whole look of the row: badge, frame, and whether the icons are drawn in
    // grey.
    const bool active = gameObject()->activeInHierarchy();
    if (Image* badge = numberIcon.Get())
        badge->SetImage(AssetAssist::LoadSprite(active ? "UI_Img/00_BasicFrame/button_number_02"
                                                       : "UI_Img/00_BasicFrame/button_number_01"));
    if (Image* box = frame.Get())
        box->SetImage(AssetAssist::LoadSprite(active ? "UI_Img/00_BasicFrame/box_frame_Academy_02"
                                                     : "UI_Img/00_BasicFrame/box_frame_Academy_01"));
    Model::Alliance* alliance = CurrentAlliance();
    const int32_t goal = alliance != nullptr ? alliance->Research().GoalResearchID() : 0;
    // Slot 0 of Researches is never filled, so the number of places is one less than the size. The
    // empty case is handled apart because 0 - 1 would wrap to a huge unsigned value and mark every
    // icon as used.
    const std::size_t families = data->Researches.empty() ? 0 : data->Researches.size() - 1;
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        const bool used = i < families;
        Show(itemList[i], used);
        // Icon i shows the research of order i + 1. With three families the slots are 0 to 3,
        // icons 0 to 2 take slots 1 to 3, and the fourth icon is hidden.
        if (used) itemList[i]->UpdateIcon(data->Researches[i + 1], goal, data->OpenPopup, !active);
    }
    // The icons shown stand side by side: the group lays them out again once the row knows how many it holds.
    if (auto* group = dynamic_cast<Motor::RectTransform*>(listGroup.Get()))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
}

// ---- The skill tree screen ----

AllianceResearchSkillTreePopup::AllianceResearchSkillTreePopup()
    : donations(true, [this] {
          // Redraws tabs and tiers after a donation, since both the category's percentage and the
          // research's own figures may have changed.
          UpdateCategoryTab();
          UpdateTierList();
      }) {}
// Builds its own donations for the same reason as the main screen: the redraw lambda must point at
// this copy.
AllianceResearchSkillTreePopup::AllianceResearchSkillTreePopup(const AllianceResearchSkillTreePopup& other)
    : FullPopupBase(other), donations(true, [this] {
          UpdateCategoryTab();
          UpdateTierList();
      }) {}

void AllianceResearchSkillTreePopup::Awake() {
    FullPopupBase::Awake();
    Motor::Transform* root = transform();
    if (Motor::Transform* tabs = FindChild("Tab_Menu", root))
        if (Motor::Transform* node = FindChild("Scroll View", tabs)) {
            auto* list =
                node->gameObject()->GetOrAddComponent<LoopScrollRect<AllianceSkillTreeCategoryTabDataPtr>>();
            list->SetItemPrefabPath(UIAllianceSkillTreeCategoryTabItem::Path);
            list->SetRowType<UIAllianceSkillTreeCategoryTabItem>();
            categoryScroll = list;
        }
    if (Motor::Transform* node = FindChild("Tree_Scroll View", root)) {
        auto* list =
            node->gameObject()->GetOrAddComponent<LoopScrollRect<AllianceSkillTreeTierListDataPtr>>();
        list->SetItemPrefabPath(UIAllianceSkillTreeTierListItem::Path);
        list->SetRowType<UIAllianceSkillTreeTierListItem>();
        tierScroll = list;
    }
    // Two popups are loaded, one for researches that can still grow and one for those at the
    // highest level. Only the first is given to donations, as the second never donates.
    if (UIManager::Verify()) {
        contributionPopup = UIManager::Instance()->LoadPopupUI<AllianceSkillContributionPopup>(
            AllianceSkillContributionPopup::Path, transform()->parent(), true);
        completionPopup = UIManager::Instance()->LoadPopupUI<AllianceSkillCompletionPopup>(
            AllianceSkillCompletionPopup::Path, transform()->parent(), true);
    }
    donations.SetPopup(contributionPopup.Get());
}

// The data has to be set before the layout, which needs the tabs and the selected category. After
// the first opening SetResearchDatas returns at once, so the tab chosen last is still selected.
void AllianceResearchSkillTreePopup::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    SetResearchDatas();
    InitializeLayout();
}

// Closing this screen means going back to the main one, so the event is raised on each close,
// after the base class has done its part.
void AllianceResearchSkillTreePopup::ClosePopupMenu() {
    FullPopupBase::ClosePopupMenu();
    EventArgs<> args;
    MainPopupOpen.Raise(this, args);
}

void AllianceResearchSkillTreePopup::SetResearchDatas() {
    // Built once and then kept. The factors read the live model, so old objects still show current
    // levels, and a second run would append three more tabs.
    if (researchFactors) return;
    researchFactors = std::make_unique<CategorizedAllianceResearchFactor>();
    selectedCategory = researchFactors->Item(Model::AllianceResearchCategoryTrait::Development);
    for (int32_t trait = 1; trait <= 3; ++trait) {
        auto tab = std::make_shared<AllianceSkillTreeCategoryTabData>();
        tab->CategoryFactor = researchFactors->Item(static_cast<Model::AllianceResearchCategoryTrait>(trait));
        tab->IsChecked = trait == 1;
        tab->TabSelected = [this](const AllianceResearchCategoryFactorPtr& c) { SelectTab(c); };
        categoryTabData->push_back(tab);
    }
    tierListData = {};
}

// The middle step has to come before the last: FillTierList does nothing for a category whose rows
// have not been built.
void AllianceResearchSkillTreePopup::InitializeLayout() {
    UpdateCategoryTab();
    CheckAndCreateTierData();
    FillTierList();
}

void AllianceResearchSkillTreePopup::UpdateCategoryTab() {
    for (const auto& tab : *categoryTabData)
        tab->IsChecked = tab->CategoryFactor && selectedCategory &&
                         tab->CategoryFactor->Trait() == selectedCategory->Trait();
    if (auto* list = categoryScroll.Get()) list->InitData(categoryTabData);
}

void AllianceResearchSkillTreePopup::CheckAndCreateTierData() {
    if (!selectedCategory) return;
    // The trait's number is the index into the stored row lists. Each category's rows are built on
    // its first selection and reused later; a trait beyond the list or an already filled slot ends
    // the call.
    const auto slot = static_cast<std::size_t>(selectedCategory->Trait());
    if (slot >= tierListData.size() || tierListData[slot]) return;
    auto rows = std::make_shared<std::vector<AllianceSkillTreeTierListDataPtr>>();
    for (const auto& tier : selectedCategory->TierFactors) {
        auto row = std::make_shared<AllianceSkillTreeTierListData>();
        row->TierFactor = tier;
        row->categoryFactor = selectedCategory;
        row->OpenPopup = [this](const AllianceResearchFactorPtr& f) { OpenSkillPopup(f); };
        // One place more than there are families, so that a research's order serves directly as
        // its index. In a tier of three, the research of order 2 goes to slot 2 and slot 0 stays
        // empty.
        row->Researches.resize(tier->ResearchFactors.size() + 1);
        for (const auto& factor : tier->ResearchFactors) {
            const int32_t order = factor->Order();
            // An order outside 1 to the number of families has no slot, and that research is left
            // out of the row.
            if (order >= 1 && static_cast<std::size_t>(order) < row->Researches.size())
                row->Researches[static_cast<std::size_t>(order)] = factor;
        }
        rows->push_back(row);
    }
    tierListData[slot] = rows;
}

// Returns a borrowed pointer into the stored rows, or null when nothing is selected or the
// category's rows are not built yet. This const method never builds them.
const std::vector<AllianceSkillTreeTierListDataPtr>* AllianceResearchSkillTreePopup::TierList() const {
    if (!selectedCategory) return nullptr;
    const auto slot = static_cast<std::size_t>(selectedCategory->Trait());
    return slot < tierListData.size() && tierListData[slot] ? tierListData[slot].get() : nullptr;
}

// Hands the list the selected category's rows, which is needed whenever the category changes;
// UpdateTierList covers changes within the same category.
void AllianceResearchSkillTreePopup::FillTierList() {
    if (!selectedCategory) return;
    const auto slot = static_cast<std::size_t>(selectedCategory->Trait());
    if (auto* list = tierScroll.Get(); list != nullptr && slot < tierListData.size() && tierListData[slot])
        list->InitData(tierListData[slot]);
}

void AllianceResearchSkillTreePopup::SelectTab(const AllianceResearchCategoryFactorPtr& category) {
    if (!category) return;
    // Checked before anything is assigned, so tapping a locked tab shows the toast and leaves the
    // current selection and its rows as they are.
    if (!category->SatisfiedPrerequisite()) {
        LockedToast(*category);
        return;
    }
    selectedCategory = category;
    UpdateCategoryTab();
    CheckAndCreateTierData();
    FillTierList();
}

void AllianceResearchSkillTreePopup::UpdateTierList() {
    CheckAndCreateTierData();
    // The rows are the same objects as before and only what they show has changed, so the list is
    // asked to refresh and is not given its data again.
    if (auto* list = tierScroll.Get()) list->RefreshItems();
}

void AllianceResearchSkillTreePopup::UpdateLayout() {
    UpdateCategoryTab();
    UpdateTierList();
}

// Closes the donation popup only if it shows the family that changed, then redraws tabs and tiers
// whether or not a popup was open.
void AllianceResearchSkillTreePopup::Refresh(int32_t researchFamilyID) {
    if (AllianceSkillContributionPopup* popup = contributionPopup.Get();
        popup != nullptr && popup->IsOpen && popup->Factor && popup->Factor->FamilyID() == researchFamilyID)
        popup->Close();
    UpdateCategoryTab();
    UpdateTierList();
}

void AllianceResearchSkillTreePopup::OpenSkillPopup(const AllianceResearchFactorPtr& factor) {
    if (!factor) return;
    // At the highest level there is no next cost or goal to donate to, so the completion popup
    // opens. Its factor carries only a left handler that closes it; the right handler and the
    // close action stay empty.
    if (factor->Level() == factor->MaxLevel()) {
        AllianceSkillCompletionPopup* popup = completionPopup.Get();
        if (popup == nullptr) return;
        AllianceSkillPopupFactor made;
        made.ResearchFactor = factor;
        // The handler is stored in the popup it closes, so it holds a reference that is checked on
        // each click and not a raw pointer.
        Motor::Ref<AllianceSkillCompletionPopup> shown(popup);
        made.LeftButtonClick = [shown](void*, const AllianceSkillPopupArgs&) {
            if (AllianceSkillCompletionPopup* live = shown.Get()) live->Close();
        };
        popup->Setup(std::move(made));
        return;
    }
    // Below the highest level the popup gets the donation handlers, and its close action redraws
    // the tabs and tiers behind it.
    if (AllianceSkillContributionPopup* popup = contributionPopup.Get())
        popup->Setup(donations.MakeFactor(factor, [this] {
            UpdateCategoryTab();
            UpdateTierList();
        }));
}

} // namespace Tarnwick::Skarvo::Client
