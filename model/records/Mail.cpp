/*
 * Builds complete mails from game records and sorts finished ones for display. Each Create...
 * factory goes through one of the two filling constructors, which set category, times, reward and
 * an empty body, and then fills a single body slot from its arguments. The category alone does not
 * tell which slot that is: Battle, Scout, Alliance and Message each cover two kinds of body, so a
 * reader has to test the slots. GetContentTrait goes by category first, then by the notice's title
 * key or the filled slot. The rest gathers an alliance's details for an invitation and translates
 * a notice's arguments.
 */
#include "model/records/Mail.h"

#include <utility>

#include "core/TimeHelper.h"
#include "data/Translator.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"

namespace Tarnwick::Skarvo::Model::Mails {

// Names, counts and power are taken as values, so a later change in the alliance does not reach an
// invitation already made. The flag is the exception: the notice holds the alliance's own
// component, and changes made to that component show here too.
AllianceInvitationNotice::AllianceInvitationNotice(const Alliance& alliance)
    : allianceID(alliance.ID()), allianceName(alliance.General().Name()),
      allianceShortName(alliance.General().ShortName()), flag(alliance.FlagShared()), power(alliance.Power()),
      memberCount(alliance.Member().Members().Count()), maxMemberCount(alliance.Member().MaxMemberCount()),
      languageCode(alliance.General().LanguageCode()) {
    // An alliance may have no master at this point; the three fields then keep their defaults: no
    // name, level 0 and model number 0.
    if (const auto master = alliance.Member().Master()) {
        masterName = master->UserName();
        masterLevel = master->LordLevel();
        masterModelNumber = master->IconIndex();
    }
}

// Gives one result per stored entry, in the same order, so the nth translation still belongs to
// the nth format argument.
SystemNotice::TextList SystemNotice::Translated(const std::shared_ptr<TextList>& list) {
    TextList translated;
    // Has to come before the size is read, because Held stores null for a list given as absent.
    if (!list) return translated;
    translated.reserve(list->size());
    for (const auto& entry : *list)
        translated.push_back(Localization::Translator::Get(entry));
    return translated;
}

// The sender version delegates here, so this is the one place where a filled mail gets its expiry.
// The body is made fresh for each mail and starts with all slots empty; the caller fills one
// afterwards.
Mail::Mail(MailCategory category, int32_t receiverID, DateTime sendTime,
           std::shared_ptr<const Model::Reward> reward)
    : receiverID(receiverID), category(category), sendTime(sendTime), reward(std::move(reward)),
      content(std::make_shared<MailContent>()) {
    // With a send time of noon on day 1, a Hunt or Dungeon mail runs until noon on day 2 and a
    // Battle or Scout mail until noon on day 29. A new category gets the long interval unless it
    // is named here.
    const bool monster = category == MailCategory::Hunt || category == MailCategory::Dungeon;
    expireTime = sendTime.Add(monster ? MonsterMailExpireInterval : DefaultExpireInterval);
}

// Delegating keeps the expiry rule in one constructor. A delegating constructor cannot initialise
// members itself, which is why the sender's fields are assigned in the body.
Mail::Mail(MailCategory category, int32_t senderID, int32_t senderModelNumber, int32_t receiverID,
           DateTime sendTime, std::shared_ptr<const Model::Reward> reward)
    : Mail(category, receiverID, sendTime, std::move(reward)) {
    // The parameter hides the member of the same name; without this-> the parameter would be
    // assigned to itself and the mail would keep sender 0.
    this->senderID = senderID;
    iconIndex = senderModelNumber;
}

// Compares the stored title key, not the translated text, so the answer is the same in every
// language. The keys must match exactly: a System mail titled "BiddingSuccess" gives Auction,
// while the same title on an Event mail gives None, because the category is tested first.
MailContentTrait Mail::GetContentTrait() const {
    if (category == MailCategory::System) {
        // The title is optional even when the notice is present, so both are tested before the
        // dereference that follows.
        if (!content->systemNotice || !content->systemNotice->Title()) return MailContentTrait::None;
        const std::string& title = *content->systemNotice->Title();
        if (title == "BiddingSuccess") return MailContentTrait::Auction;
        // An appointment and its revocation share one trait; a caller that must tell them apart
        // has to look at the title itself.
        if (title == "UITextReportTitleAppointments" || title == "UITextReportTitleRevokedAppointments") {
            return MailContentTrait::ThroneTitle;
        }
        if (title == "UITextMailTitleKingsGift") return MailContentTrait::ThroneGift;
        return MailContentTrait::None;
    }
    if (category == MailCategory::Alliance) {
        // Were both slots filled, the status message would win. The factories fill one of them, so
        // the order does not matter for their mails.
        if (content->allianceStatusMessage) return MailContentTrait::AllianceStatus;
        if (content->allianceInvitationNotice) return MailContentTrait::AllianceInvitation;
    }
    return MailContentTrait::None;
}

// The mail holds its own copy of the report record, so the caller may go on using or changing the
// one it passed in.
std::shared_ptr<Mail> Mail::CreateHellGateReport(int32_t receiverID, DateTime sendTime,
                                                 const Mails::HellGateReport& report) {
    // Shares the Battle category with ordinary battle reports; a non-null hellGateReport slot is
    // what marks this kind.
    auto mail = std::make_shared<Mail>(MailCategory::Battle, receiverID, sendTime, nullptr);
    mail->content->hellGateReport = std::make_shared<Mails::HellGateReport>(report);
    return mail;
}

// Copies the report as CreateHellGateReport does, so one record can serve for several mails, such
// as one for each side of a battle.
std::shared_ptr<Mail> Mail::CreateBattleReport(int32_t receiverID, DateTime sendTime,
                                               const Mails::BattleReport& report) {
    auto mail = std::make_shared<Mail>(MailCategory::Battle, receiverID, sendTime, nullptr);
    mail->content->battleReport = std::make_shared<Mails::BattleReport>(report);
    return mail;
}

std::shared_ptr<Mail> Mail::CreateHuntingReport(int32_t receiverID, DateTime sendTime, int64_t battleID,
                                                std::shared_ptr<World::BattleResult> result,
                                                World::Coordinate coordinate, int32_t rewardExp) {
    // The category also shortens the mail's life: Hunt gets the one-day expiry in the constructor.
    auto mail = std::make_shared<Mail>(MailCategory::Hunt, receiverID, sendTime, nullptr);
    // The battle result is passed on by moving the pointer, so no copy of the result is made here.
    mail->content->huntingReport =
        std::make_shared<Mails::HuntingReport>(battleID, std::move(result), coordinate, rewardExp);
    return mail;
}

std::shared_ptr<Mail> Mail::CreateDungeonReport(int32_t receiverID, DateTime sendTime,
                                                const World::Tile& tile, const World::March& march) {
    // Dungeon is the other category with the one-day expiry.
    auto mail = std::make_shared<Mail>(MailCategory::Dungeon, receiverID, sendTime, nullptr);
    mail->content->dungeonReport = std::make_shared<Mails::DungeonReport>(tile, march);
    return mail;
}

// The receiver is not taken from scoutedUser; the caller passes the ID separately and has to make
// the two agree.
std::shared_ptr<Mail> Mail::CreateScoutedReport(int32_t receiverID, DateTime sendTime, const User& scoutUser,
                                                const User& scoutedUser) {
    // Lies under Scout like the scout's own reports but fills scoutedReport, so code that opens a
    // Scout mail must check both slots.
    auto mail = std::make_shared<Mail>(MailCategory::Scout, receiverID, sendTime, nullptr);
    mail->content->scoutedReport = std::make_shared<Mails::ScoutedReport>(
        scoutUser.General().Name(), scoutUser.Alliance().AllianceID(), scoutUser.City().CastleLevel(),
        scoutUser.World().CityLocation(), scoutUser.City().GetCurrentLevel(BuildingTrait::Watchtower),
        scoutedUser.General().Name(), scoutedUser.World().CityLocation());
    return mail;
}

std::shared_ptr<Mail> Mail::CreateUserCityScoutReport(int32_t receiverID, DateTime sendTime,
                                                      int32_t watchableLevel, const User& user,
                                                      const Mails::ScoutReport::Users& reinforcements) {
    auto mail = std::make_shared<Mail>(MailCategory::Scout, receiverID, sendTime, nullptr);
    // The argument types choose the ScoutReport constructor: a user here, a tile family with
    // marches for a plantation, a tile for an alliance building or the throne post.
    mail->content->scoutReport = std::make_shared<Mails::ScoutReport>(watchableLevel, user, reinforcements);
    return mail;
}

std::shared_ptr<Mail>
Mail::CreatePlantationScoutReport(int32_t receiverID, DateTime sendTime, int32_t watchableLevel,
                                  int32_t tileFamilyID,
                                  const std::vector<std::shared_ptr<World::March>>& marches,
                                  const Mails::ScoutReport::Users& reinforcements, int32_t flagShapeID,
                                  int32_t flagColorID, int32_t flagMarkID) {
    auto mail = std::make_shared<Mail>(MailCategory::Scout, receiverID, sendTime, nullptr);
    // The three flag numbers are neighbouring integers, so a swapped pair would still compile;
    // keep shape, colour, mark in that order.
    mail->content->scoutReport = std::make_shared<Mails::ScoutReport>(
        watchableLevel, tileFamilyID, marches, reinforcements, flagShapeID, flagColorID, flagMarkID);
    return mail;
}

std::shared_ptr<Mail> Mail::CreateAllianceBuildingScoutReport(int32_t receiverID, DateTime sendTime,
                                                              int32_t watchableLevel, const World::Tile& tile,
                                                              const Mails::ScoutReport::Users& reinforcements,
                                                              int32_t flagShapeID, int32_t flagColorID,
                                                              int32_t flagMarkID) {
    auto mail = std::make_shared<Mail>(MailCategory::Scout, receiverID, sendTime, nullptr);
    mail->content->scoutReport = std::make_shared<Mails::ScoutReport>(watchableLevel, tile, reinforcements,
                                                                      flagShapeID, flagColorID, flagMarkID);
    return mail;
}

// Unlike the other scout factories, this one takes neither receiver nor time as arguments and
// derives both from the scouting user and his march.
std::shared_ptr<Mail>
Mail::CreateThronePostScoutReport(const World::Tile& tile, const User& user, const World::March& march,
                                  const Dictionary<int32_t, std::shared_ptr<User>>& users,
                                  const AllianceComponents::AllianceFlagComponent& flagPreset) {
    // The expiry also counts from the march's end, not from the moment this mail is built.
    auto mail = std::make_shared<Mail>(MailCategory::Scout, user.ID(), march.EndTime(), nullptr);
    // The first argument stands where the other scout factories pass watchableLevel; here it is
    // read from the user's status when the mail is made.
    mail->content->scoutReport = std::make_shared<Mails::ScoutReport>(
        user.Status().GetFinalValue(ModifierTrait::ScoutInfo), tile, users, flagPreset);
    return mail;
}

std::shared_ptr<Mail> Mail::CreateAllianceInvitationNotice(int32_t senderID, int32_t senderModelNumber,
                                                           int32_t receiverID, const Alliance& alliance) {
    auto mail = std::make_shared<Mail>(MailCategory::Alliance, senderID, senderModelNumber, receiverID,
                                       TimeHelper::Now(), nullptr);
    // With this slot filled and allianceStatusMessage empty, GetContentTrait answers
    // AllianceInvitation.
    mail->content->allianceInvitationNotice = std::make_shared<Mails::AllianceInvitationNotice>(alliance);
    return mail;
}

std::shared_ptr<Mail> Mail::CreateUserMessage(int32_t senderID, int32_t senderModelNumber, int32_t receiverID,
                                              DateTime sendTime, std::string title, std::string content) {
    auto mail = std::make_shared<Mail>(MailCategory::Message, senderID, senderModelNumber, receiverID,
                                       sendTime, nullptr);
    // The strings are moved into the message as given; unlike a system notice, it has no argument
    // lists to translate.
    mail->content->userMessage = std::make_shared<Mails::UserMessage>(std::move(title), std::move(content));
    return mail;
}

std::shared_ptr<Mail> Mail::CreateCaptiveReturnedNotice(int32_t senderID, int32_t senderModelNumber,
                                                        int32_t receiverID,
                                                        CaptiveReturnedMessage::MailType type,
                                                        std::string message, int32_t heroFamilyID) {
    // Uses the Message category, as players' messages do, so the filled slot separates the two
    // kinds; GetContentTrait gives None for both.
    auto mail = std::make_shared<Mail>(MailCategory::Message, senderID, senderModelNumber, receiverID,
                                       TimeHelper::Now(), nullptr);
    mail->content->captiveReturnedNotice =
        std::make_shared<CaptiveReturnedMessage>(type, std::move(message), heroFamilyID);
    return mail;
}

std::shared_ptr<Mail> Mail::CreateSystemMessage(int32_t senderID, int32_t senderModelNumber,
                                                int32_t receiverID, std::string title, std::string content,
                                                std::shared_ptr<const Model::Reward> reward,
                                                std::optional<TextList> titleArgumentList,
                                                std::optional<TextList> contentArgumentList,
                                                bool setAsReceived) {
    auto mail = std::make_shared<Mail>(MailCategory::System, senderID, senderModelNumber, receiverID,
                                       TimeHelper::Now(), std::move(reward));
    // The title passed here is the key GetContentTrait looks at: "UITextMailTitleKingsGift" makes
    // the mail a ThroneGift.
    mail->content->systemNotice = std::make_shared<Mails::SystemNotice>(
        std::move(title), std::move(content), std::move(titleArgumentList), std::move(contentArgumentList));
    // Lets a mail carry a reward that already counts as received; with false the reward is still
    // open.
    mail->isRewardReceived = setAsReceived;
    return mail;
}

std::shared_ptr<Mail> Mail::CreateEventMessage(int32_t receiverID, std::string title, std::string content,
                                               std::shared_ptr<const Model::Reward> reward,
                                               std::optional<TextList> titleArgumentList,
                                               std::optional<TextList> contentArgumentList) {
    // No sender is given, so sender ID and icon index stay 0.
    auto mail = std::make_shared<Mail>(MailCategory::Event, receiverID, TimeHelper::Now(), std::move(reward));
    // Event mails use the same slot as System mails, so a filled systemNotice does not prove that
    // the category is System.
    mail->content->systemNotice = std::make_shared<Mails::SystemNotice>(
        std::move(title), std::move(content), std::move(titleArgumentList), std::move(contentArgumentList));
    return mail;
}

std::shared_ptr<Mail> Mail::CreateAllianceStatusMessage(int32_t senderID, int32_t senderModelNumber,
                                                        int32_t receiverID, std::string title,
                                                        std::string content,
                                                        std::shared_ptr<const Model::Reward> reward,
                                                        std::optional<TextList> argumentList) {
    auto mail = std::make_shared<Mail>(MailCategory::Alliance, senderID, senderModelNumber, receiverID,
                                       TimeHelper::Now(), std::move(reward));
    // The arguments belong to the body alone. The title list is stored as null, and
    // TitleArgumentList then returns an empty list.
    mail->content->allianceStatusMessage = std::make_shared<Mails::SystemNotice>(
        std::move(title), std::move(content), std::nullopt, std::move(argumentList));
    return mail;
}

} // namespace Tarnwick::Skarvo::Model::Mails
