/*
 * Checks how PrefsAssistor turns a preference and an optional suffix into a key, how flags are
 * written as text and parsed back, and how deleting, clearing, saving and user resets behave.
 * Several tests write through PrefsAssistor and look at the raw entry in PlayerPrefs, or the
 * reverse, so that the stored format itself is pinned. Both the store and the reset handlers are
 * static state shared by the whole process, so the fixture gives each test its own folder and
 * undoes the folder choice and the registrations afterwards.
 */
#include "core/scene/PrefsAssistor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdlib.h>
#include <string>
#include <string_view>
#include <vector>

#include "core/FormatException.h"
#include "engine/PlayerPrefs.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Client;

namespace {

// A fresh device: an empty preference store of its own.
class PrefsAssistorTest : public testing::Test {
protected:
    void SetUp() override {
        // A folder of its own: the test runner starts every test as a separate process, in parallel.
        std::string pattern =
            (std::filesystem::path(testing::TempDir()) / "skarvo-prefs-assistor-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so it needs a writable buffer, and pattern
        // holds the real folder name only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        Motor::PlayerPrefs::SetStorageFolder(folder);
    }
    void TearDown() override {
        // The handlers capture locals of the test that added them, so none may stay registered
        // past it. An id the test already removed just returns false here.
        for (int64_t id : handlerIds)
            PrefsAssistor::RemoveUserResetHandler(id);
        // The store is pointed elsewhere and its loaded values dropped before the folder is
        // deleted.
        Motor::PlayerPrefs::SetStorageFolder(Motor::PlayerPrefs::DefaultStorageFolder());
        Motor::PlayerPrefs::Unload();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::vector<int64_t> handlerIds;
};

} // namespace

TEST_F(PrefsAssistorTest, KeysAreTheNameOrNameUnderscoreSuffix) {
    EXPECT_EQ(PrefsAssistor::Key(Prefs::BGM), "BGM");
    EXPECT_EQ(PrefsAssistor::Key(Prefs::UserModel, int64_t{1234}), "UserModel_1234");
    EXPECT_EQ(PrefsAssistor::Key(Prefs::ScoutReportPreferences, "77_Count"),
              "ScoutReportPreferences_77_Count");
    // A value without a name falls back to its number as the key.
    EXPECT_EQ(PrefsAssistor::Key(static_cast<Prefs>(99)), "99");

    PrefsAssistor::Write(Prefs::UserModel, int64_t{1234}, "5");
    EXPECT_EQ(Motor::PlayerPrefs::GetString("UserModel_1234"), "5");
    EXPECT_EQ(PrefsAssistor::Read(Prefs::UserModel, int64_t{1234}, "1"), "5");
    EXPECT_EQ(PrefsAssistor::Read(Prefs::UserModel, int64_t{4321}, "1"), "1");
    // With two arguments the text is the default and not a suffix, so this looks up plain
    // "UserModel".
    EXPECT_EQ(PrefsAssistor::Read(Prefs::UserModel, "1"), "1") << "the bare name is another key";

    // A string literal also converts to bool, so these calls pin that the text form is the one
    // chosen.
    PrefsAssistor::Write(Prefs::LastHUDChannelTrait, "Alliance");
    EXPECT_EQ(PrefsAssistor::Read(Prefs::LastHUDChannelTrait, "World"), "Alliance");
}

TEST_F(PrefsAssistorTest, FlagsAreStoredAsTrueOrFalseWithTheDefaultOnAFreshDevice) {
    EXPECT_TRUE(PrefsAssistor::Read(Prefs::BGM, true));
    EXPECT_FALSE(Motor::PlayerPrefs::HasKey("BGM")) << "reading stores nothing";
    PrefsAssistor::Write(Prefs::BGM, false);
    EXPECT_EQ(Motor::PlayerPrefs::GetString("BGM"), "False");
    // The default is the opposite of the stored flag, so the result can only come from the store.
    EXPECT_FALSE(PrefsAssistor::Read(Prefs::BGM, true));

    PrefsAssistor::Write(Prefs::ContentGuide, "Castle", true);
    EXPECT_EQ(Motor::PlayerPrefs::GetString("ContentGuide_Castle"), "True");
    EXPECT_TRUE(PrefsAssistor::Read(Prefs::ContentGuide, "Castle", false));
    EXPECT_FALSE(PrefsAssistor::Read(Prefs::ContentGuide, "Hero", false));
}

TEST_F(PrefsAssistorTest, FlagParseAcceptsEitherWordInAnyCaseWithSurroundingWhiteSpace) {
    struct Case {
        // A view with its own length, so that the case ending in a null character keeps that
        // character.
        std::string_view text;
        bool value;
    };
    // White space outside ASCII and a trailing null are trimmed too. The literal is split before
    // "False" because F is a hex digit and would be read as part of the escape.
    for (const Case& c :
         {Case{"True", true}, Case{"false", false}, Case{"TRUE", true}, Case{"  tRuE\t\n", true},
          Case{"\xC2\xA0"
               "False\xE3\x80\x80",
               false},
          Case{std::string_view("False\0", 6), false}}) {
        EXPECT_EQ(PrefsAssistor::ParseBool(c.text), c.value) << std::string(c.text);
    }
    for (const char* bad : {"", " ", "1", "yes", "Tru e", "TrueX", "\"True\""}) {
        EXPECT_THROW(PrefsAssistor::ParseBool(bad), FormatException) << bad;
    }
    PrefsAssistor::Write(Prefs::WorldLayer, "1");
    // Caught by hand rather than with EXPECT_THROW so that the message, which quotes the stored
    // text, can be compared.
    try {
        PrefsAssistor::Read(Prefs::WorldLayer, true);
        FAIL() << "a stored text that is no flag reaches the caller as a format error";
    } catch (const FormatException& e) {
        EXPECT_STREQ(e.what(), "String '1' was not recognized as a valid Boolean.");
    }
}

TEST_F(PrefsAssistorTest, DeleteClearAndSave) {
    PrefsAssistor::Write(Prefs::AccountKvEmail, "lord@example.com");
    PrefsAssistor::Write(Prefs::LastBailList, int64_t{9}, "[]");
    PrefsAssistor::Delete(Prefs::SoundEffect); // absent: no effect
    PrefsAssistor::Delete(Prefs::LastBailList, int64_t{9});
    EXPECT_EQ(PrefsAssistor::Read(Prefs::LastBailList, int64_t{9}, "none"), "none");
    EXPECT_EQ(PrefsAssistor::Read(Prefs::AccountKvEmail, ""), "lord@example.com");

    PrefsAssistor::Save();
    // Drops the values held in memory, so the next read can only be answered from what Save wrote.
    Motor::PlayerPrefs::Unload(); // as after a restart
    EXPECT_EQ(PrefsAssistor::Read(Prefs::AccountKvEmail, ""), "lord@example.com");

    // Written past PrefsAssistor under a foreign key, to show that Clear empties the whole store.
    Motor::PlayerPrefs::SetString("SomebodyElse", "x");
    PrefsAssistor::Clear();
    EXPECT_FALSE(Motor::PlayerPrefs::HasKey("AccountKvEmail"));
    EXPECT_FALSE(Motor::PlayerPrefs::HasKey("SomebodyElse"));
}

TEST_F(PrefsAssistorTest, ResetCallsTheRegisteredOwnersInTheirOrder) {
    PrefsAssistor::Reset(1); // nobody registered: nothing happens
    std::vector<std::string> calls;
    // Keeps the id for TearDown; name is copied into the handler while calls is shared by
    // reference.
    auto add = [&](PrefsAssistor::ResetOrder order, std::string name) {
        handlerIds.push_back(PrefsAssistor::AddUserResetHandler(
            order, [&calls, name](int64_t user) { calls.push_back(name + ":" + std::to_string(user)); }));
    };
    // Registered as finder, inventory, intro but called as inventory, intro, finder: the
    // ResetOrder value decides, not the time of registration.
    add(PrefsAssistor::ResetOrder::VipFinderHistory, "finder");
    add(PrefsAssistor::ResetOrder::InventoryMarks, "inventory");
    add(PrefsAssistor::ResetOrder::IntroList, "intro");
    // An empty handler is refused with id 0 and does not appear in the calls below.
    EXPECT_EQ(PrefsAssistor::AddUserResetHandler(PrefsAssistor::ResetOrder::IntroList, nullptr), 0);

    // Larger than 32 bits can hold, so a narrowed user id would show in the recorded text.
    const int64_t bigId = 5'000'000'000;
    PrefsAssistor::Reset(bigId);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"inventory:5000000000", "intro:5000000000", "finder:5000000000"}));

    // Index 1 is the inventory handler, the second one added; removing it again reports false.
    EXPECT_TRUE(PrefsAssistor::RemoveUserResetHandler(handlerIds[1]));
    EXPECT_FALSE(PrefsAssistor::RemoveUserResetHandler(handlerIds[1]));
    calls.clear();
    PrefsAssistor::Reset(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"intro:2", "finder:2"}));
}
