#pragma once

// The controllers' test seam at the connection front: every send and request is recorded with its route
// and argument values; replies, "ex" error codes and server notices are scripted and handed to the
// main-thread queue the way the connection hands them; a frame runs the hub's queue. Also a hub made fresh
// for each test over the sample tables, with a logged-in player and the UI's hooks recorded.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "controllers/GameController.h"
#include "core/SkarvoException.h"
#include "core/scene/Scheduler.h"
#include "model/records/GameStates.h"
#include "model/records/LoginResult.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "net/connection/NetController.h"
#include "net/connection/NetRequest.h"
#include "net/connection/Routes.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/MotorTest.h"
#include "tests/support/PinnedClock.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Testing {

class RecordingFront : public Client::Controller::NetOutbound {
public:
    struct Call {
        std::string route;
        std::vector<std::any> values;                    // an absent argument is an empty value
        std::shared_ptr<Model::Net::NetRequest> request; // null for a send
        template <class T> T Arg(std::size_t i) const { return std::any_cast<T>(values.at(i)); }
    };

    explicit RecordingFront(Client::Controller::GameController& game) : game(game) {
        game.Net().SetOutbound(this);
    }
    ~RecordingFront() override { game.Net().SetOutbound(nullptr); }

    void Send(std::string_view route, const Model::Net::NetArguments& args) override {
        Record(route, args, nullptr);
    }
    void Request(const std::shared_ptr<Model::Net::NetRequest>& request,
                 const Model::Net::NetArguments& args) override {
        Record(request->Name(), args, request);
    }

    const std::vector<Call>& Calls() const { return calls; }
    // The calls to `route`, in order.
    std::vector<Call> To(std::string_view route) const {
        std::vector<Call> found;
        for (const auto& call : calls)
            if (call.route == route) found.push_back(call);
        return found;
    }
    template <class Signature> std::vector<Call> To(const Model::Net::Route<Signature>& route) const {
        return To(route.Name);
    }
    const Call& Last() const { return calls.back(); }
    void Clear() { calls.clear(); }

    // The reply of a request, handed over on the next frame.
    void Reply(const Call& call, std::any result) {
        auto request = call.request;
        ASSERT_TRUE(request) << call.route << " was sent, not requested";
        game.Queue([this, request, result = std::move(result)] {
            request->ApplyResult(result);
            if (game.Hooks().DecreaseRequestCount) game.Hooks().DecreaseRequestCount(request->Name());
            request->Invoke();
        });
    }
    // An "ex" answer: the request's own error handler when it has one, else the hub's error road.
    void ReplyError(const Call& call, ExceptionCode code) {
        auto request = call.request;
        ASSERT_TRUE(request);
        game.Queue([this, request, code] {
            request->ApplyResult(std::any(SkarvoException(code)));
            if (game.Hooks().DecreaseRequestCount) game.Hooks().DecreaseRequestCount(request->Name());
            if (const auto unhandled = request->Invoke(); unhandled && game.Hooks().ProcessClientException)
                game.Hooks().ProcessClientException(*unhandled);
        });
    }
    // A server notice with its decoded arguments, handed over on the next frame.
    void Notice(std::string_view name, std::vector<std::any> values) {
        const auto* handler = game.Net().FindNotice(name);
        ASSERT_NE(handler, nullptr) << "no handler for " << name;
        auto invoke = handler->invoke;
        game.Queue([invoke, values = std::move(values)] { invoke(values); });
    }

    // A declared notice with its values given as they were decoded: each must be of the declared type.
    template <class... P> void Notice(const Model::Net::Notice<P...>& notice, std::vector<std::any> values) {
        ASSERT_EQ(values.size(), sizeof...(P)) << notice.Name << " takes " << sizeof...(P) << " values";
        const std::type_info* types[] = {&typeid(P)..., nullptr};
        for (std::size_t i = 0; i < values.size(); ++i)
            ASSERT_TRUE(values[i].type() == *types[i])
                << notice.Name << ": value " << i << " is not of the declared type " << types[i]->name();
        Notice(notice.Name, std::move(values));
    }
    // The same with the values typed by the declaration.
    template <class... P>
    void Notice(const Model::Net::Notice<P...>& notice, std::type_identity_t<P>... values) {
        Notice(notice.Name, std::vector<std::any>{std::any(std::move(values))...});
    }

private:
    void Record(std::string_view route, const Model::Net::NetArguments& args,
                std::shared_ptr<Model::Net::NetRequest> request) {
        Call call{std::string(route), {}, std::move(request)};
        for (const auto& arg : args)
            call.values.push_back(arg.value);
        calls.push_back(std::move(call));
    }

    Client::Controller::GameController& game;
    std::vector<Call> calls;
};

