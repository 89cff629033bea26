/*
 * Plays a small grid battle that runs itself once the scene is up. SetUpBoard lays out a ten by
 * ten grid of tiles, turns the placements held in Factor into units on their start places, and
 * then gives the units their first path update. From there LateUpdate drives each unit through
 * Search, Move, Attack and Die, calling back into the scene's MovePathUpdate when no target is in
 * reach. Tiles carry the shared state: IsOpen is cleared both for the tile a unit stands on and
 * for the one it is heading to, which keeps others out. Strikes go through AttackComplet and Hit,
 * and Hit may start a counterattack within the same call.
 */
#include "battle/BattleScene.h"

#include <algorithm>
#include <cstdlib>

#include "app/animation/AnimationAssist.h"
#include "app/assets/AssetAssist.h"
#include "app/scenes/UILayer.h"
#include "battle/UIBattleReplay.h"
#include "core/LogAssist.h"
#include "core/StringFormat.h"
#include "data/MagicValue.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "hud/fx/ModelHelper.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client::Battle {

using Rules::TroopCategory;
using World = Rules::World::Coordinate;

// Keys stand in pairs, even tier first and odd tier second, in the order of the category's number.
// HitFXName computes its index from this order, so moving an entry changes which effect is shown.
const std::array<std::string_view, 10> BattleModel::HitFxMagicValueKeys = {
    "magic.HitEffect.HumanInfantry", "magic.HitEffect.DwarfInfantry", "magic.HitEffect.HumanCavalry",
    "magic.HitEffect.ElfCavalry",    "magic.HitEffect.HumanGunner",   "magic.HitEffect.DwarfGunner",
    "magic.HitEffect.HumanMages",    "magic.HitEffect.ElfMages",      "magic.HitEffect.Golem",
    "magic.HitEffect.Dragon"};

// Indexed by StartPlace, two entries per category with the odd tier first. Entries 9 to 17 mirror
// entries 0 to 8 across the board with Y becoming 11 - Y, so (6, 3) faces (6, 8).
const std::array<World, 19> BattleScene::readyCoordinates = {
    World(6, 3),  World(4, 3),  World(7, 2),  World(3, 2),  World(6, 1), World(4, 1), World(7, 1),
    World(3, 1),  World(5, 1),  World(6, 8),  World(4, 8),  World(7, 9), World(3, 9), World(6, 10),
    World(4, 10), World(7, 10), World(3, 10), World(5, 10), World(5, 3)};

// ---- tiles ----

void BattleTileModel::SetPosition(World coordinate) {
    transform()->SetLocalPosition(ModelHelper::ConvertToBattleCoordinate(coordinate));
}

// ---- units ----

int32_t BattleModel::GetDistance(World source, World destination) {
    // Counts steps along the axes, so a diagonal neighbour is 2 away: from (6, 3) to (5, 4) is 1 +
    // 1. A range of 1 therefore does not reach diagonally.
    return std::abs(source.X - destination.X) + std::abs(source.Y - destination.Y);
}

// Opens the old tile before closing the new one, so passing the tile already held leaves it
// closed. With null the unit gives up its tile but keeps its last Coordinate.
void BattleModel::UpdateCurrentTile(BattleTileModel* tile) {
    if (BattleTileModel* old = CurrentTile.Get()) old->IsOpen = true;
    CurrentTile = tile;
    if (tile == nullptr) return;
    Coordinate = tile->Coordinate;
    tile->IsOpen = false;
}

// Closes the destination at once, before the unit gets there, so that no other unit picks the same
// tile while this one is still walking.
void BattleModel::AddMovePath(BattleTileModel* tile) {
    MoveTargetTile = tile;
    if (tile != nullptr) tile->IsOpen = false;
}

// Strikes back only when the attacker is within reach and this unit is not already attacking. That
// second condition ends the chain of mutual hits.
void BattleModel::UnderAttack(BattleModel* model) {
    if (IsAttackable(model)) {
        SetTarget(model);
        Attack();
    }
}

