/*
 * Checks Bridge, a store that holds one value per trait until someone collects it. Insert puts a
 * value in, Edit replaces it and Return takes it out, so it can be collected once. BridgeValue
 * wraps the different types stored and turns them into text for the lines that Insert and Return
 * log. The fixture installs a recording logger to compare those lines.
 */
#include "core/scene/Bridge.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ILogger.h"
#include "core/Logger.h"
#include "core/StandardExceptions.h"

using namespace Tarnwick::Skarvo;
using Client::Bridge;
using Client::BridgeTrait;
using Client::BridgeValue;

namespace {

// Keeps each entry with its level, so that the tests can compare exact lines and notice when
// nothing was logged.
class RecordingLogger : public ILogger {
public:
    void Write(LogLevel level, const std::string& message) override { lines.emplace_back(level, message); }
    std::vector<std::pair<LogLevel, std::string>> lines;
};

// BridgeValue takes its text from ToString here, for a plain value as well as through a
// shared_ptr.
struct Coordinate {
    int x = 0;
    int y = 0;
    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
};

// Has no text form of its own, so ValueTexts hands BridgeValue a formatter along with the value.
struct Opaque {
    int code = 0;
};

class BridgeTest : public testing::Test {
protected:
    void SetUp() override { Logger::SetInstance(sink); }
    // The logger is shared by the whole process; without this reset, tests that run later would
    // still write to this sink.
    void TearDown() override { Logger::SetInstance(nullptr); }

    // Returns the logged texts in order and checks on the way that each was written at Info level.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& [level, text] : sink->lines) {
            EXPECT_EQ(level, LogLevel::Info);
            out.push_back(text);
        }
        return out;
    }

    std::shared_ptr<RecordingLogger> sink = std::make_shared<RecordingLogger>();
    Bridge bridge;
};

} // namespace

TEST_F(BridgeTest, InsertKeepsTheFirstValueUnlessAutoEditAndReturnTakesItOut) {
    bridge.Insert(BridgeTrait::GuidanceStep, 3);
    bridge.Insert(BridgeTrait::GuidanceStep, 4); // present, no autoEdit: stays 3
    ASSERT_TRUE(bridge.Exist(BridgeTrait::GuidanceStep));

    BridgeValue step = bridge.Return(BridgeTrait::GuidanceStep);
    // Get gives a null pointer when another type is stored, so the test has to stop here before
    // the pointer is used.
    ASSERT_NE(step.Get<int>(), nullptr);
    EXPECT_EQ(*step.Get<int>(), 3);
    EXPECT_FALSE(bridge.Exist(BridgeTrait::GuidanceStep));
    EXPECT_FALSE(bridge.Return(BridgeTrait::GuidanceStep)); // a second Return gives none, silently

    bridge.Insert(BridgeTrait::CacheWorldCamraMoveCoordinate, Coordinate{10, 20});
    bridge.Insert(BridgeTrait::CacheWorldCamraMoveCoordinate, Coordinate{30, 40}, true);
    // The pointer from Get is used within this statement, while the temporary BridgeValue still
    // exists.
    EXPECT_EQ(bridge.Return(BridgeTrait::CacheWorldCamraMoveCoordinate).Get<Coordinate>()->x, 30);

    // Insert logs the value it was offered even when it keeps the old one: the second line says 4,
    // although 3 comes back. The second Return of GuidanceStep found nothing and has no line.
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "Bridge.Insert : (GuidanceStep,3)",
                           "Bridge.Insert : (GuidanceStep,4)",
                           "Bridge.Return : (GuidanceStep,3)",
                           "Bridge.Insert : (CacheWorldCamraMoveCoordinate,(10, 20))",
                           "Bridge.Insert : (CacheWorldCamraMoveCoordinate,(30, 40))",
                           "Bridge.Return : (CacheWorldCamraMoveCoordinate,(30, 40))",
                       }));
}

TEST_F(BridgeTest, InvalidAndAbsentTraitsLeaveNoTrace) {
    bridge.Insert(BridgeTrait::Invalid, "ignored");
    EXPECT_FALSE(bridge.Exist(BridgeTrait::Invalid));
    EXPECT_FALSE(bridge.Return(BridgeTrait::MovedRandomUserCastle));
    bridge.Edit(BridgeTrait::MovedRandomUserCastle, 5); // absent: nothing
    EXPECT_FALSE(bridge.Exist(BridgeTrait::MovedRandomUserCastle));
    EXPECT_TRUE(sink->lines.empty());
}

TEST_F(BridgeTest, EditReplacesSilently) {
    bridge.Insert(BridgeTrait::CachePutDownTargetAllianceBuilding, std::string("Fortress"));
    // The literal is stored as a std::string, not as a const char*, which is why Get<std::string>
    // finds it below.
    bridge.Edit(BridgeTrait::CachePutDownTargetAllianceBuilding, "Tower");
    // The one line comes from Insert.
    EXPECT_EQ(sink->lines.size(), 1u);
    EXPECT_EQ(*bridge.Return(BridgeTrait::CachePutDownTargetAllianceBuilding).Get<std::string>(), "Tower");
}

TEST_F(BridgeTest, NoneIsRefusedBeforeAnythingIsLoggedOrStored) {
    // Nothing can arrive in three forms: a null shared_ptr, an empty BridgeValue and a null C
    // string. Each has to be refused before the trait is touched.
    std::shared_ptr<Coordinate> absent;
    EXPECT_THROW(bridge.Insert(BridgeTrait::GuidanceStep, absent), ArgumentException);
    EXPECT_THROW(bridge.Insert(BridgeTrait::GuidanceStep, BridgeValue()), ArgumentException);
    EXPECT_THROW(bridge.Insert(BridgeTrait::GuidanceStep, static_cast<const char*>(nullptr)),
                 ArgumentException);
    EXPECT_FALSE(bridge.Exist(BridgeTrait::GuidanceStep));
    EXPECT_TRUE(sink->lines.empty());

    bridge.Insert(BridgeTrait::GuidanceStep, 1);
    // A refused Edit must leave the stored value as it was, so 1 still comes back.
    EXPECT_THROW(bridge.Edit(BridgeTrait::GuidanceStep, BridgeValue()), ArgumentException);
    EXPECT_EQ(*bridge.Return(BridgeTrait::GuidanceStep).Get<int>(), 1);
}

TEST_F(BridgeTest, ValueTexts) {
    EXPECT_EQ(BridgeValue(true).ToString(), "True");
    EXPECT_EQ(BridgeValue(2.5f).ToString(), "2.5");
    // As a value, an enum gives its number; the trait names in the log lines come from
    // Client::ToString.
    EXPECT_EQ(BridgeValue(BridgeTrait::GuidanceStep).ToString(), "3");
    EXPECT_EQ(BridgeValue(std::make_shared<Coordinate>(Coordinate{1, 2})).ToString(), "(1, 2)");
    BridgeValue opaque(std::any(Opaque{7}), [](const std::any& v) {
        return "Opaque " + std::to_string(std::any_cast<Opaque>(v).code);
    });
    EXPECT_EQ(opaque.ToString(), "Opaque 7");
    // Asking for a type other than the one stored gives null and does not throw.
    EXPECT_EQ(opaque.Get<int>(), nullptr);
    // A number that matches no named trait falls back to its digits.
    EXPECT_EQ(Client::ToString(static_cast<BridgeTrait>(42)), "42");
}
