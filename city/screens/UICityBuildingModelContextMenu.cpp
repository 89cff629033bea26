/*
 * Fills a ring of up to six buttons for a target model and runs the chosen action on it. Awake
 * collects the template's buttons once; SetContextMenu then matches actions to them by position,
 * so entry i of the action, icon, name and tracker lists belongs to button i + 1. A SpeedupCash
 * entry turns on the cash price, which sits on the second button, and the fourth button can carry
 * a boost count and countdown for certain building families. LateUpdate refreshes price and
 * countdown while the menu is active. A click empties the action list, so SetContextMenu must run
 * before the next use.
 */
#include "city/screens/UICityBuildingModelContextMenu.h"

#include "app/assets/AssetAssist.h"
#include "city/buildings/BuildingGuidance.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModel.h"
#include "core/Logger.h"
#include "core/TimeHelper.h"
#include "data/Building.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/NodeLookup.h"
#include "engine/RectTransform.h"
#include "hud/UIBaseHUD.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/UISound.h"
#include "ui/effects/UIEffectGrayScale.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Skarvo::Model::FunctionType;
using Skarvo::Model::ModifierTrait;

// Ties a building family to the production trait whose buff is tested and to the inventory item
// whose number is shown. For family 1120100 that is ProductionFoodRate and item 1620603; a family
// without a row gets no boost count.
struct BoostRow {
    int32_t familyID;
    ModifierTrait trait;
    int32_t itemID;
};
constexpr BoostRow BoostRows[] = {
    {1120100, ModifierTrait::ProductionFoodRate, 1620603},
    {1120200, ModifierTrait::ProductionWoodRate, 1620703},
    {1120300, ModifierTrait::ProductionIronRate, 1620803},
    {1120400, ModifierTrait::ProductionManaRate, 1620903},
};

// Pads on the left only: 7 becomes "07", while 123 stays "123", so long hour counts are not cut.
std::string TwoDigits(int64_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

} // namespace

// The count picks the template, so it should match the number of actions given to SetContextMenu:
// 3 gives the path ending in "ContextMenu_Select_3ea".
std::string UICityBuildingModelContextMenu::AssetPath(int32_t count) {
    return "UI_Prefabs/ContextMenu/ContextMenu_Select_" + std::to_string(count) + "ea";
}

void UICityBuildingModelContextMenu::Awake() {
    UIContextMenu::Awake();
    Motor::Transform* function = FindChild("Group_Function", transform());
    // Group_Function is found under this node first and then moved under Parent, which is why
    // SetContextMenu later searches for it from Parent. The pointer found here stays in use for
    // the lookups below.
    if (function != nullptr && Parent.Get() != nullptr) function->SetParent(Parent.Get(), false);
    Motor::Transform* group = function != nullptr ? FindChild("Group_btn", function) : nullptr;
    if (auto* rect = group != nullptr ? dynamic_cast<Motor::RectTransform*>(group) : nullptr) {
        buttonGroup = rect;
        // Kept as the fixed reference for SetContextMenu, which shifts the pivot from this value
        // and not from the current one, so repeated openings do not add up.
        OriginPivotPos = Motor::Vector3(rect->pivot().x, rect->pivot().y, 0.0f);
    }
    static constexpr const char* Names[6] = {"01_btn", "02_btn", "03_btn", "04_btn", "05_btn", "06_btn"};
    for (int32_t k = 1; k <= 6; ++k) {
        // A menu's template carries as many buttons as its kind has entries ("_2ea" two, ...).
        Motor::NodeLookup::Optional optional;
        Motor::Transform* button = group != nullptr ? FindChild(Names[k - 1], group) : nullptr;
        if (button == nullptr) continue;
        // Registration appends to the lists while the click carries k, so the two agree only if
        // the template numbers its buttons from 01 without gaps.
        RegisterButton(button, k);
        // The cash price is looked up on the second button only. In templates without Text_Count
        // its fields stay empty and the price code skips them.
        if (k == 2) {
            if (Motor::Transform* count = FindChild("Text_Count", button)) {
                shortenCashParent = count->gameObject();
                shortenCashLabel = FindLabel("Time_Text", count);
                if (Motor::Transform* icon = FindChild("Icon", count)) shortenCashIcon = icon->gameObject();
            }
        }
    }
    if (Motor::Transform* title = function != nullptr ? FindChild("Title", function) : nullptr)
        titleText = FindLabel("Text", title);
    if (Motor::Transform* first = group != nullptr ? FindChild("01_btn", group) : nullptr)
        functionName = FindLabel("Text", first);
}

