/*
 * Shows the player the marches heading their way and reveals more about each as the IncomingInfo
 * modifier grows. The list popup turns the game's alerts into row data with callbacks, and the
 * scroll view binds those to rows that count down each frame. A row's detail button opens one
 * reused detail popup, which puts the same row class in its header and adds troops, heroes and
 * rally participants. Rows and popups keep the march ID and look the alert up again on every bind
 * or refresh, so an alert that has gone ends in an empty result or a closed popup.
 */
#include "world/features/WatchtowerPopups.h"

#include <algorithm>

#include "app/scenes/SceneManager.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "data/Building.h"
#include "data/BuildingTrait.h"
#include "data/HeroFamily.h"
#include "data/ModifierTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "hud/ContentIcons.h"
#include "hud/HudScene.h"
#include "hud/UIUserProfile.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/HeroAppearance.h"
#include "model/world/WarRally.h"
#include "model/world/WarRallyParticipant.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"
#include "world/marches/MarchFigures.h"

namespace Tarnwick::Skarvo::Client {

using FeatureUI::SetText;
using Localization::Translator;
using Model::MarchAlert;
using Model::MarchAlertTrait;

namespace {

// The IncomingInfo modifier decides what is revealed: from 2 the arrival time, 3 the origin, 4 a
// rough troop total, 5 the lord's level, 7 exact numbers. Signed out counts as 0, which hides all
// of these.
int32_t WatchableLevel() {
    const Model::User* user = Controller::SignedInUser();
    return user != nullptr ? user->Status()[Model::ModifierTrait::IncomingInfo] : 0;
}

// Null when no game runs or the march is no longer among its alerts; callers must test for it. The
// shared pointer keeps the alert alive for a row that stays bound to it.
std::shared_ptr<MarchAlert> AlertOf(int64_t marchID) {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return nullptr;
    const auto alerts = game->World().Alerts();
    return alerts.ContainsKey(marchID) ? alerts[marchID] : nullptr;
}

bool IsRally(MarchAlertTrait trait) {
    return trait == MarchAlertTrait::RallyIncoming || trait == MarchAlertTrait::RallyPreparation;
}

// Fractional seconds, negative once the march has arrived. Signed out gives 0.0, which the callers
// treat as over.
double SecondsLeft(const MarchAlert& alert) {
    const Model::User* user = Controller::SignedInUser();
    if (user == nullptr) return 0.0;
    return static_cast<double>((alert.EndTime - user->Now()).Ticks()) / TimeSpan::TicksPerSecond;
}

} // namespace

// ---- row ----

UIAlertInformationListItem::TitleTypes UIAlertInformationListItem::GetTitleTypes(MarchAlertTrait trait) {
    // The result, cast to int, indexes the four alertTitles blocks, so the enumerators must stay
    // within 0 to 3 and in the order of Title_1 to Title_4. The three attack kinds share one
    // block. A kind not listed throws, so a new alert kind needs a case here before a row can show
    // it.
    switch (trait) {
    case MarchAlertTrait::Attack:
    case MarchAlertTrait::RallyPreparation:
    case MarchAlertTrait::RallyIncoming:
        return TitleTypes::Attack;
    case MarchAlertTrait::Scout:
        return TitleTypes::Scout;
    case MarchAlertTrait::Reinforcement:
        return TitleTypes::Support;
    case MarchAlertTrait::War:
        return TitleTypes::War;
    default:
        throw std::out_of_range("no alert title for kind " + std::to_string(static_cast<int>(trait)));
    }
}

// Below 4 the total is hidden; from 4 to 6 it is a bound with a sign; from 7 it is the plain
// number. At level 5 a total of 100000 gets "> " and 99999 gets "< ", while at level 7 neither has
// a sign.
std::string UIAlertInformationListItem::TroopScaleText(int32_t total, int32_t level) {
    if (level < 4) return HiddenString;
    if (level <= 6) return (total >= 100000 ? "> " : "< ") + UITextExtension::AsOmittedString(total);
    return UITextExtension::AsOmittedString(total);
}

// A rally is counted through its WarRally, every other kind by adding up the alert's own troops;
// missing data counts as 0. Up to level 6 the sum is replaced by its scale value. That limit must
// match the one in TroopScaleText, or an exact number would appear with a sign or a rounded one
// without.
int32_t UIAlertInformationListItem::ShownTotal(const MarchAlert& alert, int32_t level) {
    int32_t total = 0;
    if (IsRally(alert.Trait)) {
        total = alert.Rally ? alert.Rally->TotalTroopCount() : 0;
    } else if (alert.Troops()) {
        for (const auto& [id, count] : *alert.Troops())
            total += count;
    }
    return level <= 6 ? MarchAlert::GetTroopScaleMax(total) : total;
}

// Runs before any bind, since OnEnter writes to the widgets found here. A title block missing from
// the prefab leaves its labels unset.
void UIAlertInformationListItem::Initialize() {
    Motor::Transform* root = transform();
    for (int i = 0; i < 4; ++i) {
        UIAlertInformationTitle& block = alertTitles[i];
        // The prefab counts from 1 and the array from 0: Title_1 fills alertTitles[0].
        block.root = FindChild("Title_" + std::to_string(i + 1), root);
        if (Motor::Transform* t = block.root.Get()) {
            block.title = FindLabel("Title", t);
            block.troopScale = FindLabel("TroopScale", t);
        }
    }
    lordName = FindLabel("Lord/Name", root);
    originCoordLabel = FindLabel("Origin/Text", root);
    destination = FindLabel("Destination/Name", root);
    destinationCoordLabel = FindLabel("Destination/Text", root);
    marchingTimeSlider = FindSlider("Time/Slider", root);
    marchingTimeText = FindLabel("Time/Text", root);
    // The coordinate is read at the click and not captured here, so a row reused for another alert
    // needs no new action. While the origin is hidden, originCoord is empty and the click does
    // nothing.
    if (Button* b = FindButton("Origin", root))
        b->SetAction([this](void*, EventArgs<>&) { Navigate(originCoord); });
    if (Button* b = FindButton("Destination", root))
        b->SetAction([this](void*, EventArgs<>&) { Navigate(destinationCoord); });
    detailButton = FindButton("Btn_Detail", root);
    if (Button* b = detailButton.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            // The detail popup binds its header with no click handler, hence the test of
            // OnClickItemEvent.
            if (Data && Data->OnClickItemEvent && currentAlert) Data->OnClickItemEvent(*currentAlert);
        });
    ignoreButton = FindButton("Btn_Ignore", root);
    if (Button* b = ignoreButton.Get()) {
        FeatureUI::Show(b, true);
        b->SetAction([this](void*, EventArgs<>&) { OnClickIgnoreButton(); });
    }
    FeatureUI::Show(marchingTimeSlider.Get(), true);
    SetText(marchingTimeText.Get(), HiddenString);
}

