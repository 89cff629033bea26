/*
 * Turns the player's troop counts into figures standing in blocks and dragons resting in nests.
 * TroopReviewDirection is the way in: it maps a category to a block, or a dragon ID to a nest, and
 * passes the call on, doing nothing where there is no match. A block works in two steps that can
 * run apart: tierTroopCount is filled first, then BuildReview turns it into active children, which
 * are hidden and reused rather than destroyed. A nest takes a model through UpdateReview, and its
 * LateUpdate brings that model in over the following frames while isDirection is set.
 */
#include "city/actors/TroopReview.h"

#include <cmath>

#include "app/animation/AnimationAssist.h"
#include "app/animation/MaterialAnimationManager.h"
#include "app/animation/MaterialSpriteAnimation.h"
#include "app/assets/AssetAssist.h"
#include "city/actors/CityRandom.h"
#include "controllers/GameController.h"
#include "data/MagicValue.h"
#include "data/Troop.h"
#include "engine/NodeLookup.h"
#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/graphics/Renderer.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"

namespace Tarnwick::Skarvo::Client {

using Motor::Quaternion;
using Motor::Vector3;
using Skarvo::Model::TroopCategory;

namespace {

// The player at home, while a game runs.
Skarvo::Model::User* Player() {
    if (!Controller::GameController::Verify()) return nullptr;
    // The result is a bare pointer that keeps nothing alive, so callers fetch it anew in each call
    // and do not store it.
    return Controller::GameController::Instance()->CurrentUser().get();
}

// Copies a template and switches the copy on, so it shows even if the template itself is inactive.
// A null template gives null, which lets callers pass a failed asset lookup straight in.
Motor::Transform* CloneTemplate(Motor::Transform* templ, Motor::Transform* parent = nullptr) {
    if (templ == nullptr) return nullptr;
    Motor::GameObject* copy = Motor::Object::Instantiate(templ->gameObject(), parent, false);
    if (copy == nullptr) return nullptr;
    copy->SetActive(true);
    return copy->transform();
}

} // namespace

// ---- billboards ----

void TroopReviewBillBoarder::Awake() {
    MonoObject::Awake();
    // A camera set beforehand wins; the main camera only fills an empty reference.
    if (!mainCamera) mainCamera = Motor::Camera::main();
}

// If the stored camera is gone, the main camera is looked up for this step only and not stored.
// With no camera at all the board keeps its last rotation.
void TroopReviewBillBoarder::FixedUpdate() {
    Motor::Camera* camera = mainCamera.Get();
    if (camera == nullptr) camera = Motor::Camera::main();
    if (camera != nullptr) transform()->LookAt(camera->transform());
}

// Looks up the animation by the renderer's source material, then swaps that material for the
// animation's clone. The first board of a material fixes columns, rows and speed for the boards
// that find the animation later; their own values are not read.
void TroopReviewBillBoarder::ShareAnimation() {
    auto* renderer = GetComponent<Motor::MeshRenderer>();
    if (renderer == nullptr || !renderer->sharedMaterial()) return;
    MaterialAnimationManager& registry = MaterialAnimationManager::Instance();
    auto found = std::dynamic_pointer_cast<MaterialSpriteAnimation>(
        registry.Get(renderer->sharedMaterial().get(), [](const MaterialAnimation& each) {
            return dynamic_cast<const MaterialSpriteAnimation*>(&each);
        }));
    // Registering the new animation lets the next board with the same source material find it
    // instead of making a second one.
    if (!found) {
        found = std::make_shared<MaterialSpriteAnimation>(renderer->sharedMaterial(), columns, rows,
                                                          framesPerSecond);
        registry.Add(found);
    }
    // This must come last: the lookup key above is the source material, which the renderer no
    // longer holds after the swap.
    renderer->SetSharedMaterial(found->ClonedMaterial);
}

// ---- a block ----

void TroopReviewFlag::Awake() {
    MonoObject::Awake();
    // The index is the binary tier: "First" holds the even look (0) and "Second" the odd look (1).
    const char* names[2] = {"First", "Second"};
    for (int i = 0; i < 2; ++i) {
        // A block the scene gives without its groups gets them made here.
        Motor::Transform* group = Motor::NodeLookup::FindOptional(*transform(), names[i]);
        if (group == nullptr) {
            group = Motor::GameObject::Create(names[i])->transform();
            group->SetParent(transform(), false);
        }
        tierParent[static_cast<std::size_t>(i)] = group;
    }
    tierTroopCount = {0, 0};
}

// Recounts both looks in one pass and rebuilds the block. With two looks, tier 7 adds to entry 1
// and tier 10 to entry 0; with a single look every tier lands in entry 0. Tiers without a troop in
// the data are skipped.
void TroopReviewFlag::UpdateTroopCategory(TroopCategory category) {
    tierTroopCount = {0, 0};
    const int32_t looks = TierShowCount();
    if (Skarvo::Model::User* player = Player()) {
        // Guards the modulo below against zero looks; both counts then stay 0 and BuildReview
        // leaves the block empty.
        if (looks > 0)
            for (int32_t tier = 1; tier <= troopKindMaxCount; ++tier)
                if (const auto troop = Skarvo::Model::Troop::Find(category, tier))
                    tierTroopCount[static_cast<std::size_t>((tier % looks) % 2)] +=
                        player->Army().GetTroopCount(troop->ID());
    } else {
        // With no player there is no army to count, so the block is filled with random numbers.
        tierTroopCount[0] = CityRandom::Range(0, maximumTroopShowCount);
        tierTroopCount[1] = CityRandom::Range(0, maximumTroopShowCount);
    }
    BuildReview();
}

// Recounts one look and leaves the other's count alone while a player exists. Without `rebuild`
// only the numbers change, and the standing figures stay as they are until BuildReview runs. A
// binary tier other than 0 or 1 changes nothing.
void TroopReviewFlag::UpdateTropBinaryTier(TroopCategory category, int32_t binaryTier, bool rebuild) {
    if (binaryTier < 0 || binaryTier > 1) return;
    tierTroopCount[static_cast<std::size_t>(binaryTier)] = 0;
    const int32_t looks = TierShowCount();
    if (Skarvo::Model::User* player = Player()) {
        // The start 2 - binaryTier and the step of 2 visit tiers 1, 3, 5, 7, 9 for the odd look
        // and 2, 4, 6, 8, 10 for the even one.
        if (looks > 0)
            for (int32_t tier = 2 - binaryTier; tier <= troopKindMaxCount; tier += 2)
                if (tier % looks == binaryTier)
                    if (const auto troop = Skarvo::Model::Troop::Find(category, tier))
                        tierTroopCount[static_cast<std::size_t>(binaryTier)] +=
                            player->Army().GetTroopCount(troop->ID());
    } else {
        tierTroopCount[0] = CityRandom::Range(0, maximumTroopShowCount);
        tierTroopCount[1] = CityRandom::Range(0, maximumTroopShowCount);
    }
    if (rebuild) BuildReview();
}

// Lays the block out from tierTroopCount alone, without asking the army again, so the counts must
// be up to date first. Take 130 even and 70 odd troops at 50 per figure: the sum of 200 gives 4
// figures, the odd share of 1.4 is floored to 1 and the even share of 2.6 is raised to 3, which
// together make 4 again.
void TroopReviewFlag::BuildReview() {
    int32_t sum = 0;
    for (int32_t count : tierTroopCount)
        sum += count;
    // All figures are hidden before any is shown, so a shrunken count leaves no leftovers, and the
    // early return below leaves an empty block.
    for (auto& group : tierParent)
        if (Motor::Transform* parent = group.Get())
            for (int i = 0; i < parent->childCount(); ++i)
                parent->GetChild(i)->gameObject()->SetActive(false);
    // The last two checks also protect the divisions by troopPerModelCount and horizontalCount
    // further down.
    if (sum <= 0 || troopPerModelCount <= 0 || horizontalCount <= 0) return;
    // The cap limits only the number of figures. The shares below divide by the full sum, so 6000
    // troops split evenly still give 30 of the 60 figures to each look.
    const float shown = static_cast<float>(std::min(sum, maximumTroopShowCount));
    // Rounding up gives a started group its own figure: 120 troops make 2.4, so 3 figures, and a
    // single troop still shows one.
    const int32_t figures = static_cast<int32_t>(std::ceil(shown / static_cast<float>(troopPerModelCount)));
    int32_t offset = 0;
    for (int32_t t = 1; t >= 0; --t) {
        const int32_t entry = tierTroopCount[static_cast<std::size_t>(t)];
        const float share =
            entry >= 1 ? static_cast<float>(figures) * (static_cast<float>(entry) / static_cast<float>(sum))
                       : 0.0f;
        // Opposite rounding keeps the two looks from claiming an extra slot between them; rounding
        // both up would turn 1.4 and 2.6 into 5 figures instead of 4.
        const int32_t n = static_cast<int32_t>(t != 0 ? std::floor(share) : std::ceil(share));
        Motor::Transform* parent = tierParent[static_cast<std::size_t>(t)].Get();
        if (parent == nullptr) continue;
        for (int32_t i = 0; i < n; ++i) {
            // Existing children are used first, and a new one is made only when i has reached the
            // end of the list, so it becomes child i. If no billboard can be made, the look stops
            // here, since GetChild(i) would have nothing to return.
            if (i >= parent->childCount() && MakeBillboard(t, parent) == nullptr) break;
            Motor::Transform* figure = parent->GetChild(i);
            figure->gameObject()->SetActive(true);
            // Slots run across both looks and fill rows from the left: with 5 per row, slot 7 is
            // row 1, column 2.
            const int32_t slot = offset + i;
            const int32_t row = slot / horizontalCount;
            const int32_t column = slot - horizontalCount * row;
            UpdateTroop(figure, static_cast<float>(column), static_cast<float>(row));
        }
        // The even look continues in the slot after the odd look's figures, so both share one
        // grid.
        offset = n;
    }
}

void TroopReviewFlag::UpdateTroop(Motor::Transform* model, float x, float z) const {
    if (model == nullptr) return;
    // Rows from verticalSpacerCount on are pushed back once by verticalSpacerScale, which leaves a
    // gap in the block. With the default values row 5 stands at 25 and row 6 at 33 instead of 30.
    const float depth = z < verticalSpacerCount ? flagScale.y * z : flagScale.y * z + verticalSpacerScale;
    model->SetLocalPosition(Vector3(flagScale.x * x, 0.0f, depth));
}

Motor::Transform* TroopReviewFlag::GetModelTemplate(int32_t binaryTier) const {
    // An index is valid only if a look name exists for it, so this check also keeps the vector
    // access below in range.
    if (binaryTier < 0 || binaryTier >= TierShowCount()) return nullptr;
    return AssetAssist::LoadTemplateObject("character_prefab/troop/" +
                                           assetNameEachTiers[static_cast<std::size_t>(binaryTier)]);
}

Motor::Transform* TroopReviewFlag::GetBillboard(int32_t binaryTier) const {
    if (binaryTier < 0 || binaryTier >= TierShowCount()) return nullptr;
    return AssetAssist::LoadTemplateObject("character_prefab/troop_billboard/" +
                                           assetNameEachTiers[static_cast<std::size_t>(binaryTier)]);
}

// Makes one figure as the last child of `parent`, or returns null when the look has no billboard
// asset. The local placement is kept on parenting, and UpdateTroop sets the final position
// afterwards.
Motor::Transform* TroopReviewFlag::MakeBillboard(int32_t binaryTier, Motor::Transform* parent) {
    Motor::Transform* made = CloneTemplate(GetBillboard(binaryTier));
    if (made == nullptr) return nullptr;
    made->SetParent(parent, false);
    if (auto* board = made->gameObject()->GetComponent<TroopReviewBillBoarder>()) board->ShareAnimation();
    // The shadow's renderer is switched off if the model has one; the shadow object itself stays
    // in place.
    if (Motor::Transform* shadow = made->Find("character_shadow01"))
        if (auto* renderer = shadow->gameObject()->GetComponent<Motor::MeshRenderer>())
            renderer->enabled = false;
    return made;
}

std::vector<Motor::Transform*> TroopReviewFlag::ShownFigures(int32_t binaryTier) const {
    std::vector<Motor::Transform*> shown;
    if (binaryTier < 0 || binaryTier > 1) return shown;
    // BuildReview activates a look's children from index 0 upward, so walking them in order gives
    // slot order; hidden spares are passed over.
    if (Motor::Transform* parent = tierParent[static_cast<std::size_t>(binaryTier)].Get())
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->gameObject()->activeSelf()) shown.push_back(parent->GetChild(i));
    return shown;
}

