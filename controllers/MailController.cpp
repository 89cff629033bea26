/*
 * Keeps the player's mails in one dictionary per category, with a separate table of unread counts
 * beside it. Server replies fill both: a category's list replaces its slot, the unread list is
 * merged in, and the counts have a request of their own. Read and the deletes change the store
 * right after sending, while ReadList and AcquireReward wait for the reply because they pay out
 * rewards. Marking a mail as read goes through ReadMail, which keeps the counts in step, and the
 * deletes reach it through RemoveMail.
 */
#include "controllers/MailController.h"

#include <algorithm>
#include <limits>

#include "app/scenes/SceneHelper.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/Logger.h"
#include "core/StandardExceptions.h"
#include "core/TimeSpan.h"
#include "data/Reward.h"
#include "data/ToastTrait.h"
#include "model/records/Mail.h"
#include "model/records/MailNotices.h"
#include "model/records/ScoutReport.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

using Model::Mails::Mail;
using Model::Mails::MailStatus;

namespace {
// The one test behind granting, deleting and the weekly clean-up. A mail without a reward has
// nothing to take, so it does not block a delete.
bool HasUntakenReward(const Mail& mail) {
    return mail.Reward() && !mail.IsRewardReceived();
}
} // namespace

MailController::MailController(GameController& game) : game(game) {
    // Gives each listed category a slot and a zero count up front. Later code looks slots up with
    // find and adds none, so a category outside this set is logged or passed over.
    for (const auto& member : EnumMembers(MailCategory{})) {
        mails.emplace(member.value, MailDictionary());
        unreadMailCounts.emplace(member.value, 0);
    }
    auto& net = game.Net();
    // The handler takes no mail from the notice; it only asks for the counts again. The store
    // stays as it is until a list is requested.
    Wire::Register(net, Notices::Mail::NewMail,
                   std::function<void()>([this] { UpdateCategroyUnreadCount({}); }));
    Wire::Register(net, Notices::Mail::NotifyScoutMail,
                   [this](int32_t userID, Model::World::Coordinate coordinate, int64_t mailID,
                          DateTime sendTime) { NotifyScoutMail(userID, coordinate, mailID, sendTime); });
}

// The pointer may be null, so the methods here test it before use.
const std::shared_ptr<Model::User>& MailController::User() const {
    return game.CurrentUser();
}

// ---- Requests ----

void MailController::UpdateCategroyUnreadCount(std::function<void()> callback) {
    auto request = Wire::Request(game.Net(), Routes::Mail::GetCategoryUnreadCounts);
    Wire::OnComplete<UnreadRows>(
        request, [this, callback = Wire::Caller(request, std::move(callback))](UnreadRows rows) {
            // The counts are stored first, so both the callback and the listeners raised after it
            // see the new figures.
            ApplyUnreadCounts(rows);
            if (callback) callback();
            OnUpdateUnreadCountHandler.Raise();
        });
}

void MailController::ApplyUnreadCounts(const UnreadRows& rows) {
    // Only the categories named in the rows change; the others keep their count. An unknown
    // category is logged and the remaining rows still apply.
    for (const auto& row : rows) {
        if (!row) continue;
        const auto found = unreadMailCounts.find(row->MailCategory);
        if (found == unreadMailCounts.end()) {
            Logger::Error("====== Error - MailController::ApplyUnreadCounts - ({0})",
                          {FormatArg(static_cast<int32_t>(row->MailCategory))});
            continue;
        }
        // A negative count is stored as 0, for example -2 becomes 0, because the counts are summed
        // and counted down later.
        found->second = std::max(row->Count, 0);
    }
}

void MailController::UpdateCategoryMails(MailCategory category, std::function<void(MailList)> callback) {
    // An enumeration travels as its number.
    auto request = Wire::Request(game.Net(), Routes::Mail::GetList, static_cast<int32_t>(category));
    Wire::OnComplete<MailList>(
        request, [this, category, callback = Wire::Caller(request, std::move(callback))](MailList reply) {
            const auto slot = mails.find(category);
            if (slot == mails.end()) return;
            // Built aside and then moved in, so mails the server no longer lists drop out of the
            // slot. Null entries are left out, and of two mails with the same id the later one
            // stays.
            MailDictionary replaced;
            for (const auto& mail : reply)
                if (mail) replaced[mail->ID()] = mail;
            slot->second = std::move(replaced);
            // Goes through GetCategoryMails instead of handing over the reply, so a request for
            // Unread yields the unread mails of every slot.
            if (callback) callback(GetCategoryMails(category));
        });
}

