/*
 * Plays a finished battle back from its log. Enter stores the log and its outcome in statics and
 * changes the scene; StartSequence then builds the field and the HUD and queues the turns,
 * BattleStart plays the first and Process the rest. A turn places its participants, casts the
 * queued hero skills, applies movements and attacks and waits for its share of the timeline.
 * Models is the state these steps share: armies are found by tile and changed in place, so turns
 * must run in the log's order. UI parts are made on demand and may be null.
 */
#include "battle/BattleReplayScene.h"

#include <algorithm>

#include "app/assets/AssetAssist.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/SceneServices.h"
#include "app/scenes/UILayer.h"
#include "app/sound/SoundManager.h"
#include "battle/ReplayModels.h"
#include "battle/SkillFxDirection.h"
#include "battle/UIBattleReplay.h"
#include "battle/UIParticipants.h"
#include "battle/UIReplayModelMarker.h"
#include "battle/UISituationBoard.h"
#include "controllers/GameController.h"
#include "controllers/GamePresenter.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "core/StringFormat.h"
#include "data/HellGate.h"
#include "data/MagicValue.h"
#include "data/Monster.h"
#include "data/SkillData.h"
#include "data/ToastTrait.h"
#include "data/Troop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Null when no UI manager exists; callers check it and go on without that part of the display.
UIManager* UI() {
    return UIManager::Verify() ? UIManager::Instance() : nullptr;
}

// Constants are stored in hundredths: 150 gives 1.5. A missing constant reads as -1 and gives
// -0.01, which the time getters raise to 0.
float HundredthsOf(std::string_view key) {
    return static_cast<float>(Model::MagicValue::Get(key)) * 0.01f;
}

} // namespace

// ---- entry ----

std::shared_ptr<const BattleReplayScene::BattleLog>& BattleReplayScene::ReplayLog() {
    // Static because Enter fills it before the scene that reads it exists.
    static std::shared_ptr<const BattleLog> log;
    return log;
}

bool& BattleReplayScene::isSuccess() {
    static bool success = false;
    return success;
}

std::string& BattleReplayScene::sceneName() {
    // Holds the player battlefield until Enter names another scenery.
    static std::string name(PlayerBattleSceneName);
    return name;
}

int32_t& BattleReplayScene::battleAttackSpeed() {
    // The value lives in ReplayAttackSpeed, so the number set in StartSequence is also seen by
    // code that reads it there.
    return ReplayAttackSpeed::Value();
}

void BattleReplayScene::Enter(std::shared_ptr<const BattleLog> log, bool success, std::string scenery) {
    // The three statics must be set before ChangeScene, since the new scene reads them while it
    // starts and ends.
    ReplayLog() = std::move(log);
    isSuccess() = success;
    sceneName() = std::move(scenery);
    if (SceneManager::Verify()) SceneManager::Instance()->ChangeScene<BattleReplayScene>();
}

// Accepts null, so the answer of a failed fetch can be passed in directly.
bool BattleReplayScene::IsPlayable(const BattleLog* log) {
    return log != nullptr && log->turns && !log->turns->IsEmpty();
}

std::string_view BattleReplayScene::FieldOf(const BattleLog& log) {
    bool hunt = false;
    if (log.turns)
        for (const auto& turn : *log.turns) {
            if (!turn || !turn->participants) continue;
            for (const auto& side : *turn->participants) {
                if (!side || !side->IsMonster()) continue;
                // A hell gate decides at once, while an ordinary monster is just remembered,
                // because a later turn may still bring a gate. A log with a monster in turn 1 and
                // a gate in turn 3 gets the hell gate field. IsMonster is tested first, so a
                // player's ID is not compared with the limit.
                if (side->UserID() >= HellgateUserID) return HellgateBattleSceneName;
                hunt = true;
            }
        }
    return hunt ? MonsterBattleSceneName : PlayerBattleSceneName;
}

