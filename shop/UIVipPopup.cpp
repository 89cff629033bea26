/*
 * Runs the VIP screen: level progress, the activation state with its countdown, and a comparison
 * of two neighbouring levels. SetUp opens it and subscribes to the VIP attendance event; Bind then
 * redraws everything from the user model and is called again after that event, an item use or a
 * closed purchase. currentTapNum is the level being browsed, apart from the user's real level, and
 * the arrows move it and rebuild the rows through SetElement. Update drives a half-second timer
 * that refreshes the countdown and swaps the active and inactive panels.
 */
#include "shop/UIVipPopup.h"

#include <cstdio>
#include <string>

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneHelper.h"
#include "controllers/AttendanceController.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "core/Subscription.h"
#include "core/TimeHelper.h"
#include "data/Item.h"
#include "data/Translator.h"
#include "data/VipConsecutiveRewards.h"
#include "data/VipLevelData.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "hud/UIUserProfile.h"
#include "hud/widgets/ItemFactor.h"
#include "hud/widgets/PurchasePopup.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserVipComponent.h"
#include "shop/ItemSliderPopups.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/effects/StringColor.h"
#include "ui/effects/UIEffectGrayScale.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Model::ModifierTrait;

void Show(Motor::Transform* node, bool shown) {
    if (node != nullptr) node->gameObject()->SetActive(shown);
}

// Absent text clears the label instead of leaving an earlier caption in place.
void Set(Label* label, const std::optional<std::string>& text) {
    if (label != nullptr) label->SetLabel(text.value_or(""));
}

std::string VipCaption(int32_t level) {
    return "VIP " + std::to_string(level);
}

// True when the user holds at least one item of the trait, whichever item it is. The two buttons
// use it to choose between using an item and obtaining one; no user or no such items counts as
// holding none.
bool Holds(ModifierTrait trait) {
    Model::User* user = ItemScreensUser();
    if (user == nullptr) return false;
    const auto items = Model::Item::Get(trait);
    if (!items) return false;
    for (const auto& item : *items)
        if (item && user->Inventory().GetItemCount(item->ID()) > 0) return true;
    return false;
}

} // namespace

// ---- row ----

void UIVipListItem::Initialize() {
    if (Motor::Transform* right = transform()->Find("Right_Box")) {
        Name_R = FindLabel("Name_R", right);
        if (Motor::Transform* num = right->Find("Num_R")) {
            Num_R = FindLabel(num);
            Up_Arrow_R = num->Find("Up_Arrow");
        }
        IconFrame_R = right->Find("IconFrame");
        if (Motor::Transform* frame = IconFrame_R.Get())
            if (Motor::Transform* img = frame->Find("Img")) Icon_R = FindImage(img);
        New_R = right->Find("NewTag");
    }
    if (Motor::Transform* left = transform()->Find("Left_Box")) {
        Name_L = FindLabel("Name_L", left);
        Num_L = FindLabel("Num_L", left);
        IconFrame_L = left->Find("IconFrame");
        if (Motor::Transform* frame = IconFrame_L.Get())
            if (Motor::Transform* img = frame->Find("Img")) Icon_L = FindImage(img);
    }
}

