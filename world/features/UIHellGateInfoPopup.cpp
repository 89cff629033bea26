/*
 * Fills one reused popup from a hell gate's detail and switches it between two faces: troops with
 * a rally button, or a notice with a countdown. Awake finds the widgets and hooks the buttons;
 * Setup stores the gate, runs the title, enemy, reward and button steps, then opens the popup.
 * Data and IsDestroyed read the stored gate again on each call, so Setup has to store it before
 * the steps run. While the popup is open, LateUpdate rewrites just the countdown, and OnConfirm
 * checks torches and alliance before it hands the gate to Rally.
 */
#include "world/features/UIHellGateInfoPopup.h"

#include "app/assets/AssetAssist.h"
#include "controllers/AlliancePreferences.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "data/HellGate.h"
#include "data/Item.h"
#include "data/Reward.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/HellGateTileDetail.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "world/objects/SiteModels.h"

namespace Tarnwick::Skarvo::Client {

using FeatureUI::SetText;
using Localization::Translator;
using Model::ToastTrait;

namespace {

void Toast(ToastTrait trait, const std::string& target = {}) {
    Controller::ShowToast(trait, target);
}

// May return null, so both callers check it: SetTitle logs an error, and OnConfirm counts zero
// torches held.
std::shared_ptr<const Model::Item> Torch() {
    return Model::Item::GetCurrency(Model::ItemCurrencyTrait::Torch);
}

} // namespace

// ---- reward row ----

void HellGateRewardItem::Initialize() {
    icon = FindImage("Icon", transform());
    itemName = FindLabel("Name", transform());
    count = FindLabel("Num", transform());
    if (Motor::Transform* tag = FindChild("First_Kill", transform())) firstKill = tag->gameObject();
}

// A null row leaves the widgets as they were. Otherwise each widget that was found is written,
// with an empty name for an unknown item and the tag switched either way, so nothing of an earlier
// entry stays in a reused row.
void HellGateRewardItem::OnEnter(const HellGateRewardPtr& row) {
    if (!row) return;
    if (Image* i = icon.Get()) i->SetImage(AssetAssist::LoadItemIcon(row->ItemID));
    const auto item = Model::Item::Get(row->ItemID);
    SetText(itemName.Get(), item ? item->Name() : std::string());
    SetText(count.Get(), UITextExtension::AsCommaString(row->ItemCount));
    if (Motor::GameObject* tag = firstKill.Get()) tag->SetActive(row->IsFirstKill);
}

// ---- popup ----

void UIHellGateInfoPopup::Awake() {
    SemiPopupBase::Awake();
    Motor::Transform* root = transform();
    titleName = FindLabel("Title/Text", root);
    ticketNumber = FindLabel("Torch/Num", root);
    location = FindLabel("Location/Text", root);
    // The total and the troop list are looked up below this group, so hiding the group in
    // SetEnemies hides them as well.
    if (Motor::Transform* group = FindChild("Enemy", root)) {
        enemyGroup = group;
        totalEnemyCount = FindLabel("Total/Num", group);
        if (Motor::Transform* list = FindChild("Scroll View", group)) {
            // The row prefab and row type are set here because SetEnemies later calls nothing but
            // InitData on the list.
            auto* view = list->gameObject()->GetOrAddComponent<LoopScrollRect<FeatureTroopRowPtr>>();
            view->SetItemPrefabPath(UIFeatureTroopListItem::AssetPath);
            view->SetRowType<UIFeatureTroopListItem>();
            enemyGrid = view;
        }
    }
    if (Motor::Transform* notice = FindChild("Notice", root)) {
        noticeGroup = notice;
        attackerDescription = FindLabel("Attacker", notice);
        resetDescription = FindLabel("Reset", notice);
    }
    if (Motor::Transform* list = FindChild("Reward/Scroll View", root)) {
        auto* view = list->gameObject()->GetOrAddComponent<LoopScrollRect<HellGateRewardPtr>>();
        view->SetItemPrefabPath(RewardRowPath);
        view->SetRowType<HellGateRewardItem>();
        rewardScroll = view;
    }
    firstKill = FindChild("First_Kill", root);
    confirmButton = FindButton("Group_Btn/Btn_Rally", root);
    if (Button* b = confirmButton.Get()) {
        // The cost label is searched for inside the button, so it disappears with the button when
        // the gate is down.
        confirmLabel = FindLabel("Num", b->transform());
        b->SetAction([this](void*, EventArgs<>&) { OnConfirm(); });
    }
    if (Button* b = FindButton("Group_Btn/Btn_Close", root))
        b->SetAction([this](void*, EventArgs<>&) { OnCloseClick(); });
}

// Null when no gate is set or the gate has no detail. The callers then show level 0, no troops and
// no rewards, and OnConfirm does nothing.
std::shared_ptr<const Model::HellGate> UIHellGateInfoPopup::Data() const {
    const HellGateModel* gate = model.Get();
    const auto detail = gate != nullptr ? gate->Detail() : nullptr;
    return detail ? detail->Data() : nullptr;
}

// True while the current time is before the reset end. With an end of 1000, a time of 940 gives
// true and 1000 gives false, as the comparison is strict. Without a detail or a signed-in user the
// answer is false and the popup shows the standing gate.
bool UIHellGateInfoPopup::IsDestroyed() const {
    const HellGateModel* gate = model.Get();
    const auto detail = gate != nullptr ? gate->Detail() : nullptr;
    const Model::User* user = Controller::SignedInUser();
    return detail && user != nullptr && user->Now() < detail->ResetEndTime();
}

void UIHellGateInfoPopup::Setup(HellGateModel* gate) {
    HelpKey = "HelpHellgateInfo";
    model = gate;
    SetTitle();
    SetEnemies();
    SetRewards();
    SetButton();
    OpenPopupMenu();
}

void UIHellGateInfoPopup::SetTitle() {
    const auto data = Data();
    const int32_t level = data ? data->Level() : 0;
    SetText(titleName.Get(), Translator::Get("$$Lv{0}. HellGate", {level}));
    const auto torch = Torch();
    if (!torch) {
        LogAssist::Error("Torch Item Error!");
        return;
    }
    const Model::User* user = Controller::SignedInUser();
    SetText(ticketNumber.Get(), UITextExtension::AsCommaString(
                                    user != nullptr ? user->Inventory().GetItemCount(torch->ID()) : 0));
    if (const HellGateModel* gate = model.Get())
        SetText(location.Get(), FeatureUI::Coordinates(gate->Location().X, gate->Location().Y));
}

// Shared by SetEnemies and LateUpdate, which both call it after IsDestroyed returned true, so
// there is time left to show: an end of 1000 at time 940 leaves 60.
void UIHellGateInfoPopup::WriteResetLine() {
    const HellGateModel* gate = model.Get();
    const auto detail = gate != nullptr ? gate->Detail() : nullptr;
    const Model::User* user = Controller::SignedInUser();
    if (!detail || user == nullptr) return;
    SetText(resetDescription.Get(),
            Translator::Get("$$재건까지 남은시간 : {0}",
                            {UITextExtension::AsSimpleTime(detail->ResetEndTime() - user->Now())}));
}

void UIHellGateInfoPopup::SetEnemies() {
    enemies->clear();
    const HellGateModel* gate = model.Get();
    const auto detail = gate != nullptr ? gate->Detail() : nullptr;
    const Model::User* user = Controller::SignedInUser();
    // Taken once, so that the two groups are shown in opposite states and the branch below agrees
    // with them.
    const bool destroyed = IsDestroyed();
    FeatureUI::Show(enemyGroup.Get(), !destroyed);
    FeatureUI::Show(noticeGroup.Get(), destroyed);
    if (destroyed) {
        // No null check is needed on detail or user in this branch: IsDestroyed returns true only
        // when both exist.
        const auto& attacker = detail->AttackerAppearance();
        std::string shortName;
        // Alliance ID 0 counts as no alliance: no name is requested and the brackets in the text
        // stay empty.
        if (attacker && attacker->AllianceID() != 0)
            shortName = AlliancePreferences::Instance()->RequestShortName(attacker->AllianceID(), nullptr);
        SetText(attackerDescription.Get(),
                Translator::Get("$${0}전에 Lv.{1} [{2}]{3}에게 파괴됨",
                                {UITextExtension::AsTimeText(user->Now() - detail->UpdateTime()),
                                 attacker ? attacker->GetCastleLevel(user->Now()) : 0, shortName,
                                 attacker ? attacker->Name().value_or("") : std::string()}));
        WriteResetLine();
    } else {
        int32_t total = 0;
        // Without gate data the list is empty and the total reads 0. Troop counts of 1200 and 800
        // give two rows and a total of 2000.
        if (const auto data = Data())
            for (const auto& troop : data->Troops()) {
                if (!troop) continue;
                enemies->push_back(std::make_shared<FeatureTroopRow>(
                    FeatureTroopRow{troop->TroopID(), troop->TroopCount(), false, true}));
                total += troop->TroopCount();
            }
        SetText(totalEnemyCount.Get(), UITextExtension::AsCommaString(total));
        if (auto* view = enemyGrid.Get()) view->InitData(enemies);
    }
    // Set after the branch, so the marker is updated for a standing gate and a destroyed one
    // alike.
    const auto data = Data();
    if (Motor::Transform* marker = firstKill.Get())
        marker->gameObject()->SetActive(data && user != nullptr &&
                                        user->World().IsHellGateFirstClear(data->ID()));
}

// First-kill rewards go in before the base rewards. Two first-kill items and three base items make
// five rows, the first two tagged; once the first clear is done, three rows remain. An item in
// both sets gets two rows, since counts are not merged.
void UIHellGateInfoPopup::SetRewards() {
    rewards->clear();
    const auto data = Data();
    const Model::User* user = Controller::SignedInUser();
    if (data) {
        if (user != nullptr && user->World().IsHellGateFirstClear(data->ID()) && data->FirstKillReward())
            for (const auto& [itemID, count] : data->FirstKillReward()->Items())
                rewards->push_back(std::make_shared<HellGateRewardListData>(itemID, count, true));
        if (data->BaseReward())
            for (const auto& [itemID, count] : data->BaseReward()->Items())
                rewards->push_back(std::make_shared<HellGateRewardListData>(itemID, count, false));
    }
    // Called with an empty list too, so that the rewards of the previous gate do not stay.
    if (auto* view = rewardScroll.Get()) view->InitData(rewards);
}

void UIHellGateInfoPopup::SetButton() {
    Button* b = confirmButton.Get();
    if (b == nullptr) return;
    const bool destroyed = IsDestroyed();
    FeatureUI::Show(b, !destroyed);
    if (const auto data = Data(); data && !destroyed)
        SetText(confirmLabel.Get(), UITextExtension::AsCommaString(data->TicketCount()));
}

// Torches are checked before the alliance, so a player who lacks both sees the torch message. With
// a cost of 5 and 3 held, the toast appears and the popup stays open; holding exactly 5 is enough.
void UIHellGateInfoPopup::OnConfirm() {
    const auto data = Data();
    const Model::User* user = Controller::SignedInUser();
    if (!data || user == nullptr) return;
    const auto torch = Torch();
    const int32_t held = torch ? user->Inventory().GetItemCount(torch->ID()) : 0;
    if (held < data->TicketCount()) {
        Toast(ToastTrait::NoResource, torch ? torch->Name() : std::string());
        return;
    }
    if (user->Alliance().AllianceID() != 0) {
        // The gate is copied first, so the call to Rally does not depend on what closing does to
        // the popup's own reference.
        Motor::Ref<HellGateModel> gate = model;
        ClosePopupMenu();
        if (Rally) Rally(gate.Get());
        return;
    }
    Toast(ToastTrait::NoUseRally);
}

// Once the reset end has passed, IsDestroyed turns false and the line is no longer rewritten. The
// groups and the button change only when Setup runs again.
void UIHellGateInfoPopup::LateUpdate() {
    if (IsOpen && IsDestroyed()) WriteResetLine();
}

} // namespace Tarnwick::Skarvo::Client
