#pragma once

// The cash shop: the full-screen shop with a package tab and a membership tab, the detail popup of one
// package or membership, and the building blocks every card shares (the benefit rows, the gold line, the
// title of only-one packages, the price labels with the undiscounted amount). Opening the shop asks the
// payment controller for the server's offer and shows the shop once it has answered; the controller then
// confirms one store payment left unconfirmed. Buy buttons go to the payment controller, which runs every
// check before the store opens.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controllers/PackagesManager.h"
#include "controllers/PaymentController.h"
#include "core/DateTime.h"
#include "engine/Sprite.h"
#include "hud/HudScreens.h"
#include "hud/SceneScreens.h"
#include "ui/effects/StringColor.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/ITooltipContent.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class Item;
class Membership;
class Package;
class SpecialDeal;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class CommonIcon;
class Image;
class Label;
class Toggle;

// One benefit row of a card: gold, an item or a modifier bonus.
struct CashDescriptionData {
    using Sprite = std::shared_ptr<const Motor::Sprite>;
    std::shared_ptr<const Model::Item> Item;
    Sprite Icon;
    std::string Name;
    std::string Desc;
    StringColor Color = StringColor::Invalid;

    static CashDescriptionData CreateItemData(const std::shared_ptr<const Model::Item>& item,
                                              std::string desc, StringColor color);
    static CashDescriptionData CreateNoneItemData(Sprite icon, std::string name, std::string desc,
                                                  StringColor color);
    // The rows of a package (its free gold in FreeCount instalments, then its reward's items) and of a
    // membership (one per first reward that names an item or a modifier).
    static std::vector<CashDescriptionData> Create(const Model::Package& package);
    static std::vector<CashDescriptionData> Create(const Model::Membership& membership);
};

// The price labels of a store product: the undiscounted amount (price raised by the advantage rate) and
// the price, both "{currency}{amount}" with two decimals unless the price is whole.
struct CashPriceText {
    std::string Undiscounted;
    std::string Discounted;
};
CashPriceText CashPriceLabels(const std::string& productID, int32_t advantageRate);
// "$$All {0} Items" with the count.
std::string CashAllItemsText(int32_t count);

// The flat record the detail popup binds: a package or a membership with the store's price.
struct DetailFactor {
    explicit DetailFactor(const Controller::PackageFactor& package);
    explicit DetailFactor(const Controller::MembershipFactor& membership);

    int32_t ID = 0;
    std::string Title;
    std::string Desc;
    int32_t AdvantageRate = 0;
    bool Once = false;
    std::string Currency;
    double Cost = 0;
    int32_t PaidGold = 0;
    DateTime EndTime;
    bool IsPackage = false;
    bool EnableButtonEffect = false;
    std::shared_ptr<const Model::Package> Package;
    std::shared_ptr<const Model::Membership> Membership;
    std::string PackageImageName;
};

// One benefit row view (template "UI_Prefabs/CashShop/CashShop_Item_List"): the icon from the placeholder
// "Slot", the name "Text" and the value "Num"; its item is the tooltip's.
class UICashDescriptionItem : public UIMonoObject, public ITooltipContent {
public:
    static constexpr const char* Path = "UI_Prefabs/CashShop/CashShop_Item_List";
    UICashDescriptionItem() = default;
    UICashDescriptionItem(const UICashDescriptionItem& other) : UIMonoObject(other) {}
    void Awake() override;
    void OnEnter(const CashDescriptionData& data);
    const std::optional<CashDescriptionData>& Data() const { return data; }

    std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() override {
        return {};
    }
    Motor::Transform* GetAnchorTransform() override;
    int32_t GetID() override;

private:
    void Init();
    bool isInit = false;
    CommonIcon* icon = nullptr;
    UICache<Label> nameLabel;
    UICache<Label> valueLabel;
    std::optional<CashDescriptionData> data;
};

// The gold line of a card ("Gold_Item": image "Item", labels "Text" and "Num").
class CashShopGoldDesc : public UIMonoObject {
public:
    CashShopGoldDesc() = default;
    CashShopGoldDesc(const CashShopGoldDesc& other) : UIMonoObject(other) {}
    void Awake() override;
    void Bind(const CashDescriptionData& data);
    void Bind(int32_t paidGold);
    Label* Num() const { return num.Get(); }

private:
    void Init();
    bool isInit = false;
    UICache<Image> image;
    UICache<Label> text;
    UICache<Label> num;
};

