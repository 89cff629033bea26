/*
 * Shows the marches and rallies that concern the player's alliance and lets him join, disband or
 * withdraw. The popup's Setup reads current and incoming marches from the model, gives each rally
 * march its own row and groups the others by destination. A row draws itself in OnEnter, then runs
 * a countdown that also renews its buttons. While enabled, the popup listens to controller events:
 * some changes are patched into existing rows and redrawn, the others run Setup again. Row actions
 * go through confirmation or march composing screens before reaching the world controller.
 */
#include "alliance/AllianceBattleBriefingPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "alliance/AllianceScreenHelpers.h"
#include "app/scenes/SceneHelper.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "core/TimeSpan.h"
#include "data/AllianceBuilding.h"
#include "data/TileFamily.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "hud/MarchComposing.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceMarchInfo.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/WarRally.h"
#include "model/world/WarRallyParticipant.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UIHelper.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using Model::World::MarchStatus;
using Model::World::MarchTrait;

namespace {

using namespace AllianceScreens;

std::string Text(const std::optional<std::string>& text) {
    return text.value_or(std::string());
}
// The name of what stands on the target: an alliance building, else a tile family, else its owner.
std::string TargetName(const Model::AllianceMarchInfo& march) {
    // An entry found with an empty name counts as not found, so the search moves on to the next
    // source. If the tile has no owner name either, the result is an empty string.
    if (const auto building = Model::AllianceBuilding::Get(march.TileFamilyID);
        building && !building->Name().empty())
        return building->Name();
    if (const auto family = Model::TileFamily::Get(march.TileFamilyID); family && !family->Name().empty())
        return family->Name();
    return Text(march.TileOwnerName);
}

} // namespace

// ---- The marches to one destination ----

AllianceGroupMarchInfo::AllianceGroupMarchInfo(const AllianceMarchInfoPtr& march) {
    // A null march leaves both lists empty, so a group may exist without any march.
    Update(march);
}

void AllianceGroupMarchInfo::Update(const AllianceMarchInfoPtr& march) {
    if (!march) return;
    // The side follows from the alliances: a march of alliance 7 to a tile of alliance 7 joins the
    // defenders, and one to a tile of alliance 9 joins the attackers. The destination is not
    // checked here, so callers compare it first.
    Update(march->MarchOwnerAllianceID == march->TileOwnerAllianceID ? DefenderList : AttackerList, march);
}

// Replaces the entry with the same MarchID where it stands, keeping its position, or appends a new
// one. Returns true for an append and false for a replacement. The march must not be null; the
// public path has tested it.
bool AllianceGroupMarchInfo::Update(std::vector<AllianceMarchInfoPtr>& list,
                                    const AllianceMarchInfoPtr& march) {
    for (auto& entry : list)
        if (entry && entry->MarchID == march->MarchID) {
            entry = march;
            return false;
        }
    list.push_back(march);
    return true;
}

// Returns a new vector with attackers before defenders. The marches themselves are shared with the
// group, not copied.
std::vector<AllianceMarchInfoPtr> AllianceGroupMarchInfo::MarchInfoList() const {
    std::vector<AllianceMarchInfoPtr> all = AttackerList;
    all.insert(all.end(), DefenderList.begin(), DefenderList.end());
    return all;
}

bool AllianceGroupMarchInfo::IsSameDestination(const Model::AllianceMarchInfo& march) const {
    // One entry is enough to compare, since the marches of a group share their destination. An
    // empty group matches nothing.
    const AllianceMarchInfoPtr first = !AttackerList.empty()   ? AttackerList.front()
                                       : !DefenderList.empty() ? DefenderList.front()
                                                               : nullptr;
    return first && first->Destination == march.Destination;
}

