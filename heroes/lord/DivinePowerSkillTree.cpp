/*
 * Builds the divine-power screen: tabs for the traits, the selected trait's skills as rows, and
 * under each skill its tiers with sub-skill icons. Data flows down through Bind calls, from the
 * screen to rows, tiers and icons, each reading the current user's points. A click on an icon
 * opens a learning popup obtained from the screen, and the result travels back up through the
 * StatusChangedAction callbacks until StatusChangedHandler refreshes rows, tabs and free points.
 * The Bind methods of the items call Awake themselves, so a guard flag keeps the lookup of
 * controls to one run. Resetting all points also starts and ends here.
 */
#include "heroes/lord/DivinePowerSkillTree.h"

#include <exception>
#include <string>
#include <utility>

#include "app/assets/AssetAssist.h"
#include "controllers/DivinePowerController.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "core/StringFormat.h"
#include "data/DivinePower.h"
#include "data/DivinePowerSkill.h"
#include "data/DivinePowerSkillTier.h"
#include "data/DivinePowerSubSkill.h"
#include "data/TextKey.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "heroes/lord/DivinePowerPopups.h"
#include "model/user/User.h"
#include "model/user/UserDivinePowerComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::UserComponents::DivinePowerLearnSkillStatus;

namespace {
// Gives a borrowed pointer, or null without a running game or a user. It is asked for anew at each
// bind, so the items hold no user of their own.
Model::User* CurrentUser() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr && game->CurrentUser() ? game->CurrentUser().get() : nullptr;
}
std::string TextOf(const UICache<Label>& label) {
    Label* shown = label.Get();
    return shown != nullptr ? shown->Text().value_or("") : "";
}
// An empty name, a missing image or a sprite that fails to load leaves the picture as it was, so
// an icon is not blanked by incomplete data.
void ShowSprite(Image* image, const std::string& name) {
    if (image == nullptr || name.empty()) return;
    if (auto sprite = AssetAssist::LoadSprite("UI_DivinePower/" + name)) image->SetImage(sprite);
}
// Accepts null: the cast then yields null and nothing happens, so callers can pass a cache's
// content unchecked.
void Relayout(Motor::Transform* root) {
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(root))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}
// Uses a T that already sits under the holder and makes one from the asset only if there is none,
// so the holder does not end up with two. The result is null without a holder, and may be null if
// the asset cannot be made.
template <class T> T* Placed(const char* path, Motor::Transform* holder) {
    if (holder == nullptr) return nullptr;
    if (auto* found = holder->GetComponentInChildren<T>(true)) return found;
    return AssetAssist::Instantiate<T>(path, holder);
}
} // namespace

// ---- icons ----

void DivinePowerSkillIcon::Awake() {
    UIMonoObject::Awake();
    // Bind calls Awake directly, because it may run before the engine does. The flag makes the
    // second of the two runs stop here, so the lookup and the button setup are done once.
    if (found) return;
    found = true;
    iconImage = FindImage("Icon_Skill", transform());
    pointLabel = FindLabel("Text", transform());
    if (Button* button = FindButton("Icon_Skill", transform()))
        button->SetAction([this](void*, EventArgs<>&) { OnClick(); });
}

// Stores the skill, draws the part that does not depend on the user and then adds the user's
// state. The text 0/1 is written first because BindUser returns early when there is no user and
// would otherwise leave an old text.
void DivinePowerSkillIcon::Bind(std::shared_ptr<const Model::DivinePowerSkill> skill) {
    Awake();
    cache = std::move(skill);
    if (!cache) return;
    ShowSprite(iconImage.Get(), cache->Icon());
    if (Label* label = pointLabel.Get()) label->SetLabel("0/1");
    BindUser();
}

// Redraws only what the user's status changes: the point text and the greying. A skill has one
// point, so MaxPoint reads 1/1, and Learnable and Insufficient read 0/1; another status keeps the
// text that is there.
void DivinePowerSkillIcon::BindUser() {
    Model::User* user = CurrentUser();
    if (!cache || user == nullptr) return;
    const auto status = user->DivinePower().GetLearnSkillStatus(cache->ID());
    if (Label* label = pointLabel.Get()) {
        if (status == DivinePowerLearnSkillStatus::MaxPoint)
            label->SetLabel("1/1");
        else if (status == DivinePowerLearnSkillStatus::Learnable ||
                 status == DivinePowerLearnSkillStatus::Insufficient)
            label->SetLabel("0/1");
    }
    if (Image* image = iconImage.Get())
        image->SetIsGrayScaled(DivinePowerSkillStatusExtension::SkillIsGrayScaled(status));
}

