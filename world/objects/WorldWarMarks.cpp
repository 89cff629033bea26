/*
 * Floats war marks on a canvas over world tiles where a battle runs, each with a countdown board
 * that a click swaps for two troop boards, attacker and defender. UIWorldWarMarker owns the marks:
 * Attach takes an idle mark or copies the "WarMark" template, and its callers drive UpdateMarkers
 * for time and UpdatePosition for placement. A mark reads its end time from its target model's
 * tile on each update, so it follows changes to that tile. An inactive mark object means a free
 * mark, so hiding one also returns it for reuse. The current user's clock supplies the time.
 */
#include "world/objects/WorldWarMarks.h"

#include "app/sound/SoundManager.h"
#include "controllers/AlliancePreferences.h"
#include "controllers/GameController.h"
#include "core/Subscription.h"
#include "core/TimeSpan.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "model/alliance/AlliancePreferenceData.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/world/Tile.h"
#include "model/world/TileBattleInfo.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"
#include "world/model/TileModel.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// The boards are found by type, or made on the nodes of these names.
constexpr const char* StatusBoardNode = "StatusBoard";
constexpr const char* TroopBoardNode = "TroopBoard";

// Null before the game controller exists or while it has no current user, so callers must check
// the result before asking it for the time.
Skarvo::Model::User* Player() {
    if (!Controller::GameController::Verify()) return nullptr;
    return Controller::GameController::Instance()->CurrentUser().get();
}

} // namespace

// ---- the status board ----

void UIWorldWarRepresentative::Find() {
    // Runs from Awake or from the first UpdateLayout, whichever comes first. The flag is set
    // before the lookups, so they happen once even when a node is absent; the users of the fields
    // therefore check them for null.
    if (found) return;
    found = true;
    time = FindLabel("timer/Text", transform());
    slider = FindSlider("Gauge", transform());
    if (Button* frame = FindButton("Image_frame", transform())) {
        // The button's handler holds a Ref rather than a bare this, so a click arriving after the
        // board is gone finds null and does nothing. The click is passed on through the board's
        // own Click event, which the mark listens to.
        Motor::Ref<UIWorldWarRepresentative> self(this);
        frame->SetAction([self](void*, EventArgs<>& e) {
            if (UIWorldWarRepresentative* board = self.Get()) board->Click.Invoke(board, e);
        });
    }
}

void UIWorldWarRepresentative::Awake() {
    UIMonoObject::Awake();
    Find();
}

void UIWorldWarRepresentative::UpdateLayout(int64_t timeLeftTicks, float totalTicks) {
    Find();
    if (Label* label = time.Get()) label->SetLabel(UITextExtension::AsSimpleTime(TimeSpan(timeLeftTicks)));
    // The gauge shows the share of the total still left: with a total of 600 seconds and 150 left
    // it is set to 0.25. A zero or negative total would spoil the division, so the gauge then
    // keeps its last value while the label is still written.
    if (Slider* gauge = slider.Get(); gauge != nullptr && totalTicks > 0.0f && timeLeftTicks > 0)
        gauge->SetValue(static_cast<float>(timeLeftTicks) / totalTicks);
}

// ---- a troop board ----

UIWorldWarDescriptor::~UIWorldWarDescriptor() {
    EndSubscription();
}

void UIWorldWarDescriptor::EndSubscription() {
    // The stored callback is swapped for an empty one before it runs, so a second call, or one
    // made from inside the callback, does not end the same subscription twice.
    auto end = std::exchange(unsubscribe, [] {});
    if (end) end();
}

