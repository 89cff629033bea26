/*
 * Runs a WebSocket server on the loopback address that speaks a Pusher-style channel protocol,
 * plain or over TLS, and counts what happens for a test to read. The public methods hand work to
 * one engine, whose single thread runs the network loop and owns the peers and the published
 * lines, so those need no lock. Results travel back through the shared counters: the server thread
 * changes them under their mutex and then wakes whoever waits. Private and presence channels are
 * admitted by a signature over socket id and channel, made with a random secret drawn at
 * construction. The secret, counters and credentials must outlive the engine, so it is built last
 * and destroyed first.
 */
#include "tools/localserver/LocalChannelServer.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/JsonNesting.h"
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <websocketpp/config/asio.hpp>
#include <websocketpp/server.hpp>

namespace Tarnwick::Skarvo::Tools {

namespace {

using Json = nlohmann::json;

// Writes the high half of each byte first, in lower case: the byte 0x3f becomes "3f" from
// digits[3] and digits[15].
std::string Hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

// Both texts stay empty for an unencrypted server. The engine keeps a reference and reads them in
// each TLS handshake, so they must outlive it.
struct Credentials {
    std::string CertificatePem;
    std::string KeyPem;
};

// A self-signed certificate for the loopback address, made at start (P-256, one day).
Credentials MakeCredentials() {
    Credentials made;
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    if (!key || !certificate) throw std::runtime_error("local channel server: no key");
    // The version field counts from zero, so 2 means X.509 v3, which the extensions below need.
    X509_set_version(certificate, 2);
    // A fresh 64-bit serial keeps certificates from successive starts apart, although they share
    // one issuer name.
    unsigned char serial[8];
    RAND_bytes(serial, sizeof serial);
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate));
    BN_free(number);
    // Valid from a minute ago, so a clock that reads slightly earlier still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key);
    // This points into the certificate itself: the entry is added in place and the name must not
    // be freed here.
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                               -1, -1, 0);
    // Issuer equal to subject, together with signing by its own key, is what makes the certificate
    // self-signed.
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    // Clients match the host they dialled against the alternative names, so both the address and
    // "localhost" are listed. CA:TRUE lets a client take this same certificate as its trust
    // anchor.
    for (auto [id, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                             std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        // Adding an extension copies it, so the one made here is freed in each round.
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // Signing has to come after the last change, because the signature covers the fields and
    // extensions set above.
    X509_sign(certificate, key, EVP_sha256());
    // The memory BIO owns its bytes and does not terminate them, so the text is copied by size
    // before the BIO is freed.
    auto pem = [](auto write) {
        BIO* bio = BIO_new(BIO_s_mem());
        write(bio);
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        std::string text(data, static_cast<std::size_t>(size));
        BIO_free(bio);
        return text;
    };
    made.CertificatePem = pem([&](BIO* bio) { PEM_write_bio_X509(bio, certificate); });
    made.KeyPem =
        pem([&](BIO* bio) { PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); });
    X509_free(certificate);
    EVP_PKEY_free(key);
    return made;
}

// What the test side reads, guarded by one lock.
struct Counters {
    // Mutable so that const readers can lock it. Writers release it before they notify, so a woken
    // waiter can take it at once.
    mutable std::mutex mutex;
    std::condition_variable changed;
    // Holds no zero counts, which is why its size is the number of channels that have a
    // subscriber.
    std::map<std::string, std::size_t> subscribers;
    std::size_t refusals = 0;
    std::size_t subscriptions = 0;
    std::size_t connections = 0;
    std::size_t pongs = 0;
    std::size_t dropped = 0;
    std::size_t turned = 0;

    // A channel's count goes when its last subscriber leaves: names once used hold no memory. Under the lock.
    void Leave(const std::string& channel) {
        // A count of 2 drops to 1 and stays; a count of 1 removes the entry; an unknown channel
        // changes nothing.
        auto it = subscribers.find(channel);
        if (it == subscribers.end()) return;
        if (it->second <= 1)
            subscribers.erase(it);
        else
            --it->second;
    }
    // The caller holds the lock. Looking up with find keeps a mere question from creating an
    // entry.
    std::size_t Count(const std::string& channel) const {
        auto it = subscribers.find(channel);
        return it == subscribers.end() ? 0 : it->second;
    }
};

