/*
 * Exercises an alliance's diplomacy component through four scenarios: the daily action budget,
 * direct edits of relations and requests, applying a response, and refusing a bad one. Each test
 * gets a fresh alliance and a pinned clock, so day changes happen only when the test moves the
 * time. Leaflets built by a helper supply the other alliances, with values derived from their id
 * so that copied fields can be checked. The last two tests go through Apply, which has to replace
 * relations, drop requests and count the action as one unit.
 */
#include "model/alliance/AllianceDiplomacyComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "model/alliance/Alliance.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using AllianceComponents::AllianceDiplomacyComponent;
using T = AllianceDiplomacyTrait;

namespace {

// Derives the fields from the id, so a record can be traced back to its leaflet: id 7 gives
// "Alliance7", "A7", "Master7" and power 7000.
std::shared_ptr<AllianceLeaflet> Card(int32_t id) {
    auto leaflet = std::make_shared<AllianceLeaflet>();
    leaflet->AllianceID = id;
    leaflet->AllianceName = "Alliance" + std::to_string(id);
    leaflet->AllianceShortName = "A" + std::to_string(id % 100);
    leaflet->MasterName = "Master" + std::to_string(id);
    leaflet->MemberCount = 10;
    leaflet->MaxMemberCount = 50;
    leaflet->Power = 1000 * id;
    return leaflet;
}

// The sample constants: 3 relation changes a day, 2 unions.
class AllianceDiplomacyComponentTest : public ::testing::Test {
protected:
    AllianceDiplomacyComponent& diplomacy() { return alliance.Diplomacy(); }

    DateTime clock = Testing::UserBuilder::DefaultNow();
    // The lambda captures this and reads clock on each call, so assigning to clock in a test moves
    // the time at once. Keep clock declared before it, because members are built in order and
    // destroyed in reverse.
    Testing::PinnedClock pinned{[this] { return clock; }};
    Alliance alliance;
};

} // namespace

TEST_F(AllianceDiplomacyComponentTest, DailyBudgetResetsOnTheFirstCheckOfANewDay) {
    EXPECT_EQ(AllianceDiplomacyComponent::ChangeMaxCount(), 3);
    // -1 is not a possible budget, so reading 3 afterwards proves the check wrote the output.
    int32_t remain = -1;
    EXPECT_TRUE(diplomacy().CheckRemainDailyAction(remain)); // time zero is not today
    EXPECT_EQ(remain, 3);
    // The check itself stamps the current time; no action has been committed yet.
    EXPECT_EQ(diplomacy().LastRelationshipTime(), clock);

    for (int i = 0; i < 3; ++i)
        diplomacy().CommitRelationshipAction();
    EXPECT_FALSE(diplomacy().CheckRemainDailyAction(remain));
    EXPECT_EQ(remain, 0);
    diplomacy().CommitRelationshipAction(); // a fourth stays clamped
    EXPECT_EQ(diplomacy().DailyRelationshipCount(), 3);

    clock = clock.AddHours(11).AddMinutes(59); // 23:59 the same day
    EXPECT_FALSE(diplomacy().CheckRemainDailyAction());
    clock = clock.AddMinutes(1); // midnight: a new day
    EXPECT_TRUE(diplomacy().CheckRemainDailyAction(remain));
    EXPECT_EQ(remain, 3);
    // The check on the new day clears the stored count as well as reporting a full budget.
    EXPECT_EQ(diplomacy().DailyRelationshipCount(), 0);

    // The setter clamps to 0..3: -5 becomes 0 and 9 becomes 3.
    diplomacy().SetDailyRelationshipCount(-5);
    EXPECT_EQ(diplomacy().DailyRelationshipCount(), 0);
    diplomacy().SetDailyRelationshipCount(9);
    EXPECT_EQ(diplomacy().DailyRelationshipCount(), 3);
}

