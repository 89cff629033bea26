// Letting a request go: its completions are dropped unrun while its apply steps and its error handlers
// still run, and a scope lets go what it holds when it ends.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SkarvoException.h"
#include "net/connection/NetRequest.h"
#include "net/connection/RequestScope.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::Net::NetRequest;
using Model::Net::RequestScope;

// A request whose handlers write what they saw, in order, to `log`.
std::shared_ptr<NetRequest> Logged(std::vector<std::string>& log) {
    auto request = NetRequest::Make<bool>("test/route");
    request->AddApply([&log](NetRequest&, const std::any&) { log.push_back("apply"); });
    request->AddComplete([&log](NetRequest&, const std::any&) { log.push_back("complete"); });
    request->AddExceptionOccur([&log](NetRequest&, const SkarvoException&) { log.push_back("error"); });
    return request;
}

TEST(RequestScopeTest, ALetGoRequestRunsItsApplyStepsAndErrorHandlersButNoCompletion) {
    struct Case {
        const char* name;
        bool letGo;
        bool error;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"answered", false, false, {"apply", "complete"}},
        {"let go, then answered", true, false, {"apply"}},
        {"answered with an error", false, true, {"error"}},
        {"let go, then answered with an error", true, true, {"error"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        auto request = Logged(log);
        if (c.letGo) {
            request->LetGo();
            // A completion added after the request was let go is dropped as well.
            request->AddComplete([&log](NetRequest&, const std::any&) { log.push_back("late complete"); });
            EXPECT_TRUE(request->HasExceptionHandler()) << "an error would miss its own handling";
        }
        request->ApplyResult(c.error ? std::any(SkarvoException(ExceptionCode::Unknown)) : std::any(true));
        request->Invoke();
        EXPECT_EQ(log, c.expected);
    }
}

TEST(RequestScopeTest, AnEndedScopeLetsGoWhatItHeldAndWhatComesAfter) {
    auto held = NetRequest::Make<bool>("test/held");
    auto late = NetRequest::Make<bool>("test/late");
    {
        RequestScope scope;
        scope.Add(held);
        // A request answered and dropped meanwhile leaves the scope with nothing to let go.
        scope.Add(NetRequest::Make<bool>("test/dropped"));
        EXPECT_FALSE(held->LetGone());
        scope.LetGo();
        EXPECT_TRUE(held->LetGone());
        scope.Add(late);
        EXPECT_TRUE(late->LetGone()) << "a request sent for an ended scope is nobody's";
    }
    // A scope that goes without being ended lets go all the same.
    auto pending = NetRequest::Make<bool>("test/pending");
    auto scope = std::make_unique<RequestScope>();
    scope->Add(pending);
    scope.reset();
    EXPECT_TRUE(pending->LetGone());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