// Hides the template's transport type, so the owner can hold a plain or a TLS server through one
// pointer.
class Engine {
public:
    virtual ~Engine() = default;
    virtual uint16_t Port() const = 0;
    virtual void Publish(const std::string& channel, const std::string& event, const std::string& data) = 0;
    virtual void DropConnections() = 0;
    virtual void SendRaw(const std::string& text) = 0;
};

// Public calls other than Port only post work to the endpoint's loop. Handlers, timers and posted
// work all run on the one thread, so a new method that touches peers or lines must post as well.
template <class Config> class ServerEngine final : public Engine {
public:
    using Endpoint = websocketpp::server<Config>;
    using Authorizer = std::function<std::string(const std::string&, const std::string&)>;

    // Options and authorizer are kept as copies, but counters and credentials as references, so
    // their owner must outlive the engine.
    ServerEngine(const LocalChannelServer::Options& options, Authorizer authorize, Counters& counters,
                 const Credentials& credentials)
        : options(options), authorize(std::move(authorize)), counters(counters), credentials(credentials) {
        endpoint.clear_access_channels(websocketpp::log::alevel::all);
        endpoint.clear_error_channels(websocketpp::log::elevel::all);
        endpoint.init_asio();
        endpoint.set_reuse_addr(true);
        // Clients only subscribe, unsubscribe and ping: a longer message ends its connection unread.
        endpoint.set_max_message_size(LocalChannelServer::MaxMessageSize);
        SetupTls();
        endpoint.set_open_handler([this](websocketpp::connection_hdl hdl) { Opened(hdl); });
        endpoint.set_close_handler([this](websocketpp::connection_hdl hdl) { Closed(hdl); });
        // A connection that fails before opening has no peer, and Closed then returns without
        // counting anything.
        endpoint.set_fail_handler([this](websocketpp::connection_hdl hdl) { Closed(hdl); });
        endpoint.set_message_handler(
            [this](websocketpp::connection_hdl hdl, typename Endpoint::message_ptr msg) {
                Received(hdl, msg->get_payload());
            });
        // Listening starts before the thread does, so clients can connect once the constructor
        // returns. With port 0 the system picks a free one, which is read back below.
        endpoint.listen(asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), options.Port));
        std::error_code ec;
        port = endpoint.get_local_endpoint(ec).port();
        endpoint.start_accept();
        // Started last: from here on the handlers may run and use the members.
        thread = std::thread([this] { endpoint.run(); });
    }

    ~ServerEngine() override {
        // The shutdown is posted so that peers are touched only by their own thread. stop() is
        // needed because pending ping timers would otherwise keep run(), and so the join, from
        // finishing.
        asio::post(endpoint.get_io_service(), [this] {
            std::error_code ec;
            endpoint.stop_listening(ec);
            CloseAll();
            endpoint.stop();
        });
        thread.join();
    }

    // Needs no lock: the port is set before the thread starts and does not change afterwards.
    uint16_t Port() const override { return port; }

    void Publish(const std::string& channel, const std::string& event, const std::string& data) override {
        // The strings are captured by value, since the caller's may be gone when the handler runs.
        asio::post(endpoint.get_io_service(), [this, channel, event, data] {
            // The data stays a string inside the envelope, so JSON in it is encoded twice: {"a":1}
            // goes out as "{\"a\":1}".
            lines.push_back({channel, Text(Json{{"event", event}, {"channel", channel}, {"data", data}})});
            // If lines were already waiting, a Pump timer is pending and will reach this one too.
            // Starting a second Pump would use up the waits of the first line too soon.
            if (lines.size() == 1) Pump();
        });
    }

    void DropConnections() override {
        asio::post(endpoint.get_io_service(), [this] { CloseAll(); });
    }

    void SendRaw(const std::string& text) override {
        asio::post(endpoint.get_io_service(), [this, text] {
            // The text goes out as given, with no envelope, and does not queue behind waiting
            // published lines. Send may drop a peer here, but the removal is posted, so the loop's
            // iterators stay valid.
            for (auto& [hdl, peer] : peers)
                Send(hdl, text);
        });
    }

