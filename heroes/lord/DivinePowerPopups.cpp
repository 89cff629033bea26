/*
 * Fills and drives two popups: one for a single skill that can be learned or used, and one for a
 * sub-skill that is learned level by level. Opening stores the data and the opener's callback,
 * shows the popup, and then binds every text from the current user's state. A click reads that
 * state again, answers with a toast if a rule is not met, and otherwise sends a request through
 * the divine-power controller, whose answer goes to the callback. Controls are looked up in Awake
 * and may be missing, so each use tests its cache first. Small row items show the abilities and
 * the prerequisite.
 */
#include "heroes/lord/DivinePowerPopups.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "app/assets/AssetAssist.h"
#include "controllers/DivinePowerController.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "core/StringFormat.h"
#include "data/DivinePower.h"
#include "data/DivinePowerSkill.h"
#include "data/DivinePowerSkillTier.h"
#include "data/DivinePowerSubSkill.h"
#include "data/Modifier.h"
#include "data/Reward.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "model/user/User.h"
#include "model/user/UserDivinePowerComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/StringColor.h"
#include "ui/effects/UIEffectGrayScale.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::UserComponents::DivinePowerLearnSkillStatus;
using Model::UserComponents::DivinePowerUseSkillState;

namespace {
// Returns a borrowed pointer, or null when no game runs or no user is set. Callers look it up anew
// on each call, and inside request callbacks too, instead of keeping it, because the user may have
// changed by the time an answer comes.
Model::User* CurrentUser() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr && game->CurrentUser() ? game->CurrentUser().get() : nullptr;
}
} // namespace

// The order of the three texts must match the values of ButtonTrait, because Bind uses the trait
// as the index: Learn is 0, Ok is 1 and Use is 2. The texts are translated once here, so a later
// change of language does not reach a popup that already exists.
UIDivinePowerLearnSkillPopup::UIDivinePowerLearnSkillPopup()
    : buttonTexts{Localization::Translator::Get("$$습득"), Localization::Translator::Get("$$확인"),
                  Localization::Translator::Get("$$사용")} {}

// Only the base and the button texts are taken from the other popup. The control caches, the
// skill, the callback and the ability rows start empty, so a copy shares no rows with its source
// and needs its own Awake to find its controls.
UIDivinePowerLearnSkillPopup::UIDivinePowerLearnSkillPopup(const UIDivinePowerLearnSkillPopup& other)
    : SemiPopupBase(other), buttonTexts{other.buttonTexts[0], other.buttonTexts[1], other.buttonTexts[2]} {}

void UIDivinePowerLearnSkillPopup::Awake() {
    SemiPopupBase::Awake();
    // Without the Content node every cache stays empty and the popup binds nothing visible, since
    // the later methods test each control before they use it.
    if (Motor::Transform* content = FindChild("Content")) {
        nameLabel = FindLabel("Text_Name", content);
        descLabel = FindLabel("Text_Desc", content);
        pointLabel = FindLabel("Text_Point", content);
        // This panel holds the name and the points of the skill that must be learned first. Bind
        // shows or hides it as a whole and switches the NotEnough mark inside it separately.
        if (Motor::Transform* panel = FindChild("Group_Prerequisite", content)) {
            unLearnedPanel = panel->gameObject();
            prerequisiteName = FindLabel("Text1", panel);
            prerequisiteLevel = FindLabel("Text2", panel);
            if (Motor::Transform* mark = FindChild("NotEnough", panel)) notEnoughIcon = mark->gameObject();
        }
        iconImage = FindImage("Icon", content);
        if (Motor::Transform* main = FindChild("Group_Modifier/Main", content)) mainModifierItemsPanel = main;
        if (Motor::Transform* sub = FindChild("Group_Modifier/Sub", content)) subModifierItemsPanel = sub;
        if (Button* button = FindButton("Btn", content)) {
            buttonLabel = FindLabel("Label", button->transform());
            // The action captures the bare popup pointer, which relies on the button living under
            // this popup and not outlasting it.
            button->SetAction([this](void*, EventArgs<>&) { OnClickButton(); });
        }
    }
}

