/*
 * Fills one icon cell from an item, a reward or a bare sprite. The child nodes are looked up once
 * by Bound, which the setters call before touching a part. A typical bind empties the cell for a
 * null item; otherwise it sets the sprite, the name and the count badge, then ends in Finish,
 * which takes the amount caption and the grade background from the item. Nodes that a layout lacks
 * stay null and are skipped when parts are shown or written.
 */
#include "hud/widgets/CommonIcon.h"

#include <string>

#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "data/BarterItem.h"
#include "data/ItemTrait.h"
#include "model/user/AuctionStatus.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Both the denominator of a gem's badge and the count at which its text turns white: 4 owned gives
// "4/5" in the short colour, 5 gives "5/5" in white.
constexpr int32_t GemSetSize = 5;
const Motor::Color GemShortColor{0.96f, 0.06f, 0.019f, 1.0f};

// The null test lets slot layouts leave out parts; callers hide and show without checking first.
void SetShown(Motor::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}
void SetShown(UIMonoObject* part, bool shown) {
    if (part != nullptr) part->gameObject()->SetActive(shown);
}

} // namespace

void CommonIcon::Awake() {
    UIMonoObject::Awake();
    Bound();
}

// Runs its lookups once, from Awake or from the first setter if that comes earlier, so a cell can
// be bound before it wakes. A node absent at that moment stays null, as the search is not
// repeated. The copy constructor passes on only the base, so a copied cell starts with `bound`
// false and finds its own children, not those of its source.
void CommonIcon::Bound() {
    if (bound) return;
    bound = true;
    button = FindButton("Btn");
    Motor::Transform* mask = FindChild("Icon_Mask");
    image = FindImage("Icon_Img", mask);
    bgGradeImage = FindImage("Gradient_Bg", mask);
    nameLabel = FindLabel("Text_Name", nullptr);
    if (Motor::Transform* count = FindChild("Num_Count")) {
        countLabelPanel = count->gameObject();
        countLabel = FindLabel("Text", count);
    }
    if (Motor::Transform* amount = FindChild("Gradient_Text")) {
        amountPanel = amount->gameObject();
        amountTextLabel = FindLabel("Text", amount);
    }
    if (Motor::Transform* tag = FindChild("Tag_New")) newTag = tag->gameObject();
    if (Motor::Transform* selected = FindChild("Img_Selected")) selectedTag = selected->gameObject();
    trait = CommonIconTrait::Item;
    ApplyItemLayout();
}

// The item layout is restored first, so going from OnlyIcon back to Item brings the background,
// count and amount panels back. The name is not among them: it returns with the next bind that
// shows it. The icon image itself is left as it is in both cases.
void CommonIcon::SetTrait(CommonIconTrait value) {
    Bound();
    trait = value;
    ApplyItemLayout();
    if (value != CommonIconTrait::OnlyIcon) return;
    SetShown(bgGradeImage, false);
    SetShown(nameLabel, false);
    SetShown(countLabelPanel.Get(), false);
    SetShown(amountPanel.Get(), false);
    SetShown(newTag.Get(), false);
    SetShown(selectedTag.Get(), false);
}

void CommonIcon::ApplyItemLayout() {
    SetShown(bgGradeImage, true);
    SetShown(countLabelPanel.Get(), true);
    SetShown(amountPanel.Get(), true);
    SetShown(newTag.Get(), false);
    SetShown(selectedTag.Get(), false);
}

void CommonIcon::SetEmpty() {
    Bound();
    SetShown(image, false);
    SetShown(countLabelPanel.Get(), false);
    SetShown(amountPanel.Get(), false);
    SetShown(bgGradeImage, false);
    SetShown(selectedTag.Get(), false);
    SetShown(newTag.Get(), false);
}

void CommonIcon::BindIcon(const Model::Item& item) {
    BindIcon(AssetAssist::LoadItemIcon(item.ID()));
}

// Also shows the image again, which undoes an earlier SetEmpty; SetSprite alone does not.
void CommonIcon::BindIcon(const Sprite& sprite) {
    Bound();
    SetShown(image, true);
    SetSprite(sprite);
}

void CommonIcon::SetSprite(const Sprite& sprite) {
    if (image != nullptr && image->MGUIImage() != nullptr) image->MGUIImage()->SetSprite(sprite);
}