void UIWorldWarDescriptor::Find() {
    if (found) return;
    found = true;
    Motor::Transform* description = FindChild("Description", transform());
    // The texts and the first unit icon are looked up only when the description has a "Name"
    // child. Without it these fields stay empty and the later steps skip them.
    if (description != nullptr && description->Find("Name") != nullptr) {
        count = FindLabel("Troop_Num", description);
        allianceName = FindLabel("Text_Guid", description);
        userName = FindLabel("Text_Name", description);
        userCountTransform = FindChild("UserUnit", description);
        if (Motor::Transform* icon = FindChild("UserUnit_Icon", description))
            userCountIcons.emplace_back(icon->gameObject());
        userCountLabel = FindLabel("UserUnit_Num", description);
        if (Label* label = userCountLabel.Get()) label->gameObject()->SetActive(false);
    }
    if (Motor::Transform* group = description != nullptr ? description->Find("Group_Flag") : nullptr)
        if (Motor::Transform* link = FindChild("Flag_Link", group)) {
            Motor::GameObject* holder = link->gameObject();
            // Where the link creates its flag from a prefab, the preset belongs on the created
            // object; otherwise it goes on the link itself.
            if (auto* instantiator = holder->GetComponent<UIPrefabInstantiator>())
                if (Motor::GameObject* made = instantiator->Instance()) holder = made;
            FlagPreset = holder->GetOrAddComponent<UIAllianceFlagPreset>();
        }
}

void UIWorldWarDescriptor::Awake() {
    UIMonoObject::Awake();
    Find();
}

int32_t UIWorldWarDescriptor::ShownIcons() const {
    int32_t shown = 0;
    for (const auto& icon : userCountIcons)
        if (icon.Get() != nullptr && icon->activeSelf()) ++shown;
    return shown;
}

// Makes exactly the first wanted icons visible, growing the list by copying the first one. Going
// from one icon to 3 creates two copies; going back to 1 switches those two off but keeps them for
// later. Without a first icon or a parent nothing is copied.
void UIWorldWarDescriptor::SetIcon(int32_t wanted) {
    Find();
    Motor::Transform* parent = userCountTransform.Get();
    Motor::GameObject* first = userCountIcons.empty() ? nullptr : userCountIcons.front().Get();
    if (first != nullptr && parent != nullptr)
        while (static_cast<int32_t>(userCountIcons.size()) < wanted)
            userCountIcons.emplace_back(Motor::Object::Instantiate(first, parent, false));
    for (int32_t i = 0; i < static_cast<int32_t>(userCountIcons.size()); ++i)
        if (Motor::GameObject* icon = userCountIcons[i].Get()) icon->SetActive(i < wanted);
}

