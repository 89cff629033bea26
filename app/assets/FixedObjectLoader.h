#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/scene/MonoObject.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"

// Fills a map scene with its fixed decoration: templates set in the scene's data, copied under the
// loader's own object when the scene asks (one per frame with LoadPrefabs, all at once with CreatePrefabs).
class FixedObjectLoader : public MonoObject {
public:
    using Template = std::shared_ptr<const Motor::Prefab>;

    // Copies the templates in list order, one per frame (each copy keeps the engine's copy name), waiting
    // for the end of the frame after each; ends after the last.
    Motor::Routine LoadPrefabs();
    // Copies every template at once, in order, each named exactly like its template.
    void CreatePrefabs();
    void InsertLoadedPrefabs(Template prefab);
    void CleareLoadedPrefabs();
    // Some template in the list has the target's name.
    bool Has(const Template& target) const;

    std::optional<std::vector<Template>> LoadedPrefabs;
};
