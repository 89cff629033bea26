/*
 * Shows the talent tree: category tabs, the tier rows of the chosen category, and the popups for
 * learning a talent or viewing a finished one. TalentPopupMenu builds the factors once on its
 * first opening, and tabs, rows, icons and popups then point into them, so the factors must stay
 * put as long as the screen uses them. A tap travels from the icon through its row's data to
 * OpenTalentPopup, and a learn button comes back through UpgradeMaxPoint or UpgradeOnePoint to the
 * lord controller. After a change UpdateLayout binds the same widgets again, which read the new
 * levels from the factors.
 */
#include "heroes/lord/TalentTreeScreens.h"

#include <algorithm>

#include "controllers/GameController.h"
#include "controllers/LordController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "data/Talent.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserTalentComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/effects/StringColor.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

Model::User* CurrentUser() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr && game->CurrentUser() ? game->CurrentUser().get() : nullptr;
}

// No user counts as no points, which paints unfinished talents red.
int32_t UsablePoints() {
    Model::User* user = CurrentUser();
    return user != nullptr ? user->Talent().UsableTalentPoint() : 0;
}

void SetShown(Motor::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// Tests the object's own flag, so it can be true under a hidden parent.
bool IsShown(const Motor::GameObject* object) {
    return object != nullptr && object->activeSelf();
}

// Looks the name up from the owner's own transform and returns null when there is no such child,
// which SetShown and IsShown accept.
Motor::GameObject* ChildObject(UIMonoObject& owner, std::string_view name) {
    Motor::Transform* child = owner.FindChild(name, owner.transform());
    return child != nullptr ? child->gameObject() : nullptr;
}

std::string TextOf(const Label* label) {
    return label != nullptr ? label->Text().value_or("") : "";
}

// Rebuilds the layout now instead of at the next layout pass, so new or hidden children take their
// places at once. A null or non-rect transform is ignored.
void Relayout(Motor::Transform* root) {
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(root))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// Level 2 of a talent with five levels reads 2/5.
std::string LevelText(const TalentFactor& factor) {
    return Localization::Translator::Get("{0}/{1}", {factor.Level(), factor.MaxLevel()});
}

// If several items carry the reset trait the first one is used; with none the result is null and
// the reset button is left as it is.
std::shared_ptr<const Model::Item> ResetItem() {
    const auto items = Model::Item::Get(Model::ModifierTrait::ResetTalent);
    return items && !items->empty() ? items->front() : nullptr;
}

// The sprite of a talent's image key.
AssetAssist::Sprite TalentImage(const TalentFactor& factor) {
    // Null without a row or an image key; the callers then keep the picture already shown.
    const auto& row = factor.Data();
    return row && !row->ImageKey().empty() ? AssetAssist::LoadTalentSprite(row->ImageKey()) : nullptr;
}

} // namespace

// ---- view data ----

TalentTierListData::TalentTierListData(const TalentTierFactor& tier, const TalentCategoryFactor& category,
                                       std::function<void(const TalentFactor&)> openPopup)
    : OpenPopup(std::move(openPopup)), factor(&tier), categoryFactor(&category) {
    // Finds how many slots the tier needs. With no talents this stays 0 and the table below holds
    // just its unused first entry.
    int32_t highest = 0;
    for (const auto& talent : tier.TalentFactors())
        highest = std::max(highest, talent.Order());
    // The orders of a tier run 1..n; an order beyond the four slots or below 1 has no place.
    highest = std::min(highest, SlotCount);
    // Index equals order, so entry 0 stays null. Orders 1 and 3 give four entries: null, the first
    // talent, null, the third.
    talents.assign(static_cast<std::size_t>(highest) + 1, nullptr);
    // The stored addresses point at the tier's own elements, not at copies, so the tier has to
    // outlive this object. If two talents share an order, the later one takes the slot.
    for (const auto& talent : tier.TalentFactors())
        if (talent.Order() >= 1 && talent.Order() <= highest)
            talents[static_cast<std::size_t>(talent.Order())] = &talent;
}

// This is the total of the whole category, not of this tier, because a tier opens by the points
// spent in its category.
int32_t TalentTierListData::AchievedPoint() const {
    return categoryFactor->AchievedPoint();
}

