/*
 * Fills the vault screen in two steps: Awake finds the widgets and builds the rows once, and Bind
 * then writes the current player's figures into them as often as it is called. OpenPopupMenu runs
 * the first Bind, and later calls reuse the same panels and rows. The figures of a resource go
 * through VaultRules, which decides texts, bar range and gauge, while a currency row reads its own
 * count from the inventory. Taps on either kind end in OpenHelp with an id made by VaultRules.
 */
#include "city/screens/common/UIVaultPopup.h"

#include <string>

#include "app/assets/AssetAssist.h"
#include "city/screens/common/ConstructBase.h"
#include "city/screens/common/VaultRules.h"
#include "controllers/GameController.h"
#include "core/Logger.h"
#include "core/StringFormat.h"
#include "data/Item.h"
#include "data/Translator.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatusComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Position i belongs to the node numbered i + 1, so Resource_01 is Food and Resource_04 is Mana.
// Reordering this table changes which stock a panel shows.
constexpr Model::ResourceType resourcesUIOrder[4] = {Model::ResourceType::Food, Model::ResourceType::Wood,
                                                     Model::ResourceType::Iron, Model::ResourceType::Mana};

// The pointer is borrowed and does not keep the user alive, so callers fetch it anew for each
// binding instead of storing it. Null without a controller or a current user.
Model::User* Player() {
    auto* game = Controller::GameController::Instance();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

// The presenter's popup function may be unset; the tap then does nothing.
void OpenHelp(const std::string& id) {
    auto* game = Controller::GameController::Instance();
    if (game != nullptr && game->Presenter().CreateBasicPopup)
        game->Presenter().CreateBasicPopup(id, nullptr);
}

// Reads the sprite off a node of the prefab, which serves as a holder for it. A missing node or
// image gives null.
std::shared_ptr<const Motor::Sprite> SpriteOf(Motor::Transform* node) {
    auto* image = node != nullptr ? node->gameObject()->GetComponent<Motor::Image>() : nullptr;
    return image != nullptr ? image->sprite() : nullptr;
}

} // namespace

// ---- currency row ----

void UIVaultSubResourcesItem::Awake() {
    UIMonoObject::Awake();
    iconImage = FindImage("Icon", transform());
    if (Motor::Transform* text = FindChild("Group_Text", transform())) {
        titleLabel = FindLabel("Text_Name", text);
        amountLabel = FindLabel("Text_Num", text);
    }
    if (Button* button = FindButton("Btn", transform()))
        button->SetAction([this](void*, EventArgs<>&) { OnClick(); });
}

// Also serves as the refresh: the popup passes the row its own ShownItem() again, and the count is
// read anew. A null item clears the held one and leaves the widgets as they were, and OnClick then
// does nothing.
void UIVaultSubResourcesItem::Bind(std::shared_ptr<const Model::Item> shown) {
    item = std::move(shown);
    if (!item) return;
    if (Image* icon = iconImage.Get()) icon->SetImage(AssetAssist::LoadItemIcon(item->ID()));
    if (Label* title = titleLabel.Get()) title->SetLabel(item->Name());
    const Model::User* user = Player();
    if (Label* amount = amountLabel.Get())
        amount->SetLabel(UITextExtension::AsOmittedString(
            user != nullptr ? user->Inventory().GetItemCount(item->ID()) : 0));
}

void UIVaultSubResourcesItem::OnClick() {
    if (item) OpenHelp(VaultRules::CurrencyHelpID(item->Name()));
}

// ---- the vault ----

void UIVaultPopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* first = FindChild("List/Scroll View/Viewport/Content/Content_01", transform())) {
        // Capped at the four entries of resourcesUIOrder, so additional children of the node can't
        // index past the table.
        const int count = std::min(first->childCount(), 4);
        // The panels' widget caches do not survive a copy: the vector never grows past its reserve.
        resources.reserve(4);
        for (int i = 0; i < count; ++i) {
            Motor::Transform* child = FindChild(StringFormat::Format("Resource_{0:00}", {i + 1}), first);
            // A missing node is skipped without leaving a gap, so an index into resources need not
            // match the node's number. Code that needs the resource must read the panel's Type.
            if (child == nullptr) continue;
            ResourcePanel& panel = resources.emplace_back();
            panel.Type = resourcesUIOrder[i];
            if (Motor::Transform* group = FindChild("Group_Text_Slide", child)) {
                panel.totalAmountLabel = FindLabel("Text_Num", group);
                panel.protectedLabelSlider = FindSlider("Slider", group);
                panel.protectedLabel = FindLabel("Slider/Text", group);
                panel.sliderFillImage = FindImage("Slider/Fill Area/Fill", group);
            }
            // The handler captures the type by value and so depends on no panel's address or
            // index.
            const Model::ResourceType type = panel.Type;
            if (Button* button = FindButton("Btn", child))
                button->SetAction([this, type](void*, EventArgs<>&) { OnClickResource(type); });
        }
    }
    // Both sprites are fetched here because Bind swaps them on the fills each time the figures
    // change.
    normalGaugeSprite = SpriteOf(FindChild("NormalGauge", transform()));
    fullGaugeSprite = SpriteOf(FindChild("FullGauge", transform()));
    if (Motor::Transform* second = FindChild("List/Scroll View/Viewport/Content/Content_02", transform());
        second != nullptr && UIManager::Verify()) {
        for (const auto& item : Model::Item::GetAllCurrencyItem()) {
            auto* row = UIManager::Instance()->LoadUI<UIVaultSubResourcesItem>(
                UIVaultSubResourcesItem::AssetPath, second);
            // A row that fails to load is left out; the others still follow in the order of the
            // item list.
            if (row == nullptr) continue;
            row->Bind(item);
            AddListRow(second, row->transform());
            currencyRows.push_back(row);
        }
        // Runs once after the loop, when the rows have all been added.
        LayOutList(second);
    }
}

void UIVaultPopup::OpenPopupMenu() {
    // Set ahead of the base call so the key is already in place while the base opens the screen.
    HelpKey = "HelpResourceInfo";
    FullPopupBase::OpenPopupMenu();
    Bind();
}

void UIVaultPopup::Bind() {
    const Model::User* user = Player();
    // Without a player the panels and rows keep what they last showed.
    if (user == nullptr) return;
    for (ResourcePanel& panel : resources) {
        const int64_t stock = user->Inventory().Resource().GetValue(panel.Type);
        const int64_t protectedAmount =
            user->Status().GetFinalValue(VaultRules::ProtectionModifier(panel.Type));
        const VaultRules::Panel shown = VaultRules::Bind(stock, protectedAmount);
        if (Label* label = panel.totalAmountLabel.Get()) label->SetLabel(shown.stockText);
        if (Label* label = panel.protectedLabel.Get()) label->SetLabel(shown.protectedText);
        if (Slider* slider = panel.protectedLabelSlider.Get()) {
            // The range goes in before the value, so the value meets this binding's range and not
            // the one left by the last. The casts to float lose single units above 16,777,216,
            // which affects the bar only: the labels are made from the 64-bit amounts.
            slider->SetMinValue(0);
            slider->SetMaxValue(static_cast<float>(shown.sliderMax));
            slider->SetValue(static_cast<float>(shown.sliderValue));
        }
        // Kept beside the sprite so that ShowsFullGauge can answer without looking at the image.
        panel.fullGauge = shown.fullGauge;
        if (Image* fill = panel.sliderFillImage.Get())
            fill->SetImage(shown.fullGauge ? fullGaugeSprite : normalGaugeSprite);
        Logger::Info("{0} : amount({1}), protectedAmount:{2})",
                     {Model::ToString(panel.Type), stock, protectedAmount});
    }
    for (UIVaultSubResourcesItem* row : currencyRows)
        if (row != nullptr) row->Bind(row->ShownItem());
}

// The index counts the panels found, not resource type values; one past the end answers false.
bool UIVaultPopup::ShowsFullGauge(std::size_t index) const {
    return index < resources.size() && resources[index].fullGauge;
}

void UIVaultPopup::OnClickResource(Model::ResourceType type) {
    OpenHelp(VaultRules::ResourceHelpID(type));
}

} // namespace Tarnwick::Skarvo::Client
