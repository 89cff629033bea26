/*
 * Turns the alliance's stored battle logs into list rows. Opening the popup runs UpdateMailList,
 * whose callback reaches UpdateItemList; that copies the logs into AllianceBattleLogData, sorts
 * them and hands the shared list to the scroll. A row receives its entry in OnEnter and fills its
 * controls there, while its replay button reads the row's current Data at the moment of the click.
 * Register ties the popup to its screen name and reuses one instance as long as it exists.
 */
#include "battle/AllianceBattleLogPopup.h"

#include <algorithm>
#include <utility>

#include "app/scenes/Scene.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/UILayer.h"
#include "battle/BattleReplayScene.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/MagicValue.h"
#include "engine/GameObject.h"
#include "hud/ScreenOpeners.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceBattleLog.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/user/User.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Accepts null, so a control that was not found is skipped and the rest of the row still gets
// filled.
void Show(Motor::Component* control, bool shown) {
    if (control != nullptr) control->gameObject()->SetActive(shown);
}

} // namespace

// Copies the values out, so a row does not depend on the model's log object. Absent names become
// empty strings, which NameWithTag can take: an empty alliance name simply yields no brackets.
AllianceBattleLogData::AllianceBattleLogData(const Model::AllianceBattleLog& log)
    : BattleID(log.BattleID()), IsAttacker(log.IsAttacker()), IsWinner(log.Won()),
      HostUserName(log.HostUserName().value_or(std::string())),
      VictimAllianceName(log.OpponentAllianceName().value_or(std::string())),
      VictimUserName(log.OpponentUserName().value_or(std::string())), BattleEndTime(log.BattleTime()) {}

// ---- A row ----

void AllianceBattleLogItem::Initialize() {
    // OnEnter calls this for each entry, but the lookup and the button binding are needed once.
    // The copy constructor leaves `found` false, so a copied row finds its own controls and binds
    // the action to itself, not to its source.
    if (found) return;
    found = true;
    Motor::Transform* root = transform();
    winIcon = FindChild("Icon_Win", root);
    loseIcon = FindChild("Icon_Lose", root);
    attackIcon = FindChild("Icon_Arrow_Win", root);
    attackedIcon = FindChild("Icon_Arrow_Lose", root);
    allyNameLabel = FindLabel("Ally", root);
    enemyNameLabel = FindLabel("Enemy", root);
    timeLabel = FindLabel("Text", root);
    replayButton = FindButton("Btn", root);
    if (Button* b = replayButton.Get()) b->SetAction([this](void*, EventArgs<>&) { OnClickReplay(); });
}

std::string AllianceBattleLogItem::NameWithTag(const std::string& shortName, const std::string& userName) {
    return shortName.empty() ? userName : "[" + shortName + "]" + userName;
}

// Sets both icons, as SetWin does, so a row that is filled again keeps nothing from its former
// entry.
void AllianceBattleLogItem::SetAttack(bool isAttack) {
    Show(attackIcon.Get(), isAttack);
    Show(attackedIcon.Get(), !isAttack);
}

void AllianceBattleLogItem::SetWin(bool isWin) {
    Show(winIcon.Get(), isWin);
    Show(loseIcon.Get(), !isWin);
}

void AllianceBattleLogItem::SetAllyName(const std::string& allianceShortName, const std::string& userName) {
    if (Label* l = allyNameLabel.Get()) l->SetLabel(NameWithTag(allianceShortName, userName));
}

void AllianceBattleLogItem::SetEnemyName(const std::string& allianceShortName, const std::string& userName) {
    if (Label* l = enemyNameLabel.Get()) l->SetLabel(NameWithTag(allianceShortName, userName));
}

void AllianceBattleLogItem::SetTime(DateTime time) {
    Controller::GameController* game = Controller::RunningGame();
    // Without a running game or user, now equals the battle time and the label shows an age of 0
    // seconds. Otherwise the division drops fractions: 90.7 seconds become 90.
    const DateTime now = game != nullptr && game->CurrentUser() ? game->CurrentUser()->Now() : time;
    const int64_t seconds = (now - time).Ticks() / TimeSpan::TicksPerSecond;
    if (Label* l = timeLabel.Get()) l->SetLabel(UITextExtension::AsTimeText(seconds));
}

