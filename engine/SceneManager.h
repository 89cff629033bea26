#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncOperation.h"

namespace Motor {

class GameObject;

// An engine scene: a named set of root objects. A value handle; a handle whose scene was unloaded is no
// longer valid (IsValid false, no roots).
struct Scene {
    int handle = -1;

    bool IsValid() const;
    bool isLoaded() const;
    // Empty for an invalid handle.
    std::string name() const;
    // The live root objects of the scene, in root order.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;

    friend bool operator==(const Scene& a, const Scene& b) noexcept { return a.handle == b.handle; }
};

enum class LoadSceneMode { Single, Additive };

// Engine scenes by name. A process starts with one empty, unnamed scene (handle 0) in which objects are
// created until another scene becomes active.
//
// Scene assets are found through an installable source (SetSceneSource) that maps a scene name to the
// function building its content; the content is built with the new scene active, so the objects it creates
// land in it. Loads and unloads run over frames (Runtime::Tick, after Update): a load reports progress
// for LoadFrames frames and completes in the next one; an unload completes in the frame after it was
// asked. Operations complete in the order they were started. Main thread only.
class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene scene)>;
    // The builder of a scene asset, or nothing when there is no such asset.
    using SceneSource = std::function<std::optional<SceneBuilder>(std::string_view name)>;

    // Replaces the asset source (none by default: only registered built-in scenes load).
    static void SetSceneSource(SceneSource source);
    // A scene asset that is always available (checked before the source).
    static void RegisterBuiltinScene(std::string name, SceneBuilder builder);
    // Frames of progress before a load completes (at least 0; 1 by default).
    static void SetLoadFrames(int frames);

    // A new empty scene, loaded at once. Throws std::invalid_argument when a loaded scene has that name or
    // the name is empty.
    static Scene CreateScene(std::string name);
    static Scene GetActiveScene();
    // False (and nothing changes) for a scene that is not loaded.
    static bool SetActiveScene(Scene scene);
    // The first loaded scene of that name, or an invalid handle.
    static Scene GetSceneByName(std::string_view name);
    static int sceneCount();
    // Loaded scenes in load order; throws std::out_of_range for a bad index.
    static Scene GetSceneAt(int index);

    // Starts loading a scene asset. Single: at completion every object not marked to survive scene loads
    // is destroyed, every other scene is unloaded, and the new scene becomes active. Additive: the loaded
    // scenes stay and the active scene does not change. An unknown name logs an error and gives null.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Starts unloading the loaded scene of that name: its root objects are destroyed and the scene is
    // forgotten. Null (with a warning) when no such scene is loaded or it is the only loaded scene. When
    // the active scene is unloaded, the first remaining scene becomes active.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // Moves a root object (or the root of the given object) into a loaded scene; ignored otherwise.
    static void MoveGameObjectToScene(GameObject* gameObject, Scene scene);
};

} // namespace Motor