// Must run before Create, because MakeTroops reads the troop's category for the row spacing. The
// offense is turned by 180 degrees.
void TroopsBattleModel::Initialize(std::shared_ptr<const Rules::Troop> troop, World location,
                                   bool isOffense) {
    InitAnimation();
    Troop = std::move(troop);
    SetPosition(location);
    Coordinate = location;
    IsOffense = isOffense;
    if (isOffense) transform()->SetLocalEulerAngles(Motor::Vector3(0, 180, 0));
}

void TroopsBattleModel::SetPosition(World location) {
    transform()->SetLocalPosition(ModelHelper::ConvertToBattleCoordinate(location));
}

// Adds to the units already there and builds just the missing rows: with LineCount 1 and a new n
// of 3, rows 1 and 2 are made. Rows are not removed when the count drops, since LineCount keeps
// its highest value.
void TroopsBattleModel::Create(int32_t realCount, Motor::Transform* templ) {
    UnitCount += realCount;
    const int32_t n = ModelHelper::GetReplayTroopsMarkersCount(UnitCount);
    for (int32_t line = LineCount; line < n; ++line)
        MakeTroops(line, templ);
    ChangeTroopsAnimation("Ready");
    LineCount = std::max(LineCount, n);
}

// Columns 0 and 3 land at -1.5 and +1.5 times the figure's own x scale. Row 0 lies at +1.5 and row
// 1 at +0.5 times its z scale; cavalry doubles the depth to 3 and 1. Without a template the row
// object is still created, but stays empty.
void TroopsBattleModel::MakeTroops(int32_t lineCount, Motor::Transform* templ) {
    Motor::GameObject* line = Motor::GameObject::Create(std::to_string(lineCount));
    line->transform()->SetParent(transform(), false);
    if (templ == nullptr) return;
    const float k = Troop && Troop->Category() == TroopCategory::Cavalry ? 2.0f : 1.0f;
    for (int i = 0; i < troopRowCountMax; ++i) {
        Motor::GameObject* clone = Motor::Object::Instantiate(templ->gameObject(), line->transform());
        const Motor::Vector3 scale = clone->transform()->localScale();
        clone->transform()->SetLocalPosition(
            Motor::Vector3((static_cast<float>(i) - 1.5f) * scale.x, 0,
                           k * (1.5f - static_cast<float>(lineCount)) * scale.z));
        clone->SetActive(true);
        modelsAnimator.emplace_back(clone->GetOrAddComponent<AnimationAssist>());
    }
}

void TroopsBattleModel::ChangeTroopsAnimation(const std::string& trigerName) {
    for (auto& held : modelsAnimator)
        if (AnimationAssist* animation = held.Get()) {
            // Clears the previous trigger so that one still pending cannot fire after the new one.
            // The stored name changes after the loop, because every figure needs the old name
            // here.
            if (!CurrentAnimationName.empty()) animation->ResetTrigger(CurrentAnimationName);
            animation->SetTrigger(trigerName);
        }
    CurrentAnimationName = trigerName;
}

std::string TroopsBattleModel::HitFXName() const {
    if (!Troop) return {};
    // Category number 2 with tier 2 gives 0 + 4 - 2 = 2, the third key, and tier 3 gives the
    // fourth. Higher categories share the last key, and a negative result means no effect.
    int32_t i = Troop->Tier() % 2 + 2 * static_cast<int32_t>(Troop->Category()) - 2;
    i = std::min(i, 9);
    if (i < 0) return {};
    return Rules::MagicValue::GetConstantString(HitFxMagicValueKeys[static_cast<size_t>(i)]);
}

// Accepts any spot within 5 units of the destination and does not snap to it, so the next move
// starts from wherever the unit stopped.
bool TroopsBattleModel::IsArrive() const {
    return Motor::Vector3::Distance(transform()->localPosition(), TargetPosition) < 5.0f;
}

bool TroopsBattleModel::IsMoveable(const BattleModel* model) const {
    return model != nullptr && model != this && model->IsOffense != IsOffense && model->UnitCount >= 1 &&
           State != BattleState::Attack;
}