void BattleReplayScene::FetchAndEnter(Controller::GameController& game, int64_t battleID, bool success) {
    // The callback holds `game` by reference, so the controller has to live until the answer
    // arrives.
    game.World().GetBattleLog(battleID, [&game, success](std::shared_ptr<BattleLog> log) {
        if (!IsPlayable(log.get())) {
            // Nothing to play: the replay would open on an empty field and wait for nothing.
            LogAssist::Warning(
                "BattleReplay: the battle log is missing or has no turns; the replay is not entered");
            if (auto& toast = game.Presenter().ShowToast) toast(Model::ToastTrait::ReplyExpired, "", "", 0);
            return;
        }
        // Computed ahead of the call because the order in which arguments are evaluated is
        // unspecified: the move could empty `log` before FieldOf reads it.
        const std::string field(FieldOf(*log));
        Enter(std::move(log), success, field);
    });
}

// ---- lazily made parts ----

UIReplayModelMarker* BattleReplayScene::ModelMarker() {
    // Tried again on each call while there is no marker, so a layer that appears later is still
    // used.
    if (modelMarker.Get() == nullptr) {
        UIManager* ui = UI();
        UILayer* layer = PopupLayer();
        if (ui != nullptr && layer != nullptr)
            modelMarker = ui->LoadUI<UIReplayModelMarker>(UIReplayModelMarker::Path, layer->transform());
    }
    return modelMarker.Get();
}

UISituationBoard* BattleReplayScene::SitualtionBoard() {
    if (situationBoard.Get() == nullptr) {
        UIManager* ui = UI();
        UILayer* layer = PopupLayer();
        if (ui != nullptr && layer != nullptr) {
            UISituationBoard* board =
                ui->LoadUI<UISituationBoard>(UISituationBoard::Path, layer->transform());
            if (board != nullptr) {
                // The board stays hidden while the replay books arrivals and losses on it;
                // CallSituationBoard opens it. It is stored in the member only after LoadUI, so
                // other callers get a prepared board.
                board->gameObject()->SetActive(false);
                board->LoadUI();
                situationBoard = board;
            }
        }
    }
    return situationBoard.Get();
}

UIActiveSkillInformation* BattleReplayScene::ActiveSkillInfo() {
    if (activeSkillInfo.Get() == nullptr) {
        UIManager* ui = UI();
        UILayer* layer = PopupLayer();
        if (ui != nullptr && layer != nullptr) {
            activeSkillInfo =
                ui->LoadUI<UIActiveSkillInformation>(UIActiveSkillInformation::Path, layer->transform());
            // Starts hidden; PlayHeroSkill shows it for the cast of one hero.
            if (UIActiveSkillInformation* card = activeSkillInfo.Get()) card->Hide();
        }
    }
    return activeSkillInfo.Get();
}

float BattleReplayScene::ProjectileTime() {
    // A negative value means not read yet. Clamping at 0 therefore does two things: it prevents
    // negative waits and stops a missing constant from being looked up again on each call. The two
    // getters below work alike.
    if (projectileTime < 0)
        projectileTime = std::max(HundredthsOf("magic.InitValue.HeroSkillProjectileTime"), 0.0f);
    return projectileTime;
}

float BattleReplayScene::FireSkillTime() {
    if (fireSkillTime < 0) fireSkillTime = std::max(HundredthsOf("magic.InitValue.HeroSkillPlayTime"), 0.0f);
    return fireSkillTime;
}

float BattleReplayScene::SkillPopupDelayTime() {
    if (skillPopupDelayTime < 0)
        skillPopupDelayTime = std::max(HundredthsOf("magic.InitValue.HeroSkillUIPopUpDelayTime"), 0.0f);
    return skillPopupDelayTime;
}

// ---- hooks ----

