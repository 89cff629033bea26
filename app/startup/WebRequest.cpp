/*
 * Validates an address and then carries out one HTTP exchange on a worker thread, streaming the
 * body into memory or into a file. The constructor either finishes a refused request on the spot
 * or starts Run, which wraps Exchange and turns an escaping exception into Fail. Worker and owner
 * share one State: the reader pointer is guarded by clientMutex, the counters are atomics that can
 * be polled during the transfer, and the plain result fields become readable through done, which
 * the worker stores after writing them. The destructor aborts and joins, so State outlives the
 * worker.
 */
#include "app/startup/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/FrameLoop.h"
#include "net/connection/BoundedHttpReader.h"

namespace Tarnwick::Skarvo::Client {

namespace {

struct ParsedUrl {
    std::string scheme;
    std::string host;
    std::string hostPort; // scheme://host[:port]
    std::string path;
};

// The fields of `out` hold a complete address after a true return; on false some may already be
// filled. `why` may be null.
bool ParseUrl(const std::string& url, ParsedUrl& out, std::string* why) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) {
        if (why) *why = "not an absolute address";
        return false;
    }
    out.scheme = url.substr(0, schemeEnd);
    std::transform(out.scheme.begin(), out.scheme.end(), out.scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto authorityStart = schemeEnd + 3;
    const auto pathStart = url.find('/', authorityStart);
    const std::string authority = url.substr(
        authorityStart, pathStart == std::string::npos ? std::string::npos : pathStart - authorityStart);
    out.path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    if (authority.empty() || authority.find('@') != std::string::npos) {
        if (why) *why = "no plain host in the address";
        return false;
    }
    if (authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string::npos) {
            if (why) *why = "a broken IPv6 host";
            return false;
        }
        // For "[::1]:8080" the bracket closes at index 4, so three characters from index 1 give
        // "::1". The colons inside the brackets must not be taken for the port separator.
        out.host = authority.substr(1, close - 1);
    } else {
        out.host = authority.substr(0, authority.find(':'));
    }
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // control characters. Refusing line breaks keeps the path from splitting the request line.
    for (const char c : out.path + authority)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) {
            if (why) *why = "blanks or control characters in the address";
            return false;
        }
    out.hostPort = out.scheme + "://" + authority;
    return true;
}

} // namespace

struct WebRequest::State {
    std::string method;
    Form form;
    Options options;
    std::filesystem::path bodyFile;
    std::atomic<bool> done{false};
    std::atomic<bool> aborted{false};
    std::atomic<std::uint64_t> received{0};
    // Zero means that no length has been announced; downloadProgress then stays at 0.
    std::atomic<std::uint64_t> total{0};
    std::mutex clientMutex;
    // Points to a local of Exchange and is set only while that object lives. Read and write it
    // under clientMutex.
    Net::BoundedHttpReader* reader = nullptr;
    // Written by the worker before `done`, read by the main thread after it.
    Result result = Result::InProgress;
    int status = 0;
    std::string error;
    std::string body;
};

bool WebRequest::IsLoopbackHost(const std::string& host) {
    std::string lower = host;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "localhost" || lower == "::1") return true;
    // 127.x.y.z with four plain decimal parts.
    if (lower.rfind("127.", 0) != 0) return false;
    int parts = 0;
    std::size_t start = 0;
    // The comparison includes the end so that a trailing dot is noticed: in "127.0.0." the last
    // start equals the size, the part is empty and the host is refused.
    while (start <= lower.size()) {
        const auto dot = lower.find('.', start);
        const std::string part =
            lower.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // The order protects std::stoi, which throws on empty or non-numeric text: it sees one to
        // three digits at this point.
        if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), ::isdigit) ||
            std::stoi(part) > 255)
            return false;
        ++parts;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts == 4;
}

bool WebRequest::IsAllowedUrl(const std::string& url, std::string* why) {
    ParsedUrl parsed;
    if (!ParseUrl(url, parsed, why)) return false;
    if (parsed.scheme == "https") return true;
    if (parsed.scheme == "http" && IsLoopbackHost(parsed.host)) return true;
    if (why)
        *why =
            parsed.scheme == "http" ? "plain http is only used for loopback hosts" : "not an http(s) address";
    return false;
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    return Get(std::move(url), Options{});
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url, Options options) {
    return std::unique_ptr<WebRequest>(new WebRequest(std::move(url), "GET", {}, options));
}

