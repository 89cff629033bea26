/*
 * Checks the path of a log call: the level filter comes first, then formatting, then the installed
 * sink. Logger keeps its sink and level in static state, so the fixture installs a recording sink
 * before each test and resets both afterwards. LogAssist is a front end that forwards to the same
 * sink with text arguments.
 */
#include "core/Logger.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/FormatException.h"
#include "core/LogAssist.h"
#include "core/SkarvoException.h"

using namespace Tarnwick::Skarvo;

namespace {

class RecordingLogger : public ILogger {
public:
    // Stores level and finished text in call order, so a test can compare the whole output at
    // once.
    void Write(LogLevel level, const std::string& message) override { lines.emplace_back(level, message); }
    std::vector<std::pair<LogLevel, std::string>> lines;
};

class LoggerTest : public testing::Test {
protected:
    void SetUp() override { Logger::SetInstance(sink); }
    void TearDown() override {
        // Without this reset, a sink or a raised level would carry over into whichever test runs
        // next.
        Logger::SetInstance(nullptr);
        Logger::SetVerboseLevel(LogLevel::Debug);
    }

    // The fixture holds its own reference, so the lines stay readable after a test removes the
    // sink from Logger.
    std::shared_ptr<RecordingLogger> sink = std::make_shared<RecordingLogger>();
};

using Line = std::pair<LogLevel, std::string>;

} // namespace

TEST_F(LoggerTest, WithoutASinkNothingHappens) {
    Logger::SetInstance(nullptr);
    EXPECT_EQ(Logger::Instance(), nullptr);
    // The format wants two arguments and gets one, which throws when a sink is present; silence
    // here shows that formatting was skipped.
    EXPECT_NO_THROW(Logger::Info("{0} {1}", {1})); // not even formatted
    EXPECT_NO_THROW(Logger::Exception(std::runtime_error("x")));
    EXPECT_NO_THROW(Client::LogAssist::Error("x {0}", {"y"}));
    EXPECT_TRUE(sink->lines.empty());
}

TEST_F(LoggerTest, EachOperationWritesAtItsLevel) {
    EXPECT_EQ(Logger::VerboseLevel(), LogLevel::Debug);
    Logger::Debug("d");
    Logger::Info("i");
    Logger::Warning("w");
    Logger::Error("e");
    // Write takes no level and records as Statement.
    Logger::Write("s");
    EXPECT_EQ(sink->lines, (std::vector<Line>{{LogLevel::Debug, "d"},
                                              {LogLevel::Info, "i"},
                                              {LogLevel::Warning, "w"},
                                              {LogLevel::Error, "e"},
                                              {LogLevel::Statement, "s"}}));
}

TEST_F(LoggerTest, VerboseLevelFilters) {
    // The set level itself still passes. Statement ranks above Error, so it passes here too.
    Logger::SetVerboseLevel(LogLevel::Warning);
    EXPECT_FALSE(Logger::Enabled(LogLevel::Debug));
    EXPECT_FALSE(Logger::Enabled(LogLevel::Info));
    EXPECT_TRUE(Logger::Enabled(LogLevel::Warning));
    EXPECT_TRUE(Logger::Enabled(LogLevel::Statement));
    Logger::Info("dropped");
    Logger::Warning("w");
    Logger::Error("e");
    Logger::Write("s");
    Logger::Info("{0", {1}); // dropped before formatting: no error
    EXPECT_EQ(
        sink->lines,
        (std::vector<Line>{{LogLevel::Warning, "w"}, {LogLevel::Error, "e"}, {LogLevel::Statement, "s"}}));

    // At this level even errors are dropped, so the count stays at the three lines written above.
    Logger::SetVerboseLevel(LogLevel::Statement);
    Logger::Exception(std::runtime_error("dropped"));
    EXPECT_EQ(sink->lines.size(), 3u);
}

TEST_F(LoggerTest, ArgumentsFillPlaceholdersOnlyWhenPresent) {
    // Without arguments the text is not treated as a format, so its braces survive.
    Logger::Info("{0} and {1}");
    Logger::Info("{0} and {1}", {"a", 2});
    const std::vector<FormatArg> args = {1234, 0.5};
    // N0 groups thousands without decimals, and P0 multiplies by 100 and adds a space and the
    // sign, so 0.5 becomes "50 %".
    Logger::Warning("{0:N0} at {1:P0}", args);
    EXPECT_EQ(sink->lines, (std::vector<Line>{{LogLevel::Info, "{0} and {1}"},
                                              {LogLevel::Info, "a and 2"},
                                              {LogLevel::Warning, "1,234 at 50 %"}}));
}

TEST_F(LoggerTest, AMismatchedFormatReachesTheCallerAndWritesNothing) {
    // A mismatch throws out of the logging call itself, so callers must keep placeholders and
    // arguments in step.
    EXPECT_THROW(Logger::Info("{0} {1}", {1}), FormatException);
    EXPECT_THROW(Logger::Error("{0", {1}), FormatException);
    EXPECT_THROW(Client::LogAssist::Warning("{1}", {"only one"}), FormatException);
    EXPECT_TRUE(sink->lines.empty());
}

TEST_F(LoggerTest, ExceptionWritesTheTextFormAtError) {
    SkarvoException game(ExceptionCode::GeneralInsufficientCash);
    // The expected text is the code's name, then this trace on its own line, closed by a line
    // break.
    game.SetStackTrace("  at Shop.Buy()");
    Logger::Exception(game);
    // A standard exception is written as its type name followed by its message.
    Logger::Exception(std::out_of_range("index {0}")); // braces are not a format here
    EXPECT_EQ(sink->lines,
              (std::vector<Line>{{LogLevel::Error, "ErrorCode GeneralInsufficientCash\n  at Shop.Buy()\n"},
                                 {LogLevel::Error, "std::out_of_range: index {0}"}}));
}

TEST_F(LoggerTest, LogAssistForwardsWithTextArguments) {
    using Client::LogAssist;
    LogAssist::Info("plain {0}");
    LogAssist::Warning("w");
    LogAssist::Error("e");
    LogAssist::Info("{0}-{1}", {"a", "b"});
    const std::vector<std::string> texts = {"x"};
    // The width 3 pads on the left, so "x" becomes two spaces and x.
    LogAssist::Error("[{0,3}]", texts);
    LogAssist::Warning("{0}", texts);
    EXPECT_EQ(sink->lines, (std::vector<Line>{{LogLevel::Info, "plain {0}"},
                                              {LogLevel::Warning, "w"},
                                              {LogLevel::Error, "e"},
                                              {LogLevel::Info, "a-b"},
                                              {LogLevel::Error, "[  x]"},
                                              {LogLevel::Warning, "x"}}));
}
