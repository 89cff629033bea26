/*
 * Fills two ranking screens from the running game's rank controller: a summary with the first
 * place of each ranking that has one, and a details screen with the top list of one ranking. The
 * summary asks for all first places, keeps the personal or alliance half according to its tab, and
 * gives each row a callback that opens the details screen for its trait. The details screen
 * listens for answers only while open, so it has to be opened before a request is sent. Rows of
 * both kinds share the alliance subscription code, which fills in tag, name and flag once the
 * alliance data arrives.
 */
#include "events/RankingScreens.h"

#include <utility>

#include "app/assets/AssetAssist.h"
#include "controllers/AllianceController.h"
#include "controllers/AlliancePreferences.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "data/Player.h"
#include "data/RankingData.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/ToggleGroup.h"
#include "events/EventUi.h"
#include "hud/UIUserProfile.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "hud/widgets/UIPlayerInfoPopup.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceMembersParameter.h"
#include "model/common/UserAppearance.h"
#include "model/records/RankingEntity.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/OnOffToggle.h"
#include "ui/effects/CultureNumber.h"
#include "ui/effects/UIHelper.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using EventUi::SetText;
using EventUi::Show;
using Model::RankingTrait;

// A castle ranking value packs two numbers as level times this unit plus power. Level 12 with
// power 3,450,000 gives 123,450,000, and dividing by the unit gives 12 back.
constexpr std::int32_t CastleLevelUnit = 10'000'000;

bool IsAlliance(RankingTrait trait) {
    return Model::RankingTraitTethods::IsAlliance(trait);
}

// Passes a null node through as null, so the result of a failed child lookup can be stored
// directly.
Motor::GameObject* ObjectOf(Motor::Transform* node) {
    return node != nullptr ? node->gameObject() : nullptr;
}

// An entity without an appearance, or with an appearance that has no name, gives an empty string.
std::string NameOf(const Model::RankingEntity& entity) {
    const auto& appearance = entity.UserAppearance();
    return appearance && appearance->Name() ? *appearance->Name() : std::string();
}

// Replaces the first "{0}" only: "Rank {0}" with "5" becomes "Rank 5". A text without the marker
// comes back unchanged, so an empty description stays empty.
std::string Replace0(std::string text, const std::string& with) {
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, with);
    return text;
}

void ClearRows(Motor::Transform* content) {
    EventUi::ClearChildren(content);
}

} // namespace

// Turns the raw value of a ranking entity into the number to display. Castle values lose their
// power part through the integer division, lord values are experience that is looked up as a
// level, and all other traits are shown as they are.
std::int32_t Ranking::ShownValue(RankingTrait trait, std::int32_t value) {
    switch (trait) {
    case RankingTrait::CastleLevel:
        return value / CastleLevelUnit;
    case RankingTrait::LordLevel:
        return Model::Player::GetLevelByExp(value);
    default:
        return value;
    }
}