// ---- category tab ----

void UITalentCategoryTabItem::Awake() {
    ListItem::Awake();
    // OnEnter calls Awake before each bind, so this flag keeps the look-ups and the button's
    // action to one run.
    if (found) return;
    found = true;
    nameLabel = FindLabel("Name", transform());
    progressLabel = FindLabel("Text", transform());
    icon = FindImage("Icon_Skill", transform());
    effect = ChildObject(*this, "Effect");
    // The tab shows its selection by the highlight alone.
    SetShown(ChildObject(*this, "Dimmed"), false);
    if (Button* button = FindButton(transform()))
        button->SetAction([this](void*, EventArgs<>&) {
            // Data is read at the press, so a tab bound to another entry reports the category it
            // shows now.
            if (Data && Data->TabSelected && Data->CategoryFactor) Data->TabSelected(*Data->CategoryFactor);
        });
}

// Paints the tab from its entry. An entry without a category leaves the former content in place.
void UITalentCategoryTabItem::OnEnter(const std::shared_ptr<TalentCategoryTabData>& entry) {
    Awake();
    if (!entry || entry->CategoryFactor == nullptr) return;
    const TalentCategoryFactor& category = *entry->CategoryFactor;
    if (Label* label = nameLabel.Get()) label->SetLabel(category.Name());
    // Each category's tab shows its own picture; a category without one keeps the tab's own icon.
    if (Image* image = icon.Get())
        if (const std::string key = category.ImageKey(); !key.empty())
            if (auto sprite = AssetAssist::LoadTalentSprite(key)) image->SetImage(sprite);
    if (Label* label = progressLabel.Get())
        label->SetLabel(Localization::Translator::Get("{0}%", {category.ProgressPercentage()}));
    // The highlight follows IsChecked, which is why the menu marks the tabs before it binds them.
    SetShown(effect.Get(), entry->IsChecked);
}

bool UITalentCategoryTabItem::EffectShown() const {
    return IsShown(effect.Get());
}

// ---- talent icon ----

void TalentListItem::Awake() {
    UIMonoObject::Awake();
    // UpdateItem calls Awake each time, so the look-ups need this guard.
    if (found) return;
    found = true;
    icon = FindImage("Icon_Skill", transform());
    levelLabel = FindLabel("Text", transform());
    effect = ChildObject(*this, "Effect");
    if (Button* button = FindButton("Icon_Skill", transform()))
        button->SetAction([this](void*, EventArgs<>&) {
            // Both are read at the press and are unset until the first UpdateItem; a tap before
            // that does nothing.
            if (factor != nullptr && OpenPopup) OpenPopup(*factor);
        });
}

// Shows one talent and remembers it for the tap. The factor is kept by address, so it must live as
// long as the icon may be pressed.
void TalentListItem::UpdateItem(const TalentFactor& shown, std::function<void(const TalentFactor&)> open) {
    Awake();
    factor = &shown;
    OpenPopup = std::move(open);
    if (Image* image = icon.Get())
        if (auto sprite = TalentImage(shown)) image->SetImage(sprite);
    // The maximum is tested first, so 5/5 is beige whatever points are left. Below it, 2/5 is
    // green with at least one usable point and red with none.
    const StringColor color = shown.IsLevelMaximum() ? StringColor::Beige
                              : UsablePoints() > 0   ? StringColor::Green
                                                     : StringColor::Red;
    if (Label* label = levelLabel.Get())
        label->SetLabel(UITextExtension::AsPaintedString(LevelText(shown), color));
    // The effect marks a talent of the active type, whether or not it has been learned.
    SetShown(effect.Get(), shown.IsActiveType());
}

bool TalentListItem::EffectShown() const {
    return IsShown(effect.Get());
}

// ---- tier row ----