void BattleReplayScene::Awake() {
    // The loading display stays up until StartSequence has built the field and queued the turns.
    if (auto& show = SceneServices::Current().RequestShowLoading) show();
    Models.clear();
    Turns.clear();
    heroSkillQueues.clear();
    SkillFxDirections.clear();
    Scene::Awake();
}

Motor::Routine BattleReplayScene::StartSequence() {
    if (SoundManager::Verify()) SoundManager::Instance()->PlayBGM("BGM_Battle");
    // Set before BattleStart creates the first models.
    battleAttackSpeed() = Model::MagicValue::Get("magic.InitValue.TroopAttackCoolDownTick");
    co_await Scene::StartSequence();
    co_await LoadSceneAssetAsync(sceneName(), true);

    // Searched after the scenery has loaded, so a camera that comes with it can be found.
    if (Motor::GameObject* cameraObject = Motor::GameObject::Find("Main Camera")) {
        if (auto* camera = cameraObject->GetComponent<TouchCamera>())
            if (UIManager* ui = UI()) ui->Set3DCamera(camera);
        // The battle's sounds are heard from its camera.
        if (auto& attach = SceneServices::Current().AttachAudioListener) attach(cameraObject->transform());
    }
    if (UIManager* ui = UI())
        if (UILayer* main = MainLayer())
            HUD = ui->LoadUI<UIBattleReplay>(BattleReplayUIPath, main->transform());
    if (UIBattleReplay* hud = HUD.Get()) {
        auto store = std::make_unique<UIBattleReplay::EventStore>();
        // The HUD owns this store and calls back into the scene through it, so the HUD must not
        // fire it after the scene is gone.
        store->CallSituationBoard = [this] { CallSituationBoard(); };
        hud->EventStoreHandle = std::move(store);
    }
    // Parent of all army and monster models; it has to exist before BattleStart places the first
    // ones.
    Motor::GameObject* field = Motor::GameObject::Create("(BattleField)");
    field->transform()->SetParent(transform(), false);
    BattleField = field->transform();
    IsHunt = false;
    // Copies the turn pointers into a queue. Playing empties the queue and leaves the stored log
    // whole. Null turns are dropped here, so the players below can dereference what they take.
    if (const auto& log = ReplayLog(); log && log->turns)
        for (const auto& turn : *log->turns)
            if (turn) Turns.push_back(turn);
    // The zero point of the timeline: the first wait is measured from tick 1.
    PrevTurnTime = GetTurnTimeByTick(1);
    if (auto& hide = SceneServices::Current().RequestHideLoading) hide();
    ReadyToHandler = true;
    // Awaited, so Process cannot take the second turn while the first is still playing.
    co_await BattleStart();
    StartCoroutine(Process());
}

void BattleReplayScene::LateUpdate() {
    // The first call also creates the marker if no army has done so yet.
    if (UIReplayModelMarker* marker = ModelMarker()) marker->UpdatePosition();
}

// ---- timeline ----

Motor::Routine BattleReplayScene::BattleStart() {
    // With nothing queued the opening is skipped, and Process goes straight to its closing wait.
    if (Turns.empty()) co_return;
    std::shared_ptr<BattleLog::Turn> turn = Turns.front();
    Turns.pop_front();
    // False because these are the armies present from the start: no join message and no
    // reinforcement display.
    UpdateParticipants(*turn, false);
    co_await Motor::WaitForSeconds(1.0f);
    if (UIBattleReplay* hud = HUD.Get()) co_await hud->BattleStart();
    co_await PlayHeroSkill();
    const float wait = BattleUpdate(*turn);
    if (wait > 0) co_await Motor::WaitForSeconds(wait);
    PrevTurnTime = GetTurnTimeByTick(turn->TurnNo());
    for (auto& held : Models)
        if (ReplayModel* model = held.Get()) model->AdditionalTroopsCount = 0;
}

