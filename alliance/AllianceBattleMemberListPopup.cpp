/*
 * Lists who takes part in one rally, or in the marches to one destination, with countdowns and
 * buttons to join, disband, withdraw, send home or speed up. SetGroup and SetRally each rebuild
 * the whole list: they drop the old rows, load new ones, set title, countdown and joinAction, and
 * lay out both sides last. The member `rally` tells which view is shown, and the event handlers
 * branch on it: non-null means the rally view. Alliance events that arrive while the popup is
 * enabled lead back to the same two methods, or close the popup. Between rebuilds, the rows and
 * the group countdown advance by themselves in LateUpdate.
 */
#include "alliance/AllianceBattleMemberListPopup.h"

#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "alliance/AllianceScreenHelpers.h"
#include "controllers/AllianceController.h"
#include "controllers/AlliancePreferences.h"
#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "core/TimeSpan.h"
#include "core/scene/Scheduler.h"
#include "data/TextKey.h"
#include "data/TileFamily.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "hud/MarchComposing.h"
#include "hud/MarchDetails.h"
#include "hud/UIUserProfile.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMarchInfo.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/world/WarRally.h"
#include "model/world/WarRallyParticipant.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/effects/UIHelper.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::World::MarchStatus;
using Model::World::MarchTrait;
using ParticipantPtr = std::shared_ptr<Model::World::WarRallyParticipant>;

namespace {

using namespace AllianceScreens;

// The tag the alliance name cache holds for `allianceID` now (none asked for when missing).
std::string CachedShortName(int32_t allianceID) {
    if (allianceID == 0) return {};
    return AlliancePreferences::Instance()->RequestShortName(allianceID, nullptr);
}

// Whole seconds from now to `time`, truncated.
int64_t SecondsTo(DateTime time, DateTime now) {
    // The division truncates toward zero: 1.9 s gives 1, while 0.9 s and -0.5 s both give 0. The
    // `>= 1` tests in Setup therefore treat an arrival less than a second away as reached.
    return (time - now).Ticks() / TimeSpan::TicksPerSecond;
}
std::string Localised(std::string_view key) {
    return Localization::Translator::Get(key);
}

} // namespace

// ---- The countdown ----

void AllianceBattleMemberListTimeItem::Find() {
    // Awake and the setters all call this, so the labels are looked up once, by whichever runs
    // first.
    if (found) return;
    found = true;
    timeLabel = FindLabel("Time_Text", transform());
    typeLabel = FindLabel("Rally_Text", transform());
}

void AllianceBattleMemberListTimeItem::Awake() {
    UIMonoObject::Awake();
    Find();
}

void AllianceBattleMemberListTimeItem::SetTypeName(const std::string& text) {
    Find();
    SetText(typeLabel.Get(), text);
}

// May be called again on a running item: the new end replaces the old one and `running` is decided
// afresh, which lets one item serve rebuild after rebuild.
void AllianceBattleMemberListTimeItem::PlayTime(DateTime time) {
    Find();
    Time = time;
    RefreshTime();
}

// The next step is booked from the current time, not from the previous due time: a step due at
// 11.0 s but reached at 11.3 s books the next for 12.3 s. At or past the end only `running` is
// cleared, so the label keeps its last text.
void AllianceBattleMemberListTimeItem::RefreshTime() {
    const DateTime now = Now();
    const TimeSpan remaining = Time - now;
    if (remaining.Ticks() <= 0) {
        running = false;
        return;
    }
    SetText(timeLabel.Get(), UITextExtension::AsSimpleTime(remaining));
    running = true;
    nextStep = DateTime(now.Ticks() + TimeSpan::TicksPerSecond);
}

void AllianceBattleMemberListTimeItem::LateUpdate() {
    if (running && Now() >= nextStep) RefreshTime();
}

// ---- A member row ----

void AllianceBattleMemberListItem::Find() {
    if (found) return;
    found = true;
    Motor::Transform* root = transform();
    frameButton = FindButton("Rally_01", root);
    withdrawButton = FindButton("Btn1", root);
    speedUpButton = FindButton("Btn2", root);
    if (Motor::Transform* under = Under(root, "timer")) timeLabel = FindLabel("Time_Text", under);
    nameLabel = FindLabel("Text_Name", root);
    guildLabel = FindLabel("Text_Guild", root);
    if (Motor::Transform* under = Under(root, "Battle_Point")) troopLabel = FindLabel("Text", under);
    hellGateIcon = FindChild("HellGate_Icon", root);
    if (auto* profile = GetComponentInChildren<UserProfileImage>(true)) portrait = profile->transform();
    // The action is bound once and reads OpenMarchBuffPopup at the tap, so the popup can assign
    // that function after Setup. Until it is assigned, a tap does nothing.
    if (Button* b = speedUpButton.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            if (OpenMarchBuffPopup) OpenMarchBuffPopup();
        });
}

