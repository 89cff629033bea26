// Feeds arbitrary text to both ends of the chat's real-time channel protocol, through their own
// connections on loopback (their readers take the text of a WebSocket message; nothing smaller reaches
// them from outside): the local channel server and the channel client, kept open across inputs.
//   first byte even: the rest is one message a peer sends the channel server
//   first byte odd:  the rest, split at its first line feed, is the event and the data of one message the
//                    server sends the client on the channel it subscribed
// After each message a ping (or a marker event) comes back, so each input is read before the next.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "core/Subscription.h"
#include "net/channel/ChannelClient.h"
#include "net/channel/ChannelTransport.h"
#include "tools/localserver/LocalChannelServer.h"

using namespace Tarnwick::Skarvo;
using namespace std::chrono_literals;

namespace {

constexpr const char* Channel = "fuzz";

struct Ends {
    Tools::LocalChannelServer server{Tools::LocalChannelServer::Options{0, "skarvo-fuzz", false, 60s}};
    std::unique_ptr<Client::Channel::Transport> peer;
    std::unique_ptr<Client::Channel::ChannelClient> client;
    std::mutex mutex;
    std::condition_variable changed;
    int pongs = 0;
    bool peerOpen = false;
    std::string marker;
    bool clientDropped = false;

    std::string url;

    Ends() {
        url = "ws://127.0.0.1:" + std::to_string(server.Port()) + "/app/" + server.Key() +
              "?protocol=7&client=fuzz&version=1.0";
        Client::Channel::Transport::Handlers handlers;
        handlers.Open = [this] { Note([this] { peerOpen = true; }); };
        handlers.Message = [this](const std::string& text) {
            if (text.find("\"pusher:pong\"") != std::string::npos) Note([this] { ++pongs; });
        };
        handlers.Closed = [this](const std::string&) { Note([this] { peerOpen = false; }); };
        peer = Client::Channel::MakeTransport(handlers, false, "", "127.0.0.1");
        peer->Open(url);

        Client::Channel::ChannelClient::Options options;
        options.Encrypted = false;
        options.Host = "127.0.0.1";
        options.Port = server.Port();
        options.ReconnectDelay = 1ms;
        options.MaxReconnectDelay = 5ms;
        options.Authorize = [](const std::string&, const std::string&) { return std::nullopt; };
        client = std::make_unique<Client::Channel::ChannelClient>(server.Key(), options);
        client->OnStateChanged([this](Client::Channel::ConnectionState state) {
            if (state != Client::Channel::ConnectionState::Connected) Note([this] { clientDropped = true; });
        });
        client->Connect();
        Resubscribe(10s);
    }

    // The client subscribes only while connected; after a reconnect its owner binds and subscribes again
    // (a closed connection drops the listeners too).
    void Resubscribe(std::chrono::milliseconds bound) {
        const auto end = std::chrono::steady_clock::now() + bound;
        while (!client->IsConnected() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(1ms);
        client->Bind(Channel, [this](const std::string& event, const std::string& data) {
            if (event == "fuzz:marker") Note([this, data] { marker = data; });
        });
        client->Subscribe(Channel);
        while (!client->IsSubscribed(Channel) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(1ms);
    }

    template <class F> void Note(F change) {
        {
            std::lock_guard lock(mutex);
            change();
        }
        changed.notify_all();
    }
    template <class P> bool Wait(P done) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 2s, done);
    }

    void ToServer(const std::string& text) {
        bool open = false;
        {
            std::lock_guard lock(mutex);
            open = peerOpen;
        }
        // A message the server closed the connection for: the next one comes on a new connection.
        if (!open) peer->Open(url);
        if (!Wait([this] { return peerOpen; })) return;
        int before = 0;
        {
            std::lock_guard lock(mutex);
            before = pongs;
        }
        peer->Send(text);
        peer->Send(R"({"event":"pusher:ping","data":{}})");
        Wait([this, before] { return pongs > before || !peerOpen; });
    }

    void ToClient(const std::string& event, const std::string& data) {
        static int serial = 0;
        const std::string mark = std::to_string(++serial);
        server.Publish(Channel, event, data);
        server.Publish(Channel, "fuzz:marker", mark);
        // A message that made the client drop its connection (or its subscription) costs a reconnect and
        // a new subscription.
        if (Wait([this, &mark] { return marker == mark || clientDropped; }) && marker == mark) return;
        Resubscribe(2s);
        Note([this] { clientDropped = false; });
    }
};

Ends& Both() {
    static Ends* ends = new Ends();
    return *ends;
}

// The text of a WebSocket text message is UTF-8, and the server writes what it publishes as JSON text:
// the bytes beyond ASCII become '?', so every input stays a message either end can be handed.
std::string AsciiOnly(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Both();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string text = AsciiOnly(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (data[0] % 2 == 0) {
        Both().ToServer(text);
    } else {
        const auto lf = text.find('\n');
        Both().ToClient(text.substr(0, lf), lf == std::string::npos ? std::string() : text.substr(lf + 1));
    }
    return 0;
}
