/*
 * Checks the life cycle of SingletonMono types together with the SingletonManager registry:
 * creation on the first Instance(), one Initialize per object, listing in creation order and
 * removal through Release. Alpha counts its initializations, while Beta and Gamma record their
 * Release calls through the `releases` pointer into the fixture's vector. Verify() tells whether
 * an instance exists without making one, whereas Instance() makes one when there is none.
 */
#include "core/scene/SingletonMono.h"

#include <vector>

#include "core/scene/SingletonManager.h"
#include "tests/support/MotorTest.h"

namespace {

// Points into the running fixture and is null otherwise; the Release overrides test it before
// writing.
std::vector<const char*>* releases = nullptr;

namespace Deep::Inside {
// The nested namespaces give the type a qualified name, so the check of Name() can show that just
// the last part is used.
class Alpha : public SingletonMono<Alpha> {
public:
    int initialized = 0;
    // Marks one instance, so that a later instance with 0 is known to be a new object.
    int state = 0;
    void Initialize() override { ++initialized; }
};
} // namespace Deep::Inside
using Deep::Inside::Alpha;

class Beta : public SingletonMono<Beta> {
public:
    // An override of Release that does its own work first, as the managers do.
    void Release() override {
        // Recorded before the base call, so the entry appears even when the base leaves the object
        // alive.
        if (releases != nullptr) releases->push_back("Beta");
        SingletonMono<Beta>::Release();
    }
};

class Gamma : public SingletonMono<Gamma> {
public:
    void Release() override {
        if (releases != nullptr) releases->push_back("Gamma");
        SingletonMono<Gamma>::Release();
    }
};

class SingletonMonoTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        releases = &released;
    }
    void TearDown() override {
        // Cleared before the engine is torn down, so a Release during that step cannot write to
        // `released`.
        releases = nullptr;
        EngineTest::TearDown();
    }
    std::vector<const char*> released;
};

} // namespace

TEST_F(SingletonMonoTest, FirstInstanceCreatesANamedSurvivingRootAndInitializesOnce) {
    // Has to come before the first Instance(), which would create the object.
    EXPECT_FALSE(Alpha::Verify());
    EXPECT_EQ(Alpha::Name(), "[S] Alpha") << "the simple name, without namespaces";
    Alpha* first = Alpha::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Alpha::Verify());
    EXPECT_EQ(first->gameObject()->name(), "[S] Alpha");
    EXPECT_EQ(first->transform()->parent(), nullptr);
    EXPECT_TRUE(first->gameObject()->dontDestroyOnLoad());
    EXPECT_EQ(first->initialized, 1);
    EXPECT_EQ(SingletonManager::Singletons(), (std::vector<SingletonMonoObject*>{first}));

    EXPECT_EQ(Alpha::Instance(), first);
    EXPECT_EQ(first->initialized, 1);
}

TEST_F(SingletonMonoTest, ReleaseDestroysAndTheNextInstanceStartsFresh) {
    Alpha* first = Alpha::Instance();
    first->state = 7;
    Motor::GameObject* object = first->gameObject();
    first->Release();
    EXPECT_FALSE(Alpha::Verify());
    // The object can still be queried: Destroy marks it, and the memory goes only at the flush.
    EXPECT_TRUE(object->IsDestroyed());
    EXPECT_TRUE(SingletonManager::Singletons().empty());

    Alpha* second = Alpha::Instance();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->state, 0);
    EXPECT_EQ(second->initialized, 1);
    EXPECT_EQ(SingletonManager::Singletons().size(), 1u);
}

TEST_F(SingletonMonoTest, ReleaseOfANeverCreatedSingletonCreatesItFirst) {
    // Instance() makes the object just so that it can be released; the recorded entry proves that
    // the override ran.
    Beta::Instance()->Release();
    EXPECT_EQ(released, (std::vector<const char*>{"Beta"}));
    EXPECT_FALSE(Beta::Verify());
    Motor::Runtime::FlushDestroyed();
    EXPECT_EQ(Motor::Runtime::objectCount(), 0u);
}