// A card's title ("Group_Title"): "Title_01" for an only-one package, "Title_02" otherwise.
class CashShopItemTitle : public UIMonoObject {
public:
    CashShopItemTitle() = default;
    CashShopItemTitle(const CashShopItemTitle& other) : UIMonoObject(other) {}
    void Awake() override;
    void SetTitle(const std::string& title, bool isOnlyOne);

private:
    void Init();
    bool isInit = false;
    UICache<Motor::GameObject> onlyOneParent;
    UICache<Label> onlyOneTitle;
    UICache<Motor::GameObject> generalParent;
    UICache<Label> generalTitle;
};

struct CashShopListData {
    Controller::PackageFactor Factor;
    std::function<void(int32_t)> Buy;
    std::function<void(int32_t)> More;
    bool SpecialPackage() const { return Factor.IsSpecial(); }
};
using CashShopListDataPtr = std::shared_ptr<CashShopListData>;

struct CashMembershipListData {
    Controller::MembershipFactor Factor;
    std::function<void(int32_t)> Buy;
    std::function<void(int32_t)> More;
};
using CashMembershipListDataPtr = std::shared_ptr<CashMembershipListData>;

// The parts of a large card that the package cell, the membership cell and the detail popup share.
struct CashCardParts {
    UICache<Label> description;
    UICache<Label> advantage;
    UICache<Label> timeLabel;
    UICache<Motor::GameObject> timer;
    UICache<Image> packageImage;
    UICache<Button> buyButton;
    UICache<Motor::GameObject> effect;
    UICache<Label> priceBefore;
    UICache<Label> price;
    UICache<Button> detailButton;
    CashShopGoldDesc* gold = nullptr;
    CashShopItemTitle* title = nullptr;
};

// A package cell (template "UI_Prefabs/CashShop/CashShop_Item"): the large card "CashShop_Item" for a
// package with free gold or a reward, the small one "CashShop_Item_02" for plain gold.
class CashShopListItem : public ListItem<CashShopListDataPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/CashShop/CashShop_Item";
    CashShopListItem() = default;
    CashShopListItem(const CashShopListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const CashShopListDataPtr& data) override;
    void Update() override;

    Motor::GameObject* SpecialCard() const { return special.Get(); }
    Motor::GameObject* NormalCard() const { return normal.Get(); }
    const CashCardParts& Special() const { return specialParts; }
    const std::vector<UICashDescriptionItem*>& Rows() const { return rows; }
    Label* NormalPaidGold() const { return normalPaid.Get(); }
    Label* NormalBonus() const { return normalBonus.Get(); }
    Motor::GameObject* NormalTag() const { return normalTag.Get(); }
    Motor::GameObject* NormalSaleTag() const { return normalSaleTag.Get(); }
    Label* NormalPrice() const { return normalPrice.Get(); }

private:
    void SetupSpecial(const CashShopListData& data);
    void SetupNormal(const CashShopListData& data);
    UICache<Motor::GameObject> special;
    UICache<Motor::GameObject> normal;
    CashCardParts specialParts;
    std::vector<UICashDescriptionItem*> rows;
    UICache<Label> normalPaid;
    UICache<Label> normalBonus;
    UICache<Motor::GameObject> normalTag;
    UICache<Motor::GameObject> normalSaleTag;
    UICache<Button> normalBuy;
    UICache<Label> normalPrice;
};

// A membership cell (template "UI_Prefabs/CashShop/CashShop_Membership_Item").
class CashMembershipListItem : public ListItem<CashMembershipListDataPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/CashShop/CashShop_Membership_Item";
    CashMembershipListItem() = default;
    CashMembershipListItem(const CashMembershipListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const CashMembershipListDataPtr& data) override;
    void Update() override;

    const CashCardParts& Parts() const { return parts; }
    const std::vector<UICashDescriptionItem*>& Rows() const { return rows; }
    Label* TitleLabel() const { return titleLabel.Get(); }
    Motor::GameObject* Comment() const { return comment.Get(); }

private:
    CashCardParts parts;
    UICache<Label> titleLabel;
    UICache<Motor::GameObject> comment;
    UICache<Label> commentLabel;
    UICache<Motor::Transform> list;
    std::vector<UICashDescriptionItem*> rows;
};

