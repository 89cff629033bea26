/*
 * Fills the screen a member lands on and turns its presses into events. The content table feeds
 * the list of cells, each cell hands its press back through the action stored in its data, and the
 * popup maps the content's trait to one event. Opening and Refresh run the same two steps, list
 * first and layout second. LateUpdate repeats them when the controller's alliance is no longer the
 * one last drawn.
 */
#include "alliance/AllianceMainPopup.h"

#include <memory>

#include "alliance/AllianceListPopup.h"
#include "alliance/AllianceUIBindHelper.h"
#include "app/assets/AssetAssist.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "data/AllianceContent.h"
#include "data/ItemCurrencyTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/CultureNumber.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using Model::AllianceContentTrait;

// Does nothing while either the table entry or the action is missing, so an unfilled cell can be
// pressed without effect.
void UIAllianceLandingPageItemFactor::Click() const {
    if (content && ClickAction) ClickAction(*content);
}

// Runs for each OnEnter, so the loaded flag keeps the lookups and the button action to a single
// pass. The action reads Data at the moment of the press, which is why a cell given new data later
// needs no new action.
void UIAllianceLandingPageItem::Initialize() {
    if (loaded) return;
    loaded = true;
    name = FindLabel("Text", transform());
    icon = FindImage("Image", transform());
    if (Button* button = FindButton("Button", transform()))
        button->SetAction([this](void*, EventArgs<>&) {
            if (Data) Data->Click();
        });
    // The badge starts hidden; UpdateUI shows it once a count above zero is known.
    notifyCountParent = FindChild("NumBg", transform());
    if (Motor::Transform* badge = notifyCountParent.Get()) {
        notifyCount = FindLabel("Num", badge);
        badge->gameObject()->SetActive(false);
    }
}

// Initialize has to come first, because UpdateUI writes into the labels and images it finds.
void UIAllianceLandingPageItem::OnEnter(const UIAllianceLandingPageItemFactorPtr& data) {
    Initialize();
    Data = data;
    UpdateUI();
}

Motor::GameObject* UIAllianceLandingPageItem::Badge() const {
    return notifyCountParent.Get() ? notifyCountParent.Get()->gameObject() : nullptr;
}

// Draws name and icon, then works out the badge from the content's trait. A prefab without the
// badge node stops before any count is read. The controller comes from the global instance, as a
// cell is not handed one.
void UIAllianceLandingPageItem::UpdateUI() {
    if (!Data || !Data->content) return;
    if (Label* label = name.Get()) label->SetLabel(Data->content->Name());
    if (Image* image = icon.Get()) image->SetImage(AssetAssist::LoadAllianceSprite(Data->content->Icon()));
    Motor::GameObject* badge = Badge();
    if (badge == nullptr) return;
    auto& game = *Controller::GameController::Instance();
    // Contents without a counter of their own stay at 0 through the default case, which hides
    // their badge.
    int32_t count = 0;
    switch (Data->content->Trait()) {
    case AllianceContentTrait::Battle:
        count = AllianceUIBindHelper::BattleCount(game);
        break;
    case AllianceContentTrait::AllianceHelp:
        count = AllianceUIBindHelper::SupportableCount(game);
        break;
    case AllianceContentTrait::AllianceResearch:
        // Before a user is loaded the count is 0, and the badge stays hidden instead of reading
        // through an empty user.
        count = game.CurrentUser() ? game.CurrentUser()->Alliance().ResearchPoint() : 0;
        break;
    case AllianceContentTrait::AllianceTerritory:
        count = game.CurrentUser() ? game.CurrentUser()->Alliance().PreparationPoint() : 0;
        break;
    case AllianceContentTrait::AllianceGift:
        count = AllianceUIBindHelper::OpenableGiftsCount(game);
        break;
    default:
        break;
    }
    badge->SetActive(count > 0);
    if (Label* label = notifyCount.Get()) label->SetLabel(UITextExtension::AsNoticeCount(count));
}