// ---- a nest ----

void TroopReviewDragonNest::UpdateReview(Motor::Transform* targetModel) {
    // While a model is still on its way in, another one is ignored: it is neither parented nor
    // tracked here. A null model, accepted only between flights, just makes the nest forget its
    // dragon without destroying it.
    if (isDirection) return;
    mineDragon = targetModel;
    if (targetModel == nullptr) return;
    // The world position is kept, so the flight starts from where the model stands now.
    targetModel->SetParent(transform(), true);
    dragonAnimatorAssist = targetModel->gameObject()->GetOrAddComponent<AnimationAssist>();
    dragonAnimatorAssist->SetTrigger("Idle_1");
    isDirection = true;
}

// Clearing the reference makes HasDragon false at once, and dropping isDirection lets the next
// UpdateReview be accepted even if this dragon was still flying in.
void TroopReviewDragonNest::Remove() {
    if (Motor::Transform* dragon = mineDragon.Get()) Motor::Object::Destroy(dragon->gameObject());
    mineDragon = nullptr;
    isDirection = false;
}

Motor::Transform* TroopReviewDragonNest::GetModelTemplate() const {
    if (assetName.empty()) return nullptr;
    return AssetAssist::LoadTemplateObject("character_prefab/troop/" + assetName);
}

// Moves the dragon in by stages measured from the nest: from 8 units out it faces the nest, nearer
// it turns level with the nest's own rotation, and within 0.1 it is snapped into place and the
// flight ends. A dragon destroyed on the way ends the flight too.
void TroopReviewDragonNest::LateUpdate() {
    Motor::Transform* dragon = mineDragon.Get();
    if (!isDirection) return;
    if (dragon == nullptr) {
        isDirection = false;
        return;
    }
    const float dt = Motor::Time::deltaTime();
    const Vector3 nest = transform()->position();
    const float d = Vector3::Distance(dragon->position(), nest);
    AnimationAssist* animation = dragonAnimatorAssist.Get();
    if (d <= 0.1f) {
        if (animation != nullptr) animation->SetTrigger("Idle_2");
        // The approach covers only a fraction of the remaining way per frame, so it needs this
        // snap to finish exactly on the nest.
        dragon->SetPosition(nest);
        dragon->SetLocalRotation(Quaternion::identity);
        isDirection = false;
        return;
    }
    if (d < 8.0f) {
        if (animation != nullptr) animation->SetTrigger("Idle_2");
        dragon->SetLocalRotation(Quaternion::Slerp(dragon->localRotation(), Quaternion::identity, 2.0f * dt));
    } else {
        dragon->LookAt(nest);
    }
    // Toward the nest: the direction turns by angle, the length goes linearly.
    const Vector3 from = dragon->position();
    // The step is the frame time used as a fraction, capped at 1 so that a very long frame cannot
    // overshoot the nest.
    const float t = dt > 1.0f ? 1.0f : dt;
    Vector3 to = Vector3::Lerp(from, nest, t);
    // Angle and length are taken from the world origin, so a zero vector has no direction to turn;
    // the plain Lerp above stands in then. Otherwise a dragon at length 20 with the nest at 10 and
    // t = 0.1 gets length 19, while its direction turns a tenth of the angle.
    if (from.magnitude() > 0.0f && nest.magnitude() > 0.0f) {
        const Quaternion turn =
            Quaternion::Slerp(Quaternion::identity, Quaternion::FromToRotation(from, nest), t);
        const float length = from.magnitude() + (nest.magnitude() - from.magnitude()) * t;
        to = Vector3::Normalize(turn * from) * length;
    }
    dragon->SetPosition(to);
}

