#pragma once

#include "core/scene/MonoObject.h"

namespace Tarnwick::Skarvo::Client {

// Marks an object whose mesh (a skeletal animation's) is drawn through the UI canvas above it instead
// of as a scene mesh. The canvas side reads the mark; until the UI draws, the mark is all there is.
class MeshRendererToCanvasRenderer : public MonoObject {
public:
    bool DrawsThroughCanvas() const { return isActiveAndEnabled(); }
};

} // namespace Tarnwick::Skarvo::Client
