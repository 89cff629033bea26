/*
 * Casts rays at boxes in a freshly reset runtime and checks which is hit, how far away and where.
 * One scene serves every check, with mask and range varied first and objects switched off
 * afterwards, so the order matters.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider.h"

namespace {

using Motor::Physics;
using Motor::Ray;
using Motor::Vector3;

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { Motor::Runtime::Reset(); }
    void TearDown() override { Motor::Runtime::Reset(); }
    static Motor::GameObject* Box(const char* name, Vector3 at, Vector3 size, int layer) {
        auto* g = Motor::GameObject::Create(name);
        g->transform()->SetPosition(at);
        g->AddComponent<Motor::BoxCollider>()->size = size;
        g->SetLayer(layer);
        return g;
    }
};

TEST_F(PhysicsTest, RaysHitTheNearestBoxOnTheMaskWithinRange) {
    Box("Floor", Vector3::zero, Vector3(1000, 0, 1000), 31);
    auto* house = Box("House", Vector3(0, 5, 0), Vector3(10, 10, 10), 1);
    auto* tower = Box("Tower", Vector3(0, 5, 20), Vector3(10, 10, 10), 3);
    const Ray down(Vector3(0, 100, 0), Vector3(0, -1, 0));
    // Mask 31 has bits 0 to 4 set, which leaves out the floor on layer 31. The house's top is at y
    // = 10, 90 below the ray's start.
    auto hit = Physics::Raycast(down, 1000, 31);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject(), house);
    EXPECT_FLOAT_EQ(hit->distance, 90.0f);
    EXPECT_EQ(hit->point, Vector3(0, 10, 0));
    // -32 clears bits 0 to 4 and keeps 5 to 31, so the house is passed over.
    hit = Physics::Raycast(down, 1000, -32);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject()->name(), "Floor");
    EXPECT_FALSE(Physics::Raycast(down, 50, -1)); // out of range
    const Ray along(Vector3(0, 5, -100), Vector3(0, 0, 1));
    // The ray enters the house at z = -5 and the tower at z = 15, after 95 and 115 units.
    auto all = Physics::RaycastAll(along, Physics::kInfinity, 31);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject(), house);
    EXPECT_EQ(all[1].gameObject(), tower);
    // A disabled collider and an inactive object must each drop out of the results.
    house->GetComponent<Motor::BoxCollider>()->enabled = false;
    tower->SetActive(false);
    EXPECT_TRUE(Physics::RaycastAll(along, Physics::kInfinity, 31).empty());
    // From inside a box nothing of that box is hit.
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(0, 5, 20), Vector3(0, 0, 1)), 100, 1 << 3));
}

} // namespace