// Null until an alert is bound; afterwards the label in the title block that belongs to the
// alert's kind.
Label* UIAlertInformationListItem::TroopScale() const {
    if (!currentAlert) return nullptr;
    return alertTitles[static_cast<int>(GetTitleTypes(currentAlert->Trait))].troopScale.Get();
}

Motor::Transform* UIAlertInformationListItem::Title(TitleTypes type) const {
    return alertTitles[static_cast<int>(type)].root.Get();
}

// Uses the watchableLevel stored by the last OnEnter, so it must run after that is set. At level 4
// the lord's level shows as HiddenString beside the name; at 5 the number appears.
void UIAlertInformationListItem::SetLord(const std::string& name, int32_t level) {
    SetText(
        lordName.Get(),
        Translator::Get("$$Lv.{0}[{1}]", {watchableLevel >= 5 ? std::to_string(level) : HiddenString, name}));
}

// Replaces the header's lord with the chosen rally member, under the same level rule; the rest of
// the header keeps describing the alert.
void UIAlertInformationListItem::SetRallyParticipant(const Model::World::WarRallyParticipant& participant) {
    SetLord(participant.Name().value_or(""), participant.CastleLevel());
}

void UIAlertInformationListItem::SetActiveDetailButton(bool on) {
    FeatureUI::Show(detailButton.Get(), on);
}