// The order inside a turn matters. Newcomers are placed first so that skills and attacks can find
// them on their tiles, and skills come before attacks because they change the counts the attacks
// meet.
Motor::Routine BattleReplayScene::Process() {
    while (true) {
        // The last turn stays visible for five seconds before the result is shown.
        if (Turns.empty()) {
            co_await Motor::WaitForSeconds(5.0f);
            Stop();
            co_return;
        }
        std::shared_ptr<BattleLog::Turn> turn = Turns.front();
        Turns.pop_front();
        UpdateParticipants(*turn, true);
        UpdateTroopCountDirection();
        co_await PlayHeroSkill();
        const float wait = BattleUpdate(*turn);
        if (wait > 0) co_await Motor::WaitForSeconds(wait);
        // Moved forward only after BattleUpdate has used the old value; set earlier, the
        // difference and with it the wait would be 0.
        PrevTurnTime = GetTurnTimeByTick(turn->TurnNo());
    }
}

// Brings a turn's new armies and heroes into the replay. Troops go to the field at once, heroes
// into heroSkillQueues for the PlayHeroSkill call that follows. isJoin marks reinforcements
// arriving after the opening turn.
void BattleReplayScene::UpdateParticipants(const BattleLog::Turn& turn, bool isJoin) {
    if (!turn.participants) return;
    UIBattleReplay* hud = HUD.Get();
    for (const auto& participant : *turn.participants) {
        if (!participant) continue;
        const std::string name = participant->UserName().value_or("");
        if (hud != nullptr) {
            if (participant->IsAttacker()) {
                hud->SetOffenseCampName("", name);
                hud->InsertOffenseParticipantHeroItem(*participant, IsHunt);
            } else {
                hud->SetDefenseCampName("", name);
                hud->InsertDefenseParticipantHeroItem(*participant, IsHunt);
            }
            if (isJoin) hud->JoinUserMessage(name);
        }
        const auto* troops = participant->newTroops.get();
        // Hell gates also report IsMonster, so they must be caught before the plain monster case.
        // They fight with troops, hence AddTroops with the last flag set, whereas other monsters
        // get a monster model.
        if (participant->IsMonster() && participant->UserID() >= HellgateUserID) {
            AddTroops(participant->UserID(), name, troops, participant->IsAttacker(), isJoin, true);
            if (const auto gate = Model::HellGate::Get(participant->UserID())) {
                // Replaces the user name set above by the gate's level, for example "Lv.3
                // Hellgate".
                if (hud != nullptr)
                    hud->SetDefenseCampName("", StringFormat::Format("Lv.{0} Hellgate", {gate->Level()}));
            } else {
                LogAssist::Warning(
                    StringFormat::Format("BattleReplay: no hell gate {0}", {participant->UserID()}));
            }
        } else if (participant->IsMonster()) {
            // Stays set for the rest of the replay and influences which skill ChooseHeroSkill
            // picks.
            IsHunt = true;
            AddMosnter(troops);
        } else {
            AddTroops(participant->UserID(), name, troops, participant->IsAttacker(), isJoin, false);
        }
        // Heroes without actions have nothing to cast and are not queued.
        if (participant->newHeroes)
            for (const auto& arrival : *participant->newHeroes)
                if (arrival && arrival->HasActions())
                    heroSkillQueues.push_back(
                        std::make_shared<HeroFactor>(participant->IsAttacker(), name, "", arrival));
        UpdateCampPower();
    }
}