std::unique_ptr<WebRequest> WebRequest::Download(std::string url, std::filesystem::path file,
                                                 Options options) {
    auto request =
        std::unique_ptr<WebRequest>(new WebRequest(std::move(url), "GET", {}, options, std::move(file)));
    return request;
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, Form form) {
    return Post(std::move(url), std::move(form), Options{});
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, Form form, Options options) {
    return std::unique_ptr<WebRequest>(new WebRequest(std::move(url), "POST", std::move(form), options));
}

WebRequest::WebRequest(std::string url, std::string method, Form form, Options options,
                       std::filesystem::path bodyFile)
    : url_(std::move(url)), state_(std::make_unique<State>()) {
    state_->bodyFile = std::move(bodyFile);
    state_->method = std::move(method);
    state_->form = std::move(form);
    state_->options = options;
    std::string why;
    // A refused request is complete when the constructor returns: done is set, no thread exists,
    // and the caller polls it like any other finished request.
    if (!IsAllowedUrl(url_, &why)) {
        state_->result = Result::ConnectionError;
        state_->error = "Refused address (" + why + ")";
        state_->done = true;
        return;
    }
    // Comes last because the worker reads url_ and State as soon as it starts.
    worker_ = std::thread([this] { Run(); });
}

WebRequest::~WebRequest() {
    // Aborting first lets the join wait for a stopped transfer instead of a full one. The join
    // itself is required: destroying a joinable std::thread terminates the program.
    Abort();
    if (worker_.joinable()) worker_.join();
}

void WebRequest::Run() {
    // Nothing may leave the worker thread: a failure of any kind ends the request as a connection error.
    try {
        Exchange();
    } catch (const std::exception& error) {
        Fail(error.what());
    } catch (...) {
        Fail("an unknown error");
    }
}

void WebRequest::Fail(const char* why) noexcept {
    State& s = *state_;
    // Once done is set the main thread may be reading the result fields, so they must not be
    // touched again.
    if (s.done.load()) return;
    // Building the message can run out of memory, and an exception leaving a noexcept function
    // terminates the program. In that case the result is still reported, without this text.
    try {
        s.body.clear();
        s.error = std::string("Request failed (") + why + ")";
    } catch (...) {
    }
    s.result = Result::ConnectionError;
    // Exchange has unwound by now and closed its stream, so the partial file can be deleted. The
    // error_code overload keeps a failed removal from throwing.
    if (!s.bodyFile.empty()) {
        std::error_code ec;
        std::filesystem::remove(s.bodyFile, ec);
    }
    // The release store pairs with the acquire load in isDone: whoever sees true also sees the
    // result, status, error and body written before it. Wake follows, so a roused loop finds the
    // request finished.
    s.done.store(true, std::memory_order_release);
    Motor::FrameLoop::Wake();
}