// Rows are reused, so every bind must set each part that depends on the alert, including the ones
// it hides.
void UIAlertInformationListItem::OnEnter(const UIAlertRowPtr& row) {
    if (!row) return;
    currentAlert = AlertOf(row->AlertMarchID);
    // With currentAlert null, LateUpdate and the detail and ignore buttons do nothing for this
    // row.
    if (!currentAlert) {
        LogAssist::Info(std::to_string(row->AlertMarchID) + " is empty");
        return;
    }
    const MarchAlert& alert = *currentAlert;
    const TitleTypes kind = GetTitleTypes(alert.Trait);
    // Exactly one of the four title blocks stays visible.
    for (int i = 0; i < 4; ++i)
        FeatureUI::Show(alertTitles[i].root.Get(), i == static_cast<int>(kind));
    // Read before SetLord, which depends on it. LateUpdate keeps using this value until the next
    // bind.
    watchableLevel = WatchableLevel();
    SetLord(alert.Name.value_or(""), alert.Level);
    // Clearing the coordinate as well as the text matters: otherwise the origin button would still
    // lead to the place the label hides.
    if (watchableLevel < 3) {
        SetText(originCoordLabel.Get(), HiddenString);
        originCoord.reset();
    } else {
        SetText(originCoordLabel.Get(), FeatureUI::Coordinates(alert.Origin.X, alert.Origin.Y));
        originCoord = alert.Origin;
    }
    SetText(destination.Get(), alert.Name.value_or(""));
    SetText(destinationCoordLabel.Get(), FeatureUI::Coordinates(alert.Destination.X, alert.Destination.Y));
    destinationCoord = alert.Destination;
    // A placeholder with a full gauge; LateUpdate replaces both on its next run if the player may
    // see the time.
    SetText(marchingTimeText.Get(), HiddenString);
    if (Slider* gauge = marchingTimeSlider.Get()) gauge->SetValue(1.0f);
    UIAlertInformationTitle& shown = alertTitles[static_cast<int>(kind)];
    SetText(shown.troopScale.Get(), TroopScaleText(ShownTotal(alert, watchableLevel), watchableLevel));
    // A scout alert shows no troop scale, and below it loses the detail button too.
    FeatureUI::Show(shown.troopScale.Get(), kind != TitleTypes::Scout);
    // Both rally kinds and the plain attack share one title block, so each must write its own
    // text; without the last case a reused row would keep a rally title on an ordinary attack.
    // Other kinds keep the text already in their block.
    if (alert.Trait == MarchAlertTrait::RallyIncoming)
        SetText(shown.title.Get(), Translator::Get("$$RallyIncoming"));
    if (alert.Trait == MarchAlertTrait::RallyPreparation)
        SetText(shown.title.Get(), Translator::Get("$$RallyPreparation"));
    if (alert.Trait == MarchAlertTrait::Attack) SetText(shown.title.Get(), Translator::Get("$$Attack"));
    SetActiveDetailButton(kind != TitleTypes::Scout);
}

// Counts down against the user's clock every frame, and reports the arrival through FinishEvent
// once no time is left.
void UIAlertInformationListItem::LateUpdate() {
    if (!currentAlert) return;
    const Model::User* user = Controller::SignedInUser();
    if (user == nullptr) return;
    const MarchAlert& alert = *currentAlert;
    const TimeSpan left = alert.EndTime - user->Now();
    if (left.Ticks() > 0) {
        // Below level 2 the player learns that a march is coming but not when, so the gauge stays
        // full and does not give the time away.
        if (watchableLevel < 2) {
            SetText(marchingTimeText.Get(), HiddenString);
            if (Slider* gauge = marchingTimeSlider.Get()) gauge->SetValue(1.0f);
        } else {
            SetText(marchingTimeText.Get(),
                    Translator::Get("$$행군 부대 {0}에 도착 예정", {UITextExtension::AsSimpleTime(left)}));
            // The gauge is the share of time left since the alert's last update: updated at 0 s
            // and ending at 60 s, with 15 s to go it stands at 0.25. A span of zero or less would
            // make the division meaningless, so it shows 0.
            const int64_t span = (alert.EndTime - alert.UpdateTime).Ticks();
            if (Slider* gauge = marchingTimeSlider.Get())
                gauge->SetValue(span > 0 ? static_cast<float>(left.Ticks()) / static_cast<float>(span)
                                         : 0.0f);
        }
    } else if (Data && Data->FinishEvent) {
        // The handler refreshes the list, which can drop this row's data or bind the row to
        // another alert. The local copy keeps the data, and the function being called in it, alive
        // until the call returns.
        auto row = Data;
        row->FinishEvent(*row);
    }
}