// Each call appends exactly one element to the icon, name and tracker lists, a null where the
// image or label is absent. Skipping the null would shift the later buttons against their actions.
void UICityBuildingModelContextMenu::RegisterButton(Motor::Transform* node, int32_t k) {
    if (Button* button = FindButton(node))
        button->SetAction([this, k](void*, EventArgs<>&) { OnClickAction(k); });
    Motor::Transform* iconNode = FindChild("Icon_Node", node);
    Motor::Transform* textNode = FindChild("Text_Node", node);
    _actionIcons.push_back(iconNode != nullptr ? FindImage("Icon", iconNode) : nullptr);
    _actionNames.push_back(textNode != nullptr ? FindLabel("Text", textNode) : nullptr);
    // The tracker's TargetName is not set here, because it depends on the action that
    // SetContextMenu places on this button.
    auto* tracker = node->gameObject()->GetOrAddComponent<GuidanceTracker>();
    tracker->IsUI = true;
    actionTrackers.push_back(tracker);
}

// Null when the template has no Group_btn or that node is not a RectTransform; SetContextMenu
// checks for it before moving the pivot.
Motor::RectTransform* UICityBuildingModelContextMenu::ButtonGroup() const {
    return buttonGroup.Get();
}

// Assigns the actions to the buttons in the map's order and then sets up the cash price and the
// title. The ring is reused, so the action list, the boost count and the `upgrade` flag are reset
// before the loop.
void UICityBuildingModelContextMenu::SetContextMenu(Client::Scenes::Model* targetModel,
                                                    const ActionMap& actions) {
    SetCurrentStructureModel(targetModel);
    Motor::Transform* fourth = nullptr;
    if (Motor::Transform* root = Parent.Get())
        if (Motor::Transform* function = FindChild("Group_Function", root))
            fourth = FindChild("04_btn", function);
    boostCount = nullptr;
    if (fourth != nullptr)
        if (Motor::Transform* iconNode = FindChild("Icon_Node", fourth))
            if (Motor::Transform* count = FindChild("Num_Count", iconNode)) {
                boostCount = count->gameObject();
                count->gameObject()->SetActive(false);
            }
    upgrade = false;
    _actionList.clear();
    int32_t i = 0;
    for (const auto& [type, action] : actions) {
        const auto value = static_cast<int32_t>(type);
        // A rejected type does not advance i, so no button is left blank: with values 5, 95 and
        // 12, the first button gets 5 and the second gets 12.
        if (value < 1 || value > 90) {
            Logger::Error("====== Error - UIContextMenuCanvas::SetContextMenu - FunctionType Error");
            continue;
        }
        _actionList.push_back(action);
        const std::string name = Skarvo::Model::ToString(type);
        // The lists can be shorter than the map, hence the bounds checks. If the sprite does not
        // load, the button keeps the image it had.
        if (i < static_cast<int32_t>(_actionIcons.size()) && _actionIcons[i] != nullptr)
            if (auto sprite = AssetAssist::LoadSprite("UI_Img/Icon/Icon_128_" + name))
                _actionIcons[i]->SetImage(sprite);
        if (i < static_cast<int32_t>(_actionNames.size()) && _actionNames[i] != nullptr)
            _actionNames[i]->SetLabel(TextKey::Get(name));
        if (i < static_cast<int32_t>(actionTrackers.size())) actionTrackers[i]->TargetName = "Context" + name;
        SetOnBoostCount(i, fourth, targetModel);
        // Only notes that a price is wanted; whether there is time left to pay for is decided
        // after the loop.
        if (type == FunctionType::SpeedupCash) upgrade = true;
        ++i;
    }
    Motor::RectTransform* group = ButtonGroup();
    if (upgrade) {
        auto* building = dynamic_cast<BuildingModel*>(targetModel);
        // The price is worked out from a queue descriptor: for a building that is its slot model,
        // for other targets the target itself.
        queueHelper =
            building != nullptr ? static_cast<Client::Scenes::Model*>(building->OwnSlotModel()) : targetModel;
        RefreshShortenCash();
        // Tested a second time because RefreshShortenCash clears the flag when there is no running
        // queue or no time left, and then the price must stay hidden.
        if (upgrade) {
            if (Motor::GameObject* parent = shortenCashParent.Get()) parent->SetActive(true);
            // Raises the pivot by half the group's height to go with the shown price: an original
            // y of 0.5 becomes 1.0.
            if (group != nullptr) group->SetPivot(Motor::Vector2(OriginPivotPos.x, OriginPivotPos.y + 0.5f));
        }
    } else {
        if (Motor::GameObject* parent = shortenCashParent.Get()) parent->SetActive(false);
        // A use without a cash price puts the group back where the ring was made with it.
        if (group != nullptr) group->SetPivot(Motor::Vector2(OriginPivotPos.x, OriginPivotPos.y));
    }
    if (Label* title = titleText.Get())
        title->SetLabel(targetModel != nullptr ? targetModel->Name() : std::string());
}