// Works out the player's or alliance's own number from local data, for when the received list does
// not contain it. The result is already in display units (a castle or lord level, not the packed
// value or the experience), so it must not go through ShownValue again. Without a running game,
// user or alliance the traits that depend on it give 0.
std::int32_t Ranking::OwnValue(RankingTrait trait) {
    Controller::GameController* game = Controller::RunningGame();
    const Model::User* user = game != nullptr ? game->CurrentUser().get() : nullptr;
    const Model::Alliance* alliance = game != nullptr ? game->CurrentAlliance().get() : nullptr;
    // Statistics are narrowed to 32 bits here, because ranking values are 32-bit throughout these
    // screens.
    auto statistic = [user](Model::GameStatistics item) {
        return user != nullptr ? static_cast<std::int32_t>(user->Statistics().Get(item)) : 0;
    };
    switch (trait) {
    case RankingTrait::TotalPower:
        return user != nullptr ? static_cast<std::int32_t>(user->TotalPower()) : 0;
    case RankingTrait::AllianceTotalPower:
        return alliance != nullptr ? alliance->Power() : 0;
    case RankingTrait::KilledTroopCount:
        return statistic(Model::GameStatistics::PVPKilledTroopCount);
    case RankingTrait::AllianceKilledTroopCount:
        return alliance != nullptr ? alliance->Member().TotalKilledTroopCount() : 0;
    case RankingTrait::AcquiredCaptiveCount:
        return statistic(Model::GameStatistics::CapturedCaptive);
    case RankingTrait::AllianceAcquiredCaptiveCount:
        return alliance != nullptr ? alliance->Member().TotalCapturedCaptiveCount() : 0;
    case RankingTrait::ExecutedCaptiveCount:
        return statistic(Model::GameStatistics::ExecutedCaptive);
    case RankingTrait::AllianceExecutedCaptiveCount:
        return alliance != nullptr ? alliance->Member().TotalExecutedCaptiveCount() : 0;
    case RankingTrait::HeroLevel:
        return user != nullptr ? user->Hero().MaxHeroLevel() : 0;
    case RankingTrait::ResearchTotalLevel:
        return user != nullptr ? user->Research().TotalLevel() : 0;
    case RankingTrait::LordLevel:
        return user != nullptr ? user->General().Level() : 0;
    case RankingTrait::CastleLevel:
        // Multiplying and adding as unsigned makes a result beyond 32 bits wrap in a defined way;
        // it is read as signed again before the division. Level 12 with power 3,450,000 gives
        // 123,450,000 and returns 12.
        if (user == nullptr) return 0;
        // 32-bit arithmetic, as the server's castle value is computed.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(user->City().CastleLevel()) *
                                             static_cast<std::uint32_t>(CastleLevelUnit) +
                                         static_cast<std::uint32_t>(user->City().Power())) /
               CastleLevelUnit;
    case RankingTrait::HellGatePointCount:
        return statistic(Model::GameStatistics::HellGatePoint);
    // The traits from here down have no local value: they log a warning and report 0, which the
    // details screen then shows as the own value.
    case RankingTrait::AllianceHellGatePointCount:
        LogAssist::Warning("AllianceHellGatePointCount : not ready");
        return 0;
    case RankingTrait::AlliancePvPReportList:
        LogAssist::Warning("AlliancePvPReportList : not ready");
        return 0;
    case RankingTrait::AllianceEquipmentList:
        LogAssist::Warning("AllianceEquipmentList : not ready");
        return 0;
    default:
        LogAssist::Warning("SetMyRankingValueOver100 : long trait");
        return 0;
    }
}

// ---- alliance lines ----

namespace {
// The emblem on the instance the row's placeholder made, or on the node itself without a placeholder.
UIAllianceFlagPreset* FlagPresetOn(Motor::GameObject* node) {
    // With a placeholder that has made its instance, the emblem component goes on that instance;
    // otherwise it goes on the node itself. Since the component is fetched or added, binding the
    // same row again reuses the one already there.
    if (node == nullptr) return nullptr;
    if (auto* placeholder = node->GetComponent<UIPrefabInstantiator>())
        if (Motor::GameObject* instance = placeholder->Instance()) node = instance;
    return node->GetOrAddComponent<UIAllianceFlagPreset>();
}
} // namespace

// Ends the current alliance subscription, if there is one, and can be called repeatedly. The
// stored function is swapped for an empty one before it runs, so a nested call during the
// unsubscribing finds nothing left to end.
void UIRankingAllianceLines::EndSubscription() {
    auto end = std::move(unsubscribe);
    unsubscribe = [] {};
    if (end) end();
}