// Returns the attacker that arrives first, or null when there are defenders only. It sorts
// AttackerList in place, so the call changes the stored order: end times 12:05, 12:01 and 12:03
// become 12:01, 12:03, 12:05. Entries must not be null, as the comparison reads them directly.
AllianceMarchInfoPtr AllianceGroupMarchInfo::Representive() {
    std::stable_sort(
        AttackerList.begin(), AttackerList.end(),
        [](const AllianceMarchInfoPtr& a, const AllianceMarchInfoPtr& b) { return a->EndTime < b->EndTime; });
    return AttackerList.empty() ? nullptr : AttackerList.front();
}

int32_t AllianceGroupMarchInfo::AttackerTotalTroopCount() const {
    int32_t total = 0;
    for (const auto& march : AttackerList)
        total += march->TroopCount();
    return total;
}

int32_t AllianceGroupMarchInfo::DefenderTotalTroopCount() const {
    int32_t total = 0;
    for (const auto& march : DefenderList)
        total += march->TroopCount();
    return total;
}

void AllianceGroupMarchInfo::Remove(int64_t marchID) {
    // Null entries are swept out along with the wanted march. Both lists are searched because the
    // ID alone does not tell the side.
    auto gone = [marchID](const AllianceMarchInfoPtr& m) { return !m || m->MarchID == marchID; };
    AttackerList.erase(std::remove_if(AttackerList.begin(), AttackerList.end(), gone), AttackerList.end());
    DefenderList.erase(std::remove_if(DefenderList.begin(), DefenderList.end(), gone), DefenderList.end());
}

// ---- The rally rules ----

bool AllianceBattleBriefingHelper::IsDepartured(const Model::World::WarRally& rally) {
    // The comparison is strict: at the exact departure time the rally still counts as waiting.
    return Now() > rally.DepartureTime();
}
bool AllianceBattleBriefingHelper::IsMine(const Model::World::WarRally& rally) {
    return rally.HostUserID() == MyID();
}
bool AllianceBattleBriefingHelper::HasMe(const Model::World::WarRally& rally) {
    // The host is excluded even if he is listed among the participants, so IsMine and HasMe cannot
    // both be true.
    return !IsMine(rally) && rally.Participants().ContainsKey(MyID());
}
bool AllianceBattleBriefingHelper::CanJoin(const Model::World::WarRally& rally) {
    // HasMe is false for the host, which is why IsMine needs its own test. With a maximum of 5, a
    // rally of 4 participants accepts one more and a rally of 5 does not.
    return !IsMine(rally) && !HasMe(rally) && !IsDepartured(rally) &&
           rally.Participants().Count() < rally.MaxParticipantCount();
}
bool AllianceBattleBriefingHelper::CanDisband(const Model::World::WarRally& rally) {
    return IsMine(rally) && !IsDepartured(rally);
}
bool AllianceBattleBriefingHelper::CanWithdraw(const Model::World::WarRally& rally) {
    if (IsDepartured(rally) || !HasMe(rally)) return false;
    const auto* mine = rally.Participants().TryGet(MyID());
    // Withdrawal opens once the player's own troops have arrived. With arrival at 12:03 and
    // departure at 12:10, it is possible after 12:03 and up to 12:10.
    return mine != nullptr && *mine && Now() > (*mine)->ArrivalTime();
}

// ---- A row ----

AllianceBattleBriefingData::AllianceBattleBriefingData(AllianceGroupMarchInfoPtr group)
    : MarchGroupInfo(std::move(group)) {}

// A rally row wraps its single march in a group, so both kinds of row can be read alike. A set
// WarRally is what marks the row as a rally from here on.
AllianceBattleBriefingData::AllianceBattleBriefingData(const AllianceMarchInfoPtr& rallyMarch)
    : MarchGroupInfo(std::make_shared<AllianceGroupMarchInfo>(rallyMarch)),
      WarRally(rallyMarch ? rallyMarch->Rally : nullptr) {}