private:
    // Lives from Opened to Closed. A connection turned away at the limit never gets one.
    struct Peer {
        // Part of the signed text, which ties an authorisation to this one connection.
        std::string socketID;
        // A set, so a repeated subscription counts once; Closed walks it to give the counts back.
        std::set<std::string> channels;
        uint64_t lastActivity = 0;
        // Closed for falling behind: nothing more is queued for it.
        bool dropped = false;
        // What waited for it when it was last looked at, and when it last took some of it (or had
        // nothing waiting): a subscriber that reads keeps this recent, one that never reads does not.
        std::size_t lastQueued = 0;
        std::chrono::steady_clock::time_point lastTaken = std::chrono::steady_clock::now();
    };
    using Handle = websocketpp::connection_hdl;
    using Peers = std::map<Handle, Peer, std::owner_less<Handle>>;
    // The published lines not sent yet (channel, text), and how many moments the first has waited.
    std::deque<std::pair<std::string, std::string>> lines;
    int waits = 0;
    // With the one-millisecond timer in Pump, a line is held back for roughly 50 ms at the least
    // before the total bound is enforced.
    static constexpr int MaxWaits = 50;

    void SetupTls();

    // A message's text; bytes that are no UTF-8 (a published line is the caller's) go out as U+FFFD
    // instead of throwing out of the server's thread.
    static std::string Text(const Json& json) {
        return json.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    void Send(Handle hdl, const std::string& text) {
        std::error_code ec;
        const auto connection = endpoint.get_con_from_hdl(hdl, ec);
        if (ec || !connection) return;
        const auto peer = peers.find(hdl);
        if (peer != peers.end() && peer->second.dropped) return;
        // Filling the bound exactly is allowed: with a bound of 1000 and 900 bytes waiting, 100
        // more pass and 101 drop the connection.
        if (connection->get_buffered_amount() + text.size() > options.MaxQueuedBytes) {
            Drop(hdl);
            return;
        }
        // The bound of all the queues together falls on the connections that hold them and do not read:
        // the one that has taken nothing of its queue for longest goes first (this one too, counted with
        // the message), never one that keeps taking its lines. A burst fills every queue alike, so the
        // size of a queue alone does not tell a reader from one that never reads.
        while (QueuedBytes() + text.size() > options.MaxQueuedBytesTotal) {
            std::optional<Handle> stalest;
            std::chrono::steady_clock::time_point oldest{};
            std::size_t most = 0;
            for (const auto& [other, state] : peers) {
                // Dropped peers are left out here and in QueuedBytes. Each pass therefore takes
                // one candidate away, which is what makes the loop end.
                if (state.dropped) continue;
                std::error_code missing;
                const auto queued = endpoint.get_con_from_hdl(other, missing);
                if (missing || !queued) continue;
                const std::size_t bytes =
                    queued->get_buffered_amount() + (queued == connection ? text.size() : 0);
                if (bytes == 0) continue;
                // The oldest lastTaken loses, whatever its size: 300 bytes untouched for five
                // seconds go before 900 bytes untouched for one. Equal times are common, since
                // NoteProgress stamps its peers with one moment; then the larger queue loses.
                if (!stalest || state.lastTaken < oldest || (state.lastTaken == oldest && bytes > most)) {
                    stalest = other;
                    oldest = state.lastTaken;
                    most = bytes;
                }
            }
            // With no candidate left, another pass could free nothing and the loop would spin.
            if (!stalest) break;
            Drop(*stalest);
            // The receiver itself was the stalest, so its message is discarded with it.
            if (endpoint.get_con_from_hdl(*stalest, ec) == connection) return;
        }
        connection->send(text, websocketpp::frame::opcode::text);
        // Recorded with the new message included, so that progress shows despite it: 100 waiting
        // plus 50 sent gives 150, and a later 120 counts as taken although it exceeds 100.
        if (peer != peers.end()) peer->second.lastQueued = connection->get_buffered_amount();
    }

    // The published lines go out in order. A line that would pass the total bound waits a moment (a few
    // turns of the server's loop, in which the writes done are taken off the queues) before the bound
    // falls on anyone: a burst posts its lines faster than any write completes, and only once the writes
    // have had their turn does a reader's queue show that it reads.
    void Pump() {
        while (!lines.empty()) {
            const auto& [channel, text] = lines.front();
            // Refreshed before each line, so that Send judges staleness by what the connections
            // have just taken.
            NoteProgress();
            std::size_t subscribed = 0;
            for (const auto& [hdl, peer] : peers)
                if (!peer.dropped && peer.channels.count(channel)) ++subscribed;
            // The line costs its size once per subscriber: 200 bytes for three subscribers on top
            // of 500 waiting make 1100, which passes a bound of 1000 and waits. After MaxWaits it
            // goes on to Send, which then drops connections.
            if (QueuedBytes() + text.size() * subscribed > options.MaxQueuedBytesTotal && waits < MaxWaits) {
                ++waits;
                endpoint.set_timer(1, [this](const std::error_code& e) {
                    if (!e) Pump();
                });
                // The line stays at the front, so later ones cannot overtake it.
                return;
            }
            // Each line starts with its full allowance of waits.
            waits = 0;
            for (auto& [hdl, peer] : peers)
                if (peer.channels.count(channel)) Send(hdl, text);
            lines.pop_front();
        }
    }

    // Notes whether each connection took some of what waited for it since it was last looked at.
    void NoteProgress() {
        const auto now = std::chrono::steady_clock::now();
        for (auto& [hdl, peer] : peers) {
            std::error_code ec;
            const auto connection = endpoint.get_con_from_hdl(hdl, ec);
            if (ec || !connection) continue;
            const std::size_t queued = connection->get_buffered_amount();
            // An empty or shrunken queue counts as reading. A queue that only grew or stood still
            // leaves lastTaken as it was, so the peer ages.
            if (queued == 0 || queued < peer.lastQueued) peer.lastTaken = now;
            peer.lastQueued = queued;
        }
    }

    // Too far behind: ended without its queue (a close handshake would wait behind it), from a handler of
    // its own, since the end calls the close handler, which changes the peers; nothing more is queued for it.
    void Drop(Handle hdl) {
        // Marked at once, though the connection ends later: Send skips marked peers, so a peer is
        // counted as dropped only once.
        if (const auto peer = peers.find(hdl); peer != peers.end()) peer->second.dropped = true;
        {
            std::lock_guard lock(counters.mutex);
            ++counters.dropped;
        }
        counters.changed.notify_all();
        Terminate(hdl);
    }

    // What waits to go out to every connection together (those dropped are on their way out).
    std::size_t QueuedBytes() {
        std::size_t total = 0;
        for (const auto& [hdl, peer] : peers) {
            if (peer.dropped) continue;
            std::error_code ec;
            if (const auto connection = endpoint.get_con_from_hdl(hdl, ec); !ec && connection)
                total += connection->get_buffered_amount();
        }
        return total;
    }

    // Ends a connection without its queue, from a handler of its own (the end calls the close handler,
    // which changes the peers).
    void Terminate(Handle hdl) {
        // Only the weak handle is captured, so the connection is looked up again and may be gone
        // by then.
        asio::post(endpoint.get_io_service(), [this, hdl] {
            std::error_code gone;
            if (const auto ending = endpoint.get_con_from_hdl(hdl, gone); !gone && ending)
                ending->terminate(gone);
        });
    }
    // The data is written to a string first, so an empty object arrives as "{}" in quotes. An
    // empty channel leaves that field out.
    void Send(Handle hdl, const std::string& event, const std::string& channel, const Json& data) {
        Json message{{"event", event}, {"data", Text(data)}};
        if (!channel.empty()) message["channel"] = channel;
        Send(hdl, Text(message));
    }

    void CloseAll() {
        // This only begins the closing; a peer and its subscriptions go when its close handler
        // runs.
        for (auto& [hdl, peer] : peers) {
            std::error_code ec;
            endpoint.close(hdl, websocketpp::close::status::going_away, "", ec);
        }
    }

    void Opened(Handle hdl) {
        // With a limit of 2, a third connection is ended without a greeting and adds to turned,
        // not to connections.
        if (peers.size() >= options.MaxConnections) {
            {
                std::lock_guard lock(counters.mutex);
                ++counters.turned;
            }
            counters.changed.notify_all();
            Terminate(hdl);
            return;
        }
        std::uniform_int_distribution<uint32_t> pick(1, 999999999);
        Peer peer;
        peer.socketID = std::to_string(pick(random)) + "." + std::to_string(pick(random));
        // Copied first, because the peer is moved into the map before the greeting is sent.
        const std::string id = peer.socketID;
        peers.emplace(hdl, std::move(peer));
        {
            std::lock_guard lock(counters.mutex);
            ++counters.connections;
        }
        counters.changed.notify_all();
        // The timeout is told in whole seconds, rounded down: 30000 becomes 30 and 1500 becomes 1.
        Send(hdl, "pusher:connection_established", "",
             Json{{"socket_id", id}, {"activity_timeout", options.PingInterval.count() / 1000}});
        SchedulePing(hdl);
    }

    void SchedulePing(Handle hdl) {
        // The timer fires once, so the handler arms the next one itself. The chain ends when the
        // peer has gone. Pongs are merely counted; a missing one closes nothing.
        endpoint.set_timer(static_cast<long>(options.PingInterval.count()),
                           [this, hdl](const std::error_code& ec) {
                               if (ec || !peers.count(hdl)) return;
                               Send(hdl, "pusher:ping", "", Json::object());
                               SchedulePing(hdl);
                           });
    }

    void Closed(Handle hdl) {
        auto it = peers.find(hdl);
        // Turned-away and never-opened connections end here.
        if (it == peers.end()) return;
        {
            std::lock_guard lock(counters.mutex);
            // All channels are given back under one lock, so a waiter never sees the peer half
            // gone.
            for (const auto& channel : it->second.channels)
                counters.Leave(channel);
        }
        peers.erase(it);
        counters.changed.notify_all();
    }

    // The connection stays open and may try again. The count rises before the answer is sent, so a
    // client that holds the error is already counted.
    void Refuse(Handle hdl, const std::string& channel, const std::string& why) {
        {
            std::lock_guard lock(counters.mutex);
            ++counters.refusals;
        }
        counters.changed.notify_all();
        Send(hdl, "pusher:subscription_error", channel,
             Json{{"type", "AuthError"}, {"error", why}, {"status", 401}});
    }

    // A text parsed only when its nesting is within the bound (a recursive copy or write of a deeper one
    // would exhaust the stack); otherwise, and when it is no JSON, a discarded value.
    static Json ParseBounded(std::string_view text) {
        // A discarded value is no object, so Received treats text that is too deep like text that
        // is unreadable.
        if (!JsonNestingWithin(text, LocalChannelServer::MaxNesting)) return Json(Json::value_t::discarded);
        return Json::parse(text, nullptr, false);
    }

    void Received(Handle hdl, const std::string& text) {
        auto it = peers.find(hdl);
        if (it == peers.end()) return;
        Peer& peer = it->second;
        const Json message = ParseBounded(text);
        if (!message.is_object() || !message.contains("event") || !message["event"].is_string()) {
            Send(hdl, "pusher:error", "", Json{{"message", "unreadable message"}, {"code", 4200}});
            return;
        }
        const std::string event = message["event"];
        // Data may be an object or a string that holds one; both are read alike. The string gets
        // its own nesting check, because the check of the outer message does not see structure
        // inside a string. Absent data stays an empty object.
        Json data = Json::object();
        if (const auto given = message.find("data"); given != message.end())
            data = given->is_string() ? ParseBounded(given->get<std::string>()) : *given;
        if (event == "pusher:ping") {
            Send(hdl, "pusher:pong", "", Json::object());
        } else if (event == "pusher:pong") {
            {
                std::lock_guard lock(counters.mutex);
                ++counters.pongs;
            }
            counters.changed.notify_all();
        } else if (event == "pusher:subscribe") {
            if (!data.is_object() || !data.contains("channel") || !data["channel"].is_string()) {
                Send(hdl, "pusher:error", "",
                     Json{{"message", "subscription without a channel"}, {"code", 4200}});
                return;
            }
            const std::string channel = data["channel"];
            if (channel.empty() || channel.size() > LocalChannelServer::MaxChannelName) {
                Send(
                    hdl, "pusher:error", "",
                    Json{{"message", "channel name of " + std::to_string(channel.size()) + " bytes: 1 to " +
                                         std::to_string(LocalChannelServer::MaxChannelName) + " are allowed"},
                         {"code", 4009}});
                return;
            }
            // rfind from position 0 tests for the prefix only. Other channel names need no
            // authorisation.
            if (channel.rfind("private-", 0) == 0 || channel.rfind("presence-", 0) == 0) {
                if (!data.contains("auth") || !data["auth"].is_string()) {
                    Refuse(hdl, channel, "no authorisation");
                    return;
                }
                const std::string given = data["auth"];
                // Computed for this peer's socket id, so a signature made for another connection
                // or channel does not match.
                const std::string expected = authorize(peer.socketID, channel);
                // The sizes must agree first, since the comparison reads given.size() bytes from
                // both texts.
                if (given.size() != expected.size() ||
                    CRYPTO_memcmp(given.data(), expected.data(), given.size()) != 0) {
                    Refuse(hdl, channel, "invalid authorisation");
                    return;
                }
            }
            // A channel already held passes even at the limit, as it takes no new place.
            if (!peer.channels.count(channel) &&
                peer.channels.size() >= LocalChannelServer::MaxChannelsPerConnection) {
                Send(hdl, "pusher:error", "",
                     Json{{"message", "no more than " +
                                          std::to_string(LocalChannelServer::MaxChannelsPerConnection) +
                                          " channels per connection"},
                          {"code", 4100}});
                return;
            }
            // A repeated subscription changes no counter but is still answered with success below.
            // A new one is counted before that answer, so a client that has it is already visible
            // to the counters.
            if (peer.channels.insert(channel).second) {
                {
                    std::lock_guard lock(counters.mutex);
                    ++counters.subscribers[channel];
                    ++counters.subscriptions;
                }
                counters.changed.notify_all();
            }
            Send(hdl, "pusher_internal:subscription_succeeded", channel, Json::object());
        } else if (event == "pusher:unsubscribe") {
            // The count falls only if this peer really held the channel; any other request is
            // ignored without an answer.
            if (data.is_object() && data.contains("channel") && data["channel"].is_string() &&
                peer.channels.erase(data["channel"].get<std::string>())) {
                {
                    std::lock_guard lock(counters.mutex);
                    counters.Leave(data["channel"].get<std::string>());
                }
                counters.changed.notify_all();
            }
        }
        // Client events are not offered.
    }

    LocalChannelServer::Options options;
    Authorizer authorize;
    Counters& counters;
    const Credentials& credentials;
    Endpoint endpoint;
    // The handles are weak pointers ordered by owner, so a key still compares correctly after its
    // connection has gone.
    Peers peers; // server thread only
    std::mt19937 random{std::random_device{}()};
    uint16_t port = 0;
    std::thread thread;
};