Controller::GameController& AllianceMainPopup::Game() const {
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

// A borrowed pointer, null while the player has no alliance. It is fetched anew for each use; the
// copy kept in shown is compared but not read through.
Model::Alliance* AllianceMainPopup::Alliance() const {
    return Game().Alliance().Alliance().get();
}

void AllianceMainPopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* medal = FindChild("List/MyMedal", transform())) {
        medalCount = FindLabel("Group_Text/Num", medal);
        if (Button* icon = FindButton("Icon", medal))
            icon->SetAction([this](void*, EventArgs<>&) {
                if (Game().Presenter().CreateBasicPopup) Game().Presenter().CreateBasicPopup("HelpMedal", {});
            });
    }
    notice = FindLabel("Notice/Text", transform());
    if (Motor::Transform* node = FindChild("Scroll View", transform())) {
        auto* list = node->gameObject()->GetOrAddComponent<AllianceContentScroll>();
        list->SetItemPrefabPath(UIAllianceLandingPageItem::Path);
        list->SetRowType<UIAllianceLandingPageItem>();
        scroll = list;
    }
    if (auto* placeholder = GetComponentInChildren<UIPrefabInstantiator>(true))
        if (Motor::GameObject* instance = placeholder->Instance()) {
            // The row of the alliance list is reused here. It receives the controller that Game()
            // yields at this moment, so a controller set on the popup afterwards does not reach
            // the row.
            auto* row = instance->GetOrAddComponent<UIAllianceListItem>();
            row->SetGame(&Game());
            leaderInformation = row;
        }
    Motor::Transform* buttons = FindChild("Group_Bottom/Group_Btn", transform());
    struct Entry {
        const char* name;
        SafeEvent<void*, EventArgs<>&>* event;
    };
    // The table is local to Awake, so the button actions capture the event pointer from it and not
    // the entry. The events are members of the popup and outlive the table.
    const Entry entries[] = {{"Btn1", &OpenInvitation}, {"Btn2", &OpenMembers}, {"Btn3", &OpenManage}};
    for (const auto& entry : entries)
        if (Button* button = FindButton(entry.name, buttons))
            button->SetAction([this, event = entry.event](void*, EventArgs<>&) {
                EventArgs<> args;
                event->Raise(this, args);
            });
    // Unlike the other three buttons, chat passes on the button's own sender and arguments, and
    // closes this screen after the event was raised.
    if (Button* chat = FindButton("Btn4", buttons))
        chat->SetAction([this](void* sender, EventArgs<>& args) {
            GoToChat.Raise(sender, args);
            ClosePopupMenu();
        });
}

void AllianceMainPopup::OpenPopupMenu() {
    HelpKey = HelpKeyName;
    FullPopupBase::OpenPopupMenu();
    FillList();
    UpdateLayout();
}

void AllianceMainPopup::Refresh() {
    FillList();
    UpdateLayout();
}

// Builds a fresh set of cell data on each call. The cells carry no knowledge of the popup beyond
// the action that leads back to OnClickContent.
void AllianceMainPopup::FillList() {
    auto rows = std::make_shared<std::vector<UIAllianceLandingPageItemFactorPtr>>();
    for (const auto& content : Model::AllianceContent::Get(Model::AllianceContentCategory::Landing))
        rows->push_back(std::make_shared<UIAllianceLandingPageItemFactor>(UIAllianceLandingPageItemFactor{
            content, [this](const Model::AllianceContent& c) { OnClickContent(c); }}));
    if (AllianceContentScroll* list = scroll.Get()) list->InitData(rows);
}

void AllianceMainPopup::OnClickContent(const Model::AllianceContent& content) {
    EventArgs<> args;
    switch (content.Trait()) {
    case AllianceContentTrait::Battle:
        OpenBattleBriefing.Raise(this, args);
        break;
    case AllianceContentTrait::AllianceHelp:
        OpenAllianceSupport.Raise(this, args);
        break;
    case AllianceContentTrait::AllianceResearch:
        OpenAllianceResearch.Raise(this, args);
        break;
    case AllianceContentTrait::AllianceTerritory:
        OpenTerritory.Raise(this, args);
        break;
    case AllianceContentTrait::AllianceGift:
        OpenGift.Raise(this, args);
        break;
    // A landing entry of the table without a case here is still listed, but pressing it leaves
    // just a warning in the log. New content with a counter also needs a case in the cell's
    // UpdateUI.
    default:
        LogAssist::Warning("No alliance screen for the content " + content.Name());
        break;
    }
}

void AllianceMainPopup::LateUpdate() {
    FullPopupBase::LateUpdate();
    // Compares identity, not contents: opened with no alliance, shown is null; when one arrives
    // the pointers differ, Refresh runs once and stores the new pointer, and the next frame is
    // quiet. An edit inside the same alliance object does not trigger it.
    if (IsOpen && game != nullptr && Alliance() != shown) Refresh();
}

void AllianceMainPopup::UpdateLayout() {
    Model::Alliance* alliance = Alliance();
    // Recorded before the null check. If it were set after, losing the alliance would leave the
    // old pointer here and LateUpdate would refill the list on each frame.
    shown = alliance;
    if (alliance == nullptr) return;
    if (Label* label = notice.Get()) {
        const auto& text = alliance->General().Notice();
        // Both a missing and an empty notice fall back to the translated default text.
        label->SetLabel(text && !text->empty() ? *text
                                               : Localization::Translator::Get("DefaultAllianceNotice"));
    }
    // The row draws leaflets, so one is built from the full alliance at each fill.
    if (UIAllianceListItem* row = leaderInformation.Get())
        row->Setup(std::make_shared<Model::AllianceLeaflet>(*alliance));
    if (Label* medal = medalCount.Get())
        if (const auto& user = Game().CurrentUser())
            medal->SetLabel(CultureNumber::Format(
                static_cast<int64_t>(user->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Medal)),
                "N0"));
}

} // namespace Tarnwick::Skarvo::Client
