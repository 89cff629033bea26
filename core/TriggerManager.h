#pragma once

// A process-wide table of named triggers: screens add their handlers when they open (or are enabled) and
// remove them when they close; feature controllers dispatch when the server reports a hero or auction event.
// Main thread only.
//
// A dispatch walks a copy of the trigger's list and calls each callback only while the live list still
// holds it: a handler removed during a dispatch is not called later in it, and a handler added during it
// waits for the next dispatch. Nothing raised by a handler is caught.

#include <any>
#include <vector>

#include "core/Delegate.h"
#include "core/Dictionary.h"
#include "core/List.h"
#include "core/TriggerType.h"

namespace Tarnwick::Skarvo::Client {

class TriggerManager {
public:
    using Action = Delegate<void(const std::vector<std::any>&)>;

    TriggerManager() = delete;

    // Appends `action` to the trigger's list (made on first use); the same callback may be added twice.
    static void AddTrigger(TriggerType triggerType, Action action);
    // Removes the first equal callback (same object and method) from the trigger's list; nothing when absent.
    static void RemoveTrigger(TriggerType triggerType, const Action& action);
    // Calls the trigger's callbacks, in order, with `parameters`.
    static void DispatchTrigger(TriggerType triggerType, const std::vector<std::any>& parameters);
    // Empties the table.
    static void CleanUp();

private:
    static Dictionary<TriggerType, List<Action>>& actionDictionary();
};

} // namespace Tarnwick::Skarvo::Client
