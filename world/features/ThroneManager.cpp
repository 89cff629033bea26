#include "world/features/ThroneManager.h"

#include <algorithm>

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneHelper.h"
#include "app/scenes/UILayer.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/SearchController.h"
#include "controllers/ThroneController.h"
#include "core/LogAssist.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "data/Gacha.h"
#include "data/GachaBundle.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/NationalFlag.h"
#include "data/Popup.h"
#include "data/TextKey.h"
#include "data/ThroneTitle.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/NodeLookup.h"
#include "engine/Transform.h"
#include "hud/HudScene.h"
#include "hud/HudScreenFactories.h"
#include "hud/SceneScreens.h"
#include "hud/UIUserProfile.h"
#include "hud/widgets/CommonIcon.h"
#include "hud/widgets/UIPlayerInfoPopup.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/common/UserAppearance.h"
#include "model/records/GameStates.h"
#include "model/user/User.h"
#include "model/world/Throne.h"
#include "model/world/ThronePrivilege.h"
#include "model/world/ThroneTitleState.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UISliderPopupBase.h"
#include "world/features/FeatureRows.h"

namespace Tarnwick::Skarvo::Client {

using FeatureUI::SetText;
using FeatureUI::Show;
using Localization::Translator;
using Model::ToastTrait;
using Model::UserAppearance;

namespace {

Controller::ThroneController* WarOfThrone() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr ? &game->WarOfThrone() : nullptr;
}

void Toast(ToastTrait trait, const std::string& target = {}, const std::string& action = {}) {
    ThroneUI::Toast(static_cast<int32_t>(trait), target, action);
}

// The current player's alliance members, or null without an alliance.
const Model::AllianceComponents::AllianceMemberComponent* Members() {
    Controller::GameController* game = Controller::RunningGame();
    const auto& alliance = game != nullptr ? game->CurrentAlliance() : nullptr;
    return alliance ? &alliance->Member() : nullptr;
}

// The portrait under a view: the node "UserProfileImage" with its widget.
UserProfileImage* FirstPortrait(Motor::Transform* root) {
    Motor::Transform* node = root != nullptr ? AssetAssist::FindObject("UserProfileImage", root) : nullptr;
    return node != nullptr ? node->gameObject()->GetOrAddComponent<UserProfileImage>() : nullptr;
}

Motor::Transform* PopupLayer() {
    if (!UIManager::Verify()) return nullptr;
    UILayer* layer = UIManager::Instance()->ScenePopupLayer();
    return layer != nullptr ? layer->transform() : nullptr;
}

template <class T> T* MakeHidden(const char* path, Motor::Transform* parent) {
    if (parent == nullptr || !UIManager::Verify()) return nullptr;
    T* made = UIManager::Instance()->LoadPopupUI<T>(path, parent, true);
    if (made != nullptr && made->gameObject()->activeSelf() && !made->IsOpen)
        made->gameObject()->SetActive(false);
    return made;
}

std::string RemainCount(int32_t max, int32_t given, bool commas) {
    const int32_t left = max - given;
    return commas ? UITextExtension::AsCommaString(left) + "/" + UITextExtension::AsCommaString(max)
                  : std::to_string(left) + "/" + std::to_string(max);
}

// How many of a king's gift may be given in a reign (0 for a package that is none).
int32_t GiftMax(int32_t gachaID) {
    const auto& items = Model::World::Throne::RewardItems();
    return items.ContainsKey(gachaID) ? items[gachaID] : 0;
}

} // namespace

// ---- gift item and package row ----

void UIThroneGiftItem::Awake() {
    UIMonoObject::Awake();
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
        b->SetIsGrayScaled(true);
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
    static const Model::Gacha::BundleList none;
    const auto& entries = gacha->GachaBundle() ? *gacha->GachaBundle() : none;
    // Recycled rows keep their widgets: more are added at the end, surplus ones go from the front.
    while (bundles.size() < entries.size() && UIManager::Verify() && contents.Get() != nullptr) {
        UIThroneGiftItem* made =
            UIManager::Instance()->LoadUI<UIThroneGiftItem>(UIThroneGiftItem::AssetPath, contents.Get());
        if (made == nullptr) break;
        bundles.emplace_back(made);
    }
    while (bundles.size() > entries.size()) {
        if (UIThroneGiftItem* first = bundles.front().Get()) Motor::Object::Destroy(first->gameObject());
        bundles.erase(bundles.begin());
    }
    SetText(titleLabel.Get(), gacha->Name());
    const auto privilege = ThroneUI::Privilege();
    const int32_t given = privilege ? privilege->GetRewardedGiftCount(row->RewardID) : 0;
    SetText(countLabel.Get(), RemainCount(row->MaxCount, given, true));
    if (Button* b = sendButton.Get()) b->SetIsGrayScaled(given >= row->MaxCount);
    for (std::size_t i = 0; i < bundles.size() && i < entries.size(); ++i)
        if (UIThroneGiftItem* widget = bundles[i].Get(); widget != nullptr && entries[i])
            widget->Bind(entries[i]->ItemID(), entries[i]->ItemCountMax());
}

// ---- player rows ----

void ThroneGiftListItemData::From(const Model::AllianceMember& member) {
    UserID = member.UserID();
    UserName = member.UserName().value_or(std::string());
    LordIconIndex = member.IconIndex();
    BattlePower = member.BattlePower();
    CastleLevel = member.CastleLevel();
    AllianceMemberGrade = member.Grade();
    User = std::make_shared<UserAppearance>(member.Appearance());
}

void ThroneGiftListItemData::From(std::shared_ptr<UserAppearance> user) {
    if (!user) return;
    UserID = user->UserID();
    UserName = user->Name().value_or(std::string());
    LordIconIndex = user->LordIconIndex();
    BattlePower = user->Power();
    User = std::move(user);
}

ThroneGiftRow ThroneGiftListItemData::GetThroneRewardListItemData(
    const Model::AllianceMember& member, std::function<void(std::shared_ptr<UserAppearance>)> give) {
    auto row = std::make_shared<ThroneGiftListItemData>();
    row->From(member);
    row->OnGiveReward = std::move(give);
    row->RefreshThroneInfo();
    return row;
}

ThroneGiftRow ThroneGiftListItemData::GetThroneRewardListItemData(
    std::shared_ptr<UserAppearance> user, std::function<void(std::shared_ptr<UserAppearance>)> give) {
    auto row = std::make_shared<ThroneGiftListItemData>();
    row->From(std::move(user));
    row->OnGiveReward = std::move(give);
    return row;
}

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