void MailController::UpdateUnreadMails(std::function<void(MailList)> callback) {
    auto request = Wire::Request(game.Net(), Routes::Mail::GetUnreadList);
    Wire::OnComplete<MailList>(
        request, [this, callback = Wire::Caller(request, std::move(callback))](MailList reply) {
            // Holds just this reply's mails, once per id, for the callback: ids 7, 9 and 7 give
            // two entries. The slots themselves are added to and not cleared, so mails already
            // loaded stay.
            MailDictionary ordered;
            for (const auto& mail : reply) {
                if (!mail) continue;
                const auto slot = mails.find(mail->Category());
                if (slot == mails.end()) {
                    Logger::Error("====== Error - MailController::UpdateUnreadMails - ({0})",
                                  {FormatArg(static_cast<int32_t>(mail->Category()))});
                    continue;
                }
                slot->second[mail->ID()] = mail;
                ordered[mail->ID()] = mail;
            }
            if (!callback) return;
            MailList list;
            list.reserve(ordered.size());
            for (const auto& [id, mail] : ordered)
                list.push_back(mail);
            callback(std::move(list));
        });
}

void MailController::ReadNow(int64_t id, std::function<void(MailPtr)> callback) {
    // Uses the same route as Read, but as a request whose mail goes straight to the caller.
    // Neither the store nor the counts change here.
    auto request = Wire::Request(game.Net(), Routes::Mail::Read, id);
    Wire::OnComplete<MailPtr>(request, [callback = Wire::Caller(request, std::move(callback))](MailPtr mail) {
        if (callback) callback(std::move(mail));
    });
}

// ---- Sends ----

void MailController::Read(int64_t id) {
    Wire::Send(game.Net(), Routes::Mail::Read, id);
    // The send does not depend on the store; a mail that is not loaded simply has no local state
    // to update.
    if (auto mail = Find(id)) ReadMail(*mail);
}

void MailController::ReadList(const std::vector<int64_t>& ids, std::function<void()> done) {
    // The mails are read and their rewards granted on the server's answer, once: a refused read leaves the
    // box as the server keeps it.
    auto request = Wire::Request<bool>(game.Net(), Routes::Mail::ReadList.Name, ids);
    Wire::OnComplete<bool>(request, [this, ids, done = Wire::Caller(request, std::move(done))](bool) {
        std::vector<MailPtr> rewarded;
        for (const int64_t id : ids) {
            // Looked up when the reply arrives, since the store may have changed in the meantime;
            // a mail that has gone is skipped.
            const auto mail = Find(id);
            if (!mail) continue;
            ReadMail(*mail);
            // Tested apart from the read state, so a mail read earlier still pays a reward that
            // was left in it. An id listed twice is collected twice here, and GrantRewards pays it
            // once.
            if (HasUntakenReward(*mail)) rewarded.push_back(mail);
        }
        GrantRewards(rewarded);
        if (done) done();
    });
}

void MailController::AcquireReward(int64_t id, std::function<void(bool granted)> done) {
    const auto mail = Find(id);
    // Only a loaded mail with nothing to take stops here. An id that is not in the store is still
    // sent to the server.
    if (mail && !HasUntakenReward(*mail)) {
        // Nothing left to take: no second grant, nothing asked.
        if (done) done(false);
        return;
    }
    auto request = Wire::Request<bool>(game.Net(), Routes::Mail::AcquireReward.Name, id);
    Wire::OnComplete<bool>(request, [this, id, done = Wire::Caller(request, std::move(done))](bool) {
        // Found and tested again on the reply. When two calls for one mail are both under way, the
        // first reply grants the reward and sets the flag, and the second reports false.
        const auto taken = Find(id);
        const bool granted = taken && HasUntakenReward(*taken);
        if (granted) {
            if (const auto& user = User()) user->Inventory().Reward(taken->Reward());
            taken->SetIsRewardReceived(true);
        }
        if (done) done(granted);
    });
}