// ---- the parade ----

int32_t TroopReviewDirection::DragonID(std::optional<int32_t>& cached, const char* constant) {
    // The constant is read on first use and then kept for this object's lifetime. The optional
    // marks "not read yet", so an ID of 0 is cached like any other value.
    if (!cached) cached = Skarvo::Model::MagicValue::Get(constant);
    return *cached;
}

int32_t TroopReviewDirection::CopperDragonID() {
    return DragonID(copperID, "magic.DragonID.CopperDragon");
}
int32_t TroopReviewDirection::BrassDragonID() {
    return DragonID(brassID, "magic.DragonID.BrassDragon");
}
int32_t TroopReviewDirection::BronzeDragonID() {
    return DragonID(bronzeID, "magic.DragonID.BronzeDragon");
}
int32_t TroopReviewDirection::SilverDragonID() {
    return DragonID(silverID, "magic.DragonID.SilverDragon");
}

// Returns null both for an ID that is none of the four kinds and for a nest that is not set;
// callers treat the two alike.
TroopReviewDragonNest* TroopReviewDirection::GetDragonNest(int32_t targetID) {
    if (targetID == CopperDragonID()) return copperDragonNest.Get();
    if (targetID == BrassDragonID()) return brassDragonNest.Get();
    if (targetID == BronzeDragonID()) return bronzeDragonNest.Get();
    if (targetID == SilverDragonID()) return silverDragonNest.Get();
    return nullptr;
}