void ThroneGiftListItemData::RefreshThroneInfo() {
    Controller::ThroneController* throne = WarOfThrone();
    if (throne == nullptr) return;
    ThronTitleID = throne->FindTitledID(UserID);
    RewardedGiftID = throne->FindRewardedGiftID(UserID);
    LogAssist::Info(std::to_string(UserID) + "'s rewardedGiftID is " + std::to_string(RewardedGiftID) + ".");
}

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
    SetText(battlePowerLabel.Get(), UITextExtension::AsCommaString(row->BattlePower));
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
    rows = std::make_shared<std::vector<ThroneGiftRow>>();
    Motor::Ref<UIThroneGiveRewardPopup> self(this);
    auto give = [self](std::shared_ptr<UserAppearance> user) {
        if (UIThroneGiveRewardPopup* live = self.Get()) live->OnClickedGiveReward(user);
    };
    if (const auto* members = Members())
        for (const auto& [id, member] : members->Members())
            if (member) rows->push_back(ThroneGiftListItemData::GetThroneRewardListItemData(*member, give));
    // Nobody given first, then by the gift's id; within that by grade, castle level and power.
    std::stable_sort(rows->begin(), rows->end(), [](const ThroneGiftRow& a, const ThroneGiftRow& b) {
        if (a->RewardedGiftID != b->RewardedGiftID) return a->RewardedGiftID < b->RewardedGiftID;
        if (a->AllianceMemberGrade != b->AllianceMemberGrade)
            return a->AllianceMemberGrade > b->AllianceMemberGrade;
        if (a->CastleLevel != b->CastleLevel) return a->CastleLevel > b->CastleLevel;
        return a->BattlePower > b->BattlePower;
    });
    if (auto* view = scroll.Get()) view->InitData(rows);
}

void UIThroneGiveRewardPopup::OnClickedSearch() {
    ::InputField* field = searchInputField.Get();
    const auto text = field != nullptr ? field->Text() : std::nullopt;
    Controller::GameController* game = Controller::RunningGame();
    if (!text || text->empty() || game == nullptr) return;
    Motor::Ref<UIThroneGiveRewardPopup> self(this);
    game->Search().FindUser(*text, [self](std::shared_ptr<UserAppearance> found) {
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
    if (!user || throne == nullptr || !HaveRemainReward()) return;
    throne->Reward(user->UserID(), gacha->ID());
    Toast(ToastTrait::SendKingsGift, user->Name().value_or(std::string()), gacha->Name());
    BindTitle();
    if (auto* view = scroll.Get()) view->RefreshItems();
    if (Rewarded) Rewarded();
}

// ---- appointment screen ----

void UIAppointThroneTitle::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* content = FindChild("Group_Content", transform()))
        leaflet = content->gameObject()->GetOrAddComponent<UIThroneTitleLeaflet>();
    searchContent = FindChild("List", transform());
    if (Motor::Transform* search = searchContent.Get()) {
        if (Motor::Transform* node = FindChild("Scroll", search)) {
            auto* view = node->gameObject()->GetOrAddComponent<LoopScrollRect<ThroneGiftRow>>();
            view->SetItemPrefabPath(ThroneGiftListItem::AssetPath);
            view->SetRowType<ThroneGiftListItem>();
            list = view;
        }
        searchInputField = FindInputField("Bar/InputField_ID", search);
        if (Button* b = FindButton("Bar/Button", search))
            b->SetAction([this](void*, EventArgs<>&) { OnSearchButtonClicked(); });
    }
    buttonContent = FindChild("Group_Bottom", transform());
    if (Motor::Transform* bar = buttonContent.Get()) {
        titledUserInfoButton = FindButton("Frame/Group_Btn/Btn1", bar);
        applyButton = FindButton("Frame/Group_Btn/Btn2", bar);
        dismissButton = FindButton("Frame/Group_Btn/Btn2_1", bar);
        applyInfoButton = FindButton("Frame/Group_Btn/Btn3", bar);
    }
    if (Button* b = titledUserInfoButton.Get())
        b->SetAction([this](void*, EventArgs<>&) { OnClickedTitledUserInfoButton(); });
    if (Button* b = applyButton.Get()) b->SetAction([this](void*, EventArgs<>&) { OnClickedApplyButton(); });
    if (Button* b = dismissButton.Get())
        b->SetAction([this](void*, EventArgs<>&) { OnClickDismissButton(); });
    if (Button* b = applyInfoButton.Get()) {
        applyInfoLabel = FindLabel("Text", b->transform());
        b->SetAction([this](void*, EventArgs<>&) { OnClickedApplyInfoButton(); });
    }
}

void UIAppointThroneTitle::Open(const AppointThroneTitleArguments& args) {
    FullPopupBase::OpenPopupMenu();
    PopupArguments = args;
    const auto title = Model::ThroneTitle::Get(args.TitleID);
    if (args.TitleID == Model::ThroneTitle::KingsTitleID() || !title) {
        LogAssist::Error("Invaild ScriptID [ThroneTitle.ID].");
        return;
    }
    throneTitle = title;
    Controller::GameController* game = Controller::RunningGame();
    Controller::ThroneController* throne = WarOfThrone();
    const auto states = game != nullptr ? game->GameStates() : nullptr;
    const auto record = throne != nullptr ? throne->Throne() : nullptr;
    if (throne != nullptr && throne->CurrentUserIsKing())
        pageTrait = UserTrait::King;
    else if (game != nullptr && game->CurrentAlliance() && record &&
             game->CurrentAlliance()->ID() == record->ConqueredAllianceID())
        pageTrait = UserTrait::AllianceMember;
    else
        pageTrait = UserTrait::Another;
    if (UIThroneTitleLeaflet* card = leaflet.Get()) {
        card->Setup(throneTitle);
        card->Bind();
    }
    SetPage();
}

bool UIAppointThroneTitle::SetTitledUserInfoButton() {
    const UIThroneTitleLeaflet* card = leaflet.Get();
    const bool shown = card != nullptr && card->TitleState && card->TitleState->UserID() != 0;
    Show(titledUserInfoButton.Get(), shown);
    return shown;
}

void UIAppointThroneTitle::AllButtonsDeactive() {
    for (Button* b :
         {titledUserInfoButton.Get(), applyButton.Get(), dismissButton.Get(), applyInfoButton.Get()})
        Show(b, false);
}

