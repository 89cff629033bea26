/*
 * Brings operators' announcements to the news ticker. The constructor hooks OnNotice to the
 * connection through Wire; OnNotice splits the notice's type at its commas, reads two numbers with
 * Parse and hands them on with the text.
 */
#include "controllers/AdminController.h"

#include <charconv>
#include <string_view>
#include <system_error>
#include <vector>

#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/LogText.h"
#include "core/Logger.h"

namespace Tarnwick::Skarvo::Client::Controller {

namespace {
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The whole text as a number of type T, or `fallback`.
template <class T> T Parse(std::string_view text, T fallback) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    // from_chars takes neither leading blanks nor a plus sign, so both are removed above. The end
    // test refuses a partly read text: " +2.5 " gives 2.5, "3s" gives the fallback.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return fallback;
    return value;
}
} // namespace

AdminController::AdminController(GameController& game) : game(game) {
    Wire::RegisterForAnyone(
        game.Net(), Notices::Admin::Notice,
        [this](const std::string& type, const std::string& text) { OnNotice(type, text); });
}

void AdminController::OnNotice(const std::string& type, const std::string& text) {
    std::vector<std::string_view> parts;
    std::string_view rest(type);
    while (true) {
        const auto comma = rest.find(',');
        // Without a comma the rest is taken whole, so "2.5,3" makes two parts and an empty type
        // one empty part.
        parts.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    float seconds = 1.0f;
    int32_t repeat = 1;
    // Parts after the second are ignored.
    if (parts.size() >= 2) {
        seconds = Parse<float>(parts[0], 1.0f);
        repeat = Parse<int32_t>(parts[1], 1);
    }
    Logger::Info("{0}", {FormatArg(LogQuote(text, 512))});
    if (game.Presenter().ShowNewsTicker) game.Presenter().ShowNewsTicker(seconds, repeat, text);
}

} // namespace Tarnwick::Skarvo::Client::Controller