TEST_F(SingletonMonoTest, ADestroyedSingletonIsMadeAfreshWithoutARelease) {
    Alpha* first = Alpha::Instance();
    // This goes around Release, so the registry is not told and keeps its entry until the next
    // Instance().
    Motor::Object::Destroy(first->gameObject());
    EXPECT_FALSE(Alpha::Verify());
    Alpha* second = Alpha::Instance();
    EXPECT_TRUE(Alpha::Verify());
    EXPECT_EQ(second->initialized, 1);
    EXPECT_EQ(SingletonManager::Singletons(), (std::vector<SingletonMonoObject*>{second}))
        << "the dead entry is dropped and the new one registered";
}

TEST_F(SingletonMonoTest, TheRegistryRefusesDuplicatesAndUnknownEntries) {
    Alpha* alpha = Alpha::Instance();
    Beta* beta = Beta::Instance();
    EXPECT_FALSE(SingletonManager::InsertSingleton(alpha));
    EXPECT_FALSE(SingletonManager::InsertSingleton(nullptr));
    EXPECT_EQ(SingletonManager::Singletons(), (std::vector<SingletonMonoObject*>{alpha, beta}));

    EXPECT_TRUE(SingletonManager::RemoveSingleton(alpha));
    EXPECT_FALSE(SingletonManager::RemoveSingleton(alpha));
    EXPECT_FALSE(SingletonManager::RemoveSingleton(nullptr));
    // Not listed any more: Release refuses and the singleton stays.
    alpha->Release();
    EXPECT_TRUE(Alpha::Verify());
    EXPECT_FALSE(alpha->IsDestroyed());
    // Inserting again appends, so the order turns from alpha, beta into beta, alpha.
    EXPECT_TRUE(SingletonManager::InsertSingleton(alpha));
    EXPECT_EQ(SingletonManager::Singletons(), (std::vector<SingletonMonoObject*>{beta, alpha}));
}

TEST_F(SingletonMonoTest, ClearSingletonRunsEveryReleaseInOrderButDestroysNothing) {
    Gamma* gamma = Gamma::Instance();
    Beta* beta = Beta::Instance();
    SingletonManager::ClearSingleton();
    // Gamma was created first and is therefore released first.
    EXPECT_EQ(released, (std::vector<const char*>{"Gamma", "Beta"}));
    EXPECT_TRUE(Gamma::Verify());
    EXPECT_TRUE(Beta::Verify());
    EXPECT_FALSE(SingletonManager::IsClearing());
    EXPECT_TRUE(SingletonManager::Singletons().empty());
    // Although the registry is empty, Instance() hands back the surviving object instead of making
    // another.
    EXPECT_EQ(Gamma::Instance(), gamma);
    EXPECT_EQ(Beta::Instance(), beta);
}

TEST_F(SingletonMonoTest, OutsidePlayModeSingletonsAreNotKeptAcrossLoads) {
    // Set before Instance(), because that call creates the object whose flag is checked.
    Motor::Application::isPlaying = false;
    EXPECT_FALSE(Alpha::Instance()->gameObject()->dontDestroyOnLoad());
}

TEST_F(SingletonMonoTest, ClearHierarchyDestroysEveryBehaviourObjectButTheException) {
    Alpha* alpha = Alpha::Instance();
    Beta* beta = Beta::Instance();
    Motor::GameObject* plain = Motor::GameObject::Create("plain"); // no behaviour: kept
    // The registry gives no protection here: Alpha is listed too, but only the singleton passed in
    // is spared.
    SingletonManager::ClearHierarchy(beta);
    EXPECT_TRUE(alpha->IsDestroyed());
    EXPECT_FALSE(beta->IsDestroyed());
    EXPECT_FALSE(plain->IsDestroyed());
}