// Does nothing for a hidden coordinate or when the current scene is not a HudScene.
void UIAlertInformationListItem::Navigate(const std::optional<Model::World::Coordinate>& target) {
    if (!target || !SceneManager::Verify()) return;
    if (auto* scene = dynamic_cast<HudScene*>(SceneManager::Instance()->CurrentScene()))
        scene->OnNavigateFromMarchAlert(*target);
}

void UIAlertInformationListItem::OnClickIgnoreButton() {
    if (!UIManager::Verify()) return;
    // The confirmation popup can outlast this row, so its callback holds a Ref and checks it
    // rather than capturing this.
    Motor::Ref<UIAlertInformationListItem> self(this);
    UIManager::Instance()->CreateBasicPopup("Warning", std::nullopt,
                                            Translator::Get("$$해당 정보를 다시볼 수 없습니다."), 0, nullptr,
                                            [self](void*, EventArgs<CommonPopupBase*>&) {
                                                if (UIAlertInformationListItem* live = self.Get())
                                                    live->OnOkIgnore();
                                            });
}

void UIAlertInformationListItem::OnOkIgnore() {
    if (Data && Data->Ignored && currentAlert) {
        // The handler rebuilds the list, which may change currentAlert; the local pointer keeps
        // the alert it was given alive for the whole call.
        auto alert = currentAlert;
        Data->Ignored(*alert);
    }
}

// ---- rally participants ----

RallyPlayerListData::RallyPlayerListData(std::shared_ptr<Model::World::WarRallyParticipant> participant)
    : CacheRallyParticipant(std::move(participant)) {
    // With no participant the name, level and portrait keep their defaults.
    if (!CacheRallyParticipant) return;
    Name = CacheRallyParticipant->Name().value_or("");
    CastleLevel = CacheRallyParticipant->CastleLevel();
    Portrait = CacheRallyParticipant->Portrait();
}

void UIRallyPlayerListElement::Initialize() {
    levelLabel = FindLabel("Text", transform());
    if (Motor::Transform* mark = FindChild("Selected_Img", transform())) {
        selectedObject = mark->gameObject();
        // Starts unmarked; LateUpdate then follows the row data.
        selectedObject->SetActive(false);
    }
    if (Motor::Transform* portrait = FindChild("UserProfileImage", transform()))
        profileImage = portrait->gameObject()->GetOrAddComponent<UserProfileImage>();
    if (Button* b = FindButton(transform())) b->SetAction([this](void*, EventArgs<>&) { Click(); });
}

void UIRallyPlayerListElement::Click() {
    if (Data && Data->SelectAction) Data->SelectAction();
}

void UIRallyPlayerListElement::OnEnter(const RallyPlayerRowPtr& row) {
    if (!row) return;
    SetText(levelLabel.Get(), UITextExtension::AsLevelText(row->CastleLevel));
    if (UserProfileImage* portrait = profileImage.Get()) portrait->Setup(row->Portrait);
}

// Polls the Selected flag every frame, so changing the selection needs only the flags in the data
// and no rebuild of the list. A row without data is unmarked.
void UIRallyPlayerListElement::LateUpdate() {
    if (Motor::GameObject* mark = selectedObject.Get()) mark->SetActive(Data && Data->Selected);
}

// ---- detail ----

int32_t UIWatchtowerDetailPopup::GetWatchtowerLevel(int32_t watchable) {
    // Converts an IncomingInfo value into the Watchtower building level that provides it, so that
    // a locked section can name the level the player needs.
    return Model::Building::GetModifierSatisfiedLevel(Model::BuildingTrait::Watchtower,
                                                      Model::ModifierTrait::IncomingInfo, watchable);
}