template <> void ServerEngine<websocketpp::config::asio>::SetupTls() {}

// Specialised because only the TLS endpoint has this handler. Each connection gets its own
// context, and the options leave TLS 1.2 and later.
template <> void ServerEngine<websocketpp::config::asio_tls>::SetupTls() {
    endpoint.set_tls_init_handler([this](websocketpp::connection_hdl) {
        auto context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_server);
        context->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                             asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                             asio::ssl::context::no_tlsv1_1);
        context->use_certificate_chain(asio::buffer(credentials.CertificatePem));
        context->use_private_key(asio::buffer(credentials.KeyPem), asio::ssl::context::pem);
        return context;
    });
}

} // namespace

// The engine is declared last, so that even by default destruction it goes before the members its
// thread uses.
struct LocalChannelServer::Impl {
    Options options;
    std::vector<unsigned char> secret = std::vector<unsigned char>(32);
    Credentials credentials;
    Counters counters;
    std::unique_ptr<Engine> engine;

    // Gives the key, a colon and the HMAC-SHA256 of "socketID:channel" as 64 hex digits. For
    // socket "1.2" and channel "private-a" the signed text is "1.2:private-a". It only reads
    // members fixed before the engine starts, so the test's thread and the server's may both call
    // it.
    std::string Authorize(const std::string& socketID, const std::string& channel) const {
        const std::string text = socketID + ":" + channel;
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
             reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &size);
        return options.Key + ":" + Hex(digest, size);
    }

    // Returns at once if the condition already holds, and false if it still does not at the
    // timeout. The predicate runs under the lock, so it must not take it again.
    template <class Predicate> bool Wait(std::chrono::milliseconds timeout, Predicate ready) {
        std::unique_lock lock(counters.mutex);
        return counters.changed.wait_for(lock, timeout, ready);
    }
};