// Subscribes a row to the data of one alliance and fills its labels whenever a message comes. With
// allianceKind the row stands for the alliance itself and shows its leader and flag; without it
// the row stands for a player and shows the name of that player's alliance. The stored unsubscribe
// function is overwritten without being called, so callers must run EndSubscription first, as both
// OnEnter methods do.
void UIRankingAllianceLines::SubscribeAlliance(std::int32_t allianceID, bool allianceKind, Label* shortName,
                                               Label* title, Label* name, Motor::GameObject* flag,
                                               bool bracketNullShortName) {
    // A player without an alliance has no alliance lines to fetch.
    if (allianceID == 0) return;
    // The message handler captures these references and not the row or the raw pointers, because
    // data can arrive after the labels have gone. Each one is resolved again at the moment it is
    // used.
    Motor::Ref<Label> shortRef(shortName), titleRef(title), nameRef(name);
    Motor::Ref<Motor::GameObject> flagRef(flag);
    auto onMessage = [=](const AlliancePreferences::DataPtr& data) {
        if (!data) return;
        if (allianceKind) {
            SetText(titleRef.Get(), "Alliance Leader : ");
            // The alliance data is not used for the leader's name, so that takes a second request
            // for the member list. The name label is filled only when its answer comes, and gets
            // an empty text if there is no master or the master has no name.
            if (Controller::GameController* game = Controller::RunningGame())
                game->Alliance().GetMembers(
                    allianceID, [nameRef](std::shared_ptr<Model::AllianceMembersParameter> p) {
                        const auto master = p ? p->Master() : nullptr;
                        SetText(nameRef.Get(),
                                master && master->UserName() ? *master->UserName() : std::string());
                    });
            // OnEnter hides the flag of an alliance row, so it becomes visible only here, together
            // with the data it is drawn from.
            Show(flagRef.Get(), true);
            if (UIAllianceFlagPreset* preset = FlagPresetOn(flagRef.Get())) preset->Bind(data->Flag.get());
        } else {
            SetText(titleRef.Get(), "Alliance : ");
            SetText(nameRef.Get(), data->AllianceName.value_or(std::string()));
        }
        // An empty tag shows nothing in either mode; the flag decides only what a missing tag
        // does. "ABC" gives "[ABC]", while a missing tag gives "[]" when bracketNullShortName is
        // set, as for the details rows, and an empty text when it is not, as for the summary rows.
        const auto& tag = data->ShortName;
        const bool bracket = bracketNullShortName ? !(tag && tag->empty()) : tag && !tag->empty();
        SetText(shortRef.Get(), bracket ? "[" + tag.value_or(std::string()) + "]" : std::string());
    };
    unsubscribe = AlliancePreferences::Instance()->Subscribe(allianceID, std::move(onMessage));
    // Keeps the member callable even if the subscribe call hands back an empty function.
    if (!unsubscribe) unsubscribe = [] {};
}

// ---- ranking row ----

void UIRankingScrollItem::Initialize() {
    Motor::Transform* bg = FindChild("Bg");
    userIcon = ObjectOf(FindChild("User_Icon", bg));
    flagPreset = ObjectOf(FindChild("Alliance_Icon", bg));
    titleText = FindLabel("Title_Bg/Title_Text", bg);
    if (Motor::Transform* text = FindChild("Group_Text", bg)) {
        text01GuildShortName = FindLabel("Text_01/Guild", text);
        text01UserName = FindLabel("Text_01/UserName", text);
        text02GuildTitle = FindLabel("Text_02/GuildTitle", text);
        text02GuildName = FindLabel("Text_02/Name", text);
        text03Text = FindLabel("Text_03/Text", text);
        text03Num = FindLabel("Text_03/Num", text);
    }
    arrowBtn = FindButton("Arrow_Btn", bg);
    // The action is set once but reads Data at the time of the click, so it follows whatever the
    // row is bound to by then.
    if (Button* arrow = arrowBtn.Get())
        arrow->SetAction([this](void*, EventArgs<>&) {
            if (Data && Data->callBack) Data->callBack(Data->trait);
        });
}

