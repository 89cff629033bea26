#pragma once

// The one item cell of the client: wherever an item, a reward, a good for sale or a material shows as a
// square icon, a CommonIcon draws it on one of the two slot templates (or on a slot of a screen's own
// layout): the icon on a background tinted by the item's grade, the name, a count badge, the item's short
// amount caption, a new-item tag and a selection mark, and the button the screens click and anchor
// tooltips on. The cells are recycled by the scroll lists, so every Bind sets or hides each part whose
// earlier state could show through; the parts a Bind leaves alone are named with it. Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/scene/UIMonoObject.h"
#include "data/Item.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace Tarnwick::Skarvo::Model {
class AuctionStatus;
class BarterItem;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;

enum class CommonIconTrait : int32_t { Item = 0, OnlyIcon = 1 };

class CommonIcon : public UIMonoObject {
public:
    static constexpr const char* Asset160Path = "UI_Prefabs/Common/Slot_Item_160";
    static constexpr const char* Asset208Path = "UI_Prefabs/Common/Slot_Item_208";
    using Sprite = std::shared_ptr<const Motor::Sprite>;

    // An item of a reward with its count (the shop's reward lists have their own, counted by item id).
    struct RewardItem {
        std::shared_ptr<const Model::Item> Item;
        int32_t ItemCount = 0;
    };

    CommonIcon() = default;
    CommonIcon(const CommonIcon& other) : UIMonoObject(other) {}

    void Awake() override;

    CommonIconTrait Trait() const { return trait; }
    void SetTrait(CommonIconTrait value);

    void SetEmpty();
    void BindIcon(const Model::Item& item);
    void BindIcon(const Sprite& sprite);
    void SetAmountText(std::string_view text);
    void SetBgGradeColor(int32_t grade);
    void SetCount(int32_t count);

    // The count badge always shows the count; no name, no tags.
    void BindBuyItem(const std::shared_ptr<const Model::Item>& item, int32_t count);
    void BindBuyItem(int32_t itemID, int32_t count);
    void BindRewardItem(const std::shared_ptr<const Model::Item>& item, int32_t count) {
        BindBuyItem(item, count);
    }
    // With the item's name; a count below 1 hides the badge.
    void BindRewardItem(const RewardItem& rewardItem);
    // Icon, background and amount only.
    void BindIconBgAmount(const std::shared_ptr<const Model::Item>& item);
    void BindHellGateRewardItem(int32_t itemID) { BindIconBgAmount(Model::Item::Get(itemID)); }
    void BindAuctionItem(const Model::AuctionStatus& auction);
    void BindBarterItem(const Model::BarterItem& barter);
    void BindMiniGameReward(int32_t itemID) { BindIconBgAmount(Model::Item::Get(itemID)); }
    void BindMaterialItem(int32_t materialID, int32_t count);
    // The owned count (a gem as "count/5", red at 4 or less); the name is left alone.
    void BindInventoryItem(const std::shared_ptr<const Model::Item>& item, int32_t ownedCount);
    void BindInventoryShopListItem(const std::shared_ptr<const Model::Item>& item);
    // The sprite only (the image is not shown again); the badge shows what the player owns. isUsable: the
    // player owns some.
    void BindPurchaseListItem(const std::shared_ptr<const Model::Item>& item, bool& isUsable);
    void BindBuffDetailItem(const std::shared_ptr<const Model::Item>& item, bool& isUsable);
    // The sprite only, the name, and the owned count in short form.
    void BindSliderItem(const std::shared_ptr<const Model::Item>& item, int32_t ownedCount);
    void BindJailGemItem(const std::shared_ptr<const Model::Item>& item);
    // A cash-shop line's own icon; with an item its amount and grade, without one neither.
    void BindCashDescriptionData(const Sprite& icon, const std::shared_ptr<const Model::Item>& item);
    // The sprite only; the count as a plain integer.
    void BindCashSpecialDealItem(const std::shared_ptr<const Model::Item>& item, int32_t count);

    Button* GetButton() const { return button; }
    Image* GetImage() const { return image; }
    Motor::GameObject* NewTag() const { return newTag.Get(); }
    Motor::GameObject* SelectedTag() const { return selectedTag.Get(); }

private:
    void Bound();
    void ApplyItemLayout();
    void SetSprite(const Sprite& sprite);
    void Finish(const Model::Item& item);
    void ShowName(bool shown, const Model::Item* item);
    int32_t OwnedCount(int32_t itemID) const;

    bool bound = false;
    Button* button = nullptr;
    Image* image = nullptr;
    Image* bgGradeImage = nullptr;
    Label* nameLabel = nullptr;
    Motor::Ref<Motor::GameObject> countLabelPanel;
    Label* countLabel = nullptr;
    Motor::Ref<Motor::GameObject> amountPanel;
    Label* amountTextLabel = nullptr;
    Motor::Ref<Motor::GameObject> newTag;
    Motor::Ref<Motor::GameObject> selectedTag;
    CommonIconTrait trait = CommonIconTrait::Item;
};

} // namespace Tarnwick::Skarvo::Client