void DivinePowerSkillIcon::OnClick() {
    if (!cache) return;
    // The icon does not own a popup; it asks the screen above it for the shared one. An icon
    // placed outside that screen finds no parent of this type, and a click then does nothing.
    auto* tree = dynamic_cast<UIDivinePowerPopup*>(GetComponentInParent<UIDivinePowerPopup>(true));
    UIDivinePowerLearnSkillPopup* popup = tree != nullptr ? tree->LearnSkillPopup() : nullptr;
    if (popup == nullptr) return;
    // Switching tabs destroys the skill rows and their icons, which can happen before the answer
    // arrives. The Ref is tested in the callback for that reason.
    Motor::Ref<DivinePowerSkillIcon> self(this);
    popup->OpenLearnPopup(cache, [self](bool, std::shared_ptr<const Model::Reward>) {
        if (self && self->StatusChangedAction) self->StatusChangedAction();
    });
}

std::string DivinePowerSkillIcon::Point() const {
    return TextOf(pointLabel);
}

void DivinePowerSubSkillIcon::Awake() {
    UIMonoObject::Awake();
    if (found) return;
    found = true;
    // Here the image and the button are on the icon's own node, unlike the skill icon, which finds
    // both on a child.
    iconImage = FindImage(transform());
    pointLabel = FindLabel("Point", transform());
    if (Button* button = FindButton(transform()))
        button->SetAction([this](void*, EventArgs<>&) { OnClick(); });
}

// Only the ID is kept, and the data is looked up again by that ID whenever it is needed. The
// maximum is written at once so that the label is right even without a user.
void DivinePowerSubSkillIcon::Bind(const Model::DivinePowerSubSkill& subSkill) {
    Awake();
    subSkillID = subSkill.ID();
    ShowSprite(iconImage.Get(), subSkill.Icon());
    if (Label* label = pointLabel.Get()) label->SetLabel("0/" + std::to_string(subSkill.MaxPoint()));
    BindUser();
}

void DivinePowerSubSkillIcon::BindUser() {
    Model::User* user = CurrentUser();
    // The existence test must stay ahead of the lookup, because the result is used below without a
    // null check.
    if (user == nullptr || !Model::DivinePower::ExistSubSkill(subSkillID)) return;
    const auto sub = Model::DivinePower::GetSubSkill(subSkillID);
    const auto status = user->DivinePower().GetLearnSubSkillStatus(subSkillID);
    const bool learned =
        status == DivinePowerLearnSkillStatus::Enhanceable || status == DivinePowerLearnSkillStatus::MaxPoint;
    if (Label* label = pointLabel.Get())
        label->SetLabel(std::to_string(learned ? user->DivinePower().GetUsedSubSkillPoint(subSkillID) : 0) +
                        "/" + std::to_string(sub->MaxPoint()));
    if (Image* image = iconImage.Get())
        image->SetIsGrayScaled(DivinePowerSkillStatusExtension::SubSkillIsGrayScaled(status));
}

void DivinePowerSubSkillIcon::OnClick() {
    // Covers an icon that was never bound, or whose ID has no data, before the lookup is passed on
    // to the popup.
    if (!Model::DivinePower::ExistSubSkill(subSkillID)) return;
    auto* tree = GetComponentInParent<UIDivinePowerPopup>(true);
    UIDivinePowerLearnSubSkillPopup* popup = tree != nullptr ? tree->LearnSubSkillPopup() : nullptr;
    if (popup == nullptr) return;
    Motor::Ref<DivinePowerSubSkillIcon> self(this);
    popup->Open(Model::DivinePower::GetSubSkill(subSkillID), [self](bool changed) {
        // The change is passed on only if the request was accepted and the icon still exists, so a
        // refused request causes no refresh of the screen.
        if (changed && self && self->StatusChangedAction) self->StatusChangedAction();
    });
}

std::string DivinePowerSubSkillIcon::Point() const {
    return TextOf(pointLabel);
}

// ---- rows ----