// What the UI would have shown.
struct Shown {
    std::vector<std::pair<Model::ToastTrait, std::string>> toasts;
    std::vector<std::string> toastActions; // each toast's action text, in the same order
    std::vector<int32_t> toastNumbers;     // the number each toast carries, in the same order
    std::vector<std::string> popups;
    std::vector<std::string> warnings;
    std::vector<std::pair<std::string, std::string>> errors; // popup id, message
    std::vector<std::function<void()>> errorCloses;
    std::vector<std::function<void()>> popupOks;
    // What closing a refusal popup otherwise (its close button, the back key) runs; empty for the others
    // (one entry for each of `popups`).
    std::vector<std::function<void()>> popupCloses;
    std::vector<std::string> popupMessages; // the message each popup shows ("" for its row's), in order
    std::vector<int32_t> popupAmounts;      // the price on each popup's OK (0 for none), in order
    int spinnerClears = 0;
    int platformEntries = 0;
    int quits = 0;
    int restarts = 0;
    int alertRefreshes = 0;
    int purchaseCloses = 0;
};

class ControllerTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A connection of an earlier test in this process leaves the server's clock offset behind; the
        // pinned clock is the game clock here.
        TimeHelper::SetLatency(TimeSpan::Zero);
        game = Client::Controller::GameController::Instance();
        game->SetTaskScheduler(&scheduler);
        front = std::make_unique<RecordingFront>(*game);
        auto& p = game->Presenter();
        p.ShowToast = [this](Model::ToastTrait kind, const std::string& target, const std::string& action,
                             int32_t number) {
            shown.toasts.emplace_back(kind, target);
            shown.toastActions.push_back(action);
            shown.toastNumbers.push_back(number);
        };
        p.CreateBasicPopup = [this](const std::string& id, std::function<void()> ok) {
            shown.popups.push_back(id);
            shown.popupOks.push_back(std::move(ok));
            shown.popupCloses.emplace_back();
            shown.popupMessages.emplace_back();
            shown.popupAmounts.emplace_back();
        };
        // A press of a refusal popup's OK runs its OK handler, then its close.
        p.CreateRefusalPopup = [this](const std::string& id, std::function<void()> ok,
                                      std::function<void()> closed) {
            shown.popups.push_back(id);
            shown.popupOks.push_back([ok = std::move(ok), closed] {
                if (ok) ok();
                if (closed) closed();
            });
            shown.popupCloses.push_back(std::move(closed));
            shown.popupMessages.emplace_back();
            shown.popupAmounts.emplace_back();
        };
        p.CreateMessagePopup = [this](const std::string& id, const std::string& message, int32_t amount,
                                      std::function<void()> ok) {
            shown.popups.push_back(id);
            shown.popupOks.push_back(std::move(ok));
            shown.popupCloses.emplace_back();
            shown.popupMessages.push_back(message);
            shown.popupAmounts.push_back(amount);
        };
        p.CreateWarning = [this](const std::string& text) { shown.warnings.push_back(text); };
        p.CreateErrorPopup = [this](const std::string& id, const std::string& message,
                                    std::function<void()> close) {
            shown.errors.emplace_back(id, message);
            shown.errorCloses.push_back(std::move(close));
        };
        p.ClearSpinner = [this] { ++shown.spinnerClears; };
        p.EnterPlatform = [this] { ++shown.platformEntries; };
        p.Quit = [this] { ++shown.quits; };
        p.UpdateAlert = [this] { ++shown.alertRefreshes; };
        p.ClosePurchasePopup = [this] { ++shown.purchaseCloses; };
        game->Hooks().Restart = [this] { ++shown.restarts; };
    }
    void TearDown() override {
        front.reset();
        game->SetTaskScheduler(nullptr);
        TimeHelper::SetLatency(TimeSpan::Zero);
        EngineTest::TearDown();
    }

    // Logs a player in through the hub (the fixed-tiles request it sends is cleared from the record).
    std::shared_ptr<Model::User> Login(std::shared_ptr<Model::User> user = nullptr) {
        auto result = std::make_shared<Model::LoginResult>();
        result->User = user ? user : UserBuilder().Loaded();
        result->GameStates = std::make_shared<Model::GameStates>(7, "skarvo-7");
        game->CompleteLogin(result);
        front->Clear();
        return result->User;
    }
    // One frame of the hub.
    void Frame() { game->Update(); }
    // A refused action: it fails with `code` and nothing of it reaches the server (the record is cleared
    // first). What it must leave unchanged is the caller's to compare.
    void ExpectRefusedUnsent(ExceptionCode code, const std::function<void()>& action,
                             const std::string& what) {
        front->Clear();
        EXPECT_EQ(code, CodeOf(action)) << what;
        EXPECT_TRUE(front->Calls().empty()) << what << ": nothing may reach the server";
    }

    // The game clock, moved by the test.
    void Advance(double seconds) { now = DateTime(now.Ticks() + static_cast<int64_t>(seconds * 10'000'000)); }
    DateTime now = UserBuilder::DefaultNow();
    PinnedClock clock{[this] { return now; }};
    Scheduler scheduler;
    Client::Controller::GameController* game = nullptr;
    std::unique_ptr<RecordingFront> front;
    Shown shown;
};

} // namespace Tarnwick::Skarvo::Testing
