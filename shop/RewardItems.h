#pragma once

// Rewards as item icons in lists: a record that adds up a count per item, an icon-only list cell for such
// records, and a row with icon, name and count for the reward lines of the reward popups and the mail. Each
// cell offers its item to the tooltip. Also the trading port's daily pick slot: one offer with its item, its
// full and its discounted amount in the offer's currency.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/scene/UIMonoObject.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/RewardScrollData.h"
#include "ui/popups/ITooltipContent.h"

namespace Tarnwick::Skarvo::Model {
class Item;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;
class CommonIcon;

class RewardItem {
public:
    RewardItem(int32_t itemID, int32_t itemCount) : itemID(itemID), itemCount(itemCount) {}
    // The item-table row, looked up on every access.
    std::shared_ptr<const Model::Item> Item() const;
    int32_t ItemID() const { return itemID; }
    int32_t ItemCount() const { return itemCount; }
    void AddItem(int32_t count);

private:
    int32_t itemID = 0;
    int32_t itemCount = 0;
};
using RewardItemPtr = std::shared_ptr<RewardItem>;

class UIRewardItem : public ListItem<RewardItemPtr>, public ITooltipContent {
public:
    UIRewardItem() = default;
    UIRewardItem(const UIRewardItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const RewardItemPtr& data) override;
    // As a bought item: picture, grade, amount and the count, no name or marks.
    void SetRewardItem(std::shared_ptr<const Model::Item> item, int32_t count);
    void ClickAction() {}
    CommonIcon* Icon() const { return commonIcon; }

    std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() override {
        return {};
    }
    Motor::Transform* GetAnchorTransform() override;
    int32_t GetID() override;

private:
    CommonIcon* commonIcon = nullptr;
    std::shared_ptr<const Model::Item> cache;
};

class UIRewardListItem : public ListItem<std::shared_ptr<RewardScrollData>>, public ITooltipContent {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Common/ItemBuy_ContentItem";
    static constexpr const char* MailAssetPath = "UI_Prefabs/Mail/Mail_SystemMessage_Item";

    UIRewardListItem() = default;
    UIRewardListItem(const UIRewardListItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const std::shared_ptr<RewardScrollData>& data) override;
    CommonIcon* Icon() const { return commonIcon; }
    Label* NameLabel() const { return targetName.Get(); }
    Label* CountLabel() const { return count.Get(); }

    std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() override {
        return {};
    }
    Motor::Transform* GetAnchorTransform() override;
    int32_t GetID() override { return Data ? Data->ItemID : 0; }

private:
    CommonIcon* commonIcon = nullptr;
    UICache<Label> targetName;
    UICache<Label> count;
};

class UIDailyGoods : public UIMonoObject, public ITooltipContent {
public:
    UIDailyGoods() = default;
    UIDailyGoods(const UIDailyGoods& other) : UIMonoObject(other) {}

    void Awake() override;
    // Shows the trading-port offer with that id.
    void UpdateGoods(int32_t index);

    Label* OriginalCash() const { return originalCash.Get(); }
    Label* DiscountCash() const { return discountCash.Get(); }
    Image* OriginalCurrencyIcon() const { return originalCurrencyIcon.Get(); }
    Image* DiscountCurrencyIcon() const { return discountCurrencyIcon.Get(); }
    Label* NameLabel() const { return nameLabel.Get(); }

    std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() override {
        return {};
    }
    Motor::Transform* GetAnchorTransform() override;
    int32_t GetID() override { return shownItemID; }

private:
    CommonIcon* commonIcon = nullptr;
    UICache<Label> nameLabel;
    UICache<Label> originalCash;
    UICache<Label> discountCash;
    UICache<Image> originalCurrencyIcon;
    UICache<Image> discountCurrencyIcon;
    int32_t shownItemID = 0;
};

} // namespace Tarnwick::Skarvo::Client
