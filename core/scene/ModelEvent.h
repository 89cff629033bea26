#pragma once

#include <vector>

#include "core/Delegate.h"
#include "core/scene/MonoObject.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Tarnwick::Skarvo::Client {

// A tap target: when the camera's tap test hits an object carrying a ModelEvent, the camera code invokes
// its OnClickEvents.
class ModelEvent : public MonoObject {
public:
    // The click handlers configured in the scene.
    class ClickEvents {
    public:
        using Listener = Delegate<void()>;

        // Empty listeners are ignored; the same listener may be added twice (and then runs twice).
        void AddListener(Listener listener);
        // Takes out the first equal listener; nothing when absent.
        void RemoveListener(const Listener& listener);
        void RemoveAllListeners() noexcept { listeners.clear(); }
        int Count() const noexcept { return static_cast<int>(listeners.size()); }

        // Calls the listeners in the order added. It walks a copy, so a listener that adds or removes
        // listeners changes the next Invoke, not this one. A failing listener ends it (the error passes on).
        void Invoke() const;

    private:
        std::vector<Listener> listeners;
    };

    Motor::Ref<Motor::GameObject> targetObject;
    ClickEvents OnClickEvents;
};

} // namespace Tarnwick::Skarvo::Client
