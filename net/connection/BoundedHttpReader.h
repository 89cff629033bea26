#pragma once

// The one way the client reads an HTTP answer: a GET or a form POST whose body is handed over piece by
// piece and refused once it passes a byte limit (at once when its announced length is larger), within a
// connect and a read timeout and an optional bound on the whole exchange. An answer the server streams
// without end therefore costs at most the limit. Blocking: callers run it on a thread of their own; Stop
// may come from any thread.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Skarvo::Net {

class BoundedHttpReader {
public:
    struct Limits {
        // Largest body taken.
        std::uint64_t maxBytes = 64ull << 20;
        int connectTimeoutSeconds = 10;
        // Longest wait for the next piece of the answer.
        int readTimeoutSeconds = 20;
        // Longest time for the whole exchange; 0 for no bound beyond the others.
        int totalSeconds = 0;
    };
    enum class Outcome {
        Answered,         // an answer came whole (of any status)
        TooLarge,         // the body passed maxBytes
        TimedOut,         // the whole exchange took longer than totalSeconds
        Stopped,          // Stop was called
        SinkFailed,       // the sink refused a piece
        ConnectionFailed, // no answer (connect, read or protocol error)
    };
    struct Result {
        Outcome outcome = Outcome::ConnectionFailed;
        int status = 0;    // the answer's HTTP status, when one came
        std::string error; // why, in words, when the outcome is not Answered
        bool Succeeded() const { return outcome == Outcome::Answered && status >= 200 && status < 300; }
    };
    using Form = std::vector<std::pair<std::string, std::string>>;
    // A piece of the body; false stops the read (SinkFailed).
    using Sink = std::function<bool(const char* data, std::size_t length)>;
    // Called once the head has come, with the announced length (0 when none).
    using Head = std::function<void(std::uint64_t announced)>;

    // "http://host:port" or "https://host:port" (the scheme, host and port part of an address).
    BoundedHttpReader(const std::string& schemeHostPort, Limits limits);
    // Plain http to a host and port.
    BoundedHttpReader(const std::string& host, int port, Limits limits);
    ~BoundedHttpReader();
    BoundedHttpReader(const BoundedHttpReader&) = delete;
    BoundedHttpReader& operator=(const BoundedHttpReader&) = delete;

    Result Get(const std::string& path, const Sink& sink, const Head& head = {});
    Result PostForm(const std::string& path, const Form& form, const Sink& sink, const Head& head = {});
    // The whole body of a GET into `body` (cleared first).
    Result GetText(const std::string& path, std::string& body);

    // Ends the exchange in progress (it returns Stopped) and refuses any later one.
    void Stop();

private:
    struct Impl;
    Result Send(const std::string& method, const std::string& path, const Form* form, const Sink& sink,
                const Head& head);
    std::unique_ptr<Impl> impl;
};

} // namespace Tarnwick::Skarvo::Net