// The cash shop (template "UI_Prefabs/CashShop/CashShop").
class UICashShopPopup : public FullPopupBase,
                        public HudScreens::ISetupPopup,
                        public HudScreens::IUpdateLayout {
public:
    static constexpr const char* Path = SceneScreens::UICashShopPopup.path.data();
    UICashShopPopup() = default;
    UICashShopPopup(const UICashShopPopup& other) : FullPopupBase(other) {}

    // Opens the detail popup of a package or membership (the host scene's shared one).
    std::function<void(int32_t)> OpenDetail;

    void Awake() override;
    void Setup() override;
    void InitializeLayout();
    void UpdateLayout() override;
    void UpdateSpecialPackage();
    void UpdateMembershipPackage();
    void OnClickMore(int32_t id);
    void OnClickBuy(int32_t packageID);
    void OnClickMembershipBuy(int32_t membershipID);

    bool PackageTabOn() const;
    Toggle* PackageToggle() const { return specialToggle.Get(); }
    Toggle* MembershipToggle() const { return membershipToggle.Get(); }
    LoopScrollRect<CashShopListDataPtr>* PackageScroll() const { return specialScroll.Get(); }
    LoopScrollRect<CashMembershipListDataPtr>* MembershipScroll() const { return membershipScroll.Get(); }
    Label* GoldLabel() const { return goldLabel.Get(); }
    Motor::GameObject* DepositEffect() const { return depositEffect.Get(); }
    int32_t LastPurchasedPackageID() const { return lastPurchasedPackageID; }

private:
    void OnToggled(bool isOn);
    UICache<Label> goldLabel;
    UICache<Motor::GameObject> depositEffect;
    UICache<Toggle> specialToggle;
    UICache<Toggle> membershipToggle;
    UICache<LoopScrollRect<CashShopListDataPtr>> specialScroll;
    UICache<LoopScrollRect<CashMembershipListDataPtr>> membershipScroll;
    int32_t lastPurchasedPackageID = 0;
    int32_t currentGold = 0;
    bool switching = false;
};

// The detail popup of one package or membership (template "UI_Prefabs/CashShop/Popup_CashShop").
class UICashShopDetailPopup : public FullPopupBase, public HudScreens::ICashShopDetailPopup {
public:
    static constexpr const char* Path = SceneScreens::UICashShopDetailPopup.path.data();
    UICashShopDetailPopup() = default;
    UICashShopDetailPopup(const UICashShopDetailPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void Setup(std::int32_t targetID) override;
    void UpdateLayout();
    void OnClickBuy();
    void Update() override;

    const std::optional<DetailFactor>& Factor() const { return factor; }
    const CashCardParts& Parts() const { return parts; }
    const std::vector<UICashDescriptionItem*>& Rows() const { return rows; }
    Label* GoldLabel() const { return goldLabel.Get(); }

private:
    void UpdateDesc();
    void UpdateScroll();
    CashCardParts parts;
    // The player's total gold at the top, as the cash shop shows it.
    UICache<Label> goldLabel;
    UICache<Motor::Transform> list;
    std::vector<UICashDescriptionItem*> rows;
    std::optional<DetailFactor> factor;
};

// ---- the membership popup and the special deals ----

// The tab of the membership popup.
enum class MembershipUITrait : int32_t { Weekly = 0, Monthly = 1, Special = 2 };

// One special deal joined with the player's purchases: the item, its count, the undiscounted price and the
// price the purchase pays (the payment controller's own price function, so the two never differ).
class SpecialDealFactor {
public:
    explicit SpecialDealFactor(int32_t dealID);

