#include "controllers/ThroneController.h"

#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/SkarvoException.h"
#include "core/StringHelper.h"
#include "core/Utf16.h"
#include "model/records/GameStates.h"
#include "model/user/User.h"
#include "model/user/UserStatusComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

ThroneController::ThroneController(GameController& game) : game(game) {
    auto& net = game.Net();
    Wire::Register<int32_t>(net, "Throne/Appoint", [this](int32_t id) { OnAppoint(id); });
    Wire::Register<int32_t>(net, "Throne/Dismiss", [this](int32_t id) { OnDismiss(id); });
    Wire::Register<std::optional<std::string>, bool, int32_t, int32_t>(
        net, "Throne/SetWorld",
        [this](std::optional<std::string> name, bool gender, int32_t flag, int32_t tax) {
            OnSetWorld(name, gender, flag, tax);
        });
    Wire::Register<std::optional<std::string>>(
        net, "Throne/SetWorldName", [this](std::optional<std::string> name) { OnSetWorldName(name); });
    Wire::Register<int32_t>(net, "Throne/SetWorldFlag", [this](int32_t flag) { OnSetWorldFlag(flag); });
}

namespace {
bool LetterOrDigit(char16_t c) {
    if (c < 128) return std::isalnum(static_cast<unsigned char>(c)) != 0;
    // Hangul syllables and CJK ideographs are letters; other marks are not.
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3040 && c <= 0x30FF) ||
           (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7) || (c >= 0x0370 && c <= 0x03FF) ||
           (c >= 0x0400 && c <= 0x04FF);
}
} // namespace

void ThroneController::SetWorld(const std::string& serverName, bool kingGender, int32_t flagID,
                                int32_t taxRate) {
    const std::u16string text = Utf16::FromUtf8(serverName);
    const int32_t bytes = StringHelper::GetLegacyByteCount(std::u16string_view(text));
    if (bytes < 3 || bytes > 12) throw SkarvoException(ExceptionCode::GeneralStringLength);
    for (char16_t c : text)
        if (!LetterOrDigit(c)) throw SkarvoException(ExceptionCode::GeneralMessageInvalidCharacter);
    Wire::Send(game.Net(), "Throne/SetWorld", serverName, kingGender, flagID, taxRate);
    OnSetWorld(serverName, kingGender, flagID, taxRate);
}

void ThroneController::RegistPreparation() {}

void ThroneController::OnAppoint(int32_t titleID) {
    if (game.CurrentUser()) game.CurrentUser()->Status().UpdateThroneTitle(titleID);
}

void ThroneController::OnDismiss(int32_t titleID) {
    if (game.CurrentUser()) game.CurrentUser()->Status().ClearThroneTitle(titleID);
}

void ThroneController::OnSetWorld(const std::optional<std::string>& serverName, bool kingGender,
                                  int32_t flagID, int32_t taxRate) {
    const auto& states = game.GameStates();
    if (!states) return;
    states->SetServerName(serverName);
    states->SetKingGender(kingGender);
    states->SetFlagID(flagID);
    states->SetTaxRate(taxRate);
}

void ThroneController::OnSetWorldName(const std::optional<std::string>& serverName) {
    if (game.GameStates()) game.GameStates()->SetServerName(serverName);
}

void ThroneController::OnSetWorldFlag(int32_t flagID) {
    if (game.GameStates()) game.GameStates()->SetFlagID(flagID);
}

} // namespace Tarnwick::Skarvo::Client::Controller
