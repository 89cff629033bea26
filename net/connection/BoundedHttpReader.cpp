/*
 * Both GET and form POST end in Send, which runs one blocking httplib exchange and sums up how it
 * ended in a Result. Two handlers hung on the request watch it as it runs: one judges the head,
 * the other each piece of the body, against the byte limit, the sink's answer, the clock and the
 * stop flag. A handler can only tell httplib to give up, not why, so it first leaves the reason in
 * a local variable that Send reads afterwards. Stop works from another thread through the flag and
 * the client; the flag is never cleared, so a stopped reader stays stopped.
 */
#include "net/connection/BoundedHttpReader.h"

#include <chrono>
#include <cstdlib>
#include <mutex>

#include <httplib.h>

namespace Tarnwick::Skarvo::Net {

struct BoundedHttpReader::Impl {
    Impl(std::unique_ptr<httplib::Client> client, Limits limits) : client(std::move(client)), limits(limits) {
        this->client->set_connection_timeout(limits.connectTimeoutSeconds, 0);
        this->client->set_read_timeout(limits.readTimeoutSeconds, 0);
        this->client->set_write_timeout(limits.readTimeoutSeconds, 0);
        // A redirect comes back as an answer with its own 3xx status, for which Succeeded is
        // false; its target is not fetched.
        this->client->set_follow_location(false);
    }

    std::unique_ptr<httplib::Client> client;
    Limits limits;
    std::atomic<bool> stopped{false};
    std::mutex stopMutex; // a Stop and the start of an exchange do not cross
};

BoundedHttpReader::BoundedHttpReader(const std::string& schemeHostPort, Limits limits)
    : impl(std::make_unique<Impl>(std::make_unique<httplib::Client>(schemeHostPort), limits)) {}

BoundedHttpReader::BoundedHttpReader(const std::string& host, int port, Limits limits)
    : impl(std::make_unique<Impl>(std::make_unique<httplib::Client>(host, port), limits)) {}

// Defined here because the unique_ptr can only delete Impl where the type is complete.
BoundedHttpReader::~BoundedHttpReader() = default;

void BoundedHttpReader::Stop() {
    std::lock_guard lock(impl->stopMutex);
    // Set before the client is stopped, so that a Send thrown out of its wait finds the flag and
    // reports Stopped rather than a connection error.
    impl->stopped = true;
    impl->client->stop();
}

BoundedHttpReader::Result BoundedHttpReader::Get(const std::string& path, const Sink& sink,
                                                 const Head& head) {
    return Send("GET", path, nullptr, sink, head);
}

BoundedHttpReader::Result BoundedHttpReader::PostForm(const std::string& path, const Form& form,
                                                      const Sink& sink, const Head& head) {
    return Send("POST", path, &form, sink, head);
}

// When the read breaks off midway, `body` keeps the pieces that came before, so the Result has to
// be looked at before the text is used.
BoundedHttpReader::Result BoundedHttpReader::GetText(const std::string& path, std::string& body) {
    body.clear();
    return Get(path, [&body](const char* data, std::size_t length) {
        body.append(data, length);
        return true;
    });
}

BoundedHttpReader::Result BoundedHttpReader::Send(const std::string& method, const std::string& path,
                                                  const Form* form, const Sink& sink, const Head& head) {
    const Limits& limits = impl->limits;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.totalSeconds);
    Outcome cut = Outcome::Answered; // why a handler ended the read early
    std::uint64_t received = 0;
    // True means the exchange must end, with the reason already in `cut`; the handlers return its
    // negation. It runs only when the head or a piece arrives, so a silent server is bounded by
    // the read timeout and not by the deadline.
    const auto overdue = [&] {
        if (limits.totalSeconds > 0 && std::chrono::steady_clock::now() > deadline) {
            cut = Outcome::TimedOut;
            return true;
        }
        if (impl->stopped) {
            cut = Outcome::Stopped;
            return true;
        }
        return false;
    };

    httplib::Request request;
    request.method = method;
    request.path = path;
    if (form != nullptr) {
        // A multimap, so a key given twice in the form is sent twice.
        httplib::Params params;
        for (const auto& [key, value] : *form)
            params.emplace(key, value);
        request.body = httplib::detail::params_to_query_str(params);
        request.set_header("Content-Type", "application/x-www-form-urlencoded");
    }
    request.response_handler = [&](const httplib::Response& answer) {
        std::uint64_t announced = 0;
        if (answer.has_header("Content-Length")) {
            // Text that is not a number counts as 0, and a number too large for 64 bits becomes
            // the largest value, which the limit check then judges.
            announced = std::strtoull(answer.get_header_value("Content-Length").c_str(), nullptr, 10);
            // A length beyond the limit is refused before any of the body arrives.
            if (announced > limits.maxBytes) {
                cut = Outcome::TooLarge;
                return false;
            }
        }
        if (head) head(announced);
        return !overdue();
    };
    request.content_receiver = [&](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
        // `received` never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 100
        // and 90 received, a piece of 10 still fits and one of 11 is refused before the sink sees
        // it.
        if (length > limits.maxBytes - received) {
            cut = Outcome::TooLarge;
            return false;
        }
        received += length;
        if (sink && !sink(data, length)) {
            cut = Outcome::SinkFailed;
            return false;
        }
        return !overdue();
    };

    Result result;
    {
        std::lock_guard lock(impl->stopMutex);
        if (impl->stopped) {
            result.outcome = Outcome::Stopped;
            result.error = "Request stopped";
            return result;
        }
    }
    httplib::Response answer;
    httplib::Error error = httplib::Error::Success;
    const bool answered = impl->client->send(request, answer, error);
    // A Stop breaks the connection and `send` merely fails, so the flag supplies the reason. A
    // limit or sink failure noted earlier keeps its own outcome.
    if (impl->stopped && cut == Outcome::Answered) cut = Outcome::Stopped;
    // Judged before `answered`: a handler that gave up also makes `send` fail, and its reason
    // would otherwise be reported as ConnectionFailed.
    switch (cut) {
    case Outcome::TooLarge:
        result.outcome = cut;
        result.error = "The answer is larger than " + std::to_string(limits.maxBytes) + " bytes";
        return result;
    case Outcome::TimedOut:
        result.outcome = cut;
        result.error = "The answer took longer than " + std::to_string(limits.totalSeconds) + " seconds";
        return result;
    case Outcome::Stopped:
        result.outcome = cut;
        result.error = "Request stopped";
        return result;
    case Outcome::SinkFailed:
        result.outcome = cut;
        result.error = "The answer could not be kept";
        return result;
    default:
        break;
    }
    if (!answered) {
        result.outcome = Outcome::ConnectionFailed;
        result.error = "HTTP error " + httplib::to_string(error);
        return result;
    }
    result.outcome = Outcome::Answered;
    result.status = answer.status;
    return result;
}

} // namespace Tarnwick::Skarvo::Net
