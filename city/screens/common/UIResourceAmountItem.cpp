/*
 * Fills one row of icon, amount text and plus button. Awake finds the three widgets and binds the
 * plus button once to OnClickedAddButton, which runs whatever handler ShowPurchaseButton stored
 * last. Awake has to run before the setters, which write only to widgets already found.
 */
#include "city/screens/common/UIResourceAmountItem.h"

#include "app/assets/AssetAssist.h"
#include "engine/GameObject.h"
#include "hud/widgets/PurchasePopup.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

void UIResourceAmountItem::Awake() {
    UIMonoObject::Awake();
    icon = FindImage("Icon", transform());
    amount = FindLabel("Text", transform());
    addButton = FindButton("Btn_Plus", transform());
    if (Button* button = addButton.Get())
        button->SetAction([this](void*, EventArgs<>&) { OnClickedAddButton(); });
}

// A single value is written in full with separators, whereas the held/needed forms shorten both
// numbers.
void UIResourceAmountItem::Set(Model::ResourceType type, int64_t value) {
    SetIcon(type);
    SetAmount(value);
}

void UIResourceAmountItem::SetIcon(Model::ResourceType type) {
    if (Image* image = icon.Get()) image->SetImage(AssetAssist::LoadResourceIcon(type));
}

void UIResourceAmountItem::SetIcon(std::string_view iconName) {
    if (Image* image = icon.Get()) image->SetImage(AssetAssist::LoadIcon(iconName));
}

void UIResourceAmountItem::SetAmount(int64_t value) {
    if (Label* label = amount.Get()) label->SetLabel(UITextExtension::AsCommaString(value));
}

void UIResourceAmountItem::SetAmount(int64_t current, int64_t maximum) {
    if (Label* label = amount.Get())
        label->SetLabel(UITextExtension::AsOmittedString(current) + "/" +
                        UITextExtension::AsOmittedString(maximum));
}

// Only the current amount takes the colour; the slash and the maximum stay unpainted.
std::string UIResourceAmountItem::AmountText(int64_t current, StringColor color, int64_t maximum) {
    return UITextExtension::AsPaintedString(UITextExtension::AsOmittedString(current), color) + "/" +
           UITextExtension::AsOmittedString(maximum);
}

void UIResourceAmountItem::SetAmount(int64_t current, StringColor color, int64_t maximum) {
    if (Label* label = amount.Get()) label->SetLabel(AmountText(current, color, maximum));
}

void UIResourceAmountItem::SetAmount(Model::ResourceType type, int64_t current, StringColor color,
                                     int64_t maximum) {
    SetIcon(type);
    SetAmount(current, color, maximum);
}

void UIResourceAmountItem::ShowPurchaseButton(Model::ResourceType type, int32_t count,
                                              std::function<void()> closed) {
    if (Button* button = addButton.Get()) button->gameObject()->SetActive(true);
    // The handler keeps copies of its arguments but looks the popup up at each click, so it
    // follows the current scene. If the scene has none, nothing opens and `closed` does not run. A
    // later call replaces the handler.
    onClickedAddButtonHandler = [type, count, closed = std::move(closed)] {
        if (IPurchasePopup* purchase = IPurchasePopup::OfCurrentScene()) purchase->Open(type, count, closed);
    };
}

// Only the button is hidden: the stored handler stays until ShowPurchaseButton replaces it.
void UIResourceAmountItem::HidePurchaseButton() {
    if (Button* button = addButton.Get()) button->gameObject()->SetActive(false);
}

void UIResourceAmountItem::OnClickedAddButton() {
    // The handler is empty until the first ShowPurchaseButton, and calling an empty std::function
    // would throw.
    if (onClickedAddButtonHandler) onClickedAddButtonHandler();
}

} // namespace Tarnwick::Skarvo::Client
