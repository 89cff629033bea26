#pragma once

#include <vector>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/MonoObject.h"

namespace Tarnwick::Skarvo::Client {

class UICanvasObject;

// A UI layer of a scene's easel: the objects under it are shown and hidden together. The UI manager
// minimizes the main layer while full-screen popups are open and restores it afterwards; the layer hides
// and shows nothing itself, the scene's handlers of Minimized and Restored do.
class UILayer : public MonoObject {
public:
    EventHandler<> Restored;
    EventHandler<> Minimized;
    // The layer is not minimized.
    bool Activate = false;

    // The base hook, then Activate = whether the layer's object is active in the scene.
    void Awake() override {
        MonoObject::Awake();
        Activate = ActiveInHierarchy();
    }
    // Raises Minimized, then Activate = false.
    void Minimize() {
        RaiseMinimized();
        Activate = false;
    }
    // Raises Restored, then Activate = true.
    void Restore() {
        RaiseRestored();
        Activate = true;
    }

    void RaiseRestored() {
        EventArgs<> args;
        Restored.Invoke(this, args);
    }
    void RaiseMinimized() {
        EventArgs<> args;
        Minimized.Invoke(this, args);
    }

    // The canvas objects of the direct children, in child order; children without one are skipped. (A
    // template so that the UI layer, which defines the canvas object, makes it.)
    template <class C = UICanvasObject> std::vector<C*> GetUICanvasObjects() const {
        std::vector<C*> out;
        Motor::Transform* t = transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (C* c = t->GetChild(i)->gameObject()->template GetComponent<C>()) out.push_back(c);
        return out;
    }
};

} // namespace Tarnwick::Skarvo::Client
