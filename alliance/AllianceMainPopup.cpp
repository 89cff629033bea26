#include "alliance/AllianceMainPopup.h"

#include <memory>

#include "alliance/AllianceListPopup.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "data/ItemCurrencyTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/effects/CultureNumber.h"
#include "ui/effects/UIPrefabInstantiator.h"

namespace Tarnwick::Skarvo::Client {

Controller::GameController& AllianceMainPopup::Game() const {
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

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
    if (auto* placeholder = GetComponentInChildren<UIPrefabInstantiator>(true))
        if (Motor::GameObject* instance = placeholder->Instance()) {
            auto* row = instance->GetOrAddComponent<UIAllianceListItem>();
            row->SetGame(&Game());
            leaderInformation = row;
        }
    Motor::Transform* buttons = FindChild("Group_Bottom/Group_Btn", transform());
    struct Entry {
        const char* name;
        SafeEvent<void*, EventArgs<>&>* event;
    };
    const Entry entries[] = {{"Btn1", &OpenInvitation}, {"Btn2", &OpenMembers}, {"Btn3", &OpenManage}};
    for (const auto& entry : entries)
        if (Button* button = FindButton(entry.name, buttons))
            button->SetAction([this, event = entry.event](void*, EventArgs<>&) {
                EventArgs<> args;
                event->Raise(this, args);
            });
    if (Button* chat = FindButton("Btn4", buttons))
        chat->SetAction([this](void* sender, EventArgs<>& args) {
            GoToChat.Raise(sender, args);
            ClosePopupMenu();
        });
}

void AllianceMainPopup::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    UpdateLayout();
}

void AllianceMainPopup::Refresh() {
    UpdateLayout();
}

void AllianceMainPopup::UpdateLayout() {
    Model::Alliance* alliance = Alliance();
    if (alliance == nullptr) return;
    if (Label* label = notice.Get()) {
        const auto& text = alliance->General().Notice();
        label->SetLabel(text && !text->empty() ? *text
                                               : Localization::Translator::Get("DefaultAllianceNotice"));
    }
    if (UIAllianceListItem* row = leaderInformation.Get())
        row->Setup(std::make_shared<Model::AllianceLeaflet>(*alliance));
    if (Label* medal = medalCount.Get())
        if (const auto& user = Game().CurrentUser())
            medal->SetLabel(CultureNumber::Format(
                static_cast<int64_t>(user->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Medal)),
                "N0"));
}

} // namespace Tarnwick::Skarvo::Client