// Whether the button learns or only closes is decided here, from the status at opening. A skill at
// MaxPoint gets Ok, and so does its text; any other status, or a missing user, gets Learn. The
// trait has to be set before Bind, which takes the button text, the point text and the
// prerequisite panel from it.
void UIDivinePowerLearnSkillPopup::OpenLearnPopup(std::shared_ptr<const Model::DivinePowerSkill> shown,
                                                  Completed completed) {
    skill = std::move(shown);
    onCompleted = std::move(completed);
    OpenPopupMenu();
    Model::User* user = CurrentUser();
    const bool learned =
        skill && user != nullptr &&
        user->DivinePower().GetLearnSkillStatus(skill->ID()) == DivinePowerLearnSkillStatus::MaxPoint;
    buttonTrait = learned ? ButtonTrait::Ok : ButtonTrait::Learn;
    Bind();
}

// Opens the same popup for using the skill. No status is checked at this point: whether the skill
// can be used is asked in CheckUsable when the button is clicked, so a cool-down that ends while
// the popup is open is taken into account.
void UIDivinePowerLearnSkillPopup::OpenUsePopup(std::shared_ptr<const Model::DivinePowerSkill> shown,
                                                Completed completed) {
    skill = std::move(shown);
    onCompleted = std::move(completed);
    OpenPopupMenu();
    buttonTrait = ButtonTrait::Use;
    Bind();
}

// Writes the whole popup from the skill, the user and buttonTrait. It leaves early, with the old
// contents in place, if the skill, the user or the game is missing. Since one popup serves many
// skills, anything that depends on the skill must be set again here on each opening.
void UIDivinePowerLearnSkillPopup::Bind() {
    Model::User* user = CurrentUser();
    Controller::GameController* game = Controller::RunningGame();
    if (!skill || user == nullptr || game == nullptr) return;
    if (Label* name = nameLabel.Get()) name->SetLabel(skill->Name());
    if (Image* icon = iconImage.Get())
        if (auto sprite = AssetAssist::LoadSprite("UI_DivinePower/" + skill->Icon())) icon->SetImage(sprite);
    int32_t charges = 0, cooltime = 0;
    // Both numbers are filled in by the controller: the charges go into the description's
    // placeholder, and the cool-down is put on a line of its own below it.
    game->DivinePower().GetSkillFactors(skill->ID(), charges, cooltime);
    // The raw description is the starting value, so it is still there for the label if Format
    // throws.
    std::string text = skill->Desc();
    // A description the format cannot read is shown as it is.
    try {
        text = StringFormat::Format(skill->Desc(), {FormatArg(charges)});
    } catch (const std::exception&) {
    }
    if (Label* desc = descLabel.Get())
        desc->SetLabel(text + "\n" + Localization::Translator::Get("$$재사용대기시간") + ": " +
                       UITextExtension::AsSimpleTime(cooltime));
    const bool learning = buttonTrait == ButtonTrait::Learn;
    // A skill has a single point, so the text follows from the trait alone: 0/1 while it can still
    // be learned, 1/1 when it is opened as learned or for use.
    if (Label* point = pointLabel.Get()) point->SetLabel(learning ? "0/1" : "1/1");
    if (Motor::GameObject* panel = unLearnedPanel.Get()) {
        std::shared_ptr<const Model::DivinePowerSkill> previous;
        // The panel is shown only in learning mode and only for a skill that has a preceding one.
        // The result is also used to hide it, so a panel left over from an earlier skill does not
        // stay on screen.
        const bool shown = learning && Model::DivinePower::TryGetPreSkill(skill->ID(), previous) && previous;
        panel->SetActive(shown);
        if (shown) {
            const int32_t used = user->DivinePower().GetUsedSkillPoint(previous->ID());
            const int32_t needed = skill->PreOrderDivinePowerCount();
            if (Label* label = prerequisiteName.Get()) label->SetLabel(previous->Name());
            // Shows the points used in the preceding skill against the number this skill asks for.
            // With 0 used and 1 needed the text is 0/1 in red and the NotEnough mark is on; with 1
            // used it is 1/1 in beige and the mark is off.
            if (Label* label = prerequisiteLevel.Get())
                label->SetLabel(
                    UITextExtension::AsPaintedString(std::to_string(used) + "/" + std::to_string(needed),
                                                     used >= needed ? StringColor::Beige : StringColor::Red));
            if (Motor::GameObject* mark = notEnoughIcon.Get()) mark->SetActive(used < needed);
        }
    }
    if (Label* label = buttonLabel.Get()) label->SetLabel(buttonTexts[static_cast<int>(buttonTrait)]);
    BindModifiers();
}

