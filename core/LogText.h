#pragma once

// Log lines about what arrived from outside (a server, a channel, a file): a quote of bounded length that
// stays on one line, and a throttle for warnings that a peer can make us repeat without end.

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo {

// At most `limit` bytes of `text`, cut on a UTF-8 character boundary, with control characters, backslashes
// and bytes that are not UTF-8 written as \xNN; a cut quote ends with "... (<size> bytes)".
std::string LogQuote(std::string_view text, std::size_t limit = 120);

// An account's serial or code as a log line may show it: its last three characters after "***" when it is
// at least eight long (enough to tell two accounts apart in a log), else "***" alone.
std::string LogMask(std::string_view secret);

// Lets `burst` lines through per `window` and holds back the rest; the next line let through learns how many
// were held back. Any thread.
class LogThrottle {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    LogThrottle(std::size_t burst, std::chrono::milliseconds window, Clock clock = {});

    // Whether a line may be written now: the number of lines held back since the last one written, or
    // nothing when this line is held back too.
    std::optional<std::size_t> Pass();
    // " (<n> more held back)" for n > 0, else empty: the tail of the line Pass let through.
    static std::string Held(std::size_t count);

private:
    std::chrono::steady_clock::time_point Now() const;

    std::mutex mutex;
    std::size_t burst;
    std::chrono::milliseconds window;
    Clock clock;
    std::chrono::steady_clock::time_point windowStart{};
    bool started = false;
    std::size_t written = 0;
    std::size_t held = 0;
};

} // namespace Tarnwick::Skarvo