void UIAppointThroneTitle::SetNormalPageButtons() {
    Show(buttonContent.Get(), true);
    AllButtonsDeactive();
    Controller::ThroneController* throne = WarOfThrone();
    if (throne == nullptr || !throne->HaveKing())
        Show(buttonContent.Get(), false);
    else
        SetTitledUserInfoButton();
}

void UIAppointThroneTitle::SetAllianceMemberButtons() {
    SetNormalPageButtons();
    Controller::ThroneController* throne = WarOfThrone();
    if (throne == nullptr || !throne->HaveKing() || !throneTitle ||
        throneTitle->Category() != Model::ThroneTitleCategory::Buff)
        return;
    Button* apply = applyInfoButton.Get();
    if (apply == nullptr) return;
    Show(apply, true);
    SetText(applyInfoLabel.Get(), Translator::Get("$$신청"));
    Controller::GameController* game = Controller::RunningGame();
    const auto privilege = ThroneUI::Privilege();
    const int32_t me = game != nullptr && game->CurrentUser() ? game->CurrentUser()->ID() : 0;
    apply->SetIsGrayScaled(privilege && privilege->GetAppliedTitleID(me) != 0);
}

void UIAppointThroneTitle::SetPage() {
    switch (pageTrait) {
    case UserTrait::Another:
        Show(searchContent.Get(), false);
        SetNormalPageButtons();
        break;
    case UserTrait::AllianceMember:
        Show(searchContent.Get(), false);
        SetAllianceMemberButtons();
        break;
    case UserTrait::King:
        Show(searchContent.Get(), true);
        SetManagerPage();
        break;
    }
}

void UIAppointThroneTitle::Relist() {
    if (auto* view = list.Get()) view->InitData(listData);
}

void UIAppointThroneTitle::SetManagerPage() {
    Motor::Ref<UIAppointThroneTitle> self(this);
    auto onSelected = [self](ThroneGiftListItemData* row) {
        if (UIAppointThroneTitle* live = self.Get()) live->OnUserSelected(row);
    };
    listData = std::make_shared<std::vector<ThroneGiftRow>>();
    if (PopupArguments.AllianceMember || PopupArguments.UserAppearance) {
        auto row =
            PopupArguments.AllianceMember
                ? ThroneGiftListItemData::GetThroneTitleItemData(*PopupArguments.AllianceMember, onSelected)
                : ThroneGiftListItemData::GetThroneTitleItemData(PopupArguments.UserAppearance, onSelected);
        listData->push_back(row);
        Relist();
        SetManagerPageButtons();
        row->SetSelected(true);
        return;
    }
    if (throneTitle && throneTitle->Category() == Model::ThroneTitleCategory::Buff)
        if (const auto* members = Members()) {
            const auto master = members->Master();
            for (const auto& [id, member] : members->Members())
                if (member && (!master || member->UserID() != master->UserID()))
                    listData->push_back(ThroneGiftListItemData::GetThroneTitleItemData(*member, onSelected));
        }
    Relist();
    SetManagerPageButtons();
}

void UIAppointThroneTitle::SetManagerPageButtons() {
    AllButtonsDeactive();
    const bool holder = SetTitledUserInfoButton();
    const bool buff = throneTitle && throneTitle->Category() == Model::ThroneTitleCategory::Buff;
    if (Button* info = applyInfoButton.Get()) {
        SetText(applyInfoLabel.Get(), Translator::Get("$$신청정보"));
        info->SetIsGrayScaled(false);
        Show(info, buff);
    }
    Show(buttonContent.Get(), holder || buff);
}

void UIAppointThroneTitle::OnUserSelected(ThroneGiftListItemData* row) {
    for (const auto& each : *listData)
        if (each.get() != row) each->Selected = false;
    if (row != nullptr) {
        selectedUser = row->User;
        SetSelectedUser();
    }
}

void UIAppointThroneTitle::SetSelectedUser() {
    if (pageTrait == UserTrait::King) {
        SetManagerPageButtons();
        Show(applyButton.Get(), true);
        Show(buttonContent.Get(), true);
        const auto state = throneTitle ? ThroneUI::TitleState(throneTitle->ID()) : nullptr;
        if (state && selectedUser && state->UserID() == selectedUser->UserID()) {
            Show(dismissButton.Get(), true);
            Show(applyButton.Get(), false);
        }
    }
    if (auto* view = list.Get()) view->RefreshItems();
}

void UIAppointThroneTitle::OnSearchButtonClicked() {
    ::InputField* field = searchInputField.Get();
    const auto text = field != nullptr ? field->Text() : std::nullopt;
    Controller::GameController* game = Controller::RunningGame();
    if (!text || text->empty() || game == nullptr) return;
    Motor::Ref<UIAppointThroneTitle> self(this);
    game->Search().FindUser(*text, [self](std::shared_ptr<UserAppearance> found) {
        UIAppointThroneTitle* live = self.Get();
        if (live == nullptr) return;
        live->listData = std::make_shared<std::vector<ThroneGiftRow>>();
        if (found)
            live->listData->push_back(
                ThroneGiftListItemData::GetThroneTitleItemData(found, [self](ThroneGiftListItemData* row) {
                    if (UIAppointThroneTitle* again = self.Get()) again->OnUserSelected(row);
                }));
        live->Relist();
    });
}

void UIAppointThroneTitle::OnClickedApplyButton() {
    if (!selectedUser || !throneTitle) return;
    if (const auto state = ThroneUI::TitleState(throneTitle->ID());
        state && state->NextReplacementTime() > TimeHelper::Now()) {
        Toast(ToastTrait::NoAppointByCoolTime);
        return;
    }
    if (!UIManager::Verify()) return;
    const auto row = UIManager::Instance()->GetPopup("ConfermentPosition");
    if (!row) return;
    Motor::Ref<UIAppointThroneTitle> self(this);
    UIManager::Instance()->CreateBasicPopup(
        "ConfermentPosition", std::nullopt,
        Translator::Get(row->MsgText(), {selectedUser->Name().value_or(std::string()), throneTitle->Name()}),
        0, nullptr, [self](void*, EventArgs<CommonPopupBase*>&) {
            if (UIAppointThroneTitle* live = self.Get()) live->OnRequestAppoint();
        });
}

