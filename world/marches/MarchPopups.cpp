/*
 * Drives four popups around marches on the world map: the troops and heroes of a march, the items
 * that speed one up, the scouting confirmation and the choice of a team icon. Labels, buttons and
 * lists are looked up by child name when an object wakes or initializes, and tested before use
 * because a node may be absent. Setup methods store the subject of an opening, fill the widgets
 * and open the popup. The speed-up and scout popups then follow the user's clock in LateUpdate,
 * and the speed-up popup also listens to march updates while enabled. Orders to the server go
 * through the game controller.
 */
#include "world/marches/MarchPopups.h"

#include "core/Logger.h"

#include <algorithm>

#include "app/assets/AssetAssist.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/GamePresenter.h"
#include "controllers/ItemController.h"
#include "controllers/RunningGame.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "data/Item.h"
#include "data/TeamIconData.h"
#include "data/TextKey.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "data/Troop.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "hud/ContentIcons.h"
#include "hud/MarchHeroSeat.h"
#include "hud/UIUserProfile.h"
#include "hud/widgets/CommonIcon.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMarchInfo.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/HeroAppearance.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "model/world/MarchTroopInfo.h"
#include "model/world/WarRally.h"
#include "model/world/WarRallyParticipant.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UIHelper.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UITextExtension.h"
#include "world/model/UIWorldHUD.h"