// Binds the row to new data. The old subscription ends before the null check, so even a row given
// no data stops receiving messages for its previous alliance.
void UIRankingScrollItem::OnEnter(const std::shared_ptr<UIRankingScrollData>& data) {
    EndSubscription();
    if (!data) return;
    SetText(titleText.Get(), data->titleText);
    SetText(text03Text.Get(), data->text03Text + " : ");
    SetText(text03Num.Get(),
            CultureNumber::Format(std::int64_t{Ranking::ShownValue(data->trait, data->text03Num)}, "N0"));
    // The alliance lines are blanked before subscribing because the messages fill them later, and
    // for alliance id 0 never do. Otherwise a reused row would keep the previous entry's alliance.
    SetText(text02GuildTitle.Get(), "");
    SetText(text02GuildName.Get(), "");
    SetText(text01GuildShortName.Get(), "");
    // For an alliance ranking targetID is the alliance itself, so it supplies both the name and
    // the subscription. For a personal ranking the subscription uses the player's allianceID, and
    // no flag is passed because that branch of the handler does not draw one.
    if (IsAlliance(data->trait)) {
        Show(userIcon.Get(), false);
        Show(flagPreset.Get(), false);
        UI::UIHelper::ApplyAllianceNameToLabel(data->targetID, text01UserName.Get());
        SubscribeAlliance(data->targetID, true, text01GuildShortName.Get(), text02GuildTitle.Get(),
                          text02GuildName.Get(), flagPreset.Get(), false);
    } else {
        SetText(text01UserName.Get(), data->text01UserName);
        Show(flagPreset.Get(), false);
        Show(userIcon.Get(), true);
        if (Motor::GameObject* icon = userIcon.Get())
            icon->GetOrAddComponent<UserProfileImage>()->Setup(data->LordIconIndex);
        SubscribeAlliance(data->allianceID, false, text01GuildShortName.Get(), text02GuildTitle.Get(),
                          text02GuildName.Get(), nullptr, false);
    }
}

// Ends the subscription before the base class takes the row down, so no further alliance messages
// are handled for a row that is gone.
void UIRankingScrollItem::Destroy() {
    EndSubscription();
    ListItem::Destroy();
}

// ---- details row ----

void UIRankingDetailsListItem::Initialize() {
    Motor::Transform* bg = FindChild("Bg");
    if (Motor::Transform* icon = FindChild("Group_Icon", bg)) {
        flagPreset = ObjectOf(FindChild("Alliance_Icon", icon));
        userIcon = ObjectOf(FindChild("User_Icon", icon));
        if (Button* info = FindButton("Btn", icon))
            info->SetAction([this](void*, EventArgs<>&) { OnInfo(); });
    }
    // Child names are matched literally, "2st" and "3st" included, so they can only be changed
    // together with the prefab. The number label sits under the normal medal, because the first
    // three places show a medal without a number.
    if (Motor::Transform* medal = FindChild("Group_Medal", bg)) {
        medal1st = ObjectOf(FindChild("1st", medal));
        medal2nd = ObjectOf(FindChild("2st", medal));
        medal3rd = ObjectOf(FindChild("3st", medal));
        medalNormal = ObjectOf(FindChild("Normal", medal));
        if (medalNormal) medalNum = FindLabel("Num", medalNormal->transform());
    }
    if (Motor::Transform* text = FindChild("Group_Text", bg)) {
        allianceShortName = FindLabel("Text_01/Guild", text);
        userName = FindLabel("Text_01/UserName", text);
        allianceTitle = FindLabel("Text_02/GuildTitle", text);
        allianceName = FindLabel("Text_02/Name", text);
    }
    textNum = FindLabel("BattlePoint_Text", bg);
}

// Same order as in the summary row: end the old subscription, blank the alliance lines, then
// subscribe again. The differences are the medal and the missing alliance tag, which is shown as
// "[]" here.
void UIRankingDetailsListItem::OnEnter(const std::shared_ptr<UIRankingDetailsListData>& data) {
    EndSubscription();
    if (!data) return;
    SetText(textNum.Get(), CultureNumber::Format(
                               std::int64_t{Ranking::ShownValue(data->trait, data->targetUserValue)}, "N0"));
    // Ranks count from 1. Exactly one of the four medals is shown: rank 2 gets the second medal,
    // while rank 4, or anything below 1, gets the normal medal with the number written on it.
    const std::int32_t rank = data->targetUserRanking;
    Show(medal1st.Get(), rank == 1);
    Show(medal2nd.Get(), rank == 2);
    Show(medal3rd.Get(), rank == 3);
    Show(medalNormal.Get(), rank < 1 || rank > 3);
    if (rank < 1 || rank > 3) SetText(medalNum.Get(), std::to_string(rank));
    SetText(allianceTitle.Get(), "");
    SetText(allianceName.Get(), "");
    SetText(allianceShortName.Get(), "");
    if (IsAlliance(data->trait)) {
        Show(flagPreset.Get(), false);
        Show(userIcon.Get(), false);
        UI::UIHelper::ApplyAllianceNameToLabel(data->targetID, userName.Get());
        SubscribeAlliance(data->targetID, true, allianceShortName.Get(), allianceTitle.Get(),
                          allianceName.Get(), flagPreset.Get(), true);
    } else {
        SetText(userName.Get(), data->userName);
        Show(flagPreset.Get(), false);
        Show(userIcon.Get(), true);
        if (Motor::GameObject* icon = userIcon.Get())
            icon->GetOrAddComponent<UserProfileImage>()->Setup(data->LordIconIndex);
        SubscribeAlliance(data->allianceID, false, allianceShortName.Get(), allianceTitle.Get(),
                          allianceName.Get(), nullptr, true);
    }
}