void UIWatchtowerDetailPopup::Awake() {
    FullPopupBase::Awake();
    Motor::Transform* root = transform();
    if (Motor::Transform* header = FindChild("Header", root)) {
        // The header is a list row outside any list, so Initialize is called by hand here, before
        // Refresh can bind it.
        alertInformation = header->gameObject()->GetOrAddComponent<UIAlertInformationListItem>();
        alertInformation->Initialize();
        const char* frameNames[] = {"Photo_Frame2", "Num_Count"};
        // The loop is bounded by rallyFrames, so that array must not grow beyond the two names
        // above.
        for (std::size_t i = 0; i < rallyFrames.size(); ++i)
            if (Motor::Transform* frame = FindChild(frameNames[i], header))
                rallyFrames[i] = frame->gameObject();
        if (FindChild("Num_Count/Text", header) != nullptr)
            rallyPlayerCountLabel = FindLabel("Num_Count/Text", header);
    }
    if (Motor::Transform* section = FindChild("Troops", root)) {
        troopLockGroup = FindChild("Lock", section);
        troopLockLabel = FindLabel("Lock/Text", section);
        if (Motor::Transform* list = FindChild("Scroll View", section)) {
            auto* view = list->gameObject()->GetOrAddComponent<LoopScrollRect<FeatureTroopRowPtr>>();
            view->SetItemPrefabPath(UIFeatureTroopListItem::AssetPath);
            view->SetRowType<UIFeatureTroopListItem>();
            troopList = view;
        }
    }
    heroInfoGroup = FindChild("Heroes", root);
    if (Motor::Transform* section = heroInfoGroup.Get()) {
        heroLockGroup = FindChild("Lock", section);
        heroLockLabel = FindLabel("Lock/Text", section);
        heroRowParent = FindChild("List", section);
    }
    if (Motor::Transform* rally = FindChild("Rally", root)) {
        rallyGroup = rally;
        if (Motor::Transform* list = FindChild("Scroll View", rally)) {
            auto* view = list->gameObject()->GetOrAddComponent<LoopScrollRect<RallyPlayerRowPtr>>();
            view->SetItemPrefabPath(UIRallyPlayerListElement::AssetPath);
            view->SetRowType<UIRallyPlayerListElement>();
            rallyPlayerList = view;
        }
    }
}

// The popup opens before Refresh because Refresh may close it again when the alert is gone or
// over; in the reverse order it would end up open with nothing to show.
void UIWatchtowerDetailPopup::Open(int64_t id) {
    OpenPopupMenu();
    marchID = id;
    Refresh();
}

// Also called by the list popup whenever that refreshes, so an open detail follows its alert. It
// stays until no time is left, while the list already drops an alert with less than one second: at
// 0.5 s the row is gone but the detail remains.
void UIWatchtowerDetailPopup::Refresh() {
    const auto alert = AlertOf(marchID);
    if (!alert) {
        LogAssist::Warning("Can't find Alert.");
        ClosePopupMenu();
        return;
    }
    if (SecondsLeft(*alert) <= 0.0) {
        ClosePopupMenu();
        return;
    }
    if (UIAlertInformationListItem* header = alertInformation.Get()) {
        Motor::Ref<UIWatchtowerDetailPopup> self(this);
        // The header gets no click or finish handler: it is already the detail, and closing at
        // arrival is done by Refresh. Ignoring is passed on to AlertIgnored, which the list popup
        // sets.
        header->Bind(std::make_shared<UIAlertListData>(alert->MarchID, nullptr, nullptr,
                                                       [self](const MarchAlert& ignored) {
                                                           UIWatchtowerDetailPopup* live = self.Get();
                                                           if (live != nullptr && live->AlertIgnored)
                                                               live->AlertIgnored(ignored);
                                                       }));
        // Must follow Bind, since OnEnter turns the button on for every kind but scouts.
        header->SetActiveDetailButton(false);
    }
    // A rally shows the troops of one chosen participant at a time; any other march shows the
    // alert's own troops and heroes.
    if (IsRally(alert->Trait)) {
        SetRally();
        if (alert->Rally) BindRallyParticipants(*alert->Rally);
    } else {
        SetNoRally();
        std::vector<std::pair<int32_t, int32_t>> list;
        if (alert->Troops())
            for (const auto& [id, count] : *alert->Troops())
                list.emplace_back(id, count);
        HeroRows shown;
        if (alert->Heroes())
            for (const auto& [family, hero] : *alert->Heroes())
                if (hero) {
                    // The hero as the alert reveals it: its family, level and rank.
                    auto seen = std::make_shared<Model::World::HeroAppearance>();
                    seen->familyID = hero->FamilyID();
                    seen->level = hero->Level();
                    seen->rank = hero->Rank();
                    shown.push_back(std::move(seen));
                }
        BindAllTroops(list, shown);
    }
}

void UIWatchtowerDetailPopup::SetRally() {
    FeatureUI::Show(rallyGroup.Get(), true);
    for (const auto& frame : rallyFrames)
        if (Motor::GameObject* object = frame.Get()) object->SetActive(true);
}

