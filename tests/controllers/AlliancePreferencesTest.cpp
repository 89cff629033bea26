// The alliance name cache over the recording front: id 0 without a request, one request for every
// subscriber of an alliance on its way, a null answer that keeps them waiting, the list request, and a scene
// exit while a subscription waits.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/SceneServices.h"
#include "controllers/AlliancePreferences.h"
#include "core/Subscription.h"
#include "model/alliance/AlliancePreferencesParameter.h"
#include "net/connection/Routes.h"
#include "tests/controllers/ControllerFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::AlliancePreferences;
using Data = std::shared_ptr<Model::AlliancePreferenceData>;

// The record is built the way an answer carries it, behind a shared pointer. Tests give an
// alliance differing names and tags, as with Ravens and Crows for id 7, to tell which answer was
// stored last.
Data Record(int32_t id, std::string name, std::string tag, int32_t tax) {
    return std::make_shared<Model::AlliancePreferenceData>(id, std::move(name), std::move(tag), tax);
}

class AlliancePreferencesTest : public ControllerTest {
protected:
    // The cache is a singleton that outlives a test, so an instance left behind is released before
    // a new one is taken. Without this, records and waiting subscribers of an earlier test would
    // decide whether a request is sent.
    void SetUp() override {
        ControllerTest::SetUp();
        Login();
        if (AlliancePreferences::Verify()) AlliancePreferences::Instance()->Release();
        cache = AlliancePreferences::Instance();
    }
    // The scene services are global as well. Resetting them to an empty set keeps the callback
    // installed by ConnectSceneServices from reaching into a later test.
    void TearDown() override {
        if (AlliancePreferences::Verify()) AlliancePreferences::Instance()->Release();
        Client::SceneServices::Current() = Client::SceneServices{};
        ControllerTest::TearDown();
    }
    // The calls come in the order they were sent. Subscriptions and single value requests use the
    // same route, so the indexes given to Answer count both kinds together.
    std::vector<RecordingFront::Call> Sent() const { return front->To(Routes::Alliance::UpdatePreference); }
    // The answer to the n-th preference request, handed over on the next frame.
    void Answer(std::size_t n, Data record) {
        // The any holds a Data pointer even for a null record, so a null answer is a typed null
        // and not an empty any. An index beyond the sent requests throws from at().
        front->Reply(Sent().at(n), std::any(record));
        Frame();
    }

    // Not owned: the pointer is valid from SetUp until TearDown releases the instance.
    AlliancePreferences* cache = nullptr;
};

TEST_F(AlliancePreferencesTest, AllianceZeroIsAnsweredAtOnceWithEmptyTextsBeforeAndAfterAClear) {
    // The second round runs after a Clear, so it passes only if the record of id 0 is there again.
    for (int round = 0; round < 2; ++round) {
        std::vector<std::string> heard;
        EXPECT_EQ(cache->RequestName(0, [&](const std::string& s) { heard.push_back(s); }), "");
        EXPECT_EQ(cache->RequestShortName(0, [&](const std::string& s) { heard.push_back(s); }), "");
        // Starts at -1 so that a 0 afterwards proves the callback ran.
        int32_t tax = -1;
        EXPECT_EQ(cache->RequestBaseTaxRate(0, [&](int32_t t) { tax = t; }), 0);
        Data got;
        auto stop = cache->Subscribe(0, [&](const Data& d) { got = d; });
        EXPECT_EQ(heard, (std::vector<std::string>{"", ""}));
        EXPECT_EQ(tax, 0);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->AllianceID, 0);
        stop();
        EXPECT_TRUE(front->Calls().empty()) << "id 0 is never asked for";
        cache->Clear();
    }
    EXPECT_EQ(cache->Data().size(), 1u);
}

TEST_F(AlliancePreferencesTest, SubscribersOfOneUnknownAllianceShareOneRequestAndAreEachCalledOnce) {
    std::vector<std::string> calls;
    auto first = cache->Subscribe(7, [&](const Data& d) { calls.push_back("first " + *d->AllianceName); });
    auto second = cache->Subscribe(7, [&](const Data& d) { calls.push_back("second " + *d->AllianceName); });
    auto gone = cache->Subscribe(7, [&](const Data&) { calls.push_back("unsubscribed"); });
    // Stopping twice must not take away one of the two subscriptions that remain.
    gone();
    gone(); // twice: nothing more
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].Arg<int32_t>(0), 7);
    EXPECT_TRUE(calls.empty());

    // A name request of its own is not joined; the first record stored publishes, the later one replaces.
    std::string named;
    EXPECT_EQ(cache->RequestName(7, [&](const std::string& s) { named = s; }), "");
    ASSERT_EQ(Sent().size(), 2u);
    // Request 1 is the name request, answered before the older request 0. Its record still
    // releases the subscribers, in the order they subscribed, because they wait for the alliance
    // and not for their own request.
    Answer(1, Record(7, "Ravens", "RVN", 30));
    EXPECT_EQ(named, "Ravens");
    EXPECT_EQ(calls, (std::vector<std::string>{"first Ravens", "second Ravens"}));
    EXPECT_FALSE(cache->IsWaiting(7));
    // The late answer overwrites the stored record, as the tag CRW shows, but nobody is waiting by
    // then and the count stays at 2.
    Answer(0, Record(7, "Crows", "CRW", 40));
    EXPECT_EQ(calls.size(), 2u) << "a replaced record is not published again";
    EXPECT_EQ(cache->RequestShortName(7, nullptr), "CRW");
    first();
    second();

    // Stored now: the subscriber is called before Subscribe returns, and nothing is sent.
    front->Clear();
    bool now = false;
    auto done = cache->Subscribe(7, [&](const Data&) { now = true; });
    EXPECT_TRUE(now);
    done();
    EXPECT_TRUE(front->Calls().empty());
}