void UITalentTierListItem::Awake() {
    ListItem::Awake();
    // Rows are bound again and again; without this guard each bind would add another set of icons.
    if (found) return;
    found = true;
    frame = FindImage(transform());
    badge = FindImage("Image", transform());
    if (Motor::Transform* plate = FindChild("Image", transform())) {
        number = FindLabel("Text", plate);
        // The row's badge says what its number counts ("Tier 2"): the shared row's square badge is widened
        // for the word, and the icons move right by as much.
        if (auto* rect = dynamic_cast<Motor::RectTransform*>(plate); rect != nullptr) {
            constexpr float BadgeWidth = 130.0f;
            // A badge 80 wide grows by 50, so the icon group starts 50 further right and becomes
            // 50 narrower.
            const float grow = BadgeWidth - rect->sizeDelta().x;
            rect->SetSizeDelta({BadgeWidth, rect->sizeDelta().y});
            if (auto* icons =
                    dynamic_cast<Motor::RectTransform*>(FindChild("Horizontal_Group", transform()))) {
                icons->SetAnchoredPosition({icons->anchoredPosition().x + grow, icons->anchoredPosition().y});
                icons->SetSizeDelta({icons->sizeDelta().x - grow, icons->sizeDelta().y});
            }
        }
    }
    // Loaded once per row, since each bind may switch between the locked and the open look. A
    // sprite that fails to load is stored as null and skipped later.
    for (const char* path : {FrameLocked, FrameOpen, NumberLocked, NumberOpen})
        cachedSprites[path] = AssetAssist::LoadSprite(path);
    Motor::Transform* group = FindChild("Horizontal_Group", transform());
    // Without the group or the UI manager the row has no icons, and OnEnter then just sets the
    // badge and the frame.
    if (group == nullptr || !UIManager::Verify()) return;
    // Makes an icon for each possible slot up front; OnEnter hides those a tier does not need.
    for (int32_t i = 0; i < TalentTierListData::SlotCount; ++i)
        if (auto* made = UIManager::Instance()->LoadUI<TalentListItem>(TalentListItem::AssetPath, group)) {
            made->gameObject()->SetActive(true);
            made->Awake();
            icons.push_back(made);
        }
    Relayout(group);
}

// Paints the row for its tier: number, locked or open look, then the icons. It runs again after a
// learn, so a tier can unlock on screen.
void UITalentTierListItem::OnEnter(const std::shared_ptr<TalentTierListData>& entry) {
    Awake();
    if (!entry) return;
    const TalentTierFactor& tier = entry->Factor();
    if (Label* label = number.Get())
        label->SetLabel(Localization::Translator::Get("$$Tier {0}", {tier.Tier()}));
    // With a requirement of 5, a category total of 4 locks the tier and a total of 5 opens it.
    locked = entry->AchievedPoint() < tier.RequiredPoint();
    // A sprite the sheets lack keeps the template's picture.
    if (auto sprite = cachedSprites[locked ? NumberLocked : NumberOpen])
        if (Image* image = badge.Get()) image->SetImage(sprite);
    if (auto sprite = cachedSprites[locked ? FrameLocked : FrameOpen])
        if (Image* image = frame.Get()) image->SetImage(sprite);
    // The icons store this callback, so it holds the entry weakly: a tap after the entry is gone
    // does nothing, and the icons do not keep it alive.
    std::weak_ptr<TalentTierListData> weak = entry;
    const auto open = [weak](const TalentFactor& factor) {
        if (auto data = weak.lock(); data && data->OpenPopup) data->OpenPopup(factor);
    };
    const auto& talents = entry->Talents();
    for (std::size_t j = 0; j < icons.size(); ++j) {
        TalentListItem* icon = icons[j];
        // Icon j shows order j + 1, as entry 0 of the table is unused. The bounds test covers
        // tiers with fewer orders than icons.
        const TalentFactor* factor = j + 1 < talents.size() ? talents[j + 1] : nullptr;
        // A gap in the orders hides its icon too, and the null factor must not reach UpdateItem.
        icon->gameObject()->SetActive(factor != nullptr);
        if (factor == nullptr) continue;
        icon->UpdateItem(*factor, open);
        // A greyed icon still takes taps.
        if (Image* image = icon->Icon()) image->SetIsGrayScaled(locked);
    }
}

// ---- requirement row ----

void UITalentUpgradeItem::Awake() {
    UIMonoObject::Awake();
    if (found) return;
    found = true;
    nameLabel = FindLabel("Text1", transform());
    valueLabel = FindLabel("Text2", transform());
}

// Calls Awake itself, so the row can be filled regardless of whether its labels were looked up
// before.
void UITalentUpgradeItem::Setup(const std::string& name, const std::string& value) {
    Awake();
    if (Label* label = nameLabel.Get()) label->SetLabel(name);
    if (Label* label = valueLabel.Get()) label->SetLabel(value);
}

