/*
 * Fills the skill cell and the three panels that explain a skill. A cell takes its level and gem
 * bonus from an owned hero or from a HeroAppearance, and both Init overloads and both Show methods
 * end in UpdateUI, which resets the cell before it draws. The shared tooltip sees the cell only as
 * ITooltipContent: BindContent reads its ID and texts, SetLocation its anchor. The locked-skill
 * popup embeds a cell, while the replay tooltip is handed the skill and anchor directly. SetLock
 * has to follow the filling calls, since the reset hides the lock.
 */
#include "heroes/hall/HeroSkillSetter.h"

#include <string>

#include "app/assets/AssetAssist.h"
#include "data/HeroFamily.h"
#include "data/SkillCategory.h"
#include "data/SkillData.h"
#include "data/TextKey.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "heroes/hall/HeroUI.h"
#include "model/user/Hero.h"
#include "model/world/HeroAppearance.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/popups/TooltipPresenter.h"

namespace Tarnwick::Skarvo::Client {

namespace {

std::string LabelText(const Label* label) {
    if (label == nullptr) return {};
    return label->Text().value_or(std::string());
}

// A UI node is drawn where its anchors and anchored position put it, not at its plain transform position:
// the tooltips read and move nodes in that geometry, or the panel would stay where the template has it.
float HalfHeight(Motor::Transform* node) {
    // A node that is not a RectTransform counts as having no height, so a panel of that kind is
    // put level with its anchor.
    auto* rect = dynamic_cast<Motor::RectTransform*>(node);
    return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect).height * 0.5f : 0.0f;
}

Motor::Vector3 DrawnAt(Motor::Transform* node) {
    return dynamic_cast<Motor::RectTransform*>(node) != nullptr
               ? Motor::RectTransformUtility::LocalToWorld(*node, Motor::Vector3())
               : node->position();
}

// Moves the node so that it is drawn at `world` (its pivot there).
void DrawAt(Motor::Transform* node, Motor::Vector3 world) {
    auto* rect = dynamic_cast<Motor::RectTransform*>(node);
    if (rect == nullptr) {
        node->SetPosition(world);
        return;
    }
    const Motor::Vector3 now = DrawnAt(node);
    Motor::Vector3 by = world - now;
    // The two world points are converted separately and then subtracted, so the parent's own
    // position cancels out and only its scale and rotation affect the move. Under a parent drawn
    // at twice the size, a world move of 100 adds 50 to the anchored position. Without a parent
    // the world difference is used as it is.
    if (const Motor::Transform* parent = node->parent())
        by = Motor::RectTransformUtility::WorldToLocal(*parent, world) -
             Motor::RectTransformUtility::WorldToLocal(*parent, now);
    rect->SetAnchoredPosition(rect->anchoredPosition() + Motor::Vector2(by.x, by.y));
}

// The skill's description for the player's hero of the family (plain values when not owned).
std::string DescriptionFor(std::int32_t familyID, const Model::SkillData& skill) {
    const auto hero = HeroUI::OwnedHero(familyID);
    return skill.GetDescription(static_cast<const Model::Hero*>(hero.get()));
}

} // namespace

// ---- skill cell ----

void HeroSkillSetter::Awake() {
    UIMonoObject::Awake();
    pressBtn = FindButton(transform());
    if (pressBtn.Get() == nullptr) pressBtn = FindButton("Btn", transform());
    skillImage = FindImage("Img", transform());
    levelPanel = FindChild("Text_Lv", transform());
    if (levelPanel) {
        levelLabel = FindLabel("Text", levelPanel.Get());
        plusLevelLabel = FindLabel("Num", levelPanel.Get());
    }
    namePanel = FindChild("Text_Name", transform());
    if (namePanel) {
        Motor::Transform* text = namePanel->Find("Text");
        skillCategoryNameLabel = FindLabel(text != nullptr ? text : namePanel.Get());
    }
    lockGroup = FindChild("Lock", transform());
    tooltipPresenter = AttachComponent<TooltipPresenter>(transform());
    if (TooltipPresenter* presenter = tooltipPresenter.Get())
        presenter->ContentType = TooltipContentTypes::HeroSkill;
    Motor::Ref<HeroSkillSetter> self(this);
    HeroUI::OnClick(pressBtn.Get(), [self] {
        if (HeroSkillSetter* cell = self.Get()) cell->Press();
    });
}