void AllianceBattleMemberListItem::Awake() {
    UIMonoObject::Awake();
    Find();
}

void AllianceBattleMemberListItem::SetUserName(const std::string& name) {
    Find();
    SetText(nameLabel.Get(), name);
}

void AllianceBattleMemberListItem::SetAllianceShortName(int32_t allianceID) {
    Find();
    UI::UIHelper::ApplyAllianceShortNameToLabel(allianceID, guildLabel.Get(), "", "");
}

void AllianceBattleMemberListItem::SetBattlePoint(int32_t troops) {
    Find();
    SetText(troopLabel.Get(), std::to_string(troops));
}

// This and SetHellGateIcon each show one picture and hide the other, so the later call decides
// which one the row shows.
void AllianceBattleMemberListItem::SetProfileIcon(int32_t index) {
    Find();
    Show(hellGateIcon.Get(), false);
    if (Motor::Transform* p = portrait.Get()) {
        p->gameObject()->SetActive(true);
        if (auto* profile = p->gameObject()->GetComponent<UserProfileImage>()) profile->Setup(index);
    }
}

void AllianceBattleMemberListItem::SetHellGateIcon() {
    Find();
    Show(hellGateIcon.Get(), true);
    Show(portrait.Get(), false);
}

// Sufficient for defender rows, which never register a time. It does not stop a running countdown.
void AllianceBattleMemberListItem::HideTimeLabel() {
    Find();
    Show(timeLabel.Get(), false);
}

// Replaces any earlier countdown together with its callback. The minimum nextStep makes the
// LateUpdate call below step at once, so no old text stays until the next frame. If `end` has
// already passed, the callback runs before this method returns.
void AllianceBattleMemberListItem::RegisterTime(DateTime end, std::function<void()> callback) {
    Find();
    counting = true;
    countdownEnd = end;
    countdownDone = std::move(callback);
    nextStep = DateTime::MinValue;
    Show(timeLabel.Get(), true);
    LateUpdate();
}

void AllianceBattleMemberListItem::LateUpdate() {
    if (!counting) return;
    const DateTime now = Now();
    if (now < nextStep) return;
    const TimeSpan remaining = countdownEnd - now;
    if (remaining.Ticks() > 0) {
        SetText(timeLabel.Get(), UITextExtension::AsSimpleTime(remaining));
        nextStep = DateTime(now.Ticks() + TimeSpan::TicksPerSecond);
        return;
    }
    // The countdown is fully closed before the callback runs, because the callback may call Setup
    // and register a new one. Clearing these members afterwards would wipe out that new countdown,
    // and hiding the speed-up button afterwards would undo what Setup had just decided.
    counting = false;
    Show(timeLabel.Get(), false);
    auto done = std::move(countdownDone);
    countdownDone = nullptr;
    Show(speedUpButton.Get(), false);
    if (done) done();
}

// Fills the row from a march that travels on its own. Its countdown has no callback: at the end
// the row just loses its time and speed-up button, and stays so until the popup rebuilds.
void AllianceBattleMemberListItem::Setup(const AllianceMarchInfoPtr& march) {
    Find();
    if (!march) return;
    UserID = march->UserID();
    SetUserName(march->MarchOwnerName.value_or(std::string()));
    SetAllianceShortName(march->MarchOwnerAllianceID);
    SetBattlePoint(march->TroopCount());
    RegisterTime(march->EndTime, nullptr);
    SetProfileIcon(march->MarchOwnerIconIndex);
    // Set after RegisterTime, which hides this button if the end has already passed, so this
    // condition has the last word. Only the player's own march qualifies, and not one that is in
    // battle.
    Show(speedUpButton.Get(), march->Status != MarchStatus::Battle && UserID == MyID());
    Show(withdrawButton.Get(), false);
    std::map<int32_t, int32_t> troops;
    if (march->troops)
        for (const auto& [id, count] : *march->troops)
            troops[id] = count;
    std::vector<std::shared_ptr<Model::World::HeroAppearance>> heroes;
    if (march->heroes) heroes.assign(march->heroes->begin(), march->heroes->end());
    RegisterOpenMarchTroopInfoPopup(CachedShortName(march->MarchOwnerAllianceID),
                                    march->MarchOwnerName.value_or(std::string()), std::move(heroes),
                                    std::move(troops));
}

// The troops and heroes are moved into the tap's closure as a snapshot, so the details opened
// later show the figures of the last Setup rather than live ones.
void AllianceBattleMemberListItem::RegisterOpenMarchTroopInfoPopup(
    const std::string& allianceShortName, const std::string& userName,
    std::vector<std::shared_ptr<Model::World::HeroAppearance>> heroes, std::map<int32_t, int32_t> troops) {
    Find();
    Button* frame = frameButton.Get();
    if (frame == nullptr) return;
    MarchTroopDetails details{allianceShortName, userName, std::move(heroes), std::move(troops)};
    frame->SetAction([details = std::move(details)](void*, EventArgs<>&) {
        if (!MarchDetails::OpenTroops(details)) LogAssist::Info("Alliance: no march details in this client");
    });
}

