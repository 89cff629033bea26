/*
 * Turns replay events into scene changes for models whose visible figures are separate objects
 * outside the model's own hierarchy. Create loads the figures and gives each a transform to
 * follow; until it has succeeded, the other calls still update the model but show no figure. Move
 * and Attack go through the base class first and then pass the order to the figures, and an attack
 * the base refuses goes no further. Hit lowers TroopsCount, the shared state that decides when
 * figures die. Troop, dragon and golem figures are told to die inside Hit, while monsters notice a
 * count below 1 in their next LateUpdate.
 */
#include "battle/ReplayModels.h"

#include <random>

#include "app/assets/AssetAssist.h"
#include "core/LogAssist.h"
#include "core/StringFormat.h"
#include "data/MagicValue.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "hud/fx/ModelHelper.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Seconds in [0, 1.5) before a figure strikes. The generator lives for the whole process and has a
// fixed seed, so the sequence of delays is the same from one program start to the next.
float RandomDelay() {
    static std::mt19937 random(1'229u);
    return std::uniform_real_distribution<float>(0.0f, 1.5f)(random);
}

// The figure at `path` under a new root `rootName`; null (logged) when the asset is missing.
Motor::Transform* LoadFigure(const std::string& path, const char* rootName) {
    Motor::GameObject* root = Motor::GameObject::Create(rootName);
    Motor::Transform* figure = AssetAssist::Instantiate(path, root->transform());
    if (figure == nullptr) {
        LogAssist::Warning(StringFormat::Format("Replay: no figure {0}", {path}));
        // The root was made only to hold this figure, so it goes too; otherwise each failed load
        // would leave an empty object in the scene.
        Motor::Object::Destroy(root);
    }
    return figure;
}

} // namespace

// ---- TroopsModel ----

std::string TroopsModel::GetTroopPrefabName(Rules::TroopCategory category, int32_t tier) {
    // Odd tiers take the human figure and even tiers the dwarf or elf one: cavalry of tier 3 uses
    // the HumanCavalry key, tier 4 the ElfCavalry key.
    const bool odd = tier % 2 != 0;
    const char* key = nullptr;
    switch (category) {
    case Rules::TroopCategory::Infantry:
        key = odd ? "magic.TroopsPrefabName.HumanInfantry" : "magic.TroopsPrefabName.DwarfInfantry";
        break;
    case Rules::TroopCategory::Cavalry:
        key = odd ? "magic.TroopsPrefabName.HumanCavalry" : "magic.TroopsPrefabName.ElfCavalry";
        break;
    case Rules::TroopCategory::Gunner:
        key = odd ? "magic.TroopsPrefabName.HumanGunner" : "magic.TroopsPrefabName.DwarfGunner";
        break;
    case Rules::TroopCategory::Mages:
        key = odd ? "magic.TroopsPrefabName.HumanMages" : "magic.TroopsPrefabName.ElfMages";
        break;
    default:
        return {};
    }
    return Rules::MagicValue::GetConstantString(key);
}

std::string TroopsModel::IconName() const {
    if (!TroopData) return {};
    // The suffix has the same odd and even split as the figure: tier 3 gives 2 - 1, so "_01", and
    // tier 4 gives 2 - 0, so "_02".
    return StringFormat::Format("{0}_0{1}", {TroopData->IconName(), 2 - (Tier() & 1)});
}

Motor::Vector3 TroopsModel::HitPosition() const {
    // Create sets ModelHeight to twice the tallest figure, so half of it puts the point one full
    // figure height above the ground position of the model.
    return transform()->position() + Motor::Vector3(0, 0.5f * ModelHeight, 0);
}

void TroopsModel::Create() {
    const int32_t n = ModelHelper::GetReplayTroopsMarkersCount(TroopsCount);
    for (int32_t line = LineCount; line < n; ++line)
        Make(line);
    ModelHeight = 2.0f * maxModelHeight;
    LineCount = static_cast<int32_t>(Members.size());
}

