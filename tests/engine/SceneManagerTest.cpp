/*
 * Checks scene loading, unloading and which scene an object belongs to, using a scene source that
 * builds its content in code. Loads and unloads return an operation at once, and the tests run
 * frames before they look at the result. The source and the load length are static settings of
 * SceneManager, so the fixture sets them after the base set-up and puts them back before the base
 * tear-down.
 */
#include "engine/SceneManager.h"

#include "engine/Ref.h"

#include "tests/engine/MotorTest.h"

namespace {

using Motor::GameObject;
using Motor::LoadSceneMode;
using Motor::SceneManager;

class SceneManagerTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // More than one load frame leaves a moment at which a test can see the load still under
        // way, with progress above 0 and below 0.9.
        SceneManager::SetLoadFrames(2);
        SceneManager::SetSceneSource([](std::string_view name) -> std::optional<SceneManager::SceneBuilder> {
            // An empty result marks the scene as unknown, and LoadSceneAsync then returns null
            // instead of an operation.
            if (name == "Missing") return std::nullopt;
            std::string content = std::string(name) + "Root";
            // The builder captures its own string because it may run frames after the request,
            // when the text behind the string_view may be gone. For "City" it creates one root,
            // "CityRoot".
            return [content](Motor::Scene) { GameObject::Create(content); };
        });
    }
    void TearDown() override {
        SceneManager::SetSceneSource(nullptr);
        SceneManager::SetLoadFrames(1);
        EngineTest::TearDown();
    }
};

TEST_F(SceneManagerTest, SingleLoadReportsProgressThenReplacesEverythingButSurvivors) {
    // Refs are used because Old is destroyed by the load: a Ref then tests false, where a raw
    // pointer would dangle.
    Motor::Ref<GameObject> old(GameObject::Create("Old"));
    Motor::Ref<GameObject> keeper(GameObject::Create("Keeper"));
    Motor::Object::DontDestroyOnLoad(keeper.Get());

    auto op = SceneManager::LoadSceneAsync("City", LoadSceneMode::Single);
    ASSERT_TRUE(op);
    Frames(1);
    EXPECT_FALSE(op->isDone());
    EXPECT_GT(op->progress(), 0.0f);
    EXPECT_LT(op->progress(), 0.9f);
    Frames(2);
    ASSERT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);

    EXPECT_FALSE(old);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "City");
    auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
    // Keeper survives the load but is not among the roots of City, so the one root is the object
    // the builder made.
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->name(), "CityRoot");
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsScenesAndActiveSceneUntilSet) {
    Motor::Scene base = SceneManager::CreateScene("Base");
    ASSERT_TRUE(SceneManager::SetActiveScene(base));
    auto op = SceneManager::LoadSceneAsync("WorldMap", LoadSceneMode::Additive);
    Frames(3);
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Base");
    Motor::Scene map = SceneManager::GetSceneByName("WorldMap");
    ASSERT_TRUE(map.IsValid());
    EXPECT_EQ(map.rootCount(), 1);

    // New objects land in the active scene; unloading a scene destroys only its own roots.
    Motor::Ref<GameObject> inBase(GameObject::Create("InBase"));
    // Making the map active first means the unload removes the active scene. InBase was created
    // while Base was active, so it belongs there and survives.
    SceneManager::SetActiveScene(map);
    auto unload = SceneManager::UnloadSceneAsync("WorldMap");
    ASSERT_TRUE(unload);
    Frames(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_TRUE(inBase);
    EXPECT_FALSE(SceneManager::GetSceneByName("WorldMap").IsValid());
    // The active scene was unloaded: the first remaining one takes over.
    EXPECT_NE(SceneManager::GetActiveScene().name(), "WorldMap");
}

TEST_F(SceneManagerTest, RefusedRequestsGiveNull) {
    EXPECT_EQ(SceneManager::LoadSceneAsync("Missing"), nullptr);
    EXPECT_EQ(SceneManager::UnloadSceneAsync("NotLoaded"), nullptr);
    // The only loaded scene cannot be unloaded.
    EXPECT_EQ(SceneManager::UnloadSceneAsync(""), nullptr);
    EXPECT_FALSE(log.Messages(Motor::LogType::Error).empty());
    SceneManager::CreateScene("Twice");
    // A name already used by a loaded scene throws here, unlike the refused asynchronous requests
    // above, which return null.
    EXPECT_THROW(SceneManager::CreateScene("Twice"), std::invalid_argument);
}

TEST_F(SceneManagerTest, ChildMadeRootStaysInItsSceneAndMoveChangesIt) {
    Motor::Scene a = SceneManager::CreateScene("A");
    Motor::Scene b = SceneManager::CreateScene("B");
    SceneManager::SetActiveScene(a);
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    // B is made active before the child is detached, so the two outcomes differ: the child must
    // keep its own scene A, not drop into the active one.
    SceneManager::SetActiveScene(b);
    child->transform()->SetParent(nullptr);
    EXPECT_EQ(child->sceneHandle(), a.handle);
    // The child is a root by now, so it can be moved without its former parent.
    SceneManager::MoveGameObjectToScene(child, b);
    EXPECT_EQ(child->sceneHandle(), b.handle);
}

} // namespace