void DivinePowerTierListItem::Awake() {
    UIMonoObject::Awake();
    if (found) return;
    found = true;
    tierLabel = FindLabel("Tier", transform());
    // The slots in the asset are numbered from 1 while the arrays start at 0, so k = 0 looks for
    // Skill1. A slot that is not found is skipped and its two caches stay empty, which Bind allows
    // for.
    for (int32_t k = 0; k < SlotCount; ++k) {
        Motor::Transform* slot = FindChild("Skill" + std::to_string(k + 1), transform());
        if (slot == nullptr) continue;
        subSkillIconRoots[k] = slot->gameObject();
        subSkillIcons[k] = Placed<DivinePowerSubSkillIcon>(DivinePowerSubSkillIcon::AssetPath, slot);
        if (DivinePowerSubSkillIcon* icon = subSkillIcons[k].Get()) {
            icon->Awake();
            // The icon's handler reads this row's StatusChangedAction when it fires, not when it
            // is set up. The owner can therefore assign the row's action after Awake, as the skill
            // row does.
            icon->StatusChangedAction = [this] {
                if (StatusChangedAction) StatusChangedAction();
            };
        }
    }
}

std::string DivinePowerTierListItem::TierText() const {
    Label* label = tierLabel.Get();
    return label != nullptr ? label->Text().value_or("") : "";
}

// Binds one tier to a fixed set of slots. The slots are reused and not remade, so each one is
// switched on or off on every call.
void DivinePowerTierListItem::Bind(std::shared_ptr<const Model::DivinePowerSkillTier> tier) {
    Awake();
    cache = std::move(tier);
    if (!cache) return;
    if (Label* label = tierLabel.Get()) {
        // The box names what its number counts: "Tier 2", not a bare "2".
        const std::string number = UITextExtension::AsCommaString(cache->Tier());
        // The plain number is the fallback: if the translated format cannot be read, the label
        // still shows the tier.
        std::string text = number;
        try {
            text = StringFormat::Format(Localization::Translator::Get("$$Tier {0}"), {FormatArg(number)});
        } catch (const std::exception&) {
        }
        label->SetLabel(text);
    }
    const auto& subs = cache->SubSkills();
    const int32_t count = subs ? static_cast<int32_t>(subs->size()) : 0;
    for (int32_t k = 0; k < SlotCount; ++k) {
        // A slot is shown only if the list reaches that far and the entry is not null. With two
        // sub-skills, Skill1 and Skill2 are shown and any later slot is hidden; a tier without a
        // list hides them all.
        const bool shown = k < count && (*subs)[k] != nullptr;
        if (Motor::GameObject* slot = subSkillIconRoots[k].Get()) slot->SetActive(shown);
        if (shown)
            if (DivinePowerSubSkillIcon* icon = subSkillIcons[k].Get()) icon->Bind(*(*subs)[k]);
    }
}

void DivinePowerSkillListItem::Awake() {
    UIMonoObject::Awake();
    if (found) return;
    found = true;
    orderLabel = FindLabel("Head/Image/Text", transform());
    titleLabel = FindLabel("Title", transform());
    if (Motor::Transform* holder = FindChild("IconRoot", transform())) {
        // The icon is created or found under IconRoot once and kept for the life of the row; Bind
        // only gives it another skill.
        icon = Placed<DivinePowerSkillIcon>(DivinePowerSkillIcon::AssetPath, holder);
        if (DivinePowerSkillIcon* made = icon.Get()) made->Awake();
    }
    if (Motor::Transform* root = FindChild("Tiers", transform())) tiersRoot = root->gameObject();
}

