/*
 * Checks captives and the jail that holds them: how a captive's times and id are derived, which
 * captives the jail shows, when it has room and what bail costs. The fixture puts its own rows
 * into the data tables and builds a user, whose jail the tests fill with captives made relative to
 * the user's time. Two time sources matter: the jail's expiry follows the user's time, moved with
 * SetNow, while gem extraction follows the pinned clock. Expired captives are hidden at once but
 * stay stored until they are cleaned out.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/Building.h"
#include "data/BuildingFamily.h"
#include "data/BuildingTrait.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/Modifier.h"
#include "model/user/Captive.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserJailComponent.h"
#include "model/user/UserStatusComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

// Makes a jail row that differs between tests only in the level at which it unlocks, which is
// compared with the user's castle level.
std::shared_ptr<BuildingFamily> MakeJail(int32_t unlockCityLevel) {
    auto family = std::make_shared<BuildingFamily>();
    family->id = 1010900;
    family->trait = BuildingTrait::Jail;
    family->slotCategory = BuildingSlotCategory::Default;
    family->unlockCityLevel = unlockCityLevel;
    return family;
}

constexpr int32_t Aldric = 1401001;
constexpr int32_t Brenna = 1401002;
constexpr int32_t Gem = 1990101;
// In seconds. SetUp writes it into the magic values, so the expected extraction times do not
// depend on the sample data.
constexpr int32_t ExtractPeriod = 7200;

class UserJailComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto gem = std::make_shared<Item>();
        gem->id = Gem;
        gem->modifierTrait = ModifierTrait::CouncilSkillUpgrade;
        gem->modifierValue = 10;
        // These rows fix the numbers that the tests calculate with: the extraction period, and a
        // bail of 1000 plus steps of 150. The modifier row lets SetCapacity set the prisoner
        // capacity as a plain value.
        tables
            .Extend<MagicValue>("magicValue",
                                {Testing::Magic("magic.InitValue.JewelExtractPeriodValue", ExtractPeriod),
                                 Testing::Magic("magic.InitValue.BailBase", 1000),
                                 Testing::Magic("magic.InitValue.BailInterval", 150)})
            .Extend<Modifier>("Modifier", {Testing::ModifierRow(ModifierTrait::CapacityHeroPrisonerValue,
                                                                CalculateUnit::Value)});
        // Built after the tables are extended, so the user is created with these rows in place.
        user = Testing::UserBuilder().Build();
    }

    UserJailComponent& Jail() { return user->Jail(); }
    DateTime Now() const { return user->Now(); }
    void SetCapacity(int32_t capacity) {
        user->Status().UpdateValue(ModifierTrait::CapacityHeroPrisonerValue, 1, capacity);
    }
    // A captive taken `ago` before now, held for `period`.
    std::shared_ptr<Captive> Take(int32_t owner, int32_t familyID, TimeSpan ago, TimeSpan period) {
        // The release time comes to now - ago + period, so equal values for ago and period give a
        // captive whose term ends at this very moment. The closing 0 of the captive is the
        // extraction boost.
        auto hero = std::make_shared<Hero>(familyID, 1, 1, 0, nullptr);
        hero->status = HeroStatus::Captured;
        return std::make_shared<Captive>(owner, 9400001, "Owner", "Alliance", 5, hero, Now() - ago, period,
                                         0);
    }

    Testing::ScopedTables tables;
    std::shared_ptr<User> user;
    DateTime clock = Testing::UserBuilder::DefaultNow();
    // Reads the clock member through the fixture, so assigning to clock moves the time that
    // CanExtractGem sees without changing the user's time.
    Testing::PinnedClock pinned{[this] { return clock; }};
};

TEST_F(UserJailComponentTest, CaptiveConstructorSetsTheTimes) {
    const DateTime taken = Now();
    auto hero = std::make_shared<Hero>(Aldric, 1, 2, 0, nullptr);
    const Captive captive(77, 9400002, "Lord Bram", "Ravens", 12, hero, taken, TimeSpan::FromHours(8), 0);
    EXPECT_EQ(77, captive.OwnerUserID());
    EXPECT_EQ(9400002, captive.IconIndex());
    EXPECT_EQ("Lord Bram", captive.OwnerUserName());
    EXPECT_EQ("Ravens", captive.OwnerAllianceName());
    EXPECT_EQ(12, captive.OwnerCastleLevel());
    EXPECT_EQ(hero, captive.Hero());
    EXPECT_EQ(taken, captive.CapturedTime());
    // The torture time starts at the moment of capture, not at an empty value.
    EXPECT_EQ(taken, captive.TorturedTime());
    EXPECT_EQ(taken + TimeSpan::FromHours(8), captive.ReleaseTime());
    EXPECT_EQ(taken + TimeSpan::FromSeconds(ExtractPeriod), captive.GemExtractionTime());
    // The owner fills the upper 32 bits and the hero's family the lower 32, so one owner can have
    // several heroes in the same jail under different ids.
    EXPECT_EQ((int64_t{77} << 32) | Aldric, captive.CaptiveID());
    EXPECT_EQ(captive.CaptiveID(), UserJailComponent::MakeCaptiveID(77, Aldric));
    EXPECT_EQ(ExtractPeriod, Captive::JewelExtractPeriod());
    EXPECT_EQ(TimeSpan::FromHours(1), Captive::ImpossibleExecuteDuration);
    EXPECT_EQ(TimeSpan::FromMinutes(10), Captive::ReleasingDuration);

    const Captive empty;
    EXPECT_EQ(nullptr, empty.Hero());
}

// The boost is in thousandths of the period: 250 takes 1800 s off 7200 s and leaves 5400 s. The
// result is clamped at both ends, so 1500 gives no wait instead of a negative one, and -200 does
// not lengthen it to 8640 s.
TEST_F(UserJailComponentTest, ExtractionBoostShortensTheFirstWait) {
    struct Case {
        int32_t boost;
        int64_t milliseconds;
    };
    // 7200 - 7200 x boost / 1000 s in single precision, kept to the millisecond, within [0, 7200].
    for (const auto& c : {Case{0, 7'200'000}, Case{250, 5'400'000}, Case{333, 4'802'400}, Case{999, 7'200},
                          Case{1000, 0}, Case{1500, 0}, Case{-200, 7'200'000}}) {
        const Captive captive(1, 0, "", "", 1, std::make_shared<Hero>(Aldric, 1, 1, 0, nullptr), Now(),
                              TimeSpan::FromHours(1), c.boost);
        EXPECT_EQ(Now() + TimeSpan::FromMilliseconds(c.milliseconds), captive.GemExtractionTime()) << c.boost;
    }
}

TEST_F(UserJailComponentTest, CaptiveIdKeepsBothHalves) {
    EXPECT_EQ(int64_t{0x0000'0001'0000'0002}, Captive::MakeCaptiveID(1, 2));
    // The lower half has to be widened as unsigned. Sign extension of -1 would fill the upper half
    // with ones and wipe out the owner.
    EXPECT_EQ(int64_t{0x7FFF'FFFF'0000'0000} | 0xFFFF'FFFFLL, Captive::MakeCaptiveID(INT32_MAX, -1));
}

TEST_F(UserJailComponentTest, GemExtractionNeedsAnInstalledGemAndTheTime) {
    auto hero = std::make_shared<Hero>(Aldric, 1, 1, 0, nullptr);
    const Captive captive(1, 0, "", "", 1, hero, Now(), TimeSpan::FromHours(8), 0);
    EXPECT_FALSE(captive.CanExtractGem()); // no gem
    hero->AddGem(Gem, 0);
    EXPECT_FALSE(captive.CanExtractGem()); // too early
    // The limit is inclusive: extraction is allowed from the exact extraction time on.
    clock = captive.GemExtractionTime();
    EXPECT_TRUE(captive.CanExtractGem());
    hero->gems->operator[](0)->state = GemState::Damaged;
    // A damaged gem stays unusable however much time passes; 30 days rule out the wait as the
    // cause.
    clock = captive.GemExtractionTime() + TimeSpan::FromDays(30);
    EXPECT_FALSE(captive.CanExtractGem());
    EXPECT_FALSE(Captive().CanExtractGem());
}

TEST_F(UserJailComponentTest, ReleasedCaptivesVanishAtTheirReleaseTime) {
    // The release time itself already counts as released, so this captive must be hidden although
    // its term ends now, while the other has seven hours left.
    const auto due = Take(10, Aldric, TimeSpan::FromHours(8), TimeSpan::FromHours(8)); // releases exactly now
    const auto held = Take(10, Brenna, TimeSpan::FromHours(1), TimeSpan::FromHours(8));
    Jail().Add(due);
    Jail().Add(held);
    EXPECT_EQ(Now(), due->ReleaseTime());

    const auto captives = Jail().Captives();
    ASSERT_EQ(1, captives.Count());
    EXPECT_EQ(held, captives[held->CaptiveID()]);
    EXPECT_EQ(nullptr, Jail().Get(due->CaptiveID()));
    EXPECT_EQ(held, Jail().Get(held->CaptiveID()));
    // The stored dictionary is read directly here, because Captives and Get leave out those who
    // are due.
    EXPECT_EQ(2, Jail().captives->Count()); // hidden, not yet removed

    Jail().CleanReleasedCaptives();
    EXPECT_EQ(1, Jail().captives->Count());
    EXPECT_FALSE(Jail().captives->ContainsKey(due->CaptiveID()));
}

// Because the owner sits in the upper half of the id, captives sort by owner first and then by
// hero family, whatever the order in which they were added.
TEST_F(UserJailComponentTest, CaptivesAreOrderedById) {
    Jail().Add(Take(30, Aldric, TimeSpan::Zero, TimeSpan::FromHours(1)));
    Jail().Add(Take(10, Brenna, TimeSpan::Zero, TimeSpan::FromHours(1)));
    Jail().Add(Take(10, Aldric, TimeSpan::Zero, TimeSpan::FromHours(1)));
    std::vector<int64_t> ids;
    for (const auto& [id, captive] : Jail().Captives())
        ids.push_back(id);
    EXPECT_EQ((std::vector<int64_t>{Captive::MakeCaptiveID(10, Aldric), Captive::MakeCaptiveID(10, Brenna),
                                    Captive::MakeCaptiveID(30, Aldric)}),
              ids);
}

TEST_F(UserJailComponentTest, AddRemoveAndClear) {
    const auto captive = Take(10, Aldric, TimeSpan::Zero, TimeSpan::FromHours(1));
    Jail().Add(captive);
    // Owner and hero are the same, so the id is the same even with a different term. The second
    // captive is refused and the first stays in place.
    EXPECT_THROW(Jail().Add(Take(10, Aldric, TimeSpan::Zero, TimeSpan::FromHours(2))), ArgumentException);
    EXPECT_EQ(captive, Jail().Get(captive->CaptiveID()));
    EXPECT_THROW(Jail().Add(nullptr), ArgumentException);

    EXPECT_EQ(captive, Jail().Remove(captive->CaptiveID()));
    // Removing an id that is no longer present returns null instead of throwing.
    EXPECT_EQ(nullptr, Jail().Remove(captive->CaptiveID()));

    Jail().Add(captive);
    Jail().Add(Take(11, Aldric, TimeSpan::Zero, TimeSpan::FromHours(1)));
    Jail().Clear();
    EXPECT_EQ(0, Jail().Captives().Count());
}

// Room is counted from captives whose term still runs, so availability can change with time alone.
TEST_F(UserJailComponentTest, AvailableNeedsTheUnlockedJailAndRoom) {
    tables.Extend<BuildingFamily, Building>("Building", {MakeJail(1)});
    ASSERT_EQ(1, user->City().CastleLevel());
    SetCapacity(2);
    ASSERT_EQ(2, Jail().Capacity());
    EXPECT_TRUE(Jail().Available());

    Jail().Add(Take(10, Aldric, TimeSpan::Zero, TimeSpan::FromHours(1)));
    EXPECT_TRUE(Jail().Available());
    Jail().Add(Take(10, Brenna, TimeSpan::Zero, TimeSpan::FromHours(2)));
    EXPECT_FALSE(Jail().Available());

    // The first term runs out: room again without any removal.
    user->SetNow(Now() + TimeSpan::FromHours(1));
    EXPECT_TRUE(Jail().Available());
    EXPECT_EQ(2, Jail().captives->Count());
}

TEST_F(UserJailComponentTest, LockedOrMissingJailIsNeverAvailable) {
    // With room for five and an empty jail, a refusal below can come only from the building rules.
    SetCapacity(5);
    tables.Replace<BuildingFamily, Building>("Building", {});
    EXPECT_FALSE(Jail().Available()); // no jail in the building table
    tables.Replace<BuildingFamily, Building>("Building", {MakeJail(2)});
    EXPECT_FALSE(Jail().Available()); // castle 1 below the jail's level 2
    // Only the unlock level differs from the step before, and castle level 1 now meets it.
    tables.Replace<BuildingFamily, Building>("Building", {MakeJail(1)});
    EXPECT_TRUE(Jail().Available());
}

// Rank 1 has a factor of 1 and each further rank adds 0.2. Rank 3 at level 7 gives 7 x 1.4 x 150 =
// 1470 on top of the base, and level 0 leaves the base alone.
TEST_F(UserJailComponentTest, BailCost) {
    struct Case {
        int32_t rank, level, gold;
    };
    // 1000 + level x (0.2 rank + 0.8) x 150, truncated.
    for (const auto& c : {Case{1, 10, 1000 + 10 * 150}, Case{2, 10, 1000 + 1800}, Case{3, 7, 1000 + 1470},
                          Case{5, 1, 1000 + 270}, Case{4, 3, 1000 + 720}, Case{1, 0, 1000}}) {
        EXPECT_EQ(c.gold, UserJailComponent::GetCalculatedBailCost(c.rank, c.level))
            << c.rank << "/" << c.level;
    }
}

TEST_F(UserJailComponentTest, LastCaptiveReleaseTime) {
    EXPECT_EQ(DateTime::MinValue, Jail().LastCaptiveReleaseTime());
    const auto early = Take(10, Aldric, TimeSpan::Zero, TimeSpan::FromHours(2));
    const auto late = Take(10, Brenna, TimeSpan::Zero, TimeSpan::FromHours(4));
    // The captive with the longer term goes in first, so returning the most recently added one
    // would give the wrong time.
    Jail().Add(late);
    Jail().Add(early);
    EXPECT_EQ(late->ReleaseTime(), Jail().LastCaptiveReleaseTime());
    // At the later release time both captives are out, so the result is the same as for an empty
    // jail although neither has been removed.
    user->SetNow(late->ReleaseTime());
    EXPECT_EQ(DateTime::MinValue, Jail().LastCaptiveReleaseTime());
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