std::string UITalentUpgradeItem::Name() const {
    return TextOf(nameLabel.Get());
}
std::string UITalentUpgradeItem::Value() const {
    return TextOf(valueLabel.Get());
}

// ---- popup base ----

void TalentSkillPopupBase::SetupLayout(void*, EventArgs<>&) {
    // The title has its own null test because it is set before the check for a missing talent.
    const TalentFactor* talent = popupFactor ? popupFactor->Talent : nullptr;
    if (Label* label = titleLabel.Get(); label != nullptr && talent != nullptr)
        label->SetLabel(talent->Name());
    // Without a talent the rest would dereference null, so the problem is logged and the layout
    // stops here.
    if (talent == nullptr) {
        LogAssist::Error("Can't Find research factor");
        return;
    }
    if (Label* label = skillDesc.Get()) label->SetLabel(talent->Desc());
    if (Image* image = icon.Get())
        if (auto sprite = TalentImage(*talent)) image->SetImage(sprite);
    if (Label* label = achievement.Get()) label->SetLabel(LevelText(*talent));
    // Both effects are computed from the present level, so repeating the layout after a learn
    // moves them one step on.
    if (Label* label = currentEffect.Get()) label->SetLabel(talent->ModifierValueString());
    if (Label* label = nextEffect.Get()) label->SetLabel(talent->NextModifierValueString());
}

// ---- learn popup ----

void UIPopupTalentUpgrade::LoadContentsComponents() {
    Motor::Transform* group = FindChild("Group_Qualification", transform());
    if (group != nullptr && UIManager::Verify()) {
        // Loops over the addresses of the two caches so that each made row lands in its own
        // member. The first becomes the total-points row, the second the usable-points row.
        for (auto* row : {&requiredPoint, &usablePoint})
            if (auto* made = UIManager::Instance()->LoadUI<UITalentUpgradeItem>(
                    UITalentUpgradeItem::AssetPath, group)) {
                made->gameObject()->SetActive(true);
                made->Awake();
                *row = made;
            }
        Relayout(group);
    }
    // A starting value; SetupLayout replaces it once a talent and a user are known.
    isSatisfied = true;
    // A press reports whether both requirements are met, then the popup redraws (a learn may have
    // taken the talent to its last level, which closes it).
    if (LabelButton* b = leftButton.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            // The button passes the flag on even when greyed, and the upgrade handlers refuse a
            // false one.
            InvokeLeftButtonAction(isSatisfied);
            TalentSkillPopupBase::SetupLayout();
        });
    if (LabelButton* b = rightButton.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            InvokeRightButtonAction(isSatisfied);
            TalentSkillPopupBase::SetupLayout();
        });
}

// Lets the base fill the common part, then adds the two requirements and the button state. It also
// serves as the redraw after a learn.
void UIPopupTalentUpgrade::SetupLayout(void* sender, EventArgs<>& args) {
    TalentSkillPopupBase::SetupLayout(sender, args);
    const TalentFactor* talent = popupFactor ? popupFactor->Talent : nullptr;
    Model::User* user = CurrentUser();
    if (talent == nullptr || user == nullptr) return;
    // IsOpen limits the closing to a popup already on display, so a layout done before opening
    // does not close it.
    const bool closing = talent->IsLevelMaximum() && IsOpen;
    // Counts the points spent in the talent's category: 4 against a requirement of 5 reads 4/5 in
    // red, and 5/5 turns green.
    const int32_t total = user->Talent().GetTotalCount(talent->CategoryTrait());
    const int32_t required = talent->RequiredPoint();
    const int32_t usable = user->Talent().UsableTalentPoint();
    if (UITalentUpgradeItem* row = requiredPoint.Get())
        row->Setup(
            Localization::Translator::Get("$$필요 총 포인트"),
            UITextExtension::AsPaintedString(Localization::Translator::Get("{0}/{1}", {total, required}),
                                             total < required ? StringColor::Red : StringColor::Green));
    if (UITalentUpgradeItem* row = usablePoint.Get())
        row->Setup(Localization::Translator::Get("$$남은 포인트"),
                   UITextExtension::AsPaintedString(std::to_string(usable),
                                                    usable < 1 ? StringColor::Red : StringColor::Green));
    // Both conditions must hold: enough points spent in the category and at least one point left
    // to spend.
    isSatisfied = total >= required && usable >= 1;
    for (LabelButton* button : {leftButton.Get(), rightButton.Get()})
        if (button != nullptr) button->SetIsGrayScaled(!isSatisfied);
    // Closing comes last, after the rows and buttons have been updated.
    if (closing) Close();
}