// Looks for an army that the placement reinforces, lets AddTroop enlarge it or create a new one,
// and books the units on the situation board under their owner. A null list is allowed; unknown
// troop IDs are logged and skipped.
void BattleReplayScene::AddTroops(int32_t userID, const std::string& ownerName,
                                  const BattleLog::Participant::TroopList* placements, bool isAttacker,
                                  bool isJoin, bool isHellgate) {
    if (placements == nullptr) return;
    for (const auto& placement : *placements) {
        if (!placement) continue;
        const auto troop = Model::Troop::Get(placement->TroopID());
        if (!troop) {
            LogAssist::Warning(StringFormat::Format("BattleReplay: no troop {0}; placement skipped",
                                                    {placement->TroopID()}));
            continue;
        }
        ReplayModel* found = nullptr;
        for (auto& held : Models)
            if (ReplayModel* model = held.Get();
                model != nullptr && model->Equals(placement->Location(), *troop)) {
                found = model;
                break;
            }
        // A match that is no troop model, such as a monster, cannot be reinforced; with null
        // AddTroop makes a new model.
        if (dynamic_cast<BaseTroopModel*>(found) == nullptr) found = nullptr;
        ReplayModel* model = nullptr;
        switch (troop->Category()) {
        case Model::TroopCategory::Dragon:
            model = AddTroop<DragonModel>(found, troop, placement->Count(), placement->Location(), isAttacker,
                                          isJoin, isHellgate);
            break;
        case Model::TroopCategory::Golem:
            model = AddTroop<GolemModel>(found, troop, placement->Count(), placement->Location(), isAttacker,
                                         isJoin, isHellgate);
            break;
        default:
            model = AddTroop<TroopsModel>(found, troop, placement->Count(), placement->Location(), isAttacker,
                                          isJoin, isHellgate);
            break;
        }
        // Booked per owner as well as per troop, since several players' units can end up in one
        // model.
        if (UISituationBoard* board = SitualtionBoard())
            board->AddedUnitCount(isAttacker, userID, ownerName,
                                  model != nullptr ? model->IconName() : std::string(), troop->ID(),
                                  placement->Count(), "");
    }
}

// With a model of class T the count is added to it; with null or another class a new object is
// created, placed under BattleField, registered in Models and given a marker. The last four calls
// run in both cases.
template <class T>
T* BattleReplayScene::AddTroop(ReplayModel* model, const std::shared_ptr<const Model::Troop>& troop,
                               int32_t count, Coordinate location, bool isAttacker, bool isJoin,
                               bool isHellgate) {
    T* troopModel = dynamic_cast<T*>(model);
    if (troopModel == nullptr) {
        // A reinforcing placement that matched a model of another kind (same tile, category and tier parity)
        // cannot happen: the category picks the class. A new model stands for it.
        Motor::GameObject* object = Motor::GameObject::Create(location.ToString());
        object->transform()->SetParent(BattleField.Get(), false);
        troopModel = object->AddComponent<T>();
        troopModel->Initialize(location, isAttacker);
        troopModel->SetTroopData(troop);
        troopModel->SetIsHellgateModel(isHellgate);
        Models.emplace_back(troopModel);
        InsertMarker(troopModel, isAttacker);
    }
    // Only reinforcements feed the increase display; the opening line-up arrives with isJoin
    // false.
    if (isJoin) troopModel->IncleaseUnitDirectionCount(count);
    troopModel->UpdateUnitCount(count);
    troopModel->Create();
    return troopModel;
}

void BattleReplayScene::AddMosnter(const BattleLog::Participant::TroopList* placements) {
    if (placements == nullptr) return;
    for (const auto& placement : *placements) {
        if (!placement) continue;
        // In a monster's placement TroopID is looked up in the monster table, not among the
        // troops.
        const auto monster = Model::Monster::Get(placement->TroopID());
        if (!monster) {
            LogAssist::Warning(StringFormat::Format("BattleReplay: no monster {0}; placement skipped",
                                                    {placement->TroopID()}));
            continue;
        }
        // The reach selects the class: a monster with range 4 is a MonsterReplayModel, one with
        // range 5 a RangeMonsterReplayModel.
        if (monster->MaxAttackRange() <= 4)
            AddMonsterModel<MonsterReplayModel>(*placement, monster);
        else
            AddMonsterModel<RangeMonsterReplayModel>(*placement, monster);
        if (UIBattleReplay* hud = HUD.Get()) hud->SetDefenseCampName("", monster->Name());
    }
}

