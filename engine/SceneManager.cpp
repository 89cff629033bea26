/*
 * Keeps the list of loaded scenes and a queue of pending loads and unloads in one shared state.
 * Requests are checked and queued; AdvanceScenes later counts down the front operation and
 * completes it, destroying old roots, updating the list and running the builder. A scene holds no
 * objects itself: membership is the handle stored on each root object, so listing or clearing a
 * scene filters the runtime's roots. The active handle lives in RuntimeState, and a Scene value is
 * looked up again on each call.
 */
#include "engine/SceneManager.h"

#include <deque>
#include <exception>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/RuntimeState.h"

namespace Motor {

namespace {

// Objects that survive scene loads are kept in a scene of their own, never counted among the loaded ones.
constexpr int kSurvivorScene = -2;

struct SceneRecord {
    int handle = 0;
    std::string name;
};

struct PendingOperation {
    enum class Kind { Load, Unload };
    Kind kind = Kind::Load;
    std::shared_ptr<AsyncOperation> operation;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    SceneManager::SceneBuilder builder;
    int framesLeft = 0;
    int totalFrames = 0;
};

struct SceneState {
    // Never empty: a Single load replaces the whole list and an unload leaves the last record
    // alone, so front() is valid after an unload.
    std::vector<SceneRecord> scenes{SceneRecord{0, {}}};
    // Handles only count up until ResetScenes, so a handle kept from an unloaded scene cannot
    // match a newer one.
    int nextHandle = 1;
    std::deque<PendingOperation> pending;
    SceneManager::SceneSource source;
    // The transparent std::less<> lets FindBuilder search by string_view without building a
    // std::string.
    std::map<std::string, SceneManager::SceneBuilder, std::less<>> builtins;
    int loadFrames = 1;
};

// Constructed on first call, so a built-in scene can be registered even during static
// initialization.
SceneState& Scenes() {
    static SceneState state;
    return state;
}

// The pointer goes into the scenes vector and is good only until a record is added or removed.
const SceneRecord* FindRecord(int handle) {
    for (const SceneRecord& r : Scenes().scenes)
        if (r.handle == handle) return &r;
    return nullptr;
}

const SceneRecord* FindRecord(std::string_view name) {
    for (const SceneRecord& r : Scenes().scenes)
        if (r.name == name) return &r;
    return nullptr;
}

void RemoveRecord(int handle) {
    auto& scenes = Scenes().scenes;
    for (auto it = scenes.begin(); it != scenes.end(); ++it) {
        if (it->handle == handle) {
            scenes.erase(it);
            return;
        }
    }
}

// Destroys the roots of one scene (every scene when handle is null); survivors move to their own scene.
void ClearRoots(const int* handle) {
    // Walks a copy, so changes to the runtime's root list during Destroy cannot upset the loop.
    std::vector<Transform*> roots = Internal::State().roots;
    for (Transform* root : roots) {
        GameObject* g = root->gameObject();
        if (!IsAlive(g)) continue;
        if (handle != nullptr && g->sceneHandle() != *handle) continue;
        if (g->dontDestroyOnLoad())
            Internal::Engine::SetSceneHandle(g, kSurvivorScene);
        else
            Object::Destroy(g);
    }
}

// Puts the previous active scene back afterwards, which is why an Additive load leaves it
// unchanged, even if the builder calls SetActiveScene. After a std::exception the scene stays
// loaded with whatever was built so far.
void Build(const SceneManager::SceneBuilder& builder, int handle, const std::string& name) {
    if (!builder) return;
    auto& st = Internal::State();
    const int previous = st.activeScene;
    st.activeScene = handle;
    try {
        builder(Scene{handle});
    } catch (const std::exception& ex) {
        Debug::LogError("Scene '" + name + "' failed to build: " + ex.what());
    }
    st.activeScene = previous;
}

void CompleteLoad(PendingOperation& op) {
    SceneState& s = Scenes();
    auto& st = Internal::State();
    const int handle = s.nextHandle++;
    if (op.mode == LoadSceneMode::Single) {
        // Must come before Build, or the new scene's own objects would be destroyed with the old
        // ones.
        ClearRoots(nullptr);
        s.scenes.clear();
        s.scenes.push_back(SceneRecord{handle, op.name});
        st.activeScene = handle;
    } else {
        s.scenes.push_back(SceneRecord{handle, op.name});
    }
    Build(op.builder, handle, op.name);
    op.operation->Complete();
}

void CompleteUnload(PendingOperation& op) {
    SceneState& s = Scenes();
    const SceneRecord* record = FindRecord(std::string_view(op.name));
    // Checked again because earlier operations may have changed the list. With A and B loaded and
    // both unloads queued, the first removes A and the second finds one scene left, keeps B and
    // still completes.
    if (record != nullptr && s.scenes.size() > 1) {
        // Copied out because RemoveRecord erases the element that record points to.
        const int handle = record->handle;
        ClearRoots(&handle);
        RemoveRecord(handle);
        auto& st = Internal::State();
        if (st.activeScene == handle) st.activeScene = s.scenes.front().handle;
    }
    op.operation->Complete();
}

std::optional<SceneManager::SceneBuilder> FindBuilder(std::string_view name) {
    SceneState& s = Scenes();
    if (auto it = s.builtins.find(name); it != s.builtins.end()) return it->second;
    if (s.source) return s.source(name);
    return std::nullopt;
}

} // namespace

namespace Internal {

void AdvanceScenes() {
    SceneState& s = Scenes();
    // Only the oldest operation advances, so they complete in the order they were started.
    if (s.pending.empty()) return;
    PendingOperation& op = s.pending.front();
    if (op.framesLeft > 0) {
        --op.framesLeft;
        const float done = static_cast<float>(op.totalFrames - op.framesLeft);
        // Dividing by totalFrames + 1 keeps progress below 0.9 until completion: with 3 frames it
        // reads 0.225, 0.45, 0.675, and the fourth call completes the load.
        op.operation->SetProgress(0.9f * done / static_cast<float>(op.totalFrames + 1));
        return;
    }
    // Taken out of the queue before completion, so a builder that queues another load appends to a
    // queue that no longer holds this one.
    PendingOperation current = std::move(op);
    s.pending.pop_front();
    if (current.kind == PendingOperation::Kind::Load)
        CompleteLoad(current);
    else
        CompleteUnload(current);
}

// Pending operations are completed without being carried out, so nothing keeps waiting on them.
// The source, built-in scenes and load frame count are kept. Handles start again at 1, so Scene
// values must not be kept across a reset.
void ResetScenes() {
    SceneState& s = Scenes();
    for (PendingOperation& op : s.pending)
        op.operation->Complete();
    s.pending.clear();
    s.scenes = {SceneRecord{0, {}}};
    s.nextHandle = 1;
    State().activeScene = 0;
}

} // namespace Internal

bool Scene::IsValid() const {
    // The survivor scene is valid but has no record, so sceneCount and GetSceneAt leave it out and
    // SetActiveScene refuses it.
    return handle == kSurvivorScene || FindRecord(handle) != nullptr;
}

bool Scene::isLoaded() const {
    return IsValid();
}

std::string Scene::name() const {
    if (handle == kSurvivorScene) return "DontDestroyOnLoad";
    const SceneRecord* record = FindRecord(handle);
    return record != nullptr ? record->name : std::string();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> result;
    if (!IsValid()) return result;
    for (Transform* root : Internal::State().roots) {
        GameObject* g = root->gameObject();
        if (IsAlive(g) && g->sceneHandle() == handle) result.push_back(g);
    }
    return result;
}

// Builds the full root list on each call, so its cost grows with the roots of all scenes.
int Scene::rootCount() const {
    return static_cast<int>(GetRootGameObjects().size());
}

void SceneManager::SetSceneSource(SceneSource source) {
    Scenes().source = std::move(source);
}

void SceneManager::RegisterBuiltinScene(std::string name, SceneBuilder builder) {
    Scenes().builtins[std::move(name)] = std::move(builder);
}

void SceneManager::SetLoadFrames(int frames) {
    Scenes().loadFrames = frames < 0 ? 0 : frames;
}

Scene SceneManager::CreateScene(std::string name) {
    if (name.empty()) throw std::invalid_argument("SceneManager::CreateScene: empty scene name");
    if (FindRecord(std::string_view(name)) != nullptr)
        throw std::invalid_argument("SceneManager::CreateScene: a scene named '" + name + "' is loaded");
    SceneState& s = Scenes();
    const int handle = s.nextHandle++;
    s.scenes.push_back(SceneRecord{handle, std::move(name)});
    return Scene{handle};
}

Scene SceneManager::GetActiveScene() {
    return Scene{Internal::State().activeScene};
}

bool SceneManager::SetActiveScene(Scene scene) {
    if (FindRecord(scene.handle) == nullptr) return false;
    Internal::State().activeScene = scene.handle;
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    const SceneRecord* record = FindRecord(name);
    return Scene{record != nullptr ? record->handle : -1};
}

int SceneManager::sceneCount() {
    return static_cast<int>(Scenes().scenes.size());
}

Scene SceneManager::GetSceneAt(int index) {
    auto& scenes = Scenes().scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size()))
        throw std::out_of_range("SceneManager::GetSceneAt: index out of range");
    return Scene{scenes[static_cast<std::size_t>(index)].handle};
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    // The builder is looked up now and stored in the operation; registering another under that
    // name later does not affect a queued load.
    std::optional<SceneBuilder> builder = FindBuilder(name);
    if (!builder) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded: no scene asset of that name");
        return nullptr;
    }
    SceneState& s = Scenes();
    PendingOperation op;
    op.kind = PendingOperation::Kind::Load;
    op.operation = std::make_shared<AsyncOperation>();
    op.name = std::move(name);
    op.mode = mode;
    op.builder = std::move(*builder);
    // Later SetLoadFrames calls do not change this load. With 0 it completes on the first
    // AdvanceScenes call that finds it at the front.
    op.framesLeft = op.totalFrames = s.loadFrames;
    auto result = op.operation;
    s.pending.push_back(std::move(op));
    return result;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    SceneState& s = Scenes();
    if (FindRecord(name) == nullptr) {
        Debug::LogWarning("Scene '" + std::string(name) + "' can't be unloaded: it is not loaded");
        return nullptr;
    }
    if (s.scenes.size() <= 1) {
        Debug::LogWarning("Scene '" + std::string(name) + "' can't be unloaded: it is the only loaded scene");
        return nullptr;
    }
    PendingOperation op;
    op.kind = PendingOperation::Kind::Unload;
    op.operation = std::make_shared<AsyncOperation>();
    // The operation needs its own copy, since the caller's view may be gone by the frame that
    // completes it.
    op.name = std::string(name);
    auto result = op.operation;
    s.pending.push_back(std::move(op));
    return result;
}

void SceneManager::MoveGameObjectToScene(GameObject* gameObject, Scene scene) {
    if (!IsAlive(gameObject) || FindRecord(scene.handle) == nullptr) return;
    // Only the root's handle is set, because ClearRoots and GetRootGameObjects read handles from
    // roots alone.
    Internal::Engine::SetSceneHandle(gameObject->transform()->root()->gameObject(), scene.handle);
}

} // namespace Motor