// Shows one of three states for a rally participant. With arrival at 12:00:30 and departure at
// 12:05:00, the row counts down 20 s at 12:00:10, shows the waiting text at 12:01:00 and the
// marching text from 12:05:00 on. Fields shared with the popup's other rows come from the host
// march, personal ones from the participant.
void AllianceBattleMemberListItem::Setup(const AllianceMarchInfoPtr& m, const ParticipantPtr& p,
                                         const WarRallyPtr& w) {
    Find();
    if (!m || !p || !w) return;
    UserID = p->UserID();
    SetUserName(p->Name().value_or(std::string()));
    SetAllianceShortName(m->MarchOwnerAllianceID);
    SetBattlePoint(p->TroopCount());
    SetProfileIcon(p->Portrait());
    const bool mine = UserID == MyID();
    const bool host = w->HostUserID() == MyID();
    // The host may speed up every participant's row, other players only their own, and nobody once
    // the battle has begun.
    const bool active = m->Status != MarchStatus::Battle && (mine || host);
    const DateTime now = Now();
    Show(withdrawButton.Get(), false);
    if (SecondsTo(p->ArrivalTime(), now) >= 1) {
        // The callback reaches the row through a Ref and checks it, since a rebuild may have
        // destroyed the row meanwhile. It repeats Setup with the same three objects; the arrival
        // is then past, so the row moves on to waiting or marching.
        Motor::Ref<AllianceBattleMemberListItem> self(this);
        RegisterTime(p->ArrivalTime(), [self, m, p, w] {
            if (AllianceBattleMemberListItem* row = self.Get()) row->Setup(m, p, w);
        });
        Show(speedUpButton.Get(), active);
    } else if (SecondsTo(w->DepartureTime(), now) >= 1) {
        // Setup can run again on a row that is still counting. Without this, the next LateUpdate
        // step would write a time over the state text.
        counting = false;
        Show(timeLabel.Get(), true);
        SetText(timeLabel.Get(), Localised("$$대기 중"));
        Show(speedUpButton.Get(), false);
        // Only the host can send members home, and not from the host's own row.
        const bool kick = !mine && host;
        Show(withdrawButton.Get(), kick);
        if (Button* b = withdrawButton.Get(); b != nullptr && kick) {
            // The ids and the name are copied because the row may be gone when the question is
            // answered. The controller is fetched again at that point for the same reason.
            const int64_t rallyID = w->HostMarchID();
            const int32_t target = UserID;
            const std::string name = p->Name().value_or(std::string());
            b->SetAction([rallyID, target, name](void*, EventArgs<>&) {
                Controller::GameController* game = Hub();
                if (game == nullptr) return;
                auto sendHome = [rallyID, target] {
                    if (Controller::GameController* live = Hub()) live->World().KickRally(rallyID, target);
                };
                // The question names the member it sends home.
                if (auto& popup = game->Presenter().CreateMessagePopup)
                    popup("RallyWithdraw", TextKey::Get("UIDescRallySendHome", {FormatArg(name)}), 0,
                          sendHome);
                else if (auto& basic = game->Presenter().CreateBasicPopup)
                    basic("RallyWithdraw", sendHome);
            });
        }
    } else {
        // Reached once the departure is less than a second away or past. The speed-up button can
        // return here, now for the rally's common march.
        counting = false;
        Show(timeLabel.Get(), true);
        SetText(timeLabel.Get(), Localised("$$행군 중"));
        Show(speedUpButton.Get(), active);
    }
    std::map<int32_t, int32_t> troops;
    if (p->troops)
        for (const auto& [id, count] : *p->troops)
            troops[id] = count;
    std::vector<std::shared_ptr<Model::World::HeroAppearance>> heroes;
    if (p->heroes)
        for (const auto& [family, hero] : *p->heroes)
            heroes.push_back(hero);
    RegisterOpenMarchTroopInfoPopup(CachedShortName(m->MarchOwnerAllianceID),
                                    p->Name().value_or(std::string()), std::move(heroes), std::move(troops));
}

// ---- The popup ----

