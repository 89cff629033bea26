/*
 * Turns a popup row and another alliance's name into a question for the player: Ask gets its text
 * from Message, then hands it to the UI manager with both callbacks.
 */
#include "alliance/AllianceConfirmation.h"

#include "core/FormatArg.h"
#include "data/Translator.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

std::string AllianceConfirmation::Message(std::string_view popupID, const std::string& allianceName) {
    if (!UIManager::Verify()) return {};
    const auto row = UIManager::Instance()->GetPopup(popupID);
    if (!row) return {};
    const FormatArg args[] = {FormatArg(allianceName)};
    return Localization::Translator::FormatOrDefault(row->MsgText(), args);
}

CommonPopupBase* AllianceConfirmation::Ask(std::string_view popupID, const std::string& allianceName,
                                           PopupFactor::OkHandler ok, std::function<void()> close) {
    // Message makes the same check, but its empty result does not stop this method, and Instance()
    // is used again below.
    if (!UIManager::Verify()) return nullptr;
    return UIManager::Instance()->CreateBasicPopup(popupID, std::nullopt, Message(popupID, allianceName), 0,
                                                   nullptr, std::move(ok), nullptr, std::move(close));
}

} // namespace Tarnwick::Skarvo::Client