void CommonIcon::SetAmountText(std::string_view text) {
    Bound();
    // Only the panel is hidden for an empty caption; the label keeps its old text, which is
    // replaced before the panel is shown with a new one.
    if (text.empty()) {
        SetShown(amountPanel.Get(), false);
        return;
    }
    SetShown(amountPanel.Get(), true);
    if (amountTextLabel != nullptr) amountTextLabel->SetLabel(text);
}

void CommonIcon::SetBgGradeColor(int32_t grade) {
    Bound();
    Motor::Color color;
    // TryBgGradeColor decides only whether the grade has a background; the tint drawn comes from
    // GetGradientColor.
    if (!UITextExtension::TryBgGradeColor(grade, color)) {
        SetShown(bgGradeImage, false);
        return;
    }
    SetShown(bgGradeImage, true);
    if (bgGradeImage != nullptr) bgGradeImage->SetColor(UITextExtension::GetGradientColor(grade));
}

void CommonIcon::SetCount(int32_t count) {
    Bound();
    // Zero and negative counts hide the badge, so a bind that must show "0" has to write the label
    // itself.
    if (count < 1) {
        SetShown(countLabelPanel.Get(), false);
        return;
    }
    SetShown(countLabelPanel.Get(), true);
    if (countLabel != nullptr) countLabel->SetLabel(UITextExtension::AsCommaString(count));
}

// Last step of the item binds. Both calls either show or hide their part, so nothing of the amount
// or grade of a recycled cell's earlier item remains.
void CommonIcon::Finish(const Model::Item& item) {
    SetAmountText(item.AmountText());
    SetBgGradeColor(item.BgGrade());
}

// With `shown` true and a null item, the label appears with the text it already had.
void CommonIcon::ShowName(bool shown, const Model::Item* item) {
    SetShown(nameLabel, shown);
    if (shown && nameLabel != nullptr && item != nullptr) nameLabel->SetLabel(item->Name());
}

int32_t CommonIcon::OwnedCount(int32_t itemID) const {
    auto* game = Controller::GameController::Instance();
    // The conditional yields a temporary smart pointer; binding it to a const reference keeps it
    // alive to the end of the method.
    const auto& user = game != nullptr ? game->CurrentUser() : nullptr;
    return user ? user->Inventory().GetItemCount(itemID) : 0;
}

// ---- the binds ----

void CommonIcon::BindBuyItem(const std::shared_ptr<const Model::Item>& item, int32_t count) {
    if (!item) return SetEmpty();
    BindIcon(*item);
    ShowName(false, nullptr);
    // Written directly instead of through SetCount, which would hide the badge for a count of 0.
    SetShown(countLabelPanel.Get(), true);
    if (countLabel != nullptr) countLabel->SetLabel(UITextExtension::AsCommaString(count));
    SetShown(newTag.Get(), false);
    SetShown(selectedTag.Get(), false);
    Finish(*item);
}

void CommonIcon::BindBuyItem(int32_t itemID, int32_t count) {
    // An id for which Get returns null empties the cell in the overload.
    BindBuyItem(Model::Item::Get(itemID), count);
}

void CommonIcon::BindRewardItem(const RewardItem& rewardItem) {
    if (!rewardItem.Item) return SetEmpty();
    BindIcon(*rewardItem.Item);
    ShowName(true, rewardItem.Item.get());
    SetCount(rewardItem.ItemCount);
    Finish(*rewardItem.Item);
}

void CommonIcon::BindIconBgAmount(const std::shared_ptr<const Model::Item>& item) {
    if (!item) return SetEmpty();
    BindIcon(*item);
    ShowName(false, nullptr);
    // The new-item tag and the selection mark are not touched here, so the caller that turned one
    // on must also turn it off.
    SetShown(countLabelPanel.Get(), false);
    Finish(*item);
}

void CommonIcon::BindAuctionItem(const Model::AuctionStatus& auction) {
    BindIconBgAmount(auction.Item());
}

void CommonIcon::BindBarterItem(const Model::BarterItem& barter) {
    BindIconBgAmount(Model::Item::Get(barter.ItemID()));
}

void CommonIcon::BindMaterialItem(int32_t materialID, int32_t count) {
    const auto item = Model::Item::Get(materialID);
    if (!item) return SetEmpty();
    BindIcon(*item);
    ShowName(false, nullptr);
    SetCount(count);
    Finish(*item);
}