LocalChannelServer::LocalChannelServer(Options options) : impl(std::make_shared<Impl>()) {
    impl->options = std::move(options);
    // The secret must be filled before the engine exists, because clients can ask for channels as
    // soon as it listens.
    if (RAND_bytes(impl->secret.data(), static_cast<int>(impl->secret.size())) != 1)
        throw std::runtime_error("local channel server: no random secret");
    // A raw pointer on purpose of ownership: a shared one held by the engine, which Impl owns,
    // would form a cycle and never be freed.
    auto authorize = [impl = impl.get()](const std::string& id, const std::string& channel) {
        return impl->Authorize(id, channel);
    };
    if (impl->options.Encrypted) {
        impl->credentials = MakeCredentials();
        impl->engine = std::make_unique<ServerEngine<websocketpp::config::asio_tls>>(
            impl->options, authorize, impl->counters, impl->credentials);
    } else {
        impl->engine = std::make_unique<ServerEngine<websocketpp::config::asio>>(
            impl->options, authorize, impl->counters, impl->credentials);
    }
}

LocalChannelServer::~LocalChannelServer() {
    // Ends and joins the server thread while the rest of Impl still stands.
    impl->engine.reset();
}

uint16_t LocalChannelServer::Port() const {
    return impl->engine->Port();
}
const std::string& LocalChannelServer::Key() const {
    return impl->options.Key;
}
const std::string& LocalChannelServer::CertificatePem() const {
    // Empty when the server is not encrypted.
    return impl->credentials.CertificatePem;
}