template <class T>
T* BattleReplayScene::AddMonsterModel(const BattleLog::TroopPlacement& placement,
                                      const std::shared_ptr<const Model::Monster>& monster) {
    T* model = nullptr;
    for (auto& held : Models)
        if (ReplayModel* m = held.Get(); m != nullptr && m->Location == placement.Location()) {
            // The search ends at the first model on the tile. If that is not a T, the cast gives
            // null and a new model is created.
            model = dynamic_cast<T*>(m);
            break;
        }
    if (model == nullptr) {
        Motor::GameObject* object = Motor::GameObject::Create(placement.Location().ToString());
        object->transform()->SetParent(BattleField.Get(), false);
        model = object->AddComponent<T>();
        // Monsters stand on the defending side, hence false.
        model->Initialize(placement.Location(), false);
        model->Monster = monster;
        Models.emplace_back(model);
        if (UIReplayModelMarker* marker = ModelMarker()) marker->InsertMonsterMark(model, placement.Count());
    }
    // For a monster the placement's count is its hit points. UpdateCampPower divides the remaining
    // TroopsCount by this number.
    MonsterOriginHP = placement.Count();
    MonsterPower = monster->BattlePower();
    model->TroopsCount += placement.Count();
    model->Create();
    return model;
}

void BattleReplayScene::InsertMarker(ReplayModel* model, bool isAttack) {
    if (UIReplayModelMarker* marker = ModelMarker()) marker->Insert(model, isAttack);
}

void BattleReplayScene::UpdateTroopCountDirection() {
    for (auto& held : Models)
        if (ReplayModel* model = held.Get(); model != nullptr && model->TroopsCount > 0)
            model->PlayIncleaseDirection();
}

// Returns the first match in the order of Models, or null. Beaten armies remain in the list, so
// with 0 and 30 units on one tile withTroops = true finds the 30, while false may return the empty
// one.
ReplayModel* BattleReplayScene::FindModelAt(Coordinate location, bool withTroops) const {
    for (const auto& held : Models)
        if (ReplayModel* model = held.Get();
            model != nullptr && model->Location == location && (!withTroops || model->TroopsCount >= 1))
            return model;
    return nullptr;
}

// Applies the turn to each living model, its movements first and its attacks after, so From of an
// attack is compared with the tile reached in this turn. The result is the time to wait before the
// next turn.
float BattleReplayScene::BattleUpdate(const BattleLog::Turn& turn) {
    for (size_t i = 0; i < Models.size(); ++i) {
        ReplayModel* model = Models[i].Get();
        if (model == nullptr || model->TroopsCount < 1) continue;
        if (turn.movements)
            for (const auto& movement : *turn.movements) {
                if (model->TroopsCount < 1) break;
                if (!movement || movement->From() != model->Location) continue;
                model->SetLocation(movement->To());
                model->Move(movement->To());
            }
        if (turn.attacks)
            for (const auto& attack : *turn.attacks) {
                // Tested again for each attack because an earlier one may have used up the model's
                // troops.
                if (model->TroopsCount < 1) break;
                if (!attack || attack->From() != model->Location) continue;
                ReplayModel* target = FindModelAt(attack->To(), true);
                if (target == nullptr) {
                    LogAssist::Warning("Not Found Replay targetModel. == Rreplay Scene Move Update Loop");
                    continue;
                }
                // The situation board is kept by user and troop type, so it needs this detailed
                // list; the model itself only takes the total in Attack.
                if (const auto& fallen = attack->DetailFallenCount())
                    if (UISituationBoard* board = SitualtionBoard())
                        for (const auto& [userID, troops] : *fallen)
                            for (const auto& [troopID, count] : troops)
                                board->SubtractUnitCount(target->IsOffense, userID, troopID, count, "");
                model->Attack(target, attack->Count());
                UpdateCampPower();
            }
    }
    // With the previous turn at 2.0 and this one at 3.5 the result is 1.5. Callers skip the wait
    // when it is not positive.
    return GetTurnTimeByTick(turn.TurnNo()) - PrevTurnTime;
}

