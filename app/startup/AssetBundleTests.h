#pragma once

// Two development components for trying bundle requests, placed in a scene by its content; nothing in the
// client makes or calls them. Each fetches the bundle at BundleURL when it starts; a failure ends its
// step function with an exception (logged by the engine). The bundle cache here is keyed by content hash,
// so `version` only labels the request.

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Client {

class LoadAssetBundleTest : public Motor::Behaviour {
public:
    std::string BundleURL;
    std::int32_t version = 0;

    void Start() override;
    Motor::Routine Run();
    // The bundle arrived, was taken and unloaded at once.
    bool Loaded() const noexcept { return loaded; }

private:
    bool loaded = false;
};

class CachingDownloadTest : public Motor::Behaviour {
public:
    std::string BundleURL = "file:///tmp/skarvo-bundles/prefab.ui_prefabs";
    std::int32_t version = 1;

    void Start() override;
    Motor::Routine Run();
    bool Finished() const noexcept { return finished; }

private:
    bool finished = false;
};

} // namespace Tarnwick::Skarvo::Client