// Measures from Coordinate, which changes only on arrival, so a walking unit still counts as
// standing on the tile it left. The unit's own count is not tested here; Attack does that.
bool TroopsBattleModel::IsAttackable(const BattleModel* model) const {
    return State != BattleState::Attack && model != nullptr && model != this &&
           model->IsOffense != IsOffense && model->UnitCount >= 1 &&
           GetDistance(Coordinate, model->Coordinate) <= AttackRange();
}

void TroopsBattleModel::Move() {
    if (State == BattleState::Attack || UnitCount < 1 || MoveTargetTile.Get() == nullptr) return;
    TargetPosition = ModelHelper::ConvertToBattleCoordinate(MoveTargetTile.Get()->Coordinate);
    State = BattleState::Move;
    ChangeTroopsAnimation("Move");
}

// A missing or fallen target sends the unit back to Search. A unit without troops returns before
// striking, which keeps one that Hit has just emptied from countering.
void TroopsBattleModel::Attack() {
    BattleModel* target = TargetModel.Get();
    if (target == nullptr || target->UnitCount < 1) {
        State = BattleState::Search;
        return;
    }
    if (UnitCount < 1) return;
    attackDelayTimer.Play();
    // Has to be set before the strike below: the target may counter inside that call, and this
    // state stops the answer to the counter. It is not set again afterwards, so a death caused by
    // the counter stands.
    State = BattleState::Attack;
    ChangeTroopsAnimation("Attack");
    for (auto& held : modelsAnimator)
        if (AnimationAssist* figure = held.Get())
            figure->transform()->LookAt(target->transform()->position());
    std::string projectile;
    if (Troop && Troop->Category() == TroopCategory::Mages)
        projectile = Rules::MagicValue::GetConstantString(
            Troop->Tier() % 2 != 0 ? "magic.Projectile.ElfMages" : "magic.Projectile.HumanMages");
    else if (Troop && Troop->Category() == TroopCategory::Dragon)
        projectile = Rules::MagicValue::GetConstantString("magic.Projectile.Dragon");
    else
        AttackComplet();
    // Only a projectile that was really created delays the hit until it lands. If the name is
    // empty, IsAttackComplet goes by the timer instead.
    if (!projectile.empty())
        Projectile = AssetAssist::Instantiate(FxDirection::EffectPathOf(projectile), transform());
    // AttackComplet stops the timer when the strike lands at once, so it is started again for the
    // wait that IsAttackComplet measures.
    attackDelayTimer.Play();
    if (Motor::Transform* p = Projectile.Get()) p->SetPosition(transform()->position());
}

// Not a mere query: when the projectile is within 1 unit of its target, the target is gone, or the
// timer has run out, it also lands the strike through AttackComplet.
bool TroopsBattleModel::IsAttackComplet() {
    bool done = false;
    if (Motor::Transform* p = Projectile.Get()) {
        BattleModel* target = TargetModel.Get();
        done = target == nullptr ||
               Motor::Vector3::Distance(p->position(), target->transform()->position()) < 1.0f;
    } else {
        done = attackDelayTimer.IsExpire(2.0f);
    }
    if (done) AttackComplet();
    return done;
}

void TroopsBattleModel::AttackComplet() {
    attackDelayTimer.Stop();
    // The target may have gone between the strike's start and its landing.
    if (BattleModel* target = TargetModel.Get()) target->Hit(this, Damage());
    if (Motor::Transform* p = Projectile.Get()) Motor::Object::Destroy(p->gameObject());
    Projectile.Reset();
}

