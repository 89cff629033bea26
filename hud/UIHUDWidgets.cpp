#include "hud/UIHUDWidgets.h"

#include "hud/UIBaseHUD.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

void UIResourceButton::Awake() {
    Button::Awake();
    amount = FindLabel("Text", transform());
    icon = FindChild("Icon", transform());
    if (Motor::Transform* effect = FindChild("Icon_Effect", transform())) {
        iconEffect = effect->gameObject();
        effect->gameObject()->SetActive(false);
    }
}

void UIResourceButton::SetText(std::string_view text) {
    if (Label* label = amount.Get()) label->SetLabel(text);
}

std::optional<std::string> UIResourceButton::Text() const {
    if (Label* label = amount.Get()) return label->Text();
    return std::nullopt;
}

void UIResourceButton::PlayIconEffect() {
    if (Motor::GameObject* effect = iconEffect.Get()) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void UIHUDResourceBar::Awake() {
    UIMonoObject::Awake();
    static constexpr const char* Names[4] = {"01_btn", "02_btn", "03_btn", "04_btn"};
    for (int i = 0; i < 4; ++i)
        if (Motor::Transform* node = FindChild(Names[i], transform()))
            buttons[i] = node->gameObject()->GetOrAddComponent<UIResourceButton>();
}

void UIHUDResourceBar::UpdateResource() {
    Model::User* user = UIBaseHUD::CurrentUser();
    if (user == nullptr) return;
    const auto& inventory = user->Inventory();
    UpdateResource(const_cast<Model::UserComponents::UserInventoryComponent&>(inventory).Resource(),
                   inventory.CanGather(Model::PlantationTrait::Iron),
                   inventory.CanGather(Model::PlantationTrait::Mana));
}

void UIHUDResourceBar::UpdateResource(const Model::Resource& resource, bool ironShown, bool manaShown) {
    Show(Model::ResourceType::Food, resource.Food());
    Show(Model::ResourceType::Wood, resource.Wood());
    Show(Model::ResourceType::Iron, resource.Iron());
    Show(Model::ResourceType::Mana, resource.Mana());
    if (UIResourceButton* iron = ButtonOf(Model::ResourceType::Iron))
        iron->gameObject()->SetActive(ironShown);
    if (UIResourceButton* mana = ButtonOf(Model::ResourceType::Mana))
        mana->gameObject()->SetActive(manaShown);
}

UIResourceButton* UIHUDResourceBar::ButtonOf(Model::ResourceType type) const {
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < 4 ? buttons[index].Get() : nullptr;
}

void UIHUDResourceBar::Show(Model::ResourceType type, int64_t amount) {
    if (UIResourceButton* button = ButtonOf(type)) button->SetText(UITextExtension::AsOmittedString(amount));
}

void UIHUDChatChannel::Awake() {
    Button::Awake();
    Click.Add([this](void*, EventArgs<>&) {
        Select(static_cast<Model::Chatting::ChatChannelTrait>((static_cast<int>(selected) + 1) % 3), false);
    });
}

void UIHUDChatChannel::Select(Model::Chatting::ChatChannelTrait channel, bool hadNewMessages) {
    selected = channel;
    EventArgs<bool> args(hadNewMessages);
    Changed(this, args);
}

} // namespace Tarnwick::Skarvo::Client
