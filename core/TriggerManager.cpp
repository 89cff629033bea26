/*
 * Keeps a list of callbacks per trigger in one shared table, which adding, removing, dispatching
 * and clearing all reach through actionDictionary.
 */
#include "core/TriggerManager.h"

namespace Tarnwick::Skarvo::Client {

Dictionary<TriggerType, List<TriggerManager::Action>>& TriggerManager::actionDictionary() {
    // Built on the first call, so it is ready even when another static object's constructor adds a
    // trigger.
    static Dictionary<TriggerType, List<Action>> table;
    return table;
}

void TriggerManager::AddTrigger(TriggerType triggerType, Action action) {
    auto& table = actionDictionary();
    if (auto* list = table.TryGet(triggerType)) {
        list->Add(std::move(action));
        return;
    }
    table.Add(triggerType, List<Action>{std::move(action)});
}

void TriggerManager::RemoveTrigger(TriggerType triggerType, const Action& action) {
    if (auto* list = actionDictionary().TryGet(triggerType)) list->Remove(action);
}

void TriggerManager::DispatchTrigger(TriggerType triggerType, const std::vector<std::any>& parameters) {
    const auto* live = actionDictionary().TryGet(triggerType);
    if (live == nullptr) return;
    // Handlers may change the table while they run, so `live` is not used after this copy. The
    // copy also keeps the running callback alive if it removes itself.
    const std::vector<Action> snapshot = live->ToVector();
    for (const auto& action : snapshot) {
        // Looked up afresh each time: a handler may have removed others, or emptied the table.
        const auto* current = actionDictionary().TryGet(triggerType);
        if (current != nullptr && current->Contains(action)) action(parameters);
    }
}

void TriggerManager::CleanUp() {
    actionDictionary().Clear();
}

} // namespace Tarnwick::Skarvo::Client