// Subtracts first, so the counterattack and the death test both see the reduced count. The count
// may go below zero, which is why tests compare with 1 rather than with 0.
void TroopsBattleModel::Hit(BattleModel* attackModel, int32_t hitCount) {
    UnitCount -= hitCount;
    if (attackModel != nullptr) UnderAttack(attackModel);
    if (UnitCount < 1) Die();
    if (attackModel == nullptr) return;
    const std::string name = attackModel->HitFXName();
    if (name.empty()) return;
    if (Motor::Transform* copy = AssetAssist::Instantiate(FxDirection::EffectPathOf(name), transform())) {
        auto* fx = copy->gameObject()->GetOrAddComponent<FxDirection>();
        fx->FxTime = 1.0f;
        fx->ExpireEvent.Add(
            [this](void* sender, EventArgs<>&) { ExpireFX(static_cast<FxDirection*>(sender)); });
        FxDirections.emplace_back(fx);
    }
}

// Drops the expired effect and, in the same pass, references whose effect no longer exists.
void TroopsBattleModel::ExpireFX(FxDirection* fx) {
    FxDirections.erase(std::remove_if(FxDirections.begin(), FxDirections.end(),
                                      [fx](const Motor::Ref<FxDirection>& held) {
                                          return held.Get() == nullptr || held.Get() == fx;
                                      }),
                       FxDirections.end());
}

void TroopsBattleModel::Die() {
    ChangeTroopsAnimation("Die");
    State = BattleState::Die;
    // Gives the reserved tile back. Arrival does not clear MoveTargetTile, so for a unit that has
    // picked no other tile since, this is the one it stands on.
    if (BattleTileModel* tile = MoveTargetTile.Get()) tile->IsOpen = true;
    MoveTargetTile.Reset();
}

// Drives the unit's state each frame. A finished attack goes straight into the next on the same
// target, and Attack itself falls back to Search once that target has no troops.
void TroopsBattleModel::LateUpdate() {
    switch (State) {
    case BattleState::Attack:
        if (IsAttackComplet()) Attack();
        break;
    case BattleState::Move:
        if (BattleTileModel* tile = MoveTargetTile.Get()) {
            transform()->SetLocalPosition(Motor::Vector3::MoveTowards(
                transform()->localPosition(), TargetPosition,
                static_cast<float>(Troop ? Troop->BattleMoveSpeed() : 0) * Motor::Time::deltaTime()));
            if (IsArrive()) {
                State = BattleState::Search;
                UpdateCurrentTile(tile);
            }
        }
        break;
    case BattleState::Search:
        if (IsAttackable(TargetModel.Get()))
            Attack();
        else if (CallMovePathUpdate)
            CallMovePathUpdate(this);
        break;
    case BattleState::Die:
        break;
    }
    // Runs after the switch, so a projectile launched in this frame already moves. Its step per
    // frame is the time scale itself: at 2 it covers up to two units, at 0 it hangs still.
    if (Motor::Transform* p = Projectile.Get())
        if (BattleModel* target = TargetModel.Get())
            p->SetPosition(Motor::Vector3::MoveTowards(p->position(), target->transform()->position(),
                                                       Motor::Time::timeScale()));
}

// ---- the scene ----

std::shared_ptr<BattleFactor>& BattleScene::Factor() {
    static std::shared_ptr<BattleFactor> factor;
    return factor;
}

std::optional<World> BattleScene::StartPlace(TroopCategory category, int32_t tier, bool isAttacker) {
    // For a defender of category number 2, tier 3 gives 0 + 2 + 0 = 2, which is (7, 2), and tier 4
    // gives 3, which is (3, 2). Here the odd tier comes first, the reverse of the order in
    // HitFXName.
    const int32_t index =
        (isAttacker ? AttackPositionIndex : 0) + 2 * (static_cast<int32_t>(category) - 1) + (1 - tier % 2);
    if (index < 0 || index >= static_cast<int32_t>(readyCoordinates.size())) {
        // Attacking golems and monsters fall past the table: they have no start place.
        LogAssist::Warning(StringFormat::Format(
            "BattleScene: no start place {0} (category {1}, tier {2}); placement skipped",
            {index, static_cast<int32_t>(category), tier}));
        return std::nullopt;
    }
    return readyCoordinates[static_cast<size_t>(index)];
}