TroopReviewFlag* TroopReviewDirection::FlagOf(TroopCategory category) const {
    switch (category) {
    case TroopCategory::Infantry:
        return infantryReviewFlag.Get();
    case TroopCategory::Cavalry:
        return cavalryReviewFlag.Get();
    case TroopCategory::Gunner:
        return gunnerReviewFlag.Get();
    case TroopCategory::Mages:
        return magesReviewFlag.Get();
    // Dragons and other categories have no block, so block calls made with them do nothing.
    default:
        return nullptr;
    }
}

Motor::Transform* TroopReviewDirection::GetDragonTemplate(int32_t targetID) {
    TroopReviewDragonNest* nest = GetDragonNest(targetID);
    return nest != nullptr ? nest->GetModelTemplate() : nullptr;
}

Motor::Transform* TroopReviewDirection::GetModelTemplate(TroopCategory category, int32_t binaryTier) const {
    TroopReviewFlag* flag = FlagOf(category);
    return flag != nullptr ? flag->GetModelTemplate(binaryTier) : nullptr;
}

bool TroopReviewDirection::HasDragon(int32_t targetID) {
    TroopReviewDragonNest* nest = GetDragonNest(targetID);
    return nest != nullptr && nest->HasDragon();
}

// Puts the model on its nest before handing it over, so the flight ends at the next LateUpdate.
// UpdateReview below skips that step and lets the model fly in from where it is.
void TroopReviewDirection::InitializeDragonReview(int32_t targetID, Motor::Transform* targetModel) {
    TroopReviewDragonNest* nest = GetDragonNest(targetID);
    if (nest == nullptr) return;
    if (targetModel != nullptr) targetModel->SetPosition(nest->transform()->position());
    nest->UpdateReview(targetModel);
}