void MailController::GrantRewards(const std::vector<MailPtr>& rewarded) {
    std::shared_ptr<Model::Reward> total;
    for (const auto& mail : rewarded) {
        // A mail whose reward was taken while the answer was on its way is not paid twice.
        if (!mail || !HasUntakenReward(*mail)) continue;
        if (!total) total = std::make_shared<Model::Reward>();
        // Rewards are summed so that one popup and one payment cover them all. Each mail is marked
        // inside the loop, which makes a repeated one count once: 50, the same mail again and 30
        // come to 80.
        total = *total + *mail->Reward();
        mail->SetIsRewardReceived(true);
    }
    // With nothing to pay there is no popup and no refresh.
    if (!total) return;
    if (game.Presenter().CreateRewardPopup)
        game.Presenter().CreateRewardPopup("Reward", total, std::string(), 0);
    if (const auto& user = User()) user->Inventory().Reward(*total);
    // The HUD's figures show what the mails brought now, not at the next login.
    SceneHelper::Content::UpdateResource();
    SceneHelper::Content::UpdateProfile();
}

void MailController::Delete(int64_t id) {
    // A mail whose reward is still to be taken is never deleted, as a list's delete keeps it: the server
    // would refuse it.
    if (HasRewardToTake(id)) {
        if (game.Presenter().ShowToast)
            game.Presenter().ShowToast(Model::ToastTrait::NoDeleteMailWithItem, std::string(), std::string(),
                                       0);
        return;
    }
    Wire::Send(game.Net(), Routes::Mail::Delete, id);
    // The caller gives only an id, so each category is searched for it.
    for (auto& [category, list] : mails)
        if (list.contains(id)) RemoveMail(list, id);
}

// False for an id that is not in the store, so such a delete still goes to the server.
bool MailController::HasRewardToTake(int64_t id) const {
    const auto mail = Find(id);
    return mail && HasUntakenReward(*mail);
}

void MailController::DeleteList(const std::vector<int64_t>& mailIds) {
    std::vector<int64_t> idsExceptRewardMail;
    bool keptReward = false;
    // One mail with a reward does not hold up the rest: of ids 1, 2 and 3, with a reward left in
    // 2, ids 1 and 3 are deleted. A single toast covers all that were kept.
    for (const int64_t id : mailIds) {
        if (HasRewardToTake(id))
            keptReward = true;
        else
            idsExceptRewardMail.push_back(id);
    }
    if (keptReward && game.Presenter().ShowToast)
        game.Presenter().ShowToast(Model::ToastTrait::NoDeleteMailWithItem, std::string(), std::string(), 0);
    Wire::Send(game.Net(), Routes::Mail::DeleteList, idsExceptRewardMail);
    for (auto& [category, list] : mails) {
        // Keys are gathered first because RemoveMail erases from this dictionary, which would
        // invalidate the iterator of a loop still running over it.
        std::vector<int64_t> keys;
        for (const auto& [key, mail] : list)
            if (mail && std::find(idsExceptRewardMail.begin(), idsExceptRewardMail.end(), mail->ID()) !=
                            idsExceptRewardMail.end())
                keys.push_back(key);
        for (const int64_t key : keys)
            RemoveMail(list, key);
    }
}

void MailController::DeleteByWeek(int32_t week) {
    // The server takes a clean-up of up to ten years.
    if (week < 0 || week > Model::Mails::Mail::MaxDeleteWeeks) throw ArgumentOutOfRangeException("week");
    Wire::Send(game.Net(), Routes::Mail::DeleteByWeek, week);
    const auto& user = User();
    if (!user) return;
    // A span longer than the clock has run keeps every mail.
    constexpr int64_t weekTicks = 7 * TimeSpan::TicksPerDay;
    const DateTime now = user->Now();
    // Compares whole weeks so that the subtraction below cannot go under zero. On a clock that has
    // run two and a half weeks, 2 passes and leaves half a week, while 3 returns. The server has
    // had its message by then.
    if (week > now.Ticks() / weekTicks) return;
    const int64_t span = static_cast<int64_t>(week) * weekTicks;
    const DateTime cutOff = DateTime(now.Ticks() - span);
    for (auto& [category, list] : mails) {
        std::vector<int64_t> keys;
        // Strictly older than the cut-off: for two weeks, a mail sent 15 days ago goes and one
        // sent exactly 14 days ago stays. Mails with a reward still to take are kept at any age.
        for (const auto& [key, mail] : list)
            if (mail && mail->SendTime() < cutOff && !HasUntakenReward(*mail)) keys.push_back(key);
        for (const int64_t key : keys)
            RemoveMail(list, key);
    }
}

