#pragma once

#include <functional>

#include "ui/lists/RewardScroll.h"
#include "ui/popups/CommonPopupBase.h"

namespace Tarnwick::Skarvo::Client {

// The rows of the two reward popups: the template "UI_Prefabs/Common/ItemBuy_ContentItem" with the row
// type the shop screens install (RowType); without one the rows are made and left unbound.
struct RewardPopupRows {
    static inline const std::string RowTemplate = "UI_Prefabs/Common/ItemBuy_ContentItem";
    static inline std::function<void(RewardScroll&)> RowType;
    static void Configure(RewardScroll& scroll) {
        scroll.prefabPath = RowTemplate;
        if (RowType) RowType(scroll);
    }
};

// The reward popup: the reward's rows and, when there is one, a description under the title.
class UIRewardPopup : public CommonPopupBase {
public:
    UIRewardPopup() = default;
    UIRewardPopup(const UIRewardPopup& other) : CommonPopupBase(other) {}

    RewardScroll* Scroll() const { return scroll.Get(); }

protected:
    void LoadComponents() override;
    void SetupLayout() override;

private:
    UICache<RewardScroll> scroll;
    UICache<Motor::Transform> descriptionTransform;
    UICache<Label> descriptionLabel;
};

// The reward description popup: the reward's rows and a description text; "01_Close" closes it.
class UIRewardDescPopup : public CommonPopupBase {
public:
    UIRewardDescPopup() = default;
    UIRewardDescPopup(const UIRewardDescPopup& other) : CommonPopupBase(other) {}

    RewardScroll* Scroll() const { return scroll.Get(); }

protected:
    void LoadComponents() override;
    void SetupLayout() override;

private:
    UICache<Label> description;
    UICache<RewardScroll> scroll;
};

} // namespace Tarnwick::Skarvo::Client