// Rebuilds the ability rows from nothing: first the row of the skill itself, then one for each of
// its sub-skills. The vector holds plain pointers to rows that live in the scene, so it is cleared
// together with the destroyed objects and takes in only rows that were really made.
void UIDivinePowerLearnSkillPopup::BindModifiers() {
    for (DivinePowerSkillModifierItem* row : modifierItems)
        if (row != nullptr) Motor::Object::Destroy(row->gameObject());
    modifierItems.clear();
    if (!skill) return;
    if (Motor::Transform* main = mainModifierItemsPanel.Get()) {
        main->gameObject()->SetActive(true);
        if (auto* row = AssetAssist::Instantiate<DivinePowerSkillModifierItem>(
                DivinePowerSkillModifierItem::AssetPath, main)) {
            row->Bind(*skill);
            modifierItems.push_back(row);
        }
        // The power's own row is laid as the sub-powers' rows under it are: same inset, height and gap.
        if (auto* layout = dynamic_cast<Motor::RectTransform*>(main))
            Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(layout);
    }
    const auto subs = Model::DivinePower::GetSubSkillList(skill->ID());
    Motor::Transform* subPanel = subModifierItemsPanel.Get();
    if (subPanel == nullptr) return;
    // A skill without sub-skills hides the whole sub panel. The flag is set in both directions
    // because the next skill shown may have some.
    subPanel->gameObject()->SetActive(!subs.empty());
    Model::User* user = CurrentUser();
    for (const auto& sub : subs) {
        if (!sub) continue;
        auto* row = AssetAssist::Instantiate<DivinePowerSkillModifierItem>(
            DivinePowerSkillModifierItem::AssetPath, subPanel);
        if (row == nullptr) continue;
        // The row shows the value at the level the user has reached, and level 0 stands in when
        // there is no user. Null entries and rows that could not be made are passed over without
        // stopping the rest.
        row->Bind(*sub, user != nullptr ? user->DivinePower().GetUsedSubSkillPoint(sub->ID()) : 0);
        modifierItems.push_back(row);
    }
    // The rebuild comes after the loop so that one pass covers all the new rows. The cast yields
    // null for a transform that is not a RectTransform, and the step is then skipped.
    if (auto* layout = dynamic_cast<Motor::RectTransform*>(subPanel))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(layout);
}

// ---- ability and prerequisite rows ----

namespace {
constexpr const char* InvalidModifier = "Invalid Modifier";
constexpr const char* ModifierError = "ERROR";
// A missing label and a label without text both read as an empty string, so the text getters built
// on this need no check of their own.
std::string TextOf(const UICache<Label>& label) {
    Label* shown = label.Get();
    return shown != nullptr ? shown->Text().value_or("") : "";
}
// Beige marks a condition that is met and red one that is not, the same pair of colours the skill
// popup uses for its prerequisite.
std::string Painted(const std::string& text, bool enough) {
    return UITextExtension::AsPaintedString(text, enough ? StringColor::Beige : StringColor::Red);
}
} // namespace

void DivinePowerSkillModifierItem::Awake() {
    UIMonoObject::Awake();
    modifierNameLabel = FindLabel("Text1", transform());
    modifierValueLabel = FindLabel("Text2", transform());
}

// The base form of Bind, which the skill and sub-skill overloads end in. Each label is set on its
// own, so a row that has only one of them still shows that part.
void DivinePowerSkillModifierItem::Bind(const std::string& name, const std::string& value) {
    if (Label* label = modifierNameLabel.Get()) label->SetLabel(name);
    if (Label* label = modifierValueLabel.Get()) label->SetLabel(value);
}

