#include "core/LogText.h"

namespace Tarnwick::Skarvo {

namespace {

// The length of the UTF-8 character at the start of `text`, or 0 when it does not start with one.
std::size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    return length;
}

void Escape(std::string& out, unsigned char byte) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 15];
}

} // namespace

std::string LogQuote(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = CharacterLength(text.substr(at));
        const bool plain = length > 1 || (length == 1 && byte >= 0x20 && byte != 0x7F && byte != '\\');
        const std::size_t written = plain ? length : 4;
        if (out.size() + written > limit) break;
        if (plain)
            out.append(text.substr(at, length));
        else
            Escape(out, byte);
        at += plain ? length : 1;
    }
    if (at < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string LogMask(std::string_view secret) {
    if (secret.size() < 8) return "***";
    // The tail is quoted too: a serial comes from outside and may hold anything.
    return "***" + LogQuote(secret.substr(secret.size() - 3), 12);
}

LogThrottle::LogThrottle(std::size_t burst, std::chrono::milliseconds window, Clock clock)
    : burst(burst), window(window), clock(std::move(clock)) {}

std::chrono::steady_clock::time_point LogThrottle::Now() const {
    return clock ? clock() : std::chrono::steady_clock::now();
}

std::optional<std::size_t> LogThrottle::Pass() {
    std::lock_guard lock(mutex);
    const auto now = Now();
    if (!started || now - windowStart >= window) {
        started = true;
        windowStart = now;
        written = 0;
    }
    if (written >= burst) {
        ++held;
        return std::nullopt;
    }
    ++written;
    const std::size_t count = held;
    held = 0;
    return count;
}

std::string LogThrottle::Held(std::size_t count) {
    return count == 0 ? std::string() : " (" + std::to_string(count) + " more held back)";
}

} // namespace Tarnwick::Skarvo