// Builds one line. The slots hang under the model and move with it, while the figures hang under a
// separate root and chase their slots, which lets them trail behind instead of moving rigidly with
// the formation.
void TroopsModel::Make(int32_t lineCount) {
    const Rules::TroopCategory category = Category();
    Motor::GameObject* lineObject = Motor::GameObject::Create(std::to_string(lineCount));
    lineObject->transform()->SetParent(transform(), false);
    Motor::GameObject* root = Motor::GameObject::Create("[Troops]");
    std::vector<Motor::Ref<TroopsMemberModel>> line;
    const std::string figureName = isHellgateModel && TroopData ? TroopData->HellgateCharacterPrefab()
                                                                : GetTroopPrefabName(category, Tier());
    for (int i = 0; i < troopRowCountMax; ++i) {
        Motor::GameObject* slot = Motor::GameObject::Create("[Flower]");
        slot->transform()->SetParent(lineObject->transform(), false);
        Motor::Transform* figure = figureName.empty()
                                       ? nullptr
                                       : AssetAssist::Instantiate(FigurePath(figureName), root->transform());
        if (figure == nullptr) {
            // A missing asset fails for the whole line, so only the first place reports it.
            if (i == 0)
                LogAssist::Warning(StringFormat::Format("Replay: no formation figure \"{0}\"", {figureName}));
            continue;
        }
        const float height = GetModelHeight(figure);
        // Only grows, from its starting value of 1, so small figures still leave a usable height.
        if (height > maxModelHeight) maxModelHeight = height;
        TroopsMemberModel* member = nullptr;
        if (category == Rules::TroopCategory::Mages) {
            auto* shooter = figure->gameObject()->AddComponent<ProjectileHasMemeberModel>();
            shooter->SetShootPoint("");
            shooter->SetProjectileName(Tier() % 2 != 0 ? "magic.Projectile.HumanMages"
                                                       : "magic.Projectile.ElfMages");
            member = shooter;
        } else {
            member = figure->gameObject()->AddComponent<TroopsMemberModel>();
        }
        const Motor::Vector3 scale = figure->localScale();
        const float k = category == Rules::TroopCategory::Cavalry ? 2.0f : 1.0f;
        slot->transform()->SetLocalPosition(
            Motor::Vector3((static_cast<float>(i) - 1.5f) * scale.x, 0,
                           k * (1.5f - static_cast<float>(lineCount)) * scale.z));
        // SetFollower snaps the figure to the slot at once, so the slot must already have its
        // final local position.
        member->SetFollower(slot->transform());
        member->SetSoundName(TroopData ? TroopData->AttackSound() : std::string());
        figure->gameObject()->SetActive(true);
        line.emplace_back(member);
    }
    // Pushed even when no figure loaded, because Create takes LineCount from the size of Members.
    Members.push_back(std::move(line));
}

// The base moves the model, and the slots with it. Each figure must get its own Move as well,
// since an earlier Attack has stopped it from following.
void TroopsModel::Move(Coordinate location) {
    BaseTroopModel::Move(location);
    for (auto& line : Members)
        for (auto& member : line)
            if (TroopsMemberModel* m = member.Get()) m->Move();
}

bool TroopsModel::Attack(ReplayModel* hitModel, int32_t hitCount) {
    if (!BaseTroopModel::Attack(hitModel, hitCount)) return false;
    transform()->LookAt(hitModel->transform()->position());
    // Each figure draws its own delay, so the formation strikes as a ragged volley and not in one
    // frame.
    for (auto& line : Members)
        for (auto& member : line)
            if (TroopsMemberModel* m = member.Get()) m->Attack(hitModel, RandomDelay());
    return true;
}

// The marker count for the remaining troops says how many lines may stand, and the surplus falls
// from the front of the deque. If the marker count drops from 4 to 2, the two front lines die and
// the rest stay where they are.
void TroopsModel::Hit(int32_t hitCount) {
    ReplayModel::Hit(hitCount);
    TroopsCount -= hitCount;
    const int32_t n = ModelHelper::GetReplayTroopsMarkersCount(TroopsCount);
    while (LineCount > n && !Members.empty()) {
        for (auto& member : Members.front())
            if (TroopsMemberModel* m = member.Get()) {
                m->Die();
                // A figure that was moving still has its follow step installed until the death
                // clip ends; without a follower that step does nothing, so the figure dies on the
                // spot.
                m->Follower.Reset();
            }
        Members.pop_front();
        --LineCount;
    }
}