// ---- completed popup ----

void UIPopupTalentComplete::InvokeLeftButtonAction(bool flag) {
    // The base handles the press first, and the popup closes whatever the flag says.
    TalentSkillPopupBase::InvokeLeftButtonAction(flag);
    Close();
}

// ---- the tree ----

void TalentPopupMenu::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* left = FindChild("Left", transform())) pointLabel = FindLabel("Text", left);
    if (Motor::Transform* right = FindChild("Right", transform())) {
        // The reset button's icon switches between gold and the reset item, so it is cached along
        // with the button.
        resetButton = FindButton<LabelButton>("Btn", right);
        if (LabelButton* button = resetButton.Get()) {
            resetIcon = FindImage("Icon", button->transform());
            button->SetAction([this](void*, EventArgs<>&) { Reset(); });
        }
    }
    // Kept ready because UpdateSkillPoint needs it whenever the player owns no reset item.
    cachedSprites["cashIcon"] = AssetAssist::LoadGoldIcon();
    if (Motor::Transform* list = FindChild("Scroll View_Tab/Viewport/Content", transform()))
        tabContent = list;
    if (Motor::Transform* list = FindChild("Scroll View/Viewport/Content", transform())) tierContent = list;
    if (!UIManager::Verify()) return;
    UIManager& ui = *UIManager::Instance();
    Motor::Transform* parent = transform()->parent();
    // Both popups are loaded once, under this screen's parent, and filled again for each talent.
    // If loading fails the cache stays empty and a tap on such a talent does nothing.
    upgradePopup = ui.LoadPopupUI<UIPopupTalentUpgrade>(UIPopupTalentUpgrade::AssetPath, parent, true);
    completePopup = ui.LoadPopupUI<UIPopupTalentComplete>(UIPopupTalentComplete::AssetPath, parent, true);
}

void TalentPopupMenu::OpenPopup() {
    FullPopupBase::OpenPopup(Localization::Translator::Get("$$Talent"));
}

void TalentPopupMenu::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    // Built on the first opening and then kept, since tabs and tier rows hold addresses into these
    // factors. Levels are read live, so later openings need no rebuilding.
    if (!talentFactors) {
        talentFactors = std::make_unique<CategorizedTalentFactor>();
        const TalentCategoryFactor* first = talentFactors->Count() > 0 ? &(*talentFactors)[0] : nullptr;
        for (const auto& category : talentFactors->Factors()) {
            auto tab = std::make_shared<TalentCategoryTabData>();
            tab->CategoryFactor = &category;
            // Just a starting value; MarkTabs sets it again below on each opening.
            tab->IsChecked = first != nullptr && category.ID() == first->ID();
            tab->TabSelected = [this](const TalentCategoryFactor& chosen) { SelectTab(chosen); };
            categoryTabData.push_back(std::move(tab));
        }
        // The tier lists are indexed by the trait's numeric value and start empty;
        // CheckAndCreateTierData fills one when its tab is first chosen.
        tierListData.assign(static_cast<std::size_t>(Model::TalentCategoryTrait::Count) + 1, {});
        tierListMade.assign(tierListData.size(), false);
    }
    UpdateSkillPoint();
    // Every opening starts on the first tab.
    selectedCategory = categoryTabData.empty() ? nullptr : categoryTabData.front()->CategoryFactor;
    // Marking has to come before binding, as binding paints the highlight from the mark.
    MarkTabs();
    BindTabs();
    BindTiers();
}

void TalentPopupMenu::ClosePopupMenu() {
    FullPopupBase::ClosePopupMenu();
    // Raised after the base has closed this screen, so listeners can bring up the lord's info
    // popup.
    LordInfoPopupOpen.Invoke(this, EventArgs<>::Empty);
}

