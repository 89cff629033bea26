/*
 * Fills the king's gift lists: a package row with its items and remaining count, the player rows,
 * and the popup that hands one package to a player. A package row's send button passes its id to
 * the manager, which opens the popup. The popup builds player rows from the alliance or from a
 * name search, and a row's button comes back to the popup, which checks the stock and sends the
 * gift through the throne controller. Counts and received gifts are read again from the throne's
 * state whenever a row is entered, so refreshing a list is enough to bring it up to date.
 */
#include "controllers/RunningGame.h"
#include "world/features/ThroneManager.h"

#include <algorithm>

#include "controllers/GameController.h"
#include "controllers/SearchController.h"
#include "controllers/ThroneController.h"
#include "core/LogAssist.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "data/Gacha.h"
#include "data/TextKey.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/NodeLookup.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "hud/SceneScreens.h"
#include "hud/UIUserProfile.h"
#include "hud/widgets/CommonIcon.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/common/UserAppearance.h"
#include "model/world/Throne.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"
#include "world/features/FeatureRows.h"
#include "world/features/ThronePopupParts.h"

namespace Tarnwick::Skarvo::Client {

using FeatureUI::SetText;
using FeatureUI::Show;
using Localization::Translator;
using Model::ToastTrait;
using Model::UserAppearance;
using namespace ThronePopupParts;

// ---- gift item and package row ----

void UIThroneGiftItem::Awake() {
    UIMonoObject::Awake();
    // The component is added when the node does not carry one yet, so the prefab need only supply
    // the node itself.
    if (Motor::Transform* link = FindChild("Icon_Link", transform()))
        commonIcon = link->gameObject()->GetOrAddComponent<CommonIcon>();
    nameLabel = FindLabel("Item_Name", transform());
}

void UIThroneGiftItem::Bind(int32_t itemID, int32_t count) {
    const auto item = Model::Item::Get(itemID);
    CommonIcon* icon = commonIcon.Get();
    if (!item) {
        if (icon != nullptr) icon->SetEmpty();
        LogAssist::Warning("Invalid itemID : " + std::to_string(itemID));
        return;
    }
    if (icon != nullptr) icon->BindRewardItem(item, count);
    SetText(nameLabel.Get(), item->Name());
}

void ThroneGiftPackageListItem::Initialize() {
    titleLabel = FindLabel("Bar/Title", transform());
    countLabel = FindLabel("Bar/Count", transform());
    contents = FindChild("Contents", transform());
    sendButton = FindButton("Btn_Send", transform());
    if (Button* b = sendButton.Get()) {
        // The button starts gray and stays so until OnEnter has compared the gifts given with the
        // maximum. The gray state does not block the click by itself: the handler below tests it,
        // and that test is what stops a send from an exhausted package.
        b->SetIsGrayScaled(true);
        // The action is set once per widget, while the row behind the widget changes as the list
        // recycles it. The handler therefore reads Data at the moment of the click instead of
        // capturing a row.
        b->SetAction([this](void*, EventArgs<>&) {
            Button* send = sendButton.Get();
            if (send == nullptr || send->IsGrayScaled() || !Data || !Data->ClickedSend) return;
            Data->ClickedSend(Data->RewardID);
        });
    }
}

void ThroneGiftPackageListItem::OnEnter(const ThroneGiftPackageRow& row) {
    if (!row) return;
    const auto gacha = Model::Gacha::Get(row->RewardID);
    if (!gacha) return;
    // A package without a bundle gets this shared empty list, so the reference below has something
    // to bind to and the code after it removes leftover widgets without a special case.
    static const Model::Gacha::BundleList none;
    const auto& entries = gacha->GachaBundle() ? *gacha->GachaBundle() : none;
    // Recycled rows keep their widgets: more are added at the end, surplus ones go from the front.
    while (bundles.size() < entries.size() && UIManager::Verify() && contents.Get() != nullptr) {
        UIThroneGiftItem* made =
            UIManager::Instance()->LoadUI<UIThroneGiftItem>(UIThroneGiftItem::AssetPath, contents.Get());
        // Leaving the loop on a failed load matters: the size would not grow and the condition
        // would stay true for good. The filling loop below checks both sizes, so a short row of
        // widgets is still bound correctly.
        if (made == nullptr) break;
        bundles.emplace_back(made);
    }
    while (bundles.size() > entries.size()) {
        // Hidden at once: its place in the row's layout goes before the object does, at the frame's end.
        if (UIThroneGiftItem* first = bundles.front().Get()) {
            first->gameObject()->SetActive(false);
            Motor::Object::Destroy(first->gameObject());
        }
        // The entry is dropped even when its widget is already gone; otherwise the size would not
        // shrink and the loop would not end. With 5 widgets and 2 entries the first three go and
        // the last two are bound again to entries 0 and 1.
        bundles.erase(bundles.begin());
    }
    SetText(titleLabel.Get(), gacha->Name());
    const auto privilege = ThroneUI::Privilege();
    // Before the first privilege record arrives nothing counts as given, so a package with a
    // maximum of 10 shows "10/10". Once 3 are given it shows "7/10", and at 10 given the button
    // turns gray.
    const int32_t given = privilege ? privilege->GetRewardedGiftCount(row->RewardID) : 0;
    SetText(countLabel.Get(), RemainCount(row->MaxCount, given, true));
    if (Button* b = sendButton.Get()) b->SetIsGrayScaled(given >= row->MaxCount);
    for (std::size_t i = 0; i < bundles.size() && i < entries.size(); ++i)
        if (UIThroneGiftItem* widget = bundles[i].Get(); widget != nullptr && entries[i])
            widget->Bind(entries[i]->ItemID(), entries[i]->ItemCountMax());
    // The items stand side by side as the row's layout lays them, each time their number changes.
    if (auto* laid = dynamic_cast<Motor::RectTransform*>(contents.Get()))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(laid);
}

// ---- player rows ----

void ThroneGiftListItemData::From(const Model::AllianceMember& member) {
    // Copies what the list shows and sorts by out of the member, together with an appearance
    // object of the row's own. OnGiveReward later receives that object, so the row does not hold
    // on to the member.
    UserID = member.UserID();
    UserName = member.UserName().value_or(std::string());
    LordIconIndex = member.IconIndex();
    BattlePower = member.BattlePower();
    CastleLevel = member.CastleLevel();
    AllianceMemberGrade = member.Grade();
    User = std::make_shared<UserAppearance>(member.Appearance());
}

// A player found by search has no member record, so CastleLevel and AllianceMemberGrade keep their
// defaults. The shared pointer is moved into User last because the lines before it still read
// through it. A null user leaves the row unfilled.
void ThroneGiftListItemData::From(std::shared_ptr<UserAppearance> user) {
    if (!user) return;
    UserID = user->UserID();
    UserName = user->Name().value_or(std::string());
    LordIconIndex = user->LordIconIndex();
    BattlePower = user->Power();
    User = std::move(user);
}

// Setting OnGiveReward is what makes this a reward row: OnEnter shows the give button when that
// callback exists. The throne data is fetched here already because the popup sorts the rows by
// RewardedGiftID before a widget has entered them.
ThroneGiftRow ThroneGiftListItemData::GetThroneRewardListItemData(
    const Model::AllianceMember& member, std::function<void(std::shared_ptr<UserAppearance>)> give) {
    auto row = std::make_shared<ThroneGiftListItemData>();
    row->From(member);
    row->OnGiveReward = std::move(give);
    row->RefreshThroneInfo();
    return row;
}

// Nothing is sorted by throne data on this path, so it is left to OnEnter, which refreshes the row
// before showing it.
ThroneGiftRow ThroneGiftListItemData::GetThroneRewardListItemData(
    std::shared_ptr<UserAppearance> user, std::function<void(std::shared_ptr<UserAppearance>)> give) {
    auto row = std::make_shared<ThroneGiftListItemData>();
    row->From(std::move(user));
    row->OnGiveReward = std::move(give);
    return row;
}

// A row for choosing a player instead of rewarding one: SelectionChanged is set and OnGiveReward
// stays empty, so the same widget hides its give button and reports the click on the row.
ThroneGiftRow
ThroneGiftListItemData::GetThroneTitleItemData(const Model::AllianceMember& member,
                                               std::function<void(ThroneGiftListItemData*)> selected) {
    auto row = std::make_shared<ThroneGiftListItemData>();
    row->From(member);
    row->SelectionChanged = std::move(selected);
    row->RefreshThroneInfo();
    return row;
}

ThroneGiftRow
ThroneGiftListItemData::GetThroneTitleItemData(std::shared_ptr<UserAppearance> user,
                                               std::function<void(ThroneGiftListItemData*)> selected) {
    auto row = std::make_shared<ThroneGiftListItemData>();
    row->From(std::move(user));
    row->SelectionChanged = std::move(selected);
    return row;
}

// Looks up the player's title and the gift already received; 0 stands for none in both. Without a
// running game the row keeps the values it had. UserID must be filled first, which is why the
// factories call From before this.
void ThroneGiftListItemData::RefreshThroneInfo() {
    Controller::ThroneController* throne = WarOfThrone();
    if (throne == nullptr) return;
    ThronTitleID = throne->FindTitledID(UserID);
    RewardedGiftID = throne->FindRewardedGiftID(UserID);
    LogAssist::Info(std::to_string(UserID) + "'s rewardedGiftID is " + std::to_string(RewardedGiftID) + ".");
}

// Only selecting raises the callback. Clearing is silent, so a listener can clear the previously
// selected row from inside the callback without being called again for it.
void ThroneGiftListItemData::SetSelected(bool value) {
    Selected = value;
    if (value && SelectionChanged) SelectionChanged(this);
}

void ThroneGiftListItem::Initialize() {
    if (Button* b = FindButton(transform()))
        b->SetAction([this](void*, EventArgs<>&) {
            if (Data) Data->SetSelected(true);
        });
    userNameLabel = FindLabel("Bg/Group_Text/Name", transform());
    battlePowerLabel = FindLabel("Bg/Group_Text/Power", transform());
    rewardedGiftLabel = FindLabel("Bg/Group_Text/Gift", transform());
    rewardedGiftIcon = FindImage("Bg/Group_Text/Gift_Icon", transform());
    titleImage = FindImage("Bg/Group_Text/Title", transform());
    rewardButton = FindButton("Bg/Group_Btn/Btn", transform());
    if (Button* b = rewardButton.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            Button* give = rewardButton.Get();
            if (!Data || give == nullptr || give->IsGrayScaled() || !Data->OnGiveReward) return;
            Data->OnGiveReward(Data->User);
        });
    if (Motor::Transform* mark = FindChild("Select_Img", transform())) selected = mark->gameObject();
}