// Reads Data when clicked, so a row that has not been bound does nothing. For personal rankings
// targetID is a player id and opens the player info popup, provided that the UI manager exists and
// has that popup in the scene.
void UIRankingDetailsListItem::OnInfo() {
    if (!Data) return;
    if (IsAlliance(Data->trait)) {
        // The alliance leaflet belongs to the alliance screens, which open it from their own lists.
        LogAssist::Info("Alliance leaflet " + std::to_string(Data->targetID) +
                        " not shown from the rankings");
        return;
    }
    if (!UIManager::Verify()) return;
    if (auto* info = UIManager::Instance()->GetScenePopup<UIPlayerInfoPopup>()) info->Open(Data->targetID);
}

void UIRankingDetailsListItem::Destroy() {
    EndSubscription();
    ListItem::Destroy();
}

// ---- details screen ----

void UIRankingDetailsMenu::Awake() {
    FullPopupBase::Awake();
    title = FindLabel("Group_Top/Title/Text", nullptr);
    myRank = FindLabel("Bar/Group_Text/Text_01", nullptr);
    myValue = FindLabel("Bar/Group_Text/Text_02", nullptr);
    if (Motor::Transform* bar = FindChild("Group_List/Bar")) {
        barRank = FindLabel("Rank", bar);
        barName = FindLabel("AllianceName", bar);
        barValue = FindLabel("BattlePoint", bar);
    }
    Motor::Transform* content = FindChild("Group_List/Scroll/Viewport/Content");
    // Rows go under the scroll content, or directly under the list group when the scroll hierarchy
    // is not found.
    listContent = content != nullptr ? content : FindChild("Group_List");
}

// Starts listening for ranking answers. The handler holds a reference to this screen and checks it
// on every call, since an answer may come after the screen has been destroyed. Without a running
// game nothing is subscribed.
void UIRankingDetailsMenu::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    if (Controller::GameController* game = Controller::RunningGame()) {
        Motor::Ref<UIRankingDetailsMenu> self(this);
        rankingSubscription =
            game->Rank().rankingHandler.Subscribe([self](const TopList& top, std::int32_t myRanking) {
                if (UIRankingDetailsMenu* menu = self.Get()) menu->OnReceiveRanking(top, myRanking);
            });
    }
}

// Lets go of the ranking answers before the base class closes the screen; the next opening
// subscribes again.
void UIRankingDetailsMenu::ClosePopupMenu() {
    rankingSubscription = Subscription();
    FullPopupBase::ClosePopupMenu();
}

// Opening comes first because it makes the subscription through which the answer to InitData
// arrives. OpenDetailsMenu on the summary screen keeps the same order.
void UIRankingDetailsMenu::Setup(RankingTrait trait) {
    if (!IsOpen) OpenPopupMenu();
    InitData(trait);
}

// Only sends the request. The result comes back through rankingHandler to OnReceiveRanking, not
// from this call.
void UIRankingDetailsMenu::InitData(RankingTrait trait) {
    if (Controller::GameController* game = Controller::RunningGame())
        game->Rank().RequestTopAndMyRanking(trait);
}

void UIRankingDetailsMenu::OnReceiveRanking(const TopList& top, std::int32_t myRanking) {
    SetElement(top, myRanking);
}

