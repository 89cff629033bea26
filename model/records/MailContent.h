/*
 * Holds the body of a mail as a set of nullable pointers, one for each kind of body, so the
 * non-null slot tells what the mail contains. Nothing here enforces that a single slot is filled:
 * the code that builds or fills the object has to keep to it. Fields passes the slots by name to a
 * visitor, for reading or for filling.
 */
#pragma once

#include <memory>
#include <string_view>

#include "model/records/BattleReport.h"
#include "model/records/MailNotices.h"
#include "model/records/ScoutReport.h"

namespace Tarnwick::Skarvo::Model::Mails {

// The body of a mail: one of eleven slots, of which the server fills one. An absent field leaves its slot
// empty.
class MailContent {
public:
    static constexpr std::string_view TypeName = "MailContent";

    // Serves Event mails as well as System mails; the category in the mail tells them apart.
    const std::shared_ptr<Mails::SystemNotice>& SystemNotice() const { return systemNotice; }
    // Like the other setters, fills its own slot and leaves the rest as they are. To change the
    // kind of body, set the old slot to null too.
    void SetSystemNotice(std::shared_ptr<Mails::SystemNotice> value) { systemNotice = std::move(value); }
    const std::shared_ptr<Mails::UserMessage>& UserMessage() const { return userMessage; }
    void SetUserMessage(std::shared_ptr<Mails::UserMessage> value) { userMessage = std::move(value); }
    const std::shared_ptr<Mails::AllianceInvitationNotice>& AllianceInvitationNotice() const {
        return allianceInvitationNotice;
    }
    void SetAllianceInvitationNotice(std::shared_ptr<Mails::AllianceInvitationNotice> value) {
        allianceInvitationNotice = std::move(value);
    }
    // Same type as the system notice but a separate slot, which is how GetContentTrait recognises
    // an alliance's status mail.
    const std::shared_ptr<Mails::SystemNotice>& AllianceStatusMessage() const {
        return allianceStatusMessage;
    }
    void SetAllianceStatusMessage(std::shared_ptr<Mails::SystemNotice> value) {
        allianceStatusMessage = std::move(value);
    }
    const std::shared_ptr<CaptiveReturnedMessage>& CaptiveReturnedNotice() const {
        return captiveReturnedNotice;
    }
    void SetCaptiveReturnedNotice(std::shared_ptr<CaptiveReturnedMessage> value) {
        captiveReturnedNotice = std::move(value);
    }
    // The scout's findings, whereas ScoutedReport goes to the player who was scouted; both travel
    // in Scout mails.
    const std::shared_ptr<Mails::ScoutReport>& ScoutReport() const { return scoutReport; }
    void SetScoutReport(std::shared_ptr<Mails::ScoutReport> value) { scoutReport = std::move(value); }
    const std::shared_ptr<Mails::HuntingReport>& HuntingReport() const { return huntingReport; }
    void SetHuntingReport(std::shared_ptr<Mails::HuntingReport> value) { huntingReport = std::move(value); }
    const std::shared_ptr<Mails::BattleReport>& BattleReport() const { return battleReport; }
    void SetBattleReport(std::shared_ptr<Mails::BattleReport> value) { battleReport = std::move(value); }
    const std::shared_ptr<Mails::DungeonReport>& DungeonReport() const { return dungeonReport; }
    void SetDungeonReport(std::shared_ptr<Mails::DungeonReport> value) { dungeonReport = std::move(value); }
    // Travels in Battle mails, as BattleReport does, so a reader of that category tests both
    // slots.
    const std::shared_ptr<Mails::HellGateReport>& HellGateReport() const { return hellGateReport; }
    void SetHellGateReport(std::shared_ptr<Mails::HellGateReport> value) {
        hellGateReport = std::move(value);
    }
    const std::shared_ptr<Mails::ScoutedReport>& ScoutedReport() const { return scoutedReport; }
    void SetScoutedReport(std::shared_ptr<Mails::ScoutedReport> value) { scoutedReport = std::move(value); }

    // A new slot needs its line here as well as its member and accessors, or visitors will pass it
    // over.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("systemNotice", self.systemNotice);
        v("userMessage", self.userMessage);
        v("allianceInvitationNotice", self.allianceInvitationNotice);
        v("allianceStatusMessage", self.allianceStatusMessage);
        v("captiveReturnedNotice", self.captiveReturnedNotice);
        v("scoutReport", self.scoutReport);
        v("huntingReport", self.huntingReport);
        v("battleReport", self.battleReport);
        v("dungeonReport", self.dungeonReport);
        v("hellGateReport", self.hellGateReport);
        v("scoutedReport", self.scoutedReport);
    }

    // All slots start as null, so a new body has no kind until one is set. Copying a MailContent
    // copies the pointers, and both copies then share the same records.
    std::shared_ptr<Mails::SystemNotice> systemNotice;
    std::shared_ptr<Mails::UserMessage> userMessage;
    std::shared_ptr<Mails::AllianceInvitationNotice> allianceInvitationNotice;
    std::shared_ptr<Mails::SystemNotice> allianceStatusMessage;
    std::shared_ptr<CaptiveReturnedMessage> captiveReturnedNotice;
    std::shared_ptr<Mails::ScoutReport> scoutReport;
    std::shared_ptr<Mails::HuntingReport> huntingReport;
    std::shared_ptr<Mails::BattleReport> battleReport;
    std::shared_ptr<Mails::DungeonReport> dungeonReport;
    std::shared_ptr<Mails::HellGateReport> hellGateReport;
    std::shared_ptr<Mails::ScoutedReport> scoutedReport;
};

} // namespace Tarnwick::Skarvo::Model::Mails