void WebRequest::Exchange() {
    State& s = *state_;
    ParsedUrl parsed;
    // The return value can be ignored: the constructor started the worker only after the same
    // address had parsed.
    ParseUrl(url_, parsed, nullptr);
    Net::BoundedHttpReader::Limits limits;
    limits.maxBytes = s.options.maxBytes;
    limits.connectTimeoutSeconds = s.options.connectTimeoutSeconds;
    limits.readTimeoutSeconds = s.options.readTimeoutSeconds;
    Net::BoundedHttpReader reader(parsed.hostPort, limits);
    {
        // Checking aborted and publishing the reader under one lock closes the gap between them.
        // An Abort either came earlier and is seen here, or comes later and finds a reader to
        // stop.
        std::lock_guard lock(s.clientMutex);
        if (s.aborted) {
            s.result = Result::Aborted;
            s.error = "Request aborted";
            s.done = true;
            Motor::FrameLoop::Wake();
            return;
        }
        s.reader = &reader;
    }
    // Abort may come at any moment: the reader is unregistered before it goes, however this ends.
    struct Unregister {
        State& s;
        ~Unregister() {
            std::lock_guard lock(s.clientMutex);
            s.reader = nullptr;
        }
    } unregister{s};
    const bool toFile = s.method == "GET" && !s.bodyFile.empty();
    std::ofstream file;
    bool openFailed = false;
    if (toFile) {
        file.open(s.bodyFile, std::ios::binary | std::ios::trunc);
        openFailed = !file;
    }
    std::uint64_t received = 0;
    const auto sink = [&](const char* data, std::size_t length) {
        if (toFile) {
            file.write(data, static_cast<std::streamsize>(length));
            if (!file) return false;
        } else {
            s.body.append(data, length);
        }
        // The worker alone counts, in a local; the atomic is just the copy that the main thread
        // polls.
        received += length;
        s.received = received;
        return true;
    };
    const auto head = [&s](std::uint64_t announced) { s.total = announced; };
    Net::BoundedHttpReader::Result answer;
    // If the file could not be opened, no request is sent. The default answer is then not
    // consulted, as writeFailed is tested before the network outcomes.
    if (!openFailed)
        answer = s.method == "GET" ? reader.Get(parsed.path, sink, head)
                                   : reader.PostForm(parsed.path, s.form, sink, head);
    bool writeFailed = openFailed || answer.outcome == Net::BoundedHttpReader::Outcome::SinkFailed;
    // Buffered bytes may reach the disk only on close, so a full disk can show up here after every
    // write seemed to succeed.
    if (toFile) {
        file.close();
        writeFailed = writeFailed || file.fail();
    }
    using Outcome = Net::BoundedHttpReader::Outcome;
    // The order of the cases decides the report. An abort wins even over a complete answer, and a
    // write error is named before the network outcome it may have caused.
    if (s.aborted || answer.outcome == Outcome::Stopped) {
        s.result = Result::Aborted;
        s.error = "Request aborted";
    } else if (writeFailed) {
        s.result = Result::ConnectionError;
        s.error = "Cannot write the answer to " + s.bodyFile.string();
    } else if (answer.outcome == Outcome::TooLarge) {
        s.result = Result::ProtocolError;
        s.error = answer.error;
    } else if (answer.outcome != Outcome::Answered) {
        s.result = Result::ConnectionError;
        s.error = "Cannot connect to destination host (" + answer.error + ")";
    } else {
        s.status = answer.status;
        // Any 2xx counts as success. A 404 ends as ProtocolError with the error "HTTP/1.1 404" and
        // the status 404, while a connection failure leaves the status at 0.
        if (answer.status >= 200 && answer.status < 300) {
            s.result = Result::Success;
        } else {
            s.result = Result::ProtocolError;
            s.error = "HTTP/1.1 " + std::to_string(answer.status);
        }
    }
    // The body of an error answer is dropped, so text() is empty unless the request succeeded.
    if (s.result != Result::Success) s.body.clear();
    if (s.result != Result::Success && !s.bodyFile.empty()) {
        std::error_code ec;
        std::filesystem::remove(s.bodyFile, ec);
    }
    s.done.store(true, std::memory_order_release);
    Motor::FrameLoop::Wake();
}

bool WebRequest::isDone() const noexcept {
    return state_->done.load(std::memory_order_acquire);
}

float WebRequest::downloadProgress() const noexcept {
    if (isDone()) return 1.0f;
    const auto total = state_->total.load();
    if (total == 0) return 0.0f;
    // With 512 of 2048 bytes this gives 0.25. The cap covers a body that outgrows its announced
    // length.
    return std::min(1.0f, static_cast<float>(static_cast<double>(state_->received.load()) / total));
}

std::uint64_t WebRequest::downloadedBytes() const noexcept {
    return state_->received.load();
}

WebRequest::Result WebRequest::result() const {
    return isDone() ? state_->result : Result::InProgress;
}

int WebRequest::responseCode() const {
    return isDone() ? state_->status : 0;
}

// Before completion the reference goes to a static empty string, because the worker may still be
// writing the real one.
const std::string& WebRequest::error() const {
    static const std::string none;
    return isDone() ? state_->error : none;
}

const std::string& WebRequest::text() const {
    static const std::string none;
    return isDone() ? state_->body : none;
}

std::vector<std::uint8_t> WebRequest::data() const {
    const std::string& body = text();
    return {body.begin(), body.end()};
}

// Returns without waiting: the request turns Aborted once the worker notices. The lock is held
// across Stop because Exchange needs the same mutex to unregister the reader, which therefore
// cannot be destroyed meanwhile. On a finished request the result stays as it is.
void WebRequest::Abort() {
    std::lock_guard lock(state_->clientMutex);
    state_->aborted = true;
    if (state_->reader != nullptr) state_->reader->Stop();
}

} // namespace Tarnwick::Skarvo::Client
