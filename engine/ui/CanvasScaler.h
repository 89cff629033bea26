#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector2.h"

namespace Motor {

class Canvas;

// Scales a canvas that is drawn on its own (a root, or one drawn through its camera) to its view: sets
// the canvas's scale factor and sizes the canvas's rectangle to the view in canvas units, on enabling and
// every frame. The view is the camera's pixel rectangle for a canvas drawn through its camera, else the
// screen; an overlay root is also centred on the screen and scaled by the factor. Nothing for a canvas
// drawn inside another one.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // Constant pixel size: screen pixels per canvas unit.
    float scaleFactor = 1.0f;
    // Scale with screen size: the design the canvas is laid out for, and how far the factor follows the
    // view's height rather than its width (0 = width, 1 = height, between: a blend in log scale).
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    void OnEnable() override { Handle(); }
    void Update() override { Handle(); }
    void Handle();

    // The scale factor for a view of `view` pixels.
    float FactorFor(Vector2 view) const;
};

} // namespace Motor
