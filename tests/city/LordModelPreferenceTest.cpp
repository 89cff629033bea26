// The lord model the player chose on this device: per player, and a stored text that names no model reads
// as the first model and is written back.

#include <string>

#include "core/scene/PrefsAssistor.h"
#include "heroes/lord/UserModelPreferences.h"
#include "tests/controllers/ControllerFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Prefs;
using Client::PrefsAssistor;
using Client::UserModelPreferences;

constexpr int32_t PlayerA = 4101;
constexpr int32_t PlayerB = 4102;

// Preferences outlive a single test, so they are cleared on both sides of each one; a choice left
// behind would break the checks for the default model.
class LordModelPreferenceTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        PrefsAssistor::Clear();
    }
    void TearDown() override {
        PrefsAssistor::Clear();
        ControllerTest::TearDown();
    }
    // The choice is looked up for whoever is logged in, so logging in again is all it takes to
    // switch players.
    void As(int32_t player) { Login(UserBuilder().WithID(player).Loaded()); }
    std::string Stored(int32_t player) {
        // The fallback "absent" cannot be mistaken for a model id, so it shows that nothing was
        // written.
        return PrefsAssistor::Read(Prefs::UserModel, FormatArg(player), "absent");
    }
    UserModelPreferences& Models() { return *UserModelPreferences::Instance(); }
};

TEST_F(LordModelPreferenceTest, EachPlayerKeepsItsOwnChoice) {
    As(PlayerA);
    EXPECT_EQ(Models().ModelID(), 1);
    Models().Set(3);
    EXPECT_EQ(Stored(PlayerA), "3");
    EXPECT_EQ(Models().ModelID(), 3);
    As(PlayerB);
    EXPECT_EQ(Models().ModelID(), 1);
    // Reading the default for a player with no stored choice writes nothing, unlike reading a bad
    // text.
    EXPECT_EQ(Stored(PlayerB), "absent");
    As(PlayerA);
    EXPECT_EQ(Models().ModelID(), 3);
}

TEST_F(LordModelPreferenceTest, AStoredTextThatNamesNoModelGivesModel1AndIsRewritten) {
    As(PlayerA);
    Models().ModelExists = [](int32_t id) { return id >= 1 && id <= 5; };
    // "x" and "3a" are not whole numbers, 0, -2 and 7 lie outside 1 to 5, and 99999999999 does not
    // fit in 32 bits.
    for (const char* stored : {"x", "3a", "", "0", "-2", "7", "99999999999"}) {
        PrefsAssistor::Write(Prefs::UserModel, FormatArg(PlayerA), stored);
        EXPECT_EQ(Models().ModelID(), 1) << '"' << stored << '"';
        EXPECT_EQ(Stored(PlayerA), "1") << '"' << stored << '"';
    }
    PrefsAssistor::Write(Prefs::UserModel, FormatArg(PlayerA), "5");
    EXPECT_EQ(Models().ModelID(), 5);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
