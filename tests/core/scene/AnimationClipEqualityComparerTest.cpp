/*
 * Checks that animation clips are compared by name alone, case included, and that the comparer can
 * serve an unordered_set as both hash and equality. Clips that share a name are one entry there,
 * whatever else differs between them.
 */
#include "core/scene/AnimationClipEqualityComparer.h"

#include <gtest/gtest.h>

#include <memory>
#include <unordered_set>

#include "core/StandardExceptions.h"

using Tarnwick::Skarvo::Client::AnimationClipEqualityComparer;

TEST(AnimationClipEqualityComparerTest, ClipsAreEqualByExactName) {
    const auto comparer = AnimationClipEqualityComparer::Instance();
    auto idle = std::make_shared<Motor::AnimationClip>("Idle", 1.0f);
    auto idleAgain = std::make_shared<Motor::AnimationClip>("Idle", 2.5f);
    auto idleLower = std::make_shared<Motor::AnimationClip>("idle", 1.0f);
    EXPECT_TRUE(comparer.Equals(idle, idleAgain));
    // Equal clips have to hash alike, or the set below could miss a clip it already holds.
    EXPECT_EQ(comparer.GetHashCode(idle), comparer.GetHashCode(idleAgain));
    EXPECT_FALSE(comparer.Equals(idle, idleLower));
    // A null clip throws instead of comparing unequal, so nulls have to be sorted out before a
    // comparison.
    EXPECT_THROW(comparer.Equals(idle, nullptr), Tarnwick::Skarvo::NullReferenceException);
    EXPECT_THROW(comparer.GetHashCode(std::shared_ptr<Motor::AnimationClip>()),
                 Tarnwick::Skarvo::NullReferenceException);

    // Dropping clips of repeated names keeps the first of each.
    std::unordered_set<AnimationClipEqualityComparer::ClipPtr, AnimationClipEqualityComparer,
                       AnimationClipEqualityComparer>
        unique;
    EXPECT_TRUE(unique.insert(idle).second);
    EXPECT_FALSE(unique.insert(idleAgain).second);
    EXPECT_TRUE(unique.insert(idleLower).second);
    // Looking up idleAgain finds idle, the instance that was inserted first.
    EXPECT_EQ(*unique.find(idleAgain), idle);
}