void UIAppointThroneTitle::OnRequestAppoint() {
    Controller::ThroneController* throne = WarOfThrone();
    if (throne == nullptr || !selectedUser || !throneTitle) return;
    throne->Appoint(throneTitle->ID(), selectedUser);
    if (UIThroneTitleLeaflet* card = leaflet.Get()) card->Bind();
    SetSelectedUser();
}

void UIAppointThroneTitle::OnClickDismissButton() {
    if (!selectedUser || !throneTitle) return;
    const auto state = ThroneUI::TitleState(throneTitle->ID());
    if (!state || state->UserID() != selectedUser->UserID() || !UIManager::Verify()) return;
    const auto row = UIManager::Instance()->GetPopup("RemovePosition");
    if (!row) return;
    Motor::Ref<UIAppointThroneTitle> self(this);
    UIManager::Instance()->CreateBasicPopup(
        "RemovePosition", std::nullopt,
        Translator::Get(row->MsgText(), {selectedUser->Name().value_or(std::string()), throneTitle->Name()}),
        0, nullptr, [self](void*, EventArgs<CommonPopupBase*>&) {
            if (UIAppointThroneTitle* live = self.Get()) live->OnRequestDismiss();
        });
}

void UIAppointThroneTitle::OnRequestDismiss() {
    Controller::ThroneController* throne = WarOfThrone();
    if (throne == nullptr || !selectedUser || !throneTitle) return;
    throne->Dismiss(throneTitle->ID(), selectedUser);
    if (UIThroneTitleLeaflet* card = leaflet.Get()) card->Bind();
    SetSelectedUser();
}

UIAppliesThroneTitlePopup* UIAppointThroneTitle::AppliedThroneTitlePopup() {
    if (UIAppliesThroneTitlePopup* live = appliesPopup.Get()) return live;
    Motor::Transform* parent = PopupParent != nullptr ? PopupParent : PopupLayer();
    if (parent == nullptr || !UIManager::Verify()) return nullptr;
    UIAppliesThroneTitlePopup* made = UIManager::Instance()->LoadUI<UIAppliesThroneTitlePopup>(
        UIAppliesThroneTitlePopup::AssetPath, parent);
    if (made != nullptr && !made->IsOpen) made->gameObject()->SetActive(false);
    appliesPopup = made;
    return made;
}

void UIAppointThroneTitle::OnClickedApplyInfoButton() {
    Controller::ThroneController* throne = WarOfThrone();
    Button* button = applyInfoButton.Get();
    if (throne == nullptr || !throneTitle || button == nullptr) return;
    if (pageTrait == UserTrait::King) {
        Motor::Ref<UIAppointThroneTitle> self(this);
        throne->GetThronePrivilege([self] {
            UIAppointThroneTitle* live = self.Get();
            if (live == nullptr) return;
            if (UIAppliesThroneTitlePopup* popup = live->AppliedThroneTitlePopup())
                popup->Open(live->throneTitle);
        });
        return;
    }
    if (!button->IsGrayScaled()) {
        throne->Apply(throneTitle->ID());
        SetPage();
        return;
    }
    Controller::GameController* game = Controller::RunningGame();
    const auto privilege = ThroneUI::Privilege();
    const int32_t me = game != nullptr && game->CurrentUser() ? game->CurrentUser()->ID() : 0;
    const auto applied = privilege ? Model::ThroneTitle::Get(privilege->GetAppliedTitleID(me)) : nullptr;
    Toast(ToastTrait::ApplyAppointments, applied ? applied->Name() : std::string());
}

void UIAppointThroneTitle::OnClickedTitledUserInfoButton() {
    const UIThroneTitleLeaflet* card = leaflet.Get();
    if (card == nullptr || !card->TitleState) return;
    if (OpenPlayerInfo) OpenPlayerInfo(card->TitleState->UserID());
}

// ---- applications ----

void ThroneAppliedListItem::Initialize() {
    nameLabel = FindLabel("Bg/Group_Text/Name_Position/Text_Name", transform());
    battlePowerLabel = FindLabel("Bg/Group_Text/Battle_Point/Text", transform());
    if (Button* b = FindButton("Bg/Group_Btn/Btn1", transform()))
        b->SetAction([this](void*, EventArgs<>&) {
            if (Data && Data->DenyAction) Data->DenyAction(Data.get());
        });
    if (Button* b = FindButton("Bg/Group_Btn/Btn2", transform()))
        b->SetAction([this](void*, EventArgs<>&) {
            if (Data && Data->EnqueueAction) Data->EnqueueAction(Data.get());
        });
}

void ThroneAppliedListItem::OnEnter(const ThroneAppliedRow& row) {
    if (!row || !row->UserAppearance) return;
    if (UserProfileImage* portrait = FirstPortrait(transform()))
        portrait->Setup(row->UserAppearance->LordIconIndex());
    SetText(nameLabel.Get(), row->UserAppearance->Name().value_or(std::string()));
    SetText(battlePowerLabel.Get(), UITextExtension::AsCommaString(row->UserAppearance->Power()));
}

void ThroneQueuedApplyItem::Awake() {
    UIMonoObject::Awake();
    nameLabel = FindLabel("UserName", transform());
    dequeueButton = FindButton("Minus_Frame", transform());
    if (Button* b = dequeueButton.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            if (cachedUserAppearance && DequeueButtonClicked) DequeueButtonClicked(cachedUserAppearance);
        });
    SetEmpty();
}

void ThroneQueuedApplyItem::Bind(std::shared_ptr<UserAppearance> user) {
    cachedUserAppearance = std::move(user);
    if (!cachedUserAppearance) {
        SetEmpty();
        return;
    }
    SetText(nameLabel.Get(), cachedUserAppearance->Name().value_or(std::string()));
    Show(nameLabel.Get(), true);
    Show(dequeueButton.Get(), true);
    if (UserProfileImage* portrait = FirstPortrait(transform())) {
        portrait->gameObject()->SetActive(true);
        portrait->Setup(cachedUserAppearance->LordIconIndex());
    }
}

void ThroneQueuedApplyItem::SetEmpty() {
    Show(dequeueButton.Get(), false);
    Show(nameLabel.Get(), false);
    if (UserProfileImage* portrait = FirstPortrait(transform())) portrait->gameObject()->SetActive(false);
}

void UIAppliesThroneTitlePopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* content = FindChild("Group_Content", transform()))
        leaflet = content->gameObject()->GetOrAddComponent<UIThroneTitleLeaflet>();
    if (Motor::Transform* group = FindChild("List/Group_Slot", transform());
        group != nullptr && UIManager::Verify())
        for (int i = 0; i < Model::World::ThroneTitleState::MaxQueueCount; ++i) {
            auto* slot =
                UIManager::Instance()->LoadUI<ThroneQueuedApplyItem>(ThroneQueuedApplyItem::AssetPath, group);
            if (slot == nullptr) continue;
            Motor::Ref<UIAppliesThroneTitlePopup> self(this);
            slot->DequeueButtonClicked = [self](std::shared_ptr<UserAppearance> user) {
                if (UIAppliesThroneTitlePopup* live = self.Get()) live->OnDequeueButtonClicked(user);
            };
            queuedApplies.emplace_back(slot);
        }
    Show(FindChild("Group_Bottom", transform()), false);
    if (Motor::Transform* node = FindChild("List/ReuseScroll", transform())) {
        auto* view = node->gameObject()->GetOrAddComponent<LoopScrollRect<ThroneAppliedRow>>();
        view->SetItemPrefabPath(ThroneAppliedListItem::AssetPath);
        view->SetRowType<ThroneAppliedListItem>();
        scroll = view;
    }
}

void UIAppliesThroneTitlePopup::Open(std::shared_ptr<const Model::ThroneTitle> title) {
    throneTitle = std::move(title);
    FullPopupBase::OpenPopupMenu();
    if (UIThroneTitleLeaflet* card = leaflet.Get()) card->Setup(throneTitle);
    Bind();
}

void UIAppliesThroneTitlePopup::Bind() {
    if (UIThroneTitleLeaflet* card = leaflet.Get()) card->Bind();
    SetupTitleState();
    BindQueued();
    BindApplied();
}

void UIAppliesThroneTitlePopup::SetupTitleState() {
    if (auto* view = scroll.Get()) view->ClearItems();
    listData = std::make_shared<std::vector<ThroneAppliedRow>>();
    State = throneTitle ? ThroneUI::TitleState(throneTitle->ID()) : nullptr;
}

void UIAppliesThroneTitlePopup::BindQueued() {
    for (const auto& slot : queuedApplies)
        if (ThroneQueuedApplyItem* s = slot.Get()) s->Bind(nullptr);
    if (!State) return;
    std::size_t next = 0;
    for (int32_t id : State->QueuedUserIds()) {
        if (next >= queuedApplies.size()) break;
        const auto* appearance = State->UserAppearances().TryGet(id);
        if (!appearance || !*appearance) continue;
        if (ThroneQueuedApplyItem* s = queuedApplies[next].Get()) s->Bind(*appearance);
        ++next;
    }
}

ThroneAppliedRow UIAppliesThroneTitlePopup::Row(std::shared_ptr<UserAppearance> user) {
    auto row = std::make_shared<ThroneAppliedListItemData>(std::move(user));
    Motor::Ref<UIAppliesThroneTitlePopup> self(this);
    row->EnqueueAction = [self](ThroneAppliedListItemData* r) {
        if (UIAppliesThroneTitlePopup* live = self.Get()) live->OnEnqueueAction(r);
    };
    row->DenyAction = [self](ThroneAppliedListItemData* r) {
        if (UIAppliesThroneTitlePopup* live = self.Get()) live->OnDenyAction(r);
    };
    return row;
}

void UIAppliesThroneTitlePopup::BindApplied() {
    listData = std::make_shared<std::vector<ThroneAppliedRow>>();
    if (State) {
        std::vector<std::pair<int32_t, int32_t>> applied; // sequence, user id
        for (const auto& [user, sequence] : State->AppliedUserIds())
            applied.emplace_back(sequence, user);
        std::stable_sort(applied.begin(), applied.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [sequence, user] : applied)
            if (const auto* appearance = State->UserAppearances().TryGet(user); appearance && *appearance)
                listData->push_back(Row(*appearance));
    }
    if (auto* view = scroll.Get()) view->InitData(listData);
}

void UIAppliesThroneTitlePopup::AddAppliedList(const std::shared_ptr<UserAppearance>& user) {
    listData->push_back(Row(user));
    if (auto* view = scroll.Get()) view->InitData(listData);
}

void UIAppliesThroneTitlePopup::RemoveAppliedList(int32_t userID) {
    const auto found =
        std::find_if(listData->begin(), listData->end(), [userID](const ThroneAppliedRow& row) {
            return row->UserAppearance && row->UserAppearance->UserID() == userID;
        });
    if (found == listData->end()) return;
    listData->erase(found);
    if (auto* view = scroll.Get()) view->InitData(listData);
}

void UIAppliesThroneTitlePopup::OnEnqueueAction(ThroneAppliedListItemData* row) {
    if (!State || row == nullptr || !row->UserAppearance || !UIManager::Verify()) return;
    const auto user = row->UserAppearance;
    Motor::Ref<UIAppliesThroneTitlePopup> self(this);
    UIManager::Instance()->CreateBasicPopup(
        "AddUserApply", std::nullopt,
        TextKey::Get("UiTextAddUserApply", {user->Name().value_or(std::string())}), 0, nullptr,
        [self, user](void*, EventArgs<CommonPopupBase*>&) {
            if (UIAppliesThroneTitlePopup* live = self.Get()) live->Enqueue(user);
        });
}

void UIAppliesThroneTitlePopup::Enqueue(const std::shared_ptr<UserAppearance>& user) {
    Controller::ThroneController* throne = WarOfThrone();
    if (!State || !user || throne == nullptr) return;
    // The state's rule runs first; a refusal (a full queue, a title without a queue) sends nothing.
    if (State->AppointImmediatelyAfterEnqueue()) {
        State->Appoint(user, TimeHelper::Now());
        if (UIThroneTitleLeaflet* card = leaflet.Get()) card->Bind();
    } else {
        State->EnqueueNextAppointment(user);
    }
    throne->Enqueue(user->UserID());
    BindQueued();
    RemoveAppliedList(user->UserID());
    SceneHelper::ThroneTitleNotifier::Updated();
}

void UIAppliesThroneTitlePopup::OnDenyAction(ThroneAppliedListItemData* row) {
    if (!State || row == nullptr || !row->UserAppearance || !UIManager::Verify()) return;
    const auto user = row->UserAppearance;
    Motor::Ref<UIAppliesThroneTitlePopup> self(this);
    UIManager::Instance()->CreateBasicPopup(
        "RemoveUserApply", std::nullopt,
        TextKey::Get("UiTextRemoveUserApply", {user->Name().value_or(std::string())}), 0, nullptr,
        [self, user](void*, EventArgs<CommonPopupBase*>&) {
            if (UIAppliesThroneTitlePopup* live = self.Get()) live->Deny(user);
        });
}

