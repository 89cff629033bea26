/*
 * Packs a battle id and its outcome into one text argument, reads such text back, and passes it to
 * the wired opener once the mail's age is checked. Argument and Parse share one layout and must
 * change together.
 */
#include "social/reports/ReportReplay.h"

#include <charconv>

#include "core/LogAssist.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "data/MagicValue.h"
#include "hud/ScreenOpeners.h"

namespace Tarnwick::Skarvo::Client {

// Hands out a reference to the one static pointer, so assigning to the result changes what later
// Open calls use.
ScreenOpeners*& ReportReplay::Openers() {
    static ScreenOpeners* openers = nullptr;
    return openers;
}

std::string ReportReplay::Argument(int64_t battleID, bool success) {
    return std::to_string(battleID) + "|" + (success ? "1" : "0");
}

// Strict on both sides of the first bar: "42|1" gives battle 42 won, while "42x|1", "|1" and
// "42|1|0" give nullopt.
std::optional<ReportReplay::Request> ReportReplay::Parse(const std::string& argument) {
    const auto first = argument.find('|');
    if (first == std::string::npos) return std::nullopt;
    Request request;
    const char* begin = argument.data();
    const auto [end, error] = std::from_chars(begin, begin + first, request.BattleID);
    if (error != std::errc() || end != begin + first) return std::nullopt;
    const std::string flag = argument.substr(first + 1);
    if (flag != "0" && flag != "1") return std::nullopt;
    request.Success = flag == "1";
    return request;
}

void ReportReplay::Open(DateTime mailSendTime, int64_t battleID, bool success) {
    const int32_t elapsed = TimeHelper::ElapsedSeconds(mailSendTime, TimeHelper::Now());
    // An age equal to the limit still opens.
    if (elapsed > Model::MagicValue::Get("magic.InitValue.ReplayExpirationDate"))
        throw SkarvoException(ExceptionCode::BattleReplayExpired);
    ScreenOpeners* openers = Openers();
    // Failure here is only logged; the caller gets no sign of it.
    if (openers == nullptr || !openers->Open(ScreenName, Argument(battleID, success)))
        LogAssist::Warning("No battle replay is wired: the replay of battle " + std::to_string(battleID) +
                           " cannot open");
}

} // namespace Tarnwick::Skarvo::Client