// Turns coordinates counted from 1 into array indices counted from 0, and returns null for a place
// off the board.
BattleTileModel* BattleScene::Tile(World c) const {
    if (c.X < 1 || c.X > 10 || c.Y < 1 || c.Y > 10) return nullptr;
    return tileModels[static_cast<size_t>(c.X - 1)][static_cast<size_t>(c.Y - 1)].Get();
}

Motor::Routine BattleScene::StartSequence() {
    co_await Scene::StartSequence();
    co_await LoadSceneAssetAsync("Battle_Replay", true);
    if (UIManager::Verify())
        if (UILayer* main = MainLayer())
            HUD = UIManager::Instance()->LoadUI<UIBattleReplay>(BattleReplayUIPath, main->transform());
    SetUpBoard();
    ReadyToHandler = true;
}

// The order matters: AddTroop needs the template holder, the field and the tiles to exist already.
void BattleScene::SetUpBoard() {
    Motor::GameObject* holder = Motor::GameObject::Create("(Prefab_Parent)");
    holder->transform()->SetParent(transform(), false);
    // Inactive, so the templates parked below it stay out of sight; MakeTroops activates the
    // copies.
    holder->SetActive(false);
    PrefabParent = holder->transform();
    Motor::GameObject* field = Motor::GameObject::Create("(BattleField)");
    field->transform()->SetParent(transform(), false);
    field->transform()->SetLocalPosition(Motor::Vector3(200, -22.5f, 50));
    BattleField = field->transform();
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            // The name puts y first and counts from 0, so the tile at x 1, y 3 is called (2,0).
            Motor::GameObject* object =
                Motor::GameObject::Create(StringFormat::Format("({0},{1})", {y - 1, x - 1}));
            object->transform()->SetParent(field->transform(), false);
            auto* tile = object->AddComponent<BattleTileModel>();
            tile->Coordinate = World(x, y);
            tile->SetPosition(World(x, y));
            tileModels[static_cast<size_t>(x - 1)][static_cast<size_t>(y - 1)] = tile;
        }
    if (const auto& factor = Factor())
        for (const TroopPlacementFactor& placement : factor->TroopPlacement) {
            const auto troop = Rules::Troop::Get(placement.TroopID);
            if (!troop) {
                LogAssist::Warning(StringFormat::Format("BattleScene: no troop {0}; placement skipped",
                                                        {placement.TroopID}));
                continue;
            }
            AddTroop(troop, placement.Count, placement.IsAttacker);
        }
    // Waits until all placements are in, so that even the first unit can choose among every
    // opponent.
    for (size_t i = 0; i < models.size(); ++i)
        if (auto* unit = dynamic_cast<TroopsBattleModel*>(models[i].Get())) MovePathUpdate(unit);
}

// Tiers 1 and 3 of one category on one side share a start place, so the second placement
// reinforces the first unit. That unit keeps the Troop it was initialized with.
void BattleScene::AddTroop(std::shared_ptr<const Rules::Troop> troop, int32_t count, bool isAttacker) {
    const std::optional<World> place = StartPlace(troop->Category(), troop->Tier(), isAttacker);
    if (!place) return;
    TroopsBattleModel* unit = nullptr;
    for (auto& held : models)
        if (BattleModel* m = held.Get(); m != nullptr && m->Coordinate == *place) {
            unit = dynamic_cast<TroopsBattleModel*>(m);
            break;
        }
    if (unit == nullptr) {
        Motor::GameObject* object = Motor::GameObject::Create(place->ToString());
        object->transform()->SetParent(BattleField.Get(), false);
        unit = object->AddComponent<TroopsBattleModel>();
        unit->Initialize(troop, *place, isAttacker);
        unit->UpdateCurrentTile(Tile(*place));
        unit->CallMovePathUpdate = [this](TroopsBattleModel* model) { MovePathUpdate(model); };
        models.emplace_back(unit);
    }
    unit->Create(count, GetTroopPrefab(troop->CharacterPrefab(), troop->Tier()));
    unit->InitAnimation();
}