// ---- The store ----

MailController::MailPtr MailController::Find(int64_t id) const {
    for (const auto& [category, list] : mails) {
        const auto found = list.find(id);
        // A null entry does not end the search; the remaining categories are still tried.
        if (found != list.end() && found->second) return found->second;
    }
    return nullptr;
}

MailController::MailList MailController::GetCategoryMails(MailCategory category) const {
    MailList list;
    // Unread is gathered from all slots by mail status, not from the table of counts. It sees only
    // loaded mails, so it can hold fewer than GetUnreadCounts reports.
    if (category == MailCategory::Unread) {
        for (const auto& [each, mailsOfCategory] : mails)
            for (const auto& [id, mail] : mailsOfCategory)
                if (mail && mail->ReceiverStatus() == MailStatus::None) list.push_back(mail);
        return list;
    }
    const auto found = mails.find(category);
    if (found == mails.end()) return list;
    for (const auto& [id, mail] : found->second)
        if (mail) list.push_back(mail);
    return list;
}

int32_t MailController::GetUnreadCounts() const {
    // Summed in 64 bits and capped: two counts of 2000000000 return 2147483647 instead of wrapping
    // to a negative number.
    int64_t sum = 0;
    for (const auto& [category, count] : unreadMailCounts)
        sum += count;
    return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

int32_t MailController::GetUnreadCount(MailCategory category) const {
    const auto found = unreadMailCounts.find(category);
    return found == unreadMailCounts.end() ? 0 : found->second;
}

void MailController::ReadMail(Mail& mail) {
    // Only the first read of a mail gets past this, so it lowers the count once at most. Nothing
    // is sent from here; telling the server is up to the callers.
    if (mail.ReceiverStatus() != MailStatus::None) return;
    mail.SetReceiverStatus(MailStatus::Read);
    const auto found = unreadMailCounts.find(mail.Category());
    // A count already at 0 stays there, and no event is raised since nothing changed.
    if (found == unreadMailCounts.end() || found->second <= 0) return;
    --found->second;
    // The badges that show the counts (the HUD's, the mail box's) follow the lowered count at once.
    OnUpdateUnreadCountHandler.Raise();
}

void MailController::RemoveMail(MailDictionary& mailList, int64_t mailID) {
    const auto found = mailList.find(mailID);
    if (found == mailList.end()) return;
    // An unread mail is marked as read before it goes, otherwise the count would still include it.
    // This can raise the count event while the mail is still in the dictionary, so a handler must
    // not erase that entry: the iterator is used again below.
    if (found->second) ReadMail(*found->second);
    mailList.erase(found);
}

MailController::ScoutedGroups MailController::ScoutedMailIDList() const {
    ScoutedGroups groups;
    const auto scout = mails.find(MailCategory::Scout);
    if (scout == mails.end()) return groups;
    for (const auto& [id, mail] : scout->second) {
        // Only mails that carry a scout report are grouped. A report without a user name goes into
        // the group with the empty name.
        if (!mail || !mail->ScoutedReport()) continue;
        const std::string name = mail->ScoutedReport()->ScoutUserName().value_or(std::string());
        // Groups keep the order in which their names are first met. Mails 4, 6 and 9 from A, B and
        // A, met in that order, give A with 4 and 9, then B with 6.
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == name; });
        if (group == groups.end()) {
            groups.emplace_back(name, std::vector<int64_t>());
            // The iterator is taken afresh because emplace_back may move the storage, and the old
            // one stood at the end anyway.
            group = std::prev(groups.end());
        }
        group->second.push_back(id);
    }
    return groups;
}

void MailController::NotifyScoutMail(int32_t userID, Model::World::Coordinate coordinate, int64_t mailID,
                                     DateTime sendTime) {
    // Passes the notice to the presenter and leaves the store and counts alone. The coordinate
    // comes before the user id here, the reverse of the notice's own order.
    if (game.Presenter().UpdateScoutMail)
        game.Presenter().UpdateScoutMail(coordinate, userID, mailID, sendTime);
}

} // namespace Tarnwick::Skarvo::Client::Controller