void AllianceBattleBriefingItem::Initialize() {
    // OnEnter calls this on each binding; the guard keeps the lookups and the fixed button
    // handlers to the first one.
    if (found) return;
    found = true;
    Motor::Transform* root = transform();
    elementButton = FindButton("Btn", root);
    attackIcon = FindChild("Icon_Arrow_Win", root);
    attackedIcon = FindChild("Icon_Arrow_Lose", root);
    titleFrame = FindImage("Title_Frame", root);
    titleLabel = FindLabel("Title", root);
    disbandButton = FindButton("Disband_Btn", root);
    joinButton = FindButton("Join_Btn", root);
    withdrawButton = FindButton("Withdraw_Btn", root);
    timeTypeLabel = FindLabel("Rally_Text", root);
    timeLabel = FindLabel("Time_Text", root);
    if (Motor::Transform* names = FindChild("Ally_Left/Text_Name", root)) {
        allyShortNameLabel = FindLabel("Guild", names);
        allyUserNameLabel = FindLabel("Name", names);
    }
    if (Motor::Transform* content = FindChild("Ally_Content", root)) {
        allyUserCountLabel = FindLabel("Text1/Text_Num", content);
        allyTileTypeLabel = FindLabel("Text2/Text_City", content);
        allyLocation = FindChild("Text3/Text_Location", content);
        allyTroopLabel = FindLabel("Text4/Text_power", content);
    }
    if (Motor::Transform* names = FindChild("Enemy_Right/Text_Name", root)) {
        enemyShortNameLabel = FindLabel("Guild", names);
        enemyUserNameLabel = FindLabel("Name", names);
    }
    if (Motor::Transform* content = FindChild("Enemy_Content", root)) {
        enemyUserCountLabel = FindLabel("Text1/Text_Num", content);
        enemyTileTypeLabel = FindLabel("Text2/Text_City", content);
        enemyLocation = FindChild("Text3/Text_Location", content);
        enemyTroopLabel = FindLabel("Text4/Text_Power", content);
    }
    if (Button* b = elementButton.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            // Data is read at click time, so one handler serves whichever entry the row shows. The
            // local copy keeps the entry alive if the callback causes the list to be rebuilt.
            const AllianceBattleBriefingDataPtr data = Data;
            if (data && data->OpenMemberListPopup) data->OpenMemberListPopup(data);
        });
    if (Button* b = joinButton.Get()) b->SetAction([this](void*, EventArgs<>&) { OnClickJoin(); });
    if (Button* b = disbandButton.Get()) b->SetAction([this](void*, EventArgs<>&) { OnClickDisband(); });
    if (Button* b = withdrawButton.Get()) b->SetAction([this](void*, EventArgs<>&) { OnClickWithdraw(); });
}

bool AllianceBattleBriefingItem::IsAttacking() const {
    const AllianceBattleBriefingDataPtr data = Data;
    const AllianceMarchInfoPtr r = data ? data->RallyMarch() : nullptr;
    // The alliance attacks when the tile belongs to someone else. Without a march the answer is
    // false.
    return r && MyAllianceID() != r->TileOwnerAllianceID;
}

void AllianceBattleBriefingItem::SetAttack(bool attacking) {
    Show(attackIcon.Get(), attacking);
    Show(attackedIcon.Get(), !attacking);
}

void AllianceBattleBriefingItem::SetLocation(Motor::Transform* location,
                                             Model::World::Coordinate coordinate) {
    if (location == nullptr) return;
    // As every screen names a tile: "128.508" or "128,508" would read as a number.
    SetText(FindLabel("Text", location), UITextExtension::AsCoordinateText(coordinate.X, coordinate.Y));
    // Set again on each binding, unlike the other buttons, because the handler captures the
    // coordinate by value.
    if (Button* button = FindButton("Btn", location))
        button->SetAction([this, coordinate](void*, EventArgs<>&) {
            const AllianceBattleBriefingDataPtr data = Data;
            // The screen is closed before the view moves to the tile. The entry is held locally
            // since closing may release the row's own reference.
            if (data && data->closePopupMenu) data->closePopupMenu();
            SceneHelper::Content::MoveToWorldWithCoordinate(coordinate);
        });
}

