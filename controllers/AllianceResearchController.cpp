/*
 * Runs research donations, recharges and goal changes in two halves: rules checked against the
 * local model before sending, and the model changed in the answer's handler. Both kinds of
 * donation share CheckDonation, which yields the next level's row, and ApplyDonation, which stores
 * the answer and adds the points; they differ in what is paid and rewarded. The user and the
 * alliance are looked up again in each handler, because either may have gone while the request was
 * under way. Level-up and goal notices from the server write to the same research component as the
 * answers.
 */
#include "controllers/AllianceResearchController.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/scenes/SceneHelper.h"
#include "controllers/AllianceController.h"
#include "controllers/Fail.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "data/AllianceBuilding.h"
#include "data/AllianceResearch.h"
#include "data/Cost.h"
#include "data/ItemCurrencyTrait.h"
#include "data/MagicValue.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceResearchComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "net/codec/AllianceAggregateCodecs.h"

namespace Tarnwick::Skarvo::Client::Controller {

namespace {
// The price of one missing research point, multiplied by their number in Recharge.
constexpr std::string_view ResearchPointPriceKey = "magic.Cost.ResearchPoint";
} // namespace

// Both handlers capture `this`, so the controller has to stay alive for as long as they can be
// called.
AllianceResearchController::AllianceResearchController(GameController& game) : game(game) {
    Wire::Register(game.Net(), Notices::AllianceResearch::LevelUpResearch,
                   [this](const Model::AllianceResearchProgress& progress) { LevelUpResearch(progress); });
    Wire::Register(game.Net(), Notices::AllianceResearch::UpdateGoal,
                   [this](int32_t researchID) { UpdateGoal(researchID); });
}

// Fail throws, so the reference returned always stands for a present user. Meant for the checks
// before sending; the answer handlers test for null instead, since a user who has gone is no error
// there.
Model::User& AllianceResearchController::RequireUser() const {
    const auto& user = game.CurrentUser();
    if (!user) Fail(ExceptionCode::GeneralInvalidUserID);
    return *user;
}

Model::Alliance& AllianceResearchController::RequireAlliance() const {
    const auto& alliance = game.Alliance().Alliance();
    if (!alliance) Fail(ExceptionCode::AllianceNotMember);
    return *alliance;
}

// A building id stands for a building at a certain level. If the id means level 3, an alliance
// that has built level 2 fails and one at level 3 or 4 passes.
bool AllianceResearchController::BuildingReached(int32_t buildingID) const {
    return RequireAlliance().Territory().GetLevel(buildingID) >=
           Model::AllianceBuilding::GetLevel(buildingID);
}

// Returns the row of the level being donated towards, not the one passed in: prices, points and
// rewards are read from it. The order of the checks decides which code the player sees when
// several rules fail.
const Model::AllianceResearch& AllianceResearchController::CheckDonation(int32_t researchID) const {
    const auto row = Model::AllianceResearch::Get(researchID);
    if (!row) Fail(ExceptionCode::AllianceResearchInvalidID);
    const auto next = row->NextResearch();
    // The last row of a family has no next one, so a finished research takes no donation and gives
    // the same code as an unknown id.
    if (!next) Fail(ExceptionCode::AllianceResearchInvalidID);
    auto& alliance = RequireAlliance();
    // The category's building comes from the current row, while the building and count below come
    // from the next level's prerequisite.
    if (!alliance.Territory().CapitalFinishedConstruction() ||
        !BuildingReached(row->CategoryPrerequisiteBuildingID()))
        Fail(ExceptionCode::AllianceResearchUnsatisfiedPrerequisite);
    const auto& prerequisite = next->Prerequisite();
    if (prerequisite && !BuildingReached(prerequisite->AllianceBuildingID()))
        Fail(ExceptionCode::AllianceResearchUnsatisfiedPrerequisite);
    // The count is a minimum for the whole category: where 10 is asked, a total of 9 fails and 10
    // passes. A row without a prerequisite skips this check and the one before.
    if (prerequisite && alliance.Research().GetTotalCount(next->CategoryTrait()) < prerequisite->Count())
        Fail(ExceptionCode::AllianceResearchInvalidCategoryCount);
    return *next;
}

void AllianceResearchController::Contribute(int32_t researchID, ProgressCallback callback) {
    const auto& next = CheckDonation(researchID);
    auto& user = RequireUser();
    const auto& cost = next.Cost();
    // A cost, or its resource part, may be absent; the donation then takes just the research
    // point.
    if (cost && cost->Resource() && !user.Inventory().Available(cost->Resource()))
        Fail(ExceptionCode::GeneralInsufficientResource);
    if (user.Alliance().ResearchPoint() <= 0) Fail(ExceptionCode::AllianceResearchInsufficientPoint);

    // The row is the one found now, whatever the family reaches before the answer.
    const auto row = Model::AllianceResearch::Get(next.ID());
    auto request = Wire::Request(game.Net(), Routes::AllianceResearch::Contribute, researchID);
    Wire::OnComplete<Model::AllianceResearchProgress>(
        request, [this, researchID, row, callback = Wire::Caller(request, std::move(callback))](
                     Model::AllianceResearchProgress progress) {
            // Without a user or an alliance nothing is paid, rewarded or counted, yet the callback
            // still gets the progress. The alliance test also keeps RequireAlliance in
            // ApplyDonation from throwing inside the handler.
            const auto& current = game.CurrentUser();
            if (current && game.Alliance().Alliance()) {
                auto& alliance = current->Alliance();
                // Taken from the points held now, not from a number remembered at sending, so a
                // change made meanwhile is kept.
                alliance.SetResearchPoint(alliance.ResearchPoint() - 1);
                ApplyDonation(researchID, progress, row->PointContribution());
                if (row->Cost() && row->Cost()->Resource())
                    current->Inventory().DecreaseResource(row->Cost()->Resource());
                current->Inventory().AddSubCurrency(Model::ItemCurrencyTrait::Medal, row->PointMedalReward());
                current->Statistics().Increase(Model::GameStatistics::DonateAllianceResearch, 1);
                SceneHelper::Content::UpdateResource();
            }
            if (callback) callback(progress);
        });
}

// Differs from Contribute in that it asks for no research point and takes its points and medals
// from the row's gold values.
void AllianceResearchController::ContributeCash(int32_t researchID, ProgressCallback callback) {
    const auto& next = CheckDonation(researchID);
    auto& user = RequireUser();
    if (user.Inventory().Gold() < next.Gold()) Fail(ExceptionCode::GeneralInsufficientCash);

    // The row is held by the handler, so the price paid is that of the level checked here even if
    // the family moves on before the answer.
    const auto row = Model::AllianceResearch::Get(next.ID());
    auto request = Wire::Request(game.Net(), Routes::AllianceResearch::ContributeCash, researchID);
    Wire::OnComplete<Model::AllianceResearchProgress>(
        request, [this, researchID, row, callback = Wire::Caller(request, std::move(callback))](
                     Model::AllianceResearchProgress progress) {
            const auto& current = game.CurrentUser();
            if (current && game.Alliance().Alliance()) {
                current->Inventory().PayGold(row->Gold(), false, true);
                ApplyDonation(researchID, progress, row->GoldContribution());
                current->Inventory().AddSubCurrency(Model::ItemCurrencyTrait::Medal, row->GoldMedalReward());
                current->Statistics().Increase(Model::GameStatistics::DonateAllianceResearch, 1);
                SceneHelper::Content::UpdateResource();
            }
            if (callback) callback(progress);
        });
}

void AllianceResearchController::ApplyDonation(int32_t researchID,
                                               const Model::AllianceResearchProgress& progress,
                                               int32_t points) {
    auto& research = RequireAlliance().Research();
    // A reply without a row of the table stores nothing: the family keeps what it had.
    if (Model::AllianceResearch::Get(progress.researchID)) research.ApplyProgress(progress);
    // The points go to the family's row as it stands after the answer.
    const int32_t familyID = Model::AllianceResearch::GetFamilyID(researchID);
    // The id donated to may be out of date by now. If the donation was made on a family's level 2
    // row and the answer moved the family to level 3, the points are added to the level 3 row.
    research.AddProgress(research.GetResearchID(familyID), points);
}

// The price is worked out twice, here for the check and again on the answer for the payment. With
// 3 points missing at 20 each it is 60; with the constant missing, 3 times -1 gives -3, which is
// raised to 0.
void AllianceResearchController::Recharge() {
    auto& user = RequireUser();
    auto& member = user.Alliance();
    if (member.ResearchPoint() >= Model::UserComponents::UserAllianceComponent::MaxResearchPoint())
        Fail(ExceptionCode::AllianceResearchAlreadyFull);
    // A missing price constant (-1) never pays the player.
    const int32_t price =
        std::max(0, member.RemainResearchPoint() * Model::MagicValue::Get(ResearchPointPriceKey));
    if (user.Inventory().Gold() < price) Fail(ExceptionCode::GeneralInsufficientCash);

    auto request = Wire::Request(game.Net(), Routes::AllianceResearch::Recharge);
    Wire::OnComplete<bool>(request, [this](bool done) {
        const auto& current = game.CurrentUser();
        // A refusal leaves both gold and points as they are.
        if (!done || !current) return;
        // The price of the points missing when the server took the recharge.
        auto& alliance = current->Alliance();
        const int32_t missing = alliance.RemainResearchPoint();
        // The points may have filled up meanwhile; then nothing is paid. If 2 of the 3 points are
        // still missing at a price of 20, the payment is 40 and not the 60 checked before.
        if (missing <= 0) return;
        current->Inventory().PayGold(std::max(0, missing * Model::MagicValue::Get(ResearchPointPriceKey)),
                                     false, true);
        alliance.SetResearchPoint(Model::UserComponents::UserAllianceComponent::MaxResearchPoint());
        SceneHelper::Content::UpdateResource();
    });
}

// The prerequisites are those of the row itself, unlike a donation, which looks at the row after
// it.
void AllianceResearchController::SetGoal(int32_t researchID) {
    const auto row = Model::AllianceResearch::Get(researchID);
    if (!row) Fail(ExceptionCode::AllianceResearchInvalidID);
    auto& user = RequireUser();
    auto& alliance = RequireAlliance();
    // A player not found in the member list is refused in the same way as one of too low a grade.
    const auto own = alliance.Member().Get(user.ID());
    if (!own || (own->Grade() != Model::AllianceMemberGrade::Manager &&
                 own->Grade() != Model::AllianceMemberGrade::Master))
        Fail(ExceptionCode::AllianceAccessDenied);
    if (!alliance.Territory().CapitalFinishedConstruction() ||
        !BuildingReached(row->CategoryPrerequisiteBuildingID()))
        Fail(ExceptionCode::AllianceResearchUnsatisfiedPrerequisite);
    const auto& prerequisite = row->Prerequisite();
    if (prerequisite && !BuildingReached(prerequisite->AllianceBuildingID()))
        Fail(ExceptionCode::AllianceResearchUnsatisfiedPrerequisite);
    if (prerequisite && alliance.Research().GetTotalCount(row->CategoryTrait()) < prerequisite->Count())
        Fail(ExceptionCode::AllianceResearchInvalidCategoryCount);

    auto request = Wire::Request(game.Net(), Routes::AllianceResearch::SetGoal, researchID);
    Wire::OnComplete<bool>(request, [this, researchID](bool done) {
        const auto& current = game.Alliance().Alliance();
        if (!done || !current) return;
        auto& research = current->Research();
        // Choosing the goal again clears it: with goal 12, an answer for 12 leaves 0 (no goal) and
        // one for 15 leaves 15.
        research.SetGoal(research.GoalResearchID() == researchID ? 0 : researchID);
        // The screens drew themselves before the answer: the goal panel and the tree's goal mark show the
        // kept goal now (a cleared goal leaves no panel whose donate button finds no goal). Family 0: no
        // donation popup open meanwhile is closed.
        SceneHelper::Content::UpdateAllianceResearch(0);
    });
}

void AllianceResearchController::LevelUpResearch(const Model::AllianceResearchProgress& progress) {
    const auto& alliance = game.Alliance().Alliance();
    if (!alliance) return;
    alliance->Research().ApplyProgress(progress);
    alliance->Research().SetGoal(0);
    // Tells the screens which family's open donation popup to close. An id without a table row
    // gives 0, which closes none, and GetFamilyID is not asked about it.
    const int32_t familyID = Model::AllianceResearch::Get(progress.researchID)
                                 ? Model::AllianceResearch::GetFamilyID(progress.researchID)
                                 : 0;
    SceneHelper::Content::UpdateAllianceResearch(familyID);
}

// The id is stored as it came, without the toggle of SetGoal; 0 leaves no goal. Outside an
// alliance the notice is dropped.
void AllianceResearchController::UpdateGoal(int32_t researchID) {
    if (const auto& alliance = game.Alliance().Alliance()) alliance->Research().SetGoal(researchID);
}

} // namespace Tarnwick::Skarvo::Client::Controller
