/*
 * Runs effects frame by frame to see when they expire, then checks small helpers beside them
 * against fixed values. The fixture puts an effect on its own game object; a test advances it with
 * Frames or reads IsExpire directly, and a Ref to the object shows afterwards whether it was
 * destroyed. Time scales are global state, so the fixture resets them around its tests.
 */
#include "hud/fx/FxDirection.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/Subscription.h"
#include "engine/Motor.h"
#include "hud/fx/BinaryDic.h"
#include "hud/fx/ModelHelper.h"
#include "hud/fx/TroopPlacementFactor.h"
#include "tests/support/MotorTest.h"

namespace Tarnwick::Skarvo::Client {
namespace {

class FxDirectionTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BaseTimer::SetGlobalTimeScale(1.0f);
    }
    void TearDown() override {
        // The engine's scale is global, so the 2.0 set by the double-speed test would otherwise
        // carry over and shorten later lifetimes.
        Motor::Time::SetTimeScale(1.0f);
        EngineTest::TearDown();
    }

    FxDirection* Make(float fxTime) {
        auto* object = Motor::GameObject::Create("Fx");
        auto* fx = object->AddComponent<FxDirection>();
        fx->FxTime = fxTime;
        return fx;
    }
};

TEST_F(FxDirectionTest, AZeroLifetimeExpiresOnceAndIsDestroyedAtTheEndOfItsFirstFrame) {
    FxDirection* fx = Make(0.0f);
    Motor::Ref<Motor::GameObject> object(fx->gameObject());
    int raised = 0;
    bool aliveInHandler = false;
    auto token = fx->ExpireEvent.Subscribe([&](void* sender, EventArgs<>&) {
        ++raised;
        EXPECT_EQ(sender, fx);
        aliveInHandler = !fx->gameObject()->IsDestroyed();
        // The timer has already stopped when the handler runs, while the object lives on until the
        // frame ends.
        EXPECT_FALSE(fx->FxTimer().IsPlaying());
    });

    Frames(1);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(aliveInHandler);
    EXPECT_FALSE(object);
}

TEST_F(FxDirectionTest, WithoutASubscriberItStillExpiresAndGoes) {
    Motor::Ref<Motor::GameObject> object(Make(0.1f)->gameObject());
    // Four frames make 0.08 s, short of 0.1, and two more make 0.12. The fifth would land right on
    // 0.1, where float rounding could decide, so nothing is checked there.
    Frames(4, 0.02f);
    EXPECT_TRUE(object);
    Frames(2, 0.02f);
    EXPECT_FALSE(object);
}

TEST_F(FxDirectionTest, ALaterReadAfterExpiryRaisesNothingMore) {
    FxDirection* fx = Make(0.0f);
    int raised = 0;
    auto token = fx->ExpireEvent.Subscribe([&](void*, EventArgs<>&) { ++raised; });
    // No frame has run here: the read itself finds the lifetime over and raises the event.
    EXPECT_TRUE(fx->IsExpire());
    // A stopped timer reads zero run time, which a zero lifetime would take for "over" again.
    EXPECT_FALSE(fx->IsExpire());
    EXPECT_EQ(raised, 1);
}

TEST_F(FxDirectionTest, TheEngineTimeScaleShortensTheLifetimeOnceMore) {
    // At x2 a one-second effect ends after half a game second: 0.25 s of frames at 0.05 s.
    Motor::Time::SetTimeScale(2.0f);
    Motor::Ref<Motor::GameObject> object(Make(1.0f)->gameObject());
    // Four frames are 0.2 s, or 0.4 game seconds at x2, still under the 0.5 needed; the fifth
    // reaches it.
    Frames(4, 0.05f);
    EXPECT_TRUE(object);
    Frames(1, 0.05f);
    EXPECT_FALSE(object);
}

TEST(FxDirectionPathTest, TheEffectNameFillsThePattern) {
    EXPECT_EQ(FxDirection::EffectPathOf("CityLanding"), "3D_Effect_Prefab/CityLanding");
}

TEST(ModelHelperTest, MarkerCountsFollowTheTroopCount) {
    struct Case {
        int32_t count;
        int32_t replay;
        int32_t march;
    };
    // Rows sit beside the steps: replay counts rise at 8000, 16000 and 24000, march counts at
    // 10000, between 19999 and 23999, and at 30000. Zero troops give no marker, a negative count
    // gives one, and both stop at four.
    for (const Case c :
         {Case{0, 0, 0}, Case{-5, 1, 1}, Case{7999, 1, 1}, Case{8000, 2, 1}, Case{9999, 2, 1},
          Case{10000, 2, 2}, Case{15999, 2, 2}, Case{16000, 3, 2}, Case{19999, 3, 2}, Case{23999, 3, 3},
          Case{24000, 4, 3}, Case{29999, 4, 3}, Case{30000, 4, 4}, Case{2000000000, 4, 4}}) {
        EXPECT_EQ(ModelHelper::GetReplayTroopsMarkersCount(c.count), c.replay) << c.count;
        EXPECT_EQ(ModelHelper::GetMarchTroopsMarkersCount(c.count), c.march) << c.count;
    }
}

TEST(ModelHelperTest, BattleCoordinatesPutTileOneOneAtTheOrigin) {
    using Model::World::Coordinate;
    EXPECT_EQ(ModelHelper::ConvertToBattleCoordinate(Coordinate(1, 1)), Motor::Vector3(0, 0, 0));
    // A tile is 25 units and x runs backwards: x = 25 - 25 * 2 = -25, z = 25 * (3 - 1) = 50. For
    // the far tile below, 25 * 100000000 would overflow an int32.
    EXPECT_EQ(ModelHelper::ConvertToBattleCoordinate(Coordinate(2, 3)), Motor::Vector3(-25, 0, 50));
    // Far-off values do not wrap around before they become floats.
    EXPECT_FLOAT_EQ(ModelHelper::ConvertToBattleCoordinate(Coordinate(100000000, 1)).x, 25.0f - 2.5e9f);
}

TEST(BinaryDicTest, LoopSkipsAnAbsentSideAndGetPicksBySide) {
    Battle::BinaryDic<std::shared_ptr<int>> sides;
    sides.Set(false, std::make_shared<int>(7));
    std::vector<int> seen;
    sides.Loop([&](const std::shared_ptr<int>& value) { seen.push_back(*value); });
    EXPECT_EQ(seen, std::vector<int>{7});

    std::shared_ptr<int> value;
    EXPECT_FALSE(sides.TryGetValue(true, value));
    EXPECT_TRUE(sides.TryGetValue(false, value));
    EXPECT_EQ(*value, 7);

    // The first argument is the true side, and Loop visits that side first, so 1 comes before 2.
    sides.Set(std::make_shared<int>(1), std::make_shared<int>(2));
    EXPECT_EQ(*sides.Get(true), 1);
    EXPECT_EQ(*sides.Get(false), 2);
    seen.clear();
    sides.Loop([&](const std::shared_ptr<int>& v) { seen.push_back(*v); });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    // An absent action is skipped.
    sides.Loop(std::function<void(const std::shared_ptr<int>&)>());
}

TEST(TroopPlacementFactorTest, TheConstructorSetsTheThreeFields) {
    const Battle::TroopPlacementFactor placement(1001, 500, true);
    EXPECT_EQ(placement.TroopID, 1001);
    EXPECT_EQ(placement.Count, 500);
    EXPECT_TRUE(placement.IsAttacker);
}

} // namespace
} // namespace Tarnwick::Skarvo::Client
