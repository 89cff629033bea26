#pragma once

// The alliance gift screen: the player's gifts (a gacha box each) until their delete time, each row opening
// its gift while it has time left and clearing it once it is opened or expired, the clear-all button for
// every such gift, and the gauge of the helps counted towards the next help gift. Rows follow the clock: a
// gift that expires while shown switches to its expired state, one past its delete time leaves the list.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class AllianceGift;
class Gacha;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class Slider;

struct AllianceGiftFactor {
    AllianceGiftFactor() = default;
    explicit AllianceGiftFactor(int32_t key) : Key(key) {}
    AllianceGiftFactor(int32_t key, std::shared_ptr<Model::AllianceGift> gift);

    std::shared_ptr<const Model::Gacha> gacha;
    std::shared_ptr<Model::AllianceGift> Gift;
    std::string Name;
    int32_t Key = 0;
    std::function<void(AllianceGiftFactor&)> OnRefresh, OnRemove, OnExpired;
    bool UserOpenFx = false;

    DateTime ExpireTime() const;
    DateTime DeleteTime() const;
    bool IsOpen() const;
    std::string Icon() const;
    // Expired (its expire time reached) at `now`.
    bool IsExpire(DateTime now) const;
    // Expired or opened.
    bool Unopenalble(DateTime now) const;
};
using AllianceGiftFactorPtr = std::shared_ptr<AllianceGiftFactor>;

class AllianceGiftListItem : public ListItem<AllianceGiftFactorPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Gift_Item";
    AllianceGiftListItem() = default;
    AllianceGiftListItem(const AllianceGiftListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const AllianceGiftFactorPtr& data) override;
    void LateUpdate() override;
    void OnClickOpen();
    void OnClickClear();

    Button* Open() const { return open.Get(); }
    Button* Clear() const { return clear.Get(); }
    Label* ItemName() const { return itemName.Get(); }
    Label* TimerTitle() const { return timerTitle.Get(); }
    Label* Timer() const { return timer.Get(); }
    Label* Expire() const { return expire.Get(); }

private:
    // The row's countdown: to the opening while the player's membership is too new (its title follows),
    // else to the gift's expiry.
    std::string TimeLeft(const AllianceGiftFactor& data, DateTime now);

    bool found = false;
    bool unopenable = false;
    bool waiting = false;
    UICache<Button> open, clear;
    UICache<Label> itemName, timerTitle, timer, expire;
    UICache<Image> giftBoxIcon, openBoxIcon;
    UICache<Motor::Transform> openFx;
};

using AllianceGiftScroll = LoopScrollRect<AllianceGiftFactorPtr>;

class AllianceGiftPopup : public FullPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Gift";
    AllianceGiftPopup() = default;
    AllianceGiftPopup(const AllianceGiftPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    // In an alliance only: opens and lists the gifts before their delete time.
    void OpenPopupMenu() override;
    // A pushed gift gets a row unless it has one.
    void Receive(int32_t key);
    // The opened gift's row plays its effect and shows its items.
    void OpenItem(int32_t key);
    void ClearUnopenableGifts();

    const std::shared_ptr<std::vector<AllianceGiftFactorPtr>>& Factors() const { return factors; }
    Label* EmptyMessage() const { return emptyMessage.Get(); }
    Label* SupportCount() const { return supportCount.Get(); }
    Slider* SupportSlider() const { return supportSlider.Get(); }
    Button* ClearButton() const { return clearButton.Get(); }

private:
    AllianceGiftFactorPtr MakeFactor(int32_t key, const std::shared_ptr<Model::AllianceGift>& gift);
    void RefreshItem(AllianceGiftFactor& factor);
    void RemoveItem(AllianceGiftFactor& factor);
    void RefreshEmptyMessage();
    void RefreshClearAllButton();
    void Redraw();

    UICache<Label> emptyMessage, supportCount;
    UICache<Slider> supportSlider;
    UICache<AllianceGiftScroll> scroll;
    UICache<Button> clearButton;
    std::shared_ptr<std::vector<AllianceGiftFactorPtr>> factors =
        std::make_shared<std::vector<AllianceGiftFactorPtr>>();
};

} // namespace Tarnwick::Skarvo::Client
