#pragma once

// A developer's march walk, placed by hand in a developer scene with a start and an end object and figures
// as its children: when the Q key is released the figures walk from the start to the end along a scrolling
// guide line and hide on arrival. Nothing in the client creates it; release content never holds one.

#include <memory>

#include "core/scene/MonoObject.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace Motor {
class LineRenderer;
class Material;
} // namespace Motor

namespace Tarnwick::Skarvo::Client {

class DummyMarchGuide : public MonoObject {
public:
    static constexpr const char* MaterialPath = "DummyMaterial/DummyWayPoint";
    DummyMarchGuide() = default;
    DummyMarchGuide(const DummyMarchGuide& other) : MonoObject(other) {}

    void Awake() override;
    void LateUpdate() override;
    void SetStartPosition(Motor::Vector3 position);
    void SetEndPosition(Motor::Vector3 position);
    // The scroll step with an explicit frame time.
    void Scroll(float deltaTime);
    Motor::LineRenderer* Renderer() const { return render; }
    float Count() const { return count; }

private:
    Motor::LineRenderer* render = nullptr;
    float count = 0.0f;
};

class DummyMarch : public MonoObject {
public:
    static constexpr float ArrivalDistance = 3.5f;
    DummyMarch() = default;
    DummyMarch(const DummyMarch& other) : MonoObject(other), walkSpeed(other.walkSpeed) {}

    void Awake() override;
    void LateUpdate() override;
    void SetActiveChilds(bool active);
    // The walk step with an explicit frame time and key release.
    void Walk(float deltaTime, bool keyReleased);

    Motor::Ref<Motor::Transform> startObject;
    Motor::Ref<Motor::Transform> endObject;
    float walkSpeed = 1.0f;
    bool RunMode = false;
    bool IsMarching() const { return isMarching; }
    DummyMarchGuide* Guide() const { return guide.Get(); }

private:
    bool isMarching = false;
    bool isRun = false;
    Motor::Ref<DummyMarchGuide> guide;
};

} // namespace Tarnwick::Skarvo::Client