// The grey effect is switched on for what is not learned, hence the negation. GetOrAddComponent
// keeps a single effect on each label however often this is called, and a later call with true
// turns it off again.
void DivinePowerSkillModifierItem::SetupLearned(bool learned) {
    for (Label* label : {modifierNameLabel.Get(), modifierValueLabel.Get()})
        if (label != nullptr)
            label->gameObject()->GetOrAddComponent<UIEffectGrayScale>()->SetEnabled(!learned);
}

// A skill has one level, so its interval is shown as it is. The value is painted according to
// whether the skill's ID is among the user's skills; with no user it counts as not learned. A
// trait without a modifier ends early with the two error texts.
void DivinePowerSkillModifierItem::Bind(const Model::DivinePowerSkill& shown) {
    auto modifier = Model::Modifier::Get(shown.ModifierTrait());
    if (!modifier) return Bind(InvalidModifier, ModifierError);
    Model::User* user = CurrentUser();
    const bool learned = user != nullptr && user->DivinePower().Skills().ContainsKey(shown.ID());
    Bind(modifier->Name(),
         UITextExtension::AsSkillPaintedString(
             UITextExtension::GetModifierString(modifier, shown.ModifierInterval()), learned));
}

// The value grows in proportion to the level: an interval of 2 at level 3 is shown as 6, and at
// level 0 as 0. The paint depends on the user's sub-skills and not on the level passed in, so the
// two can be chosen independently.
void DivinePowerSkillModifierItem::Bind(const Model::DivinePowerSubSkill& subSkill, int32_t level) {
    auto modifier = Model::Modifier::Get(subSkill.ModifierTrait());
    if (!modifier) return Bind(InvalidModifier, ModifierError);
    Model::User* user = CurrentUser();
    const bool learned = user != nullptr && user->DivinePower().SubSkills().ContainsKey(subSkill.ID());
    Bind(modifier->Name(),
         UITextExtension::AsSkillPaintedString(
             UITextExtension::GetModifierString(modifier, level * subSkill.ModifierInterval()), learned));
}

std::string DivinePowerSkillModifierItem::Name() const {
    return TextOf(modifierNameLabel);
}
std::string DivinePowerSkillModifierItem::Value() const {
    return TextOf(modifierValueLabel);
}

// Finds the same two child names as the ability row, since both kinds of row are made from one
// asset.
void DivinePowerSkillPrerequisiteItem::Awake() {
    UIMonoObject::Awake();
    nameLabel = FindLabel("Text1", transform());
    levelLabel = FindLabel("Text2", transform());
}

void DivinePowerSkillPrerequisiteItem::Bind(const std::string& name, const std::string& level) {
    if (Label* label = nameLabel.Get()) label->SetLabel(name);
    if (Label* label = levelLabel.Get()) label->SetLabel(level);
}

std::string DivinePowerSkillPrerequisiteItem::Name() const {
    return TextOf(nameLabel);
}
std::string DivinePowerSkillPrerequisiteItem::Level() const {
    return TextOf(levelLabel);
}

// ---- the sub-skill popup ----

void UIDivinePowerLearnSubSkillPopup::ModifierDesc::Bind(const Model::DivinePowerSubSkill& subSkill,
                                                         int32_t level) {
    // Shows the ability at the given level as level times interval. Unlike the row items it does
    // not paint the value by learned state, as the popup uses it for levels the user does not have
    // yet. Without a modifier both labels get the error texts.
    auto modifier = Model::Modifier::Get(subSkill.ModifierTrait());
    if (Label* name = nameLabel.Get()) name->SetLabel(modifier ? modifier->Name() : InvalidModifier);
    if (Label* value = valueLabel.Get())
        value->SetLabel(
            modifier ? UITextExtension::GetModifierString(modifier, level * subSkill.ModifierInterval())
                     : ModifierError);
}

void UIDivinePowerLearnSubSkillPopup::ModifierDesc::SetActive(bool shown) {
    if (Motor::GameObject* object = root.Get()) object->SetActive(shown);
}