    bool Valid() const { return data != nullptr && item != nullptr; }
    const std::shared_ptr<const Model::SpecialDeal>& Data() const { return data; }
    const std::shared_ptr<const Model::Item>& Item() const { return item; }
    int32_t ID() const;
    int32_t ItemID() const;
    int32_t ItemCount() const;
    std::string ItemName() const;
    int32_t BeforeDiscount() const;
    int32_t AfterDiscount() const;
    // The end of the rotation in which the player bought this deal (the zero date-time when never bought).
    DateTime EndTime() const;
    // Some membership of the player runs.
    bool Purchasable() const;

private:
    std::shared_ptr<const Model::SpecialDeal> data;
    std::shared_ptr<const Model::Item> item;
};

struct CashSpecialDealData {
    SpecialDealFactor Factor;
    std::function<void(int32_t)> Purchase;
};
using CashSpecialDealDataPtr = std::shared_ptr<CashSpecialDealData>;

// A special-deal cell (template "UI_Prefabs/CashShop/SpecialDeal_Item"): the icon from the placeholder
// "Bg/Slot_Item", the name "Bg/Text_Name/Text" and the button "Group_Btn" with the prices "Text2" (before
// the discount) and "Text1" (paid) under "Cash/Group_Num". Its item is the tooltip's.
class CashSpecialDealItem : public ListItem<CashSpecialDealDataPtr>, public ITooltipContent {
public:
    static constexpr const char* Path = "UI_Prefabs/CashShop/SpecialDeal_Item";
    CashSpecialDealItem() = default;
    CashSpecialDealItem(const CashSpecialDealItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const CashSpecialDealDataPtr& data) override;

    std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() override {
        return {};
    }
    Motor::Transform* GetAnchorTransform() override;
    int32_t GetID() override;

    CommonIcon* Icon() const { return icon; }
    Button* BuyButton() const { return button.Get(); }
    Label* NameLabel() const { return nameLabel.Get(); }
    Label* PriceBefore() const { return priceBefore.Get(); }
    Label* Price() const { return price.Get(); }

private:
    CommonIcon* icon = nullptr;
    UICache<Label> nameLabel;
    UICache<Button> button;
    UICache<Label> priceBefore;
    UICache<Label> price;
};

// The membership popup (template "UI_Prefabs/CashShop/Popup_CashShop_Membership"): the weekly and the
// monthly membership and the special deals of the current rotation in three tabs. Opening it always
// starts on the weekly tab.
class UICashMembershipPopup : public SemiPopupBase, public HudScreens::ISetupPopup {
public:
    static constexpr const ScreenDeclaration& Screen = SceneScreens::UICashMembershipPopup;
    static constexpr const char* Path = Screen.path.data();
    UICashMembershipPopup() = default;
    UICashMembershipPopup(const UICashMembershipPopup& other) : SemiPopupBase(other) {}

    // Opens the detail popup of a membership (the host scene's shared one).
    std::function<void(int32_t)> OpenDetail;

    void Awake() override;
    void Setup() override;
    void OpenPopupMenu() override;
    void Select(MembershipUITrait trait);
    void UpdateLayout();
    void UpdateMembership();
    void UpdateSpecial();
    void OnClickMore();
    void OnClickBuy();
    void OnClickPurchaseSpecialDeal(int32_t dealID);
    void Update() override;

    MembershipUITrait LastTrait() const { return lastTrait; }
    const std::optional<Controller::MembershipFactor>& Factor() const { return factor; }
    Toggle* TabToggle(MembershipUITrait trait) const;
    Motor::GameObject* MembershipGroup() const { return membershipGroup.Get(); }
    Motor::GameObject* SpecialGroup() const { return specialGroup.Get(); }
    const CashCardParts& Parts() const { return parts; }
    const std::vector<UICashDescriptionItem*>& Rows() const { return rows; }
    Label* TitleLabel() const { return titleLabel.Get(); }
    Motor::GameObject* Comment() const { return comment.Get(); }
    Label* SpecialTime() const { return specialTime.Get(); }
    LoopScrollRect<CashSpecialDealDataPtr>* SpecialScroll() const { return specialScroll.Get(); }

private:
    void OnToggled(MembershipUITrait trait, bool isOn);
    MembershipUITrait lastTrait = MembershipUITrait::Weekly;
    std::optional<Controller::MembershipFactor> factor;
    UICache<Toggle> toggles[3];
    UICache<Motor::GameObject> membershipGroup;
    UICache<Motor::GameObject> specialGroup;
    CashCardParts parts;
    UICache<Label> titleLabel;
    UICache<Motor::GameObject> comment;
    UICache<Label> commentLabel;
    UICache<Motor::Transform> list;
    std::vector<UICashDescriptionItem*> rows;
    UICache<Label> specialTime;
    UICache<Motor::GameObject> disable;
    UICache<LoopScrollRect<CashSpecialDealDataPtr>> specialScroll;
    bool selecting = false;
};

// The remaining whole days of a running membership, for the refusal toast.
int32_t RemainingWholeDays(DateTime end, DateTime now);

} // namespace Tarnwick::Skarvo::Client