// Rebuilds the screen from one answer. The answer does not say which ranking it belongs to, so the
// trait is taken from the first entity that is not null and selects the title, description and
// comment. A list without any entity just clears the rows and leaves the labels as they were.
void UIRankingDetailsMenu::SetElement(const TopList& top, std::int32_t myRanking) {
    std::shared_ptr<Model::RankingEntity> first;
    for (const auto& entity : top)
        if (entity) {
            first = entity;
            break;
        }
    ClearRows(listContent.Get());
    rows.clear();
    if (!first) return; // an empty list: nothing to name the screen by
    const RankingTrait trait = first->Trait();
    const auto data = Model::RankingData::Get(trait);
    const std::string desc = data ? data->Desc() : std::string();
    const std::string comment = data ? data->Comment() : std::string();
    std::int32_t own = 0;
    // myRanking is zero-based and negative when the player has no place: 4 is shown as "5", and -1
    // as the translated text for no ranking. In the negative case the own value stays 0.
    if (myRanking < 0) {
        SetText(myRank.Get(), Replace0(desc, Localization::Translator::Get("$$순위 없음")));
    } else {
        SetText(myRank.Get(), Replace0(desc, std::to_string(myRanking + 1)));
        // A list shorter than the player's place gives the local value: nothing is read past its end.
        const auto at = static_cast<std::size_t>(myRanking);
        // The entity carries the raw value, so it is converted here, while OwnValue already
        // returns display units. Place 4 in a list of 50 reads top[4]; place 120 falls back to the
        // local value.
        if (myRanking < 100 && at < top.size() && top[at])
            own = Ranking::ShownValue(top[at]->Trait(), top[at]->Value());
        else
            own = Ranking::OwnValue(trait);
    }
    SetText(title.Get(), data ? data->Name() : std::string());
    SetText(myValue.Get(), comment + " : " + CultureNumber::Format(std::int64_t{own}, "N0"));
    SetText(barName.Get(), IsAlliance(trait) ? "Alliance Name" : "User Name");
    SetText(barValue.Get(), comment);
    for (std::size_t i = 0; i < top.size(); ++i) {
        const auto& entity = top[i];
        // Skipping a null entry leaves a gap in the ranks, because the rank comes from the list
        // position: if index 4 is null, rank 5 is missing and the next row is still rank 6.
        if (!entity) continue;
        auto row = std::make_shared<UIRankingDetailsListData>();
        row->userName = NameOf(*entity);
        row->targetUserRanking = static_cast<std::int32_t>(i) + 1;
        row->targetUserValue = entity->Value();
        row->targetID = entity->TargetID();
        row->trait = entity->Trait();
        if (const auto& appearance = entity->UserAppearance()) {
            row->LordIconIndex = appearance->LordIconIndex();
            row->allianceID = appearance->AllianceID();
        }
        auto* item = AssetAssist::Instantiate<UIRankingDetailsListItem>(UIRankingDetailsListItem::AssetPath,
                                                                        listContent.Get());
        if (item == nullptr) continue;
        item->Bind(row);
        rows.emplace_back(item);
    }
    // Laid out once after all rows are in place, not per row.
    EventUi::Relayout(listContent.Get());
}

// ---- ranking screen ----

void UIRankingPopupMenu::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* group = FindChild("Group_Tab/Group_Btn")) {
        personalToggle = FindToggle<OnOffToggle>("Btn_1", group);
        allianceToggle = FindToggle<OnOffToggle>("Btn_2", group);
        // The two tabs switch each other off.
        auto* tabs = group->gameObject()->GetOrAddComponent<Motor::ToggleGroup>();
        for (OnOffToggle* toggle : {personalToggle.Get(), allianceToggle.Get()})
            if (toggle != nullptr) toggle->SetToggleGroup(tabs);
    }
    Motor::Transform* content = FindChild("Scroll/Viewport/Content");
    listContent = content != nullptr ? content : transform();
    all1stData = std::make_shared<RankingMap>();
    // Listening to the first tab alone is enough: in the shared toggle group, choosing the other
    // tab switches this one off, which changes its value too.
    if (OnOffToggle* toggle = personalToggle.Get())
        toggle->OnValueChanged.Add([this](void*, EventArgs<bool>&) { InitData(); });
    if (UIManager::Verify()) {
        // The layer found by name is the fallback; the scene's own popup layer is used when the
        // manager has one. The details screen is loaded once here and reused for every trait, and
        // without a UI manager it stays null.
        Motor::Transform* layer = AssetAssist::FindObject("[PopupLayer]");
        if (UILayer* scene = UIManager::Instance()->ScenePopupLayer()) layer = scene->transform();
        detailsMenu = UIManager::Instance()->LoadPopupUI<UIRankingDetailsMenu>(
            UIRankingDetailsMenu::AssetPath, layer, true);
    }
}