// Finds the controls under Content and connects the two buttons. If Content is missing nothing is
// connected, and the other methods then pass over the empty caches.
void UIDivinePowerLearnSubSkillPopup::Awake() {
    SemiPopupBase::Awake();
    Motor::Transform* content = FindChild("Content", transform());
    if (content == nullptr) return;
    titleLabel = FindLabel("Text_Name", content);
    iconImage = FindImage("Icon_Skill", content);
    pointLabel = FindLabel("02_SkillEffect/Img_bg/Text", content);
    descLabel = FindLabel("Text_SkillDescription", content);
    // The block for the current level and the one for the next have the same child names, so one
    // loop fills both. The pairs hold the addresses of the two members; copies would be filled and
    // then lost.
    for (auto [name, desc] :
         {std::pair{"NowSkill", &modifierDesc}, std::pair{"NextSkill", &nextModifierDesc}})
        if (Motor::Transform* node = FindChild(name, content)) {
            desc->root = node->gameObject();
            desc->titleLabel = FindLabel("Title", node);
            desc->nameLabel = FindLabel("Text", node);
            desc->valueLabel = FindLabel("Num", node);
        }
    if (Motor::Transform* root = FindChild("Group_Qualification", content))
        prerequisiteRoot = root->gameObject();
    if (Button* button = FindButton("01_btn", content)) {
        maxLevelButton = button;
        button->SetAction([this](void*, EventArgs<>&) { OnClickedMaxLevelButton(); });
    }
    if (Button* button = FindButton("02_btn", content)) {
        learnButton = button;
        learnLabel = FindLabel("Text", button->transform());
        button->SetAction([this](void*, EventArgs<>&) { OnClickedLearnButton(); });
    }
}

// The data and the callback are replaced before the popup is shown, so nothing of an earlier
// sub-skill is bound. Bind comes last because it reads subSkillData.
void UIDivinePowerLearnSubSkillPopup::Open(std::shared_ptr<const Model::DivinePowerSubSkill> subSkill,
                                           Completed completed) {
    subSkillData = std::move(subSkill);
    completedReqeuestUse = std::move(completed);
    // The base version must be named here: this class overrides OpenPopupMenu with an empty body,
    // so an unqualified call would show nothing.
    SemiPopupBase::OpenPopupMenu();
    Bind();
}