void ThroneGiftListItem::OnEnter(const ThroneGiftRow& row) {
    if (!row) return;
    if (UserProfileImage* portrait = FirstPortrait(transform())) portrait->Setup(row->LordIconIndex);
    SetText(userNameLabel.Get(), row->UserName);
    // The power under its caption: a bare figure under a name could be anything.
    SetText(battlePowerLabel.Get(),
            Translator::Get("$$Power: {0}", {UITextExtension::AsCommaString(row->BattlePower)}));
    // Read again on each entry, because a gift may have been given since the row was built. This
    // is what lets RefreshItems turn the button gray and show the gift's name without rebuilding
    // the rows.
    row->RefreshThroneInfo();
    if (Image* title = titleImage.Get()) {
        title->gameObject()->SetActive(row->ThronTitleID != 0);
        if (const auto script = Model::ThroneTitle::Get(row->ThronTitleID))
            title->SetImage(AssetAssist::LoadThroneTitleSprite(script->Icon()));
    }
    if (Button* give = rewardButton.Get()) {
        give->gameObject()->SetActive(static_cast<bool>(row->OnGiveReward));
        if (row->OnGiveReward) give->SetIsGrayScaled(row->RewardedGiftID != 0);
    }
    if (row->RewardedGiftID == 0)
        SetText(rewardedGiftLabel.Get(), std::string());
    else if (const auto gift = Model::Gacha::Get(row->RewardedGiftID))
        SetText(rewardedGiftLabel.Get(), gift->Name());
    // The gift's picture stands before the name of the gift received, and only then.
    if (Image* icon = rewardedGiftIcon.Get()) icon->gameObject()->SetActive(row->RewardedGiftID != 0);
    // The mark follows the row's own flag rather than the widget, so a recycled widget does not
    // carry the previous row's selection along.
    if (Motor::GameObject* mark = selected.Get()) mark->SetActive(row->Selected);
}