void TroopsModel::ChangeAnimation(const std::string& trigerName) {
    if (trigerName.empty()) return;
    for (auto& line : Members)
        for (auto& member : line)
            if (TroopsMemberModel* m = member.Get()) m->ChangeAnimation(trigerName);
    CurrentAnimationName = trigerName;
}

// Places whose figure failed to load were never added, so the result can be less than four per
// line.
int32_t TroopsModel::FigureCount() const {
    int32_t count = 0;
    for (const auto& line : Members)
        count += static_cast<int32_t>(line.size());
    return count;
}

// ---- DragonModel ----

Motor::Vector3 DragonModel::HitPosition() const {
    // The figure can lag behind the model, so a shot aims at the figure itself. The height
    // estimate serves only while there is no figure.
    if (const ProjectileHasMemeberModel* m = Member.Get()) return m->transform()->position();
    return transform()->position() + Motor::Vector3(0, 5.0f * ModelHeight, 0);
}

void DragonModel::Create() {
    if (Member.Get() != nullptr && TroopsCount >= 1) return;
    if (Member.Get() != nullptr) return; // one figure per dragon, also when reinforced after a fall
    const std::string name = isHellgateModel && TroopData
                                 ? TroopData->HellgateCharacterPrefab()
                                 : Rules::MagicValue::GetConstantString("magic.TroopsPrefabName.Dragon");
    Motor::Transform* figure = LoadFigure(FigurePath(name), "[Dragon]");
    // Member stays null after a failed load, so a later Create tries again.
    if (figure == nullptr) return;
    auto* member = figure->gameObject()->AddComponent<ProjectileHasMemeberModel>();
    member->SetShootPoint("Mouse");
    member->SetProjectileName("magic.Projectile.Dragon");
    member->SetFollower(transform());
    member->SetSoundName(TroopData ? TroopData->AttackSound() : std::string());
    // Needs SetShootPoint to have run, because the local height of the shoot point is added: a
    // figure of height 3 with the point at 1.5 gives 4.5.
    ModelHeight = GetModelHeight(figure) +
                  (member->Shoot.Get() != nullptr ? member->Shoot.Get()->localPosition().y : 0.0f);
    figure->gameObject()->SetActive(true);
    Member = member;
}

void DragonModel::Move(Coordinate location) {
    BaseTroopModel::Move(location);
    if (ProjectileHasMemeberModel* m = Member.Get()) m->Move();
}

bool DragonModel::Attack(ReplayModel* hitModel, int32_t hitCount) {
    if (!BaseTroopModel::Attack(hitModel, hitCount)) return false;
    if (ProjectileHasMemeberModel* m = Member.Get()) {
        // The figure is turned directly, not the model: its Attack removes the follow step that
        // would have copied the rotation of the model.
        m->transform()->LookAt(hitModel->transform()->position());
        m->Attack(hitModel, 0);
    }
    return true;
}

void DragonModel::Hit(int32_t hitCount) {
    ReplayModel::Hit(hitCount);
    TroopsCount -= hitCount;
    // One figure stands for the whole count, so losses do not show until the count falls below 1.
    if (TroopsCount < 1)
        if (ProjectileHasMemeberModel* m = Member.Get()) m->Die();
}

void DragonModel::ChangeAnimation(const std::string& trigerName) {
    if (ProjectileHasMemeberModel* m = Member.Get()) {
        CurrentAnimationName = trigerName;
        m->ChangeAnimation(trigerName);
    }
}

// ---- GolemModel ----

Motor::Vector3 GolemModel::HitPosition() const {
    return transform()->position() + Motor::Vector3(0, 0.5f * ModelHeight, 0);
}