// Redraws the popup from the user's current status. It runs on opening and again after a request
// is answered, so it must undo what an earlier run left behind as well as set what is new.
void UIDivinePowerLearnSubSkillPopup::Bind() {
    Model::User* user = CurrentUser();
    if (!subSkillData || user == nullptr) return;
    const auto& sub = *subSkillData;
    const auto& powers = user->DivinePower();
    if (Image* icon = iconImage.Get())
        if (auto sprite = AssetAssist::LoadSprite("UI_DivinePower/" + sub.Icon())) icon->SetImage(sprite);
    // The MaxPoint case below hides this button and changes the learn text. Both are put back
    // first, because the same popup may next show a sub-skill that can still grow.
    if (Button* button = maxLevelButton.Get()) button->gameObject()->SetActive(true);
    if (Label* label = learnLabel.Get()) label->SetLabel(Localization::Translator::Get("$$습득"));
    const int32_t maxPoint = sub.MaxPoint();
    // Stays 0 for each status without a learned level. Everything below the switch takes "not
    // learned yet" from current being below 1.
    int32_t current = 0;
    auto point = [this](int32_t level, int32_t max) {
        if (Label* label = pointLabel.Get())
            label->SetLabel(std::to_string(level) + "/" + std::to_string(max));
    };
    switch (powers.GetLearnSubSkillStatus(sub.ID())) {
    case DivinePowerLearnSkillStatus::MaxPoint:
        if (Button* button = maxLevelButton.Get()) button->gameObject()->SetActive(false);
        if (Label* label = learnLabel.Get()) label->SetLabel(Localization::Translator::Get("$$확인"));
        point(maxPoint, maxPoint);
        current = maxPoint;
        break;
    // Only this status asks the user for the points used. With 2 of 5 points the label reads 2/5
    // and current is 2.
    case DivinePowerLearnSkillStatus::Enhanceable:
        current = powers.GetUsedSubSkillPoint(sub.ID());
        point(current, maxPoint);
        break;
    case DivinePowerLearnSkillStatus::Insufficient:
    case DivinePowerLearnSkillStatus::Learnable:
        point(0, maxPoint);
        break;
    default:
        break;
    }
    // The level whose ability is shown is at least 1, so a sub-skill not yet learned previews its
    // first level. With a maximum of 5, current 0 gives 1 and current 3 gives 3. The inner max
    // keeps the upper bound from falling below 1, which std::clamp requires.
    const int32_t shown = std::clamp(current, 1, std::max(1, maxPoint));
    modifierDesc.Bind(sub, shown);
    // Before its first level the ability shown is the one the first level gives: not yet the player's.
    if (Label* title = modifierDesc.titleLabel.Get())
        title->SetLabel(Localization::Translator::Get(current < 1 ? "$$다음" : "$$현재"));
    // The next-level block is shown only between the first level and the last. At 3 of 5 it shows
    // level 4; at 5 of 5 there is no next level; at 0 of 5 it is hidden because the first block
    // already shows what comes next.
    if (current == maxPoint) {
        nextModifierDesc.SetActive(false);
    } else {
        nextModifierDesc.SetActive(current > 0);
        if (current > 0) nextModifierDesc.Bind(sub, current + 1);
    }
    if (Label* title = titleLabel.Get())
        title->SetLabel(current < 1 ? sub.Name() : UITextExtension::AsLevelText(shown) + " " + sub.Name());
    if (Label* desc = descLabel.Get()) {
        auto modifier = Model::Modifier::Get(sub.ModifierTrait());
        // The description quotes the same level as the first ability block, so its number and that
        // block agree: with an interval of 2 and level 3 shown, both give 6.
        const std::string value =
            modifier ? UITextExtension::GetModifierString(modifier, shown * sub.ModifierInterval())
                     : ModifierError;
        std::string text = sub.Desc();
        // A description the format cannot read is shown as it is.
        try {
            text = StringFormat::Format(sub.Desc(), {FormatArg(value)});
        } catch (const std::exception&) {
        }
        desc->SetLabel(text);
    }
    BindPreprequisite();
}

// Shows what must be met before the sub-skill can be learned. A sub-skill with a preceding tier
// asks for points spent in that tier; one without asks for the parent skill itself.
void UIDivinePowerLearnSubSkillPopup::BindPreprequisite() {
    Motor::GameObject* root = prerequisiteRoot.Get();
    if (root == nullptr || !subSkillData) return;
    // Hidden first, so that each early return below leaves no prerequisite of an earlier sub-skill
    // on screen.
    root->SetActive(false);
    std::shared_ptr<const Model::DivinePowerSkill> skill;
    if (!Model::DivinePower::TryGetSkill(subSkillData->ID(), skill) || !skill) return;
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    std::string text;
    int32_t value = 0, condition = 0;
    std::shared_ptr<const Model::DivinePowerSkillTier> previous;
    if (Model::DivinePower::TryGetPreSkillTier(subSkillData->ID(), previous) && previous) {
        text = skill->Name() + " " + std::to_string(previous->Tier());
        // The points come from the preceding tier but the number needed comes from the sub-skill's
        // own tier. With 3 points spent there and 5 needed the row reads 3/5 in red. If the own
        // tier is not found the condition is 0 and the level text is left empty.
        value = user->DivinePower().GetUsedTierSkillPoint(previous->ID());
        auto own = Model::DivinePower::GetSubSkillToSkillTier(subSkillData->ID());
        condition = own ? own->PreTierDivinePowerCount() : 0;
    } else {
        text = skill->Name();
        // Without a preceding tier the parent skill counts as a single point: 1/1 when the user
        // has it, 0/1 when not.
        value = user->DivinePower().Skills().ContainsKey(skill->ID()) ? 1 : 0;
        condition = 1;
    }
    root->SetActive(true);
    // The row is made at the first need and kept, so binding again after each learned level reuses
    // it and adds no further rows.
    if (prerequisiteItem.Get() == nullptr)
        prerequisiteItem = AssetAssist::Instantiate<DivinePowerSkillPrerequisiteItem>(
            DivinePowerSkillModifierItem::AssetPath, root->transform());
    if (DivinePowerSkillPrerequisiteItem* item = prerequisiteItem.Get())
        item->Bind(text, condition >= 1 ? Painted(std::to_string(value) + "/" + std::to_string(condition),
                                                  value >= condition)
                                        : std::string());
}