// Fills the row for a skill and makes its tier rows. The head and the icon are always redrawn,
// while the tier rows are remade only when the skill is a different one.
void DivinePowerSkillListItem::Bind(std::shared_ptr<const Model::DivinePowerSkill> shown,
                                    std::function<void()> statusChanged) {
    Awake();
    skill = std::move(shown);
    StatusChangedAction = std::move(statusChanged);
    if (!skill) return;
    if (Label* label = orderLabel.Get()) label->SetLabel(UITextExtension::AsCommaString(skill->Order()));
    if (Label* label = titleLabel.Get()) label->SetLabel(skill->Name());
    if (DivinePowerSkillIcon* made = icon.Get()) {
        made->Bind(skill);
        // After the skill itself is learned the row binds itself first and then tells the screen,
        // so the screen's handler finds this row already up to date.
        made->StatusChangedAction = [this] {
            Bind();
            if (StatusChangedAction) StatusChangedAction();
        };
    }
    // For the same skill the existing tier rows are only refreshed. This branch matters because a
    // bind can be started from the handler of one of those rows, and destroying them at that point
    // would remove the object whose code is still running.
    if (cacheSkillID == skill->ID()) {
        for (DivinePowerTierListItem* tier : skillTiers)
            if (tier != nullptr) tier->Refresh();
        return;
    }
    // The rows of the former skill are destroyed before the vector is cleared, since the vector is
    // the only list of them kept here.
    for (DivinePowerTierListItem* tier : skillTiers)
        if (tier != nullptr) Motor::Object::DestroyImmediate(tier->gameObject());
    skillTiers.clear();
    const auto& tiers = skill->Tiers();
    const bool any = tiers && !tiers->empty();
    if (Motor::GameObject* root = tiersRoot.Get()) {
        // A skill without tiers hides the whole area. The data for tiers may be null as well as
        // empty, and both count as none.
        root->SetActive(any);
        if (any)
            for (const auto& tier : *tiers) {
                auto* row = AssetAssist::Instantiate<DivinePowerTierListItem>(
                    DivinePowerTierListItem::AssetPath, root->transform());
                if (row == nullptr) continue;
                row->gameObject()->SetActive(true);
                row->Bind(tier);
                row->StatusChangedAction = [this] {
                    // Points spent in one tier can meet the condition of the next, so every tier
                    // of the skill is refreshed and not only the one that was clicked. The screen
                    // is informed afterwards.
                    for (DivinePowerTierListItem* each : skillTiers)
                        if (each != nullptr) each->Refresh();
                    if (StatusChangedAction) StatusChangedAction();
                };
                skillTiers.push_back(row);
            }
        Relayout(root->transform());
    }
    // Recorded last, once the rows belong to this skill. The test above relies on this ID matching
    // the contents of skillTiers.
    cacheSkillID = skill->ID();
}

void DivinePowerTabListItem::Awake() {
    UIMonoObject::Awake();
    if (found) return;
    found = true;
    iconImage = FindImage("Icon_Skill", transform());
    titleLabel = FindLabel("Name", transform());
    pointLabel = FindLabel("Text", transform());
    if (Motor::Transform* mark = FindChild("Effect", transform())) {
        selectedTag = mark->gameObject();
        // The selection mark starts hidden, so a tab that has not been bound does not look
        // selected.
        mark->gameObject()->SetActive(false);
    }
    if (Motor::Transform* cover = FindChild("Dimmed", transform())) dimmed = cover->gameObject();
    if (Button* button = FindButton(transform()))
        button->SetAction([this](void*, EventArgs<>&) {
            // The tab does not select itself; it reports its trait, and the screen then binds all
            // tabs again with the new selection.
            if (selectedAction) selectedAction(trait);
        });
}

void DivinePowerTabListItem::Bind(Model::DivinePowerTrait shown, bool isSelected,
                                  std::function<void(Model::DivinePowerTrait)> action) {
    Awake();
    trait = shown;
    selected = isSelected;
    selectedAction = std::move(action);
    // A trait without data keeps its old picture and texts, but the selection marks below are
    // still set.
    if (Model::DivinePower::Exist(trait)) {
        const auto power = Model::DivinePower::Get(trait);
        ShowSprite(iconImage.Get(), power->Icon());
        if (Label* label = titleLabel.Get()) label->SetLabel(power->Name());
        if (Model::User* user = CurrentUser())
            if (Label* label = pointLabel.Get())
                label->SetLabel(std::to_string(user->DivinePower().GetUsedPoint(trait)));
    }
    // The mark and the cover are opposites: the selected tab shows the mark and no cover, the
    // others the reverse.
    if (Motor::GameObject* mark = selectedTag.Get()) mark->SetActive(selected);
    if (Motor::GameObject* cover = dimmed.Get()) cover->SetActive(!selected);
}

std::string DivinePowerTabListItem::Point() const {
    return TextOf(pointLabel);
}

// ---- the screen ----

void UIDivinePowerPopup::Awake() {
    FullPopupBase::Awake();
    Initialize();
}