// The lock is not consulted here, and the skill may be null, so listeners of OnClicked have to
// handle both cases themselves.
void HeroSkillSetter::Press() {
    SkillArgs args(skillData);
    OnClicked.Invoke(this, args);
}

// The cell has one source at a time: this overload drops the appearance, the other drops the hero.
// The skill may be null.
void HeroSkillSetter::Init(std::shared_ptr<Model::Hero> owned,
                           std::shared_ptr<const Model::SkillData> skill) {
    hero = std::move(owned);
    heroAppearance.reset();
    skillData = std::move(skill);
    UpdateUI(true, true);
}

void HeroSkillSetter::Init(std::shared_ptr<const Model::World::HeroAppearance> appearance,
                           std::shared_ptr<const Model::SkillData> skill) {
    // UpdateUI and GetNameDescTuple look at the hero first, so one left from an earlier Init would
    // hide the appearance's level, bonus and description.
    hero.reset();
    heroAppearance = std::move(appearance);
    skillData = std::move(skill);
    UpdateUI(true, true);
}

// Only the skill changes. The hero or appearance of the last Init still supplies the level and
// bonus, and with neither the level reads Lv.1.
void HeroSkillSetter::ShowSkill(std::shared_ptr<const Model::SkillData> skill) {
    skillData = std::move(skill);
    UpdateUI(true, true);
}

void HeroSkillSetter::ShowSkillIcon(std::shared_ptr<const Model::SkillData> skill) {
    skillData = std::move(skill);
    UpdateUI(false, false);
}

// Returns the cell to its icon with the lock off; the skill and its owner are kept. UpdateUI calls
// it first, so a lock set before a fill is lost.
void HeroSkillSetter::ResetUI() {
    HeroUI::Show(skillImage ? skillImage->gameObject() : nullptr, true);
    HeroUI::Show(levelLabel ? levelLabel->gameObject() : nullptr, false);
    HeroUI::Show(lockGroup.Get(), false);
    HeroUI::Show(plusLevelLabel ? plusLevelLabel->gameObject() : nullptr, false);
}

void HeroSkillSetter::UpdateUI(bool useCategoryNameLabel, bool useLevelLabel) {
    ResetUI();
    HeroUI::Show(levelPanel.Get(), useLevelLabel);
    HeroUI::Show(namePanel.Get(), useCategoryNameLabel);
    if (useCategoryNameLabel && skillData)
        if (Label* name = skillCategoryNameLabel.Get())
            name->SetLabel(Model::ToString(skillData->Category()));
    // ResetUI has switched off the label's own node, so showing the panel around it is not enough.
    HeroUI::Show(levelLabel ? levelLabel->gameObject() : nullptr, useLevelLabel);
    if (useLevelLabel) {
        std::int32_t level = 1;
        std::int32_t bonus = 0;
        if (hero) {
            level = hero->Level();
            if (skillData) bonus = hero->GetGemAbility(skillData->Category());
        } else if (heroAppearance) {
            level = heroAppearance->Level();
            if (skillData) bonus = heroAppearance->GetGemAbility(skillData->Category());
        }
        // Level 12 with a gem bonus of 3 gives Lv.12 and (+3) in two labels. With a bonus of 0 the
        // second one stays hidden, as ResetUI left it.
        if (bonus > 0)
            if (Label* plus = plusLevelLabel.Get()) {
                plus->gameObject()->SetActive(true);
                plus->SetLabel("(+" + std::to_string(bonus) + ")");
            }
        if (Label* label = levelLabel.Get()) label->SetLabel("Lv." + std::to_string(level));
    }
    if (Image* icon = skillImage.Get())
        if (skillData) {
            auto sprite = AssetAssist::LoadHeroSkillSprite(skillData->Icon());
            // A sprite that fails to load is replaced by the blank image, so the icon of an
            // earlier skill does not remain.
            icon->SetImage(sprite ? sprite : Image::Blank());
        }
}

void HeroSkillSetter::SetLock(bool locked, bool tooltipEnable) {
    HeroUI::Show(lockGroup.Get(), locked);
    // Unlocking always turns the tooltip on, and tooltipEnable matters only when locked: (true,
    // false) switches it off, (true, true) switches it on.
    if (TooltipPresenter* presenter = tooltipPresenter.Get()) presenter->SetEnabled(tooltipEnable || !locked);
}