void GolemModel::Create() {
    // Keeps a single figure for the life of the model, even if Create is called again with a
    // larger count.
    if (Member.Get() != nullptr) return;
    const std::string name = isHellgateModel && TroopData
                                 ? TroopData->HellgateCharacterPrefab()
                                 : Rules::MagicValue::GetConstantString("magic.TroopsPrefabName.Golem");
    Motor::Transform* figure = LoadFigure(FigurePath(name), "[Golem]");
    if (figure == nullptr) return;
    // The slot sits at the origin of the model, so the golem has a follower of its own that Hit
    // can detach without touching the model.
    Motor::GameObject* slot = Motor::GameObject::Create("[Flower]");
    slot->transform()->SetParent(transform(), false);
    figure->SetLocalPosition(Motor::Vector3());
    auto* member = figure->gameObject()->AddComponent<TroopsMemberModel>();
    member->SetFollower(slot->transform());
    // The sound comes from the row looked up by ID, not from TroopData; without a row the name is
    // empty.
    const auto row = Rules::Troop::Get(ID());
    member->SetSoundName(row ? row->AttackSound() : std::string());
    ModelHeight = GetModelHeight(figure);
    figure->gameObject()->SetActive(true);
    Member = member;
}

void GolemModel::Move(Coordinate location) {
    BaseTroopModel::Move(location);
    if (TroopsMemberModel* m = Member.Get()) m->Move();
}

bool GolemModel::Attack(ReplayModel* hitModel, int32_t hitCount) {
    if (!BaseTroopModel::Attack(hitModel, hitCount)) return false;
    transform()->LookAt(hitModel->transform()->position());
    if (TroopsMemberModel* m = Member.Get()) m->Attack(hitModel, 0);
    return true;
}

void GolemModel::Hit(int32_t hitCount) {
    ReplayModel::Hit(hitCount);
    TroopsCount -= hitCount;
    if (TroopsCount < 1)
        if (TroopsMemberModel* m = Member.Get()) {
            m->Die();
            // Detached so that a follow step still installed cannot drag the dying figure along.
            m->Follower.Reset();
        }
}

void GolemModel::ChangeAnimation(const std::string& trigerName) {
    if (trigerName.empty()) return;
    CurrentAnimationName = trigerName;
    if (TroopsMemberModel* m = Member.Get()) m->ChangeAnimation(trigerName);
}

// ---- MonsterReplayModel ----

Motor::GameObject* MonsterReplayModel::MakeFigure() {
    Motor::Transform* figure =
        LoadFigure(StringFormat::Format(CharacterPrefabPath, {PrefabName()}), "[Monster]");
    // Made before the check for a missing figure, so the follower exists even when nothing loaded.
    Motor::GameObject* followerObject = Motor::GameObject::Create("[Follower]");
    followerObject->transform()->SetParent(transform(), false);
    follower = followerObject->transform();
    if (figure == nullptr) return nullptr;
    // One factor for all three axes keeps the proportions; without a data row the figure is set to
    // scale 1.
    const float scale = Monster ? static_cast<float>(Monster->ReplayScale()) : 1.0f;
    figure->SetLocalScale(Motor::Vector3(scale, scale, scale));
    return figure->gameObject();
}

// SetFollower only places the figure at the start. Afterwards DriveFigure moves it every frame,
// which is why Move here just changes the animation.
void MonsterReplayModel::Create() {
    Motor::GameObject* figure = MakeFigure();
    if (figure == nullptr) return;
    auto* member = figure->AddComponent<TroopsMemberModel>();
    member->SetFollower(follower.Get());
    member->SetSoundName(Monster ? Monster->AttackSound() : std::string());
    memberModel = member;
    figures.emplace_back(member);
}

void MonsterReplayModel::Move(Coordinate location) {
    ReplayModel::Move(location);
    ChangeAnimation("Move");
}

bool MonsterReplayModel::Attack(ReplayModel* targetModel, int32_t hitCount) {
    if (!ReplayModel::Attack(targetModel, hitCount)) return false;
    ChangeAnimation("Attack");
    // The damage lands at once, without waiting for the animation. The monster passes itself along
    // so that the struck model can show the hit effect of its attacker.
    targetModel->Hit(this, hitCount);
    return true;
}

// When called from a monster's Attack, targetModel is the attacker, so the effect shown is the one
// the attacker causes.
void MonsterReplayModel::Hit(ReplayModel* targetModel, int32_t hitCount) {
    Hit(hitCount);
    if (targetModel != nullptr) ShowHitEffect(targetModel->HitFXName());
}

void MonsterReplayModel::Hit(int32_t hitCount) {
    ReplayModel::Hit(hitCount);
    // One blow may carry the count below zero, but later ones leave it there: 3 hit for 5 becomes
    // -2 and stays -2. Tests for death therefore compare with less than 1.
    if (TroopsCount > 0) TroopsCount -= hitCount;
}