void UIDivinePowerPopup::Initialize() {
    // Both Awake and OpenPopupMenu come through here, in whichever order they run. Without the
    // flag a second pass would add another set of tabs and a second Closed handler, and
    // OnClosedAction would then run twice at each close.
    if (initialized) return;
    initialized = true;
    if (Motor::Transform* bar = FindChild("Group_Point", transform())) {
        remainPointLabel = FindLabel("Text_Point", bar);
        if (Button* button = FindButton("Btn_Reset", bar)) {
            resetButton = button;
            resetPriceLabel = FindLabel("Price", button->transform());
            button->SetAction([this](void*, EventArgs<>&) { OnClickedResetButton(); });
        }
    }
    if (Label* price = resetPriceLabel.Get())
        price->SetLabel(UITextExtension::AsCommaString(
            Model::UserComponents::UserDivinePowerComponent::ResetCashPrice()));
    if (Button* close = FindButton("Group_Top/btn_Close", transform()))
        close->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(); });
    if (Motor::Transform* root = FindChild("Tabs/Viewport/Content", transform())) tabRoot = root;
    if (Motor::Transform* root = FindChild("Skills/Viewport/Content", transform())) skillRoot = root;
    // This order is the order of the tabs on screen, and BindTabs pairs tab and trait by index.
    tabData = {Model::DivinePowerTrait::Development, Model::DivinePowerTrait::War,
               Model::DivinePowerTrait::Support};
    if (Motor::Transform* root = tabRoot.Get())
        for (std::size_t i = 0; i < tabData.size(); ++i)
            if (auto* tab = AssetAssist::Instantiate<DivinePowerTabListItem>(
                    DivinePowerTabListItem::AssetPath, root)) {
                tab->gameObject()->SetActive(true);
                tabs.push_back(tab);
            }
    BindTabs();
    Relayout(tabRoot.Get());
    Closed.Add([this](void*, EventArgs<>&) {
        if (OnClosedAction) OnClosedAction();
    });
}

// Gives each tab its trait and marks the one that equals selectedTrait. It also redraws the used
// points of each trait, which is why it runs after every change of status and not just on a change
// of tab.
void UIDivinePowerPopup::BindTabs() {
    for (std::size_t i = 0; i < tabs.size() && i < tabData.size(); ++i)
        tabs[i]->Bind(tabData[i], tabData[i] == selectedTrait,
                      [this](Model::DivinePowerTrait trait) { SelectTrait(trait); });
}

// Each opening starts on the Development tab, whichever was selected before. The free points are
// bound separately because choosing a trait does not touch them.
void UIDivinePowerPopup::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    Initialize();
    SelectTrait(Model::DivinePowerTrait::Development);
    BindRemainPoint();
}

void UIDivinePowerPopup::SelectTrait(Model::DivinePowerTrait trait) {
    // Must be set before BindTabs, which compares each tab with it to place the selection mark.
    selectedTrait = trait;
    BindTabs();
    if (Model::DivinePower::Exist(trait)) BindSkills(*Model::DivinePower::Get(trait));
}

// Throws away the rows of the former trait and makes new ones for this power. The old rows go
// first, so a power without a skill list leaves the area empty instead of showing another trait's
// skills.
void UIDivinePowerPopup::BindSkills(const Model::DivinePower& power) {
    for (DivinePowerSkillListItem* row : skills)
        if (row != nullptr) Motor::Object::DestroyImmediate(row->gameObject());
    skills.clear();
    const auto& list = power.Skills();
    const std::size_t count = list ? list->size() : 0;
    const std::string name = power.Name(), rows = std::to_string(count);
    LogAssist::Info("BindSKills {0}.[{1}]", {name, rows});
    Motor::Transform* root = skillRoot.Get();
    if (root == nullptr || !list) return;
    for (const auto& skill : *list) {
        auto* row =
            AssetAssist::Instantiate<DivinePowerSkillListItem>(DivinePowerSkillListItem::AssetPath, root);
        if (row == nullptr) continue;
        row->gameObject()->SetActive(true);
        // Each row gets the screen's handler as its outer callback, which is the last step of the
        // chain that starts at an icon.
        row->Bind(skill, [this] { StatusChangedHandler(); });
        skills.push_back(row);
    }
    // One rebuild after the loop, when all rows are present and have their texts and tiers.
    Relayout(root);
}

void UIDivinePowerPopup::BindRemainPoint() {
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    // With no point spent there is nothing to reset, so the button turns grey.
    // OnClickedResetButton reads this grey state as a refusal.
    if (Button* button = resetButton.Get()) button->SetIsGrayScaled(user->DivinePower().TotalUsedPoint() < 1);
    if (Label* label = remainPointLabel.Get()) {
        std::string text = Localization::Translator::Get("$$권능포인트:{0}");
        // A translation the format cannot read is shown as it is.
        try {
            text = StringFormat::Format(
                text, {FormatArg(UITextExtension::AsCommaString(user->DivinePower().RemainPoint()))});
        } catch (const std::exception&) {
        }
        label->SetLabel(text);
    }
}