bool HeroSkillSetter::Locked() const {
    // The lock state is kept only in the node's active flag, so ResetUI also makes this false.
    return lockGroup && lockGroup->gameObject()->activeSelf();
}

bool HeroSkillSetter::TooltipEnabled() const {
    return tooltipPresenter && tooltipPresenter->enabled();
}

std::string HeroSkillSetter::LevelText() const {
    return LabelText(levelLabel.Get());
}

std::optional<std::string> HeroSkillSetter::BonusText() const {
    // Hiding the label does not clear its text, so without the active check an old bonus would
    // still be reported.
    if (!plusLevelLabel || !plusLevelLabel->gameObject()->activeSelf()) return std::nullopt;
    return LabelText(plusLevelLabel.Get());
}

std::string HeroSkillSetter::CategoryText() const {
    return LabelText(skillCategoryNameLabel.Get());
}

std::pair<std::optional<std::string>, std::optional<std::string>> HeroSkillSetter::GetNameDescTuple() {
    if (!skillData) return {std::nullopt, std::nullopt};
    std::string description = hero ? skillData->GetDescription(static_cast<const Model::Hero*>(hero.get()))
                                   : skillData->GetDescription(heroAppearance.get());
    return {skillData->Name(), std::move(description)};
}

std::int32_t HeroSkillSetter::GetID() {
    return skillData ? skillData->ID() : 0;
}

// ---- shared skill tooltip ----

void UIHeroSkillTooltip::Awake() {
    Tooltip::Awake();
    if (Motor::Transform* panel = FindChild("Tooltip", transform()))
        TooltipPanel = dynamic_cast<Motor::RectTransform*>(panel);
    downTail = FindChild("Tail_01", transform());
    upTail = FindChild("Tail_02", transform());
    titleLabel = FindLabel("Text_Title", transform());
    descLabel = FindLabel("Text_Contents", transform());
}

// Returns true only after the texts are passed on. Without content, or with an ID that no entry of
// SkillData::All has, it returns false and leaves the labels as they were.
bool UIHeroSkillTooltip::BindContent() {
    ITooltipContent* content = Content();
    if (content == nullptr) return false;
    const std::int32_t id = content->GetID();
    bool known = false;
    for (const auto& skill : Model::SkillData::All())
        if (skill && skill->ID() == id) known = true;
    if (!known) return false;
    auto [name, description] = content->GetNameDescTuple();
    if (Label* title = titleLabel.Get()) title->SetLabel(name.value_or(std::string()));
    if (Label* desc = descLabel.Get()) desc->SetLabel(description.value_or(std::string()));
    return true;
}

void UIHeroSkillTooltip::SetLocation() {
    HeroUI::Show(downTail.Get(), true);
    HeroUI::Show(upTail.Get(), false);
    Motor::Transform* anchor = Content() != nullptr ? Content()->GetAnchorTransform() : nullptr;
    Motor::RectTransform* panel = TooltipPanel.Get();
    if (anchor == nullptr || panel == nullptr) return;
    const Motor::Vector3 at = DrawnAt(anchor);
    Motor::Vector3 placed = DrawnAt(panel);
    // The pivot goes half a panel height above the anchor. For an anchor at y 200 and a panel 120
    // high that is 260, so a panel with a centred pivot has its bottom edge at 200.
    placed.y = at.y + HalfHeight(panel);
    DrawAt(panel, placed);
    if (Motor::Transform* tail = downTail.Get()) {
        Motor::Vector3 tailAt = DrawnAt(tail);
        tailAt.x = at.x;
        DrawAt(tail, tailAt);
    }
}

std::string UIHeroSkillTooltip::Title() const {
    return LabelText(titleLabel.Get());
}

std::string UIHeroSkillTooltip::Description() const {
    return LabelText(descLabel.Get());
}

// ---- locked-skill popup ----

