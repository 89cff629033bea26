/*
 * Plays a small three-bone skeleton, given as JSON, and checks the pose after known amounts of
 * time. SetAnimation selects a clip, Runtime::Tick or a direct Advance moves its time, and the
 * bones and slot attachments are then read back. World positions build up from parent to child, so
 * the hand shows the combined effect of the keys on the root and the arm.
 */
#include "engine/animation/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace {

using Motor::SkeletonData;

std::shared_ptr<const SkeletonData> Parse(const std::string& text, std::string* error = nullptr) {
    return SkeletonData::FromJson(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                                  "hero", error);
}

// The arm turns 90 degrees in the first half second and has no later key, while the root slides to
// (4, 2) over the full second. The fist changes attachment at 0.5 without blending.
constexpr const char* kHero = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10},
            {"name": "hand", "parent": "arm", "x": 5}],
  "slots": [{"name": "fist", "bone": "hand", "attachment": "open"}],
  "animations": [{"name": "wave", "duration": 1,
    "bones": [{"bone": "arm", "property": "rotate", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]},
              {"bone": "root", "property": "translate", "keys": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 4, "y": 2}]}],
    "slots": [{"slot": "fist", "keys": [{"time": 0.5, "attachment": "closed"}]}]}]
})";

class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override { Motor::Runtime::Reset(); }
    void TearDown() override { Motor::Runtime::Reset(); }
};

TEST_F(SkeletonAnimationTest, PosesInterpolateKeysAndChainBones) {
    auto* skeleton = Motor::GameObject::Create("Hero")->AddComponent<Motor::SkeletonAnimation>();
    skeleton->SetSkeletonData(Parse(kHero));
    EXPECT_FALSE(skeleton->SetAnimation("run", true));
    ASSERT_TRUE(skeleton->SetAnimation("wave", false));
    // The arm's 10 plus the hand's 5, with the root at 0.
    EXPECT_FLOAT_EQ(skeleton->FindBone("hand")->worldX, 15.0f);
    EXPECT_EQ(skeleton->GetAttachment("fist"), "open");
    Motor::Runtime::Tick(0.25f);
    EXPECT_FLOAT_EQ(skeleton->FindBone("arm")->rotation, 45.0f);
    // At 0.25 s the root has moved a quarter of the way, to (1, 0.5), and the arm stands at 45
    // degrees. The arm's own offset of 10 is not turned by its rotation; the hand's offset of 5
    // is.
    EXPECT_NEAR(skeleton->FindBone("hand")->worldX, 1.0f + 10.0f + 5.0f * std::cos(3.14159265f / 4), 1e-4f);
    EXPECT_NEAR(skeleton->FindBone("hand")->worldY, 0.5f + 5.0f * std::sin(3.14159265f / 4), 1e-4f);
    Motor::Runtime::Tick(0.25f);
    EXPECT_EQ(skeleton->GetAttachment("fist"), "closed");
    // The arm has reached 90 degrees, so the hand's whole offset points up, above a root at y = 1.
    EXPECT_NEAR(skeleton->FindBone("hand")->worldY, 1.0f + 5.0f, 1e-4f);
    Motor::Runtime::Tick(0.25f);
    Motor::Runtime::Tick(0.3f); // past the end: holds the last pose
    EXPECT_TRUE(skeleton->isComplete());
    EXPECT_FLOAT_EQ(skeleton->FindBone("root")->x, 4.0f);
    skeleton->SetAnimation("wave", true);
    // 1.25 s into a 1 s animation wraps to 0.25, and a looping animation does not count as
    // complete after a pass.
    skeleton->Advance(1.25f); // loops
    EXPECT_FALSE(skeleton->isComplete());
    EXPECT_FLOAT_EQ(skeleton->time(), 0.25f);
}

TEST_F(SkeletonAnimationTest, MalformedDataIsRefusedWithAReason) {
    // In the third text both bones exist, but the parent comes after its child: a bone's parent
    // has to be listed before it.
    for (const char* text :
         {"", "[]", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
          R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})",
          R"({"animations": [{"name": "w", "duration": -1}]})",
          R"({"bones": [{"name": "a"}], "animations": [{"name": "w", "bones": [{"bone": "a",
                                 "property": "shear", "keys": []}]}]})",
          R"({"bones": [{"name": "a", "x": "far"}]})", R"({"bones": {"name": "a"}})"}) {
        std::string error;
        EXPECT_FALSE(Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

} // namespace