Motor::Transform* BattleScene::GetTroopPrefab(const std::string& name, int32_t tier) {
    if (tier == 0) LogAssist::Error("");
    // Tiers of equal parity share one template. An entry whose object is gone or was never created
    // is not reused, so the next call tries to load it again.
    const std::string key = StringFormat::Format("{0}_{1}", {name, tier % 2});
    if (auto found = Prefabs.find(key); found != Prefabs.end() && found->second.Get() != nullptr)
        return found->second.Get();
    Motor::Transform* templ =
        AssetAssist::Instantiate(StringFormat::Format(CharacterPrefabPath, {name}), PrefabParent.Get());
    Prefabs[key] = templ;
    return templ;
}

void BattleScene::MovePathUpdate(TroopsBattleModel* model) {
    BattleModel* target = FindTarget(model);
    // The search works on array indices: its y is the coordinate's X - 1 and its x is Y - 1,
    // matching the first and second index of tileModels.
    SearchOpenList(model, model->Coordinate.X - 1, model->Coordinate.Y - 1, target);
    if (model->State == BattleState::Attack) return; // an attack began during the search: it keeps its target
    model->SetTarget(target);
    model->Move();
}

// Returns the nearest opponent to walk to, the earlier one on a tie. An opponent already in range
// is attacked on the spot, so list order decides there, not distance; once the attack has begun,
// the remaining opponents fail both tests.
BattleModel* BattleScene::FindTarget(BattleModel* model) {
    BattleModel* best = nullptr;
    int32_t bestDistance = -1;
    for (auto& held : models) {
        BattleModel* u = held.Get();
        if (u == nullptr) continue;
        if (model->IsAttackable(u)) {
            model->SetTarget(u);
            model->Attack();
        } else if (model->IsMoveable(u)) {
            const int32_t d = BattleModel::GetDistance(u->Coordinate, model->Coordinate);
            if (bestDistance <= 0 || d < bestDistance) {
                best = u;
                bestDistance = d;
            }
        }
    }
    return best;
}

// Picks the free neighbour closest to the target. From (5, 3) towards (7, 6), the diagonal (6, 4)
// is 3 away and beats (5, 4) at 4. Ties go to the earlier entry in the order. The unit's present
// distance is not compared, so the chosen step may lead away from the target.
void BattleScene::SearchOpenList(BattleModel* objectModel, int32_t y, int32_t x, BattleModel* targetModel) {
    if (targetModel == nullptr) return;
    const std::pair<int32_t, int32_t> order[] = {{y, x - 1}, {y, x + 1},     {y - 1, x - 1}, {y + 1, x - 1},
                                                 {y - 1, x}, {y - 1, x + 1}, {y + 1, x},     {y + 1, x + 1}};
    BattleTileModel* choice = nullptr;
    for (const auto& [ty, tx] : order) {
        BattleTileModel* tile = Check(objectModel, ty, tx, targetModel);
        // Check lets the target's own tile through although it is occupied, so it has to be left
        // out here.
        if (tile == nullptr || tile->Coordinate == targetModel->Coordinate) continue;
        if (choice == nullptr || BattleModel::GetDistance(tile->Coordinate, targetModel->Coordinate) <
                                     BattleModel::GetDistance(choice->Coordinate, targetModel->Coordinate))
            choice = tile;
    }
    if (choice != nullptr) objectModel->AddMovePath(choice);
}

BattleTileModel* BattleScene::Check(BattleModel*, int32_t y, int32_t x, BattleModel* targetObject) {
    if (y < 0 || y > 9 || x < 0 || x > 9) return nullptr;
    BattleTileModel* tile = tileModels[static_cast<size_t>(y)][static_cast<size_t>(x)].Get();
    if (tile == nullptr) return nullptr;
    if (targetObject != nullptr && tile->Coordinate == targetObject->Coordinate) return tile;
    return tile->IsOpen ? tile : nullptr;
}

} // namespace Tarnwick::Skarvo::Client::Battle