void UIHeroLockedSkillPopup::Awake() {
    SemiPopupBase::Awake();
    if (Motor::Transform* bg = FindChild("Group/Popup_Bg", transform()))
        titleLabel = FindLabel("01_Title/Normal/Text", bg);
    if (Motor::Transform* description = FindChild("02_Description", transform())) {
        if (Motor::Transform* holder = FindChild("Hero_Skill", description)) {
            // The cell is the instance made by the prefab instantiator when there is one,
            // otherwise the holder node itself.
            Motor::Transform* cell = holder;
            if (auto* instantiator = holder->GetComponent<UIPrefabInstantiator>())
                if (instantiator->InstanceTransform() != nullptr) cell = instantiator->InstanceTransform();
            skillSetter = AttachComponent<HeroSkillSetter>(cell);
        }
    }
    descLabel = FindLabel("Text_SkillDescription", transform());
    unlockLabel = FindLabel("02_Contents/Text_Unlock", transform());
    if (Button* close = FindButton("03_Btn/Group_Btn/01_btn", transform())) {
        Motor::Ref<UIHeroLockedSkillPopup> self(this);
        HeroUI::OnClick(close, [self] {
            if (auto* popup = self.Get()) popup->ClosePopupMenu();
        });
    }
}

void UIHeroLockedSkillPopup::Open(std::int32_t heroFamilyID, std::shared_ptr<const Model::SkillData> skill,
                                  std::int32_t rank) {
    OpenPopupMenu();
    if (HeroSkillSetter* cell = skillSetter.Get()) {
        // The popup has labels of its own for name and description, so the cell shows just the
        // icon. The skill is copied in, not moved, because it is read again below.
        cell->ShowSkillIcon(skill);
        HeroUI::Show(cell->NamePanel(), false);
        HeroUI::Show(cell->LevelPanel(), false);
    }
    // The rank is part of the text key: rank 3 reads HeroSkillLockRank3. This comes before the
    // null check, so the unlock text is set even without a skill.
    if (Label* unlock = unlockLabel.Get())
        unlock->SetLabel(TextKey::Get("HeroSkillLockRank" + std::to_string(rank)));
    if (!skill) return;
    if (Label* title = titleLabel.Get()) title->SetLabel(skill->Name());
    if (Label* desc = descLabel.Get()) desc->SetLabel(DescriptionFor(heroFamilyID, *skill));
}

std::string UIHeroLockedSkillPopup::UnlockText() const {
    return LabelText(unlockLabel.Get());
}

std::string UIHeroLockedSkillPopup::TitleText() const {
    return LabelText(titleLabel.Get());
}

// ---- the battle replay's skill tooltip ----

void HeroSkillTooltip::Awake() {
    PopupMenuBase::Awake();
    downTail = FindChild("Tail_01", transform());
    upTail = FindChild("Tail_02", transform());
    panel = FindChild("Tooltip", transform());
    titleLabel = FindLabel("Text_Title", transform());
    descLabel = FindLabel("Text_Contents", transform());
}

// A null skill leaves the title and description untouched, and a null anchor leaves the position
// untouched; the tooltip opens in either case.
void HeroSkillTooltip::InitWithAttach(std::int32_t heroFamilyID,
                                      std::shared_ptr<const Model::SkillData> skill,
                                      Motor::Transform* anchor) {
    // The template starts hidden: its parts are found once it is shown.
    gameObject()->SetActive(true);
    if (skill)
        if (Label* title = titleLabel.Get()) title->SetLabel(skill->Name());
    HeroUI::Show(downTail.Get(), true);
    HeroUI::Show(upTail.Get(), false);
    Attach(anchor);
    if (skill)
        if (Label* desc = descLabel.Get()) desc->SetLabel(DescriptionFor(heroFamilyID, *skill));
    OpenPopupMenu();
}

// Places the panel as the shared tooltip does, half its height above the anchor. The tail changes
// only its x and the panel only its y, so neither move spoils the other. Nothing moves when the
// panel or the anchor is missing.
void HeroSkillTooltip::Attach(Motor::Transform* anchor) {
    Motor::Transform* moving = panel.Get();
    if (moving == nullptr || anchor == nullptr) return;
    const Motor::Vector3 at = DrawnAt(anchor);
    if (Motor::Transform* tail = downTail.Get()) {
        Motor::Vector3 tailAt = DrawnAt(tail);
        tailAt.x = at.x;
        DrawAt(tail, tailAt);
    }
    Motor::Vector3 placed = DrawnAt(moving);
    placed.y = at.y + HalfHeight(moving);
    DrawAt(moving, placed);
}

std::string HeroSkillTooltip::Title() const {
    return LabelText(titleLabel.Get());
}

} // namespace Tarnwick::Skarvo::Client
