/*
 * Follows a Ref through the two stages of its target's end: Object::Destroy makes it read dead at
 * once, and the next Runtime::Tick releases the memory. Reading through an empty or dead handle
 * must throw, with a message that tells the two cases apart.
 */
#include <string>

#include "tests/support/MotorTest.h"

namespace {

using namespace Motor;

class Base : public Behaviour {
public:
    int value = 7;
};
// Adds nothing to Base; it serves the conversion between handle types and the type name in the
// error message.
class Derived : public Base {};

class RefTest : public MotorTest::EngineTest {};

TEST_F(RefTest, AHandleReadsDeadAtOnceAfterDestroyAndStaysSafeAfterRelease) {
    GameObject* go = GameObject::Create("a");
    Derived* raw = go->AddComponent<Derived>();
    Ref<GameObject> object = go;
    Ref<Base> component = raw; // Derived* converts to a Ref of its base
    Ref<Base> copy = component;
    ASSERT_TRUE(object);
    EXPECT_EQ(component->value, 7);
    EXPECT_EQ(copy, component);

    Object::Destroy(go);
    EXPECT_FALSE(object) << "dead at once, before the end of the frame";
    EXPECT_FALSE(copy) << "destroying the object kills its components too";
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_TRUE(component == nullptr);
    EXPECT_FALSE(IsAlive(component));
    EXPECT_FALSE(IsAlive(raw)) << "raw pointers answer the alive test until the frame ends";

    // After this tick only the handles may be used, as go and raw point to released memory.
    Runtime::Tick(0.0f); // memory released
    EXPECT_FALSE(object);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_THROW((void)component->value, MissingReferenceException);
    EXPECT_THROW((void)*object, MissingReferenceException);
}

TEST_F(RefTest, EmptyHandlesAndTheMessageOfADeadOne) {
    Ref<GameObject> empty;
    EXPECT_FALSE(empty);
    EXPECT_FALSE(IsAlive(empty));
    EXPECT_FALSE(IsAlive(static_cast<GameObject*>(nullptr)));
    try {
        (void)empty->name();
        // Reached only if the access did not throw.
        FAIL();
    } catch (const MissingReferenceException& e) {
        EXPECT_STREQ(e.what(), "Ref<Motor::GameObject> is empty");
    }

    // No tick follows, so the component is dead but not yet released when it is read.
    Ref<Derived> dead = GameObject::Create("a")->AddComponent<Derived>();
    Object::Destroy(dead.Get());
    try {
        (void)dead->value;
        FAIL();
    } catch (const MissingReferenceException& e) {
        EXPECT_NE(std::string(e.what()).find("'(anonymous namespace)::Derived' has been destroyed"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(RefTest, AHandleMadeFromAnAlreadyDestroyedObjectIsDead) {
    GameObject* go = GameObject::Create("a");
    Object::Destroy(go);
    // The handle is made after Destroy, in the same frame, while the raw pointer can still be
    // read.
    Ref<GameObject> late = go;
    EXPECT_FALSE(late);
}

} // namespace