// The presenter's toast hook is preferred; the UI manager is used only if there is no game or the
// hook is not set. With neither, the message is dropped silently.
void UIDivinePowerLearnSubSkillPopup::Toast(int32_t trait) {
    Controller::GameController* game = Controller::RunningGame();
    if (game != nullptr && game->Presenter().ShowToast)
        game->Presenter().ShowToast(static_cast<Model::ToastTrait>(trait), std::string(), std::string(), 0);
    else if (UIManager::Verify())
        UIManager::Instance()->ShowToast(static_cast<Model::ToastTrait>(trait), "", "", 0);
}

// Decides from the status at the moment of the click, not from what Bind last drew. The
// prerequisite is tested before the free points, so a player who lacks both is told about the
// prerequisite.
void UIDivinePowerLearnSubSkillPopup::OnClickedLearnButton() {
    Model::User* user = CurrentUser();
    Controller::GameController* game = Controller::RunningGame();
    if (!subSkillData || user == nullptr || game == nullptr) return;
    const int32_t id = subSkillData->ID();
    switch (user->DivinePower().GetLearnSubSkillStatus(id)) {
    // At the maximum this button reads as a confirmation, so it closes the popup and sends
    // nothing.
    case DivinePowerLearnSkillStatus::MaxPoint:
        ClosePopupMenu();
        break;
    case DivinePowerLearnSkillStatus::Insufficient:
        Toast(static_cast<int32_t>(Model::ToastTrait::NoConditionDivinePower));
        break;
    case DivinePowerLearnSkillStatus::Learnable:
    case DivinePowerLearnSkillStatus::Enhanceable: {
        if (user->DivinePower().RemainPoint() < 1) {
            Toast(static_cast<int32_t>(Model::ToastTrait::NoPointDivinePower));
            break;
        }
        // The answer comes through a callback that may outlive the popup, so the popup is held
        // through a Ref that is tested before use. The opener's callback is copied, because
        // another Open would replace the member.
        Motor::Ref<UIDivinePowerLearnSubSkillPopup> self(this);
        Completed completed = completedReqeuestUse;
        game->DivinePower().RequestLearnSubSkill(id, [self, completed, id](bool accepted) {
            // The opener is told before the popup is tested, so it learns the result even if the
            // popup is gone by then.
            if (completed) completed(accepted);
            if (!self) return;
            Model::User* now = CurrentUser();
            // The popup closes once the last level is reached. Otherwise, after a refusal too, it
            // stays open and is redrawn for the next step.
            if (now != nullptr &&
                now->DivinePower().GetLearnSubSkillStatus(id) == DivinePowerLearnSkillStatus::MaxPoint)
                self->ClosePopupMenu();
            else
                self->Bind();
        });
        break;
    }
    default:
        break;
    }
}

// Follows the same order of checks as the one-level button, but asks for as many levels as
// possible in one request. Missing conditions or points leave the popup open under the toast.
void UIDivinePowerLearnSubSkillPopup::OnClickedMaxLevelButton() {
    Model::User* user = CurrentUser();
    Controller::GameController* game = Controller::RunningGame();
    if (!subSkillData || user == nullptr || game == nullptr) return;
    const int32_t id = subSkillData->ID();
    switch (user->DivinePower().GetLearnSubSkillStatus(id)) {
    case DivinePowerLearnSkillStatus::Insufficient:
        Toast(static_cast<int32_t>(Model::ToastTrait::NoConditionDivinePower));
        break;
    case DivinePowerLearnSkillStatus::Learnable:
    case DivinePowerLearnSkillStatus::Enhanceable: {
        if (user->DivinePower().RemainPoint() < 1) {
            Toast(static_cast<int32_t>(Model::ToastTrait::NoPointDivinePower));
            break;
        }
        Motor::Ref<UIDivinePowerLearnSubSkillPopup> self(this);
        Completed completed = completedReqeuestUse;
        game->DivinePower().RequestMaxLevelSubSkill(id, [self, completed](bool accepted) {
            if (completed) completed(accepted);
            if (self) self->Bind();
        });
        // The popup closes as soon as the request is sent and does not wait for the answer. The
        // callback still informs the opener and redraws the popup object if it exists.
        ClosePopupMenu();
        break;
    }
    default:
        ClosePopupMenu();
        break;
    }
}

