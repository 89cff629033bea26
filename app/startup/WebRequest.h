#pragma once

// One HTTP request that runs in the background while the frame loop polls it (the engine's web request
// as start-up and patching use it): a GET, or a POST of a form. The transfer runs on a thread of its own;
// the main thread reads isDone, the progress and, once done, the result. Only https addresses are
// requested, and plain http only for loopback hosts (127.0.0.0/8, ::1, localhost); any other address
// fails at once with a clear error. A body larger than the request's limit is refused while it arrives
// (or at once, when its announced length is larger). A GET may write its body to a file instead of
// holding it: a big download then costs disk, never memory.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Tarnwick::Skarvo::Client {

class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, Aborted };
    using Form = std::vector<std::pair<std::string, std::string>>;

    struct Options {
        // Largest body taken; a longer one fails the request.
        std::uint64_t maxBytes = 64ull << 20;
        int connectTimeoutSeconds = 10;
        int readTimeoutSeconds = 20;
    };

    // Start at once.
    static std::unique_ptr<WebRequest> Get(std::string url);
    static std::unique_ptr<WebRequest> Get(std::string url, Options options);
    // A GET whose body goes to `file` (created anew) and never into memory: text() stays empty. The
    // file is removed when the request does not succeed.
    static std::unique_ptr<WebRequest> Download(std::string url, std::filesystem::path file, Options options);
    static std::unique_ptr<WebRequest> Post(std::string url, Form form);
    static std::unique_ptr<WebRequest> Post(std::string url, Form form, Options options);

    // Whether the address may be requested (https, or http to a loopback host); `why` says why not.
    static bool IsAllowedUrl(const std::string& url, std::string* why = nullptr);
    static bool IsLoopbackHost(const std::string& host);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const noexcept { return url_; }
    bool isDone() const noexcept;
    // 0 to 1 while the body arrives (0 until its length is known); 1 when done.
    float downloadProgress() const noexcept;
    std::uint64_t downloadedBytes() const noexcept;
    // Meaningful once done.
    Result result() const;
    int responseCode() const;
    const std::string& error() const;
    const std::string& text() const;
    std::vector<std::uint8_t> data() const;
    // Stops the transfer; the request ends as Aborted.
    void Abort();

private:
    struct State;
    WebRequest(std::string url, std::string method, Form form, Options options,
               std::filesystem::path bodyFile = {});
    void Run();
    void Exchange();
    void Fail(const char* why) noexcept;

    std::string url_;
    std::unique_ptr<State> state_;
    std::thread worker_;
};

} // namespace Tarnwick::Skarvo::Client