void BattleReplayScene::UpdateCampPower() {
    int32_t offense = 0;
    int32_t defense = 0;
    for (auto& held : Models) {
        ReplayModel* model = held.Get();
        if (model == nullptr) continue;
        if (model->IsOffense)
            offense += model->TroopsCount;
        else
            defense += model->TroopsCount;
        if (model->Category() == Model::TroopCategory::Monster) {
            // A monster's gauge shows its battle power scaled by the points left: power 5000 with
            // 50 of 200 left gives 1250. The test for 0 avoids a division by zero before a
            // strength is known.
            const float share = MonsterOriginHP != 0 ? static_cast<float>(model->TroopsCount) /
                                                           static_cast<float>(MonsterOriginHP)
                                                     : 0.0f;
            defense = static_cast<int32_t>(static_cast<float>(MonsterPower) * share);
        }
    }
    if (UIBattleReplay* hud = HUD.Get()) hud->SetBattlePowerGauge(offense, defense);
}

// Empties the hero queue one cast at a time; the turn's attacks wait until it returns. For each
// hero it shows the cast, plays the actions one after another and then books the losses.
Motor::Routine BattleReplayScene::PlayHeroSkill() {
    while (!heroSkillQueues.empty()) {
        std::shared_ptr<HeroFactor> factor = heroSkillQueues.front();
        const auto& arrival = factor->Arrival();
        SkillPtr skill = arrival ? ChooseHeroSkill(*arrival, IsHunt, true) : nullptr;
        if (!skill) {
            // A hero without any skill of its family in the table: nothing to cast.
            LogAssist::Warning("BattleReplay: the arriving hero has no skill; its actions are skipped");
            // Needed before continue: otherwise the loop would meet the same hero again without
            // end.
            heroSkillQueues.pop_front();
            continue;
        }
        UIBattleReplay* hud = HUD.Get();
        UIActiveSkillInformation* card = nullptr;
        // The card is shown if the HUD's option allows it, and also when there is no HUD to ask.
        if (hud == nullptr || hud->IsActiveSkillDirection()) {
            card = ActiveSkillInfo();
            if (card != nullptr) card->Show(*factor, skill);
        }
        if (hud != nullptr) co_await hud->PlayHeroSkill(arrival, skill, SkillPopupDelayTime());
        if (card != nullptr) card->Hide();
        if (arrival->actions) {
            const bool hasProjectile = !skill->Projectile().empty();
            for (const auto& action : *arrival->actions) {
                if (!action) continue;
                // Emptied armies count as targets too, since the log may name a tile whose troops
                // are already gone.
                ReplayModel* target = FindModelAt(action->Target(), false);
                if (!hasProjectile) {
                    // FireSkill ignores a null target, and the wait still follows, so the rhythm
                    // of the skills stays the same.
                    FireSkill(target, skill->ID(), action->Count());
                    co_await Motor::WaitForSeconds(FireSkillTime());
                    continue;
                }
                if (target == nullptr) {
                    LogAssist::Warning(
                        "BattleReplay: a skill projectile has no target model; the action is skipped");
                    co_await Motor::WaitForSeconds(FireSkillTime());
                    continue;
                }
                Motor::Transform* copy =
                    AssetAssist::Instantiate(FxDirection::EffectPathOf(skill->Projectile()), transform());
                if (copy == nullptr) {
                    // No projectile to fly: the hit lands at once, so the skill still counts.
                    LogAssist::Warning(StringFormat::Format(
                        "BattleReplay: no projectile {0}; the hit lands at once", {skill->Projectile()}));
                    FireSkill(target, skill->ID(), action->Count());
                    co_await Motor::WaitForSeconds(FireSkillTime());
                    continue;
                }
                auto* fx = copy->gameObject()->GetOrAddComponent<SkillFxDirection>();
                // Kept here while it flies; CompleteProjectile removes it.
                SkillFxDirections.emplace_back(fx);
                // The flight time, target, skill and damage are all set before the coroutine
                // waits. CompleteProjectile reads the last three back from the effect when it
                // expires.
                fx->FxTime = ProjectileTime();
                fx->ExpireEvent.Add([this](void* sender, EventArgs<>&) {
                    CompleteProjectile(static_cast<SkillFxDirection*>(sender));
                });
                fx->SetReplayModel(target);
                fx->SkillId = skill->ID();
                fx->Damage = action->Count();
                // Covers both the flight and the hit that follows: 0.5 and 1.0 make 1.5 seconds
                // before the next action.
                co_await Motor::WaitForSeconds(FireSkillTime() + ProjectileTime());
            }
        }
        if (const auto& fallen = arrival->DetailFallenCount())
            if (UISituationBoard* board = SitualtionBoard())
                for (const auto& [userID, troops] : *fallen)
                    for (const auto& [troopID, count] : troops)
                        board->SubtractUnitCount(userID, troopID, count, "");
        // The queue can change while the coroutine waits, as Awake clears it. Removing the front
        // only if it is still this hero avoids dropping another one.
        if (!heroSkillQueues.empty() && heroSkillQueues.front() == factor) heroSkillQueues.pop_front();
    }
    UpdateCampPower();
}

