/*
 * Connects the social screens to the client by registering factories and openers, and by setting
 * callbacks that pass scout events to ScoutReportPreferences.
 */
#include "social/SocialScreens.h"

#include "controllers/GameController.h"
#include "hud/HudScreenFactories.h"
#include "social/chat/ChatPrivateLists.h"
#include "social/chat/UIChatPopupMenu.h"
#include "social/mail/MailBoxUIBind.h"
#include "social/reports/ReportReplay.h"
#include "social/reports/ScoutReportPreferences.h"

namespace Tarnwick::Skarvo::Client::SocialScreens {

void Register(HudScreenFactories& factories, ScreenOpeners& openers) {
    MailBoxUIBind::Register(factories);
    UIChatPopupMenu::Register(factories);
    UIChatBlockMenu::Register(openers);
    // Keeps the address of the caller's object, so openers must live for as long as replays can be
    // opened.
    ReportReplay::Openers() = &openers;
}

void InstallHooks(Controller::GameController& game) {
    game.Hooks().LoadScoutReportPreferences = [](int64_t userID) {
        // The id is narrowed from 64 to 32 bits and must fit in int32_t.
        ScoutReportPreferences::Instance()->Load(static_cast<int32_t>(userID));
    };
    game.Presenter().UpdateScoutMail = [](Model::World::Coordinate coordinate, int32_t userID, int64_t mailID,
                                          DateTime sendTime) {
        ScoutReportPreferences::Instance()->UpdateScoutMail(coordinate, userID, mailID, sendTime);
    };
}

} // namespace Tarnwick::Skarvo::Client::SocialScreens