std::string LocalChannelServer::Authorize(const std::string& socketID, const std::string& channel) const {
    return impl->Authorize(socketID, channel);
}

void LocalChannelServer::Publish(const std::string& channel, const std::string& event,
                                 const std::string& data) {
    // Returns before the line is sent; it goes only to those subscribed when the server thread
    // reaches it.
    impl->engine->Publish(channel, event, data);
}

void LocalChannelServer::DropConnections() {
    impl->engine->DropConnections();
}

void LocalChannelServer::SendRaw(const std::string& text) {
    impl->engine->SendRaw(text);
}

bool LocalChannelServer::WaitForSubscribers(const std::string& channel, std::size_t count,
                                            std::chrono::milliseconds timeout) {
    // Waits for exactly this count, so 0 can be used to wait until the last subscriber has left.
    return impl->Wait(timeout, [&] { return impl->counters.Count(channel) == count; });
}

bool LocalChannelServer::WaitForRefusals(std::size_t count, std::chrono::milliseconds timeout) {
    // At least this many since the start, as refusals only grow.
    return impl->Wait(timeout, [&] { return impl->counters.refusals >= count; });
}

std::size_t LocalChannelServer::Subscribers(const std::string& channel) const {
    std::lock_guard lock(impl->counters.mutex);
    return impl->counters.Count(channel);
}

std::size_t LocalChannelServer::CountedChannels() const {
    std::lock_guard lock(impl->counters.mutex);
    return impl->counters.subscribers.size();
}

std::size_t LocalChannelServer::Refusals() const {
    std::lock_guard lock(impl->counters.mutex);
    return impl->counters.refusals;
}

std::size_t LocalChannelServer::Subscriptions() const {
    std::lock_guard lock(impl->counters.mutex);
    // Counts subscriptions ever accepted and does not fall when a subscriber leaves.
    return impl->counters.subscriptions;
}

std::size_t LocalChannelServer::Connections() const {
    std::lock_guard lock(impl->counters.mutex);
    return impl->counters.connections;
}

std::size_t LocalChannelServer::Dropped() const {
    std::lock_guard lock(impl->counters.mutex);
    // Connections ended for exceeding a queue bound; those closed by DropConnections are not among
    // them.
    return impl->counters.dropped;
}

std::size_t LocalChannelServer::Turned() const {
    std::lock_guard lock(impl->counters.mutex);
    return impl->counters.turned;
}

std::size_t LocalChannelServer::Pongs() const {
    std::lock_guard lock(impl->counters.mutex);
    return impl->counters.pongs;
}

} // namespace Tarnwick::Skarvo::Tools
