// A server may tell a connection still logging in what it tells its players (the map's marches, a mail, an
// alliance's news): the client has no player yet to tell, so such a notice is dropped, where its handler
// would look for the player and throw out of the frame. The server's own pushes still reach the client.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/world/Coordinate.h"
#include "model/world/MarchAppearance.h"
#include "net/codec/ProtoWriter.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tests/support/LogCapture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

template <class T> std::vector<uint8_t> NoticeValue(const T& value) {
    Model::Net::ProtoWriter writer;
    Model::Net::TopLevel<T>::Write(value, writer);
    return writer.ToVector();
}

using NoticeBeforeLoginLoopbackTest = LoopbackLoginFixture;

TEST_F(NoticeBeforeLoginLoopbackTest, APlayersNoticeBeforeTheLoginIsDroppedAndTheServersOwnStillReaches) {
    Connect("serial-notice-before-login");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(hub->CurrentUser(), nullptr);
    auto appearance = std::make_shared<Model::World::MarchAppearance>();
    appearance->ID = 77;
    const struct {
        std::string name;
        std::vector<Tools::ValueBody> args;
    } notices[] = {
        {std::string(Notices::World::UpdateWorldMarch.Name), {NoticeValue(appearance)}},
        {std::string(Notices::World::MoveCity.Name), {NoticeValue(Model::World::Coordinate(12, 34))}},
        {std::string(Notices::DivinePower::Used.Name), {NoticeValue(int32_t{1})}},
        {std::string(Notices::Alliance::Left.Name), {}},
        {std::string(Notices::Mail::NewMail.Name), {}},
    };
    LogCapture log;
    for (const auto& notice : notices)
        server->PushNotice(notice.name, notice.args);
    // The news ticker and the server's error push are no player's: they still reach the client, after the
    // notices before them.
    std::vector<std::string> ticker;
    hub->Presenter().ShowNewsTicker = [&](float, int32_t, const std::string& text) {
        ticker.push_back(text);
    };
    server->PushNotice(Notices::Admin::Notice,
                       {NoticeValue(std::string("1,1")), NoticeValue(std::string("Maintenance"))});
    server->PushNotice(Notices::Server::Exception,
                       {NoticeValue(static_cast<int32_t>(ExceptionCode::HeroInvalidID))});
    ASSERT_TRUE(RunUntil([this] { return errors > 0; }))
        << "the server's error push did not reach the client";
    for (const auto& notice : notices)
        EXPECT_TRUE(log.Contains(LogLevel::Debug,
                                 "The notice " + notice.name + " came before a player logged in; dropped"))
            << notice.name;
    EXPECT_EQ(ticker, std::vector<std::string>{"Maintenance"});
    EXPECT_EQ(hub->CurrentUser(), nullptr);

    // The connection goes on to its login as ever.
    hub->Net().Login();
    ASSERT_TRUE(RunUntil([this] { return hub->CurrentUser() != nullptr; })) << "no login";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