// Refreshes the point counter and the reset button, which shows what a reset would use: an owned
// item or gold.
void TalentPopupMenu::UpdateSkillPoint() {
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    if (Label* label = pointLabel.Get())
        label->SetLabel(
            Localization::Translator::Get("$$Skill Point : {0}", {user->Talent().UsableTalentPoint()}));
    const auto item = ResetItem();
    LabelButton* button = resetButton.Get();
    if (!item || button == nullptr) return;
    const int32_t owned = user->Inventory().GetItemCount(item->ID());
    // With none owned the button shows the gold icon and the item's price; with two owned it shows
    // the item's icon and 2.
    resetShowsGold = owned <= 0;
    if (resetShowsGold) {
        if (Image* image = resetIcon.Get())
            if (auto sprite = cachedSprites["cashIcon"]) image->SetImage(sprite);
        button->SetText(UITextExtension::AsCommaString(item->Cash()));
    } else {
        if (Image* image = resetIcon.Get())
            if (auto sprite = AssetAssist::LoadItemIcon(item->ID())) image->SetImage(sprite);
        button->SetText(UITextExtension::AsCommaString(owned));
    }
}

// Compares by trait, so at most the chosen category's tab is marked, and none is when nothing is
// selected.
void TalentPopupMenu::MarkTabs() {
    for (const auto& tab : categoryTabData)
        tab->IsChecked =
            selectedCategory != nullptr && tab->CategoryFactor->Trait() == selectedCategory->Trait();
}

void TalentPopupMenu::BindTabs() {
    Motor::Transform* content = tabContent.Get();
    if (content == nullptr) return;
    // Makes only the tabs still lacking, so later calls reuse those already there.
    while (tabs.size() < categoryTabData.size() && UIManager::Verify()) {
        auto* tab = UIManager::Instance()->LoadUI<UITalentCategoryTabItem>(UITalentCategoryTabItem::AssetPath,
                                                                           content);
        // Leaves the loop when a tab cannot be loaded; the size would not grow and the loop would
        // not end.
        if (tab == nullptr) break;
        tab->gameObject()->SetActive(true);
        tabs.push_back(tab);
    }
    // Bounded by both sizes, as a failed load can leave fewer tabs than entries.
    for (std::size_t i = 0; i < tabs.size() && i < categoryTabData.size(); ++i)
        tabs[i]->Bind(categoryTabData[i]);
    Relayout(content);
}

// Gives the row data of the selected category, making it on first use. The result refers to a list
// inside tierListData, so it must not be held across a resize of that vector.
const std::vector<std::shared_ptr<TalentTierListData>>& TalentPopupMenu::CheckAndCreateTierData() {
    // A static empty list gives the reference something lasting to refer to when no category is
    // selected.
    static const std::vector<std::shared_ptr<TalentTierListData>> none;
    if (selectedCategory == nullptr) return none;
    const auto slot = static_cast<std::size_t>(selectedCategory->Trait());
    // Grows both vectors together if a trait lies beyond the prepared slots, so they keep the same
    // length.
    if (slot >= tierListData.size()) {
        tierListData.resize(slot + 1);
        tierListMade.resize(slot + 1, false);
    }
    // A flag marks the list as made, so returning to a tab uses the same data and does not add its
    // tiers twice.
    if (!tierListMade[slot]) {
        tierListMade[slot] = true;
        for (const auto& tier : selectedCategory->TierFactors())
            tierListData[slot].push_back(std::make_shared<TalentTierListData>(
                tier, *selectedCategory, [this](const TalentFactor& factor) { OpenTalentPopup(factor); }));
    }
    return tierListData[slot];
}

// Reuses the row widgets across categories: missing ones are made, surplus ones hidden.
void TalentPopupMenu::BindTiers() {
    Motor::Transform* content = tierContent.Get();
    const auto& rows = CheckAndCreateTierData();
    if (content == nullptr) return;
    while (tiers.size() < rows.size() && UIManager::Verify()) {
        auto* row =
            UIManager::Instance()->LoadUI<UITalentTierListItem>(UITalentTierListItem::AssetPath, content);
        if (row == nullptr) break;
        tiers.push_back(row);
    }
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        // After a category with five tiers, one with three shows the first three rows and hides
        // the other two. The hidden rows keep their old data until they are needed again.
        tiers[i]->gameObject()->SetActive(i < rows.size());
        if (i < rows.size()) tiers[i]->Bind(rows[i]);
    }
    // Done last, so that the layout counts just the rows now active.
    Relayout(content);
}