void UIVipListItem::OnEnter(const UIVipListDataPtr& data) {
    if (!data) return;
    Set(Name_R.Get(), data->name_R);
    // The text \"2\" without an arrow is painted light brown; with an arrow, or with any other
    // text, the number is green.
    const bool brown = data->num_R == std::optional<std::string>("2") && !data->upArrow;
    if (Label* num = Num_R.Get())
        num->SetLabel(data->num_R ? UITextExtension::AsPaintedString(
                                        *data->num_R, brown ? StringColor::LightBrown : StringColor::Green)
                                  : std::string());
    Show(Up_Arrow_R.Get(), data->upArrow);
    Show(New_R.Get(), data->newText);
    if (data->icon_R)
        if (Image* icon = Icon_R.Get()) icon->SetImage(AssetAssist::LoadSprite(*data->icon_R));
    // The left frame is hidden when the row has no left icon, so an image from earlier data does
    // not show through.
    Show(IconFrame_L.Get(), data->icon_L.has_value());
    if (data->icon_L) {
        if (Image* icon = Icon_L.Get()) icon->SetImage(AssetAssist::LoadSprite(*data->icon_L));
        // The effect is set to the row's flag rather than just switched on, so a row that was grey
        // gets its colours back when it is filled with other data.
        if (Motor::Transform* frame = IconFrame_L.Get())
            frame->gameObject()->GetOrAddComponent<UIEffectGrayScale>()->SetEnabled(data->grayscale);
    }
    // Greys the left texts along with the icon. Absent text becomes an empty string in either
    // case.
    auto paint = [&](const std::optional<std::string>& text) {
        return data->grayscale && text ? UITextExtension::AsPaintedString(*text, StringColor::LightBrown)
                                       : text.value_or("");
    };
    if (Label* name = Name_L.Get()) name->SetLabel(paint(data->name_L));
    if (Label* num = Num_L.Get()) num->SetLabel(paint(data->num_L));
}

// ---- popup ----

void UIVipPopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* info = FindChild("Info_Group", transform())) {
        if (Motor::Transform* portrait = info->Find("Profile"))
            profile = portrait->gameObject()->GetOrAddComponent<UserProfileImage>();
        if (Motor::Transform* s = info->Find("Slider")) {
            expSlider = s->gameObject()->GetOrAddComponent<Slider>();
            expLabel = FindLabel("Text_Point", s);
            sliderLeftLabel = FindLabel("Text_Left", s);
            sliderLeftNumLabel = FindLabel("Text_Left/Num", s);
            sliderRightLabel = FindLabel("Text_Right", s);
            sliderRightNumLabel = FindLabel("Text_Right/Num", s);
            textCaption = FindLabel("Text_Caption", s);
        }
        if (Motor::Transform* group = info->Find("Group_VipBtn")) {
            vipActivatePanel = group->Find("01_Vip_active");
            vipDeactivatePanel = group->Find("02_Vip_Inactive");
            if (Motor::Transform* on = vipActivatePanel.Get()) {
                vipActivatedButton = FindButton("Btn_Vip/Btn", on);
                vipActiveText = FindLabel("Btn_Vip/Text", on);
                remainTimeText = FindLabel("Active_VipText/Text", on);
            }
            if (Motor::Transform* off = vipDeactivatePanel.Get()) {
                vipDeactivatedButton = FindButton("Btn_Vip/Btn", off);
                vipDeactiveText = FindLabel("Btn_Vip/Text", off);
            }
        }
        if (Button* point = FindButton("Btn_Point", info))
            point->SetAction([this](void*, EventArgs<>&) { OnClickPointBtn(); });
    }
    // Both panels carry their own VIP button, but they share one handler: using another activation
    // item is possible while VIP is active as well as before it. The loop comes after the panel
    // lookup because that is what fills the references.
    for (Button* vip : {vipActivatedButton.Get(), vipDeactivatedButton.Get()})
        if (vip != nullptr) vip->SetAction([this](void*, EventArgs<>&) { OnClickVip(); });
    if (Motor::Transform* select = FindChild("Group_Select/Vip", transform())) {
        vipLvLeftText = FindLabel("Current/Text/Text", select);
        vipLvRightText = FindLabel("Next/Text/Text", select);
        if (Button* left = FindButton("Btn_ArrowL", select))
            left->SetAction([this](void*, EventArgs<>&) { OnClickLeftBtn(); });
        if (Button* right = FindButton("Btn_ArrowR", select))
            right->SetAction([this](void*, EventArgs<>&) { OnClickRightBtn(); });
    }
    if (Motor::Transform* view = FindChild("Group_List/Scroll View", transform())) {
        auto* list = view->gameObject()->GetOrAddComponent<Scroll>();
        list->SetItemPrefabPath(UIVipListItem::Path);
        list->SetRowType<UIVipListItem>();
        vipScroll = list;
    }
}