// For a rally that is still gathering; the time shown then runs to its departure.
void AllianceBattleBriefingItem::SetupAssemble(bool attacking) {
    SetText(titleLabel.Get(), Localization::Translator::Get("$$Assemble"));
    SetText(timeTypeLabel.Get(), Localization::Translator::Get("$$Rally Time") + ":");
    if (Image* frame = titleFrame.Get()) frame->SetColor(attacking ? AttackColor : DefenseColor);
}

// Battle has a single color for both sides, so no side is passed in.
void AllianceBattleBriefingItem::SetupBattle() {
    SetText(titleLabel.Get(), Localization::Translator::Get("$$Battle"));
    SetText(timeTypeLabel.Get(), Localization::Translator::Get("$$Battle Time") + ":");
    if (Image* frame = titleFrame.Get()) frame->SetColor(BattleColor);
}

// Covers every status that is neither a battle nor a gathering rally, including a rally that is
// already on its way.
void AllianceBattleBriefingItem::SetupAttack(bool attacking) {
    SetText(titleLabel.Get(), Localization::Translator::Get("$$Attack"));
    SetText(timeTypeLabel.Get(), Localization::Translator::Get("$$March Time") + ":");
    if (Image* frame = titleFrame.Get()) frame->SetColor(attacking ? AttackColor : DefenseColor);
}

void AllianceBattleBriefingItem::OnEnter(const AllianceBattleBriefingDataPtr& data) {
    Initialize();
    // Cleared before the early returns, so a reused row that gets an empty entry does not continue
    // the countdown of the previous one.
    counting = false;
    if (!data || !data->MarchGroupInfo) return;
    const AllianceMarchInfoPtr r = data->RallyMarch();
    if (!r) return;
    AllianceGroupMarchInfo& group = *data->MarchGroupInfo;
    const int32_t f = r->TileFamilyID;
    // The left side is the player's alliance and the right side its opponent. When a is true, the
    // march owner goes left and the target right; when false, they change places. The same flag
    // swaps names, locations and tile types below.
    const bool a = MyAllianceID() != r->TileOwnerAllianceID;
    const std::string t = TargetName(*r);
    const std::string city = Localization::Translator::Get("$$City");
    // A tile family ID of 0 is shown as a city; other tiles use the name of the target.
    const std::string placeOfTarget = f == 0 ? city : t;
    const int32_t rallyCount = data->WarRally ? data->WarRally->Participants().Count() : 0;
    Controller::GameController* game = Hub();

    SetAttack(a);
    std::string myTag;
    if (game != nullptr && game->Alliance().Joined())
        myTag = Text(game->Alliance().Alliance()->General().ShortName());
    SetText(allyShortNameLabel.Get(), "[" + myTag + "]");
    SetText(allyUserNameLabel.Get(), a ? Text(r->MarchOwnerName) : t);
    SetLocation(allyLocation.Get(), a ? r->Origin : r->Destination);
    SetText(allyTileTypeLabel.Get(), a ? city : placeOfTarget);
    // Picks the alliance opposite the player's: the tile owner when attacking, the march owner
    // when defending.
    UI::UIHelper::ApplyAllianceShortNameToLabel(a ? r->TileOwnerAllianceID : r->MarchOwnerAllianceID,
                                                enemyShortNameLabel.Get(), "", "");
    SetText(enemyUserNameLabel.Get(), a ? t : Text(r->MarchOwnerName));
    SetLocation(enemyLocation.Get(), a ? r->Destination : r->Origin);
    SetText(enemyTileTypeLabel.Get(), a ? placeOfTarget : city);
    if (a) {
        // A rally row's group holds just the one rally march, so the totals come from the rally
        // itself. Other rows add up the marches of their group.
        SetText(allyTroopLabel.Get(), std::to_string(data->WarRally ? data->WarRally->TotalTroopCount()
                                                                    : group.AttackerTotalTroopCount()));
        SetText(allyUserCountLabel.Get(),
                std::to_string(data->WarRally ? rallyCount : group.AttackerCount()));
        SetText(enemyTroopLabel.Get(), r->MaxReinforcementCount >= 1
                                           ? "???"
                                             "/" +
                                                 std::to_string(r->MaxReinforcementCount)
                                           : std::string("???"));
        SetText(enemyUserCountLabel.Get(), "?");
    } else {
        SetText(allyTroopLabel.Get(), std::to_string(group.DefenderTotalTroopCount()));
        // In a city one more defender is counted besides the marches: 2 reinforcements show as 3
        // in a city and as 2 on another tile.
        SetText(allyUserCountLabel.Get(), std::to_string(group.DefenderCount() + (f == 0 ? 1 : 0)));
        SetText(enemyTroopLabel.Get(), "???");
        SetText(enemyUserCountLabel.Get(),
                std::to_string(data->WarRally ? rallyCount : group.AttackerCount()));
    }

    // While the rally gathers, the clock runs to its departure. Afterwards the row is treated like
    // other marches and counts down to the end of its current phase.
    if (data->WarRally && r->Status == MarchStatus::Preparing) {
        SetupAssemble(a);
        countdownEnd = data->WarRally->DepartureTime();
    } else {
        if (r->Status == MarchStatus::Battle)
            SetupBattle();
        else
            SetupAttack(a);
        countdownEnd = r->EndTime;
    }
    // Set before the call, because RefreshTime clears it again if the end time has already passed.
    counting = true;
    RefreshTime();
}