namespace Tarnwick::Skarvo::Client {

using Localization::Translator;
using Model::World::MarchStatus;

namespace {

Controller::GameController* Game() {
    return Controller::GameController::Instance();
}

// Null when there is no game controller or no current user, so callers test the result. The
// pointer is borrowed, not owned: fetch it again for each use instead of storing it.
Model::User* User() {
    Controller::GameController* game = Game();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

void Toast(Model::ToastTrait trait) {
    Controller::ShowToast(trait);
}

void Show(Motor::GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

// "ABC" becomes "[ABC]", while an empty name stays empty so that a player without an alliance
// shows no bare "[]".
std::string Bracketed(const std::string& shortName) {
    return shortName.empty() ? std::string() : "[" + shortName + "]";
}

} // namespace

// ---- troop information ----

void MarchTroopInfoItem::Initialize() {
    name = FindLabel("Name", transform());
    num = FindLabel("Num", transform());
    icon = FindImage("Icon", transform());
    tier = FindImage("Image", transform());
}

// A troop ID without troop data still gets a row: its number stands in for the name, the count is
// written as usual, and the two pictures are not touched.
void MarchTroopInfoItem::OnEnter(const MarchTroopRowPtr& row) {
    if (!row) return;
    const auto troop = Model::Troop::Get(row->TroopID);
    if (Label* l = name.Get())
        l->SetLabel(troop ? Translator::Get(troop->Name()) : std::to_string(row->TroopID));
    if (Label* l = num.Get()) l->SetLabel(UITextExtension::AsCommaString(row->Count));
    if (Image* i = icon.Get(); i != nullptr && troop) i->SetImage(AssetAssist::LoadTroopIcon(*troop));
    if (Image* i = tier.Get(); i != nullptr && troop) i->SetImage(AssetAssist::LoadTierIcon(troop->Tier()));
}

// Besides finding the widgets, this records the designed geometry of the list and the hero area.
// ShowHeroes resizes the list from these recorded values, so they have to be taken before its
// first call.
void MarchTroopInfoPopup::Awake() {
    PopupMenuBase::Awake();
    if (Motor::Transform* group = FindChild("02_UserGroup", transform())) {
        allianceNameLabel = FindLabel("UserGuild", group);
        userNameLabel = FindLabel("UserName", group);
        troopTotalCountLabel = FindLabel("Num", group);
    }
    if (Motor::Transform* slots = FindChild("03_HeroSlot", transform())) {
        heroSlotParent = slots->gameObject();
        // Top edge of the hero area, independent of its pivot: with y 100, height 80 and pivot 0.5
        // it is 100 + 80 * 0.5 = 140.
        if (auto* rect = dynamic_cast<Motor::RectTransform*>(slots))
            heroAreaTop = rect->anchoredPosition().y + rect->sizeDelta().y * (1.0f - rect->pivot().y);
        for (int i = 0; i < slots->childCount(); ++i) {
            heroSlots.emplace_back(slots->GetChild(i));
            // A seat stays hidden until ShowHeroes has a hero for it.
            slots->GetChild(i)->gameObject()->SetActive(false);
        }
    }
    if (Motor::Transform* node = FindChild("04_TroopScroll View", transform())) {
        troopList = node;
        if (auto* rect = dynamic_cast<Motor::RectTransform*>(node)) {
            listSize = rect->sizeDelta();
            listPosition = rect->anchoredPosition();
        }
        auto* list = node->gameObject()->GetOrAddComponent<LoopScrollRect<MarchTroopRowPtr>>();
        list->SetItemPrefabPath(MarchTroopInfoItem::AssetPath);
        // The prefab path and row type are set once here; later openings only hand the list new
        // data through InitData.
        list->SetRowType<MarchTroopInfoItem>();
        grid = list;
    }
    // One action serves both close buttons. It captures this, which holds because the buttons are
    // children of the popup.
    auto close = [this](void*, EventArgs<>&) { ClosePopupMenu(); };
    if (Motor::Transform* buttons = FindChild("05_Btn", transform()))
        if (Button* b = FindButton("01_Close", buttons)) b->SetAction(close);
    if (Button* b = FindButton("btn_Close", transform())) b->SetAction(close);
    ClosePopupMenu();
}

// Rows come out in ascending troop ID, the order of the map. The total is summed in 64 bits, so
// several large 32-bit counts cannot overflow it.
void MarchTroopInfoPopup::FillRows(const std::map<int32_t, int32_t>& troops) {
    rows->clear();
    int64_t total = 0;
    for (const auto& [id, count] : troops) {
        rows->push_back(std::make_shared<MarchTroopRow>(MarchTroopRow{id, count}));
        total += count;
    }
    if (Label* l = troopTotalCountLabel.Get())
        l->SetLabel(UITextExtension::AsCommaString(static_cast<int64_t>(total)));
    if (auto* list = grid.Get()) list->InitData(rows);
}

// Heroes are matched to seats by position, and the list grows over the hero area when there is
// nobody to show. It can be called repeatedly, since size, position and seats are all reset from
// known values first.
void MarchTroopInfoPopup::ShowHeroes(const Heroes& heroes) {
    const bool any = std::any_of(heroes.begin(), heroes.end(), [](const auto& h) { return h != nullptr; });
    Show(heroSlotParent.Get(), any);
    // Without heroes the list takes their area (its bottom stays where it is).
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(troopList.Get());
        rect != nullptr && heroSlotParent.Get() != nullptr) {
        // Worked example: list at y -50, height 200, pivot 0.5 has its top at 50. With the hero
        // area's top at 140 and no heroes, grow is 90.
        const float top = listPosition.y + listSize.y * (1.0f - rect->pivot().y);
        // The clamp to zero keeps the list from shrinking when its top already lies at or above
        // the hero area's.
        const float grow = any ? 0.0f : std::max(0.0f, heroAreaTop - top);
        rect->SetSizeDelta(Motor::Vector2(listSize.x, listSize.y + grow));
        // Moving by grow times pivot keeps the bottom edge fixed: in the example y becomes -50 +
        // 45 = -5 and the height 290, so the bottom is -5 - 145 = -150, as it was before at -50 -
        // 100.
        rect->SetAnchoredPosition(Motor::Vector2(listPosition.x, listPosition.y + grow * rect->pivot().y));
    }
    // Every opening starts from empty slots: a refill with fewer heroes shows no stale ones.
    shownHeroes.assign(heroSlots.size(), 0);
    for (auto& slot : heroSlots)
        if (Motor::Transform* t = slot.Get()) t->gameObject()->SetActive(false);
    // Stops at the shorter of the two lists, so heroes beyond the available seats are not shown.
    for (std::size_t k = 0; k < heroes.size() && k < heroSlots.size(); ++k) {
        // A null hero leaves a gap and does not move the others up: heroes {A, null, B} fill seats
        // 0 and 2, and shownHeroes keeps 0 for seat 1.
        if (!heroes[k]) continue;
        Motor::Transform* slot = heroSlots[k].Get();
        if (slot == nullptr) continue;
        slot->gameObject()->SetActive(true);
        shownHeroes[k] = heroes[k]->FamilyID();
        // The march's hero in the seat it takes, its portrait at the level and rank the march carries.
        if (IMarchHeroSeat* seat = MarchHeroSeats::Attach(slot))
            seat->ShowHero(*heroes[k]);
        else
            Logger::Error("A march hero seat is missing: no hero seats are registered", {});
    }
}

std::vector<int32_t> MarchTroopInfoPopup::ShownHeroes() const {
    return shownHeroes;
}

// Shows data the caller already holds, without a request. ShowTroopInfo ends up here too once its
// answer has arrived.
void MarchTroopInfoPopup::Setup(const std::string& allianceShortName, const std::string& userName,
                                const Heroes& heroes, const std::map<int32_t, int32_t>& troops) {
    OpenPopupMenu();
    if (Label* l = allianceNameLabel.Get()) l->SetLabel(Bracketed(allianceShortName));
    if (Label* l = userNameLabel.Get()) l->SetLabel(userName);
    FillRows(troops);
    ShowHeroes(heroes);
}

// Only asks for the march's troops; the popup opens when the answer comes, so nothing appears if
// no information is returned.
void MarchTroopInfoPopup::ShowTroopInfo(int64_t marchID) {
    Controller::GameController* game = Game();
    if (game == nullptr) return;
    // The answer may arrive after the popup is destroyed. The Ref then tests false and the
    // callback does nothing, where a captured this would dangle.
    Motor::Ref<MarchTroopInfoPopup> self(this);
    game->World().GetMarchTroopInfo(marchID, [self](std::shared_ptr<Model::World::MarchTroopInfo> info) {
        if (self) self->OnCompleteMarchTroopInfo(info);
    });
}

void MarchTroopInfoPopup::OnCompleteMarchTroopInfo(
    const std::shared_ptr<Model::World::MarchTroopInfo>& info) {
    if (!info) {
        LogAssist::Error(
            "====== Error - MarchTroopInfoPopup::OnCompleteMarchTroopInfo - (MarchTroopInfo NULL)");
        return;
    }
    // Copies the troops into the ordered map that FillRows expects, which also fixes the order of
    // the rows.
    std::map<int32_t, int32_t> troops;
    for (const auto& [id, count] : info->Troops())
        troops[id] = count;
    // Absent parts of the answer turn into empty ones: no alliance gives no tag, and no hero
    // appearance gives an empty hero list, which hands the hero area to the troop list.
    Setup(info->AllianceName.value_or(""), info->UserName.value_or(""),
          info->HeroAppearance ? *info->HeroAppearance : Heroes{}, troops);
}

// ---- speed-up items ----

void MarchBuffItem::Initialize() {
    // The slot is the item cell's placeholder: its icon is the cell it makes, made here when the row is
    // bound before it is first shown.
    if (Motor::Transform* slot = FindChild("Slot", transform())) {
        auto* cell = slot->gameObject()->GetComponent<UIPrefabInstantiator>();
        // With an instantiator on the slot the icon is searched through it; otherwise the slot
        // itself is taken to hold the icon.
        icon = cell != nullptr ? FindCommonIcon(cell) : FindCommonIcon(slot);
    }
    title = FindLabel("Title", transform());
    description = FindLabel("Description", transform());
    if (Motor::Transform* cash = FindChild("Btn_Cash", transform())) {
        cashButton = cash->gameObject();
        price = FindLabel("Layout/Text", cash);
        if (Button* b = FindButton(cash))
            b->SetAction([this](void*, EventArgs<>&) {
                // Reads Data at the moment of the click instead of capturing an item, so a cell
                // the list has bound to another row acts on the row it shows now.
                if (Data && Data->Action && Data->Item) Data->Action(*Data->Item);
            });
    }
    if (Motor::Transform* use = FindChild("Btn_Use", transform())) {
        useButton = use->gameObject();
        useText = FindLabel("Text", use);
        if (Button* b = FindButton(use))
            b->SetAction([this](void*, EventArgs<>&) {
                if (Data && Data->Action && Data->Item) Data->Action(*Data->Item);
            });
    }
}

// Binds one item to the cell and chooses between its two buttons by the number the user owns.
// Without a user the count is 0, so the item appears as one to buy.
void MarchBuffItem::OnEnter(const MarchBuffRowPtr& row) {
    if (!row || !row->Item) return;
    const auto& item = *row->Item;
    Model::User* user = User();
    const int32_t owned = user != nullptr ? user->Inventory().GetItemCount(item.ID()) : 0;
    if (Label* l = title.Get()) l->SetLabel(Translator::Get(item.Name()));
    if (Label* l = description.Get()) l->SetLabel(Translator::Get(item.Desc()));
    bool usable = false;
    if (icon != nullptr) icon->BindBuffDetailItem(row->Item, usable);
    // Exactly one of the two conditions holds: owning 3 shows the use button with "(3)" in its
    // text, owning 0 shows the price button. Both run the same row action.
    Show(useButton.Get(), owned > 0);
    Show(cashButton.Get(), owned <= 0);
    if (Label* l = useText.Get()) l->SetLabel(Translator::Get("$$사용") + " (" + std::to_string(owned) + ")");
    if (Label* l = price.Get()) l->SetLabel(UITextExtension::AsCommaString(item.Cash()));
}

void UIMarchBuffPopup::Awake() {
    SemiPopupBase::Awake();
    if (Motor::Transform* contents = FindChild("02_Contents", transform())) {
        timeLabel = FindLabel("Label_Timer", contents);
        if (Motor::Transform* node = FindChild("Scroll View", contents)) {
            auto* list = node->gameObject()->GetOrAddComponent<LoopScrollRect<MarchBuffRowPtr>>();
            list->SetItemPrefabPath(MarchBuffItem::AssetPath);
            list->SetRowType<MarchBuffItem>();
            scroll = list;
        }
    }
}

// Subscribes to three sources that can report a change of the shown march: the user's own marches,
// those of alliance members and rally participations. All of them end in Refresh, which drops
// reports about other marches.
void UIMarchBuffPopup::OnEnable() {
    SemiPopupBase::OnEnable();
    Controller::GameController* game = Game();
    if (game == nullptr) return;
    Subscribe(game->World().UpdateMarchHandler, [this](const std::shared_ptr<Model::World::March>& march) {
        if (march) Refresh(march->ID(), march->Status(), march->EndTime());
    });
    Subscribe(game->Alliance().UpdateMemberMarchHandler,
              [this](const std::shared_ptr<Model::AllianceMarchInfo>& info) {
                  if (info) Refresh(info->MarchID, info->Status, info->EndTime);
              });
    // A rally participation never closes the popup for a status change: it keeps the popup's own.
    Subscribe(game->Alliance().UpdateJoinRallyHandler,
              [this](int64_t, const std::shared_ptr<Model::World::WarRallyParticipant>& participant) {
                  if (participant) Refresh(participant->MarchID(), marchStatus, participant->ArrivalTime());
              });
}

// Wider check than VerifyMyMarch: accepts the user's own marches, the alliance's current marches
// and the marches of participants in its current rallies.
bool UIMarchBuffPopup::VerifyAllianceMarch(int64_t targetMarchID) {
    if (VerifyMyMarch(targetMarchID)) return true;
    Controller::GameController* game = Game();
    const auto alliance = game != nullptr ? game->CurrentAlliance() : nullptr;
    if (!alliance) return false;
    if (alliance->World().CurrentMarches().ContainsKey(targetMarchID)) return true;
    // Participants' marches are searched for separately, by walking through each rally, because
    // the alliance's march table did not contain the ID.
    for (const auto& [id, rally] : alliance->World().CurrentRallies()) {
        if (!rally) continue;
        for (const auto& [user, participant] : rally->Participants())
            if (participant && participant->MarchID() == targetMarchID) return true;
    }
    return false;
}

// Undoes OnEnable: the handlers capture this and must not stay registered while the popup is
// disabled. The check is dropped as well, since it belongs to a single opening.
void UIMarchBuffPopup::OnDisable() {
    Unsubscribe();
    VerifyMarch = nullptr;
    SemiPopupBase::OnDisable();
}

bool UIMarchBuffPopup::VerifyMyMarch(int64_t targetMarchID) {
    Model::User* user = User();
    return user != nullptr && user->World().GetMarch(targetMarchID) != nullptr;
}

// Opening for one of the user's own marches. The check has to be set before the general Setup,
// which carries it across the opening.
void UIMarchBuffPopup::Setup(Model::ModifierTrait trait, const Model::World::March& march) {
    VerifyMarch = &UIMarchBuffPopup::VerifyMyMarch;
    Setup(trait, march.ID(), march.EndTime(), march.Status());
}

// Stores what Refresh and Step compare against, then builds the rows, opens the popup and starts
// the countdown. The time is written at once so that the label does not show an old value until
// the next frame.
void UIMarchBuffPopup::Setup(Model::ModifierTrait trait, int64_t id, DateTime end, MarchStatus status) {
    itemTrait = trait;
    marchID = id;
    endTime = end;
    marchStatus = status;
    SetItemDatas();
    auto verify = VerifyMarch; // the opening's check survives the re-subscription of becoming active
    OpenPopupMenu();
    VerifyMarch = verify;
    counting = true;
    if (Model::User* user = User()) WriteTime(user->Now());
}

// Lists the items of the popup's trait that the user can act on. It reads itemTrait, so Setup
// assigns that first.
void UIMarchBuffPopup::SetItemDatas() {
    rows->clear();
    Model::User* user = User();
    if (const auto items = Model::Item::Get(itemTrait))
        for (const auto& item : *items) {
            if (!item) continue;
            const bool owned = user != nullptr && user->Inventory().GetItemCount(item->ID()) > 0;
            // An item that cannot be bought is still listed while the user owns one: not
            // purchasable with 2 owned stays, not purchasable with 0 owned is left out.
            if (!item->Purchasable() && !owned) continue;
            rows->push_back(std::make_shared<MarchBuffRow>(
                MarchBuffRow{item, [this](const Model::Item& chosen) { OnBuyAndUse(chosen); }}));
        }
    if (auto* list = scroll.Get()) list->InitData(rows);
}

// Runs for both row buttons. The march may have ended while the popup was open, so the check comes
// first, and on failure the user gets a toast and no item is spent. An opening without a check
// goes straight on.
void UIMarchBuffPopup::OnBuyAndUse(const Model::Item& item) {
    if (VerifyMarch && !VerifyMarch(marchID)) {
        Toast(Model::ToastTrait::AlreadyArrival);
        ClosePopupMenu();
        return;
    }
    if (Controller::GameController* game = Game())
        game->Item().BuyAndUse(item.ID(), 1, marchID, Controller::ItemModifier::Invalid);
    // Redraws the visible cells, because the owned count decides their text and which button they
    // show.
    if (auto* list = scroll.Get()) list->RefreshItems();
}

void UIMarchBuffPopup::WriteTime(DateTime now) {
    if (Label* l = timeLabel.Get()) l->SetLabel(UITextExtension::AsSimpleTime(endTime - now));
}

// Closes the popup when the march's remaining time reaches zero, and otherwise updates the label.
// The time is passed in, so the step does not depend on the clock itself.
void UIMarchBuffPopup::Step(DateTime now) {
    if (!counting) return;
    if ((endTime - now).Ticks() <= 0) {
        // Cleared before closing so that later frames return early instead of closing again; the
        // next Setup turns it back on.
        counting = false;
        ClosePopupMenu();
        return;
    }
    WriteTime(now);
}

void UIMarchBuffPopup::LateUpdate() {
    if (Model::User* user = User()) Step(user->Now());
}

// Takes in an update for the shown march. A different status means the popup's subject has moved
// on, for example from marching to returning, so it closes; a new end time alone just moves the
// countdown.
void UIMarchBuffPopup::Refresh(int64_t id, MarchStatus status, DateTime end) {
    if (id != marchID) return;
    if (status != marchStatus) {
        counting = false;
        ClosePopupMenu();
        return;
    }
    if (end != endTime) {
        endTime = end;
        if (Model::User* user = User()) WriteTime(user->Now());
    }
}

// ---- scout ----

std::function<std::optional<UIMarchScoutPopup::Report>(Model::World::Coordinate)>&
UIMarchScoutPopup::ReportSource() {
    // One source shared by all scout popups, returned by reference so that other code can assign
    // it. Until that happens it is empty, and callers test it before calling.
    static std::function<std::optional<Report>(Model::World::Coordinate)> source;
    return source;
}

void UIMarchScoutPopup::Awake() {
    SemiPopupBase::Awake();
    Motor::Transform* contents = FindChild("02_Contents", transform());
    // Falls back to the popup's own transform, so the searches below also work in a layout without
    // the contents node.
    Motor::Transform* root = contents != nullptr ? contents : transform();
    if (Motor::Transform* group = FindChild("Guild_UserName", root)) {
        userLevel = FindLabel("UserLv", group);
        allianceNameLabel = FindLabel("GuildName", group);
        userName = FindLabel("UserName", group);
    }
    if (Motor::Transform* group = FindChild("Group_Search", root))
        coordinateLabel = FindLabel("Text_Location", group);
    if (Motor::Transform* face = FindChild("UserProfileImage", transform()))
        portrait = face->gameObject()->GetOrAddComponent<UserProfileImage>();
    descriptionLabel = FindLabel("Text", root);
    if (Motor::Transform* node = FindChild("02_Confirm", root)) {
        time = FindLabel("timer/Text", node);
        if (Button* b = FindButton(node)) b->SetAction([this](void*, EventArgs<>&) { BeginScout(); });
    }
    if (Motor::Transform* node = FindChild("00_Scout", root)) {
        recentButton = node->gameObject();
        recentTime = FindLabel("timer/Text", node);
        if (Button* b = FindButton(node)) b->SetAction([this](void*, EventArgs<>&) { OnClickRecent(); });
    }
    if (Motor::Transform* node = FindChild("01_Cancel", root)) {
        subCloseButton = node->gameObject();
        if (Button* b = FindButton(node)) b->SetAction([this](void*, EventArgs<>&) { OnCloseClick(); });
    }
}

// Opening for a player's city. Clearing the alliance ID matters because the popup is reused and
// the previous target may have been an alliance building.
void UIMarchScoutPopup::Setup(std::shared_ptr<Model::UserAppearance> user, Model::World::Coordinate at,
                              std::function<void()> confirm) {
    userAppearance = std::move(user);
    allianceID = 0;
    Setup(at, std::move(confirm));
}

// Opening for an alliance building. The player from an earlier opening is cleared, since
// UpdateLayout prefers a player over an alliance.
void UIMarchScoutPopup::Setup(int32_t alliance, Model::World::Coordinate at, std::function<void()> confirm) {
    allianceID = alliance;
    userAppearance.reset();
    Setup(at, std::move(confirm));
}

// Shared end of the other two overloads, which set the target's owner before calling it. The
// layout is written before the popup opens, so it does not appear with the previous target.
void UIMarchScoutPopup::Setup(Model::World::Coordinate at, std::function<void()> confirm) {
    coordinate = at;
    confirmAction = std::move(confirm);
    const auto report = ReportSource() ? ReportSource()(at) : std::nullopt;
    // A report counts as recent for one hour: sent at 14:00, it is recent until 15:00. Without a
    // report the minimum date makes the comparison in UpdateLayout fail.
    recentEndTime = report ? report->SendTime + TimeSpan::FromHours(1) : DateTime::MinValue;
    Model::User* user = User();
    UpdateLayout(user != nullptr ? user->Now() : DateTime());
    OpenPopupMenu();
}

// Rewrites the whole popup for the given time. The cancel button and the recent-report button
// exclude each other, so one takes the other's place.
void UIMarchScoutPopup::UpdateLayout(DateTime now) {
    // -1 means that no recent report is shown, and Step relies on it to stay idle. It is replaced
    // below only in the recent case.
    mailID = -1;
    const bool recent = now < recentEndTime;
    Show(subCloseButton.Get(), !recent);
    Show(recentButton.Get(), recent);
    if (recent) {
        const auto report = ReportSource() ? ReportSource()(coordinate) : std::nullopt;
        sendTime = report ? report->SendTime : DateTime::MinValue;
        mailID = report ? report->MailID : 0;
        // Shows the age of the report, not the time left: sent at 14:00 and seen at 14:20, it
        // reads twenty minutes.
        if (Label* l = recentTime.Get()) l->SetLabel(UITextExtension::AsSimpleTime(now - sendTime));
    }
    // Level and alliance labels and the portrait exist only for a player. The name label is
    // shared: a player's name, an alliance building's name, or blank for a target with neither.
    const bool player = userAppearance != nullptr;
    if (Label* l = userLevel.Get()) l->gameObject()->SetActive(player);
    if (Label* l = allianceNameLabel.Get()) l->gameObject()->SetActive(player);
    Show(portrait.Get() != nullptr ? portrait->gameObject() : nullptr, player);
    if (player) {
        if (Label* l = userLevel.Get())
            l->SetLabel(Translator::Get("$$Lv.{0}", {FormatArg(userAppearance->LordLevel())}));
        if (Label* l = userName.Get()) l->SetLabel(userAppearance->Name().value_or(""));
        UI::UIHelper::ApplyAllianceShortNameToLabel(userAppearance->AllianceID(), allianceNameLabel.Get(), "",
                                                    "");
        if (UserProfileImage* face = portrait.Get()) face->Setup(userAppearance->LordIconIndex());
    } else if (allianceID != 0) {
        // An alliance building: its alliance's "[tag]name", once known.
        UI::UIHelper::ApplyAllianceNameAndShortNameToLabel(allianceID, userName.Get());
    } else if (Label* l = userName.Get()) {
        l->SetLabel("");
    }
    if (Label* l = coordinateLabel.Get()) l->SetLabel(UIWorldHUD::LocationText(coordinate.X, coordinate.Y));
    if (Model::User* user = User()) {
        // The travel time is an estimate from the user's city to the target with every modifier
        // read as 0. If the calculation throws, the label is blanked and the rest of the popup
        // remains usable.
        try {
            const float speed = Model::World::March::CalculateMarchSpeed(
                *user, [](Model::ModifierTrait) { return 0; }, Model::World::MarchTrait::ScoutUser, nullptr,
                nullptr);
            const TimeSpan travel =
                Model::World::March::CalculateMarchTime(user->World().CityLocation(), coordinate, speed);
            if (Label* l = time.Get()) l->SetLabel(UITextExtension::AsSimpleTime(travel));
        } catch (const std::exception&) {
            if (Label* l = time.Get()) l->SetLabel("");
        }
    }
    if (Label* l = descriptionLabel.Get()) l->SetLabel(TextKey::Get("ScoutPopupInfo"));
}

// Keeps the report's age running. Once the hour is over, UpdateLayout switches the buttons and
// sets mailID to -1, so the following frames return at the first test.
void UIMarchScoutPopup::Step(DateTime now) {
    if (mailID == -1) return;
    if (recentEndTime < now) {
        UpdateLayout(now);
        return;
    }
    if (Label* l = recentTime.Get()) l->SetLabel(UITextExtension::AsSimpleTime(now - sendTime));
}

void UIMarchScoutPopup::LateUpdate() {
    if (Model::User* user = User()) Step(user->Now());
}

void UIMarchScoutPopup::OnClickRecent() {
    if (OpenScout) OpenScout(coordinate);
}

// Sends the scout to the stored coordinate, or asks first when the user's shield is still running,
// handing the order to the confirmation popup as its action.
void UIMarchScoutPopup::BeginScout() {
    Model::User* user = User();
    Controller::GameController* game = Game();
    if (user == nullptr || game == nullptr) return;
    const Model::World::Coordinate target = coordinate;
    // Captures the target by value and not this, because the confirmation may run the order after
    // this popup has closed and its coordinate has been set to another target.
    auto send = [game, target] {
        game->World().BeginMarch(
            target, std::make_shared<Model::World::MarchParameter>(Model::World::MarchTrait::ScoutUser),
            nullptr);
    };
    if (user->Now() < user->Buff().GetShieldTime()) {
        if (game->Presenter().CreateBasicPopup) game->Presenter().CreateBasicPopup("CancelShield", send);
    } else {
        // A refused march throws to the error display; the popup then stays open.
        send();
    }
    ClosePopupMenu();
}

// ---- team icons ----

void UITroopTeamIconItem::Awake() {
    UIMonoObject::Awake();
    icon = FindImage("Icon", transform());
    if (Motor::Transform* node = FindChild("Select", transform())) select = node->gameObject();
    // The mark starts hidden whatever state the prefab was saved in; only SelectEvent turns it on.
    SetActiveSelctionMark(false);
    if (Button* b = FindButton(transform())) b->SetAction([this](void*, EventArgs<>&) { Click(); });
}

// The cell keeps the row because the confirm step reads the chosen icon from the selected cell's
// Data.
void UITroopTeamIconItem::OnEnter(std::shared_ptr<const Model::TeamIconData> row) {
    Data = std::move(row);
    if (Image* i = icon.Get(); i != nullptr && Data) i->SetImage(AssetAssist::LoadIcon(Data->Icon()));
}

void UITroopTeamIconItem::SetActiveSelctionMark(bool on) {
    Show(select.Get(), on);
}

bool UITroopTeamIconItem::IsMarked() const {
    return select.Get() != nullptr && select->activeSelf();
}

void UITroopTeamIconItem::Click() {
    if (OnClick) OnClick(this);
}

// Wires the buttons and fills the grid once, one cell per team icon. A click runs from the cell
// through the grid's SelectEvent to RefreshConfirm, which updates the confirm button.
void UIPopupTeamIcon::Awake() {
    SemiPopupBase::Awake();
    if (Motor::Transform* buttons = FindChild("03_Btn", transform())) {
        if (Button* b = FindButton("01_Cancel", buttons))
            b->SetAction([this](void*, EventArgs<>&) { OnCloseClick(); });
        if (Button* b = FindButton("02_Confirm", buttons)) {
            b->SetAction([this](void*, EventArgs<>&) { OnClickConfirm(); });
            confirmButton = b;
        }
    }
    if (Motor::Transform* scrollView = FindChild("Scroll_View", transform())) {
        auto* grid = scrollView->gameObject()->GetOrAddComponent<UITeamIconScrollControl>();
        grid->SetItem(CellPath);
        grid->SelectionChanged = [this] { RefreshConfirm(); };
        scroll = grid;
    }
    // Nothing is selected yet, so this first call greys the confirm button out.
    RefreshConfirm();
    UITeamIconScrollControl* grid = scroll.Get();
    if (grid == nullptr || grid->Contents() == nullptr) return;
    // A null cell means the cell prefab could not be instantiated. The same path serves all rows,
    // so the loop ends instead of failing for each one.
    for (const auto& row : Model::TeamIconData::All())
        if (grid->AddItem(row) == nullptr) break;
    // The cells stand in the grid's rows from the first opening on.
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(grid->Contents()))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// Cells go under the scroll view's content node, or directly under the control when that node does
// not exist, so the result is never null.
Motor::Transform* UITeamIconScrollControl::Contents() const {
    Motor::Transform* content = FindChild("Viewport/Content", transform());
    return content != nullptr ? content : transform();
}

// Creates a cell and connects it before returning it. The path must have been given through
// SetItem first; null is returned when no copy could be made.
UITroopTeamIconItem* UITeamIconScrollControl::AddItem(std::shared_ptr<const Model::TeamIconData> row) {
    Motor::Transform* copy = AssetAssist::Instantiate(itemPath, Contents());
    if (copy == nullptr) return nullptr;
    auto* cell = copy->gameObject()->GetOrAddComponent<UITroopTeamIconItem>();
    cell->OnClick = [this](UITroopTeamIconItem* c) { SelectEvent(c); };
    cell->OnEnter(std::move(row));
    cells.emplace_back(cell);
    return cell;
}

// Keeps at most one cell marked. The old mark is removed before the new one is set, and clicking
// the marked cell again leaves it marked: there is no toggling off.
void UITeamIconScrollControl::SelectEvent(UITroopTeamIconItem* cell) {
    if (UITroopTeamIconItem* old = selected.Get(); old != nullptr && old != cell)
        old->SetActiveSelctionMark(false);
    selected = cell;
    if (cell != nullptr) cell->SetActiveSelctionMark(true);
    // Called last, so the listener already sees the new selection when it asks for it.
    if (SelectionChanged) SelectionChanged();
}

// Returns a reference, so the case without a grid needs an empty list that outlives the call; the
// static one provides it.
const std::vector<Motor::Ref<UITroopTeamIconItem>>& UIPopupTeamIcon::Cells() const {
    static const std::vector<Motor::Ref<UITroopTeamIconItem>> none;
    const UITeamIconScrollControl* grid = scroll.Get();
    return grid != nullptr ? grid->Cells() : none;
}

UITroopTeamIconItem* UIPopupTeamIcon::SelectedItem() const {
    const UITeamIconScrollControl* grid = scroll.Get();
    return grid != nullptr ? grid->SelectedItem() : nullptr;
}

// Grey as long as no cell with data is selected, the same condition under which OnClickConfirm
// returns without doing anything.
void UIPopupTeamIcon::RefreshConfirm() {
    UITroopTeamIconItem* cell = SelectedItem();
    if (Button* b = confirmButton.Get()) b->SetIsGrayScaled(cell == nullptr || !cell->Data);
}

void UIPopupTeamIcon::OnClickConfirm() {
    // Nothing marked yet: there is no icon to report, so the button does nothing (the popup stays open).
    UITroopTeamIconItem* cell = SelectedItem();
    if (cell == nullptr || !cell->Data) return;
    // Reports the icon before closing, while the selected cell and its data are certain to be
    // there.
    if (confirmFunc) confirmFunc(*cell->Data);
    ClosePopupMenu();
}

} // namespace Tarnwick::Skarvo::Client