void AllianceBattleLogItem::OnEnter(const AllianceBattleLogDataPtr& data) {
    Initialize();
    if (!data) return;
    SetAttack(data->IsAttacker);
    SetWin(data->IsWinner);
    std::string shortName;
    // The log carries no tag for the own side, so it is taken from the alliance the player is in
    // now; outside an alliance the name stands alone.
    if (Controller::GameController* game = Controller::RunningGame();
        game != nullptr && game->Alliance().Joined())
        shortName = game->Alliance().Alliance()->General().ShortName().value_or(std::string());
    SetAllyName(shortName, data->HostUserName);
    SetEnemyName(data->VictimAllianceName, data->VictimUserName);
    SetTime(data->BattleEndTime);
}

void AllianceBattleLogItem::OnClickReplay() {
    // The local shared pointer keeps the entry alive through the call even if the row gets another
    // one.
    const AllianceBattleLogDataPtr data = Data;
    Controller::GameController* game = Controller::RunningGame();
    if (!data || game == nullptr) return;
    // The limit itself still plays: with an expiry value of 100, 100 elapsed seconds pass and 101
    // throw.
    const int32_t elapsed = TimeHelper::ElapsedSeconds(data->BattleEndTime, TimeHelper::Now());
    // A missing constant reads as -1: every battle then counts as expired.
    if (elapsed > Model::MagicValue::Get("magic.InitValue.ReplayExpirationDate"))
        throw SkarvoException(ExceptionCode::BattleReplayExpired);
    BattleReplayScene::FetchAndEnter(*game, data->BattleID, data->IsWinner);
}

// ---- The popup ----

void AllianceBattleLogPopup::Register(ScreenOpeners& openers) {
    if (openers.Has(AllianceBattleLogScreen)) return;
    openers.Register(AllianceBattleLogScreen, [](const std::string&) {
        // Shared by all calls of the opener. When the popup it refers to is gone, Get gives null
        // and a new one is loaded under the current scene's layer.
        static Motor::Ref<AllianceBattleLogPopup> made;
        AllianceBattleLogPopup* popup = made.Get();
        if (popup == nullptr) {
            Scene* scene = SceneManager::Verify() ? SceneManager::Instance()->CurrentScene() : nullptr;
            UILayer* layer = scene != nullptr ? scene->PopupLayer() : nullptr;
            if (layer == nullptr || !UIManager::Verify()) return;
            popup =
                UIManager::Instance()->LoadPopupUI<AllianceBattleLogPopup>(Path, layer->transform(), true);
            if (popup == nullptr) return;
            made = popup;
        }
        // An open popup is left alone, so asking for the screen again sends no second request for
        // logs.
        if (!popup->IsOpen) popup->OpenPopupMenu();
    });
}

void AllianceBattleLogPopup::Awake() {
    FullPopupBase::Awake();
    // The row prefab and type have to be set before UpdateItemList passes data. Without a "Scroll
    // View" node `scroll` stays empty and the list is built but not displayed.
    if (Motor::Transform* node = FindChild("Scroll View", transform())) {
        auto* rows = node->gameObject()->GetOrAddComponent<AllianceBattleLogScroll>();
        rows->SetItemPrefabPath(AllianceBattleLogItem::Path);
        rows->SetRowType<AllianceBattleLogItem>();
        scroll = rows;
    }
}

void AllianceBattleLogPopup::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    UpdateMailList();
}

void AllianceBattleLogPopup::UpdateMailList() {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return;
    // The answer may come after the popup was destroyed, so the callback holds a Ref and checks it
    // instead of capturing `this`. Until it runs, the rows of the previous opening remain.
    Motor::Ref<AllianceBattleLogPopup> self(this);
    game->Alliance().UpdateBattleLog([self] {
        if (AllianceBattleLogPopup* popup = self.Get()) popup->UpdateItemList();
    });
}

void AllianceBattleLogPopup::UpdateItemList() {
    // Emptied in place: the vector stays the same object that InitData and Logs hand out.
    logs->clear();
    Controller::GameController* game = Controller::RunningGame();
    if (game != nullptr && game->Alliance().Joined())
        for (const auto& [key, log] : game->Alliance().Alliance()->World().BattleLogs())
            if (log) logs->push_back(std::make_shared<AllianceBattleLogData>(*log));
    // Stable, so battles with equal end times keep the order of the model's container.
    std::stable_sort(logs->begin(), logs->end(),
                     [](const AllianceBattleLogDataPtr& a, const AllianceBattleLogDataPtr& b) {
                         return a->BattleEndTime > b->BattleEndTime;
                     });
    if (AllianceBattleLogScroll* rows = scroll.Get()) {
        if (logs->empty())
            rows->ClearItems();
        else
            rows->InitData(logs);
    }
}

} // namespace Tarnwick::Skarvo::Client
