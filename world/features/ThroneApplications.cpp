/*
 * Runs the popup in which applicants for one throne title are queued, refused or taken back out of
 * the queue. Open stores the title and Bind looks up its State, then fills the queue slots and the
 * scroll of applicants from it. The buttons of rows and slots call back into the popup, which
 * changes State, sends the same step to the throne controller, refreshes the lists and announces
 * the change through ThroneTitleNotifier. Queueing and refusing ask for confirmation first, while
 * dequeuing acts at once. Open has to run before the other steps, because State is set on its
 * path.
 */
#include "world/features/ThroneManager.h"

#include <algorithm>

#include "app/scenes/SceneHelper.h"
#include "controllers/ThroneController.h"
#include "core/LogAssist.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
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
#include "model/common/UserAppearance.h"
#include "model/world/Throne.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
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

// ---- applications ----

void ThroneAppliedListItem::Initialize() {
    nameLabel = FindLabel("Bg/Group_Text/Name_Position/Text_Name", transform());
    battlePowerLabel = FindLabel("Bg/Group_Text/Battle_Point/Text", transform());
    if (Button* b = FindButton("Bg/Group_Btn/Btn1", transform()))
        b->SetAction([this](void*, EventArgs<>&) {
            // Data is read at the click, not when the button is wired, so the handler acts on the
            // row this view holds at that moment.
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
            // A click on an empty slot does nothing, since Bind(nullptr) leaves
            // cachedUserAppearance null.
            if (cachedUserAppearance && DequeueButtonClicked) DequeueButtonClicked(cachedUserAppearance);
        });
    // A slot starts with its button, name and portrait hidden until BindQueued gives it a user.
    SetEmpty();
}

void ThroneQueuedApplyItem::Bind(std::shared_ptr<UserAppearance> user) {
    cachedUserAppearance = std::move(user);
    // Passing null is how a slot is cleared; BindQueued does this to the slots before it fills
    // them again.
    if (!cachedUserAppearance) {
        SetEmpty();
        return;
    }
    SetText(nameLabel.Get(), cachedUserAppearance->Name().value_or(std::string()));
    // SetEmpty may have hidden these nodes, so a filled slot has to show them again as well as
    // write them.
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
            // A slot that does not load is left out, so queuedApplies can be shorter than
            // MaxQueueCount and BindQueued goes by its size.
            if (slot == nullptr) continue;
            Motor::Ref<UIAppliesThroneTitlePopup> self(this);
            // The user is taken by value because OnDequeueButtonClicked runs BindQueued, which
            // nulls the slot's cachedUserAppearance, and afterwards still hands the user to
            // AddAppliedList. A reference to the slot's field would be empty by then.
            slot->DequeueButtonClicked = [self](std::shared_ptr<UserAppearance> user) {
                if (UIAppliesThroneTitlePopup* live = self.Get()) live->OnDequeueButtonClicked(user);
            };
            queuedApplies.emplace_back(slot);
        }
    // The four places stand side by side as their group lays them (the engine lays a group only when asked),
    // not all on one spot where only the last is seen.
    if (auto* group = dynamic_cast<Motor::RectTransform*>(FindChild("List/Group_Slot", transform())))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    Show(FindChild("Group_Bottom", transform()), false);
    if (Motor::Transform* node = FindChild("List/ReuseScroll", transform())) {
        auto* view = node->gameObject()->GetOrAddComponent<LoopScrollRect<ThroneAppliedRow>>();
        view->SetItemPrefabPath(ThroneAppliedListItem::AssetPath);
        view->SetRowType<ThroneAppliedListItem>();
        scroll = view;
    }
}

// The card needs Setup before Bind, as its Bind has nothing to show without a title. With a null
// title the popup still opens, but with empty slots and an empty list.
void UIAppliesThroneTitlePopup::Open(std::shared_ptr<const Model::ThroneTitle> title) {
    throneTitle = std::move(title);
    FullPopupBase::OpenPopupMenu();
    if (UIThroneTitleLeaflet* card = leaflet.Get()) card->Setup(throneTitle);
    Bind();
}