void MonsterReplayModel::End() {
    if (TroopsCount < 1)
        gameObject()->SetActive(false);
    else
        ChangeAnimation("Win");
}

void MonsterReplayModel::ChangeAnimation(const std::string& trigetName) {
    if (trigetName.empty()) return;
    if (TroopsMemberModel* m = memberModel.Get()) m->ChangeAnimation(trigetName);
}

// Pulls the figure toward the model and starts its death. Hit only lowers the count, so this is
// where a monster's figure learns that it has died.
void MonsterReplayModel::DriveFigure(TroopsMemberModel* figure) {
    if (figure == nullptr) return;
    Motor::Transform* self = transform();
    Motor::Transform* body = figure->transform();
    if (follower.Get() != nullptr) {
        // The share covered grows with the gap, so a figure far behind catches up quickly and
        // slows as it arrives: at distance 3 and a frame of 0.02 s, t is 0.12 and the step 0.36.
        const float t =
            Motor::Time::deltaTime() * Motor::Vector3::Distance(body->position(), self->position()) * 2.0f;
        body->SetPosition(Motor::Vector3::Lerp(body->position(), self->position(), t));
        body->SetRotation(self->rotation());
    }
    // The figure dies once; its death clip then sinks it.
    if (TroopsCount < 1 && !figure->isDie) figure->Die();
}

void MonsterReplayModel::LateUpdate() {
    // The model moves first, so the figure chases this frame's position and not the last one.
    MoveUpdate();
    if (memberModel.Get() == nullptr) return;
    DriveFigure(memberModel.Get());
}

// ---- RangeMonsterReplayModel ----

Motor::Vector3 RangeMonsterReplayModel::HitPosition() const {
    if (const ProjectileHasMemeberModel* m = Member.Get()) return m->transform()->position();
    return transform()->position() + Motor::Vector3(0, 5.0f * ModelHeight, 0);
}

// Sets Member and leaves memberModel null, so the inherited LateUpdate does not drive the figure
// as well.
void RangeMonsterReplayModel::Create() {
    Motor::GameObject* figure = MakeFigure();
    if (figure == nullptr) return;
    auto* member = figure->AddComponent<ProjectileHasMemeberModel>();
    member->SetShootPoint("Mouse");
    member->SetProjectileName("magic.Projectile.Dragon");
    member->SetFollower(transform());
    member->SetSoundName(Monster ? Monster->AttackSound() : std::string());
    // Uses the vertical scale in place of a measured height: scale 2 with the shoot point at 1.5
    // gives 3.5.
    ModelHeight = figure->transform()->localScale().y +
                  (member->Shoot.Get() != nullptr ? member->Shoot.Get()->localPosition().y : 0.0f);
    figure->SetActive(true);
    Member = member;
}

void RangeMonsterReplayModel::Move(Coordinate location) {
    MonsterReplayModel::Move(location);
    if (ProjectileHasMemeberModel* m = Member.Get()) m->Move();
}

bool RangeMonsterReplayModel::Attack(ReplayModel* hitModel, int32_t hitCount) {
    // The base call has already dealt the damage and triggered the animation; what follows turns
    // the figure and launches the visible projectile.
    if (!MonsterReplayModel::Attack(hitModel, hitCount)) return false;
    if (ProjectileHasMemeberModel* m = Member.Get()) {
        m->transform()->LookAt(hitModel->transform()->position());
        m->Attack(hitModel, 0);
    }
    return true;
}

// The inherited version looks at memberModel, which is null here, so the triggers sent by Move,
// Attack and End reach the figure only through this override.
void RangeMonsterReplayModel::ChangeAnimation(const std::string& trigetName) {
    if (trigetName.empty()) return;
    if (ProjectileHasMemeberModel* m = Member.Get()) m->ChangeAnimation(trigetName);
}

void RangeMonsterReplayModel::LateUpdate() {
    // With memberModel null this only advances the model; the figure is driven by the next call.
    MonsterReplayModel::LateUpdate();
    DriveFigure(Member.Get());
}

} // namespace Tarnwick::Skarvo::Client