std::string UIDivinePowerLearnSubSkillPopup::Title() const {
    return TextOf(titleLabel);
}
std::string UIDivinePowerLearnSubSkillPopup::Point() const {
    return TextOf(pointLabel);
}
std::string UIDivinePowerLearnSubSkillPopup::Description() const {
    return TextOf(descLabel);
}
std::string UIDivinePowerLearnSubSkillPopup::LearnText() const {
    return TextOf(learnLabel);
}

void UIDivinePowerLearnSkillPopup::Toast(int32_t trait) {
    Controller::GameController* game = Controller::RunningGame();
    if (game != nullptr && game->Presenter().ShowToast)
        game->Presenter().ShowToast(static_cast<Model::ToastTrait>(trait), std::string(), std::string(), 0);
    else if (UIManager::Verify())
        UIManager::Instance()->ShowToast(static_cast<Model::ToastTrait>(trait), "", "", 0);
}

// True only if the skill can be used now. A running cool-down and a skill that is not available
// each raise their own toast; a missing skill or user and any other state return false without a
// message.
bool UIDivinePowerLearnSkillPopup::CheckUsable() {
    Model::User* user = CurrentUser();
    if (!skill || user == nullptr) return false;
    double remain = 0;
    switch (user->DivinePower().GetUseSkillStatus(skill->ID(), remain)) {
    case DivinePowerUseSkillState::Usable:
        return true;
    case DivinePowerUseSkillState::CoolingTime:
        Toast(static_cast<int32_t>(Model::ToastTrait::CooltimeDivinePower));
        return false;
    case DivinePowerUseSkillState::None:
        Toast(static_cast<int32_t>(Model::ToastTrait::LockedDivinePower));
        return false;
    default:
        return false;
    }
}

// Sends what the trait stands for and then closes. In Ok mode the skill is at its maximum, which
// falls to the default case, so nothing is sent and the click only closes.
void UIDivinePowerLearnSkillPopup::OnClickButton() {
    Model::User* user = CurrentUser();
    Controller::GameController* game = Controller::RunningGame();
    if (skill && user != nullptr && game != nullptr) {
        const int32_t id = skill->ID();
        Completed completed = onCompleted;
        if (buttonTrait == ButtonTrait::Use) {
            // The callback captures only the opener's function and not the popup, so it does not
            // matter that the popup is closed before the answer arrives.
            if (CheckUsable())
                game->DivinePower().RequestUseSkill(
                    id, [completed](bool accepted, std::shared_ptr<const Model::Reward> reward) {
                        if (completed) completed(accepted, std::move(reward));
                    });
        } else {
            switch (user->DivinePower().GetLearnSkillStatus(id)) {
            case DivinePowerLearnSkillStatus::Insufficient:
                Toast(static_cast<int32_t>(Model::ToastTrait::NoConditionDivinePower));
                break;
            case DivinePowerLearnSkillStatus::Learnable:
                if (user->DivinePower().RemainPoint() < 1)
                    Toast(static_cast<int32_t>(Model::ToastTrait::NoPointDivinePower));
                else
                    game->DivinePower().RequestLearnSkill(id, [completed](bool accepted) {
                        // Learning brings no reward, so null fills the second argument of the
                        // callback that learning and using share.
                        if (completed) completed(accepted, nullptr);
                    });
                break;
            default:
                break;
            }
        }
    }
    // Reached on every path, including those that only raised a toast. Unlike the sub-skill popup,
    // this one never stays open after a click.
    ClosePopupMenu();
}

} // namespace Tarnwick::Skarvo::Client
