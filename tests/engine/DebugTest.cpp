/*
 * Sends messages through Debug and compares what arrives at its three outlets: the fixture's `log`
 * record, listeners registered with Application, and the console, read back by capturing stderr.
 * The filter, the console output and the logging switch are static settings, so a test sets them
 * before it logs. The filter test runs once for each FilterCase; the others are single scenarios.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/MotorTest.h"

namespace Game {
// Declared inside a namespace on purpose: the expected text "QuestException: Quest not found"
// shows that the logged type name has no "Game::" in front.
struct QuestException : std::runtime_error {
    using std::runtime_error::runtime_error;
};
} // namespace Game

namespace {

using namespace Motor;

class DebugTest : public MotorTest::EngineTest {};

TEST_F(DebugTest, ListenersReceiveMessageTypeAndStackTrace) {
    std::vector<std::string> traces;
    auto id = Application::AddLogMessageListener(
        [&](const std::string&, const std::string& trace, LogType) { traces.push_back(trace); });
    Debug::Log("hello {0}");
    Debug::LogWarning("careful");
    Debug::Write(LogType::Error, "broken", "at Frame()");
    EXPECT_TRUE(Application::RemoveLogMessageListener(id));
    // An id is good for one removal; the second attempt reports false. The message logged next
    // therefore reaches `log` as its fourth line, while `traces` stays at three.
    EXPECT_FALSE(Application::RemoveLogMessageListener(id));
    Debug::LogError("after removal");

    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Lines()[0].level, LogType::Log);
    EXPECT_EQ(log.Lines()[0].text, "hello {0}") << "messages are passed unchanged";
    EXPECT_EQ(log.Lines()[1].level, LogType::Warning);
    EXPECT_EQ(log.Lines()[2].level, LogType::Error);
    EXPECT_EQ(traces, (std::vector<std::string>{"", "", "at Frame()"}));
}

TEST_F(DebugTest, ExceptionsAreLoggedWithTheirSimpleTypeName) {
    Debug::LogException(Game::QuestException("Quest not found"));
    // A thrown int is no std::exception and has no what() text, so the fixed text "Exception:
    // unknown exception" is logged. The null pointer below adds no line: three calls, two
    // messages.
    Debug::LogException(std::make_exception_ptr(42));
    Debug::LogException(std::exception_ptr());
    EXPECT_EQ(log.Messages(LogType::Exception),
              (std::vector<std::string>{"QuestException: Quest not found", "Exception: unknown exception"}));
}

struct FilterCase {
    LogType filter;
    std::vector<LogType> passing;
};

class DebugFilterTest : public DebugTest, public ::testing::WithParamInterface<FilterCase> {};

// Severity rises in the order of the loop's list: Log, Warning, Assert, Error, Exception. With the
// filter at Error, Assert is dropped although it ranks above Warning, and Error and Exception
// pass. Comparing whole vectors also checks that the order of logging is kept.
TEST_P(DebugFilterTest, OnlyMessagesAtLeastAsSevereAsTheFilterPass) {
    Debug::SetFilterLogType(GetParam().filter);
    for (LogType type : {LogType::Log, LogType::Warning, LogType::Assert, LogType::Error, LogType::Exception})
        Debug::Write(type, "m");
    std::vector<LogType> passed;
    for (const auto& line : log.Lines())
        passed.push_back(line.level);
    EXPECT_EQ(passed, GetParam().passing);
}

INSTANTIATE_TEST_SUITE_P(Filters, DebugFilterTest,
                         ::testing::Values(FilterCase{LogType::Log,
                                                      {LogType::Log, LogType::Warning, LogType::Assert,
                                                       LogType::Error, LogType::Exception}},
                                           FilterCase{LogType::Warning,
                                                      {LogType::Warning, LogType::Assert, LogType::Error,
                                                       LogType::Exception}},
                                           FilterCase{LogType::Error, {LogType::Error, LogType::Exception}},
                                           FilterCase{LogType::Exception, {LogType::Exception}}));

// On the console every line stands under its tag, those of a message of several lines and of a trace too;
// listeners get the texts as they are.
TEST_F(DebugTest, EveryConsoleLineCarriesItsTag) {
    Debug::SetConsoleOutput(true);
    ::testing::internal::CaptureStderr();
    Debug::Log("get user information success\n831391294422");
    // The "\r\n" at the end closes the line and opens no new one: there is one "[Error] broken"
    // without a stray carriage return, then one tagged line for each of the two trace lines.
    Debug::Write(LogType::Error, "broken\r\n", "at Frame()\nat Run()");
    // An empty message still takes a console line, made of the tag and the space after it.
    Debug::LogWarning("");
    const std::string console = ::testing::internal::GetCapturedStderr();
    Debug::SetConsoleOutput(false);
    EXPECT_EQ(console, "[Log] get user information success\n[Log] 831391294422\n[Error] broken\n"
                       "[Error] at Frame()\n[Error] at Run()\n[Warning] \n");
    EXPECT_EQ(log.Lines()[0].text, "get user information success\n831391294422");
}

TEST_F(DebugTest, DisabledLoggingDropsEverything) {
    Debug::SetLogEnabled(false);
    Debug::LogException(std::runtime_error("x"));
    Debug::LogError("x");
    EXPECT_TRUE(log.Lines().empty());
    // The switch outranks the filter: even the most severe type is refused while logging is off.
    EXPECT_FALSE(Debug::IsLogTypeAllowed(LogType::Exception));
}

TEST_F(DebugTest, AThrowingListenerDoesNotStopTheOthersAndListenersMayLog) {
    auto thrower = Application::AddLogMessageListener(
        [](const std::string&, const std::string&, LogType) { throw std::runtime_error("listener bug"); });
    int nested = 0;
    // Logging from inside a listener calls this listener again. The test for "outer" ends the
    // recursion: "inner" only counts, so `nested` reaches 2, one for each message. The thrower's
    // exception adds no line of its own to `log`.
    auto echo = Application::AddLogMessageListener([&](const std::string& m, const std::string&, LogType) {
        if (m == "outer") Debug::Log("inner");
        ++nested;
    });
    Debug::Log("outer");
    Application::RemoveLogMessageListener(thrower);
    // The listener holds a reference to the local `nested`, so it has to go before the test
    // returns.
    Application::RemoveLogMessageListener(echo);
    EXPECT_EQ(nested, 2);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "outer");
    EXPECT_EQ(log.Lines()[1].text, "inner");
}

} // namespace
