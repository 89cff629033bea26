/*
 * Turns the alliance's marches toward one tile into list rows and keeps them current while the
 * popup is enabled. Setup stores the tile, then InitScroll filters the marches by destination,
 * fills scrollData and hands that same vector to the scroll view. March events arrive in
 * OnMarchInfo, which either patches a row's arrival time in place or rebuilds the list when the
 * status has changed. A row item decides which button to show, runs its own countdown, and sends
 * taps back through the popup pointer in its data. The popup then calls the world controller or
 * one of its Open callbacks.
 */
#include "world/marches/UIReinforcementsPopup.h"

#include <cstdio>

#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "core/Subscription.h"
#include "core/TimeHelper.h"
#include "data/ModifierTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "hud/UIUserProfile.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceMarchInfo.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/user/User.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserWorldComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "world/model/TileModel.h"

namespace Tarnwick::Skarvo::Client {

using Localization::Translator;
using Model::World::MarchStatus;

namespace {

Controller::GameController* Game() {
    return Controller::GameController::Instance();
}

// Null without a game or a logged-in user, so callers check it. The pointer carries no ownership:
// use it within the calling function and do not store it.
Model::User* User() {
    Controller::GameController* game = Game();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

std::shared_ptr<Model::Alliance> CurrentAlliance() {
    Controller::GameController* game = Game();
    return game != nullptr ? game->CurrentAlliance() : nullptr;
}

void Show(Motor::GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

} // namespace

// Takes a snapshot of the march for display. The info must not be null, because it is dereferenced
// at once. The popup pointer is not owned and must outlive the row.
UIReinforcementsListData::UIReinforcementsListData(std::shared_ptr<Model::AllianceMarchInfo> info,
                                                   UIReinforcementsPopup* popup)
    : currentMarchInfo(std::move(info)), reinforcementPopup(popup) {
    // Reads go through the member because the parameter has been moved from and is empty by now.
    const Model::AllianceMarchInfo& i = *currentMarchInfo;
    marchEndTime = i.EndTime;
    // This copy is what OnMarchInfo compares with later updates, so a status change is noticed
    // even if the update carries the very object this row holds.
    marchStatus = i.Status;
    Model::User* user = User();
    IsMine = user != nullptr && user->ID() == i.UserID();
    marchID = i.MarchID;
    destination = i.Destination;
    const auto alliance = CurrentAlliance();
    // The tag comes from the player's current alliance, not from the march: short name "ABC" gives
    // "[ABC]", and no alliance or no short name gives "[]".
    guildName = "[" + (alliance ? alliance->General().ShortName().value_or("") : std::string()) + "]";
    userName = i.MarchOwnerName.value_or("");
    troopNum = i.TroopCount();
}

// ---- row ----

void UIReinforcementsListItem::Initialize() {
    if (Motor::Transform* name = FindChild("Name", transform())) {
        guildName = FindLabel("Guild", name);
        userName = FindLabel("Name", name);
    }
    troopNum = FindLabel("Troops/Num", transform());
    // Finds a button node, keeps its object so OnEnter can show or hide it, and wires the tap. The
    // action is captured by value since it has to outlive this call.
    auto button = [this](const char* name, Motor::Ref<Motor::GameObject>& field,
                         std::function<void()> action) {
        if (Motor::Transform* node = FindChild(name, transform())) {
            field = node->gameObject();
            if (Button* b = FindButton(node)) b->SetAction([action](void*, EventArgs<>&) { action(); });
        }
    };
    // The taps look at Data when they happen, not when they are wired, so an item that is later
    // bound to another row acts on the new one. The callback is tested as well, because calling an
    // empty std::function throws.
    button("Btn_Speed Up", speedupBtn, [this] {
        if (Data && Data->reinforcementPopup && Data->reinforcementPopup->OpenSpeedUp)
            Data->reinforcementPopup->OpenSpeedUp(*Data->currentMarchInfo);
    });
    button("Btn_Dismiss", dismissBtn, [this] {
        if (Data && Data->reinforcementPopup) Data->reinforcementPopup->SendBack(*Data);
    });
    button("Btn_Withdraw", withdrawBtn, [this] {
        if (Data && Data->reinforcementPopup) Data->reinforcementPopup->Withdraw(*Data);
    });
    if (Motor::Transform* node = FindChild("Text_Wait", transform())) wait = node->gameObject();
    if (Motor::Transform* node = FindChild("Text_Time", transform())) {
        time = node->gameObject();
        timeText = FindLabel("Text", node);
    }
    // The button on the row's root makes the rest of the row open the troop information.
    if (Button* b = FindButton(transform()))
        b->SetAction([this](void*, EventArgs<>&) {
            if (Data && Data->reinforcementPopup && Data->reinforcementPopup->OpenTroopInfo)
                Data->reinforcementPopup->OpenTroopInfo(*Data);
        });
}

// The destination is tested before ownership. At the player's own city a stationed march can only
// be sent back and one still on its way offers nothing, even if it is the player's. Anywhere else
// only the player's own marches have an action: SpeedUp while marching, Withdraw once stationed.
// For example, with the city at (10, 20), a stationed march at (10, 20) gives SendBack, while the
// player's own stationed march at (30, 40) gives Withdraw.
ReinforcementAction UIReinforcementsListItem::ActionOf(const UIReinforcementsListData& row,
                                                       Model::World::Coordinate ownCity) {
    if (row.destination == ownCity)
        return row.marchStatus == MarchStatus::Reinforcing ? ReinforcementAction::SendBack
                                                           : ReinforcementAction::None;
    if (!row.IsMine) return ReinforcementAction::None;
    if (row.marchStatus == MarchStatus::Reinforcing) return ReinforcementAction::Withdraw;
    if (row.marchStatus == MarchStatus::Marching) return ReinforcementAction::SpeedUp;
    return ReinforcementAction::None;
}

std::string UIReinforcementsListItem::Remaining(TimeSpan left) {
    // Whole seconds only, the fraction is dropped. Hours are not wrapped at 24: 93784 seconds
    // gives 26 hours, 1563 % 60 = 3 minutes and 4 seconds, so "26:03:04". From 100 hours on the
    // first field simply grows wider.
    const int64_t seconds = left.Ticks() / TimeSpan::TicksPerSecond;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

// Sets every visible part again, including the objects to hide, because the item may still show
// the state of the row it held before.
void UIReinforcementsListItem::OnEnter(const ReinforcementRowPtr& row) {
    if (!row) return;
    if (Label* l = guildName.Get()) l->SetLabel(row->guildName);
    if (Label* l = userName.Get()) l->SetLabel(row->userName);
    if (Label* l = troopNum.Get()) l->SetLabel(std::to_string(row->troopNum));
    if (UserProfileImage* portrait = Profile(); portrait != nullptr && row->currentMarchInfo)
        portrait->Setup(row->currentMarchInfo->MarchOwnerIconIndex);
    const bool stationed = row->marchStatus == MarchStatus::Reinforcing;
    Show(wait.Get(), stationed);
    Show(time.Get(), !stationed);
    const Model::User* user = User();
    const auto action =
        ActionOf(*row, user != nullptr ? user->World().CityLocation() : Model::World::Coordinate(-1, -1));
    Show(speedupBtn.Get(), action == ReinforcementAction::SpeedUp);
    Show(withdrawBtn.Get(), action == ReinforcementAction::Withdraw);
    Show(dismissBtn.Get(), action == ReinforcementAction::SendBack);
    // Only a march on its way counts down. The immediate Tick fills the time label now, otherwise
    // it would keep its old text until the first second has passed.
    counting = row->marchStatus == MarchStatus::Marching;
    secondTimer = 1.0f;
    if (counting) Tick(TimeHelper::Now());
}

UserProfileImage* UIReinforcementsListItem::Profile() {
    if (!profile) profile = transform()->GetComponentInChildren<UserProfileImage>(true);
    return profile.Get();
}

void UIReinforcementsListItem::Tick(DateTime now) {
    if (!counting || !Data) return;
    // The time left is worked out anew from the arrival time on each call, so late frames add no
    // drift and an arrival time patched by OnMarchInfo shows at the next tick.
    const TimeSpan left = Data->marchEndTime - now;
    // Exactly zero still prints "00:00:00". Only below zero does the row switch to the waiting
    // mark and stop counting; the row's status and its button stay as they are until the list is
    // rebuilt.
    if (left.Ticks() < 0) {
        Show(wait.Get(), true);
        Show(time.Get(), false);
        counting = false;
        return;
    }
    Show(time.Get(), true);
    if (Label* l = timeText.Get()) l->SetLabel(Remaining(left));
}

void UIReinforcementsListItem::LateUpdate() {
    if (!counting) return;
    // Frame time is used up until a second has passed, which keeps the label from being rebuilt
    // each frame.
    secondTimer -= Motor::Time::deltaTime();
    if (secondTimer > 0.0f) return;
    secondTimer = 1.0f;
    Tick(TimeHelper::Now());
}

// ---- popup ----

void UIReinforcementsPopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* list = FindChild("Troops_List", transform())) {
        if (Motor::Transform* title = FindChild("Bar/Title", list)) {
            guildText = FindLabel("Guild", title);
            nameText = FindLabel("Name", title);
            locationText = FindLabel("Location", title);
        }
        if (Motor::Transform* info = FindChild("TroopsInfo", list)) {
            armyUnitText = FindLabel("Text_Laout1/Text", info);
            armyUnitCnt = FindLabel("Text_Laout1/Num", info);
            troopsText = FindLabel("Text_Laout2/Text", info);
            troopsCurrentNum = FindLabel("Text_Laout2/Num1", info);
            troopsMaxNum = FindLabel("Text_Laout2/Num2", info);
        }
        if (Motor::Transform* node = FindChild("Scroll View", list)) {
            // The prefab path and the row type are set here, before InitScroll passes any rows to
            // the view.
            auto* view = node->gameObject()->GetOrAddComponent<LoopScrollRect<ReinforcementRowPtr>>();
            view->SetItemPrefabPath(UIReinforcementsListItem::AssetPath);
            view->SetRowType<UIReinforcementsListItem>();
            scroll = view;
        }
    }
    if (Motor::Transform* bottom = FindChild("GroupBttom", transform()))
        if (Button* b = FindButton("Group_Btn/02_btn", bottom))
            b->SetAction([this](void*, EventArgs<>&) { OnClickReinforcement(); });
}

// Both march events lead to the same handler. The lambdas capture this, so OnDisable has to drop
// them before the popup goes away.
void UIReinforcementsPopup::OnEnable() {
    FullPopupBase::OnEnable();
    if (Controller::GameController* game = Game()) {
        Subscribe(game->Alliance().UpdateMemberMarchHandler,
                  [this](const std::shared_ptr<Model::AllianceMarchInfo>& info) { OnMarchInfo(info); });
        Subscribe(game->Alliance().UpdateIncomingMarchHandler,
                  [this](const std::shared_ptr<Model::AllianceMarchInfo>& info) { OnMarchInfo(info); });
    }
}

void UIReinforcementsPopup::OnDisable() {
    Unsubscribe();
    FullPopupBase::OnDisable();
}

void UIReinforcementsPopup::OnMarchInfo(const std::shared_ptr<Model::AllianceMarchInfo>& info) {
    if (!info) return;
    // Looks for the row by march ID. A changed status alters the counts and the row's button, so
    // it needs a full rebuild; a new arrival time alone is written into the shared row.
    for (const auto& row : *scrollData) {
        if (row->marchID != info->MarchID) continue;
        if (row->marchStatus != info->Status) {
            // InitScroll clears the vector this loop is walking, so the return must follow
            // directly.
            InitScroll();
            return;
        }
        row->marchEndTime = info->EndTime;
        return;
    }
}

void UIReinforcementsPopup::Setup(TileModel* model) {
    HelpKey = "HelpReinforcements";
    OpenPopupMenu();
    // The target must be stored before InitScroll, which filters the marches by its location. A
    // null model gives an empty list and zero counts.
    targetModel = model;
    InitScroll();
    if (Label* l = guildText.Get()) l->SetLabel("");
    if (model != nullptr) {
        if (Label* l = nameText.Get()) l->SetLabel(model->Name());
        const auto at = model->Location();
        if (Label* l = locationText.Get())
            l->SetLabel("(" + std::to_string(at.X) + ", " + std::to_string(at.Y) + ")");
    }
    if (Label* l = armyUnitText.Get()) l->SetLabel(Translator::Get("$$부대수"));
    if (Label* l = troopsText.Get()) l->SetLabel(Translator::Get("$$병력수"));
}

// Rebuilds rows and totals from the alliance's current marches. Marching and stationed troops both
// get a row, but only stationed ones are counted: one march of 500 on its way and two stationed
// with 300 and 1200 give three rows, 2 units and 1500 troops. Other statuses are left out.
void UIReinforcementsPopup::InitScroll() {
    // Emptied in place rather than replaced, so the view and Rows() go on sharing one vector.
    scrollData->clear();
    int32_t units = 0, troops = 0;
    const TileModel* model = targetModel.Get();
    // The pointer declared in the condition keeps the alliance alive for the whole loop.
    if (const auto alliance = CurrentAlliance(); alliance && model != nullptr)
        for (const auto& [id, info] : alliance->World().CurrentMarches()) {
            if (!info || info->Destination != model->Location()) continue;
            if (info->Status == MarchStatus::Marching) {
                scrollData->push_back(std::make_shared<UIReinforcementsListData>(info, this));
            } else if (info->Status == MarchStatus::Reinforcing) {
                scrollData->push_back(std::make_shared<UIReinforcementsListData>(info, this));
                troops += info->TroopCount();
                ++units;
            }
        }
    if (auto* view = scroll.Get()) view->InitData(scrollData);
    Model::User* user = User();
    if (Label* l = armyUnitCnt.Get()) l->SetLabel(std::to_string(units));
    if (Label* l = troopsCurrentNum.Get())
        l->SetLabel(UITextExtension::AsCommaString(static_cast<int64_t>(troops)));
    // The capacity is the player's own final modifier value, whoever owns the target; without a
    // user it shows 0.
    if (Label* l = troopsMaxNum.Get())
        l->SetLabel(UITextExtension::AsCommaString(static_cast<int64_t>(
            user != nullptr ? user->Status().GetFinalValue(Model::ModifierTrait::MaxReinforcementValue)
                            : 0)));
}

void UIReinforcementsPopup::Withdraw(const UIReinforcementsListData& row) {
    if (Controller::GameController* game = Game()) game->World().Leave(row.marchID, nullptr);
    ClosePopupMenu();
}

// Unlike Withdraw, this leaves the popup open and refreshes the list. The march ID is read before
// InitScroll, because the rebuild drops the list's hold on the row passed in.
void UIReinforcementsPopup::SendBack(const UIReinforcementsListData& row) {
    if (Controller::GameController* game = Game()) game->World().SendBack(row.marchID);
    InitScroll();
}

void UIReinforcementsPopup::OnClickReinforcement() {
    Controller::GameController* game = Game();
    if (game == nullptr || !game->World().AvailalbleMarching()) return;
    // Resolved again at the tap through the reference, since the tile may have gone since Setup.
    TileModel* model = targetModel.Get();
    if (model == nullptr || !OpenComposer) return;
    OpenComposer(model->Name(), model->Location(), model->ID());
}

} // namespace Tarnwick::Skarvo::Client