// ---- give-reward popup ----

void UIThroneGiveRewardPopup::Awake() {
    FullPopupBase::Awake();
    rewardNumLabel = FindLabel("Group_Top/Title/Num", transform());
    searchInputField = FindInputField("Search/InputField", transform());
    if (Button* b = FindButton("Search/Btn", transform()))
        b->SetAction([this](void*, EventArgs<>&) { OnClickedSearch(); });
    if (Motor::Transform* node = FindChild("List/Scroll", transform())) {
        auto* view = node->gameObject()->GetOrAddComponent<LoopScrollRect<ThroneGiftRow>>();
        view->SetItemPrefabPath(ThroneGiftListItem::AssetPath);
        view->SetRowType<ThroneGiftListItem>();
        scroll = view;
    }
}

// An unknown id leaves gacha null and the popup unopened. BindTitle and HaveRemainReward both test
// for that null, so a later click on a leftover row does nothing.
void UIThroneGiveRewardPopup::Open(int32_t gachaID) {
    gacha = Model::Gacha::Get(gachaID);
    if (!gacha) {
        LogAssist::Error("Invalid gachaID");
        return;
    }
    FullPopupBase::OpenPopupMenu();
    BindTitle();
    LoadAllianceMembers();
}

void UIThroneGiveRewardPopup::BindTitle() {
    if (!gacha) return;
    const auto privilege = ThroneUI::Privilege();
    const int32_t given = privilege ? privilege->GetRewardedGiftCount(gacha->ID()) : 0;
    if (Label* title = Title()) title->SetLabel(gacha->Name());
    SetText(rewardNumLabel.Get(), RemainCount(GiftMax(gacha->ID()), given, false));
}

