#pragma once

// The gold auction: the running auctions, the ones that closed in the last day and the player's own won
// auctions of the last week, in three tabs of one list; the bid dialog that checks a bid against the
// player's gold and the auction's minimum step; and the collection of the gold refunded by outbid bids.
// The server decides every auction: the screens show its answers and pushes. The city makes one screen on
// first use (its auction building's function). Main thread only.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "hud/HudScreens.h"
#include "hud/MarketScreens.h"
#include "hud/SceneScreens.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/ITooltipContent.h"
#include "ui/popups/SemiPopupBase.h"

class InputField;

namespace Tarnwick::Skarvo::Model {
class AuctionStatus;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class CommonIcon;
class Image;
class Label;
class Toggle;

using AuctionStatusPtr = std::shared_ptr<Model::AuctionStatus>;

// One row: the auction and what its buttons do.
struct UIAuctionListData {
    AuctionStatusPtr Status;
    std::function<void(const AuctionStatusPtr&)> RefreshElementAction;
    std::function<void(const std::shared_ptr<UIAuctionListData>&)> OpenBidPopupAction;
    std::function<void()> RefreshAuctionCashAction;
};
using UIAuctionListDataPtr = std::shared_ptr<UIAuctionListData>;

class UIAuctionListItem : public ListItem<UIAuctionListDataPtr>, public ITooltipContent {
public:
    static constexpr const char* Path = "UI_Prefabs/Commerce/Commerce_Auction_Item";
    UIAuctionListItem() = default;
    UIAuctionListItem(const UIAuctionListItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const UIAuctionListDataPtr& data) override;
    // The row's clock: the time left once a second while running, the time since the end once a minute.
    void Update() override;

    std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() override {
        return {};
    }
    Motor::Transform* GetAnchorTransform() override;
    int32_t GetID() override;

    Button* BidButton() const { return bidButton.Get(); }
    bool BidGreyed() const { return greyed; }
    Label* BidTypeLabel() const { return bidTypeLabel.Get(); }

private:
    enum class Clock { None, Remain, Closed };
    void WriteTime();

    CommonIcon* commonIcon = nullptr;
    UICache<Label> itemNameLabel, itemCountLabel, bidTypeLabel, bidCashLabel, remainTimeLabel, bidText;
    // The time label's caption: a running auction's time left, or how long ago a closed one ended.
    UICache<Label> remainTimeCaption;
    UICache<Button> bidButton;
    bool greyed = false;
    Clock clock = Clock::None;
    DateTime nextTick;
};

class AuctionBidPopup : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Commerce/Popup_Auction";
    AuctionBidPopup() = default;
    AuctionBidPopup(const AuctionBidPopup& other) : SemiPopupBase(other) {}

    // A whole number of gold as a player types it: digits only, with thousands separators when allowed;
    // nothing for any other text or a number beyond the largest bid.
    static std::optional<int32_t> ReadWholeNumber(std::string_view text, bool separators);

    void Awake() override;
    void Initialize(const UIAuctionListDataPtr& row);
    void Bid();
    void ModifyBidPrice(int32_t multiplyFactor);
    void OnEndEdit(const std::string& text);
    int64_t GetRemainTime() const;
    void Update() override;

    const UIAuctionListDataPtr& Row() const { return data; }
    ::InputField* Input() const { return inputField.Get(); }
    Label* Placeholder() const { return placeholder.Get(); }

private:
    UIAuctionListDataPtr data;
    UICache<Image> itemImage;
    UICache<Label> itemNameLabel, itemCountLabel, bidCashLabel, remainTimeLabel, minimumIncreaseLabel;
    UICache<Button> minusButton, plusButton, cancelButton, confirmButton;
    UICache<::InputField> inputField;
    UICache<Label> placeholder;
    bool counting = false;
    DateTime nextTick;
};

class UIAuction : public FullPopupBase, public HudScreens::IMarketPopup {
public:
    static constexpr const ScreenDeclaration& Screen = SceneScreens::UIAuction;
    static constexpr const char* AssetPath = Screen.path.data();
    enum class Category { Auction = 0, WholeRecord = 1, MyRecord = 2 };
    using Scroll = LoopScrollRect<UIAuctionListDataPtr>;
    using Filter = std::function<bool(const Model::AuctionStatus&)>;

    UIAuction() = default;
    UIAuction(const UIAuction& other) : FullPopupBase(other) {}

    // The gold button's action: the scene's cash shop.
    std::function<void()> OpenCashShop;

    void Awake() override;
    void OnDisable() override;
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;
    void Initialize();
    void SelectCategory(Category category);
    void RefreshCash();
    void OnUpdatedResource() override { RefreshCash(); }
    void RefreshListElement(const AuctionStatusPtr& status);
    void OpenBidPopup(const UIAuctionListDataPtr& row);
    void RefreshAuctionList();
    void RefreshByReturnBid(const std::vector<std::any>& parameters);
    void OnClickCollect();

    Category CurrentCategory() const { return currentCategory; }
    const std::vector<UIAuctionListDataPtr>& ValidList() const { return *validList; }
    AuctionBidPopup* BidPopup() const { return bidPopup.Get(); }
    Scroll* List() const { return scroll.Get(); }
    int32_t RefreshTaskKey() const { return refreshListTaskKey; }

private:
    void InitScroll(std::vector<UIAuctionListDataPtr>& list, bool closed, bool isReversed, Filter filter);
    void ShowRows(const std::vector<UIAuctionListDataPtr>& list, bool isReversed, const Filter& filter);
    void ScheduleRefresh();
    UIAuctionListDataPtr MakeRow(const AuctionStatusPtr& status);

    UICache<Label> userCashText, getReturnCashLabel;
    UICache<Scroll> scroll;
    std::vector<Motor::Ref<Toggle>> toggles;
    UICache<Motor::GameObject> goldEffect;
    std::vector<UIAuctionListDataPtr> auctionDataList;
    std::vector<UIAuctionListDataPtr> closedDataList;
    std::shared_ptr<std::vector<UIAuctionListDataPtr>> validList =
        std::make_shared<std::vector<UIAuctionListDataPtr>>();
    UICache<AuctionBidPopup> bidPopup;
    Category currentCategory = Category::Auction;
    int32_t refreshListTaskKey = 0;
    bool listening = false;
};

} // namespace Tarnwick::Skarvo::Client
