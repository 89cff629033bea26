/*
 * Copies the listed templates under the loader's own transform, either spread over frames or in
 * one call; a list never set counts as empty.
 */
#include "app/assets/FixedObjectLoader.h"

#include "engine/Waits.h"

Motor::Routine FixedObjectLoader::LoadPrefabs() {
    if (!LoadedPrefabs) co_return;
    // The routine works on its own copy, since inserting or clearing while it is suspended would
    // invalidate iterators into the member list.
    const std::vector<Template> list = *LoadedPrefabs;
    for (const Template& prefab : list) {
        if (prefab) prefab->Instantiate(transform());
        // Null entries wait a frame too.
        co_await Motor::WaitForEndOfFrame{};
    }
}

void FixedObjectLoader::CreatePrefabs() {
    if (!LoadedPrefabs) return;
    for (const Template& prefab : *LoadedPrefabs)
        if (prefab) prefab->Instantiate(transform(), &prefab->name());
}

void FixedObjectLoader::InsertLoadedPrefabs(Template prefab) {
    if (!LoadedPrefabs) LoadedPrefabs.emplace();
    LoadedPrefabs->push_back(std::move(prefab));
}

void FixedObjectLoader::CleareLoadedPrefabs() {
    if (LoadedPrefabs) LoadedPrefabs->clear();
}

// Compares names, not pointers, so a different template of the same name counts as present.
bool FixedObjectLoader::Has(const Template& target) const {
    if (!LoadedPrefabs || !target) return false;
    for (const Template& prefab : *LoadedPrefabs)
        if (prefab && prefab->name() == target->name()) return true;
    return false;
}