bool AllianceBattleBriefingItem::RefreshTime() {
    const DateTime now = Now();
    const TimeSpan remaining = countdownEnd - now;
    // Nothing left to count: the timer stops and false tells the caller that no redraw took place.
    if (remaining.Ticks() <= 0) {
        counting = false;
        return false;
    }
    // Buttons are renewed along with the clock because the rally rules depend on time. Withdraw,
    // for example, becomes available when the player's arrival time passes, without needing an
    // event.
    RefreshButtons();
    SetText(timeLabel.Get(), UITextExtension::AsSimpleTime(remaining));
    // The next redraw is due one second after this one, not at the next full second: a redraw at
    // 12:00:00.4 is followed by one at 12:00:01.4 or slightly later.
    nextStep = DateTime(now.Ticks() + TimeSpan::TicksPerSecond);
    return true;
}

void AllianceBattleBriefingItem::LateUpdate() {
    if (!counting || !Data || !gameObject()->activeInHierarchy()) return;
    // The remaining checks are cheap, so they can run on each update while the labels change about
    // once a second.
    if (Now() >= nextStep) RefreshTime();
}

void AllianceBattleBriefingItem::RefreshButtons() {
    const AllianceBattleBriefingDataPtr data = Data;
    const AllianceMarchInfoPtr r = data ? data->RallyMarch() : nullptr;
    if (!r) return;
    if (data->WarRally) {
        // A rally of another alliance is listed as a threat, so all three buttons stay hidden for
        // it.
        const bool ours = r->MarchOwnerAllianceID == MyAllianceID();
        const Model::World::WarRally& rally = *data->WarRally;
        Show(disbandButton.Get(), ours && AllianceBattleBriefingHelper::CanDisband(rally));
        Show(joinButton.Get(), ours && AllianceBattleBriefingHelper::CanJoin(rally));
        Show(withdrawButton.Get(), ours && AllianceBattleBriefingHelper::CanWithdraw(rally));
        return;
    }
    Show(disbandButton.Get(), false);
    Show(withdrawButton.Get(), false);
    Model::User* user = Me();
    // On a row without a rally, Join means helping or following the march. It is hidden when the
    // target is the player's own city, which he cannot reinforce by marching to it.
    Show(joinButton.Get(), user == nullptr || r->Destination != user->World().CityLocation());
}

