#pragma once

#include "core/scene/MonoObject.h"

namespace Motor {
class Transform;
}

namespace Tarnwick::Skarvo::Client {

// The common base of UI roots (a scene's easel, the UI manager's common easel). An easel that is a UI
// object under no UI parent covers the screen, and follows it when the screen's size changes, so that the
// rectangles below it are laid out in screen pixels.
class Easel : public MonoObject {
public:
    void Awake() override;
    void Update() override;

    // Stretches a UI node over its parent's whole rectangle; nothing for a node that is not a UI one.
    static void Fill(Motor::Transform* node);

private:
    void CoverScreen();
};

} // namespace Tarnwick::Skarvo::Client