TEST_F(AllianceDiplomacyComponentTest, RelationsUnionsAndRequests) {
    // Starts as Union so that the failed lookup below must overwrite it with Neutral.
    T relation = T::Union;
    EXPECT_EQ(diplomacy().GetRelationship(7), T::Neutral);
    EXPECT_FALSE(diplomacy().Exist(7, relation));
    EXPECT_EQ(relation, T::Neutral);

    diplomacy().AddDiplomacy(*Card(7), T::Union);
    diplomacy().AddDiplomacy(*Card(8), T::Friendly);
    diplomacy().AddDiplomacy(*Card(9), T::Enemy);
    diplomacy().AddDiplomacy(*Card(10), T::Friendly);
    EXPECT_EQ(AllianceDiplomacyComponent::UnionMaxCount(), 2);
    // Only alliance 7 is a union, so 2 - 1 leaves 1; friendly and enemy relations use no union
    // slot.
    EXPECT_EQ(diplomacy().GetRemainUnionCount(), 1);
    EXPECT_TRUE(diplomacy().IsUnion(7));
    EXPECT_TRUE(diplomacy().Exist(9, relation));
    EXPECT_EQ(relation, T::Enemy);
    const auto friendly = diplomacy().GetDiplomacies(T::Friendly);
    ASSERT_EQ(friendly.size(), 2u);
    EXPECT_EQ(friendly[0]->AllianceID(), 8);
    EXPECT_EQ(friendly[1]->AllianceID(), 10);
    const auto& record = *diplomacy().Diplomacies()[7];
    EXPECT_EQ(record.AllianceName(), "Alliance7");
    EXPECT_EQ(record.MasterName(), "Master7");
    EXPECT_EQ(record.MaxMemberCount(), 50);
    EXPECT_EQ(record.Power(), 7000);

    // Adding an alliance that already has a relation throws and keeps the old one, so changing a
    // relation takes a removal first.
    EXPECT_THROW(diplomacy().AddDiplomacy(*Card(8), T::Enemy), std::invalid_argument);
    EXPECT_EQ(diplomacy().GetRelationship(8), T::Friendly);
    diplomacy().RemoveDiplomacy(8);
    // Removing an absent relation is a harmless no-op, not an error.
    diplomacy().RemoveDiplomacy(8);
    EXPECT_FALSE(diplomacy().Exist(8));

    diplomacy().AddRequest(*Card(20));
    const auto& request = *diplomacy().RequestedDiplomacies()[20];
    EXPECT_EQ(request.DiplomacyTrait(), T::Neutral);
    EXPECT_EQ(request.RequestedTime(), clock);
    EXPECT_FALSE(request.Ignore());
    EXPECT_THROW(diplomacy().AddRequest(*Card(20)), std::invalid_argument);
    diplomacy().AddRequest(*Card(21));
    diplomacy().RemoveRequest(20);
    EXPECT_EQ(diplomacy().RequestedDiplomacies().Count(), 1);
    diplomacy().RemoveRequestAll();
    EXPECT_EQ(diplomacy().RequestedDiplomacies().Count(), 0);
}

TEST_F(AllianceDiplomacyComponentTest, ApplyingAResponseRemovesFirstAndCountsOneAction) {
    diplomacy().AddDiplomacy(*Card(7), T::Friendly);
    diplomacy().AddRequest(*Card(7));
    diplomacy().AddRequest(*Card(8));

    AllianceDiplomacyResponse response;
    // Alliance 7 is both removed and added. Adding first would collide with its Friendly relation,
    // so Apply must remove before it adds.
    response.RemovedDiplomacy(7);
    response.AddedDiplomacy(AllianceDiplomacyParameter::GetAddedParamter(Card(7), T::Union));
    response.AddRemovedRequest(7);
    response.SetAcceptUnionResult(AllianceDiplomacyAcceptUnionTrait::Success);
    diplomacy().Apply(response);
    EXPECT_EQ(diplomacy().GetRelationship(7), T::Union);
    EXPECT_EQ(diplomacy().Diplomacies().Count(), 1);
    EXPECT_FALSE(diplomacy().RequestedDiplomacies().ContainsKey(7));
    EXPECT_TRUE(diplomacy().RequestedDiplomacies().ContainsKey(8));
    // One removal, one addition and one dropped request together use a single daily action.
    EXPECT_EQ(diplomacy().DailyRelationshipCount(), 1);
    EXPECT_EQ(response.AcceptUnionTrait(), AllianceDiplomacyAcceptUnionTrait::Success);
}

TEST_F(AllianceDiplomacyComponentTest, ARefusedResponseChangesNothing) {
    diplomacy().AddDiplomacy(*Card(7), T::Friendly);
    diplomacy().AddRequest(*Card(9));

    AllianceDiplomacyResponse duplicate; // adds a second relation to 7 without removing the first
    duplicate.RemovedDiplomacy(3);
    // Alliance 8 is a valid addition placed before the conflicting 7; if Apply worked entry by
    // entry, 8 would remain and the count would be 2.
    duplicate.AddedDiplomacy(AllianceDiplomacyParameter::GetAddedParamter(Card(8), T::Enemy));
    duplicate.AddedDiplomacy(AllianceDiplomacyParameter::GetAddedParamter(Card(7), T::Union));
    duplicate.AddRemovedRequest(9);
    AllianceDiplomacyResponse twice; // adds the same alliance twice
    // Alliance 5 has no relation yet, so the clash exists only inside the response and can't be
    // found by looking at current relations alone.
    twice.AddedDiplomacy(AllianceDiplomacyParameter::GetAddedParamter(Card(5), T::Enemy));
    twice.AddedDiplomacy(AllianceDiplomacyParameter::GetAddedParamter(Card(5), T::Union));
    AllianceDiplomacyResponse cardless;
    cardless.RemovedDiplomacy(7);
    // This parameter is built from an id alone, without a leaflet. The removal of 7 queued before
    // it would show if Apply changed anything before refusing.
    cardless.AddedDiplomacy(std::make_shared<AllianceDiplomacyParameter>(4));

    // All three responses run against the same component, so each refusal must leave the state
    // intact for the next.
    for (const auto* response : {&duplicate, &twice, &cardless}) {
        EXPECT_THROW(diplomacy().Apply(*response), std::invalid_argument);
        EXPECT_EQ(diplomacy().Diplomacies().Count(), 1);
        EXPECT_EQ(diplomacy().GetRelationship(7), T::Friendly);
        EXPECT_TRUE(diplomacy().RequestedDiplomacies().ContainsKey(9));
        EXPECT_EQ(diplomacy().DailyRelationshipCount(), 0);
    }
}
