/*
 * Walks clones of parade models along waypoints toward the city square. On the soldier path, troop
 * counts become models owed to a column; Send turns one owed model at a time into a factor, while
 * Walk steps the factors each frame, both sharing the column through a shared_ptr. Once no factor
 * is left, Walk has the parade recount and rebuild the block and drops the column. The dragon path
 * needs no routines: its LateUpdate starts, moves and hands over the queued dragons.
 */
#include "city/actors/TroopArrivalPaths.h"

#include <algorithm>
#include <cmath>

#include "app/animation/AnimationAssist.h"
#include "city/actors/TroopReview.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Waits.h"

namespace Tarnwick::Skarvo::Client {

using Motor::Quaternion;
using Motor::Vector3;
using Skarvo::Model::TroopCategory;

namespace {

std::vector<Motor::Ref<Motor::Transform>> ChildrenOf(Motor::Transform* parent) {
    std::vector<Motor::Ref<Motor::Transform>> children;
    if (parent != nullptr)
        for (int i = 0; i < parent->childCount(); ++i)
            children.emplace_back(parent->GetChild(i));
    return children;
}

TroopReviewDirection* FindParade() {
    return Motor::Object::FindObjectOfType<TroopReviewDirection>(true);
}

} // namespace

// ---- one walking model ----

void ProductionModelMovementFactor::Start() {
    // Set before the early returns, so a start that yields no clone is not tried again every
    // frame; Step then counts the factor through its points without a model.
    IsStart = true;
    Motor::Transform* templ = Template.Get();
    if (templ == nullptr) return;
    Motor::GameObject* copy = Motor::Object::Instantiate(templ->gameObject());
    if (copy == nullptr) return;
    copy->SetActive(true);
    TargetModel = copy->transform();
    copy->transform()->SetPosition(StartPosition);
    // Multiplies the template's own scale instead of replacing it: a template at 0.5 walks at 2.
    copy->transform()->SetLocalScale(copy->transform()->localScale() * temploryModelScale);
    if (auto* animation = copy->GetComponentInChildren<AnimationAssist>(true)) animation->SetTrigger("Move");
}

Vector3 ProductionModelMovementFactor::Position() const {
    Motor::Transform* model = TargetModel.Get();
    return model != nullptr ? model->position() : Vector3::zero;
}

void ProductionModelMovementFactor::SetPosition(Vector3 position) {
    if (Motor::Transform* model = TargetModel.Get()) model->SetPosition(position);
}

bool ProductionModelMovementFactor::Step(const std::vector<Vector3>& points, float speed, float dt) {
    // CurrentMovementIndex is the last point reached, so a new model stands at point 0 and heads
    // for point 1. With three points the index runs 0, 1, 2, and Arrived holds at 2. With one
    // point or none Arrived holds from the start and the model never moves.
    const std::size_t next = static_cast<std::size_t>(CurrentMovementIndex) + 1;
    if (next >= points.size()) return false;
    const Vector3 target = points[next];
    Motor::Transform* model = TargetModel.Get();
    if (model == nullptr) {
        // A model whose clone could not be made still counts its way along the path.
        ++CurrentMovementIndex;
        return true;
    }
    model->SetPosition(Vector3::MoveTowards(model->position(), target, dt * speed));
    // Taking the model's own height for the target keeps the turn about the vertical axis, so the
    // model does not tilt on a slope. Directly above or below the target the heading is zero,
    // which gives no direction to look in, and the rotation is left alone.
    const Vector3 heading = Vector3(target.x, model->position().y, target.z) - model->position();
    if (heading != Vector3::zero)
        model->SetRotation(
            Quaternion::Slerp(model->rotation(), Quaternion::LookRotation(heading), dt * speed));
    // Measured after the move. At most one point is reached per call, and the rest of the frame's
    // distance is not carried on to the next point.
    if (Vector3::Distance(model->position(), target) <= arrivalDistance) {
        ++CurrentMovementIndex;
        return true;
    }
    return false;
}

// ---- a column ----

void ProductionModelMovementProcess::Inclease(int32_t addedCount) {
    // Rounds up: 1 to 50 troops make one model, 120 make three. The division is done in double
    // because an integer division would lose the remainder before ceil sees it.
    const int32_t models = static_cast<int32_t>(
        std::ceil(static_cast<double>(addedCount) / static_cast<double>(troopPerModelCount)));
    // TroopCount holds models still to be sent, not troops, and InsertFactor takes one off for
    // each model sent. With 8 waiting, 250 more troops would add 5, and the cap leaves 10.
    TroopCount = std::min(TroopCount + models, maxModels);
}

void ProductionModelMovementProcess::InsertFactor(std::unique_ptr<ProductionModelMovementFactor> factor) {
    TroopCount -= 1;
    factors.push_back(std::move(factor));
}

void ProductionModelMovementProcess::Update(float dt) {
    std::vector<std::unique_ptr<ProductionModelMovementFactor>> arrived;
    for (auto& factor : factors) {
        if (!factor->IsStart) factor->Start();
        if (factor->Arrived(waypoints)) {
            // Moving the factor out leaves a null in its place, so the loop's iterators stay
            // valid; the gaps are erased after the loop.
            arrived.push_back(std::move(factor));
            continue;
        }
        factor->Step(waypoints, static_cast<float>(MoveSpeed), dt);
    }
    std::erase(factors, nullptr);
    for (const auto& done : arrived)
        if (Motor::Transform* model = done->TargetModel.Get())
            if (Clear) Clear(model->gameObject());
}

// ---- the soldier path ----

void ProductionModelMovementPath::Awake() {
    MonoObject::Awake();
    if (!reviewDirectionModel) reviewDirectionModel = FindParade();
    waypoints = ChildrenOf(transform());
}

bool ProductionModelMovementPath::IsValidTroop(TroopCategory category) {
    const auto value = static_cast<int32_t>(category);
    return value >= 1 && value <= 4;
}

// Copies positions into the column once, when it is made, so moving the scene points later does
// not change its route. The common points go in first, because models are created at the first of
// them and walk the list in order.
void ProductionModelMovementPath::SetWaipoints(ProductionModelMovementProcess& process) const {
    for (const auto& point : waypoints)
        if (point) process.InsertWaypoint(point->position());
    Motor::Transform* more = nullptr;
    switch (process.Category) {
    case TroopCategory::Infantry:
        more = infantryPath.Get();
        break;
    case TroopCategory::Cavalry:
        more = cavalryPath.Get();
        break;
    case TroopCategory::Gunner:
        more = gunnerPath.Get();
        break;
    case TroopCategory::Mages:
        more = magePath.Get();
        break;
    default:
        break;
    }
    for (const auto& point : ChildrenOf(more))
        process.InsertWaypoint(point->position());
}

void ProductionModelMovementPath::Clear(Motor::GameObject* model) {
    if (model != nullptr) Motor::Object::Destroy(model);
}

std::shared_ptr<ProductionModelMovementProcess>
ProductionModelMovementPath::InsertMovementModelCountFor(TroopCategory category, int32_t tier,
                                                         int32_t count) {
    if (!IsValidTroop(category) || count < 1) return nullptr;
    // Columns are matched by the tier's parity, not the tier: tiers 1 and 3 both give 1 and share
    // a column, while tier 2 gives 0 and gets its own.
    const int32_t binaryTier = GetBinaryTier(tier);
    std::shared_ptr<ProductionModelMovementProcess> process;
    for (const auto& each : movementProcesses)
        if (each->Category == category && each->BinaryTier == binaryTier) process = each;
    if (!process) {
        process = std::make_shared<ProductionModelMovementProcess>(category, binaryTier, moveSpeed);
        Motor::Ref<ProductionModelMovementPath> self(this);
        // Routines and callers share ownership of the column, so it may outlast this path; the
        // callback therefore goes through a Ref and does nothing on null.
        process->Clear = [self](Motor::GameObject* model) {
            if (ProductionModelMovementPath* path = self.Get()) path->Clear(model);
        };
        SetWaipoints(*process);
        movementProcesses.push_back(process);
    }
    if (process->TroopCount <= ProductionModelMovementProcess::maxModels - 1) process->Inclease(count);
    return process;
}

void ProductionModelMovementPath::StartMovement(TroopCategory category, int32_t tier, int32_t count) {
    if (count < 1) return;
    auto process = InsertMovementModelCountFor(category, tier, count);
    // A running sender reads TroopCount again before each model and so picks up the added ones. A
    // second sender on the same column would double its pace.
    if (process && !process->Sending) StartCoroutine(Send(process));
}

void ProductionModelMovementPath::StartMovement() {
    StartCoroutine(SendAll());
}

void ProductionModelMovementPath::StartWalking(
    const std::shared_ptr<ProductionModelMovementProcess>& process) {
    // One walk per column: a second routine would step every model twice a frame.
    if (process->Walking) return;
    // A column whose walk ended while its sender still held models is taken up again.
    if (std::find(movementProcesses.begin(), movementProcesses.end(), process) == movementProcesses.end())
        movementProcesses.push_back(process);
    // Set before the routine starts, since Walk clears it itself. With a single waypoint the first
    // Update already empties the column, and a flag set afterwards could stay true and block later
    // walks.
    process->Walking = true;
    StartCoroutine(Walk(process));
}

Motor::Routine ProductionModelMovementPath::Send(std::shared_ptr<ProductionModelMovementProcess> process) {
    TroopReviewDirection* parade = reviewDirectionModel.Get();
    Motor::Transform* templ =
        parade != nullptr ? parade->GetModelTemplate(process->Category, process->BinaryTier) : nullptr;
    // Leaves before Sending is set, so the owed models stay in TroopCount and a later
    // StartMovement can try again.
    if (templ == nullptr || waypoints.empty() || !waypoints[0]) co_return;
    Motor::Ref<Motor::Transform> held(templ);
    process->Sending = true;
    while (process->TroopCount >= 1) {
        // Checked again for each model, as the template or the first point may have gone during
        // the wait.
        if (!held || !waypoints[0]) break;
        process->InsertFactor(
            std::make_unique<ProductionModelMovementFactor>(held.Get(), waypoints[0]->position()));
        if (!process->IsPlaying) process->Start();
        StartWalking(process);
        co_await Motor::WaitForSeconds(SendSeconds);
        if (!gameObject()->activeInHierarchy()) break;
    }
    // Reached from every way out of the loop. If the path went inactive, the unsent models remain
    // in TroopCount for the next sender.
    process->Sending = false;
}

Motor::Routine ProductionModelMovementPath::Walk(std::shared_ptr<ProductionModelMovementProcess> process) {
    bool first = true;
    while (true) {
        // The first pass skips this test, so a model just sent gets its first Update regardless.
        // Later, an inactive path ends the walk but leaves the factors in the column, and the next
        // StartWalking moves them on.
        if (!first && !gameObject()->activeInHierarchy()) {
            process->Walking = false;
            co_return;
        }
        first = false;
        process->Update(Motor::Time::deltaTime());
        if (process->FactorCount() > 0) {
            co_await Motor::WaitForEndOfFrame{};
            continue;
        }
        process->Walking = false;
        if (TroopReviewDirection* parade = reviewDirectionModel.Get()) {
            parade->RefreshTroopsBinaryTier(process->Category, process->BinaryTier);
            parade->BuildTroopsReview(process->Category);
        }
        movementProcesses.erase(std::remove(movementProcesses.begin(), movementProcesses.end(), process),
                                movementProcesses.end());
        co_return;
    }
}

Motor::Routine ProductionModelMovementPath::SendAll() {
    // Walk erases finished columns from the list while this routine waits, so it goes over a copy.
    // Columns added meanwhile are not part of this pass.
    const auto snapshot = movementProcesses;
    for (const auto& process : snapshot) {
        if (!process->Sending) co_await Send(process);
        co_await Motor::WaitForSeconds(SendSeconds);
        if (!gameObject()->activeInHierarchy()) co_return;
    }
}

// ---- the dragon path ----

void ProductionDragonlMovementPath::Awake() {
    MonoObject::Awake();
    if (!reviewDirectionModel) reviewDirectionModel = FindParade();
    waypoints = ChildrenOf(transform());
}

// Read anew each frame, unlike a soldier column's copied positions, so a moved scene point changes
// the route of dragons already flying.
std::vector<Vector3> ProductionDragonlMovementPath::Points() const {
    std::vector<Vector3> points;
    for (const auto& point : waypoints)
        if (point) points.push_back(point->position());
    return points;
}

void ProductionDragonlMovementPath::InsertMovementModel(int32_t troopID) {
    TroopReviewDirection* parade = reviewDirectionModel.Get();
    Motor::Transform* templ = parade != nullptr ? parade->GetDragonTemplate(troopID) : nullptr;
    if (templ == nullptr || waypoints.empty() || !waypoints[0]) return;
    // Only queues the dragon; its clone is made when LateUpdate starts it.
    addedFacotrs.push_back(
        std::make_unique<ProductionDragonMovementFactor>(templ, waypoints[0]->position(), troopID));
}

void ProductionDragonlMovementPath::LateUpdate() {
    if (addedFacotrs.empty()) return;
    const std::vector<Vector3> points = Points();
    const float dt = Motor::Time::deltaTime();
    // The arrived ones leave after the walk: a waiting dragon measures its start from the one before it.
    std::vector<std::size_t> arrived;
    for (std::size_t i = 0; i < addedFacotrs.size(); ++i) {
        const auto& dragon = addedFacotrs[i];
        if (!dragon->IsStart) {
            if (i > 0 &&
                Vector3::Distance(addedFacotrs[i - 1]->Position(), dragon->StartPosition) < startDistance)
                continue;
            dragon->Start();
        }
        if (dragon->Arrived(points)) {
            arrived.push_back(i);
            continue;
        }
        dragon->Step(points, static_cast<float>(moveSpeed), dt);
    }
    std::vector<std::unique_ptr<ProductionDragonMovementFactor>> deleteFactor;
    // The indices hold only while the list keeps its size, so all arrived dragons are moved out
    // before the gaps are erased.
    for (const std::size_t i : arrived)
        deleteFactor.push_back(std::move(addedFacotrs[i]));
    std::erase(addedFacotrs, nullptr);
    TroopReviewDirection* parade = reviewDirectionModel.Get();
    for (const auto& done : deleteFactor) {
        Motor::Transform* clone = done->TargetModel.Get();
        if (clone == nullptr) continue;
        // When the nest is free the parade receives the flown clone itself, not a copy, so that
        // clone must not be destroyed here.
        if (parade == nullptr || parade->HasDragon(done->TargetID))
            Motor::Object::Destroy(clone->gameObject());
        else
            parade->UpdateReview(done->TargetID, clone);
    }
}

} // namespace Tarnwick::Skarvo::Client
