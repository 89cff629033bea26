/*
 * Defines the mail record that the mail box works on, together with the read states and display
 * traits. A mail pairs an envelope of IDs, states, times and reward with a separately allocated
 * MailContent, and the body accessors reach through to that object. Those accessors and
 * GetContentTrait dereference the body without a test, so it must exist for the whole life of the
 * mail. Fields offers the members by name to a visitor and has to be kept in step with them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeSpan.h"
#include "data/Reward.h"
#include "data/TrackedObject.h"
#include "model/records/MailCategory.h"
#include "model/records/MailContent.h"

namespace Tarnwick::Skarvo::Model::Mails {

// Kept twice in a mail, once for the sender and once for the receiver, so the two sides can
// differ.
enum class MailStatus : int32_t { None = 0, Read = 1 };

// How the mail box shows a System or Alliance mail.
enum class MailContentTrait : int32_t {
    // Also the answer for System mails with an unlisted title and for mails of the remaining
    // categories.
    None = 0,
    AllianceInvitation = 1,
    AllianceStatus = 2,
    Auction = 3,
    ThroneTitle = 4,
    ThroneGift = 5,
};

// One mail of a player's mail box: sender and receiver, category, read state, send and expiry time, an
// optional reward and the body. The factories (Create...) build complete mails from records; they are the
// server's half of the shared rules and nothing in the client calls them.
class Mail : public TrackedObject<Mail> {
public:
    static constexpr std::string_view TypeName = "Mail";
    using TextList = Mails::SystemNotice::TextList;

    // A constant in ticks, 28 times one day's worth; the constructor adds it to the send time.
    static constexpr TimeSpan DefaultExpireInterval = TimeSpan::FromTicks(28 * TimeSpan::TicksPerDay);
    // The most weeks a clean-up of old mails may name (ten years); the mail box offers one to four.
    static constexpr int32_t MaxDeleteWeeks = 520;
    // Chosen for Hunt and Dungeon mails in place of the default interval.
    static constexpr TimeSpan MonsterMailExpireInterval = TimeSpan::FromTicks(TimeSpan::TicksPerDay);

    // An empty mail with an empty body.
    Mail() : content(std::make_shared<MailContent>()) {}
    // Hunt and Dungeon mails expire a day after sending, every other category 28 days after.
    Mail(MailCategory category, int32_t receiverID, DateTime sendTime,
         std::shared_ptr<const Model::Reward> reward);
    // Three int32_t values stand next to each other here: sender, sender's model number, receiver.
    // Swapping them compiles without complaint, so check the order at each call.
    Mail(MailCategory category, int32_t senderID, int32_t senderModelNumber, int32_t receiverID,
         DateTime sendTime, std::shared_ptr<const Model::Reward> reward);

    // Stays 0 until SetID is called; neither the constructors nor the factories assign one.
    int64_t ID() const { return id; }
    void SetID(int64_t value) { id = value; }
    int32_t SenderID() const { return senderID; }
    // Empty until set: the factories that take a sender record the ID and model number but not the
    // name.
    const std::optional<std::string>& SenderName() const { return senderName; }
    void SetSenderName(std::optional<std::string> value) { senderName = std::move(value); }
    int32_t ReceiverID() const { return receiverID; }
    void SetReceiverID(int32_t value) { receiverID = value; }
    // There is no setter, since the category also decided the expiry when the mail was built.
    MailCategory Category() const { return category; }
    MailStatus SenderStatus() const { return senderStatus; }
    void SetSenderStatus(MailStatus value) { senderStatus = value; }
    MailStatus ReceiverStatus() const { return receiverStatus; }
    void SetReceiverStatus(MailStatus value) { receiverStatus = value; }
    DateTime SendTime() const { return sendTime; }
    // Does not move the expiry, which was worked out from the old send time; call SetExpireTime as
    // well if it should follow.
    void SetSendTime(DateTime value) { sendTime = value; }
    DateTime ExpireTime() const { return expireTime; }
    void SetExpireTime(DateTime value) { expireTime = value; }
    // Null when the mail brings no reward. The accessor hides the type of the same name within the
    // class, hence the spelling Model::Reward.
    const std::shared_ptr<const Model::Reward>& Reward() const { return reward; }
    bool IsRewardReceived() const { return isRewardReceived; }
    // Changes the mark alone; the reward stays attached to the mail.
    void SetIsRewardReceived(bool value) { isRewardReceived = value; }
    int32_t IconIndex() const { return iconIndex; }
    // The pointer cannot be replaced through this accessor, but the body behind it can be changed,
    // even when the mail is const.
    const std::shared_ptr<MailContent>& Content() const { return content; }

    // The body slots; null when that kind is not the body.
    const std::shared_ptr<Mails::SystemNotice>& SystemNotice() const { return content->systemNotice; }
    // The Mails:: prefix is needed because the accessor has the name of its type; inside the class
    // the bare name would mean the function.
    const std::shared_ptr<Mails::UserMessage>& UserMessage() const { return content->userMessage; }
    const std::shared_ptr<Mails::AllianceInvitationNotice>& AllianceInvitationNotice() const {
        return content->allianceInvitationNotice;
    }
    // Has the same type as SystemNotice but its own slot, so an Alliance mail answers here and
    // returns null there.
    const std::shared_ptr<Mails::SystemNotice>& AllianceStatusMessage() const {
        return content->allianceStatusMessage;
    }
    // Found in mails of the Message category, next to UserMessage; test which of the two is
    // non-null.
    const std::shared_ptr<CaptiveReturnedMessage>& CaptiveReturnedNotice() const {
        return content->captiveReturnedNotice;
    }
    // What a scout learned about a target. ScoutedReport is the other side, the word to the player
    // who was scouted.
    const std::shared_ptr<Mails::ScoutReport>& ScoutReport() const { return content->scoutReport; }
    const std::shared_ptr<Mails::HuntingReport>& HuntingReport() const { return content->huntingReport; }
    const std::shared_ptr<Mails::BattleReport>& BattleReport() const { return content->battleReport; }
    const std::shared_ptr<Mails::DungeonReport>& DungeonReport() const { return content->dungeonReport; }
    const std::shared_ptr<Mails::HellGateReport>& HellGateReport() const { return content->hellGateReport; }
    const std::shared_ptr<Mails::ScoutedReport>& ScoutedReport() const { return content->scoutedReport; }

    // By the notice title for System mails, by the filled slot for Alliance mails, None otherwise. A System
    // mail without a notice counts as None.
    MailContentTrait GetContentTrait() const;
    // Touches the receiver's state and leaves the sender's alone. Calling it again changes
    // nothing.
    void ReadMail() { receiverStatus = MailStatus::Read; }

    // Filed under Battle, so such a mail is known by its slot and not by its category.
    static std::shared_ptr<Mail> CreateHellGateReport(int32_t receiverID, DateTime sendTime,
                                                      const Mails::HellGateReport& report);
    static std::shared_ptr<Mail> CreateBattleReport(int32_t receiverID, DateTime sendTime,
                                                    const Mails::BattleReport& report);
    // The caller may keep its own pointer to the result; the mail takes a pointer by value.
    static std::shared_ptr<Mail> CreateHuntingReport(int32_t receiverID, DateTime sendTime, int64_t battleID,
                                                     std::shared_ptr<World::BattleResult> result,
                                                     World::Coordinate coordinate, int32_t rewardExp);
    static std::shared_ptr<Mail> CreateDungeonReport(int32_t receiverID, DateTime sendTime,
                                                     const World::Tile& tile, const World::March& march);
    // The notice to `scoutedUser` that `scoutUser` scouted him: the scout's name, alliance, castle level,
    // city and watchtower level, and the scouted player's name and city.
    static std::shared_ptr<Mail> CreateScoutedReport(int32_t receiverID, DateTime sendTime,
                                                     const User& scoutUser, const User& scoutedUser);
    // This form is for a player's city; the next two cover plantations and alliance buildings and
    // take flag numbers as well.
    static std::shared_ptr<Mail> CreateUserCityScoutReport(int32_t receiverID, DateTime sendTime,
                                                           int32_t watchableLevel, const User& user,
                                                           const Mails::ScoutReport::Users& reinforcements);
    static std::shared_ptr<Mail>
    CreatePlantationScoutReport(int32_t receiverID, DateTime sendTime, int32_t watchableLevel,
                                int32_t tileFamilyID,
                                const std::vector<std::shared_ptr<World::March>>& marches,
                                const Mails::ScoutReport::Users& reinforcements, int32_t flagShapeID,
                                int32_t flagColorID, int32_t flagMarkID);
    // Differs from the plantation form in taking the tile itself, where that one takes a tile
    // family and the marches.
    static std::shared_ptr<Mail>
    CreateAllianceBuildingScoutReport(int32_t receiverID, DateTime sendTime, int32_t watchableLevel,
                                      const World::Tile& tile,
                                      const Mails::ScoutReport::Users& reinforcements, int32_t flagShapeID,
                                      int32_t flagColorID, int32_t flagMarkID);
    // Sent to `user` at the march's end time; he sees as much as his scout-information value allows.
    static std::shared_ptr<Mail>
    CreateThronePostScoutReport(const World::Tile& tile, const User& user, const World::March& march,
                                const Dictionary<int32_t, std::shared_ptr<User>>& users,
                                const AllianceComponents::AllianceFlagComponent& flagPreset);
    // Stamped with the current time, so there is no sendTime argument; the expiry is 28 days from
    // the call.
    static std::shared_ptr<Mail> CreateAllianceInvitationNotice(int32_t senderID, int32_t senderModelNumber,
                                                                int32_t receiverID, const Alliance& alliance);
    // Here the caller supplies the send time, and the expiry follows from it.
    static std::shared_ptr<Mail> CreateUserMessage(int32_t senderID, int32_t senderModelNumber,
                                                   int32_t receiverID, DateTime sendTime, std::string title,
                                                   std::string content);
    static std::shared_ptr<Mail> CreateCaptiveReturnedNotice(int32_t senderID, int32_t senderModelNumber,
                                                             int32_t receiverID,
                                                             CaptiveReturnedMessage::MailType type,
                                                             std::string message, int32_t heroFamilyID);
    // An absent argument list is stored as null and an empty one as an empty list; both read back
    // as an empty translated list. A null reward makes a plain message.
    static std::shared_ptr<Mail>
    CreateSystemMessage(int32_t senderID, int32_t senderModelNumber, int32_t receiverID, std::string title,
                        std::string content, std::shared_ptr<const Model::Reward> reward,
                        std::optional<TextList> titleArgumentList,
                        std::optional<TextList> contentArgumentList, bool setAsReceived);
    // Differs from CreateSystemMessage in having no sender and no received flag, so its reward
    // always starts as not received.
    static std::shared_ptr<Mail> CreateEventMessage(int32_t receiverID, std::string title,
                                                    std::string content,
                                                    std::shared_ptr<const Model::Reward> reward,
                                                    std::optional<TextList> titleArgumentList,
                                                    std::optional<TextList> contentArgumentList);
    // The one argument list fills in the body; the title takes no arguments.
    static std::shared_ptr<Mail> CreateAllianceStatusMessage(int32_t senderID, int32_t senderModelNumber,
                                                             int32_t receiverID, std::string title,
                                                             std::string content,
                                                             std::shared_ptr<const Model::Reward> reward,
                                                             std::optional<TextList> argumentList);

    // Self is a template parameter so that the same list serves a const mail for reading and a
    // mutable one for filling. A member missing from this list is never seen by a visitor, so add
    // new members here too.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("id", self.id);
        v("senderID", self.senderID);
        v("senderName", self.senderName);
        v("receiverID", self.receiverID);
        v("category", self.category);
        v("senderStatus", self.senderStatus);
        v("receiverStatus", self.receiverStatus);
        v("sendTime", self.sendTime);
        // Handed over as a stored value: visiting does not run the expiry rule of the constructor
        // again.
        v("expireTime", self.expireTime);
        v("reward", self.reward);
        v("isRewardReceived", self.isRewardReceived);
        v("iconIndex", self.iconIndex);
        v("content", self.content);
    }

    int64_t id = 0;
    int32_t senderID = 0;
    std::optional<std::string> senderName;
    int32_t receiverID = 0;
    // The value of a default-made mail. It names a view of the mail box and no real category, so
    // the field has to be filled before the mail can be sorted.
    MailCategory category = MailCategory::Unread;
    MailStatus senderStatus = MailStatus::None;
    MailStatus receiverStatus = MailStatus::None;
    DateTime sendTime;
    DateTime expireTime;
    // The pointee is const, so one reward can be shared by many mails and none of them can alter
    // it.
    std::shared_ptr<const Model::Reward> reward;
    // Kept apart from the reward pointer, so a mail can still show its reward after it was
    // received.
    bool isRewardReceived = false;
    // Holds the sender's model number; 0 when the mail was made without a sender.
    int32_t iconIndex = 0;
    // Never null: every constructor makes one.
    std::shared_ptr<MailContent> content;
};

} // namespace Tarnwick::Skarvo::Model::Mails
