#pragma once

// The trading port: the offers the server drew for the player (resources, gold or medals for items), each
// bought once and refilled by the server; the redraw of the whole list with free daily tickets or for gold
// at a price that climbs through the day; and the day's featured offer. The city makes one screen on first
// use (the trading port's function) and forwards the barter controller's answers to it. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "hud/HudScreens.h"
#include "hud/MarketScreens.h"
#include "hud/SceneScreens.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/ITooltipContent.h"

namespace Tarnwick::Skarvo::Model {
class BarterItem;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class CommonIcon;
class Image;
class Label;
class UIHUDResourceBar;
class UIRefreshButton;
class UIRefreshTime;
class UIResourceButton;

// One slot of the list: its index, its offer (none while bought and not yet refilled) and the screen's
// request to replay the gold effect once the purchase is answered.
struct UIBarterItemFactor {
    int32_t Index = 0;
    std::shared_ptr<const Model::BarterItem> BarterItem;
    std::function<void()> depositCashEffect;
};
using UIBarterItemFactorPtr = std::shared_ptr<UIBarterItemFactor>;

class UIBarterListItem : public ListItem<UIBarterItemFactorPtr>, public ITooltipContent {
public:
    static constexpr const char* Path = "UI_Prefabs/Commerce/Commerce_Trade_Item";
    UIBarterListItem() = default;
    UIBarterListItem(const UIBarterListItem& other) : ListItem(other) {}

    // The discount text of a rank: ranks 4 and above share one, ranks 2 and 3 have their own, others none.
    static std::optional<std::string> DiscountTextKey(int32_t rank);
    // Whether the player holds enough of the offer's currency.
    static bool IsPayable(const Model::BarterItem* offer);

    void Initialize() override;
    void OnEnter(const UIBarterItemFactorPtr& data) override;
    void OnClickTrade();

    std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() override {
        return {};
    }
    Motor::Transform* GetAnchorTransform() override;
    int32_t GetID() override;

    bool Payable() const { return payable; }
    // Bought and waiting for the server's next offer: the row no longer offers itself.
    bool Bought() const { return bought; }
    void MarkBought();
    Button* TradeButton() const { return Trade.Get(); }

private:
    UICache<Image> RankIndicator;
    UICache<Label> ItemName, ItemCount;
    CommonIcon* commonIcon = nullptr;
    UICache<Motor::Transform> DiscountLabelBG;
    UICache<Label> DiscountLabel;
    UICache<Image> CurrencyIcon;
    UICache<Label> Amount, ActualAmount;
    UICache<Button> Trade;
    bool payable = false;
    bool bought = false;
};

class UIBarter : public FullPopupBase, public HudScreens::IBarterPopup {
public:
    static constexpr const ScreenDeclaration& Screen = SceneScreens::UIBarter;
    static constexpr const char* AssetPath = Screen.path.data();
    using Scroll = LoopScrollRect<UIBarterItemFactorPtr>;

    UIBarter() = default;
    UIBarter(const UIBarter& other) : FullPopupBase(other) {}

    // The gold button's action: the scene's cash shop.
    std::function<void()> OpenCashShop;

    void Awake() override;
    void OpenPopupMenu() override;
    void UpdateBarter() override;
    void UpdateRefreshButton();
    void UpdateResource();
    void OnUpdatedResource() override { UpdateResource(); }
    void UpdateDailyGoods(int32_t barterItemId) override;
    void OnClickRefreshButton();
    void DepositCashEffect();

    const std::vector<UIBarterItemFactorPtr>& Factors() const { return *factors; }
    Scroll* List() const { return Scroll_.Get(); }
    UIRefreshButton* CashRefreshButton() const { return CashRefresh.Get(); }
    UIRefreshButton* FreeRefreshButton() const { return FreeRefresh.Get(); }
    UIResourceButton* GoldButton() const { return CashButton.Get(); }
    Label* MedalLabel() const { return MedalAmountText.Get(); }
    int32_t GoldEffectPlays() const { return goldEffectPlays; }

private:
    void Rebuild();

    UICache<UIHUDResourceBar> ResourceBar;
    UICache<Motor::Component> DailyGoods;
    UICache<Label> MedalAmountText;
    UICache<UIRefreshTime> RefreshTime;
    UICache<UIRefreshButton> CashRefresh, FreeRefresh;
    UICache<Scroll> Scroll_;
    UICache<UIResourceButton> CashButton;
    UICache<Motor::GameObject> depositCashEffect;
    std::shared_ptr<std::vector<UIBarterItemFactorPtr>> factors =
        std::make_shared<std::vector<UIBarterItemFactorPtr>>();
    // Gold bought at the port waits for the server's answer before its effect plays.
    int32_t pendingGoldEffects = 0;
    int32_t goldEffectPlays = 0;
};

} // namespace Tarnwick::Skarvo::Client