// Fills the board for one side of the tile's battle. The previous subscription ends first, so news
// of an earlier tile's alliance can't overwrite this one. If that side has no appearance, the
// method returns before the board is activated.
void UIWorldWarDescriptor::Show(const Skarvo::Model::World::Tile& tile, bool attacker) {
    Find();
    EndSubscription();
    battleInfo = tile.BattleInfo();
    isAttacker = attacker;
    const auto appearance =
        battleInfo ? (attacker ? battleInfo->AttackerAppearance : battleInfo->DefenderAppearance) : nullptr;
    if (!appearance) return;
    if (Label* label = userName.Get()) label->SetLabel(appearance->Name().value_or(std::string()));
    SetIcon(1);
    if (AlliancePreferences* cache = AlliancePreferences::Instance()) {
        Motor::Ref<UIWorldWarDescriptor> self(this);
        unsubscribe =
            cache->Subscribe(appearance->AllianceID(), [self](const AlliancePreferences::DataPtr& data) {
                UIWorldWarDescriptor* board = self.Get();
                if (board == nullptr) return;
                // Name and flag are cleared on every notice, before the data is looked at, so that
                // missing data or alliance ID 0 leaves no trace of the alliance shown before.
                if (Label* label = board->allianceName.Get()) label->SetLabel("");
                UIAllianceFlagPreset* flag = board->FlagPreset.Get();
                if (flag != nullptr) flag->gameObject()->SetActive(false);
                if (!data || data->AllianceID == 0) return;
                if (Label* label = board->allianceName.Get())
                    label->SetLabel("[" + data->ShortName.value_or(std::string()) + "]");
                if (flag != nullptr) {
                    flag->gameObject()->SetActive(true);
                    flag->Bind(data->Flag.get());
                }
            });
    }
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

// Refreshes the estimated troop count for the given time, on the side chosen in Show. A board
// without battle info hides itself instead.
void UIWorldWarDescriptor::UpdateLayout(DateTime now) {
    if (!battleInfo) {
        Hide();
        return;
    }
    if (Label* label = count.Get())
        label->SetLabel(UITextExtension::AsCommaString(battleInfo->GetEstimatedTroopCount(isAttacker, now)));
}

// Dropping the battle info and the subscription together lets the board be shown again for another
// tile. Hiding an already hidden board is harmless, and the mark relies on that when it hides both
// boards.
void UIWorldWarDescriptor::Hide() {
    battleInfo.reset();
    gameObject()->SetActive(false);
    EndSubscription();
}

// ---- one mark ----

void UIWorldWarMark::LoadComponents() {
    // The search includes inactive children, since a board may be switched off in the template.
    // Only when no such component is found is one added to the named node.
    auto* status = gameObject()->GetComponentInChildren<UIWorldWarRepresentative>(true);
    if (status == nullptr)
        if (Motor::Transform* node = FindChild(StatusBoardNode, transform()))
            status = node->gameObject()->AddComponent<UIWorldWarRepresentative>();
    battleStatusBoard = status;
    if (status != nullptr) {
        Motor::Ref<UIWorldWarMark> self(this);
        status->Click.Add([self](void*, EventArgs<>&) {
            if (UIWorldWarMark* mark = self.Get()) mark->OnClick();
        });
    }
    auto* attacker = gameObject()->GetComponentInChildren<UIWorldWarDescriptor>(true);
    if (attacker == nullptr)
        if (Motor::Transform* node = FindChild(TroopBoardNode, transform()))
            attacker = node->gameObject()->AddComponent<UIWorldWarDescriptor>();
    attackerBoard = attacker;
    if (attacker != nullptr) {
        // One troop board is laid out in the prefab, and the defender's is a copy of it under the
        // mark.
        Motor::GameObject* copy = Motor::Object::Instantiate(attacker->gameObject(), transform(), false);
        defenderBoard = copy->GetOrAddComponent<UIWorldWarDescriptor>();
        // Both boards are placed relative to the mark's own anchored position: for a mark at (0,
        // 0) the attacker's lands at (250, -500) and the defender's at (-250, 0).
        const Motor::RectTransform* own = RectTransform();
        const Motor::Vector2 at = own != nullptr ? own->anchoredPosition() : Motor::Vector2();
        if (auto* rect = attacker->RectTransform())
            rect->SetAnchoredPosition(at + Motor::Vector2(250.0f, -500.0f));
        if (auto* rect = defenderBoard->RectTransform())
            rect->SetAnchoredPosition(at + Motor::Vector2(-250.0f, 0.0f));
        attacker->gameObject()->SetActive(false);
        copy->SetActive(false);
    }
    // The mark ends up inactive, that is free, until Attach gives it a target.
    gameObject()->SetActive(false);
}

// The battle's end time. MinValue stands for no battle, whether the model, its tile or the battle
// info is absent; callers compare against it instead of checking each of these.
DateTime UIWorldWarMark::DetachTime() const {
    const TileModel* model = targetModel.Get();
    const auto& tile = model != nullptr ? model->Tile() : nullptr;
    return tile && tile->BattleInfo() ? tile->BattleInfo()->EndTime : DateTime::MinValue;
}

void UIWorldWarMark::Attach(TileModel* model, DateTime now) {
    targetModel = model;
    // Activation comes before ShowBattleStatusBoard, which returns at once on an inactive mark.
    gameObject()->SetActive(true);
    ShowBattleStatusBoard();
    // The time left at this moment becomes the full gauge, so a battle joined halfway still starts
    // with a full bar. The target must already be set, because DetachTime reads it.
    totalTimeTicks = static_cast<float>((DetachTime() - now).Ticks());
    if (SoundManager::Verify())
        SoundManager::Instance()->Play2DEffectDoubleShot(StartSound, BattleSound, 1.0f);
}

// Frees the mark: the boards drop their battle and subscriptions, the target is forgotten and the
// inactive object becomes available to GetMark.
void UIWorldWarMark::Hide() {
    if (UIWorldWarDescriptor* board = attackerBoard.Get()) board->Hide();
    if (UIWorldWarDescriptor* board = defenderBoard.Get()) board->Hide();
    gameObject()->SetActive(false);
    targetModel.Reset();
    if (SoundManager::Verify()) SoundManager::Instance()->Stop2DEffect(BattleSound);
}

void UIWorldWarMark::UpdateData(DateTime now) {
    // A target whose battle has vanished gives MinValue, which lies before now, so this test hides
    // that mark too.
    if (targetModel.Get() == nullptr || DetachTime() < now) {
        Hide();
        return;
    }
    UIWorldWarRepresentative* status = battleStatusBoard.Get();
    // Only the visible side is refreshed: troop counts while the countdown is off, otherwise the
    // countdown and its gauge.
    if (status == nullptr || !status->gameObject()->activeSelf()) {
        if (UIWorldWarDescriptor* board = attackerBoard.Get()) board->UpdateLayout(now);
        if (UIWorldWarDescriptor* board = defenderBoard.Get()) board->UpdateLayout(now);
        return;
    }
    status->UpdateLayout((DetachTime() - now).Ticks(), totalTimeTicks);
}

void UIWorldWarMark::ShowTroopStatusBoard() {
    if (!gameObject()->activeSelf()) return;
    if (UIWorldWarRepresentative* status = battleStatusBoard.Get()) status->gameObject()->SetActive(false);
    const TileModel* model = targetModel.Get();
    const auto& tile = model != nullptr ? model->Tile() : nullptr;
    if (!tile) return;
    if (UIWorldWarDescriptor* board = attackerBoard.Get()) board->Show(*tile, true);
    if (UIWorldWarDescriptor* board = defenderBoard.Get()) board->Show(*tile, false);
}

// The way back from the troop boards. Free marks are left untouched by the first check, so the
// marker can call this on all its marks.
void UIWorldWarMark::ShowBattleStatusBoard() {
    if (!gameObject()->activeSelf()) return;
    if (UIWorldWarRepresentative* status = battleStatusBoard.Get()) status->gameObject()->SetActive(true);
    if (UIWorldWarDescriptor* board = attackerBoard.Get()) board->Hide();
    if (UIWorldWarDescriptor* board = defenderBoard.Get()) board->Hide();
}

void UIWorldWarMark::OnClick() {
    ShowTroopStatusBoard();
}

// ---- the marker ----

void UIWorldWarMarker::Awake() {
    UICanvasObject::Awake();
    if (Motor::Transform* item = FindChild("WarMark", transform())) {
        item->gameObject()->GetOrAddComponent<UIWorldWarMark>();
        item->gameObject()->SetActive(false);
        prefabItem = item->gameObject();
    }
    if (Motor::Canvas* canvas = UICanvas()) canvas->SetSortingOrder(-10);
    Motor::Vector2 size;
    if (Motor::RectTransform* rect = RectTransform()) {
        const Motor::Rect area = Motor::RectTransformUtility::WorldRect(*rect);
        size = Motor::Vector2(area.width, area.height);
    }
    // Falls back to the UI manager's screen size when the canvas rectangle has no width yet.
    if (size.x <= 0.0f && UIManager::Verify()) size = UIManager::Instance()->HalfScreenSize * 2.0f;
    // Stores half extents, as positions are measured from the canvas centre. The height loses 100
    // at both top and bottom: a 2048 by 1536 canvas gives (1024, 668).
    screenSize = Motor::Vector2(size.x / 2.0f, size.y / 2.0f - 100.0f);
}

// Reuses the first inactive mark and copies the template only when all are busy, so the list grows
// to the largest number shown at once. The returned mark is still inactive; the caller has to
// attach it. Null when the template was not found.
UIWorldWarMark* UIWorldWarMarker::GetMark() {
    for (auto& ref : marks)
        if (UIWorldWarMark* mark = ref.Get(); mark != nullptr && !mark->gameObject()->activeSelf())
            return mark;
    Motor::GameObject* templ = prefabItem.Get();
    if (templ == nullptr) return nullptr;
    Motor::GameObject* copy = Motor::Object::Instantiate(templ, transform(), false);
    auto* mark = copy->GetOrAddComponent<UIWorldWarMark>();
    mark->LoadComponents();
    marks.emplace_back(mark);
    return mark;
}

void UIWorldWarMarker::Attach(TileModel* model) {
    if (model == nullptr) return;
    // A model that already has an active mark is left alone, so repeated calls neither stack marks
    // nor restart the gauge and sounds.
    for (auto& ref : marks)
        if (UIWorldWarMark* mark = ref.Get();
            mark != nullptr && mark->gameObject()->activeSelf() && mark->TargetModel() == model)
            return;
    Skarvo::Model::User* user = Player();
    if (user == nullptr) return;
    if (UIWorldWarMark* mark = GetMark()) mark->Attach(model, user->Now());
}

void UIWorldWarMarker::ShowBattleStatusBoard() {
    for (auto& ref : marks)
        if (UIWorldWarMark* mark = ref.Get()) mark->ShowBattleStatusBoard();
}

void UIWorldWarMarker::UpdateMarkers() {
    for (auto it = marks.begin(); it != marks.end(); ++it) {
        UIWorldWarMark* mark = it->Get();
        if (mark == nullptr) {
            // Erasing invalidates the iterator, so the pass stops here. The marks after it wait
            // for the next call, which also removes at most one dead entry.
            marks.erase(it);
            return;
        }
        Skarvo::Model::User* user = Player();
        if (user == nullptr || !mark->gameObject()->activeSelf()) continue;
        const DateTime now = user->Now();
        const DateTime end = mark->DetachTime();
        // A battle ending exactly now is hidden here, while UpdateData hides only those already
        // past. MinValue goes to UpdateData, which hides the mark itself.
        if (end > DateTime::MinValue && end <= now)
            mark->Hide();
        else
            mark->UpdateData(now);
    }
}

void UIWorldWarMarker::UpdatePosition() {
    for (auto it = marks.begin(); it != marks.end(); ++it) {
        UIWorldWarMark* mark = it->Get();
        if (mark == nullptr) {
            marks.erase(it);
            return;
        }
        if (!mark->gameObject()->activeSelf()) continue;
        TileModel* model = mark->TargetModel();
        if (model == nullptr) {
            mark->Hide();
            continue;
        }
        // The projection is repeated on each call because the camera or the model may have moved.
        // ProjectToCanvas takes precedence over the UI manager when it is set.
        const Motor::Vector3 top = model->HudTopPosition();
        Motor::Vector2 at;
        if (ProjectToCanvas)
            at = ProjectToCanvas(top);
        else if (UIManager::Verify())
            at = UIManager::Instance()->GetWorldToScreenPostion(top);
        // Leaving the stored bounds frees the mark instead of merely moving it: with half extents
        // (1024, 668), a point at x = 1030 hides it. Its target is forgotten, so scrolling back
        // does not restore it; that takes another Attach.
        if (at.x > screenSize.x || at.y < -screenSize.y || at.x < -screenSize.x || at.y > screenSize.y) {
            mark->Hide();
            continue;
        }
        if (Motor::RectTransform* rect = mark->RectTransform()) rect->SetAnchoredPosition(at);
    }
}

} // namespace Tarnwick::Skarvo::Client
