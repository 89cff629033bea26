#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/BezierCurve.h"
#include "core/scene/MonoObject.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace Tarnwick::Skarvo::Client {

// Drives an object along the points of the BezierCurve on the same object, one segment per Duration
// seconds of curve parameter, turning it toward the next point and reporting each point reached. The city
// flies the lord's dragon this way. Settings come from the scene: configure the component on an inactive
// object, then activate it (the creation hook looks up the curve).
class BezierCurveFollowing : public MonoObject {
public:
    // A point index and the animation trigger to set when the follower reaches it.
    struct AnimationFactor {
        int32_t PathIndex = 0;
        std::string Trigger;
    };

    // The test follower of the editor: a template, the model made from it and its triggers by point.
    class Follower {
    public:
        Motor::Ref<Motor::GameObject> Prefab;
        Motor::Ref<MonoObject> Model;
        // Null when no triggers are configured.
        std::shared_ptr<std::vector<AnimationFactor>> AnimationFactors;

        // A callback that sets the trigger configured for a reached point index (when present and not
        // empty) on the first animator in the model's subtree, inactive objects included; without such an
        // animator it does nothing. A repeated PathIndex fails with Tarnwick::Skarvo::ArgumentException.
        std::function<void(int32_t)> GetArrivePointAction() const;
    };

    BezierCurveFollowing() = default;
    // Copies the settings (Loop, Duration, EditorTesting and a copy of the editor follower); subscribers,
    // the arrive callback and the curve handle belong to the original.
    BezierCurveFollowing(const BezierCurveFollowing& other);

    // Looks up the curve of the own object and subscribes OnFinishEditor to Finish.
    void Awake() override;

    // The routine that moves `target` along the curve; start it with StartCoroutine. Fails with
    // Motor::MotorException "There must be at least two points." (before Start is raised) when the curve has
    // fewer; without a curve it fails with Tarnwick::Skarvo::NullReferenceException. A target destroyed
    // during the run ends it (Motor::MissingReferenceException, logged by the engine).
    Motor::Routine Follow(Motor::Transform* target);

    // Editor test: makes the follower's model from its prefab when it has none (under the first point,
    // at zero local position and identity rotation, taking its triggers as ArrivePointAction), then starts
    // Follow on it. Needs EditorFollower (Tarnwick::Skarvo::NullReferenceException otherwise).
    void FollowEditor();
    // Destroys the editor model at the end of a run that does not loop.
    void OnFinishEditor(void* sender, EventArgs<>& eventArgs);

    // Raised when a run begins, and when a run that does not loop reaches the last point.
    EventHandler<> Start;
    EventHandler<> Finish;
    bool Loop = false;
    // Seconds of curve parameter per segment; a non-positive value jumps to each segment's end at once.
    float Duration = 2.0f;
    Motor::Ref<Client::BezierCurve> BezierCurve;
    // Called with the index of each point reached (0 when a run or a lap begins); may be empty.
    std::function<void(int32_t)> ArrivePointAction;
    std::unique_ptr<Follower> EditorFollower;
    bool EditorTesting = false;
};

} // namespace Tarnwick::Skarvo::Client
