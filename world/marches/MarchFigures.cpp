/*
 * Builds the troop figures of a march, reveals them one by one as they leave the start, and
 * spreads them around the target for battle. A build clears the old children, then makes one
 * holder per kind with inactive figures or models below it and lists them in `markers` in build
 * order. RevealNext works through that list, while AttackDestination walks the holder tree itself,
 * so both the order and the nesting matter. UpdateVisible supplies the target and start distance
 * that those two read, so it has to run before them. Billboard figures with the same sheet,
 * direction and status draw with one shared cloned material, which a MarchingSpriteAnimation
 * scrolls for them together.
 */
#include "world/marches/MarchFigures.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "app/animation/AnimationAssist.h"
#include "app/animation/MaterialAnimationManager.h"
#include "app/assets/AssetAssist.h"
#include "data/MagicValue.h"
#include "data/Troop.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/physics/BoxCollider.h"
#include "hud/fx/ModelHelper.h"
#include "model/world/MarchAppearance.h"
#include "world/model/TileModel.h"
#include "world/model/TutorialWorld.h"

namespace Tarnwick::Skarvo::Client {

using Motor::Vector3;
using Skarvo::Model::World::MarchStatus;
using Skarvo::Model::World::MarchTrait;

namespace {

// One engine with a fixed seed serves the random spots and shot curves, so the same sequence of
// draws repeats from run to run. It has no lock and must stay on one thread.
std::mt19937& Random() {
    static std::mt19937 engine(20260101u);
    return engine;
}

float Range(float a, float b) {
    // uniform_real_distribution requires its lower bound not to exceed the upper one, so reversed
    // arguments are swapped first. Equal bounds are allowed and return that value.
    if (b < a) std::swap(a, b);
    return std::uniform_real_distribution<float>(a, b)(Random());
}

std::string ToLower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Named(const char* pattern, const std::string& name) {
    std::string path = pattern;
    // The pattern must contain "{0}". Without it find returns npos and replace throws
    // std::out_of_range. Later occurrences stay as they are.
    path.replace(path.find("{0}"), 3, name);
    return path;
}

Motor::Transform* NewChild(const std::string& name, Motor::Transform* parent) {
    Motor::GameObject* object = Motor::GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    return object->transform();
}

// An instance of a template under the parent; an empty object of that name when the template is missing.
Motor::Transform* InstantiateOrEmpty(const std::string& path, const std::string& name,
                                     Motor::Transform* parent) {
    // Falling back to an empty object gives callers a node to place and attach components to even
    // when the template is absent.
    if (Motor::Transform* source = AssetAssist::LoadTemplateObject(path)) {
        Motor::Transform* copy = Motor::Object::Instantiate(source, parent, false);
        copy->gameObject()->SetName(name);
        return copy;
    }
    return NewChild(name, parent);
}

// The sheet material of a template, one per template name (figures of one template share it).
std::shared_ptr<Motor::Material> SheetOf(const std::string& name) {
    // The cache holds its materials until the program ends. Handing out the same pointer for a
    // name is also what lets SharedSheetFor find an existing animation, since its lookup goes by
    // material address.
    static std::map<std::string, std::shared_ptr<Motor::Material>> sheets;
    auto& sheet = sheets[name];
    if (!sheet) sheet = std::make_shared<Motor::Material>(name);
    return sheet;
}

// The shared animation of a sheet for the figure's direction and status, made and registered when none.
std::shared_ptr<Motor::Material> SharedSheetFor(const MarchMarkerBillboader& figure) {
    auto& registry = MaterialAnimationManager::Instance();
    // The lookup narrows by sheet first and by direction and status second. Columns, rows and
    // frame rate are not compared, so the first figure to register a combination sets them for
    // later ones. The figure's sheet, direction and status must therefore be set before this runs.
    auto found = registry.Get(figure.SheetMaterial.get(), [&figure](const MaterialAnimation& animation) {
        return figure.EqualMaterial(animation);
    });
    if (!found) {
        found = std::make_shared<MarchingSpriteAnimation>(figure.SheetMaterial, figure.columns, figure.rows,
                                                          figure.framesPerSecond, figure.Direction,
                                                          figure.Status);
        registry.Add(found);
    }
    return found->ClonedMaterial;
}

} // namespace

// ---- MarchMarkerBillboader ----

MarchMarkerBillboader::MarchMarkerBillboader(const MarchMarkerBillboader& other)
    : MonoObject(other), BoardSize(other.BoardSize), columns(other.columns), rows(other.rows),
      framesPerSecond(other.framesPerSecond), padding(other.padding), SheetMaterial(other.SheetMaterial) {}

float MarchMarkerBillboader::FrameTime() {
    return Motor::Time::deltaTime();
}

// Turns a heading into steps of 45 degrees from +z, positive towards +x and negative towards -x. A
// heading of (1, 0, 1) is 45 degrees off and gives 1; (-1, 0, 0) is 90 degrees off and gives -2.
// Results run from -3 to 4.
int32_t MarchMarkerBillboader::GetDirection(Vector3 origin, Vector3 destination) {
    const Vector3 v = destination - origin;
    const int32_t k = static_cast<int32_t>(std::lround(Vector3::Angle(Vector3(0, 0, 1), v) / 45.0f));
    // Straight back has a single value whatever the sign of x; otherwise -4 and 4 would name the
    // same heading and get separate materials.
    if (k == 4) return 4;
    return v.x >= 0.0f ? k : -k;
}

// The registry deals in the base type, so an animation of another kind fails the cast and counts
// as no match.
bool MarchMarkerBillboader::EqualMaterial(const MaterialAnimation& animation) const {
    const auto* sprite = dynamic_cast<const MarchingSpriteAnimation*>(&animation);
    return sprite != nullptr && sprite->Direction == Direction && sprite->Status == Status;
}

// Chooses the battle effect from the template name, ignoring case: mages get a flying projectile,
// gunners a shot effect fixed at the muzzle. "human_mage" gives the human projectile, and a mage
// name without "human" the elf one. Names with neither word set nothing, which makes Attack do
// nothing for infantry and cavalry.
void MarchMarkerBillboader::SetProjectile(const std::string& templateName) {
    const std::string name = ToLower(templateName);
    if (name.find("mage") != std::string::npos) {
        ProjectileName = name.find("human") != std::string::npos ? "WorldBattle_Mage_Human_Projectile"
                                                                 : "WorldBattle_Mage_Elf_Projectile";
    } else if (name.find("gunner") != std::string::npos) {
        ShotFxName = name.find("human") != std::string::npos ? "gunner_human_shot" : "gunner_dwarven_shot";
    }
}

// The quad is centred in x but starts at y = 0, so the node's position is where the figure's feet
// stand. A board of 2 by 3 spans x from -1 to 1 and y from 0 to 3. Vertices come right side first,
// bottom before top.
std::vector<Vector3> MarchMarkerBillboader::QuadVertices() const {
    const float w = BoardSize.x, h = BoardSize.y;
    return {Vector3(w / 2, 0, 0.01f), Vector3(w / 2, h, 0.01f), Vector3(-w / 2, 0, 0.01f),
            Vector3(-w / 2, h, 0.01f)};
}

// Fires one volley. StepEffects calls it again with the stored target when a volley ends, so a
// single outside call keeps the figure shooting. The effect objects are made on first use and
// reused afterwards.
void MarchMarkerBillboader::Attack(Vector3 target) {
    Motor::Transform* parent = transform()->parent();
    if (!ProjectileName.empty()) {
        targetPositon = target;
        if (projectile.Get() == nullptr)
            projectile =
                InstantiateOrEmpty(AssetAssist::Effect3DPath + ProjectileName, ProjectileName, parent);
        const Vector3 p = transform()->position();
        // The shot starts slightly behind the figure, by one hundredth of the way to the target,
        // and 0.45 up. With the target 10 away that is 0.1 back.
        projectile->SetPosition(p - (target - p) * 0.01f + Vector3(0, 0.45f, 0));
        projectile->SetLocalRotation(Motor::Quaternion::identity);
        // A random direction with a random length of at most 0.75 bends the flight path, so shots
        // differ from volley to volley. Taking the absolute y keeps the bend from dipping below
        // the straight line.
        Vector3 guide = Vector3(Range(-1, 1), Range(-1, 1), Range(-1, 1)).normalized() * Range(-0.75f, 0.75f);
        guide.y = std::fabs(guide.y);
        heighAngleGuide = guide;
        projectile->gameObject()->SetActive(true);
    }
    if (ShotFxName.empty()) return;
    // The effect is placed only when it is made, from the figure's position and rotation at that
    // moment. The figure must already stand at its battle spot before the first Attack.
    if (shotFx.Get() == nullptr) {
        shotFx = InstantiateOrEmpty(AssetAssist::Effect3DPath + ShotFxName, ShotFxName, parent);
        const float up = ShotFxName == "gunner_dwarven_shot" ? 0.45f : 0.65f;
        shotFx->SetPosition(transform()->position() + Vector3(0, up, 0));
        shotFx->SetRotation(Motor::Quaternion::Euler(0, 180, 0) * transform()->rotation());
    }
    targetPositon = target;
    shotFx->gameObject()->SetActive(true);
    shotTimerRunning = true;
    shotTimer = 0.0f;
}

void MarchMarkerBillboader::StepEffects(float deltaTime) {
    if (Motor::Transform* shot = projectile.Get(); shot != nullptr && shot->gameObject()->activeSelf()) {
        const Vector3 aim = targetPositon + Vector3(0, upOffset, 0);
        const float d = Vector3::Distance(shot->position(), aim);
        if (d <= 0.25f) {
            // Hiding comes before Attack because Attack moves the projectile back to the figure
            // and shows it again; the other order would leave the new shot hidden.
            shot->gameObject()->SetActive(false);
            Attack(targetPositon);
            shotTimerRunning = true;
            shotTimer = 0.0f;
            return;
        }
        // D is the full distance from figure to aim and d what remains, so (D - d) / D is the
        // share already flown. The lerp weight is half the square of that share plus the frame
        // time, which makes the shot speed up. With D = 10, d = 5 and a frame of 0.02, t is 0.52
        // and the weight about 0.135.
        const float D = Vector3::Distance(transform()->position(), aim);
        const float t = deltaTime + (D > 0.0f ? (D - d) / D : 1.0f);
        // The bend is scaled by the remaining distance, so it shrinks to nothing as the shot nears
        // the aim and the shot still arrives.
        shot->SetPosition(Vector3::Lerp(shot->position(), aim + heighAngleGuide * d, t * t * 0.5f));
    }
    if (shotFx.Get() != nullptr && shotTimerRunning) {
        shotTimer += deltaTime;
        if (shotTimer >= ShotInterval) {
            shotFx->gameObject()->SetActive(false);
            // The flag is cleared before Attack, which sets it again and restarts the timer.
            // Clearing it afterwards would end the firing after one repeat.
            shotTimerRunning = false;
            Attack(targetPositon);
        }
    }
}

// ---- MarchingSpriteAnimation ----

MarchingSpriteAnimation::MarchingSpriteAnimation(std::shared_ptr<Motor::Material> material)
    : MaterialAnimation(std::move(material)) {}

MarchingSpriteAnimation::MarchingSpriteAnimation(std::shared_ptr<Motor::Material> material, int32_t columns,
                                                 int32_t rows, float framesPerSecond, int32_t direction,
                                                 int32_t status)
    : MaterialAnimation(std::move(material)), Direction(direction), Status(status),
      Columns(std::max(columns, 1)), Rows(std::max(rows, 1)), FramesPerSecond(framesPerSecond) {
    // A frame rate of zero or less falls back to 0.1 seconds per frame instead of dividing by
    // zero.
    updateTime = framesPerSecond > 0.0f ? 1.0f / framesPerSecond : 0.1f;
    currentColumn = 0;
    // Each status owns a block of five rows, picked by |1 - direction|. Directions 2, 3 and 4
    // reuse the rows of 0, -1 and -2 and are drawn mirrored through the negative x scale below.
    // With status 5, direction 3 gives row 7, as does direction -1 unmirrored.
    currentRow = status + std::abs(1 - direction);
    const float mirror = direction > 1 ? -1.0f : 1.0f;
    ClonedMaterial->SetMainTextureScale(
        Motor::Vector2(mirror / static_cast<float>(Columns), 1.0f / static_cast<float>(Rows)));
    timerRunning = true;
}

void MarchingSpriteAnimation::UpdateAnimation() {
    Advance(Motor::Time::deltaTime());
}

// Moves on by one column at most per call. The timer restarts at zero rather than keeping the
// remainder, so at 10 frames per second and calls of 0.06 seconds a column lasts 0.12 seconds, and
// a long pause skips no columns.
void MarchingSpriteAnimation::Advance(float deltaTime) {
    if (!timerRunning) return;
    timer += deltaTime;
    if (timer < updateTime) return;
    offset.x = static_cast<float>(currentColumn) / static_cast<float>(Columns);
    offset.y = static_cast<float>(currentRow) / static_cast<float>(Rows);
    ClonedMaterial->SetMainTextureOffset(offset);
    if (++currentColumn >= Columns) currentColumn = 0;
    timer = 0.0f;
}

// ---- MarchMarkerModel ----

void MarchMarkerModel::Awake() {
    MonoObject::Awake();
    animationAssist = gameObject()->GetOrAddComponent<AnimationAssist>();
}

void MarchMarkerModel::Initialize(float scaleFactor) {
    // The factor multiplies the present scale, so repeated calls compound: with markerScale at 2,
    // two calls with factor 1 give four times the original size.
    transform()->SetLocalScale(transform()->localScale() *
                               (std::clamp(scaleFactor, 0.5f, 4.0f) * markerScale));
    isAttack = false;
}

// Records the battle spot and restarts the one-second glide that LateUpdate performs. It sends no
// animation trigger itself; SetActive reads isAttack when it picks one.
void MarchMarkerModel::Attack(Vector3 attack, Vector3 target) {
    attackPosition = attack;
    targetPosition = target;
    attackDirectionTime = 0.0f;
    isAttack = true;
}

void MarchMarkerModel::SetActive(bool active) {
    gameObject()->SetActive(active);
    if (!active) return;
    // The trigger goes out after the object is switched on, and its choice depends on whether
    // Attack has been called since Initialize.
    lastTrigger = isAttack ? "Attack" : "Move";
    if (AnimationAssist* assist = animationAssist.Get()) assist->SetTrigger(lastTrigger);
}

void MarchMarkerModel::LateUpdate() {
    if (!isAttack) return;
    attackDirectionTime += Motor::Time::deltaTime();
    // The elapsed seconds serve directly as the lerp weight from the current position, so the move
    // quickens and ends at the spot after one second. At 0.5 seconds a frame covers half of what
    // is left; from 1 on the model is held at the spot.
    const float t = Motor::Mathf::Clamp01(attackDirectionTime);
    transform()->SetPosition(Vector3::Lerp(transform()->position(), attackPosition, t));
    const Vector3 look = targetPosition - transform()->position();
    if (look.sqrMagnitude() > 0.0f)
        transform()->SetRotation(
            Motor::Quaternion::Lerp(transform()->rotation(), Motor::Quaternion::LookRotation(look), t));
}

// ---- MarchMarkersModel ----

namespace {
// Indexed by figure kind, in step with TroopFallbacks and the cases of KindCount. Changing the
// order means changing the three together, and it also decides which troops march in front.
constexpr const char* TroopKeys[8] = {
    "magic.TroopsPrefabName.HumanInfantry", "magic.TroopsPrefabName.DwarfInfantry",
    "magic.TroopsPrefabName.HumanCavalry",  "magic.TroopsPrefabName.ElfCavalry",
    "magic.TroopsPrefabName.HumanGunner",   "magic.TroopsPrefabName.DwarfGunner",
    "magic.TroopsPrefabName.HumanMages",    "magic.TroopsPrefabName.ElfMages"};
constexpr const char* TroopFallbacks[8] = {"human_infantry", "dwarf_infantry", "human_cavalry", "elf_cavalry",
                                           "human_gunner",   "dwarf_gunner",   "human_mage",    "elf_mage"};

// The count of one of the eight figure kinds, of a world march's look or of the tutorial's.
template <class Look> int32_t KindCount(const Look& a, int32_t kind) {
    // Being a template, this needs both look types to keep the same field names. A kind outside 0
    // to 6 counts as the last one.
    switch (kind) {
    case 0:
        return a.EvenInfantryCount;
    case 1:
        return a.OddInfantryCount;
    case 2:
        return a.EvenCavalryCount;
    case 3:
        return a.OddCavalryCount;
    case 4:
        return a.EvenGunnerCount;
    case 5:
        return a.OddGunnerCount;
    case 6:
        return a.EvenMagesCount;
    default:
        return a.OddMagesCount;
    }
}
} // namespace

// The kind must lie in 0 to 7, since it indexes the tables unchecked. An empty constant yields the
// built-in name.
std::string MarchMarkersModel::TemplateName(int32_t kind) {
    const std::string name = Skarvo::Model::MagicValue::GetConstantString(TroopKeys[kind]);
    return name.empty() ? TroopFallbacks[kind] : name;
}

std::string MarchMarkersModel::DragonName() {
    const std::string name = Skarvo::Model::MagicValue::GetConstantString("magic.TroopsPrefabName.Dragon");
    return name.empty() ? "dragon" : name;
}

void GolemWorldModel::Awake() {
    MonoObject::Awake();
    animatorAssist = gameObject()->GetOrAddComponent<AnimationAssist>();
}

void GolemWorldModel::OnEnable() {
    MonoObject::OnEnable();
    if (AnimationAssist* assist = animatorAssist.Get();
        assist != nullptr && gameObject()->activeInHierarchy())
        assist->SetTrigger("Move");
}

void MarchMarkersModel::Awake() {
    collider = gameObject()->GetOrAddComponent<Motor::BoxCollider>();
}

Vector3 MarchMarkersModel::Position() const {
    return transform()->position();
}

void MarchMarkersModel::SetPosition(Vector3 position) {
    transform()->SetPosition(position);
}

void MarchMarkersModel::ClearTroops() {
    Motor::Transform* self = transform();
    // The loop ends only if Destroy takes the child out of the list at once, since it keeps asking
    // for child 0.
    while (self->childCount() > 0)
        Motor::Object::Destroy(self->GetChild(0)->gameObject());
    markers.clear();
}

// Stores the target and the length of the route, the yardstick by which RevealNext tells that a
// figure has left the start.
void MarchMarkersModel::UpdateVisible(Vector3 start, Vector3 target) {
    targetPosistion = target;
    orginDistance = Vector3::Distance(start, target);
}

MarchMarkerBillboader* MarchMarkersModel::CreateFigure(const std::string& name, Motor::Transform* parent,
                                                       int32_t direction) {
    Motor::Transform* copy = InstantiateOrEmpty(Named(BillboardPath, name), name, parent);
    // Figures stay hidden until RevealNext reaches them.
    copy->gameObject()->SetActive(false);
    auto* figure = copy->gameObject()->GetOrAddComponent<MarchMarkerBillboader>();
    if (!figure->SheetMaterial) figure->SheetMaterial = SheetOf(name);
    figure->SetFactor(direction, 5);
    figure->SetProjectile(name);
    // Comes after SetFactor because the shared material is looked up by the direction and status
    // set there.
    figure->SharedMaterial = SharedSheetFor(*figure);
    markers.emplace_back(figure);
    troopBillboardWithUnit = std::max(troopBillboardWithUnit, figure->BoardSize.x);
    return figure;
}

// Leaves the new model inactive and out of `markers`; the caller must add it there for it to be
// revealed.
MarchMarkerModel* MarchMarkersModel::CreateModel(const std::string& name, Motor::Transform* parent,
                                                 Vector3 local, float scale) {
    Motor::Transform* copy = InstantiateOrEmpty(Named(ModelPath, name), name, parent);
    auto* model = copy->gameObject()->GetOrAddComponent<MarchMarkerModel>();
    copy->gameObject()->SetActive(false);
    model->Initialize(scale);
    copy->SetLocalPosition(local);
    return model;
}

// Lays out one kind and returns the depth at which the next begins, with rows running towards -z.
// A count below 1 adds no holder and returns the depth unchanged, so absent troops leave no gap.
float MarchMarkersModel::BuildRows(const std::string& name, int32_t count, float depth, int32_t direction) {
    if (count < 1) return depth;
    Motor::Transform* holder = NewChild(name, transform());
    const int32_t rowsOfKind = ModelHelper::GetMarchTroopsMarkersCount(count);
    for (int32_t r = 0; r < rowsOfKind; ++r) {
        float height = 0.0f, pad = 0.0f;
        for (int32_t j = 0; j < horizontalMax; ++j) {
            Motor::Transform* slot = NewChild(name, holder);
            MarchMarkerBillboader* figure = CreateFigure(name, slot, direction);
            // Neighbours stand half a board width apart, so they overlap. At width 1 the first
            // four sit at -0.75, -0.25, 0.25 and 0.75, centred on the march's line.
            figure->transform()->SetLocalPosition(
                Vector3((static_cast<float>(j) - 1.5f) * figure->BoardSize.x * 0.5f, 0.0f, depth));
            height = figure->BoardSize.y;
            pad = figure->padding;
        }
        // Padding lets rows overlap: height 1.2 with padding 0.2 moves back by 1.0. Capping it at
        // the height stops a large padding from pushing the next row forward.
        depth -= height - std::min(pad, height);
        ++rowCount;
    }
    return depth;
}

void MarchMarkersModel::BuildDragon(float depth) {
    if (MarchAppearance) BuildDragon(depth, MarchAppearance->DragonCount);
}

void MarchMarkersModel::BuildDragon(float depth, int32_t dragons) {
    // Any positive number shows a single dragon, placed behind the last troop row.
    if (dragons <= 0) return;
    const std::string name = DragonName();
    Motor::Transform* holder = NewChild(name, transform());
    MarchMarkerModel* dragon = CreateModel(name, holder, Vector3(0, 0, depth), 1.0f);
    dragon->gameObject()->SetActive(false);
    dragon->Initialize(1.0f);
    markers.emplace_back(dragon);
}

void MarchMarkersModel::SetFlagModels(const AppearancePtr& appearance) {
    // Clearing comes before the checks, so a null or preparing appearance leaves the march without
    // figures.
    ClearTroops();
    if (!appearance || appearance->Status == MarchStatus::Preparing) return;
    const int32_t direction = MarchMarkerBillboader::GetDirection(
        TileModel::ConvertTileIndexToWorldPosition(appearance->Origin.X, appearance->Origin.Y),
        TileModel::ConvertTileIndexToWorldPosition(appearance->Destination.X, appearance->Destination.Y));
    switch (appearance->Trait) {
    case MarchTrait::ScoutUser:
        CreateFigure("spy", NewChild("spy", transform()), direction);
        return;
    case MarchTrait::ReturningHero:
    case MarchTrait::Dungeon:
        CreateFigure("hero", NewChild("hero", transform()), direction);
        return;
    case MarchTrait::CarryFlag: {
        MarchAppearance = appearance;
        Motor::Transform* holder = NewChild("golem_world", transform());
        MarchMarkerModel* golem = CreateModel("golem_world", holder, Vector3(), 1.0f);
        if (golem != nullptr) golem->gameObject()->GetOrAddComponent<GolemWorldModel>();
        markers.emplace_back(golem);
        if (collider != nullptr) {
            collider->size = Vector3();
            collider->center = Vector3();
        }
        return;
    }
    default:
        break;
    }
    MarchAppearance = appearance;
    rowCount = 0;
    float depth = 0.0f;
    for (int32_t kind = 0; kind < 8; ++kind)
        depth = BuildRows(TemplateName(kind), KindCount(*appearance, kind), depth, direction);
    BuildDragon(depth);
    if (collider != nullptr) {
        collider->size = Vector3(2.0f * troopBillboardWithUnit, 0.4f, depth);
        collider->center = Vector3(0, 0.4f, 0);
    }
    Motor::Transform* self = transform();
    // The rows were laid from 0 back to depth, a total known only now. Shifting the holders by
    // half of it centres the column on the node: with a depth of -6 they move 3 forward and span 3
    // to -3.
    for (int i = 0; i < self->childCount(); ++i) {
        Motor::Transform* child = self->GetChild(i);
        child->SetLocalPosition(child->localPosition() + Vector3(0, 0, -depth / 2.0f));
    }
}

void MarchMarkersModel::SetTutorialFlag(const TutorialMarchAppearance& look, Vector3 target) {
    ClearTroops();
    // The heading is taken from the node's own position, so the node must be placed before this
    // call. Unlike SetFlagModels, the rows are left running back from the node.
    const int32_t direction = MarchMarkerBillboader::GetDirection(transform()->position(), target);
    rowCount = 0;
    float depth = 0.0f;
    for (int32_t kind = 0; kind < 8; ++kind)
        depth = BuildRows(TemplateName(kind), KindCount(look, kind), depth, direction);
    BuildDragon(depth, look.DragonCount);
}

// Spreads the troops around the target, using each holder child as a measuring tool: it is moved
// to the target and turned, and a point ahead of it becomes the battle spot. Models go back to
// where they were and glide there in LateUpdate, while billboard figures are put there at once.
void MarchMarkersModel::AttackDestination(Vector3 target, float angle) {
    if (collider != nullptr) collider->size = Vector3();
    Motor::Transform* self = transform();
    for (int k = 0; k < self->childCount(); ++k) {
        Motor::Transform* kind = self->GetChild(k);
        // Later holders start with a larger radius, 4, 4.5, 5 and so on, so the kinds do not all
        // crowd onto one ring.
        float distance = 4.0f + 0.5f * static_cast<float>(k);
        const int n = kind->childCount();
        for (int i = 0; i < n; ++i) {
            Motor::Transform* child = kind->GetChild(i);
            // The jitter of one step either way breaks up even spacing. For a figure with i = 2 of
            // n = 8, r lies between 1 and 3, which gives 45 to 135 degrees on top of the heading.
            const float r = Range(static_cast<float>(i) - 1.0f, static_cast<float>(i) + 1.0f);
            if (auto* model = child->gameObject()->GetComponent<MarchMarkerModel>()) {
                const Vector3 kept = child->position();
                child->SetPosition(target);
                child->SetRotation(
                    Motor::Quaternion::Euler(0, r * 180.0f / static_cast<float>(n) + angle, 0));
                const Vector3 point =
                    child->TransformPoint(Vector3(0, 0, Range(distance - 1.0f, distance + 1.0f)));
                model->Attack(point, target);
                child->SetPosition(kept);
                const Vector3 look = target - kept;
                if (look.sqrMagnitude() > 0.0f) child->SetRotation(Motor::Quaternion::LookRotation(look));
                continue;
            }
            child->SetPosition(target);
            child->SetRotation(Motor::Quaternion::Euler(0, r * 360.0f / static_cast<float>(n) + angle, 0));
            // The reach halves with each figure, but the radius never falls below 2. Starting from
            // 6, the first figure stands 2 to 3 away and the later ones at 2.
            distance *= 0.5f;
            const Vector3 point = child->TransformPoint(Vector3(0, 0, Range(2.0f, std::max(distance, 2.0f))));
            auto* figure = child->gameObject()->GetComponentInChildren<MarchMarkerBillboader>(true);
            if (figure == nullptr) continue;
            // The new heading needs a new material lookup on the next line; the figure would
            // otherwise keep drawing its marching sheet.
            figure->SetFactor(MarchMarkerBillboader::GetDirection(point, targetPosistion), 0);
            figure->SharedMaterial = SharedSheetFor(*figure);
            // The move has to precede Attack, which launches the shot from the figure's current
            // position.
            figure->transform()->SetPosition(point);
            figure->Attack(target);
        }
    }
}

void MarchMarkersModel::RevealNext() {
    for (auto& ref : markers) {
        MonoObject* marker = ref.Get();
        if (marker == nullptr) break;
        if (marker->ActiveSelf()) continue;
        if (Vector3::Distance(marker->transform()->position(), targetPosistion) < orginDistance - 0.5f) {
            marker->SetActive(true);
            // Erasing invalidates the loop's iterators, so the function has to return right after
            // it.
            markers.erase(std::find_if(markers.begin(), markers.end(),
                                       [marker](const auto& r) { return r.Get() == marker; }));
        }
        return;
    }
}

// ---- MarchAlertTroopFactor ----

MarchAlertTroopFactor::MarchAlertTroopFactor(int32_t troopID, int32_t count)
    : troopID(troopID), count(count), troopData(Skarvo::Model::Troop::Get(troopID)) {}

} // namespace Tarnwick::Skarvo::Client
