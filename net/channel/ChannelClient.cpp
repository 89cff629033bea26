#include "net/channel/ChannelClient.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/LogText.h"
#include "core/Logger.h"
#include "net/channel/ChannelMessage.h"
#include "net/channel/ChannelTransport.h"

namespace Tarnwick::Skarvo::Client::Channel {

namespace {

using Json = nlohmann::json;
constexpr std::string_view ProtocolQuery = "?protocol=7&client=skarvo&version=1.0";

// Whether the text is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra;
        char32_t point;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            point = lead & 0x07;
        } else {
            return false;
        }
        if (text.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        if ((extra == 2 && (point < 0x800 || (point >= 0xD800 && point <= 0xDFFF))) ||
            (extra == 3 && (point < 0x10000 || point > 0x10FFFF)))
            return false;
        i += extra + 1;
    }
    return true;
}

// Runs a piece of the client's work on the transport's thread; nothing it throws leaves that thread.
template <class F> void Guarded(const char* what, F&& work) noexcept {
    try {
        work();
    } catch (const std::exception& error) {
        try {
            Logger::Error("Chat channel: {0} failed: {1}",
                          {FormatArg(std::string(what)), FormatArg(std::string(error.what()))});
        } catch (...) {
        }
    } catch (...) {
        try {
            Logger::Error("Chat channel: {0} failed", {FormatArg(std::string(what))});
        } catch (...) {
        }
    }
}

} // namespace

struct ChannelClient::Impl : std::enable_shared_from_this<Impl> {
    std::string key;
    Options options;
    std::unique_ptr<Transport> transport;

    mutable std::mutex mutex; // guards what other threads read: state, socket id, confirmed channels
    ConnectionState state = ConnectionState::Disconnected;
    std::string socketID;
    std::map<std::string, bool> channels; // name -> confirmed

    // Client thread only.
    std::map<std::string, EventHandler> listeners;
    StateHandler stateHandler;
    ErrorHandler errorHandler;
    bool wanted = false;
    std::chrono::milliseconds delay{0};
    uint64_t generation = 0; // of the connection, so a stale reconnect timer does nothing
    // A server can send bad messages and refusals without end: only so many lines of them.
    LogThrottle dropWarnings{10, std::chrono::seconds(10)};
    LogThrottle reportWarnings{10, std::chrono::seconds(10)};

    void SetState(ConnectionState next) {
        {
            std::lock_guard lock(mutex);
            if (state == next) return;
            state = next;
        }
        if (stateHandler) stateHandler(next);
    }

    void Report(const std::string& channel, const std::string& message) {
        if (const auto held = reportWarnings.Pass())
            Logger::Warning("Chat channel {0}: {1}{2}",
                            {FormatArg(LogQuote(channel)), FormatArg(LogQuote(message)),
                             FormatArg(LogThrottle::Held(*held))});
        if (errorHandler) errorHandler(channel, message);
    }

    void Open() {
        if (!wanted) return;
        SetState(ConnectionState::Connecting);
        transport->Open(Url());
    }

    std::string Url() const {
        const std::string host =
            options.Host.empty() ? "ws-" + options.Cluster + ".pusher.com" : options.Host;
        const uint16_t port = options.Port ? options.Port : (options.Encrypted ? 443 : 80);
        return std::string(options.Encrypted ? "wss://" : "ws://") + host + ":" + std::to_string(port) +
               "/app/" + key + std::string(ProtocolQuery);
    }

    // Sends one event; false (with a log line) when it cannot be written, as for text that is not UTF-8.
    bool Send(const std::string& event, const Json& data) {
        std::string text;
        try {
            text = Json{{"event", event}, {"data", data}}.dump();
        } catch (const Json::exception& error) {
            Logger::Warning("Chat channel: the event {0} was not sent: {1}",
                            {FormatArg(LogQuote(event)), FormatArg(std::string(error.what()))});
            return false;
        }
        transport->Send(text);
        return true;
    }

    void SendSubscribe(const std::string& channel, const std::string& id) {
        Json data{{"channel", channel}};
        const bool authorised = channel.starts_with("private-") || channel.starts_with("presence-");
        if (authorised) {
            std::optional<std::string> auth;
            if (options.Authorize) auth = options.Authorize(channel, id);
            // A token that is not UTF-8 text cannot travel in the subscription: it is refused here.
            if (auth && !IsUtf8(*auth)) {
                Logger::Warning("Chat channel {0}: the authorisation token is not UTF-8 text and is refused",
                                {FormatArg(LogQuote(channel))});
                auth.reset();
            }
            // Without one the server refuses and says so; the refusal is reported, not retried.
            if (auth) data["auth"] = *auth;
        }
        if (!Send("pusher:subscribe", data)) {
            {
                std::lock_guard lock(mutex);
                channels.erase(channel);
            }
            Report(channel, "the subscription could not be sent");
        }
    }

    void OnOpen() {}