void AllianceBattleMemberListPopup::Awake() {
    // Several labels share the names "Text" and "Num_Text", so each is searched under its own
    // named parent; a search from the root could not tell them apart.
    SemiPopupBase::Awake();
    Motor::Transform* root = transform();
    normalTitle = FindChild("Normal", root);
    if (Motor::Transform* under = Under(root, "Normal")) normalTitleLabel = FindLabel("Text", under);
    redTitle = FindChild("Attack", root);
    if (Motor::Transform* under = Under(root, "Attack")) redTitleLabel = FindLabel("Text", under);
    ourGroup = FindChild("Group_1", root);
    ourGroupTime = FindChild("Rally_Time_Item_Content_01", root);
    // The countdown component is added if the object lacks one. If the object itself is missing,
    // the item stays null, which SetGroup and SetRally check before use.
    if (Motor::Transform* t = ourGroupTime.Get())
        ourGroupTimeItem = t->gameObject()->GetOrAddComponent<AllianceBattleMemberListTimeItem>();
    ourGroupBattlePoint = FindChild("Battle_Point_01", root);
    if (Motor::Transform* under = Under(root, "Battle_Point_01"))
        ourGroupBattlePointLabel = FindLabel("Num_Text", under);
    ourGroupTitleLabel = FindLabel("Text_Num_01", root);
    ourGroupMemberCountTransform = FindChild("Participation_Text_01", root);
    if (Motor::Transform* under = Under(root, "Participation_Text_01"))
        ourGroupMemberCountLabel = FindLabel("Text", under);
    enemyGroup = FindChild("Group_2", root);
    enemyGroupTime = FindChild("Rally_Time_Item_Content_02", root);
    if (Motor::Transform* t = enemyGroupTime.Get())
        enemyGroupTimeItem = t->gameObject()->GetOrAddComponent<AllianceBattleMemberListTimeItem>();
    enemyGroupBattlePoint = FindChild("Battle_Point_02", root);
    if (Motor::Transform* under = Under(root, "Battle_Point_02"))
        enemyGroupBattlePointLabel = FindLabel("Num_Text", under);
    enemyGroupTitleLabel = FindLabel("Text_Num_02", root);
    enemyGroupMemberCountTransform = FindChild("Participation_Text_02", root);
    if (Motor::Transform* under = Under(root, "Participation_Text_02"))
        enemyGroupMemberCountLabel = FindLabel("Text", under);
    actionButton = FindButton("Disband_Withdraw_Btn", root);
    if (Motor::Transform* under = Under(root, "Disband_Withdraw_Btn"))
        actionButtonLabel = FindLabel("Text", under);
}

// `subscribed` is set only once a controller exists, so an enable without one leaves the popup
// free to subscribe at the next enable. Member and incoming marches share the same two handlers.
void AllianceBattleMemberListPopup::OnEnable() {
    SemiPopupBase::OnEnable();
    schedulerTaskKey = 0;
    Controller::GameController* game = Hub();
    if (game == nullptr || subscribed) return;
    subscribed = true;
    auto& alliance = game->Alliance();
    auto march = [this](const AllianceMarchInfoPtr& m) { UpdateMarch(m); };
    auto removed = [this](int64_t id) { RemoveMemberMarch(id); };
    events += alliance.UpdateMemberMarchHandler.Subscribe(march);
    events += alliance.UpdateIncomingMarchHandler.Subscribe(march);
    events += alliance.UpdateJoinRallyHandler.Subscribe(
        [this](int64_t id, const ParticipantPtr& p) { UpdateJoinRally(id, p); });
    events += alliance.UpdateLeaveRallyHandler.Subscribe(
        [this](int64_t id, int32_t user) { UpdateLeaveRally(id, user); });
    events += alliance.RemoveMemberMarchHandler.Subscribe(removed);
    events += alliance.RemoveIncomingMarchHandler.Subscribe(removed);
}

// The handlers capture a bare `this`, so they must be dropped here along with the pending rebuild.
// Resetting `subscribed` lets the next OnEnable subscribe again.
void AllianceBattleMemberListPopup::OnDisable() {
    RemoveScheduled();
    events.Clear();
    subscribed = false;
    SemiPopupBase::OnDisable();
}

// A key of 0 means that no rebuild is pending. It is reset even without a controller, so a stale
// key is not used later.
void AllianceBattleMemberListPopup::RemoveScheduled() {
    if (schedulerTaskKey != 0)
        if (Controller::GameController* game = Hub()) game->TaskScheduler().Remove(schedulerTaskKey);
    schedulerTaskKey = 0;
}

// Each object is deactivated before it is destroyed, so it is out of view at once. Entries whose
// object is already gone are skipped, and the list ends up empty either way.
void AllianceBattleMemberListPopup::ClearItems() {
    for (auto& item : items)
        if (Motor::GameObject* object = item.Get()) {
            object->SetActive(false);
            Motor::Object::Destroy(object);
        }
    items.clear();
}

// Registers the new row's object in `items`, which is how ClearItems finds it at the next rebuild.
// Returns null without a parent, a UI manager or a loaded row, so callers check the result before
// filling it.
AllianceBattleMemberListItem* AllianceBattleMemberListPopup::MakeRow(const char* path,
                                                                     Motor::Transform* parent) {
    if (parent == nullptr || !UIManager::Verify()) return nullptr;
    auto* row = UIManager::Instance()->LoadUI<AllianceBattleMemberListItem>(path, parent);
    if (row != nullptr) items.emplace_back(row->gameObject());
    return row;
}

