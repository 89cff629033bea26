#pragma once

// The vault: each resource's stock against what the vault protects from plunder (a bar up to the protected
// amount, drawn with the full gauge from there on), then the currency items with the number held. A tap
// on a resource or a currency opens its help popup. The city opens it from its view-resources function and
// rebinds it on every resource change while it is open. Main thread only.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/scene/UIMonoObject.h"
#include "data/ResourceType.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "app/scenes/ScreenDeclaration.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class Item;
}

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;
class Slider;

// One currency row: icon, name and the number held; its button opens the item's help.
class UIVaultSubResourcesItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Vault/Vault_Resource_Item";
    UIVaultSubResourcesItem() = default;
    UIVaultSubResourcesItem(const UIVaultSubResourcesItem& other) : UIMonoObject(other) {}

    void Awake() override;
    void Bind(std::shared_ptr<const Model::Item> item);
    void OnClick();
    Label* Amount() const { return amountLabel.Get(); }
    std::shared_ptr<const Model::Item> ShownItem() const { return item; }

private:
    UICache<Image> iconImage;
    UICache<Label> titleLabel;
    UICache<Label> amountLabel;
    std::shared_ptr<const Model::Item> item;
};

class UIVaultPopup : public FullPopupBase {
public:
    static constexpr ScreenDeclaration Screen{
        .popupType = "UIVaultPopup", .path = "UI_Prefabs/Vault/Vault", .scenes = ScreenScene::City};
    static constexpr const char* AssetPath = Screen.path.data();

    struct ResourcePanel {
        Model::ResourceType Type = Model::ResourceType::Invalid;
        UICache<Label> totalAmountLabel;
        UICache<Slider> protectedLabelSlider;
        UICache<Label> protectedLabel;
        UICache<Image> sliderFillImage;
        // The fill shows the full gauge sprite.
        bool fullGauge = false;
    };

    UIVaultPopup() = default;
    UIVaultPopup(const UIVaultPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void OpenPopupMenu() override;
    // Every panel and row from the current player.
    void Bind();
    void OnClickResource(Model::ResourceType type);

    const std::vector<ResourcePanel>& Panels() const { return resources; }
    const std::vector<UIVaultSubResourcesItem*>& Currencies() const { return currencyRows; }
    // The panel's fill shows the full gauge.
    bool ShowsFullGauge(std::size_t panel) const;

private:
    std::vector<ResourcePanel> resources;
    std::vector<UIVaultSubResourcesItem*> currencyRows;
    std::shared_ptr<const Motor::Sprite> normalGaugeSprite;
    std::shared_ptr<const Motor::Sprite> fullGaugeSprite;
};

} // namespace Tarnwick::Skarvo::Client