TEST_F(AlliancePreferencesTest, ANullAnswerKeepsSubscribersWaitingUntilARecordComes) {
    int called = 0;
    auto stop = cache->Subscribe(9, [&](const Data&) { ++called; });
    bool nameCalled = false;
    cache->RequestName(9, [&](const std::string&) { nameCalled = true; });
    // Request 0 came from the subscription and request 1 from RequestName. Both end in null, which
    // stores nothing and calls nobody.
    Answer(0, nullptr);
    Answer(1, nullptr);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(nameCalled);
    EXPECT_EQ(cache->Data().count(9), 0u);
    // No request is open any more, so waiting means having subscribers without a record, not
    // having an answer on its way.
    EXPECT_TRUE(cache->IsWaiting(9));
    // A later subscriber joins the waiting ones without a request; a later request's record reaches both.
    int later = 0;
    auto stopLater = cache->Subscribe(9, [&](const Data&) { ++later; });
    EXPECT_EQ(Sent().size(), 2u);
    int32_t tax = -1;
    // A value request sends its own request even while subscribers wait. After a null answer this
    // is what gets them a record, as another Subscribe sends nothing.
    EXPECT_EQ(cache->RequestBaseTaxRate(9, [&](int32_t t) { tax = t; }), 0);
    Answer(2, Record(9, "Owls", "OWL", 25));
    EXPECT_EQ(tax, 25);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(later, 1);
    // An error answer calls nothing here.
    auto waiting = cache->Subscribe(11, [&](const Data&) { ++called; });
    // The last request sent is the one for alliance 11, which had no subscribers before.
    front->ReplyError(Sent().back(), ExceptionCode::AllianceNotMember);
    Frame();
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(cache->IsWaiting(11));
}

TEST_F(AlliancePreferencesTest, ASceneExitWhileASubscriptionWaitsResetsTheCacheAndTheAnswerStillArrives) {
    // This record gives the reset something to drop; without it, a size of 1 afterwards would
    // prove nothing.
    cache->Set(5, Record(5, "Hawks", "HWK", 10));
    AlliancePreferences::ConnectSceneServices();
    Data got;
    auto stop = cache->Subscribe(8, [&](const Data& d) { got = d; });
    Client::SceneServices::Current().ClearAlliancePreferences(); // what the scene base calls on exit
    EXPECT_EQ(cache->Data().size(), 1u);
    EXPECT_EQ(cache->Data().count(0), 1u);
    // The reset drops records but not subscriptions, so the answer to the request sent before it
    // is both stored and delivered.
    Answer(0, Record(8, "Eagles", "EGL", 0));
    ASSERT_TRUE(got);
    EXPECT_EQ(*got->ShortName, "EGL");
    EXPECT_EQ(cache->Data().count(8), 1u);
}

TEST_F(AlliancePreferencesTest, AListRequestAsksOnlyForTheMissingIdsAndAnswersOnce) {
    cache->Set(5, Record(5, "Hawks", "HWK", 10));
    int called = 0;
    // Id 0 is held by the cache itself and 5 was just set, so nothing is missing and the callback
    // runs before Request returns. An empty list behaves the same way.
    cache->Request({0, 5}, [&] { ++called; });
    cache->Request(std::vector<int32_t>{}, [&] { ++called; });
    EXPECT_EQ(called, 2);
    EXPECT_TRUE(front->Calls().empty());

    cache->Request([&] { ++called; }, {6, 5, 4, 6});
    const auto sent = front->To(Routes::Alliance::UpdatePreferenceList);
    ASSERT_EQ(sent.size(), 1u);
    auto asked = sent[0].Arg<std::shared_ptr<Model::AlliancePreferencesParameter>>(0);
    std::vector<int32_t> ids;
    for (const auto& [id, record] : asked->Table())
        ids.push_back(id);
    // Of 6, 5, 4, 6 the stored 5 and the repeated 6 drop out, and the rest keep the order they
    // were asked in.
    EXPECT_EQ(ids, (std::vector<int32_t>{6, 4}));
    Model::AlliancePreferencesParameter::TableMap table;
    table.Add(6, Record(6, "Doves", "DOV", 5));
    // A null entry for one id does not hold up the list: the callback still runs once, and nothing
    // is stored under 4.
    table.Add(4, nullptr);
    front->Reply(sent[0], std::any(std::make_shared<Model::AlliancePreferencesParameter>(table)));
    Frame();
    EXPECT_EQ(called, 3);
    EXPECT_EQ(cache->RequestName(6, nullptr), "Doves");
    EXPECT_EQ(cache->Data().count(4), 0u);
}

TEST_F(AlliancePreferencesTest, ASubscriberLeavingDuringThePublicationIsSkippedAndANewOneIsAnsweredAtOnce) {
    std::vector<std::string> calls;
    // Declared ahead because the first callback uses it before the second Subscribe has assigned
    // it. That works since callbacks run only once Answer delivers the record.
    std::function<void()> stopSecond;
    std::function<void()> inner;
    auto first = cache->Subscribe(3, [&](const Data&) {
        calls.push_back("first");
        stopSecond();
        // The record is already stored when the callbacks run, so this subscription is answered
        // inside the call and needs no second request.
        inner = cache->Subscribe(3, [&](const Data&) { calls.push_back("inner"); });
    });
    stopSecond = cache->Subscribe(3, [&](const Data&) { calls.push_back("second"); });
    Answer(0, Record(3, "Larks", "LRK", 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "inner"}));
    EXPECT_EQ(Sent().size(), 1u);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