// Picks the active rows whose direct parent is our group. Defender rows fail the parent test, and
// objects without the row component, such as join slots, are left out.
std::vector<AllianceBattleMemberListItem*> AllianceBattleMemberListPopup::MemberRows() const {
    std::vector<AllianceBattleMemberListItem*> rows;
    for (const auto& item : items)
        if (Motor::GameObject* object = item.Get())
            if (auto* row = object->GetComponent<AllianceBattleMemberListItem>())
                if (object->activeSelf() && object->transform()->parent() == ourGroup.Get())
                    rows.push_back(row);
    return rows;
}

// Join slots are told apart from member rows by their child named "Slot", the same object that
// CreateJoinButtonItem binds the tap to.
int32_t AllianceBattleMemberListPopup::JoinSlotCount() const {
    int32_t count = 0;
    for (const auto& item : items)
        if (Motor::GameObject* object = item.Get(); object != nullptr && object->activeSelf())
            if (object->transform()->Find("Slot") != nullptr) ++count;
    return count;
}

void AllianceBattleMemberListPopup::CreateAttackerItem(const AllianceMarchInfoPtr& march) {
    AllianceBattleMemberListItem* row = MakeRow(AllyItemPath, ourGroup.Get());
    if (row == nullptr) return;
    row->Setup(march);
    // The march's values are copied at build time. A changed end time or status reaches the
    // speed-up popup because UpdateMarch rebuilds the rows.
    const int64_t id = march->MarchID;
    const DateTime end = march->EndTime;
    const MarchStatus status = march->Status;
    row->OpenMarchBuffPopup = [this, id, end, status] {
        if (OpenMarchBuffPopup) OpenMarchBuffPopup(id, end, status);
    };
}

void AllianceBattleMemberListPopup::CreateAllyItem(const ParticipantPtr& p, const WarRallyPtr& w,
                                                   const AllianceMarchInfoPtr& m) {
    AllianceBattleMemberListItem* row = MakeRow(AllyItemPath, ourGroup.Get());
    if (row == nullptr) return;
    row->Setup(m, p, w);
    // Which march to speed up is decided at the tap, not when the row is built. Before departure
    // it is the participant's own march to the meeting point; afterwards it is the host march that
    // carries everyone.
    row->OpenMarchBuffPopup = [this, p, w, m] {
        if (!OpenMarchBuffPopup) return;
        if (AllianceBattleBriefingHelper::IsDepartured(*w))
            OpenMarchBuffPopup(m->MarchID, m->EndTime, MarchStatus::Marching);
        else
            OpenMarchBuffPopup(p->MarchID(), p->ArrivalTime(), MarchStatus::Marching);
    };
}

// Defender rows show name, alliance and portrait only. The overload for a reinforcing march passes
// just these, so its arrival time is not displayed.
void AllianceBattleMemberListPopup::CreateDefenderItem(const std::string& name, int32_t allianceID,
                                                       int32_t portraitIndex) {
    AllianceBattleMemberListItem* row = MakeRow(EnemyItemPath, enemyGroup.Get());
    if (row == nullptr) return;
    row->SetUserName(name);
    row->SetAllianceShortName(allianceID);
    row->SetProfileIcon(portraitIndex);
    row->HideTimeLabel();
}

void AllianceBattleMemberListPopup::CreateDefenderItem(const AllianceMarchInfoPtr& march) {
    CreateDefenderItem(march->MarchOwnerName.value_or(std::string()), march->MarchOwnerAllianceID,
                       march->MarchOwnerIconIndex);
}

void AllianceBattleMemberListPopup::CreateHellGateItem(int32_t tileFamilyID) {
    const auto family = Model::TileFamily::Get(tileFamilyID);
    AllianceBattleMemberListItem* row = MakeRow(EnemyItemPath, enemyGroup.Get());
    if (row == nullptr || !family) return;
    // A level 3 family gives "Lv.3 " followed by its name. The row stands for a tile without a
    // player owner, hence alliance 0 and the special icon in place of a portrait.
    row->SetUserName("Lv." + std::to_string(family->Level()) + " " + family->Name());
    row->SetHellGateIcon();
    row->SetAllianceShortName(0);
    row->HideTimeLabel();
}

// The button reads joinAction when tapped, so SetGroup and SetRally may create the slots first and
// assign the action later in the same rebuild. The slot goes into `items` too and is removed with
// the rows.
void AllianceBattleMemberListPopup::CreateJoinButtonItem(Motor::Transform* parent, const std::string& text) {
    if (parent == nullptr || !UIManager::Verify()) return;
    auto* slot = UIManager::Instance()->LoadUI<UIMonoObject>(JoinItemPath, parent);
    if (slot == nullptr) return;
    items.emplace_back(slot->gameObject());
    if (Label* label = slot->FindLabel("Text", slot->transform())) label->SetLabel(text);
    if (Button* button = slot->FindButton("Slot", slot->transform()))
        button->SetAction([this](void*, EventArgs<>&) {
            if (joinAction) joinAction();
        });
}

