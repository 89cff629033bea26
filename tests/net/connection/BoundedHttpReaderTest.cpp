// The client's one HTTP reader against the local distributor over loopback: a whole answer is read, and an
// answer that never ends is cut at the reader's limit (or by Stop) instead of growing the client.

#include "net/connection/BoundedHttpReader.h"

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tools/localserver/LocalDistributor.h"

namespace Tarnwick::Skarvo::Net {
namespace {

using Outcome = BoundedHttpReader::Outcome;

// Both timeouts stay at 5 seconds in these tests, so a silent peer should fail a test instead of
// hanging it; the byte cap is what varies.
BoundedHttpReader::Limits Limits(std::uint64_t maxBytes) {
    BoundedHttpReader::Limits limits;
    limits.maxBytes = maxBytes;
    limits.connectTimeoutSeconds = 5;
    limits.readTimeoutSeconds = 5;
    return limits;
}

TEST(BoundedHttpReaderTest, AWholeAnswerIsReadAndAnEndlessOneIsCutAtTheLimit) {
    Tools::LocalDistributor distributor("127.0.0.1", 4000);
    const std::string path = "/Server/FindAccount?p=x";
    std::string body;
    {
        BoundedHttpReader reader("127.0.0.1", distributor.Port(), Limits(1024));
        const auto answer = reader.GetText(path, body);
        EXPECT_TRUE(answer.Succeeded()) << answer.error;
        EXPECT_EQ(answer.status, 200);
        EXPECT_FALSE(body.empty());
    }

    distributor.SetEndlessAnswer(true);
    struct Case {
        const char* what;
        bool post;
    };
    for (const Case& c : {Case{"get", false}, Case{"post", true}}) {
        // The reader above got host and port apart; this one gets a base address with the port
        // inside it, so both constructor forms are used.
        BoundedHttpReader reader("http://127.0.0.1:" + std::to_string(distributor.Port()),
                                 Limits(256u << 10));
        std::uint64_t kept = 0;
        // The sink returns true each time and so never ends the read itself: the cut comes from
        // the cap of 256u << 10 = 262144 bytes, which kept may reach but not pass.
        const auto sink = [&kept](const char*, std::size_t length) {
            kept += length;
            return true;
        };
        const auto answer = c.post ? reader.PostForm(path, {{"key", "value"}}, sink) : reader.Get(path, sink);
        EXPECT_EQ(answer.outcome, Outcome::TooLarge) << c.what << ": " << answer.error;
        EXPECT_LE(kept, 256u << 10) << c.what;
        EXPECT_FALSE(answer.Succeeded()) << c.what;
    }
}

TEST(BoundedHttpReaderTest, StopEndsAnEndlessReadFromAnotherThread) {
    Tools::LocalDistributor distributor("127.0.0.1", 4000);
    distributor.SetEndlessAnswer(true);
    // A cap of 2^40 bytes is out of reach in a test's time, so Stop has to end the read.
    BoundedHttpReader reader("127.0.0.1", distributor.Port(), Limits(1ull << 40));
    std::uint64_t kept = 0;
    std::thread stopper;
    const auto answer = reader.Get("/Server/FindAccount", [&](const char*, std::size_t length) {
        kept += length;
        // The first piece starts the thread, so Stop arrives while Get is still running; later
        // pieces find it joinable and leave it alone, since assigning over a joinable std::thread
        // terminates the program.
        if (!stopper.joinable()) stopper = std::thread([&reader] { reader.Stop(); });
        return true;
    });
    stopper.join();
    EXPECT_EQ(answer.outcome, Outcome::Stopped) << answer.error;
    // Refused from then on.
    std::string body;
    EXPECT_EQ(reader.GetText("/Server/FindAccount", body).outcome, Outcome::Stopped);
}

} // namespace
} // namespace Tarnwick::Skarvo::Net