void UIAppliesThroneTitlePopup::Deny(const std::shared_ptr<UserAppearance>& user) {
    Controller::ThroneController* throne = WarOfThrone();
    if (!State || !user || throne == nullptr) return;
    State->RemoveApplicant(user->UserID());
    throne->Deny(user->UserID());
    RemoveAppliedList(user->UserID());
    SceneHelper::ThroneTitleNotifier::Updated();
}

void UIAppliesThroneTitlePopup::OnDequeueButtonClicked(const std::shared_ptr<UserAppearance>& user) {
    Controller::ThroneController* throne = WarOfThrone();
    if (!State || !user || throne == nullptr) return;
    State->Dequeue(user);
    throne->Dequeue(user->UserID());
    BindQueued();
    AddAppliedList(user);
    SceneHelper::ThroneTitleNotifier::Updated();
}

// ---- manager ----

UIThroneManager::SettingValues::SettingValues(const Model::GameStates& states)
    : serverName(states.ServerName().value_or(std::string())), ServerName(serverName),
      kingsGender(states.KingGender()), KingsGender(kingsGender), nationalFlagID(states.FlagID()),
      NationalFlagID(nationalFlagID), taxRate(states.TaxRate()), TaxRate(taxRate) {}

bool UIThroneManager::SettingValues::CheckChanged() const {
    return ServerName != serverName || KingsGender != kingsGender || NationalFlagID != nationalFlagID ||
           TaxRate != taxRate;
}

void UIThroneManager::Awake() {
    FullPopupBase::Awake();
    if (UIRoot == nullptr && transform()->parent() != nullptr) UIRoot = transform()->parent();
    tabGroup = FindChild("Tab", transform());
    if (Motor::Transform* group = tabGroup.Get() ? FindChild("Group_Btn", tabGroup.Get()) : nullptr)
        for (int i = 1;; ++i) {
            // The tabs run "Btn_1", "Btn_2", ... up to the first number the bar lacks.
            Motor::Transform* child = nullptr;
            {
                Motor::NodeLookup::Optional optional;
                child = FindChild("Btn_" + std::to_string(i), group);
            }
            if (child == nullptr) break;
            Toggle* toggle = FindToggle(child);
            if (toggle == nullptr) break;
            const auto tab = static_cast<TabContents>(i - 1);
            toggle->OnValueChanged.Add([this, tab](void*, EventArgs<bool>& e) {
                if (e.Value() && !switching) SetContents(tab);
            });
            toggles.emplace_back(toggle);
        }
    const char* names[] = {"Content_01", "Content_02", "Content_03"};
    for (int i = 0; i < 3; ++i)
        if (Motor::Transform* root = FindChild(names[i], transform()))
            contents[static_cast<TabContents>(i)] = root;
    // Setting tab.
    if (Motor::Transform* setting = FindChild("Content_01", transform())) {
        serverNameInputField = FindInputField("Group_List_1/InputField", setting);
        if (::InputField* field = serverNameInputField.Get())
            field->SetChangeEvent([this](void*, EventArgs<std::string>& e) { OnNameChange(e.Value()); });
        if (Button* king = FindButton("Group_List_2/Btn_King", setting)) {
            if (Motor::Transform* check = FindChild("Check", king->transform()))
                kingChecker = check->gameObject();
            king->SetAction([this](void*, EventArgs<>&) { ChangeGender(true); });
        }
        if (Button* queen = FindButton("Group_List_2/Btn_Queen", setting)) {
            if (Motor::Transform* check = FindChild("Check", queen->transform()))
                queenChecker = check->gameObject();
            queen->SetAction([this](void*, EventArgs<>&) { ChangeGender(false); });
        }
        nationalFlagImage = FindImage("Group_List_3/Flag", setting);
        if (Button* flag = FindButton("Group_List_3/Btn_Flag", setting))
            flag->SetAction([this](void*, EventArgs<>&) { OpenNationalFlagPopup(); });
        taxLabel = FindLabel("Group_List_4/Tax", setting);
        if (Button* tax = FindButton("Group_List_4/Btn_Tax", setting))
            tax->SetAction([this](void*, EventArgs<>&) { OnTaxButtonClicked(); });
        // The tax rate is not changed from here: the current rate goes back unchanged.
        Show(FindChild("Group_List_4", setting), false);
        applySettingsButton = FindButton("Btn_Apply", setting);
        if (Button* apply = applySettingsButton.Get()) {
            apply->SetIsGrayScaled(true);
            apply->SetAction([this](void*, EventArgs<>&) { OnApplySettingsButtonClicked(); });
        }
    }
    // Title tab.
    if (Motor::Transform* title = FindChild("Content_02", transform())) {
        serverNameLabel = FindLabel("Bar/ServerName", title);
        crownImage = FindImage("King/Crown", title);
        crownFrameImage = FindImage("King/CrownFrame", title);
        if (Button* crown = FindButton("King/CrownFrame", title))
            crown->SetAction([this](void*, EventArgs<>&) { OnKingClicked(); });
        if (Motor::Transform* frame = FindChild("King/NameFrame", title)) {
            kingNameFrame = frame->gameObject();
            kingNameLabel = FindLabel("Text", frame);
        }
        const std::pair<const char*, Model::ThroneTitleCategory> groups[] = {
            {"Officers", Model::ThroneTitleCategory::Buff}, {"Villains", Model::ThroneTitleCategory::Debuff}};
        for (const auto& [name, category] : groups) {
            Motor::Transform* group = FindChild(name, title);
            if (group == nullptr || !UIManager::Verify()) continue;
            for (const auto& row : Model::ThroneTitle::GetList(category)) {
                auto* slot = UIManager::Instance()->LoadUI<UIThroneTitleElement>(
                    UIThroneTitleElement::AssetPath, group);
                if (slot == nullptr) continue;
                slot->OnClicked.Add([this](void*, EventArgs<int32_t>& e) { OnTitleClicked(e.Value()); });
                slot->Setup(*row);
                titleSlots.emplace_back(slot);
            }
        }
    }
    // Gift tab.
    if (Motor::Transform* node = FindChild("Content_03/Scroll", transform())) {
        auto* view = node->gameObject()->GetOrAddComponent<LoopScrollRect<ThroneGiftPackageRow>>();
        view->SetItemPrefabPath(ThroneGiftPackageListItem::AssetPath);
        view->SetRowType<ThroneGiftPackageListItem>();
        rewardList = view;
    }
}

