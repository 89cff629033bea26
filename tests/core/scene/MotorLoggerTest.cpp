#include "core/scene/MotorLogger.h"

#include <memory>
#include <string>
#include <vector>

#include "core/LogAssist.h"
#include "core/Logger.h"
#include "tests/support/MotorTest.h"

using namespace Tarnwick::Skarvo;

namespace {

class MotorLoggerTest : public MotorTest::EngineTest {
protected:
    void TearDown() override {
        Logger::SetInstance(nullptr);
        EngineTest::TearDown();
    }
};

class Other : public ILogger {
public:
    void Write(LogLevel, const std::string&) override {}
};

} // namespace

TEST_F(MotorLoggerTest, WarningsAndErrorsReachTheConsoleAsWarningsTheRestAsMessages) {
    Client::MotorLogger logger;
    logger.Write(LogLevel::Debug, "debug");
    logger.Write(LogLevel::Info, "info");
    logger.Write(LogLevel::Warning, "warning");
    logger.Write(LogLevel::Error, "error");
    logger.Write(LogLevel::Statement, "statement");
    EXPECT_EQ(log.Messages(Motor::LogType::Log), (std::vector<std::string>{"debug", "info", "statement"}));
    EXPECT_EQ(log.Messages(Motor::LogType::Warning), (std::vector<std::string>{"warning", "error"}));
    EXPECT_TRUE(log.Messages(Motor::LogType::Error).empty());
}

TEST_F(MotorLoggerTest, ChangeConsoleLogInstallsOnlyWhenNoSinkIsThere) {
    Client::LogAssist::Info("dropped");
    Client::LogAssist::ChangeConsoleLog();
    const std::shared_ptr<ILogger> first = Logger::Instance();
    ASSERT_NE(std::dynamic_pointer_cast<Client::MotorLogger>(first), nullptr);
    Client::LogAssist::ChangeConsoleLog();
    EXPECT_EQ(Logger::Instance(), first);
    Client::LogAssist::Error("shown {0}", {"here"});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "shown here");
    EXPECT_EQ(log.Lines()[0].level, Motor::LogType::Warning);

    auto other = std::make_shared<Other>();
    Logger::SetInstance(other);
    Client::LogAssist::ChangeConsoleLog();
    EXPECT_EQ(Logger::Instance(), other);
}

TEST_F(MotorLoggerTest, AConsoleRestrictedToExceptionsSilencesEveryLine) {
    Client::LogAssist::ChangeConsoleLog();
    Motor::Debug::SetFilterLogType(Motor::LogType::Exception);
    Client::LogAssist::Error("silenced");
    EXPECT_TRUE(log.Lines().empty());
}
