/*
 * Runs the account lookup on a worker thread and brings its result back to the thread that calls
 * Step. ConnectGameServer builds the request target and returns a lookup whose thread has already
 * started. The worker fills the plain result fields and then sets an atomic flag; once Step sees
 * the flag, it decodes the answer, stores it in the controller and passes the endpoint to the
 * NetController. The lookup holds references to both controllers, so they must outlive it.
 */
#include "net/connection/DistributorController.h"

#include <atomic>
#include <cctype>
#include <exception>
#include <thread>

#include "core/Logger.h"
#include "engine/FrameLoop.h"
#include "net/codec/LoginContracts.h"
#include "net/connection/BoundedHttpReader.h"
#include "net/connection/NetController.h"
#include "net/connection/WireValue.h"

namespace Tarnwick::Skarvo::Client::Controller {

namespace {

// A JSON string: quotes and backslashes escaped, control characters as \u00XX.
std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, a byte of 0x80 or more is negative and would pass the
        // control-character test below; as unsigned it is copied unchanged, which keeps UTF-8 text
        // whole.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            static const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Percent-encodes everything but the unreserved characters.
std::string UrlEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // std::isalnum is undefined for negative values other than EOF, so the byte is made
        // unsigned first. The same value then gives the two hex digits: a space (0x20) becomes
        // %20, not a plus sign.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    return out;
}

// Until done is set, body, error and succeeded belong to the worker; afterwards they belong to the
// thread that calls Step. They need no lock because done is stored with release and loaded with
// acquire. finished and failure are touched by Step's side alone.
class HttpLookup final : public DistributorController::Lookup {
public:
    HttpLookup(DistributorController& owner, NetController& net, std::string host, int32_t port,
               std::string target)
        : owner(owner), net(net) {
        // The thread is started in the constructor's body, when the members declared after worker
        // are already initialised, since it uses them through this. Host and target are moved into
        // the lambda, so they live as long as the thread's work.
        worker = std::thread([this, host = std::move(host), port, target = std::move(target)] {
            // Nothing may leave the thread: a failure of any kind ends the lookup as failed.
            try {
                Net::BoundedHttpReader::Limits limits;
                limits.maxBytes = DistributorController::MaxAnswerBytes;
                limits.connectTimeoutSeconds = DistributorController::ConnectTimeoutSeconds;
                limits.readTimeoutSeconds = DistributorController::ReadTimeoutSeconds;
                limits.totalSeconds = DistributorController::TotalTimeoutSeconds;
                Net::BoundedHttpReader reader(host, port, limits);
                const auto answer = reader.GetText(target, body);
                if (answer.Succeeded()) {
                    succeeded = true;
                } else {
                    body.clear();
                    // An answer whose status does not count as success is reported by its number,
                    // for example "HTTP status 404"; other outcomes carry the reader's own error
                    // text.
                    error = answer.outcome == Net::BoundedHttpReader::Outcome::Answered
                                ? "HTTP status " + std::to_string(answer.status)
                                : answer.error;
                }
            } catch (const std::exception& exception) {
                body.clear();
                error = std::string("HTTP error ") + exception.what();
            } catch (...) {
                body.clear();
                error = "HTTP error";
            }
            // This must come after the last write to the result fields. The wake follows the
            // store, so a frame it brings about finds done set.
            done.store(true, std::memory_order_release);
            Motor::FrameLoop::Wake();
        });
    }

    ~HttpLookup() override {
        // Destroying a joinable std::thread ends the program, and the worker still uses this
        // object's members. After Step has joined it, there is nothing left to wait for.
        if (worker.joinable()) worker.join();
    }

    bool Step() override {
        // Further calls after the end neither join again nor apply the answer twice; Failure keeps
        // the outcome.
        if (finished) return false;
        if (!done.load(std::memory_order_acquire)) return true;
        // The worker has at most its wake call left to do, so this join does not wait for the
        // network.
        worker.join();
        finished = true;
        if (!succeeded) {
            failure = error;
            return false;
        }
        try {
            if (body.empty()) {
                failure = "The distributor's answer is empty";
                return false;
            }
            Model::Net::BodyReader reader(
                std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
            auto info = Model::Net::ReadValue<std::shared_ptr<Model::ServerInfo>>(reader);
            // The endpoint is worked out before anything is stored, so if this throws, the
            // controller keeps its earlier server info and the NetController its earlier endpoint.
            const auto endPoint = info->EndPoint();
            owner.SetServerInfo(info);
            net.SetGameServerEndPoint(endPoint);
        } catch (const std::exception& exception) {
            // An unreadable answer or a host that does not resolve sets no endpoint.
            failure = exception.what();
            Logger::Error("Distributor lookup failed: {0}", {std::string(exception.what())});
        }
        return false;
    }

    const std::optional<std::string>& Failure() const override { return failure; }

private:
    DistributorController& owner;
    NetController& net;
    std::thread worker;
    std::atomic<bool> done{false};
    bool succeeded = false;
    bool finished = false;
    std::string body;
    std::string error;
    std::optional<std::string> failure;
};

} // namespace

DistributorController::DistributorController(NetController& net, std::string distributorAddr,
                                             int32_t distributorPort, std::string applicationVersion)
    : net(net), distributorAddr(std::move(distributorAddr)), distributorPort(distributorPort),
      applicationVersion(std::move(applicationVersion)) {}

std::string DistributorController::LoadServerUrl() const {
    return distributorAddr + ":" + std::to_string(distributorPort);
}

std::string DistributorController::FindAccountTarget(const std::string& version,
                                                     const std::string& accountKey) {
    // Appended piece by piece (GCC 12 warns falsely on a literal put before a temporary string).
    std::string query = "[";
    // The JSON escaping comes first and the percent-encoding covers the whole array. Version 1.2
    // and key ab give ["1.2", "ab"], which is sent as %5B%221.2%22%2C%20%22ab%22%5D.
    query += JsonString(version);
    query += ", ";
    query += JsonString(accountKey);
    query += "]";
    std::string target = "/Server/FindAccount?p=";
    target += UrlEncode(query);
    return target;
}

std::unique_ptr<DistributorController::Lookup> DistributorController::ConnectGameServer() {
    // The version and login key are read now; a login key that changes later does not affect a
    // lookup already running.
    return std::make_unique<HttpLookup>(*this, net, distributorAddr, distributorPort,
                                        FindAccountTarget(applicationVersion, net.LoginKey().value_or("")));
}

} // namespace Tarnwick::Skarvo::Client::Controller