std::vector<UITalentTierListItem*> TalentPopupMenu::ShownTiers() const {
    std::vector<UITalentTierListItem*> shown;
    for (UITalentTierListItem* row : tiers)
        if (row->gameObject()->activeSelf()) shown.push_back(row);
    return shown;
}

// Keeps the address of the category, which therefore has to be one of talentFactors' own; the tabs
// pass exactly those.
void TalentPopupMenu::SelectTab(const TalentCategoryFactor& category) {
    selectedCategory = &category;
    UpdateSkillPoint();
    MarkTabs();
    BindTabs();
    BindTiers();
}

// Repaints the screen without changing the selected tab, unlike a new opening.
void TalentPopupMenu::UpdateLayout() {
    UpdateSkillPoint();
    MarkTabs();
    BindTabs();
    BindTiers();
}

// Chooses where a tap leads: a learned active talent goes to OpenActiveTalent if that is set, a
// talent at its maximum to the completed popup, any other to the learn popup.
void TalentPopupMenu::OpenTalentPopup(const TalentFactor& factor) {
    // This test comes first, so an active talent at its maximum also takes this way. At level 0 it
    // falls through and can be learned.
    if (factor.IsActiveType() && factor.Level() >= 1 && OpenActiveTalent) {
        OpenActiveTalent(factor);
        return;
    }
    const TalentFactor* talent = &factor;
    if (factor.IsLevelMaximum()) {
        UIPopupTalentComplete* popup = completePopup.Get();
        if (popup == nullptr) return;
        popup->SetUpper(this);
        // A finished talent has nothing to learn, so no handlers are passed.
        popup->Setup(std::make_shared<TalentSkillPopupFactor>(talent, nullptr, nullptr, nullptr));
        return;
    }
    UIPopupTalentUpgrade* popup = upgradePopup.Get();
    if (popup == nullptr) return;
    popup->SetUpper(this);
    // The handlers run long after this method returns, so they capture the talent's address in the
    // factors and not the local reference. The last one repaints the tree behind the popup.
    popup->Setup(std::make_shared<TalentSkillPopupFactor>(
        talent, [this, talent](void*, TalentButtonArgs& args) { UpgradeMaxPoint(args.Value(), *talent); },
        [this, talent](void*, TalentButtonArgs& args) { UpgradeOnePoint(args.Value(), *talent); },
        [this](void*, EventArgs<>&) { UpdateLayout(); }));
}

void TalentPopupMenu::UpgradeMaxPoint(bool satisfied, const TalentFactor& factor) {
    Controller::GameController* game = Controller::RunningGame();
    if (!satisfied || game == nullptr) return;
    // The number of levels is worked out at the press: at level 2 of 5 with two usable points, 2
    // levels are learned.
    game->Lord().Learn(factor.ID(), factor.MaxLearnableLevels(UsablePoints()));
    UpdateLayout();
}

// Like UpgradeMaxPoint, it refuses a press whose requirements were not met and redraws the tree
// afterwards.
void TalentPopupMenu::UpgradeOnePoint(bool satisfied, const TalentFactor& factor) {
    Controller::GameController* game = Controller::RunningGame();
    if (!satisfied || game == nullptr) return;
    game->Lord().Learn(factor.ID(), 1);
    UpdateLayout();
}

void TalentPopupMenu::Reset() {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return;
    game->Lord().Unlearn();
    // Unlearning can change levels, points and tier locks together, so the whole screen is
    // redrawn.
    UpdateLayout();
}

std::string TalentPopupMenu::PointText() const {
    return TextOf(pointLabel.Get());
}

// Reads the text from the button's own label: the item count or the gold price, whichever
// UpdateSkillPoint wrote last.
std::string TalentPopupMenu::ResetText() const {
    LabelButton* button = resetButton.Get();
    return button != nullptr ? TextOf(button->ButtonText()) : "";
}

} // namespace Tarnwick::Skarvo::Client
