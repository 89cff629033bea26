#pragma once

// The client's copy of the player's mail box, one map of mails per mail category, and the server's unread
// counts per category. Loads a category or every unread mail, marks mails read, takes their rewards,
// deletes mails one at a time, in a list or by age (a mail whose reward is still to be taken is never
// deleted by a list or by age), and groups the mails that tell the player who scouted him. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/SafeEvent.h"
#include "model/records/MailCategory.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model {
class User;
}
namespace Tarnwick::Skarvo::Model::Mails {
class Mail;
struct UnreadMailCategory;
} // namespace Tarnwick::Skarvo::Model::Mails

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class MailController {
public:
    using MailCategory = Model::Mails::MailCategory;
    using MailPtr = std::shared_ptr<Model::Mails::Mail>;
    using MailList = std::vector<MailPtr>;
    // The mails of one category by id.
    using MailDictionary = std::map<int64_t, MailPtr>;
    using UnreadRows = std::vector<std::shared_ptr<Model::Mails::UnreadMailCategory>>;
    // One group per scouting player's name, in the order of the group's first mail.
    using ScoutedGroups = std::vector<std::pair<std::string, std::vector<int64_t>>>;

    explicit MailController(GameController& game);
    MailController(const MailController&) = delete;
    MailController& operator=(const MailController&) = delete;

    GameController& Game() const { return game; }
    const std::shared_ptr<Model::User>& User() const;
    // One entry for every category, never removed.
    std::map<MailCategory, MailDictionary>& Mails() { return mails; }
    const std::map<MailCategory, MailDictionary>& Mails() const { return mails; }

    // Requests: the completion applies the reply, then calls the callback (which may be empty).
    void UpdateCategroyUnreadCount(std::function<void()> callback);
    void UpdateCategoryMails(MailCategory category, std::function<void(MailList)> callback);
    void UpdateUnreadMails(std::function<void(MailList)> callback);
    // The reply mail, or null; the store is not changed.
    void ReadNow(int64_t id, std::function<void(MailPtr)> callback);

    // Sends: the store changes at once; ids that are not in the store still go out.
    void Read(int64_t id);
    // Marks the mails read on the server's answer, and grants the rewards not yet taken then, added into
    // one reward popup, then `done` runs (its caller's view shows the store again); a refused read changes
    // nothing.
    void ReadList(const std::vector<int64_t>& ids, std::function<void()> done = {});
    // Asks for a mail's reward and grants it on the answer (`done` then learns whether it was granted). A
    // mail whose reward was already taken asks nothing and grants nothing.
    void AcquireReward(int64_t id, std::function<void(bool granted)> done = {});
    // A mail whose reward is still to be taken is kept and nothing is sent, with the toast a list's delete
    // shows (NoDeleteMailWithItem).
    void Delete(int64_t id);
    void DeleteList(const std::vector<int64_t>& mailIds);
    // A week count below 0 or above Mail::MaxDeleteWeeks fails with ArgumentOutOfRangeException before
    // anything is sent.
    void DeleteByWeek(int32_t week);

    // The store.
    MailPtr Find(int64_t id) const;
    MailPtr Get(int64_t id) const { return Find(id); }
    // A category's mails in id order; for Unread every unread mail of every category.
    MailList GetCategoryMails(MailCategory category) const;
    int32_t GetUnreadCounts() const;
    int32_t GetUnreadCount(MailCategory category) const;
    // Marks an unread mail read and lowers its category's count (never below 0).
    void ReadMail(Model::Mails::Mail& mail);
    void RemoveMail(MailDictionary& mailList, int64_t mailID);
    ScoutedGroups ScoutedMailIDList() const;

    // Raised after the unread counts were refreshed from the server.
    SafeEvent<> OnUpdateUnreadCountHandler;

    // The unread counts of a reply: each row sets its category's count; the others keep theirs.
    void ApplyUnreadCounts(const UnreadRows& rows);
    // The handler of "mail/NotifyScoutMail".
    void NotifyScoutMail(int32_t userID, Model::World::Coordinate coordinate, int64_t mailID,
                         DateTime sendTime);

private:
    bool HasRewardToTake(int64_t id) const;
    void GrantRewards(const std::vector<MailPtr>& rewarded);

    GameController& game;
    std::map<MailCategory, MailDictionary> mails;
    std::map<MailCategory, int32_t> unreadMailCounts;
};

} // namespace Tarnwick::Skarvo::Client::Controller