// Switches to the destination view. The group pointer is kept, not copied, so later Update and
// Remove calls also change the group object the caller holds. Without attackers nothing changes,
// not even the current view.
void AllianceBattleMemberListPopup::SetGroup(const AllianceGroupMarchInfoPtr& group) {
    if (!group) return;
    // This call also sorts the attackers by end time, so the loop below creates their rows with
    // the soonest arrival on top. The title, the countdown and the target all come from this first
    // march.
    const AllianceMarchInfoPtr r = group->Representive();
    if (!r) return;
    groupInfo = group;
    rally = nullptr;
    rallyMarch = nullptr;
    // A rebuild left over from the rally view would call SetRally and switch the popup back to
    // that rally.
    RemoveScheduled();
    // Both views use the same widgets, so each one sets visibility explicitly rather than rely on
    // what the other left. The enemy side starts hidden and is shown only when a defender row is
    // made.
    for (Motor::Component* c : std::initializer_list<Motor::Component*>{
             ourGroupBattlePoint.Get(), enemyGroupBattlePoint.Get(), enemyGroupTime.Get(),
             enemyGroupMemberCountTransform.Get(), actionButton.Get(), redTitle.Get(), enemyGroup.Get()})
        Show(c, false);
    for (Motor::Component* c : std::initializer_list<Motor::Component*>{
             ourGroupTitleLabel.Get(), ourGroupTime.Get(), ourGroupMemberCountTransform.Get(),
             enemyGroupTitleLabel.Get(), normalTitle.Get()})
        Show(c, true);
    ClearItems();
    const DateTime now = Now();
    for (const auto& march : group->AttackerList)
        if (march->EndTime > now) CreateAttackerItem(march);
    // An attack by another alliance offers no join slot.
    if (r->MarchOwnerAllianceID == MyAllianceID())
        CreateJoinButtonItem(ourGroup.Get(), TextKey::Get("UITextJoinAttack"));
    // A zero icon index is handled as a tile without a player owner, and the enemy side then stays
    // hidden. Otherwise the owner comes first, followed by the reinforcements still on their way.
    if (r->TileOwnerIconIndex != 0) {
        CreateDefenderItem(r->TileOwnerName.value_or(std::string()), r->TileOwnerAllianceID,
                           r->TileOwnerIconIndex);
        Show(enemyGroup.Get(), true);
        for (const auto& march : group->DefenderList)
            if (march->EndTime > now) {
                CreateDefenderItem(march);
                Show(enemyGroup.Get(), true);
            }
    }
    SetText(ourGroupMemberCountLabel.Get(),
            Localised("$$참가자들") + ": " + std::to_string(group->AttackerList.size()));
    const bool battle = r->Status == MarchStatus::Battle;
    SetText(normalTitleLabel.Get(), Localised(battle ? "Battle" : "Attack"));
    if (AllianceBattleMemberListTimeItem* time = ourGroupTimeItem.Get()) {
        time->SetTypeName(Localised(battle ? "Battle Time" : "March Time") + ": ");
        time->PlayTime(r->EndTime);
    }
    const std::string name = r->TileOwnerName.value_or(std::string());
    const Model::World::Coordinate destination = r->Destination;
    const int32_t family = r->TileFamilyID;
    // The target is captured by value, so an open march form keeps its destination even if the
    // popup is rebuilt for another one. Whether a march is available is checked at the tap.
    joinAction = [name, destination, family] {
        Controller::GameController* game = Hub();
        if (game == nullptr || !game->World().AvailalbleMarching()) return;
        MarchComposeRequest request;
        request.TargetName = name;
        request.Destination = destination;
        request.Trait = MarchTrait::AttackUser;
        request.TileFamilyID = family;
        request.Confirm = [destination](std::shared_ptr<Model::World::MarchParameter> parameter) {
            if (Controller::GameController* live = Hub())
                live->World().BeginMarch(destination, std::move(parameter), nullptr);
        };
        MarchComposing::Open(std::move(request));
    };
    ArrangeRows();
}