    void OnMessage(const std::string& text) {
        std::string why;
        const auto message = ReadChannelMessage(text, why);
        if (!message) {
            if (const auto held = dropWarnings.Pass())
                Logger::Warning(
                    "Chat channel: a message was dropped ({0}): {1}{2}",
                    {FormatArg(why), FormatArg(LogQuote(text)), FormatArg(LogThrottle::Held(*held))});
            return;
        }
        const std::string& event = message->Event;
        const std::string& channel = message->Channel;
        if (event == "pusher:connection_established") {
            if (!message->SocketID) {
                Report("", "connection established without a socket id");
                transport->Close();
                return;
            }
            {
                std::lock_guard lock(mutex);
                socketID = *message->SocketID;
            }
            delay = std::chrono::milliseconds(0);
            SetState(ConnectionState::Connected);
        } else if (event == "pusher:ping") {
            Send("pusher:pong", Json::object());
        } else if (event == "pusher:pong") {
        } else if (event == "pusher_internal:subscription_succeeded") {
            std::lock_guard lock(mutex);
            if (auto it = channels.find(channel); it != channels.end()) it->second = true;
        } else if (event == "pusher:subscription_error" || event == "pusher:error") {
            if (!channel.empty()) {
                std::lock_guard lock(mutex);
                channels.erase(channel);
            }
            Report(channel, message->Reason);
        } else if (!channel.empty()) {
            if (auto it = listeners.find(channel); it != listeners.end() && it->second)
                it->second(event, message->Data);
        }
    }

    void OnClosed(const std::string& reason) {
        {
            std::lock_guard lock(mutex);
            socketID.clear();
            // A new connection has a new socket id: the owner subscribes again when it is connected.
            channels.clear();
        }
        listeners.clear();
        SetState(ConnectionState::Disconnected);
        if (!wanted) return;
        delay = delay.count() == 0 ? options.ReconnectDelay : std::min(delay * 2, options.MaxReconnectDelay);
        Logger::Info("Chat channel: {0}, again in {1} ms", {reason, std::to_string(delay.count())});
        const uint64_t at = ++generation;
        std::weak_ptr<Impl> weak = weak_from_this();
        transport->After(delay, [weak, at] {
            if (auto self = weak.lock(); self && self->generation == at) self->Open();
        });
    }
};

ChannelClient::ChannelClient(std::string key, Options options) : impl(std::make_shared<Impl>()) {
    impl->key = std::move(key);
    impl->options = std::move(options);
    Transport::Handlers handlers;
    std::weak_ptr<Impl> weak = impl;
    handlers.Open = [weak] {
        Guarded("the opening", [&] {
            if (auto self = weak.lock()) self->OnOpen();
        });
    };
    handlers.Message = [weak](const std::string& text) {
        Guarded("a message", [&] {
            if (auto self = weak.lock()) self->OnMessage(text);
        });
    };
    handlers.Closed = [weak](const std::string& reason) {
        Guarded("the close", [&] {
            if (auto self = weak.lock()) self->OnClosed(reason);
        });
    };
    handlers.Fault = [](const std::string& what) {
        Logger::Error("Chat channel: the connection's thread caught {0}", {FormatArg(what)});
    };
    const std::string host =
        impl->options.Host.empty() ? "ws-" + impl->options.Cluster + ".pusher.com" : impl->options.Host;
    impl->transport = MakeTransport(std::move(handlers), impl->options.Encrypted,
                                    impl->options.TrustedCertificatesPem, host);
}

ChannelClient::~ChannelClient() {
    impl->transport->Post([self = impl] { self->wanted = false; });
    impl->transport->Stop();
}

void ChannelClient::OnStateChanged(StateHandler handler) {
    impl->transport->Post(
        [self = impl, handler = std::move(handler)]() mutable { self->stateHandler = std::move(handler); });
}

void ChannelClient::OnError(ErrorHandler handler) {
    impl->transport->Post(
        [self = impl, handler = std::move(handler)]() mutable { self->errorHandler = std::move(handler); });
}

void ChannelClient::Connect() {
    impl->transport->Post([self = impl] {
        if (self->wanted) return;
        self->wanted = true;
        self->Open();
    });
}

void ChannelClient::Disconnect() {
    impl->transport->Post([self = impl] {
        self->wanted = false;
        ++self->generation;
        self->transport->Close();
    });
}

ConnectionState ChannelClient::State() const {
    std::lock_guard lock(impl->mutex);
    return impl->state;
}

std::string ChannelClient::SocketID() const {
    std::lock_guard lock(impl->mutex);
    return impl->socketID;
}

void ChannelClient::Subscribe(const std::string& channel) {
    impl->transport->Post([self = impl, channel] {
        std::string id;
        {
            std::lock_guard lock(self->mutex);
            if (self->state != ConnectionState::Connected) return;
            if (!self->channels.emplace(channel, false).second) return;
            id = self->socketID;
        }
        self->SendSubscribe(channel, id);
    });
}

void ChannelClient::Bind(const std::string& channel, EventHandler handler) {
    impl->transport->Post([self = impl, channel, handler = std::move(handler)]() mutable {
        self->listeners[channel] = std::move(handler);
    });
}

void ChannelClient::UnsubscribeAll() {
    impl->transport->Post([self = impl] {
        std::map<std::string, bool> dropped;
        bool connected;
        {
            std::lock_guard lock(self->mutex);
            dropped.swap(self->channels);
            connected = self->state == ConnectionState::Connected;
        }
        self->listeners.clear();
        if (connected)
            for (const auto& [name, confirmed] : dropped)
                self->Send("pusher:unsubscribe", Json{{"channel", name}});
    });
}

bool ChannelClient::IsSubscribed(const std::string& channel) const {
    std::lock_guard lock(impl->mutex);
    auto it = impl->channels.find(channel);
    return it != impl->channels.end() && it->second;
}

std::string ChannelClient::Url() const {
    return impl->Url();
}

} // namespace Tarnwick::Skarvo::Client::Channel