void UIWatchtowerDetailPopup::SetNoRally() {
    FeatureUI::Show(rallyGroup.Get(), false);
    for (const auto& frame : rallyFrames)
        if (Motor::GameObject* object = frame.Get()) object->SetActive(false);
}

// Empties the list view first, so that members of an earlier rally don't remain when this one has
// none.
void UIWatchtowerDetailPopup::BindRallyParticipants(const Model::World::WarRally& rally) {
    participants->clear();
    if (auto* view = rallyPlayerList.Get()) view->InitData(participants);
    if (rally.Participants().Count() == 0) return;
    Motor::Ref<UIWatchtowerDetailPopup> self(this);
    for (const auto& [id, participant] : rally.Participants()) {
        if (!participant) continue;
        auto data = std::make_shared<RallyPlayerListData>(participant);
        // SelectAction is stored inside the data it refers to. Capturing the shared pointer there
        // would make the data own itself and never be freed; the raw pointer is valid as long as
        // the data holding the function is.
        RallyPlayerListData* raw = data.get();
        data->SelectAction = [self, raw] {
            UIWatchtowerDetailPopup* live = self.Get();
            if (live == nullptr) return;
            live->BindParticipant(raw->CacheRallyParticipant);
            live->SelectData(raw);
            // Null participants were skipped above, so the pointer read here is set.
            if (UIAlertInformationListItem* header = live->alertInformation.Get())
                header->SetRallyParticipant(*raw->CacheRallyParticipant);
        };
        participants->push_back(std::move(data));
    }
    // Reached with an empty list when the rally had entries but all of them were null; front()
    // below needs at least one.
    if (participants->empty()) return;
    if (auto* view = rallyPlayerList.Get()) view->InitData(participants);
    // The first member is selected at once. The header keeps the alert's own lord until the player
    // taps a member.
    BindParticipant(participants->front()->CacheRallyParticipant);
    SelectData(participants->front().get());
}

// Compares addresses, so at most one row ends up selected; a pointer that isn't in the list, or
// null, clears the selection.
void UIWatchtowerDetailPopup::SelectData(const RallyPlayerListData* data) {
    for (auto& each : *participants)
        if (each.get() == data)
            each->Select();
        else
            each->Unselect();
}

// Flattens the member's troops and heroes into the form BindAllTroops also takes from an ordinary
// alert, leaving out null heroes.
void UIWatchtowerDetailPopup::BindParticipant(
    const std::shared_ptr<Model::World::WarRallyParticipant>& participant) {
    if (!participant) return;
    std::vector<std::pair<int32_t, int32_t>> list;
    for (const auto& [id, count] : participant->Troops())
        list.emplace_back(id, count);
    HeroRows shown;
    for (const auto& [key, hero] : participant->Heroes())
        if (hero) shown.push_back(hero);
    BindAllTroops(list, shown);
}

void UIWatchtowerDetailPopup::BindAllTroops(const std::vector<std::pair<int32_t, int32_t>>& troopRows,
                                            const HeroRows& heroList) {
    const Model::User* user = Controller::SignedInUser();
    // Two measures meet here: the locks compare the building's level with the level needed for
    // IncomingInfo 6 (troops) and 8 (heroes), while the precision of the counts comes from the
    // modifier itself.
    const int32_t level =
        user != nullptr ? user->City().GetCurrentLevel(Model::BuildingTrait::Watchtower) : 0;
    const int32_t troopLevel = GetWatchtowerLevel(6), heroLevel = GetWatchtowerLevel(8);
    if (level < troopLevel) {
        FeatureUI::Show(troopLockGroup.Get(), true);
        SetText(troopLockLabel.Get(), Translator::Get("$$Lv.{0} 감시탑이 필요합니다.", {troopLevel}));
    } else {
        FeatureUI::Show(troopLockGroup.Get(), false);
        troops->clear();
        // From 7 the counts are exact; with the troops unlocked at 6 they are still marked rough.
        const bool rough = WatchableLevel() < 7;
        for (const auto& [id, count] : troopRows) {
            const MarchAlertTroopFactor troop(id, count);
            troops->push_back(
                std::make_shared<FeatureTroopRow>(FeatureTroopRow{troop.ID(), troop.Count(), rough, false}));
        }
        if (auto* view = troopList.Get()) view->InitData(troops);
    }
    if (level < heroLevel) {
        // The popup is reused and BindHero hides the whole group for a march without heroes, so
        // the group must be shown again or the lock inside it would stay invisible.
        FeatureUI::Show(heroInfoGroup.Get(), true);
        FeatureUI::Show(heroLockGroup.Get(), true);
        SetText(heroLockLabel.Get(), Translator::Get("$$Lv.{0} 감시탑이 필요합니다.", {heroLevel}));
    } else {
        BindHero(heroList);
    }
}