// Decides between disband, withdraw and no button. The host gets disband even though the host may
// also be a participant. Others get withdraw only after their own troops have arrived: with
// arrival at 12:00:40 there is no button at 12:00:30. The result is fixed until the next SetRally,
// which is why that method schedules a rebuild after an arrival.
void AllianceBattleMemberListPopup::SetupRallyActionButton(const AllianceMarchInfoPtr& m,
                                                           const WarRallyPtr& w) {
    const bool preparing = m->Status == MarchStatus::Preparing;
    const bool disband = preparing && w->HostUserID() == MyID();
    const auto* mine = w->Participants().TryGet(MyID());
    const bool withdraw =
        preparing && mine != nullptr && *mine && !disband && Now() >= (*mine)->ArrivalTime();
    Show(actionButton.Get(), disband || withdraw);
    if (disband || withdraw) SetText(actionButtonLabel.Get(), Localised(disband ? "Disband" : "Withdraw"));
    Button* button = actionButton.Get();
    if (button == nullptr) return;
    const int64_t host = w->HostMarchID();
    Motor::Ref<AllianceBattleMemberListPopup> self(this);
    button->SetAction([self, host, disband, withdraw](void*, EventArgs<>&) {
        Controller::GameController* game = Hub();
        if (game == nullptr || !(disband || withdraw)) return;
        auto& popup = game->Presenter().CreateBasicPopup;
        if (!popup) return;
        // The question may outlive the popup, so the rally is addressed by its copied id and the
        // popup by a checked Ref. The popup closes right after the request is sent, without
        // waiting for an outcome.
        popup(disband ? "RallyDisband" : "RallyWithdraw", [self, host, disband] {
            Controller::GameController* live = Hub();
            if (live == nullptr) return;
            if (disband)
                live->World().DisbandRally(host);
            else
                live->World().LeaveRally(host);
            if (AllianceBattleMemberListPopup* open = self.Get()) open->ClosePopupMenu();
        });
    });
}

// Switches to the rally view, or refreshes it. The group is rebuilt around the host march alone;
// `rally` being set is what directs later events to the rally branches.
void AllianceBattleMemberListPopup::SetRally(const AllianceMarchInfoPtr& m, const WarRallyPtr& w) {
    if (!m || !w) return;
    groupInfo = std::make_shared<AllianceGroupMarchInfo>(m);
    rally = w;
    rallyMarch = m;
    for (Motor::Component* c : std::initializer_list<Motor::Component*>{
             enemyGroupTime.Get(), ourGroupTitleLabel.Get(), redTitle.Get(),
             enemyGroupMemberCountTransform.Get(), ourGroupMemberCountTransform.Get()})
        Show(c, false);
    for (Motor::Component* c : std::initializer_list<Motor::Component*>{
             ourGroupBattlePoint.Get(), ourGroupTime.Get(), normalTitle.Get()})
        Show(c, true);
    SetupRallyActionButton(m, w);
    const DateTime now = Now();
    // Kept for JoinRally, which passes this build time to the join confirmation instead of the
    // time of the tap.
    rallyNow = now;
    ClearItems();
    RemoveScheduled();
    // Searches for the earliest arrival still to come before departure. With arrivals at 12:00:10,
    // 12:00:40 and 12:01:00 and the time at 12:00:20, `next` becomes 12:00:40 and the rebuild is
    // due at 12:00:41.
    DateTime next = DateTime::MaxValue;
    for (const auto& [userID, p] : w->Participants()) {
        if (!p) continue;
        CreateAllyItem(p, w, m);
        const DateTime arrival = p->ArrivalTime();
        if (arrival > DateTime::MinValue && arrival > now && arrival < w->DepartureTime() && arrival < next)
            next = arrival;
    }
    if (next != DateTime::MaxValue && next > now)
        if (Controller::GameController* game = Hub()) {
            const int64_t hostID = m->RallyHostMarchID;
            Motor::Ref<AllianceBattleMemberListPopup> self(this);
            // Rows change state by themselves on arrival, but the withdraw button is only
            // evaluated in SetRally, so one rebuild is booked a second after the next arrival.
            // That rebuild books the following one, until no arrival is left. The task keeps only
            // the host march id and looks up the current march and rally when it runs.
            schedulerTaskKey =
                game->TaskScheduler().Add(DateTime(next.Ticks() + TimeSpan::TicksPerSecond), [self, hostID] {
                    AllianceBattleMemberListPopup* popup = self.Get();
                    Controller::GameController* live = Hub();
                    if (popup == nullptr || live == nullptr || !live->Alliance().Joined()) return;
                    // The task has already fired, so its key is dropped before SetRally calls
                    // RemoveScheduled.
                    popup->schedulerTaskKey = 0;
                    const auto& world = live->Alliance().Alliance()->World();
                    const auto* shown = world.CurrentRallies().TryGet(hostID);
                    for (const auto& [id, march] : world.CurrentMarches())
                        if (march && march->RallyHostMarchID == hostID && shown != nullptr) {
                            popup->SetRally(march, *shown);
                            return;
                        }
                });
        }
    const bool preparing = m->Status == MarchStatus::Preparing;
    Show(enemyGroup.Get(), !preparing);
    if (!preparing) {
        // The enemy side is filled only after the rally has left: with the tile's player owner if
        // there is one, otherwise with a row for a hell gate tile. Other tiles without an owner
        // get no row.
        if (m->TileOwnerIconIndex != 0)
            CreateDefenderItem(m->TileOwnerName.value_or(std::string()), m->TileOwnerAllianceID,
                               m->TileOwnerIconIndex);
        else if (const auto family = Model::TileFamily::Get(m->TileFamilyID);
                 family && family->Trait() == Model::TileTrait::HellGate)
            CreateHellGateItem(m->TileFamilyID);
    }
    std::string key;
    DateTime until;
    if (preparing) {
        // One slot per free place, and only for the player's own alliance: 3 participants out of 5
        // give 2 slots, a full rally none.
        if (m->MarchOwnerAllianceID == MyAllianceID())
            for (int32_t i = w->Participants().Count(); i < w->MaxParticipantCount(); ++i)
                CreateJoinButtonItem(ourGroup.Get(), TextKey::Get("UITextJoinRally"));
        key = "Rally";
        // While the rally gathers, the countdown runs to its departure; afterwards it runs to the
        // end time of the host march.
        until = w->DepartureTime();
    } else {
        key = m->Status == MarchStatus::Battle ? "Battle" : "Attack";
        until = m->EndTime;
    }
    if (AllianceBattleMemberListTimeItem* time = ourGroupTimeItem.Get()) {
        time->SetTypeName(Localised(key) + ": ");
        time->PlayTime(until);
    }
    SetText(normalTitleLabel.Get(), Localised(key));
    SetText(ourGroupBattlePointLabel.Get(), UITextExtension::AsCommaString(w->TotalTroopCount()) + " / " +
                                                UITextExtension::AsCommaString(w->MaxTroopCount()));
    joinAction = [this] { JoinRally(); };
    ArrangeRows();
}