void AllianceBattleBriefingItem::OnClickJoin() {
    const AllianceBattleBriefingDataPtr data = Data;
    Controller::GameController* game = Hub();
    const AllianceMarchInfoPtr r = data ? data->RallyMarch() : nullptr;
    if (!r || game == nullptr || !game->World().AvailalbleMarching()) return;
    // Ownership of the tile is tested first, so a target of the player's alliance leads to support
    // even if the row carries a rally. For a foreign target, a rally is joined and a plain march
    // is matched by one of the player's own.
    if (r->TileOwnerAllianceID == MyAllianceID())
        OpenSupportAlly(r);
    else if (data->WarRally)
        OpenJoinRallyPopup(r);
    else
        OpenBeginMarch(r);
}

namespace {

// Opens the composing screen with the same target as the given march. No march begins until
// Confirm runs with the troops chosen there.
void ComposeMarch(const Model::AllianceMarchInfo& march, MarchTrait trait) {
    MarchComposeRequest request;
    request.TargetName = Text(march.TileOwnerName);
    request.Destination = march.Destination;
    request.Trait = trait;
    request.TileFamilyID = march.TileFamilyID;
    // Copied by value so that Confirm does not depend on the march, which may be gone by the time
    // the player confirms.
    const Model::World::Coordinate destination = march.Destination;
    request.Confirm = [destination](std::shared_ptr<Model::World::MarchParameter> parameter) {
        // The controller is looked up again at confirmation instead of being captured, since it
        // may have changed or gone while the screen was open.
        if (Controller::GameController* game = Hub())
            game->World().BeginMarch(destination, std::move(parameter), nullptr);
    };
    MarchComposing::Open(std::move(request));
}

} // namespace

void AllianceBattleBriefingItem::OpenSupportAlly(const AllianceMarchInfoPtr& march) {
    // The trait of the listed march describes the attack, so support sets its own.
    ComposeMarch(*march, MarchTrait::SupportUser);
}

void AllianceBattleBriefingItem::OpenBeginMarch(const AllianceMarchInfoPtr& march) {
    // The player's march takes over the trait of the ally's march to the same target.
    ComposeMarch(*march, march->Trait);
}

void AllianceBattleBriefingItem::OpenJoinRallyPopup(const AllianceMarchInfoPtr&) {
    const AllianceBattleBriefingDataPtr data = Data;
    if (!data || !data->WarRally || Hub() == nullptr) return;
    // The shared pointer is captured below, so the rally survives a rebuild of the list. The join
    // request is built when the callback runs and thus reflects the rally's state at that moment.
    const WarRallyPtr rally = data->WarRally;
    ConfirmRallyJoin(*rally, false, "OpenJoinRallyPopup : unexpected tileFamily.Trait", Now(),
                     [rally] { MarchComposing::Open(RallyJoinRequest(*rally)); });
}

void AllianceBattleBriefingItem::OnClickDisband() {
    const AllianceBattleBriefingDataPtr data = Data;
    Controller::GameController* game = Hub();
    if (!data || !data->WarRally || game == nullptr) return;
    // Only the ID is kept for the confirmation; the row and its entry may be replaced while the
    // question is open.
    const int64_t host = data->WarRally->HostMarchID();
    // The popup factory is an optional hook. If it is not set, the click does nothing and the
    // rally stands.
    if (auto& popup = game->Presenter().CreateBasicPopup)
        popup("RallyDisband", [host] {
            if (Controller::GameController* live = Hub()) live->World().DisbandRally(host);
        });
}

void AllianceBattleBriefingItem::OnClickWithdraw() {
    const AllianceBattleBriefingDataPtr data = Data;
    Controller::GameController* game = Hub();
    if (!data || !data->WarRally || game == nullptr) return;
    const int64_t host = data->WarRally->HostMarchID();
    if (auto& popup = game->Presenter().CreateBasicPopup)
        popup("RallyWithdraw", [host] {
            if (Controller::GameController* live = Hub()) live->World().LeaveRally(host);
        });
}

