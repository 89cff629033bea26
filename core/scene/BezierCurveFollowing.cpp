/*
 * Moves a transform along a curve in a routine that advances one step per frame. Follow keeps a
 * segment index and a parameter t, places the target, and on arrival goes to the next segment,
 * starts a new lap or raises Finish. FollowEditor prepares a model and runs the same routine on
 * it, and OnFinishEditor, subscribed in Awake, removes that model afterwards.
 */
#include "core/scene/BezierCurveFollowing.h"

#include <map>
#include <utility>

#include "core/ActionExtension.h"
#include "core/Delegate.h"
#include "core/EventExtension.h"
#include "core/StandardExceptions.h"
#include "core/scene/AnimatorTriggers.h"
#include "engine/Animator.h"
#include "engine/MotorException.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Waits.h"

namespace Tarnwick::Skarvo::Client {

using Motor::Quaternion;
using Motor::Vector3;

std::function<void(int32_t)> BezierCurveFollowing::Follower::GetArrivePointAction() const {
    std::map<int32_t, std::string> triggers;
    if (AnimationFactors) {
        for (const AnimationFactor& factor : *AnimationFactors) {
            // emplace does not overwrite an existing key, so a failed insertion reveals a repeated
            // index. This is checked even when the model has no animator.
            if (!triggers.emplace(factor.PathIndex, factor.Trigger).second)
                throw Detail::DuplicateKey(factor.PathIndex);
        }
    }
    Motor::Ref<Motor::Animator> animator;
    if (MonoObject* model = Model.Get()) animator = model->GetComponentInChildren<Motor::Animator>(true);
    if (!animator) return [](int32_t) {};
    // The callback owns its trigger table and animator handle, so it does not depend on this
    // Follower staying alive.
    return [animator, triggers = std::move(triggers)](int32_t index) {
        auto found = triggers.find(index);
        if (found == triggers.end() || found->second.empty()) return;
        AnimatorTriggers::Set(animator.Get(), found->second);
    };
}

// The follower is cloned because a unique_ptr cannot be shared, but both followers still point to
// the same AnimationFactors list.
BezierCurveFollowing::BezierCurveFollowing(const BezierCurveFollowing& other)
    : MonoObject(other), Loop(other.Loop), Duration(other.Duration),
      EditorFollower(other.EditorFollower ? std::make_unique<Follower>(*other.EditorFollower) : nullptr),
      EditorTesting(other.EditorTesting) {}

void BezierCurveFollowing::Awake() {
    MonoObject::Awake();
    BezierCurve = GetComponent<Client::BezierCurve>();
    Finish += EventHandler<>::Handler::Bind(this, &BezierCurveFollowing::OnFinishEditor);
}

Motor::Routine BezierCurveFollowing::Follow(Motor::Transform* target) {
    // Held as a handle: the routine outlives the frame in which it was started.
    Motor::Ref<Motor::Transform> mover = target;
    if (!BezierCurve) throw NullReferenceException("BezierCurveFollowing has no BezierCurve on its object.");
    if (BezierCurve->pointCount() < 2) throw Motor::MotorException("There must be at least two points.");

    float t = 0.0f;
    // Read once, so a change of Duration takes effect with the next run, whereas Loop is read at
    // each end of the curve.
    const float total = Duration;
    int index = 0;
    EventExtension::SafeInvoke(Start, this, EventArgs<>::Empty);
    ActionExtension::SafeInvoke(ArrivePointAction, 0);

    while (true) {
        // The points are copied because a callback or other code may change the list and
        // invalidate references into it. Reading them again each frame also lets the curve follow
        // transforms that move.
        const BezierPoint current = BezierCurve->GetPoint(index);
        const BezierPoint next = BezierCurve->GetPoint(index + 1);
        const Vector3 to = Client::BezierCurve::GetPosition(current, next, t);
        const Vector3 nextPosition = next.position();
        const Vector3 heading = nextPosition - mover->position();
        const float deltaTime = Motor::Time::deltaTime();
        // The position above was taken at the parameter before this step; a parameter at the segment's end
        // is an arrival even when one long frame carried it there.
        const bool atEnd = t >= 1.0f;
        // With a Duration of 2 and frames of 0.5 seconds, t grows by 0.25. The steps use 0, 0.25,
        // 0.5, 0.75 and 1, so the fifth one is placed on the end point, unless the distance test
        // below ends the segment earlier.
        t += total > 0.0f ? deltaTime / total : 1.0f;
        // On the next point itself there is no heading; keep the present one rather than snap to identity.
        if (heading != Vector3::zero)
            mover->SetLocalRotation(
                Quaternion::Lerp(mover->localRotation(), Quaternion::LookRotation(heading), deltaTime));
        mover->SetPosition(to);

        // Coming within one unit of the next point also counts as arrival, so a segment can end
        // before t reaches 1.
        if (atEnd || Vector3::Distance(mover->position(), nextPosition) < 1.0f) {
            index += 1;
            // A segment needs a point after index. With three points, index 1 still has one, while
            // index 2 ends the run or lap.
            if (index + 1 < BezierCurve->pointCount()) {
                t = 0.0f;
                ActionExtension::SafeInvoke(ArrivePointAction, index);
            } else if (Loop) {
                // There is no segment from the last point back to the first: the next frame places
                // the target directly on point 0.
                index = 0;
                t = 0.0f;
                ActionExtension::SafeInvoke(ArrivePointAction, 0);
            } else {
                // Handlers run before EditorTesting is cleared and still see it as true. The last
                // point is announced by this event, not by ArrivePointAction.
                EventExtension::SafeInvoke(Finish, this, EventArgs<>::Empty);
                EditorTesting = false;
                co_return;
            }
        }
        co_await Motor::WaitForNextFrame{};
    }
}

void BezierCurveFollowing::FollowEditor() {
    if (!EditorFollower) throw NullReferenceException("BezierCurveFollowing has no editor follower.");
    EditorTesting = true;
    Follower& follower = *EditorFollower;
    // A model that is already there is reused, and ArrivePointAction then stays as it was.
    if (!follower.Model) {
        Motor::Transform* firstPoint = &*BezierCurve->GetPoint(0).point;
        Motor::GameObject* copy = Motor::Object::Instantiate(follower.Prefab.Get(), firstPoint, false);
        copy->transform()->SetLocalPosition(Vector3::zero);
        copy->transform()->SetLocalRotation(Quaternion::identity);
        follower.Model = copy->GetOrAddComponent<MonoObject>();
        // This has to follow the assignment of Model, since the animator is searched for in the
        // model's subtree.
        if (follower.AnimationFactors) ArrivePointAction = follower.GetArrivePointAction();
    }
    StartCoroutine(Follow(follower.Model->transform()));
}

void BezierCurveFollowing::OnFinishEditor(void* sender, EventArgs<>& eventArgs) {
    if (EditorFollower && !Loop && EditorFollower->Model)
        Motor::Object::Destroy(EditorFollower->Model->gameObject());
}

} // namespace Tarnwick::Skarvo::Client
