#pragma once

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Ref.h"

// Keeps its object facing a camera: every physics step the object's forward axis is turned toward the
// camera's position, with the world's up as up. The camera must be set before the first step (its creator
// sets it right after adding the component); a step without one throws NullReferenceException, which the
// engine logs.
class Billboard : public Motor::Behaviour {
public:
    Motor::Camera* Camera() const { return camera.Get(); }
    void SetCamera(Motor::Camera* value) { camera = value; }

    void FixedUpdate() override;

private:
    Motor::Ref<Motor::Camera> camera;
};