void UIAppliesThroneTitlePopup::Bind() {
    if (UIThroneTitleLeaflet* card = leaflet.Get()) card->Bind();
    // Has to come before BindQueued and BindApplied, which both read the State it looks up.
    SetupTitleState();
    BindQueued();
    BindApplied();
}

void UIAppliesThroneTitlePopup::SetupTitleState() {
    if (auto* view = scroll.Get()) view->ClearItems();
    listData = std::make_shared<std::vector<ThroneAppliedRow>>();
    // Null when the title has no state; the methods that read State test for this and then draw or
    // send nothing.
    State = throneTitle ? ThroneUI::TitleState(throneTitle->ID()) : nullptr;
}

void UIAppliesThroneTitlePopup::BindQueued() {
    // Clearing the slots first keeps a shortened queue from leaving earlier users in the last
    // places.
    for (const auto& slot : queuedApplies)
        if (ThroneQueuedApplyItem* s = slot.Get()) s->Bind(nullptr);
    if (!State) return;
    std::size_t next = 0;
    for (int32_t id : State->QueuedUserIds()) {
        if (next >= queuedApplies.size()) break;
        const auto* appearance = State->UserAppearances().TryGet(id);
        // A user without a known appearance takes no slot, because next moves on further down.
        // With ids 7, 8 and 9 queued and 8 unknown, 7 goes to the first slot and 9 to the second,
        // with no gap.
        if (!appearance || !*appearance) continue;
        if (ThroneQueuedApplyItem* s = queuedApplies[next].Get()) s->Bind(*appearance);
        ++next;
    }
}

ThroneAppliedRow UIAppliesThroneTitlePopup::Row(std::shared_ptr<UserAppearance> user) {
    auto row = std::make_shared<ThroneAppliedListItemData>(std::move(user));
    // The row's handlers hold a Ref and not this, so a call that arrives after the popup is gone
    // finds no live object and does nothing.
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
        // The sequence goes first in the pair as the sort key: user 20 with sequence 1 is listed
        // above user 10 with sequence 3.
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

// Appends without sorting, so a user taken from the queue stands last until BindApplied builds the
// list again from the sequences.
void UIAppliesThroneTitlePopup::AddAppliedList(const std::shared_ptr<UserAppearance>& user) {
    listData->push_back(Row(user));
    if (auto* view = scroll.Get()) view->InitData(listData);
}

void UIAppliesThroneTitlePopup::RemoveAppliedList(int32_t userID) {
    const auto found =
        std::find_if(listData->begin(), listData->end(), [userID](const ThroneAppliedRow& row) {
            // Matches by user id, as the appearance passed around need not be the same object as
            // the one in the row. A user who is not listed leaves the list untouched.
            return row->UserAppearance && row->UserAppearance->UserID() == userID;
        });
    if (found == listData->end()) return;
    listData->erase(found);
    if (auto* view = scroll.Get()) view->InitData(listData);
}

void UIAppliesThroneTitlePopup::OnEnqueueAction(ThroneAppliedListItemData* row) {
    if (!State || row == nullptr || !row->UserAppearance || !UIManager::Verify()) return;
    // The dialog is answered later, when the row may already have been dropped from listData, so
    // the callback keeps the shared appearance and not the raw row pointer.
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
    // Tested again because this runs from the dialog's answer, some time after OnEnqueueAction
    // made its own checks.
    if (!State || !user || throne == nullptr) return;
    // The state's rule runs first; a refusal (a full queue, a title without a queue) sends nothing.
    if (State->AppointImmediatelyAfterEnqueue()) {
        // The user becomes the holder without waiting in the queue, so the card is drawn again to
        // show him; in the other branch the holder stays and the card needs no change.
        State->Appoint(user, TimeHelper::Now());
        if (UIThroneTitleLeaflet* card = leaflet.Get()) card->Bind();
    } else {
        State->EnqueueNextAppointment(user);
    }
    throne->Enqueue(user->UserID());
    // Reads the queue back from State, so it has to follow the change made above.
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
    // The queue is not touched by a refusal, so just the applicant's row is removed and the slots
    // are not bound again.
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

} // namespace Tarnwick::Skarvo::Client
