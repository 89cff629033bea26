/*
 * Carries quest and achievement claims between the player's model and the server, in two ways. The
 * direct way changes the model first and sends afterwards, so a rule the model enforces by
 * throwing stops the request as well. The awaited way, taken by CompleteMain when it is given a
 * completion, sends first and leaves the model alone until the answer, while claiming remembers
 * who asked for which quest. StartQueue stands apart: it leaves a task with the game's scheduler
 * that holds the player only weakly.
 */
#include "controllers/QuestController.h"

#include <algorithm>
#include <memory>

#include "app/scenes/SceneHelper.h"
#include "controllers/Fail.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "data/Achievement.h"
#include "data/ChapterQuest.h"
#include "data/DailyQuest.h"
#include "data/Quest.h"
#include "model/user/User.h"
#include "model/user/UserAchievementComponent.h"
#include "model/user/UserQuestComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

Model::User& QuestController::User() const {
    return game.LoggedInUser();
}

// Runs after the model has changed, in the direct claims and the awaited one, so that both
// refreshes see the new values.
void QuestController::Updated() const {
    SceneHelper::Content::UpdateResource();
    SceneHelper::Content::UpdateProfile();
}

void QuestController::CompleteMain(int32_t questID, std::function<void()> done) {
    auto& quests = User().Quest();
    const auto quest = Model::Quest::Get(questID);
    if (!quest) Fail(ExceptionCode::QuestInvalidID);
    if (!done) {
        quests.CompleteMain(questID);
        Wire::Send(game.Net(), Routes::Quest::CompleteMain, questID);
        Updated();
        return;
    }
    // The model is not touched before the answer, so the progress rule has to be tested here: with
    // a Value of 10, a progress of 9 fails and 10 goes on.
    if (quests.GetMainProgress(questID) < quest->Value()) Fail(ExceptionCode::QuestNotCompleted);
    const std::shared_ptr<Model::User> asker = game.CurrentUser();
    // Only an entry of the same player blocks the claim. One left by an earlier login locks to
    // null or to another User, so it does not stop the present player and is overwritten below.
    if (const auto pending = claiming.find(questID);
        pending != claiming.end() && pending->second.lock() == asker)
        return;
    const auto request = Wire::Request<bool>(game.Net(), Routes::Quest::CompleteMain.Name, questID);
    // Once asked: a claim the connection refused to send stays claimable.
    claiming[questID] = asker;
    // Dropping the entry lets the quest be claimed again after a refusal; the model was not
    // changed, so there is nothing to undo.
    request->AddExceptionOccur([this, questID](Model::Net::NetRequest&, const SkarvoException& error) {
        claiming.erase(questID);
        game.ProcessServerException(error.Code());
    });
    Wire::OnComplete<bool>(
        request, [this, questID, weak = std::weak_ptr<Model::User>(asker),
                  done = Wire::Caller(request, std::function<void()>(std::move(done)))](bool) {
            // Cleared before the checks below, so the quest does not stay marked as waiting when
            // the answer is dropped.
            claiming.erase(questID);
            // The claim lands on the player who asked it, unless another login has replaced him since.
            const auto player = weak.lock();
            // The quest must also still be among the player's main quests; if one of these checks
            // fails, neither the reward nor done happens.
            if (!player || player != game.CurrentUser() || !player->Quest().MainQuests().ContainsKey(questID))
                return;
            player->Quest().CompleteMain(questID);
            Updated();
            if (done) done();
        });
}

void QuestController::CompleteDaily(int32_t questID) {
    auto& quests = User().Quest();
    // The ID is tested first so that an unknown quest gets its own error code, not the one for a
    // quest that is not rewardable.
    if (!Model::DailyQuest::Get(questID)) Fail(ExceptionCode::QuestInvalidID);
    if (!quests.IsDailyRewardable(questID)) Fail(ExceptionCode::QuestInvalidDailyReward);
    quests.CompleteDaily(questID);
    Wire::Send(game.Net(), Routes::Quest::CompleteDaily, questID);
    Updated();
}

void QuestController::RewardBox(int32_t rewardIndex) {
    auto& quests = User().Quest();
    if (!quests.IsBoxRewardable(rewardIndex)) Fail(ExceptionCode::QuestInvalidBoxReward);
    quests.RewardDaily(rewardIndex);
    Wire::Send(game.Net(), Routes::Quest::RewardDaily, rewardIndex);
    Updated();
}

void QuestController::RewardDailyAll() {
    auto& quests = User().Quest();
    if (!quests.IsDailyRewardableAll()) Fail(ExceptionCode::QuestNothingRewardable);
    quests.RewardDailyAll();
    Wire::Send(game.Net(), Routes::Quest::RewardDailyAll);
    Updated();
}

void QuestController::CompleteAchievement(int32_t achievementID) {
    auto& achievements = User().Achievement();
    if (!Model::Achievement::Get(achievementID)) Fail(ExceptionCode::AchievementInvalidID);
    achievements.Complete(achievementID);
    Wire::Send(game.Net(), Routes::Quest::CompleteAchievement, achievementID);
    Updated();
}

void QuestController::CompleteChapterQuest(int32_t chapterID) {
    auto& quests = User().Quest();
    if (!Model::ChapterQuest::Get(chapterID)) Fail(ExceptionCode::ChapterQuestInvalidID);
    quests.CompleteChapterQuest(chapterID);
    Wire::Send(game.Net(), Routes::Quest::CompleteChapterQuest, chapterID);
    Updated();
}

void QuestController::StartQueue() {
    const auto& user = game.CurrentUser();
    if (!user) throw InvalidOperationException("No player is logged in");
    const DateTime resetTime = user->Quest().DailyResetTime();
    // The player of this login: a task left from an earlier login never reaches a later player.
    std::weak_ptr<Model::User> owner = user;
    // With a reset time of midnight on the 5th and a player's clock at 09:00 on the 7th, the task
    // passes the later one; with the clock still short of midnight it passes the reset time
    // itself. resetTime is copied now, so a later change of the player's reset time does not move
    // this task.
    game.TaskScheduler().Add(resetTime, [owner, resetTime] {
        const auto player = owner.lock();
        if (!player) return;
        // A reset time already long past (a stale or unset one) would put the next reset in the past: the
        // day then starts from the player's clock.
        player->Quest().CheckDailyQuest(std::max(resetTime, player->Now()));
    });
}

} // namespace Tarnwick::Skarvo::Client::Controller
