/*
 * Checks which intro phases show what, and the stored record of users who have been through the
 * intro. The record is tested in memory first, from text through Parse and back through ToJson,
 * then as a round trip through PrefsAssistor.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/scene/PrefsAssistor.h"
#include "tests/support/MotorTest.h"
#include "tutorial/IntroPreferences.h"

namespace Tarnwick::Skarvo::Client {
namespace {

using Light = IntroductionHelper::Light;

TEST(IntroductionHelperTest, ThePhaseDecidesIntroTutorialAndLight) {
    struct Case {
        std::int32_t phase;
        bool intro, tutorial;
        Light light;
    };
    // Phases 7 and 8 sit on either side of the tutorial's end, so an off-by-one in HasTutorial
    // fails here.
    for (const Case& c : {Case{0, true, true, Light::Sunset}, Case{3, false, true, Light::Midnight},
                          Case{7, false, true, Light::Morning}, Case{8, false, false, Light::Clock}}) {
        EXPECT_EQ(IntroductionHelper::HasIntro(c.phase), c.intro) << c.phase;
        EXPECT_EQ(IntroductionHelper::HasTutorial(c.phase), c.tutorial) << c.phase;
        EXPECT_EQ(IntroductionHelper::TutorialLight(c.phase), c.light) << c.phase;
    }
}

TEST(IntroPreferencesTest, UntrustedRecordsStartAfresh) {
    // An accepted record also has Version 0, so the empty id list is what shows that the text was
    // discarded.
    const auto fresh = [](std::string_view text) {
        const auto record = IntroPreferences::Parse(text);
        return record.Version == 0 && record.ReadUserIDs.empty();
    };
    EXPECT_TRUE(fresh(""));
    EXPECT_TRUE(fresh("not json"));
    EXPECT_TRUE(fresh("[1,2]"));
    EXPECT_TRUE(fresh(R"({"Version":1,"ReadUserIDs":[5]})")); // another version is discarded
    EXPECT_TRUE(fresh(R"({"Version":"0","ReadUserIDs":[5]})"));
    EXPECT_TRUE(fresh(R"({"Version":0,"ReadUserIDs":7})"));
    EXPECT_TRUE(fresh(std::string(IntroPreferences::MaxStoredLength + 1, ' ')));

    // Non-numbers and repeats are dropped; the list is bounded, the oldest ids go first.
    const auto kept = IntroPreferences::Parse(R"({"Version":0,"ReadUserIDs":[5,"x",5,9]})");
    EXPECT_EQ(kept.ReadUserIDs, (std::vector<std::int64_t>{5, 9}));
    IntroPreferences many;
    // Three ids too many go in, so 1, 2 and 3 drop out and 4 is at the front.
    for (std::int64_t id = 1; id <= static_cast<std::int64_t>(IntroPreferences::MaxUsers) + 3; ++id)
        many.Through(id);
    EXPECT_EQ(many.ReadUserIDs.size(), IntroPreferences::MaxUsers);
    EXPECT_EQ(many.ReadUserIDs.front(), 4);
    EXPECT_EQ(many.ToJson().substr(0, 27), R"({"Version":0,"ReadUserIDs":)");
}

class IntroPreferencesStoreTest : public MotorTest::EngineTest {};

TEST_F(IntroPreferencesStoreTest, ThroughSaveLoadAndResetRoundTrip) {
    // User 1 is stored, but under a version that Load discards, so the record starts empty.
    PrefsAssistor::Write(Prefs::ThroughIntro, R"({"Version":3,"ReadUserIDs":[1]})");
    IntroPreferences record = IntroPreferences::Load();
    EXPECT_FALSE(record.Exist(1));
    record.Through(42);
    record.Through(42);
    record.Through(7);
    record.Save();
    EXPECT_EQ(PrefsAssistor::Read(Prefs::ThroughIntro, ""), R"({"Version":0,"ReadUserIDs":[42,7]})");

    // This changes the stored record, not the one in memory, hence the second Load.
    IntroPreferences::ResetUser(42);
    const IntroPreferences after = IntroPreferences::Load();
    EXPECT_FALSE(after.Exist(42));
    EXPECT_TRUE(after.Exist(7));
    // The EXPECT checks above don't end the test when they fail, so this cleanup still runs and
    // later tests don't find the key.
    PrefsAssistor::Delete(Prefs::ThroughIntro);
}

} // namespace
} // namespace Tarnwick::Skarvo::Client