void UICityBuildingModelContextMenu::SetOnBoostCount(int32_t i, Motor::Transform* fourth,
                                                     Client::Scenes::Model* target) {
    if (Image* shown = timer.Get()) shown->gameObject()->SetActive(false);
    timer = nullptr;
    if (Image* gray = grayicon.Get())
        if (auto* effect = gray->gameObject()->GetComponent<UIEffectGrayScale>()) effect->SetEnabled(false);
    // The index counts from zero, so 3 is the fourth button, the only one with a boost count.
    if (i != 3 || fourth == nullptr) return;
    Button* button = FindButton(fourth);
    if (button != nullptr) button->SetInteractable(true);
    auto* building = dynamic_cast<BuildingModel*>(target);
    auto row = building != nullptr ? building->Building() : nullptr;
    if (!row || boostCount.Get() == nullptr) return;
    const BoostRow* boost = nullptr;
    for (const BoostRow& candidate : BoostRows)
        if (candidate.familyID == row->FamilyID()) boost = &candidate;
    if (boost == nullptr) return;
    Motor::GameObject* count = boostCount.Get();
    count->SetActive(true);
    Label* countLabel = FindLabel("Text", count->transform());
    if (countLabel == nullptr) return;
    Skarvo::Model::User* user = UIBaseHUD::CurrentUser();
    if (!user) return;
    // While the buff runs the button is disabled and grayed and shows the time left; otherwise it
    // can be pressed and its timer is hidden.
    if (user->Buff().IsActive(boost->trait, TimeHelper::Now())) {
        if (button != nullptr) button->SetInteractable(false);
        if (grayicon.Get() == nullptr) grayicon = FindImage("Icon", fourth);
        if (Image* gray = grayicon.Get()) {
            auto* effect = gray->gameObject()->GetComponent<UIEffectGrayScale>();
            // The gray effect is added the first time it is needed and found again on later uses.
            if (effect == nullptr) effect = gray->gameObject()->AddComponent<UIEffectGrayScale>();
            effect->SetEnabled(true);
        }
        timer = FindImage("Timer", fourth);
        if (Image* shown = timer.Get()) {
            shown->gameObject()->SetActive(true);
            timerText = FindLabel("Text", shown->transform());
            if (Label* text = timerText.Get()) text->gameObject()->SetActive(true);
            // The trait has to be set and the timer image active before the call below, since
            // RefreshBoostTimer reads the one and returns early without the other. Calling it here
            // fills the text at once instead of at the next LateUpdate.
            updaterate = boost->trait;
            RefreshBoostTimer();
        }
        updaterate = boost->trait;
    } else {
        if (button != nullptr) button->SetInteractable(true);
        timer = FindImage("Timer", fourth);
        if (Image* hidden = timer.Get()) hidden->gameObject()->SetActive(false);
    }
    const int32_t owned = user->Inventory().GetItemCount(boost->itemID);
    // The number of held items is shown whether or not the buff runs; with none held the whole
    // count node is hidden rather than showing 0.
    if (owned != 0)
        countLabel->SetLabel(std::to_string(owned));
    else
        count->SetActive(false);
}