void CommonIcon::BindInventoryItem(const std::shared_ptr<const Model::Item>& item, int32_t ownedCount) {
    if (!item) return SetEmpty();
    BindIcon(*item);
    // The badge is hidden at 0, but the text and colour below are still written, so they are right
    // whenever the panel is shown.
    SetShown(countLabelPanel.Get(), ownedCount > 0);
    if (countLabel != nullptr) {
        // The colour is set on every bind: a recycled cell never keeps the red of an earlier gem.
        if (item->Trait() == Model::ItemTrait::Gem) {
            countLabel->SetLabel(UITextExtension::AsCommaString(ownedCount) + "/" +
                                 std::to_string(GemSetSize));
            countLabel->SetColor(ownedCount <= GemSetSize - 1 ? GemShortColor : Motor::Color::white);
        } else {
            countLabel->SetLabel(UITextExtension::AsCommaString(ownedCount));
            countLabel->SetColor(Motor::Color::white);
        }
    }
    Finish(*item);
}

void CommonIcon::BindInventoryShopListItem(const std::shared_ptr<const Model::Item>& item) {
    BindIconBgAmount(item);
}

void CommonIcon::BindPurchaseListItem(const std::shared_ptr<const Model::Item>& item, bool& isUsable) {
    Bound();
    // Set before the null test, so the caller reads a defined value even when the cell is emptied.
    isUsable = false;
    if (!item) return SetEmpty();
    SetSprite(AssetAssist::LoadItemIcon(item->ID()));
    ShowName(false, nullptr);
    // The holding is read from the current user's inventory on each bind; without a user it is 0
    // and the badge is hidden.
    const int32_t owned = OwnedCount(item->ID());
    isUsable = owned > 0;
    SetShown(countLabelPanel.Get(), isUsable);
    if (isUsable && countLabel != nullptr) countLabel->SetLabel(UITextExtension::AsCommaString(owned));
    Finish(*item);
}

void CommonIcon::BindBuffDetailItem(const std::shared_ptr<const Model::Item>& item, bool& isUsable) {
    // BindPurchaseListItem swaps the sprite without showing the image, so a cell emptied earlier
    // would stay without its icon if BindIcon did not run first.
    if (item) BindIcon(*item);
    BindPurchaseListItem(item, isUsable);
    SetShown(newTag.Get(), false);
    SetShown(selectedTag.Get(), false);
}

void CommonIcon::BindSliderItem(const std::shared_ptr<const Model::Item>& item, int32_t ownedCount) {
    Bound();
    if (!item) return SetEmpty();
    SetSprite(AssetAssist::LoadItemIcon(item->ID()));
    ShowName(true, item.get());
    SetShown(countLabelPanel.Get(), true);
    if (countLabel != nullptr) countLabel->SetLabel(UITextExtension::AsOmittedString(ownedCount));
    SetShown(newTag.Get(), false);
    Finish(*item);
}

void CommonIcon::BindJailGemItem(const std::shared_ptr<const Model::Item>& item) {
    if (!item) return SetEmpty();
    BindIcon(*item);
    ShowName(true, item.get());
    SetShown(countLabelPanel.Get(), false);
    SetShown(newTag.Get(), false);
    Finish(*item);
}

void CommonIcon::BindCashDescriptionData(const Sprite& icon, const std::shared_ptr<const Model::Item>& item) {
    BindIcon(icon);
    ShowName(false, nullptr);
    SetShown(countLabelPanel.Get(), false);
    if (item) {
        Finish(*item);
    } else {
        SetShown(amountPanel.Get(), false);
        // Grade 0 passes through the same test as an item's grade, which hides the background when
        // no colour exists for it.
        SetBgGradeColor(0);
    }
}

void CommonIcon::BindCashSpecialDealItem(const std::shared_ptr<const Model::Item>& item, int32_t count) {
    Bound();
    if (!item) return SetEmpty();
    SetSprite(AssetAssist::LoadItemIcon(item->ID()));
    ShowName(false, nullptr);
    SetShown(countLabelPanel.Get(), true);
    if (countLabel != nullptr) countLabel->SetLabel(std::to_string(count));
    Finish(*item);
}

} // namespace Tarnwick::Skarvo::Client
