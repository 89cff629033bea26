/*
 * Walks battlefield models from tile to tile, passes hits between them and plays out their deaths.
 * SetLocation records how many tiles a step spans and Move records its end points; LateUpdate then
 * advances the walk each frame from both. An attack runs through HitProcess into the target's Hit,
 * which raises the loss event, lowers the count and spawns the attacker's effect. Nothing dies
 * inside Hit: the troop's next LateUpdate sees a count below 1 and starts the death.
 */
#include "battle/ReplayModel.h"

#include <algorithm>
#include <cmath>

#include "app/assets/AssetAssist.h"
#include "core/StringFormat.h"
#include "data/MagicValue.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "hud/fx/FxDirection.h"

namespace Tarnwick::Skarvo::Client {

// The order is tied to the index formula in HitFXName: two entries per category, even tier first,
// then odd. Moving an entry changes which effect a troop causes.
const std::array<std::string_view, 10> ReplayModel::HitFxMagicValueKeys = {
    "magic.HitEffect.HumanInfantry", "magic.HitEffect.DwarfInfantry", "magic.HitEffect.HumanCavalry",
    "magic.HitEffect.ElfCavalry",    "magic.HitEffect.HumanGunner",   "magic.HitEffect.DwarfGunner",
    "magic.HitEffect.HumanMages",    "magic.HitEffect.ElfMages",      "magic.HitEffect.Golem",
    "magic.HitEffect.Dragon"};

// ---- ReplayModel ----

Motor::Vector3 ReplayModel::ConvertCoordinateToPosition(Coordinate location) {
    // Tile (3, 2) becomes (-20, 0, 10).
    return Motor::Vector3(-10.0f * static_cast<float>(location.X - 1), 0.0f,
                          10.0f * static_cast<float>(location.Y - 1));
}

void ReplayModel::SetPosition(Coordinate location) {
    transform()->SetPosition(ConvertCoordinateToPosition(location));
}

void ReplayModel::Initialize(Coordinate location, bool isOffense) {
    SetPosition(location);
    Location = location;
    IsOffense = isOffense;
    if (isOffense) transform()->SetLocalEulerAngles(Motor::Vector3(0, 180, 0));
}

void ReplayModel::SetLocation(Coordinate location) {
    // Measured from the old Location, so it has to run before the overwrite below. A second call
    // with the same tile sets the distance to 0, and MoveUpdate then finishes at its next step.
    distance = static_cast<int32_t>(Coordinate::GetDistance(location, Location));
    Location = location;
}

void ReplayModel::Move(Coordinate location) {
    OriginalPosition = transform()->position();
    TargetPosition = ConvertCoordinateToPosition(location);
    moveAccumulateTime = 0;
    IsMove = true;
}

bool ReplayModel::IsArrive() const {
    return Motor::Vector3::Distance(transform()->position(), TargetPosition) < 0.1f;
}

void ReplayModel::MoveUpdate() {
    if (!IsMove || TroopsCount < 1) return;
    Motor::Transform* self = transform();
    // The position uses the time gathered up to the previous frame, so the first step still stands
    // at the start. The clamp keeps a long frame from carrying the model past its target.
    self->SetPosition(
        Motor::Vector3::Lerp(OriginalPosition, TargetPosition, Motor::Mathf::Clamp01(moveAccumulateTime)));
    // On the target itself there is no direction left to face, so the last rotation stays.
    if (Motor::Vector3::Distance(self->position(), TargetPosition) > 0.0f) self->LookAt(TargetPosition);
    // A move of d tiles lasts MoveSpeed x d / 30 seconds; a zero product (same tile, no speed) arrives at
    // the next step.
    const int32_t product = MoveSpeed() * distance;
    // With speed 15 and 2 tiles the product is 30, so the fraction grows by deltaTime and the walk
    // takes one second.
    moveAccumulateTime += product == 0 ? Motor::Mathf::Infinity
                                       : Motor::Time::deltaTime() * 30.0f / static_cast<float>(product);
    if (IsArrive()) MoveComplete();
}

void ReplayModel::MoveComplete() {
    // IsArrive already accepts a gap below 0.1 units; snapping removes it, so the next walk starts
    // exactly on the tile.
    transform()->SetPosition(TargetPosition);
    IsMove = false;
}

bool ReplayModel::Attack(ReplayModel* targetModel, int32_t /*hitCount*/) {
    if (targetModel == nullptr) return false;
    IsMove = false;
    return true;
}

void ReplayModel::Hit(int32_t hitCount) {
    EventArgs<int> args(hitCount);
    DecleaseCountEvent(this, args);
}

void ReplayModel::PlayIncleaseDirection() {
    if (AdditionalTroopsCount > 0) {
        EventArgs<int> args(AdditionalTroopsCount);
        IncleaseCountEvent(this, args);
    }
    // Cleared even when no event was raised, so the same gain is not announced twice. TroopsCount
    // is not changed here; UpdateUnitCount does that.
    AdditionalTroopsCount = 0;
}

Motor::Vector3 ReplayModel::MarkingPosition() const {
    return transform()->position() + Motor::Vector3(0, ModelHeight, 0);
}

Motor::Vector3 ReplayModel::HitPosition() const {
    return transform() != nullptr ? transform()->position() : Motor::Vector3();
}

void ReplayModel::ShowHitEffect(const std::string& fxName) {
    if (fxName.empty()) return;
    FxDirection* fx = SpawnFx(fxName, transform(), 1.0f);
    if (fx == nullptr) return;
    // The cast relies on the effect passing itself as the sender.
    fx->ExpireEvent.Add([this](void* sender, EventArgs<>&) { ExpireFX(static_cast<FxDirection*>(sender)); });
    fxDirections.emplace_back(fx);
}

void ReplayModel::ExpireFX(FxDirection* fx) {
    fxDirections.erase(std::remove_if(fxDirections.begin(), fxDirections.end(),
                                      [fx](const Motor::Ref<FxDirection>& held) {
                                          // References whose effect is already gone are dropped
                                          // along with the expired one.
                                          return held.Get() == nullptr || held.Get() == fx;
                                      }),
                       fxDirections.end());
}

FxDirection* SpawnFx(const std::string& name, Motor::Transform* parent, float seconds) {
    if (name.empty()) return nullptr;
    Motor::Transform* copy = AssetAssist::Instantiate(FxDirection::EffectPathOf(name), parent);
    if (copy == nullptr) return nullptr;
    auto* fx = copy->gameObject()->GetOrAddComponent<FxDirection>();
    fx->FxTime = seconds;
    return fx;
}

void ReplayModel::LateUpdate() {
    MoveUpdate();
}

// ---- BaseTroopModel ----

std::string BaseTroopModel::HitFXName() const {
    const int32_t tier = Tier();
    const int32_t category = static_cast<int32_t>(Category());
    // Category 1 gives index 0 for tier 2 and 1 for tier 1; category 4 with tier 2 gives 6. Large
    // categories are held at the last key, while category 0 gives -1 or -2 and so an empty name,
    // for which ShowHitEffect shows nothing.
    int32_t index = tier % 2 + 2 * category - 2;
    const auto last = static_cast<int32_t>(HitFxMagicValueKeys.size()) - 1;
    if (index > last) index = last;
    if (index < 0) return {};
    return Rules::MagicValue::GetConstantString(HitFxMagicValueKeys[static_cast<size_t>(index)]);
}

bool BaseTroopModel::IsAttackComplet() {
    const int32_t speed = ReplayAttackSpeed::Value();
    // Without a positive cadence the attack does not complete, and the division below is never by
    // zero. A speed of 30 gives a limit of 2.
    if (speed <= 0) return false;
    if (!attackDelayTimer.IsExpire(60.0f / static_cast<float>(speed))) return false;
    attackDelayTimer.Stop();
    return true;
}

void BaseTroopModel::Move(Coordinate location) {
    ReplayModel::Move(location);
    ChangeAnimation("Move");
}

bool BaseTroopModel::Attack(ReplayModel* hitModel, int32_t hitCount) {
    if (!ReplayModel::Attack(hitModel, hitCount)) return false;
    // HitProcess dereferences the target without a check; the base call above has already turned
    // null away.
    HitProcess(hitModel, hitCount);
    return true;
}

void BaseTroopModel::HitProcess(ReplayModel* hitModel, int32_t hitCount) {
    TargetModel = hitModel;
    hitModel->Hit(this, hitCount);
}

void BaseTroopModel::Hit(int32_t hitCount) {
    ReplayModel::Hit(hitCount);
    TroopsCount -= hitCount;
}

void BaseTroopModel::Hit(ReplayModel* attacker, int32_t hitCount) {
    Hit(hitCount);
    if (attacker != nullptr) ShowHitEffect(attacker->HitFXName());
}

void BaseTroopModel::End() {
    if (TroopsCount < 1)
        gameObject()->SetActive(false);
    else
        ChangeAnimation("Win");
}

bool BaseTroopModel::Equals(Coordinate location, const Rules::Troop& troop) const {
    // Tiers match by remainder, so 1 and 3 count as equal but 1 and 2 do not.
    return ReplayModel::Equals(location, troop) && Category() == troop.Category() &&
           Tier() % tireTraitCount == troop.Tier() % tireTraitCount;
}

float BaseTroopModel::GetModelHeight(Motor::Transform* target) {
    if (target == nullptr) return 1.0f;
    return target->localScale().y;
}

std::string BaseTroopModel::FigurePath(const std::string& figureName) const {
    return StringFormat::Format(isHellgateModel ? HellgateCharacterPrefabPath : CharacterPrefabPath,
                                {figureName});
}

void BaseTroopModel::LateUpdate() {
    MoveUpdate();
    if (dieEventDelayTimer.IsPlaying()) {
        if (dieEventDelayTimer.IsExpire(dieEventTime)) {
            dieEventDelayTimer.Stop();
            gameObject()->SetActive(false);
            // Leaving here matters: the count is still below 1 and the timer has just stopped, so
            // the check at the end would start the death again.
            return;
        }
        // The figure sinks one unit per second until the timer expires. MoveUpdate does not
        // interfere, as it returns early for a count below 1.
        Motor::Transform* self = transform();
        const Motor::Vector3 here = self->position();
        self->SetPosition(
            Motor::Vector3::MoveTowards(here, here + Motor::Vector3(0, -1, 0), Motor::Time::deltaTime()));
    }
    if (TroopsCount < 1 && !dieEventDelayTimer.IsPlaying()) {
        ChangeAnimation("Die");
        dieEventDelayTimer.Play();
    }
}

int32_t StepCountToward(int32_t shown, int32_t target, float rate) {
    if (shown == target) return shown;
    const float v = Motor::Mathf::Lerp(static_cast<float>(shown), static_cast<float>(target), rate);
    int32_t next = static_cast<int32_t>(v);
    // From 10 toward 13 at rate 0.1 the value 10.3 truncates to 10, so the step is forced to 11.
    // Falling counts need this too at zero or below: 0 toward -3 gives -0.3, which truncates to 0
    // and becomes -1.
    if (next == shown) next += target > shown ? 1 : -1;
    return next;
}

} // namespace Tarnwick::Skarvo::Client