// Cheap to call each frame: it returns at once unless a timer image is active.
void UICityBuildingModelContextMenu::RefreshBoostTimer() {
    Image* shown = timer.Get();
    Label* text = timerText.Get();
    if (shown == nullptr || text == nullptr || !shown->gameObject()->activeSelf()) return;
    Skarvo::Model::User* user = UIBaseHUD::CurrentUser();
    if (!user) return;
    // Ticks are cut down to whole seconds and held at 0 or more, so a buff that has ended reads
    // "00:00:00". With 3725 seconds left the parts are 1, 62 % 60 = 2 and 5, giving "01:02:05".
    const int64_t left =
        std::max<int64_t>(0, (user->Buff().GetEndTime(updaterate).Ticks() - TimeHelper::Now().Ticks()) /
                                 TimeSpan::TicksPerSecond);
    text->SetLabel(TwoDigits(left / 3600) + ":" + TwoDigits(left / 60 % 60) + ":" + TwoDigits(left % 60));
}

// Works out the price from the time left, so it follows the queue as it runs. Once there is no
// processor, time or user, it hides the price and clears `upgrade`; later frames then return at
// once until SetContextMenu sets the flag again.
void UICityBuildingModelContextMenu::RefreshShortenCash() {
    if (!upgrade) return;
    auto* descriptor = dynamic_cast<ICityQueueDescriptor*>(queueHelper.Get());
    auto processor = descriptor != nullptr ? descriptor->GetQueueProcessor() : nullptr;
    Skarvo::Model::User* user = UIBaseHUD::CurrentUser();
    if (!processor || processor->RemainTime() <= 0 || !user) {
        if (Motor::GameObject* parent = shortenCashParent.Get()) parent->SetActive(false);
        upgrade = false;
        return;
    }
    const int32_t cash = user->GetShortenCash(processor->RemainTime(), processor->FreeSeconds());
    // A price of 0 is written as the translated free text, and the currency icon is hidden with
    // it.
    if (Label* label = shortenCashLabel.Get())
        label->SetLabel(cash != 0 ? UITextExtension::AsOmittedString(cash)
                                  : Localization::Translator::Get("$$Free"));
    if (Motor::GameObject* icon = shortenCashIcon.Get()) icon->SetActive(cash != 0);
}

// Only this class's refreshes depend on the menu being active; the base update runs in either
// case.
void UICityBuildingModelContextMenu::LateUpdate() {
    if (gameObject()->activeInHierarchy()) {
        RefreshBoostTimer();
        RefreshShortenCash();
    }
    UIContextMenu::LateUpdate();
}

// A button without an action, such as k = 4 with three actions, still hides and clears the ring
// but runs nothing. Clear comes after the lookup because it empties the list.
void UICityBuildingModelContextMenu::OnClickAction(int32_t k) {
    Hide(true);
    UISound::PlayPopEffect("UI_Confirm");
    if (static_cast<int32_t>(_actionList.size()) >= k) {
        // The action may open another screen that reuses this ring: it runs on its own copy.
        Action action = _actionList[k - 1];
        if (action) action(TargetModel.Get());
    }
    Clear();
}

// Drops the actions together with whatever they captured, so a later click finds none to run.
// Buttons, icons, names and trackers stay, since Awake fills them only once.
void UICityBuildingModelContextMenu::Clear() {
    UIContextMenu::Clear();
    _actionList.clear();
    if (Label* title = titleText.Get()) title->SetLabel("");
}

} // namespace Tarnwick::Skarvo::Client