void UIRankingPopupMenu::Setup() {
    if (!IsOpen) OpenPopupMenu();
    InitData();
}

// Fetches all first places again, both on opening and on a tab change. The answer may come after
// this screen is gone, so the callback goes through a checked reference.
void UIRankingPopupMenu::InitData() {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return;
    Motor::Ref<UIRankingPopupMenu> self(this);
    game->Rank().GetAll1st([self](std::shared_ptr<RankingMap> map) {
        if (UIRankingPopupMenu* menu = self.Get()) menu->OnRefresh(map);
    });
}

// A missing tab control counts as the personal tab, so the list still has something to show.
bool UIRankingPopupMenu::Personal() const {
    OnOffToggle* toggle = personalToggle.Get();
    return toggle == nullptr || toggle->IsOn();
}

// A null answer becomes an empty map, because SetElement dereferences all1stData without a check.
// The tab is read now and not when the request was made, so the list matches the tab selected when
// the answer arrives.
void UIRankingPopupMenu::OnRefresh(const std::shared_ptr<RankingMap>& map) {
    all1stData = map ? map : std::make_shared<RankingMap>();
    SetElement(Personal());
}

// Builds the row data first and the row objects after it. The order follows RankingData::All(),
// not the received map, and a ranking without a first place gets no row.
void UIRankingPopupMenu::SetElement(bool personal) {
    ClearRows(listContent.Get());
    rows.clear();
    rankingScrollData.clear();
    Motor::Ref<UIRankingPopupMenu> self(this);
    for (const auto& data : Model::RankingData::All()) {
        // Keeps the traits that match the tab: with personal true an alliance trait compares equal
        // and is skipped, with personal false a personal trait is.
        if (!data || IsAlliance(data->RankingTrait()) == personal) continue;
        const auto* entity = all1stData->TryGet(data->RankingTrait());
        if (entity == nullptr || !*entity) continue;
        auto row = std::make_shared<UIRankingScrollData>();
        // The row keeps this callback and runs it on an arrow click, so it holds a checked
        // reference to the screen instead of a plain pointer.
        row->callBack = [self](RankingTrait trait) {
            if (UIRankingPopupMenu* menu = self.Get()) menu->OpenDetailsMenu(trait);
        };
        row->titleText = data->Name();
        row->text01UserName = NameOf(**entity);
        row->text03Text = data->Comment();
        row->text03Num = (*entity)->Value();
        row->targetID = (*entity)->TargetID();
        row->trait = data->RankingTrait();
        if (const auto& appearance = (*entity)->UserAppearance()) {
            row->LordIconIndex = appearance->LordIconIndex();
            row->allianceID = appearance->AllianceID();
        }
        rankingScrollData.push_back(row);
    }
    for (const auto& row : rankingScrollData) {
        auto* item =
            AssetAssist::Instantiate<UIRankingScrollItem>(UIRankingScrollItem::AssetPath, listContent.Get());
        if (item == nullptr) continue;
        item->Bind(row);
        rows.emplace_back(item);
    }
    EventUi::Relayout(listContent.Get());
}

// Does nothing if the details screen could not be loaded. It is opened before the request so that
// its subscription is already there when the answer comes.
void UIRankingPopupMenu::OpenDetailsMenu(RankingTrait trait) {
    UIRankingDetailsMenu* menu = detailsMenu.Get();
    if (menu == nullptr) return;
    if (!menu->IsOpen) menu->OpenPopupMenu();
    menu->InitData(trait);
}

// Drops the row data only; the row objects stay until the next SetElement clears them.
void UIRankingPopupMenu::ClosePopupMenu() {
    FullPopupBase::ClosePopupMenu();
    rankingScrollData.clear();
}

} // namespace Tarnwick::Skarvo::Client