void TroopReviewDirection::UpdateReview(int32_t targetID, Motor::Transform* targetModel) {
    if (TroopReviewDragonNest* nest = GetDragonNest(targetID)) nest->UpdateReview(targetModel);
}

void TroopReviewDirection::UpdateDragoinReview(int32_t targetID) {
    TroopReviewDragonNest* nest = GetDragonNest(targetID);
    // A dragon already there, resting or still arriving, is kept, so repeated refreshes do not
    // stack copies.
    if (nest == nullptr || nest->HasDragon()) return;
    Motor::Transform* dragon = CloneTemplate(nest->GetModelTemplate());
    if (dragon == nullptr) return;
    // Scale and position are set before the hand-over because the nest keeps the world placement
    // when it parents the model.
    dragon->SetLocalScale(dragon->localScale() * 4.0f);
    dragon->SetPosition(nest->transform()->position());
    nest->UpdateReview(dragon);
}

void TroopReviewDirection::RemoveDraogn(int32_t targetID) {
    if (TroopReviewDragonNest* nest = GetDragonNest(targetID)) nest->Remove();
}

void TroopReviewDirection::RefreshTroops(TroopCategory category) {
    if (TroopReviewFlag* flag = FlagOf(category)) flag->UpdateTroopCategory(category);
}

void TroopReviewDirection::RefreshTroopsBinaryTier(TroopCategory category, int32_t binaryTier) {
    // Passing false leaves the standing figures untouched; BuildTroopsReview makes the new count
    // visible later.
    if (TroopReviewFlag* flag = FlagOf(category)) flag->UpdateTropBinaryTier(category, binaryTier, false);
}

void TroopReviewDirection::BuildTroopsReview(TroopCategory category) {
    if (TroopReviewFlag* flag = FlagOf(category)) flag->BuildReview();
}

void TroopReviewDirection::RefreshAll() {
    for (TroopCategory category :
         {TroopCategory::Infantry, TroopCategory::Cavalry, TroopCategory::Gunner, TroopCategory::Mages})
        RefreshTroops(category);
    RefreshDragon();
}

// Brings the nests in line with the army: a kind with at least one dragon gets a model if its nest
// has none, and the other kinds are removed. Without a player the nests stay as they are.
void TroopReviewDirection::RefreshDragon() {
    Skarvo::Model::User* player = Player();
    if (player == nullptr) return;
    for (const auto& troop : Skarvo::Model::Troop::GetAll(TroopCategory::Dragon)) {
        if (!troop) continue;
        if (player->Army().GetTroopCount(troop->ID()) >= 1)
            UpdateDragoinReview(troop->ID());
        else
            RemoveDraogn(troop->ID());
    }
}

// The removing half of RefreshDragon: kinds with a count of 0 leave their nests, but a newly
// gained dragon is not placed here.
void TroopReviewDirection::ClearDragon() {
    Skarvo::Model::User* player = Player();
    if (player == nullptr) return;
    for (const auto& troop : Skarvo::Model::Troop::GetAll(TroopCategory::Dragon))
        if (troop && player->Army().GetTroopCount(troop->ID()) == 0) RemoveDraogn(troop->ID());
}

} // namespace Tarnwick::Skarvo::Client