void UIThroneManager::Open(const ThroneManagerArguments& args) {
    HelpKey = "HelpTitle";
    FullPopupBase::OpenPopupMenu();
    PopupArguments = args;
    Show(tabGroup.Get(), !args.ExclusiveUse);
    SetDefaultContent(args.Content);
}

void UIThroneManager::Open(int32_t tab) {
    ThroneManagerArguments args = ThroneManagerArguments::SettingArgument();
    args.Content = static_cast<TabContents>(tab);
    Open(args);
}

void UIThroneManager::OpenTitle(std::shared_ptr<UserAppearance> user) {
    Open(ThroneManagerArguments::TitleArgument(true, std::move(user)));
}

void UIThroneManager::OpenPopupMenu() {
    LogAssist::Warning("Required a ThroneManagerArguments");
}

void UIThroneManager::SetDefaultContent(TabContents tab) {
    const auto index = static_cast<std::size_t>(tab);
    bool wasOn = false;
    switching = true;
    for (std::size_t i = 0; i < toggles.size(); ++i)
        if (Toggle* t = toggles[i].Get()) {
            if (i == index)
                wasOn = t->IsOn();
            else
                t->SetIsOn(false);
        }
    switching = false;
    if (index < toggles.size() && !wasOn) {
        if (Toggle* t = toggles[index].Get()) t->SetIsOn(true);
        if (currentContent == tab && contents.count(tab) && contents[tab].Get() != nullptr &&
            contents[tab]->gameObject()->activeSelf())
            return;
    }
    SetContents(tab);
}

void UIThroneManager::SetContents(TabContents tab) {
    for (auto& [each, root] : contents)
        if (each != tab) Show(root.Get(), false);
    currentContent = tab;
    if (contents.count(tab)) Show(contents[tab].Get(), true);
    switch (tab) {
    case TabContents::Setting:
        OnStartSetting();
        break;
    case TabContents::Title:
        OnStartTitle();
        break;
    case TabContents::Gift:
        OnStartGift();
        break;
    }
}

void UIThroneManager::Refresh() {
    SetContents(currentContent);
}

void UIThroneManager::UpdateThroneTitle() {
    OnStartTitle();
}

void UIThroneManager::OnStartSetting() {
    Controller::GameController* game = Controller::RunningGame();
    const auto states = game != nullptr ? game->GameStates() : nullptr;
    if (!states) return;
    settings = std::make_unique<SettingValues>(*states);
    BindName();
    BindGender();
    BindFlag();
    BindTax();
}

void UIThroneManager::BindName() {
    if (::InputField* field = serverNameInputField.Get(); field != nullptr && settings)
        field->SetText(settings->ServerName);
}

void UIThroneManager::BindGender() {
    if (!settings) return;
    if (Motor::GameObject* king = kingChecker.Get()) king->SetActive(settings->KingsGender);
    if (Motor::GameObject* queen = queenChecker.Get()) queen->SetActive(!settings->KingsGender);
}

void UIThroneManager::BindFlag() {
    if (!settings) return;
    const auto flag = Model::NationalFlag::Get(settings->NationalFlagID);
    if (Image* image = nationalFlagImage.Get(); image != nullptr && flag)
        image->SetImage(AssetAssist::LoadNationalFlagSprite(flag->Icon()));
}

void UIThroneManager::BindTax() {
    if (settings) SetText(taxLabel.Get(), UITextExtension::AsCommaString(settings->TaxRate) + "%");
}

void UIThroneManager::OnNameChange(const std::string& text) {
    if (!settings) return;
    settings->ServerName = text;
}

void UIThroneManager::ChangeGender(bool king) {
    if (!settings) return;
    settings->KingsGender = king;
    BindGender();
}

void UIThroneManager::OnSavedNationalFlag(int32_t flagID) {
    if (!settings) return;
    settings->NationalFlagID = flagID;
    BindFlag();
}

void UIThroneManager::OnTaxChanged(int32_t rate) {
    if (!settings) return;
    settings->TaxRate = rate;
    BindTax();
}

void UIThroneManager::OnTaxButtonClicked() {
    if (!UIManager::Verify()) return;
    Motor::Ref<UIThroneManager> self(this);
    UIManager::Instance()->CreateTextSliderPopup(
        "ChangeTaxRate", Model::MagicValue::Get("magic.InitValue.MinTaxRates"),
        Model::MagicValue::Get("magic.InitValue.MaxTaxRates"), std::nullopt, std::nullopt, 1, 0, true,
        nullptr, 0, nullptr, 0,
        [self](void*, EventArgs<CommonPopupBase*>& e) {
            auto* slider = dynamic_cast<UISliderPopupBase*>(e.Value());
            if (UIThroneManager* live = self.Get(); live != nullptr && slider != nullptr)
                live->OnTaxChanged(slider->Amount());
        },
        nullptr, nullptr);
}

void UIThroneManager::LateUpdate() {
    if (Button* apply = applySettingsButton.Get(); apply != nullptr && settings)
        if (apply->IsGrayScaled() == settings->CheckChanged())
            apply->SetIsGrayScaled(!settings->CheckChanged());
}

void UIThroneManager::OnApplySettingsButtonClicked() {
    Button* apply = applySettingsButton.Get();
    Controller::ThroneController* throne = WarOfThrone();
    if (apply == nullptr || apply->IsGrayScaled() || !settings || !settings->CheckChanged() ||
        throne == nullptr)
        return;
    try {
        throne->SetWorld(settings->ServerName, settings->KingsGender, settings->NationalFlagID,
                         settings->TaxRate);
    } catch (const SkarvoException& e) {
        if (e.Code() == ExceptionCode::GeneralStringLength)
            Toast(ToastTrait::ComingSoon, "너무 길어요(16자)... (ToastTrait 추가 해서 알려주세요.)");
        else if (e.Code() == ExceptionCode::GeneralMessageInvalidCharacter)
            Toast(ToastTrait::ComingSoon, "특수문자... (ToastTrait 추가 해서 알려주세요.)");
        return;
    }
    OnStartSetting();
    apply->SetIsGrayScaled(true);
    Toast(ToastTrait::SaveVelkaranSetting);
}