// The callback passed in is run by OnClickVip when the user holds no activation item. Bind comes
// last, once the popup is open and the subscription is in place.
void UIVipPopup::SetUp(std::function<void()> openVipBuff) {
    OpenBuyItemPopup = std::move(openVipBuff);
    OpenPopupMenu();
    // The handler goes through a Ref and does nothing when the popup no longer exists; a captured
    // this would dangle in that case.
    Motor::Ref<UIVipPopup> self(this);
    receiveVip = ItemScreensGame().Attendance().OnReceiveVipHandler.Subscribe([self] {
        if (UIVipPopup* live = self.Get()) live->Bind();
    });
    Bind();
}

// Resets the browsed level to the user's own, so a refresh also undoes any arrow clicks. Without a
// user the screen is left as it was.
void UIVipPopup::Bind() {
    Model::User* user = ItemScreensUser();
    if (user == nullptr) return;
    currentTapNum = currentUIvipLv = user->Vip().Level();
    if (UserProfileImage* portrait = profile.Get()) portrait->Setup(user->General().IconIndex());
    // Has to come before SetElement: at the top level it moves currentTapNum down by one, and the
    // captions and rows are built from that value.
    SetSliderLabel();
    SetUserVipOnOff(IsVip());
    SetElement();
    timerRunning = true;
    nextTick = TimeHelper::Now();
    // Called directly so that the countdown is right at once instead of at the next Update; it
    // also sets the following tick.
    UpdateVipTime();
}

void UIVipPopup::ClosePopupMenu() {
    FullPopupBase::ClosePopupMenu();
    // Stops the countdown work in Update; Bind is what starts it again.
    timerRunning = false;
}

void UIVipPopup::OnDisable() {
    FullPopupBase::OnDisable();
    // Lets go of the handle stored by SetUp. Enabling the popup again does not subscribe in this
    // class, so it takes another SetUp to follow the event.
    receiveVip = {};
}

bool UIVipPopup::IsVip() {
    Model::User* user = ItemScreensUser();
    return user != nullptr && user->Buff().IsActive(ModifierTrait::ActivateVip, TimeHelper::Now());
}

// Whole seconds until the activation buff ends, or -1 without a user. Integer division truncates
// towards zero, so an end less than a second ago still gives 0 and a longer past one gives a
// negative number.
int64_t UIVipPopup::GetRemainTime() {
    Model::User* user = ItemScreensUser();
    if (user == nullptr) return -1;
    const int64_t ticks =
        user->Buff().GetEndTime(ModifierTrait::ActivateVip).Ticks() - TimeHelper::Now().Ticks();
    return ticks / TimeSpan::TicksPerSecond;
}

void UIVipPopup::SetUserVipOnOff(bool on) {
    Show(vipActivatePanel.Get(), on);
    Show(vipDeactivatePanel.Get(), !on);
}