// ---- The screen ----

void AllianceBattleBriefingPopup::Awake() {
    FullPopupBase::Awake();
    situationText = FindLabel("Situation_Text", transform());
    battleLogButton = FindButton("Group_Bottom/Btn", transform());
    if (Button* b = battleLogButton.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            // Tested at click time, so the hook may be set or replaced after Awake.
            if (OpenBattleLog) OpenBattleLog();
        });
    if (Motor::Transform* node = FindChild("Scroll View", transform())) {
        auto* rows = node->gameObject()->GetOrAddComponent<AllianceBattleBriefingScroll>();
        rows->SetItemPrefabPath(AllianceBattleBriefingItem::Path);
        rows->SetRowType<AllianceBattleBriefingItem>();
        scroll = rows;
    }
}

void AllianceBattleBriefingPopup::OnEnable() {
    FullPopupBase::OnEnable();
    Controller::GameController* game = Hub();
    // The flag prevents a second set of subscriptions, which would handle each event twice. With
    // no controller it stays false, so a later enable tries again.
    if (game == nullptr || subscribed) return;
    subscribed = true;
    auto& alliance = game->Alliance();
    // Member and incoming marches share these handlers, because a row is found by destination and
    // not by the source of the march.
    auto march = [this](const AllianceMarchInfoPtr& m) { UpdateMarch(m); };
    auto removed = [this](int64_t id) { RemoveMemberMarch(id); };
    events += alliance.UpdateMemberMarchHandler.Subscribe(march);
    events += alliance.UpdateIncomingMarchHandler.Subscribe(march);
    events +=
        alliance.UpdateDeclareRallyHandler.Subscribe([this](const WarRallyPtr& r) { UpdateDeclareRally(r); });
    events += alliance.UpdateJoinRallyHandler.Subscribe(
        [this](int64_t id, const std::shared_ptr<Model::World::WarRallyParticipant>& p) {
            UpdateJoinRally(id, p);
        });
    events += alliance.UpdateLeaveRallyHandler.Subscribe(
        [this](int64_t id, int32_t user) { UpdateLeaveRally(id, user); });
    events += alliance.RemoveMemberMarchHandler.Subscribe(removed);
    events += alliance.RemoveIncomingMarchHandler.Subscribe(removed);
}

void AllianceBattleBriefingPopup::OnDisable() {
    // The handlers capture this popup, so they are dropped while it is disabled. Resetting the
    // flag lets the next OnEnable subscribe again.
    events.Clear();
    subscribed = false;
    FullPopupBase::OnDisable();
}

void AllianceBattleBriefingPopup::Setup(std::function<void()> closeAction) {
    if (!IsOpen) OpenPopupMenu();
    // Event handlers pass nullptr to rebuild the list, and that must not erase the close action
    // given when the screen was opened.
    if (closeAction) closeParentPopup = std::move(closeAction);
    groupMarchInfoList.clear();
    dataList = std::make_shared<std::vector<AllianceBattleBriefingDataPtr>>();
    Controller::GameController* game = Hub();
    std::vector<AllianceBattleBriefingDataPtr> rallies;
    if (game != nullptr && game->Alliance().Joined()) {
        const DateTime now = Now();
        const auto& world = game->Alliance().Alliance()->World();
        auto take = [&](const AllianceMarchInfoPtr& march) {
            if (!march || march->Status == MarchStatus::Withdrawing) return;
            // A march whose end time has passed is left out, but a battle stays whatever its end
            // time. At 12:05 a march ending at 12:04 is skipped, while a battle with the same time
            // is listed.
            if (march->Status != MarchStatus::Battle && now >= march->EndTime) return;
            if (march->Rally)
                rallies.push_back(std::make_shared<AllianceBattleBriefingData>(march));
            else
                AddMarchInfo(march);
        };
        for (const auto& [id, march] : world.CurrentMarches())
            take(march);
        for (const auto& [id, march] : world.IncomingMarches())
            take(march);
    }
    // Rallies were collected apart so that they come before the grouped marches.
    for (auto& row : rallies)
        dataList->push_back(row);
    for (const auto& group : groupMarchInfoList)
        if (group->AttackerCount() > 0)
            dataList->push_back(std::make_shared<AllianceBattleBriefingData>(group));
    for (const auto& row : *dataList) {
        // The popup's hook is read when the row is clicked, so rows built before it was set still
        // use it.
        row->OpenMemberListPopup = [this](const AllianceBattleBriefingDataPtr& d) {
            if (OpenMemberListPopup) OpenMemberListPopup(d);
        };
        row->closePopupMenu = [this] { CloseMenu(); };
    }
    if (AllianceBattleBriefingScroll* rows = scroll.Get()) {
        if (dataList->empty())
            rows->ClearItems();
        else
            rows->InitData(dataList);
    }
    // An empty list says so.
    SetText(situationText.Get(),
            dataList->empty() ? Localization::Translator::Get("UITextAllianceNoBattle") : std::string());
}