void UIThroneGiveRewardPopup::LoadAllianceMembers() {
    // A new vector replaces the old one rather than being cleared, as the list view was handed the
    // earlier vector through InitData.
    rows = std::make_shared<std::vector<ThroneGiftRow>>();
    // The row callbacks hold a Ref instead of this, because a row can outlive the popup. The Ref
    // is resolved when the callback runs, and a popup that is gone makes it do nothing.
    Motor::Ref<UIThroneGiveRewardPopup> self(this);
    auto give = [self](std::shared_ptr<UserAppearance> user) {
        if (UIThroneGiveRewardPopup* live = self.Get()) live->OnClickedGiveReward(user);
    };
    if (const auto* members = Members())
        for (const auto& [id, member] : members->Members())
            if (member) rows->push_back(ThroneGiftListItemData::GetThroneRewardListItemData(*member, give));
    // Nobody given first, then by the gift's id; within that by grade, castle level and power.
    std::stable_sort(rows->begin(), rows->end(), [](const ThroneGiftRow& a, const ThroneGiftRow& b) {
        // Id 0 means no gift yet and sorts first. Of two such members, one of grade 4 comes before
        // one of grade 3 whatever their castles, and castle level counts only at equal grade. Full
        // ties keep the order of the member table, since the sort is stable.
        if (a->RewardedGiftID != b->RewardedGiftID) return a->RewardedGiftID < b->RewardedGiftID;
        if (a->AllianceMemberGrade != b->AllianceMemberGrade)
            return a->AllianceMemberGrade > b->AllianceMemberGrade;
        if (a->CastleLevel != b->CastleLevel) return a->CastleLevel > b->CastleLevel;
        return a->BattlePower > b->BattlePower;
    });
    if (auto* view = scroll.Get()) view->InitData(rows);
}

// An empty field or a missing game leaves the current list as it is. A finished search replaces
// the whole list with the player found, or with an empty list when there was none.
void UIThroneGiveRewardPopup::OnClickedSearch() {
    ::InputField* field = searchInputField.Get();
    const auto text = field != nullptr ? field->Text() : std::nullopt;
    Controller::GameController* game = Controller::RunningGame();
    if (!text || text->empty() || game == nullptr) return;
    Motor::Ref<UIThroneGiveRewardPopup> self(this);
    game->Search().FindUser(*text, [self](std::shared_ptr<UserAppearance> found) {
        // The popup may be closed and destroyed before the answer comes, so it is resolved here
        // and, separately, in the row's callback, which runs later still.
        UIThroneGiveRewardPopup* live = self.Get();
        if (live == nullptr) return;
        live->rows = std::make_shared<std::vector<ThroneGiftRow>>();
        if (found)
            live->rows->push_back(ThroneGiftListItemData::GetThroneRewardListItemData(
                found, [self](std::shared_ptr<UserAppearance> user) {
                    if (UIThroneGiveRewardPopup* again = self.Get()) again->OnClickedGiveReward(user);
                }));
        if (auto* view = live->scroll.Get()) view->InitData(live->rows);
    });
}

// Besides answering, this tells the player when the package is used up. The table is checked
// first, because GiftMax gives 0 for an unknown package and that would wrongly be announced as an
// exhausted one. With a maximum of 3, the third gift passes (2 < 3) and a fourth is refused.
bool UIThroneGiveRewardPopup::HaveRemainReward() {
    if (!gacha) return false;
    if (!Model::World::Throne::RewardItems().ContainsKey(gacha->ID())) {
        LogAssist::Info("Invalid RewardItem(GachaID)");
        return false;
    }
    const auto privilege = ThroneUI::Privilege();
    const int32_t given = privilege ? privilege->GetRewardedGiftCount(gacha->ID()) : 0;
    if (given < GiftMax(gacha->ID())) return true;
    Toast(ToastTrait::NoKingsGift, gacha->Name());
    return false;
}

void UIThroneGiveRewardPopup::OnClickedGiveReward(const std::shared_ptr<UserAppearance>& user) {
    Controller::ThroneController* throne = WarOfThrone();
    // HaveRemainReward comes last because it can raise a toast, which should not appear when the
    // request could not be sent anyway. Its true result also guarantees that gacha is set for the
    // lines below.
    if (!user || throne == nullptr || !HaveRemainReward()) return;
    throne->Reward(user->UserID(), gacha->ID());
    Toast(ToastTrait::SendKingsGift, user->Name().value_or(std::string()), gacha->Name());
    // The counter, the rows and, through Rewarded, the manager's package list all read the
    // throne's state again, so they are refreshed after the request and not before it.
    BindTitle();
    if (auto* view = scroll.Get()) view->RefreshItems();
    if (Rewarded) Rewarded();
}

} // namespace Tarnwick::Skarvo::Client