void UIThroneManager::OpenNationalFlagPopup() {
    if (UIRoot == nullptr) return;
    if (nationalFlagPopup.Get() == nullptr) {
        UINationalFlag* made = MakeHidden<UINationalFlag>(UINationalFlag::AssetPath, UIRoot);
        if (made == nullptr) return;
        Motor::Ref<UIThroneManager> self(this);
        made->Saved = [self](std::shared_ptr<const Model::NationalFlag> flag) {
            if (UIThroneManager* live = self.Get(); live != nullptr && flag)
                live->OnSavedNationalFlag(flag->ID());
        };
        nationalFlagPopup = made;
    }
    nationalFlagPopup->OpenPopupMenu();
}

void UIThroneManager::OnStartTitle() {
    Controller::GameController* game = Controller::RunningGame();
    const auto states = game != nullptr ? game->GameStates() : nullptr;
    if (states) {
        const bool king = states->KingGender();
        if (Image* crown = crownImage.Get())
            crown->SetImage(AssetAssist::LoadThroneTitleSprite(king ? "Icon_256_King" : "Icon_256_Queen"));
        if (Image* frame = crownFrameImage.Get())
            frame->SetImage(AssetAssist::LoadThroneTitleSprite(king ? "Frame_King" : "Frame_Queen"));
        SetText(serverNameLabel.Get(), states->ServerName().value_or(std::string()));
        if (Motor::GameObject* frame = kingNameFrame.Get()) frame->SetActive(states->KingName().has_value());
        if (states->KingName()) SetText(kingNameLabel.Get(), *states->KingName());
    }
    if (UserProfileImage* portrait = FirstPortrait(transform())) portrait->gameObject()->SetActive(false);
    for (const auto& slot : titleSlots)
        if (UIThroneTitleElement* s = slot.Get())
            if (const auto row = Model::ThroneTitle::Get(s->TitleID())) s->Setup(*row);
}

void UIThroneManager::OnKingClicked() {
    if (!UIManager::Verify()) return;
    if (auto* popup = UIManager::Instance()->GetScenePopup<UIThroneTitleLeafletPopup>())
        popup->Open(Model::ThroneTitle::KingsTitleID());
}

void UIThroneManager::OnTitleClicked(int32_t titleID) {
    AppointThroneTitleArguments args = AppointThroneTitleArguments::Normal(titleID);
    if (const auto& user = PopupArguments.UserAppearance) {
        // Without an alliance of his own the king finds nobody among members: the player as he is.
        const auto* members = Members();
        const auto* member = members != nullptr ? members->Members().TryGet(user->UserID()) : nullptr;
        args = member && *member ? AppointThroneTitleArguments::AllianceMemberSelected(titleID, *member)
                                 : AppointThroneTitleArguments::UserSelected(titleID, user);
    }
    if (RequestAppointThroneTitlePopup) RequestAppointThroneTitlePopup(args);
}

void UIThroneManager::OnStartGift() {
    giftRows = std::make_shared<std::vector<ThroneGiftPackageRow>>();
    Motor::Ref<UIThroneManager> self(this);
    for (const auto& [gachaID, max] : Model::World::Throne::RewardItems()) {
        if (!Model::Gacha::Get(gachaID)) {
            // A package the tables do not know cannot be shown whole: it is left out.
            LogAssist::Warning("ThroneManager: no gacha row for the king's gift " + std::to_string(gachaID));
            continue;
        }
        giftRows->push_back(std::make_shared<ThroneGiftPackageListItemData>(gachaID, max, [self](int32_t id) {
            if (UIThroneManager* live = self.Get()) live->OpenGiveRewardPopup(id);
        }));
    }
    if (auto* view = rewardList.Get()) view->InitData(giftRows);
}

void UIThroneManager::OpenGiveRewardPopup(int32_t rewardID) {
    if (UIRoot == nullptr) return;
    if (giveRewardPopup.Get() == nullptr) {
        UIThroneGiveRewardPopup* made =
            MakeHidden<UIThroneGiveRewardPopup>(UIThroneGiveRewardPopup::AssetPath, UIRoot);
        if (made == nullptr) return;
        Motor::Ref<UIThroneManager> self(this);
        made->Rewarded = [self] {
            if (UIThroneManager* live = self.Get())
                if (auto* view = live->rewardList.Get()) view->RefreshItems();
        };
        giveRewardPopup = made;
    }
    giveRewardPopup->Open(rewardID);
}

// ---- factories ----

void RegisterThroneScreens() {
    HudScreenFactories& factories = HudScreenFactories::Current();
    factories.Register(
        {{&SceneScreens::UIThroneManager, [](const HudScreenLoad& load) -> Motor::Component* {
              auto* manager = HudScreenFactories::Load<UIThroneManager>(load);
              if (manager == nullptr || load.scene == nullptr) return manager;
              Motor::Ref<HudScene> scene(load.scene);
              Motor::Ref<UIThroneManager> held(manager);
              manager->RequestAppointThroneTitlePopup = [scene,
                                                         held](const AppointThroneTitleArguments& args) {
                  HudScene* live = scene.Get();
                  if (live == nullptr || !live->AppointThroneTitlePopup) return;
                  auto* appoint = dynamic_cast<UIAppointThroneTitle*>(live->AppointThroneTitlePopup->Value());
                  if (appoint == nullptr) return;
                  appoint->Open(args);
                  appoint->Callback = [held] {
                      if (UIThroneManager* m = held.Get()) m->Refresh();
                  };
              };
              return manager;
          }}});
    factories.Register(
        {{&SceneScreens::UIAppointThroneTitle, [](const HudScreenLoad& load) -> Motor::Component* {
              auto* appoint = HudScreenFactories::Load<UIAppointThroneTitle>(load);
              if (appoint == nullptr || load.scene == nullptr) return appoint;
              Motor::Ref<HudScene> scene(load.scene);
              appoint->OpenPlayerInfo = [scene](int32_t userID) {
                  HudScene* live = scene.Get();
                  if (live == nullptr || !live->PlayerInfoPopup) return;
                  if (auto* info = dynamic_cast<UIPlayerInfoPopup*>(live->PlayerInfoPopup->Value()))
                      info->Open(userID);
              };
              return appoint;
          }}});
    factories.Register(
        {HudScreenFactories::Declared<UIThroneTitleLeafletPopup>(SceneScreens::UIThroneTitleLeafletPopup)});
}

} // namespace Tarnwick::Skarvo::Client
