#pragma once

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/MonoObject.h"

namespace Tarnwick::Skarvo::Client {

// A UI layer of a scene's easel: the objects under it are shown and hidden together. The UI manager
// raises Minimized when a full-screen popup hides the layer and Restored when it comes back.
class UILayer : public MonoObject {
public:
    EventHandler<> Restored;
    EventHandler<> Minimized;

    void RaiseRestored() {
        EventArgs<> args;
        Restored.Invoke(this, args);
    }
    void RaiseMinimized() {
        EventArgs<> args;
        Minimized.Invoke(this, args);
    }
};

} // namespace Tarnwick::Skarvo::Client