// The rows of both sides one under the other, as their groups lay them out.
void AllianceBattleMemberListPopup::ArrangeRows() {
    // Runs after the rows and group visibility are settled, because the layout is computed at once
    // from what is there. A missing group casts to null and is skipped.
    for (Motor::Transform* group : {ourGroup.Get(), enemyGroup.Get()})
        if (auto* rect = dynamic_cast<Motor::RectTransform*>(group))
            Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void AllianceBattleMemberListPopup::JoinRally() {
    // Holding its own pointer keeps the rally alive and unchanged for the confirmation, even if
    // the popup moves to another view meanwhile.
    const WarRallyPtr w = rally;
    if (!w || Hub() == nullptr) return;
    ConfirmRallyJoin(*w, true, "SetRally : unexpected tileFamily.Trait", rallyNow, [w] {
        Controller::GameController* live = Hub();
        if (live == nullptr) return;
        // Checked again after the confirmation, since the player may have become a participant
        // while it was open. In that case a toast replaces the march form.
        if (w->Participants().ContainsKey(MyID())) {
            if (auto& toast = live->Presenter().ShowToast)
                toast(Model::ToastTrait::RallyAlreadyJoined, "", "", 0);
            return;
        }
        if (live->World().AvailalbleMarching()) MarchComposing::Open(RallyJoinRequest(*w));
    });
}

// In the rally view only the host march counts, and only if it carries its rally; every other
// march is ignored. In the group view a march to the same destination replaces its earlier entry
// or is added, and the list is rebuilt.
void AllianceBattleMemberListPopup::UpdateMarch(const AllianceMarchInfoPtr& march) {
    if (!march) return;
    if (rally) {
        if (march->MarchID == rally->HostMarchID() && march->Rally) SetRally(march, march->Rally);
        return;
    }
    if (groupInfo && groupInfo->IsSameDestination(*march)) {
        groupInfo->Update(march);
        SetGroup(groupInfo);
    }
}

// Joining and leaving need the same refresh, so the participant is ignored and the rally is read
// anew.
void AllianceBattleMemberListPopup::UpdateJoinRally(int64_t rallyID, const ParticipantPtr&) {
    UpdateLeaveRally(rallyID, 0);
}

// Rebuilds from the alliance's current rally and a march that belongs to it, not from the event's
// data. If the rally shown is a different one, or either of the two cannot be found, the view
// stays as it is.
void AllianceBattleMemberListPopup::UpdateLeaveRally(int64_t rallyID, int32_t) {
    Controller::GameController* game = Hub();
    if (!rally || rallyID != rally->HostMarchID() || game == nullptr || !game->Alliance().Joined()) return;
    const auto& world = game->Alliance().Alliance()->World();
    const auto* shown = world.CurrentRallies().TryGet(rallyID);
    if (shown == nullptr || !*shown) return;
    for (const auto& [id, march] : world.CurrentMarches())
        if (march && march->RallyHostMarchID == rallyID) {
            SetRally(march, *shown);
            return;
        }
}

// The rally view closes when its host march goes and ignores other removals. The group view closes
// with its last attacker, even if defenders remain, since SetGroup needs an attacker to describe
// the target.
void AllianceBattleMemberListPopup::RemoveMemberMarch(int64_t marchID) {
    if (rally) {
        if (marchID == rally->HostMarchID()) ClosePopupMenu();
        return;
    }
    if (!groupInfo) return;
    groupInfo->Remove(marchID);
    if (groupInfo->AttackerCount() == 0)
        ClosePopupMenu();
    else
        SetGroup(groupInfo);
}

} // namespace Tarnwick::Skarvo::Client
