/*
 * Founds an alliance from three text fields. Awake attaches an edit group to each field node and
 * wires the button; Setup then clears the fields, writes the price and opens the popup. A tap runs
 * the local checks and sends the request, and the reply either closes the popup and calls
 * AfterCreated or leaves it open with a toast.
 */
#include "alliance/AllianceCreatePopup.h"

#include "alliance/UIAllianceEditGroup.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "data/Translator.h"
#include "engine/WhileAlive.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using Model::StringValidationResult;
using Model::ToastTrait;

namespace {
void Toast(Controller::GameController& game, ToastTrait kind, const std::string& target = std::string()) {
    if (game.Presenter().ShowToast) game.Presenter().ShowToast(kind, target, std::string(), 0);
}
} // namespace

// A game given through SetGame wins. Otherwise the singleton is dereferenced unchecked, so it must
// exist before Setup or a tap.
Controller::GameController& AllianceCreatePopup::Game() const {
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

void AllianceCreatePopup::Awake() {
    SemiPopupBase::Awake();
    struct Field {
        const char* node;
        AllianceEditType kind;
        UICache<UIAllianceEditGroup>* slot;
    };
    const Field fields[] = {{"Text_01", AllianceEditType::Name, &allianceName},
                            {"Text_02", AllianceEditType::ShortName, &allianceAlias},
                            {"Text_03", AllianceEditType::Notice, &allianceNotice}};
    for (const auto& field : fields) {
        Motor::Transform* node = FindChild(field.node, transform());
        // A missing node leaves its slot empty: UpdateLayout skips it, while OnClickCreate refuses
        // to go on.
        if (node == nullptr) continue;
        auto* group = node->gameObject()->GetOrAddComponent<UIAllianceEditGroup>();
        group->SetType(field.kind);
        *field.slot = group;
    }
    button = FindButton("Btn", transform());
    if (Button* create = button.Get()) create->SetAction([this](void*, EventArgs<>&) { OnClickCreate(); });
}

void AllianceCreatePopup::UpdateLayout() {
    for (auto* slot : {&allianceName, &allianceAlias, &allianceNotice})
        if (UIAllianceEditGroup* group = slot->Get()) {
            // Passed here and not in Awake, so a game set after Awake still reaches the fields.
            group->SetController(&Game().Alliance());
            group->Clear();
        }
    if (Button* create = button.Get())
        if (Label* caption = FindLabel("Text", create->transform()))
            caption->SetLabel(UITextExtension::AsCommaString(Game().Alliance().EstablishingCost()));
}

void AllianceCreatePopup::Setup() {
    UpdateLayout();
    OpenPopupMenu();
}

void AllianceCreatePopup::OnClickCreate() {
    for (auto* slot : {&allianceName, &allianceAlias, &allianceNotice}) {
        const UIAllianceEditGroup* group = slot->Get();
        if (group == nullptr || group->Validation != StringValidationResult::OK) {
            Toast(Game(), ToastTrait::AllianceInfoInappropriate);
            return;
        }
    }
    const auto& user = Game().CurrentUser();
    // A missing user counts as too little gold. Gold equal to the cost is enough: at a cost of
    // 500, 500 passes and 499 gets the toast.
    if (!user || user->Inventory().Gold() < Game().Alliance().EstablishingCost()) {
        Toast(Game(), ToastTrait::NoResource, Localization::Translator::Get("$$Cash"));
        return;
    }
    // The loop above returned on any empty slot, so these pointers are not null.
    const Model::AllianceCreateParameter parameter(allianceName.Get()->Text(), allianceAlias.Get()->Text(),
                                                   allianceNotice.Get()->Text());
    // The lambda holds a raw this and the reply comes later, so WhileAlive binds it to the popup's
    // lifetime.
    Game().Alliance().Create(parameter,
                             Motor::WhileAlive(this, [this](bool success) { AfterCreate(success); }));
}

// A failure returns before the popup closes and leaves the fields untouched, so the player can
// correct them and try again.
void AllianceCreatePopup::AfterCreate(bool success) {
    if (!success) {
        Toast(Game(), ToastTrait::AllianceInfoInappropriate);
        return;
    }
    Toast(Game(), ToastTrait::AllianceCreated);
    ClosePopupMenu();
    if (AfterCreated) AfterCreated();
}

} // namespace Tarnwick::Skarvo::Client
