#pragma once

#include "core/scene/MonoObject.h"

namespace Motor {
class Transform;
}

namespace Tarnwick::Skarvo::Client {

// The common base of UI roots (a scene's easel, the UI manager's common easel). An easel that is a UI
// object under no UI parent covers the screen, and follows it when the screen's size changes. Below it the
// rectangles are laid out in design units: the 1080 x 1920 portrait design is scaled to fit the screen
// (a larger screen shows more of the design's units along its longer side), so a template made for the
// design looks the same in any window.
class Easel : public MonoObject {
public:
    static constexpr float DesignWidth = 1080.0f;
    static constexpr float DesignHeight = 1920.0f;

    void Awake() override;
    void Update() override;

    // Stretches a UI node over its parent's whole rectangle; nothing for a node that is not a UI one.
    static void Fill(Motor::Transform* node);

private:
    void CoverScreen();
};

} // namespace Tarnwick::Skarvo::Client