void UIVipPopup::SetSliderLabel() {
    Model::User* user = ItemScreensUser();
    if (user == nullptr) return;
    const auto& vip = user->Vip();
    const int32_t level = vip.Level();
    const int32_t count = VipComparison::LevelCount();
    Set(vipActiveText.Get(), VipCaption(level));
    Set(vipDeactiveText.Get(), VipCaption(level));
    // Missing table entries are allowed here and count as 0 points further down.
    auto lower = Model::VipLevelData::Get(level);
    // The upper bound is the next level, held at the last one: with 10 levels, level 3 asks for 4,
    // and level 9 asks for 10.
    auto upper = Model::VipLevelData::Get(level + 1 < count ? level + 1 : count);
    Set(expLabel.Get(), std::to_string(vip.Exp()));
    int32_t leftLevel = level, rightLevel = level + 1;
    // At the top there is no next level, so the bar and the comparison both show the last step
    // instead. With 10 levels and a user at level 10, the bounds are those of 9 and 10, the
    // captions read VIP 9 and VIP 10, and currentTapNum becomes 9.
    if (level >= count && count > 0) {
        lower = Model::VipLevelData::Get(count - 1);
        upper = Model::VipLevelData::Get(count);
        currentTapNum = count - 1;
        leftLevel = level - 1;
        rightLevel = level;
    }
    Set(sliderLeftLabel.Get(), VipCaption(leftLevel));
    Set(sliderRightLabel.Get(), VipCaption(rightLevel));
    // The bar shows progress within the level, while the label above it shows total points: bounds
    // of 100 and 300 with 150 points fill (150 - 100) / (300 - 100) = 0.25.
    const int32_t low = lower ? lower->VipPoints() : 0;
    const int32_t high = upper ? upper->VipPoints() : 0;
    Set(sliderLeftNumLabel.Get(), "(" + std::to_string(low) + ")");
    Set(sliderRightNumLabel.Get(), "(" + std::to_string(high) + ")");
    // Equal bounds (a table of one level) show an empty bar rather than a division by nothing.
    float value = high != low ? static_cast<float>(vip.Exp() - low) / static_cast<float>(high - low) : 0.0f;
    // Keeps the bar at a small positive value even for no progress, or for points below the lower
    // bound.
    if (value <= 0.001f) value = 0.001f;
    if (Slider* slider = expSlider.Get()) slider->SetValue(value);
    // The caption's points come from the reward for the current run of attendance days; a count
    // without a table entry shows 0.
    const auto reward = Model::VipConsecutiveRewards::Get(vip.ConsecutivelyAttendanceCount());
    Set(textCaption.Get(), Localization::Translator::Get("$$Your login today earned {0} VIP Point",
                                                         {FormatArg(reward ? reward->VipPointReward() : 0)}));
    SceneHelper::Content::UpdatedVIP();
}

void UIVipPopup::Captions() {
    Set(vipLvLeftText.Get(), VipCaption(currentTapNum));
    Set(vipLvRightText.Get(), VipCaption(currentTapNum + 1));
}

