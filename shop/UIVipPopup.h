#pragma once

// The VIP screen: the player's VIP level, points and progress to the next level, the day's login reward,
// whether VIP runs and for how long, and the comparison of two neighbouring levels, paged with the arrows.
// Its buttons use VIP activation and point items (or, without one, open the buff detail or the purchase
// popup). The HUD makes it on first use and opens it with SetUp. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/DateTime.h"
#include "core/Subscription.h"
#include "hud/HudScreens.h"
#include "hud/SceneScreens.h"
#include "shop/VipComparison.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class Slider;
class UserProfileImage;

using UIVipListDataPtr = std::shared_ptr<UIVipListData>;

class UIVipListItem : public ListItem<UIVipListDataPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/VIP/VIP_List_Item";
    UIVipListItem() = default;
    UIVipListItem(const UIVipListItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const UIVipListDataPtr& data) override;

private:
    UICache<Label> Name_R, Num_R, Name_L, Num_L;
    UICache<Motor::Transform> Up_Arrow_R, IconFrame_R, IconFrame_L, New_R;
    UICache<Image> Icon_R, Icon_L;
};

class UIVipPopup : public FullPopupBase, public HudScreens::IVipPopup {
public:
    static constexpr const char* AssetPath = SceneScreens::UIVipPopup.path.data();
    using Scroll = LoopScrollRect<UIVipListDataPtr>;

    UIVipPopup() = default;
    UIVipPopup(const UIVipPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void SetUp(std::function<void()> openVipBuff) override;
    void Bind();
    void ClosePopupMenu() override;
    void OnDisable() override;
    void Update() override;

    static bool IsVip();
    // Seconds from now to the VIP buff's end (negative once it has ended).
    static int64_t GetRemainTime();

    void OnClickVip();
    void OnClickPointBtn();
    void OnItemUse(int32_t itemID, int32_t count);
    void OnClickLeftBtn();
    void OnClickRightBtn();
    void SetSliderLabel();
    void SetElement();
    void SetUserVipOnOff(bool on);

    int32_t CurrentTapNum() const { return currentTapNum; }
    const std::vector<UIVipListDataPtr>& Rows() const { return *vipScrollData; }
    Slider* ExpSlider() const { return expSlider.Get(); }
    Scroll* List() const { return vipScroll.Get(); }

private:
    void Captions();
    void UpdateVipTime();

    bool timerRunning = false;
    DateTime nextTick;
    std::function<void()> OpenBuyItemPopup;
    UICache<Label> vipLvLeftText, vipLvRightText;
    UICache<Slider> expSlider;
    UICache<Label> expLabel, sliderLeftLabel, sliderLeftNumLabel, sliderRightLabel, sliderRightNumLabel,
        textCaption;
    UICache<Scroll> vipScroll;
    std::shared_ptr<std::vector<UIVipListDataPtr>> vipScrollData =
        std::make_shared<std::vector<UIVipListDataPtr>>();
    UICache<Motor::Transform> vipActivatePanel, vipDeactivatePanel;
    UICache<Button> vipDeactivatedButton, vipActivatedButton;
    UICache<Label> vipActiveText, vipDeactiveText, remainTimeText;
    UICache<UserProfileImage> profile;
    int32_t currentTapNum = 0;
    int32_t currentUIvipLv = 0;
    Subscription receiveVip;
};

} // namespace Tarnwick::Skarvo::Client
