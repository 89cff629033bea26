#pragma once

// The item-list popups: a full-screen list of the items that supply something, each row with a use button
// (held items) or a buy button (gold price), and the decision chain a row runs before the item controller
// acts (the shield, captive and maximum checks, one confirmation or an amount picker). The purchase popup
// opens when an action lacks something: it shows what is missing, how much the player holds against how
// much is needed, and lists every item that supplies it. Each scene holds one, made on first use.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ItemCurrencyTrait.h"
#include "data/ResourceType.h"
#include "hud/SceneScreens.h"
#include "hud/widgets/ItemListPopupBase.h"
#include "hud/widgets/PurchasePopup.h"

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;
class UITextSliderPopup;

class UIPurchasePopup : public ItemListPopupBase, public IPurchasePopup {
public:
    // The resource popup's template, with the shortage panel of its own.
    static constexpr const char* Path = SceneScreens::UIResourcePopup.path.data();

    // The shortage panel: what is needed, held against required.
    struct PurchaseDesc {
        Motor::Transform* root = nullptr;
        Image* iconImage = nullptr;
        Label* nameLabel = nullptr;
        Label* countLabel = nullptr;
        Label* requiredCountLabel = nullptr;
        void Bind(std::shared_ptr<const Motor::Sprite> icon, const std::string& name, int32_t count,
                  int32_t requiredCount) const;
    };

    UIPurchasePopup() = default;
    UIPurchasePopup(const UIPurchasePopup& other) : ItemListPopupBase(other) {}

    void Awake() override;

    // The scene's buy screen as the shared widgets open it (IPurchasePopup).
    void Open(const std::shared_ptr<const Model::Item>& item, int32_t requiredCount,
              std::function<void()> onClosed, int64_t targetID) override;
    void Open(Model::ResourceType resourceType, int32_t requiredCount,
              std::function<void()> onClosed) override;
    void Open(Model::ItemCurrencyTrait currency, int32_t requiredCount, std::function<void()> onClosed);

    void SetupPurchaseResource(Model::ResourceType resourceType);
    void SetupPurchaseCurrency(const std::shared_ptr<const Model::Item>& item);
    void SetupPurchaseItem(const std::shared_ptr<const Model::Item>& item);
    static std::vector<std::shared_ptr<const Model::Item>> GetData(Model::ModifierTrait trait);
    static std::vector<std::shared_ptr<const Model::Item>> GetCurrencyData(Model::ItemCurrencyTrait currency);
    // The subject's set-up again, then the gold display.
    void UpdatedResource();
    void OpenedUseSlidePopup(UITextSliderPopup* popup, const ItemFactorPtr& factor) override;

    const PurchaseDesc& Desc() const { return desc; }
    int32_t RequiredCount() const { return requiredCount; }

private:
    void Rows(const std::vector<std::shared_ptr<const Model::Item>>& items);
    void SetTitle(const std::string& text);

    PurchaseDesc desc;
    int32_t requiredCount = 0;
    std::function<void()> onClosed;
    std::function<void()> onUpdatedResource;
};

} // namespace Tarnwick::Skarvo::Client