// Rebuilds captions and rows for currentTapNum. A new vector is made each time, so the list is
// handed fresh data instead of having its current data changed underneath it.
void UIVipPopup::SetElement() {
    Captions();
    vipScrollData = std::make_shared<std::vector<UIVipListDataPtr>>();
    for (auto& row : VipComparison::Build(currentTapNum))
        vipScrollData->push_back(std::make_shared<UIVipListData>(std::move(row)));
    if (Scroll* list = vipScroll.Get()) {
        list->InitData(vipScrollData);
        // The content is laid out right away, so its size fits the new rows without waiting for a
        // later layout pass.
        if (list->ScrollRect() != nullptr)
            if (auto* rect = dynamic_cast<Motor::RectTransform*>(list->ScrollRect()->content()))
                Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
}

// Level 0 is the lowest left column, giving a comparison of VIP 0 and VIP 1.
void UIVipPopup::OnClickLeftBtn() {
    if (currentTapNum < 1) return;
    --currentTapNum;
    SetElement();
}

void UIVipPopup::OnClickRightBtn() {
    // The right column shows one level more than currentTapNum, so browsing stops one short of the
    // last: with 10 levels, 9 is the highest value and compares VIP 9 with VIP 10.
    if (currentTapNum >= VipComparison::LevelCount() - 1) return;
    ++currentTapNum;
    SetElement();
}

// Offers the amount slider when an activation item is held and otherwise hands over to the
// callback given to SetUp.
void UIVipPopup::OnClickVip() {
    if (!Holds(ModifierTrait::ActivateVip)) {
        if (OpenBuyItemPopup) OpenBuyItemPopup();
        return;
    }
    Motor::Ref<UIVipPopup> self(this);
    const int64_t remain = GetRemainTime();
    // The remaining time goes in as whole days, 86400 seconds each: 200000 seconds give 2, and the
    // part of a day is dropped. An expired or absent activation gives 0.
    ItemPopups::CreateItemSliderPopup(
        "VIPActivate", Localization::Translator::Get("UITitleVIPActivate"),
        remain > 0 ? static_cast<int32_t>(remain / 86400) : 0, 999999999, ModifierTrait::ActivateVip,
        [self](void*, EventArgs<CommonPopupBase*>& e) {
            // The event carries the base popup type, so the cast recovers the slider with the
            // chosen item and amount. Nothing is used if either the cast fails or the VIP screen
            // has gone in the meantime.
            auto* slider = dynamic_cast<UIItemSliderPopup*>(e.Value());
            if (UIVipPopup* live = self.Get(); live != nullptr && slider != nullptr)
                live->OnItemUse(slider->TargetID(), slider->Amount());
        },
        nullptr, nullptr, ItemSliderTrait::VipActivation);
}

// With no point item held, a message popup leads on to the scene's purchase popup; otherwise the
// amount slider opens, unless the points are already at their maximum.
void UIVipPopup::OnClickPointBtn() {
    Model::User* user = ItemScreensUser();
    if (user == nullptr || !UIManager::Verify()) return;
    Motor::Ref<UIVipPopup> self(this);
    if (!Holds(ModifierTrait::AddVIPPointValue)) {
        UIManager::Instance()->CreateBasicPopup("NoItemVipPoint", std::nullopt, std::nullopt, 0, nullptr,
                                                [self](void*, EventArgs<CommonPopupBase*>&) {
                                                    const auto items =
                                                        Model::Item::Get(ModifierTrait::AddVIPPointValue);
                                                    if (!items || items->empty() || !UIManager::Verify())
                                                        return;
                                                    if (auto* purchase = IPurchasePopup::OfCurrentScene())
                                                        purchase->Open(
                                                            items->front(), 0,
                                                            [self] {
                                                                if (UIVipPopup* live = self.Get())
                                                                    live->Bind();
                                                            },
                                                            0);
                                                });
        return;
    }
    if (CheckUtility::CheckCurrentValueIsMax(ModifierTrait::AddVIPPointValue)) return;
    ItemPopups::CreateItemSliderPopup(
        "VIPPointUp", Localization::Translator::Get("UITitleTextVIPPointUp"), user->Vip().Exp(), 999999999,
        ModifierTrait::AddVIPPointValue,
        [self](void*, EventArgs<CommonPopupBase*>& e) {
            auto* slider = dynamic_cast<UIItemSliderPopup*>(e.Value());
            if (UIVipPopup* live = self.Get(); live != nullptr && slider != nullptr)
                live->OnItemUse(slider->TargetID(), slider->Amount());
        },
        nullptr, nullptr, ItemSliderTrait::VipPoint);
}

// Both sliders end here. Bind follows the use so that level, bar, rows and countdown are read
// again from the user model.
void UIVipPopup::OnItemUse(int32_t itemID, int32_t count) {
    ItemScreensGame().Item().UseItem(itemID, count, 0, Controller::ItemModifier::Invalid);
    Bind();
    SceneHelper::Content::UpdatedVIP();
}

void UIVipPopup::Update() {
    FullPopupBase::Update();
    if (!timerRunning) return;
    // Limits the work to the tick set by UpdateVipTime, although Update itself is called far more
    // often.
    if (TimeHelper::Now() < nextTick) return;
    UpdateVipTime();
}

void UIVipPopup::UpdateVipTime() {
    // Every half second while the screen lives.
    nextTick = DateTime(TimeHelper::Now().Ticks() + TimeSpan::TicksPerSecond / 2);
    const int64_t remain = GetRemainTime();
    // Once the time has run out the label keeps its last text, which is not seen because its panel
    // is hidden at the end of this method.
    if (remain >= 0) {
        if (Label* label = remainTimeText.Get()) {
            label->gameObject()->SetActive(true);
            char text[48];
            // Hours are not wrapped into days: 93784 seconds read 26:03:04.
            std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(remain / 3600),
                          static_cast<long long>(remain / 60 % 60), static_cast<long long>(remain % 60));
            label->SetLabel(text);
        }
    }
    // Checked on each tick, so the screen changes to the inactive panel when the buff ends,
    // without waiting for a Bind.
    SetUserVipOnOff(IsVip());
}

} // namespace Tarnwick::Skarvo::Client