// Lands one skill hit. A null target or an unknown skill does nothing. The effect and its sound
// are optional, but the damage is applied even when no effect could be made.
void BattleReplayScene::FireSkill(ReplayModel* model, int32_t skillId, int32_t damage) {
    if (model == nullptr) return;
    const auto skill = Model::SkillData::Get(skillId);
    if (!skill) return;
    if (FxDirection* fx = SpawnFx(skill->VisualEffectHit(), model->transform(), FireSkillTime())) {
        fx->ExpireEvent.Add(
            [this](void* sender, EventArgs<>&) { CompleteSkillHit(static_cast<FxDirection*>(sender)); });
        if (SoundManager::Verify()) SoundManager::Instance()->Play2DEffectPop(skill->EffectSound(), 1.0f);
    }
    model->Hit(damage);
}

void BattleReplayScene::CompleteProjectile(SkillFxDirection* fx) {
    if (fx == nullptr) return;
    // The target may have vanished during the flight; FireSkill copes with null.
    FireSkill(fx->GetReplayModel(), fx->SkillId, fx->Damage);
    // Entries whose effect no longer exists are cleared out along with the finished one.
    SkillFxDirections.erase(std::remove_if(SkillFxDirections.begin(), SkillFxDirections.end(),
                                           [fx](const Motor::Ref<SkillFxDirection>& held) {
                                               return held.Get() == nullptr || held.Get() == fx;
                                           }),
                            SkillFxDirections.end());
}

void BattleReplayScene::CompleteSkillHit(FxDirection* fx) {
    if (fx != nullptr) Motor::Object::Destroy(fx->gameObject());
}

// Ends the replay once Process has run out of turns. Inactive models are left alone, and the HUD
// shows the outcome that was passed to Enter, not one worked out from the remaining troops.
void BattleReplayScene::Stop() {
    Stopped = true;
    for (auto& held : Models)
        if (ReplayModel* model = held.Get(); model != nullptr && model->gameObject()->activeInHierarchy())
            model->End();
    if (UIBattleReplay* hud = HUD.Get()) hud->BattleEnd(isSuccess());
}

void BattleReplayScene::CallSituationBoard() {
    if (UISituationBoard* board = SitualtionBoard()) board->OpenPopupMenu();
}

} // namespace Tarnwick::Skarvo::Client