// Joins the first group with the same destination or starts a new one, so a destination appears
// once among the groups. The march must not be null.
void AllianceBattleBriefingPopup::AddMarchInfo(const AllianceMarchInfoPtr& march) {
    for (const auto& group : groupMarchInfoList)
        if (group->IsSameDestination(*march)) {
            group->Update(march);
            return;
        }
    groupMarchInfoList.push_back(std::make_shared<AllianceGroupMarchInfo>(march));
}

void AllianceBattleBriefingPopup::Refresh() {
    // Redraws from the entries already in dataList; rows are neither added nor removed, which
    // takes a full Setup.
    if (AllianceBattleBriefingScroll* rows = scroll.Get()) rows->RefreshItems();
}

void AllianceBattleBriefingPopup::CloseMenu() {
    ClosePopupMenu();
    if (closeParentPopup) {
        // The action is moved out and the member cleared before the call, so it runs once even if
        // it leads back here. The explicit null is needed because a moved-from std::function has
        // no specified state.
        auto action = std::move(closeParentPopup);
        closeParentPopup = nullptr;
        action();
    }
}

void AllianceBattleBriefingPopup::UpdateMarch(const AllianceMarchInfoPtr& march) {
    if (!march) return;
    // A march to a listed destination is merged into that row, which keeps the list in place. An
    // unknown destination needs a new row, so Setup rebuilds from the model; it replaces dataList
    // and therefore runs after the loop.
    for (const auto& row : *dataList)
        if (row->MarchGroupInfo && row->MarchGroupInfo->IsSameDestination(*march)) {
            row->MarchGroupInfo->Update(march);
            Refresh();
            return;
        }
    Setup(nullptr);
}

void AllianceBattleBriefingPopup::UpdateDeclareRally(const WarRallyPtr&) {
    // The rally passed in is not used: Setup finds it through the marches in the model.
    Setup(nullptr);
}

void AllianceBattleBriefingPopup::UpdateJoinRally(
    int64_t rallyHostMarchID, const std::shared_ptr<Model::World::WarRallyParticipant>& p) {
    if (!p) return;
    for (const auto& row : *dataList)
        if (row->WarRally && row->WarRally->HostMarchID() == rallyHostMarchID) row->WarRally->Join(p);
    Refresh();
}

void AllianceBattleBriefingPopup::UpdateLeaveRally(int64_t, int32_t) {
    // Rebuilt in full instead of patched, so the arguments are not needed.
    Setup(nullptr);
}

void AllianceBattleBriefingPopup::RemoveMemberMarch(int64_t) {
    // A removal can leave a group without attackers, and its row then has to disappear, so the
    // list is rebuilt.
    Setup(nullptr);
}

} // namespace Tarnwick::Skarvo::Client
