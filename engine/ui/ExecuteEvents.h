#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/EventInterfaces.h"

namespace Motor {

// Delivery of one event to the handlers of an object, or bubbling: the first object from the target up
// through its ancestors that has a handler of the kind takes the event (every such handler on it).
// Handlers are components that are active and enabled.
struct ExecuteEvents {
    template <class H> static std::vector<H*> Handlers(GameObject* target) {
        std::vector<H*> out;
        if (target == nullptr || !target->activeInHierarchy()) return out;
        for (Component* c : target->GetComponents<Component>()) {
            auto* h = dynamic_cast<H*>(c);
            if (h == nullptr) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c); b != nullptr && !b->isActiveAndEnabled()) continue;
            out.push_back(h);
        }
        return out;
    }
    template <class H> static bool CanHandle(GameObject* target) { return !Handlers<H>(target).empty(); }

    // Runs `call` on every handler of the object; false when it had none.
    template <class H> static bool Execute(GameObject* target, const std::function<void(H&)>& call) {
        auto handlers = Handlers<H>(target);
        for (H* h : handlers)
            call(*h);
        return !handlers.empty();
    }

    // The first object from `root` upward with a handler of the kind; null when none.
    template <class H> static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* g = root; g != nullptr;) {
            if (CanHandle<H>(g)) return g;
            Transform* p = g->transform()->parent();
            g = p != nullptr ? p->gameObject() : nullptr;
        }
        return nullptr;
    }

    // Bubbles the event up from `root`; the object that handled it, or null.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* root, const std::function<void(H&)>& call) {
        GameObject* handler = GetEventHandler<H>(root);
        if (handler != nullptr) Execute<H>(handler, call);
        return handler;
    }
};

} // namespace Motor