// Rebuilds the hero rows from nothing. A march without heroes hides the whole section rather than
// showing an empty one.
void UIWatchtowerDetailPopup::BindHero(const HeroRows& heroList) {
    FeatureUI::Show(heroInfoGroup.Get(), !heroList.empty());
    FeatureUI::Show(heroLockGroup.Get(), false);
    heroes.clear();
    Motor::Transform* list = heroRowParent.Get();
    // Goes from the last child to the first, so the remaining indices hold even if a child leaves
    // its parent at once.
    if (list != nullptr)
        for (int i = list->childCount() - 1; i >= 0; --i)
            Motor::Object::Destroy(list->GetChild(i)->gameObject());
    // Each hero on a hero row of the hero screens: thumbnail with level and rank, and its skills.
    auto& row = ContentIcons::Current().HeroRow;
    for (const auto& hero : heroList) {
        if (!hero) continue;
        const auto family = Model::HeroFamily::Get(hero->FamilyID());
        // The text is kept even when no row can be built. A hero of level 12 whose family is
        // unknown gives " Lv.12".
        heroes.push_back((family ? family->Name() : std::string()) + " Lv." + std::to_string(hero->Level()));
        if (row && list != nullptr) row(list, hero);
    }
}

// ---- list ----

bool UIWatchtowerInfoPopup::IsValidMarchAlert(const MarchAlert& alert) {
    // False when signed out, when the player has ignored the march, or with less than a second
    // left: 0.9 s fails, 1.0 s passes. Rows report their end at zero, so the refresh that follows
    // drops an alert whose end time is unchanged.
    const Model::User* user = Controller::SignedInUser();
    if (user == nullptr || user->World().IsIgnoreAlert(alert.MarchID)) return false;
    return SecondsLeft(alert) >= 1.0;
}

void UIWatchtowerInfoPopup::Awake() {
    FullPopupBase::Awake();
    // Goes through this class's ClosePopupMenu, so the back button also closes an open detail.
    if (Button* back = BackButton()) back->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(); });
    if (Motor::Transform* list = FindChild("Scroll View", transform())) {
        auto* view = list->gameObject()->GetOrAddComponent<LoopScrollRect<UIAlertRowPtr>>();
        view->SetItemPrefabPath(UIAlertInformationListItem::AssetPath);
        view->SetRowType<UIAlertInformationListItem>();
        listScroll = view;
    }
}

// The row data may outlive this popup, so each callback holds a Ref and does nothing once the
// popup is gone.
UIAlertRowPtr UIWatchtowerInfoPopup::MakeRow(int64_t marchID) {
    Motor::Ref<UIWatchtowerInfoPopup> self(this);
    return std::make_shared<UIAlertListData>(
        marchID,
        [self](const MarchAlert& alert) {
            if (UIWatchtowerInfoPopup* live = self.Get()) live->OnClickedAlertDetail(alert);
        },
        [self](UIAlertListData& row) {
            if (UIWatchtowerInfoPopup* live = self.Get()) live->OnRemovedListItem(row);
        },
        [self](const MarchAlert& alert) {
            if (UIWatchtowerInfoPopup* live = self.Get()) live->OnAlertIgnored(alert);
        });
}

void UIWatchtowerInfoPopup::OpenPopupMenu() {
    HelpKey = "HelpAlert";
    FullPopupBase::OpenPopupMenu();
    // The list is rebuilt on every opening, so alerts that came or went while it was closed are
    // accounted for.
    SetupList();
}

// The detail is a separate popup on the scene's layer and would stay open by itself, so it is
// closed first.
void UIWatchtowerInfoPopup::ClosePopupMenu() {
    if (UIWatchtowerDetailPopup* detail = detailPopup.Get(); detail != nullptr && detail->IsOpen)
        detail->ClosePopupMenu();
    FullPopupBase::ClosePopupMenu();
}