// The end of the callback chain. It binds the existing rows again and does not go through
// BindSkills, which destroys them: the call can come from inside a row's own handler. Tabs and
// free points follow, as learning changes both.
void UIDivinePowerPopup::StatusChangedHandler() {
    for (DivinePowerSkillListItem* row : skills)
        if (row != nullptr) row->Bind();
    BindTabs();
    BindRemainPoint();
}

// Checks that a reset is possible and affordable, then asks the player. Nothing is sent from here;
// the request goes out in ResetStatus once the question is confirmed.
void UIDivinePowerPopup::OnClickedResetButton() {
    Model::User* user = CurrentUser();
    Controller::GameController* game = Controller::RunningGame();
    Button* button = resetButton.Get();
    if (user == nullptr || game == nullptr || (button != nullptr && button->IsGrayScaled())) return;
    // Asked of the user directly as well, since the button may be missing or its grey state may
    // date from before the last change.
    if (user->DivinePower().TotalUsedPoint() < 1) return;
    const int32_t price = Model::UserComponents::UserDivinePowerComponent::ResetCashPrice();
    // Gold equal to the price is enough: with a price of 100, 100 gold goes on to the question and
    // 99 ends in the toast.
    if (user->Inventory().Gold() < price) {
        const std::string cash = Localization::Translator::Get("$$Cash");
        if (game->Presenter().ShowToast)
            game->Presenter().ShowToast(Model::ToastTrait::NoResource, cash, std::string(), 0);
        else if (UIManager::Verify())
            UIManager::Instance()->ShowToast(Model::ToastTrait::NoResource, cash, "", 0);
        return;
    }
    // The question names the price the reset takes.
    Motor::Ref<UIDivinePowerPopup> self(this);
    auto reset = [self] {
        if (self) self->ResetStatus();
    };
    const std::string message = TextKey::Get("ResetDivinePower", {FormatArg(price)});
    // The message popup is preferred because it takes the text and the price. The basic one gets
    // only the key and the action, and if neither hook is set the click has no effect.
    if (game->Presenter().CreateMessagePopup)
        game->Presenter().CreateMessagePopup("ResetDivinePower", message, price, reset);
    else if (game->Presenter().CreateBasicPopup)
        game->Presenter().CreateBasicPopup("ResetDivinePower", reset);
}

void UIDivinePowerPopup::ResetStatus() {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return;
    // Read once and captured, so the amount paid is the one that applied when the request was
    // sent.
    const int32_t price = Model::UserComponents::UserDivinePowerComponent::ResetCashPrice();
    Motor::Ref<UIDivinePowerPopup> self(this);
    // The gold is paid only once the server has accepted the reset: a refused reset costs nothing.
    game->DivinePower().RequestResetAll([self, price](bool accepted) {
        if (accepted)
            if (Model::User* user = CurrentUser()) user->Inventory().PayGold(price, false, true);
        // Runs for a refused reset as well, so the screen shows the user's actual state after
        // either answer.
        if (self) self->StatusChangedHandler();
    });
}

// Looks for the popup in three steps: one the scene already has, then one loaded here before, then
// a new one loaded under the given parent and kept in the cache. Null is returned if there is no
// UI manager and nothing was loaded earlier, so callers must test the result.
template <class T> static T* SharedPopup(UICache<T>& own, const char* path, Motor::Transform* parent) {
    if (UIManager::Verify())
        if (T* scene = UIManager::Instance()->GetScenePopup<T>()) return scene;
    if (own.Get() == nullptr && UIManager::Verify())
        own = UIManager::Instance()->LoadPopupUI<T>(path, parent, true);
    return own.Get();
}

UIDivinePowerLearnSkillPopup* UIDivinePowerPopup::LearnSkillPopup() {
    // The screen's own parent is passed, so a popup loaded here becomes a sibling of the screen
    // and not its child.
    return SharedPopup(learnSkill, UIDivinePowerLearnSkillPopup::AssetPath, transform()->parent());
}

UIDivinePowerLearnSubSkillPopup* UIDivinePowerPopup::LearnSubSkillPopup() {
    return SharedPopup(learnSubSkill, UIDivinePowerLearnSubSkillPopup::AssetPath, transform()->parent());
}

std::string UIDivinePowerPopup::RemainPointText() const {
    return TextOf(remainPointLabel);
}
std::string UIDivinePowerPopup::ResetPriceText() const {
    return TextOf(resetPriceLabel);
}

} // namespace Tarnwick::Skarvo::Client
