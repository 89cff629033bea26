/*
 * Binds a popup's child controls once and then fills them anew for each factor it is given. Setup
 * stores the factor, opens the popup and lays it out; the buttons lead to the OK and No callbacks,
 * which tell the factor and then usually pop the popup. Close drops the factor and runs the close
 * action last. The factor is the state shared by all of this, and it can be replaced while a
 * callback is running.
 */
#include "ui/popups/CommonPopupBase.h"

#include "app/assets/AssetAssist.h"
#include "core/LogAssist.h"
#include "ui/controls/UISound.h"

namespace Tarnwick::Skarvo::Client {

// Children that are not found leave their references empty, and the methods below test for that.
// The title and the message are both named Text, so each is looked up under its own parent.
void CommonPopupBase::Awake() {
    SemiPopupBase::Awake();
    if (Motor::Transform* normal = FindChild("Normal")) {
        normalTitle = normal->gameObject();
        titleLabel = FindLabel("Text", normal);
    }
    if (Motor::Transform* contents = FindChild("02_Contents")) {
        message = FindLabel("Text", contents);
        subMessage = FindLabel("SubText", contents);
    }
    noButton = FindButton<LabelButton>("01_Cancel");
    okTextButton = FindButton<LabelButton>("02_Confirm");
    okAmountButton = FindButton<LabelIconButton>("03_Amount");
    if (LabelButton* no = noButton.Get()) no->SetAction([this](void*, EventArgs<>&) { InvokeNoCallback(); });
    if (LabelButton* ok = okTextButton.Get())
        ok->SetAction([this](void*, EventArgs<>&) { InvokeOkCallback(); });
    if (LabelIconButton* ok = okAmountButton.Get())
        ok->SetAction([this](void*, EventArgs<>&) { InvokeOkCallback(); });
    const auto place = [](UIMonoObject* button) -> std::optional<Motor::Vector2> {
        Motor::RectTransform* rect = button != nullptr ? button->RectTransform() : nullptr;
        if (rect == nullptr) return std::nullopt;
        return rect->anchoredPosition();
    };
    // Recorded before any layout moves a button; PlaceOkButtons calculates from these places, so
    // repeated use does not drift.
    noPlace = place(noButton.Get());
    okTextPlace = place(okTextButton.Get());
    okAmountPlace = place(okAmountButton.Get());
    LoadComponents();
}

// A null factor is logged and leaves the popup as it was. The factor is stored first because the
// layout steps after it read it.
void CommonPopupBase::Setup(std::shared_ptr<PopupFactor> newFactor) {
    if (!newFactor) {
        LogAssist::Error("Popup has not Factor!");
        return;
    }
    factor = std::move(newFactor);
    OpenPopupMenu();
    SetupLayout();
    SetCloseHide();
}

void CommonPopupBase::Close() {
    if (!IsOpen) return;
    const auto* amount = GetFactor<PopupAmountFactor>();
    // Must run before the factor is reset. Only an amount factor can silence the sound; with any
    // other kind it plays.
    if (amount == nullptr || !amount->NoSound) UISound::PlayPopEffect("UI_PopupClose", 1.0f);
    ClosePopupMenu();
    factor.reset();
    SweptAction = nullptr;
    if (CloseAction) {
        // Running a copy keeps the callable alive even if the action assigns a new CloseAction.
        auto action = CloseAction; // the action may set up this popup again
        action();
    }
}

bool CommonPopupBase::SetCloseHide() {
    if (Button* close = closeButton.Get()) close->SetActive(!(factor && factor->IsBackgroundDisabled));
    return true;
}

void CommonPopupBase::InvokeOkCallback() {
    // The local pointer keeps the factor alive during the call, which may close this popup or set
    // it up with another factor. Pop follows only if the same factor is still in place, so a newly
    // shown popup is not closed by the old button press.
    const std::shared_ptr<PopupFactor> f = factor;
    if (!f) return;
    f->InvokeOK(this);
    if (factor == f && f->CloseAfterOK) Pop();
}

// Works like the OK callback, but pops regardless of CloseAfterOK.
void CommonPopupBase::InvokeNoCallback() {
    const std::shared_ptr<PopupFactor> f = factor;
    if (!f) return;
    f->InvokeNo();
    if (factor == f) Pop();
}

bool CommonPopupBase::SetupTitle() {
    if (Motor::GameObject* normal = normalTitle.Get()) normal->SetActive(true);
    if (Label* title = titleLabel.Get(); title != nullptr && Row() != nullptr)
        title->SetLabel(Row()->TitleText());
    return true;
}

bool CommonPopupBase::SetupMessage() {
    const Model::Popup* row = Row();
    if (row == nullptr) return true;
    if (Label* text = message.Get()) {
        text->SetLabel(row->MsgText());
        text->SetTextAnchor(row->TextAlignment());
    }
    // A row without a second message shows none (its key would read as a missing text).
    if (Label* sub = subMessage.Get()) {
        const bool shown = row->subMsgTextKey.has_value() && !row->subMsgTextKey->empty();
        sub->gameObject()->SetActive(shown);
        if (shown) sub->SetLabel(row->SubMsgText());
    }
    return true;
}

// Without a row, buttons keep their earlier state and places.
bool CommonPopupBase::SetupButton() {
    const Model::Popup* row = Row();
    if (row == nullptr) return true;
    if (LabelButton* no = noButton.Get()) {
        if (row->NoText().empty()) {
            no->SetActive(false);
        } else {
            no->SetActive(true);
            no->SetText(row->NoText());
            no->soundName = "UI_Cancel";
        }
    }
    if (LabelButton* ok = okTextButton.Get()) {
        const bool shown = row->OkButtonType() == Model::PopupOkType::Text;
        ok->SetActive(shown);
        if (shown) {
            ok->SetText(row->OkText());
            ok->soundName = row->ConfirmSound();
        }
    }
    if (LabelIconButton* ok = okAmountButton.Get()) {
        // Hidden first and shown only if the row asks for an amount and the factor carries one. An
        // Amount row with another kind of factor therefore shows neither OK button.
        ok->SetActive(false);
        const auto* amount = GetFactor<PopupAmountFactor>();
        if (amount != nullptr && row->OkButtonType() == Model::PopupOkType::Amount) {
            ok->SetActive(true);
            ok->SetText(std::to_string(amount->ButtonAmount));
            ok->soundName = row->ConfirmSound();
            // An amount without its own currency is in gold.
            ok->SetIcon(amount->Icon ? amount->Icon : AssetAssist::LoadGoldIcon());
        }
    }
    // Has to come last, since it reads whether the No button was hidden above.
    PlaceOkButtons();
    return true;
}

// Centres the OK buttons when No is absent or hidden: with No at x -120 and OK at 120, OK goes to
// 0. Otherwise they return to their recorded places, which undoes an earlier centring. Nothing
// moves if No had no recorded place.
void CommonPopupBase::PlaceOkButtons() {
    if (!noPlace) return;
    LabelButton* no = noButton.Get();
    const bool alone = no == nullptr || !no->gameObject()->activeSelf();
    const auto put = [&](UIMonoObject* ok, const std::optional<Motor::Vector2>& home) {
        Motor::RectTransform* rect = ok != nullptr ? ok->RectTransform() : nullptr;
        if (rect == nullptr || !home) return;
        Motor::Vector2 at = *home;
        if (alone) at.x = (noPlace->x + home->x) * 0.5f;
        rect->SetAnchoredPosition(at);
    };
    put(okTextButton.Get(), okTextPlace);
    put(okAmountButton.Get(), okAmountPlace);
}

} // namespace Tarnwick::Skarvo::Client