// Starts over with new row data for every valid alert, unlike UpdateList, which keeps the rows it
// already has.
void UIWatchtowerInfoPopup::SetupList() {
    uiAlertItems->clear();
    if (Controller::GameController* game = Controller::RunningGame())
        for (const auto& [id, alert] : game->World().Alerts())
            if (alert && IsValidMarchAlert(*alert)) uiAlertItems->push_back(MakeRow(id));
    if (auto* view = listScroll.Get()) view->InitData(uiAlertItems);
}

// Adds new alerts at the end and drops those gone, ignored or nearly over, keeping existing row
// data and its order. It changes the data only; Refresh then hands it to the view. Without a
// running game the list stays as it is.
void UIWatchtowerInfoPopup::UpdateList() {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return;
    const auto alerts = game->World().Alerts();
    for (const auto& [id, alert] : alerts) {
        if (!alert || !IsValidMarchAlert(*alert)) continue;
        // The capture names id again because a structured binding can't be captured directly
        // before C++20.
        const bool held =
            std::any_of(uiAlertItems->begin(), uiAlertItems->end(),
                        [id = id](const UIAlertRowPtr& row) { return row->AlertMarchID == id; });
        if (!held) uiAlertItems->push_back(MakeRow(id));
    }
    // The loop walks a copy, as erasing from the list being walked would invalidate its iterators.
    auto copy = *uiAlertItems;
    for (const auto& row : copy) {
        const auto alert = alerts.ContainsKey(row->AlertMarchID) ? alerts[row->AlertMarchID] : nullptr;
        if (!alert || !IsValidMarchAlert(*alert))
            uiAlertItems->erase(std::remove(uiAlertItems->begin(), uiAlertItems->end(), row),
                                uiAlertItems->end());
    }
}

// The finished row needs no special handling: the refresh finds it by its alert's remaining time,
// together with others that ended.
void UIWatchtowerInfoPopup::OnRemovedListItem(UIAlertListData&) {
    Refresh();
}

void UIWatchtowerInfoPopup::Refresh() {
    UpdateList();
    if (auto* view = listScroll.Get()) view->InitData(uiAlertItems);
    // After the list, an open detail is brought up to date as well, and closes itself if its alert
    // has ended.
    if (UIWatchtowerDetailPopup* detail = detailPopup.Get(); detail != nullptr && detail->IsOpen)
        detail->Refresh();
}

// The detail popup is loaded on the first click and reused afterwards, so its ignore callback is
// set just once, at creation. If loading fails, the click has no effect.
void UIWatchtowerInfoPopup::OnClickedAlertDetail(const MarchAlert& alert) {
    if (detailPopup.Get() == nullptr && UIManager::Verify()) {
        Motor::Transform* layer = UIManager::Instance()->ScenePopupLayer() != nullptr
                                      ? UIManager::Instance()->ScenePopupLayer()->transform()
                                      : nullptr;
        if (auto* made = UIManager::Instance()->LoadUI<UIWatchtowerDetailPopup>(
                UIWatchtowerDetailPopup::AssetPath, layer)) {
            Motor::Ref<UIWatchtowerInfoPopup> self(this);
            made->AlertIgnored = [self](const MarchAlert& ignored) {
                if (UIWatchtowerInfoPopup* live = self.Get()) live->OnAlertIgnored(ignored);
            };
            detailPopup = made;
        }
    }
    if (UIWatchtowerDetailPopup* detail = detailPopup.Get()) detail->Open(alert.MarchID);
}

// Reached from a row's ignore button and from the detail header's. The ID is copied first, so
// nothing below depends on the alert once the game has been told to ignore it.
void UIWatchtowerInfoPopup::OnAlertIgnored(const MarchAlert& alert) {
    const int64_t id = alert.MarchID;
    if (Controller::GameController* game = Controller::RunningGame()) game->World().IgnoreMarchAlert(id);
    auto found = std::find_if(uiAlertItems->begin(), uiAlertItems->end(),
                              [id](const UIAlertRowPtr& row) { return row->AlertMarchID == id; });
    if (found != uiAlertItems->end()) uiAlertItems->erase(found);
    if (auto* view = listScroll.Get()) view->InitData(uiAlertItems);
    if (UIWatchtowerDetailPopup* detail = detailPopup.Get(); detail != nullptr && detail->IsOpen)
        detail->ClosePopupMenu();
    // Comes last, so the listener finds the alert already ignored, the list updated and the detail
    // closed.
    if (Modified) Modified();
}

} // namespace Tarnwick::Skarvo::Client
