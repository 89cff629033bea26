#include "net/channel/ChannelTransport.h"

#include <cstddef>
#include <sstream>
#include <string>
#include <thread>

#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_client.hpp>

namespace Tarnwick::Skarvo::Client::Channel {

namespace {

// WebSocket++ keeps an answer's status code as its enum of the codes it names (the number read is cast to
// it), whose values end at 511: the code of a broken or hostile server's answer past that, or below 0, would
// be an enum out of its range. The answer's first line is checked before the library reads it, and such a
// code fails the opening handshake as an answer the library cannot read does.
class CheckedResponse : public websocketpp::http::parser::response {
public:
    // The stream form reads a proxy's answer, which the transport never asks for (it sets no proxy).
    using response::consume;
    std::size_t consume(char const* buf, std::size_t len) {
        if (!lineChecked) {
            // Bounded by the library, which refuses a head longer than its maximum in the call below.
            statusLine.append(buf, len);
            if (const auto end = statusLine.find("\r\n"); end != std::string::npos) {
                Check(statusLine.substr(0, end));
                lineChecked = true;
                std::string().swap(statusLine);
            }
        }
        return response::consume(buf, len);
    }

private:
    // The code as the library reads it: the text between the line's first two spaces, as an int.
    static void Check(const std::string& line) {
        const auto first = line.find(' ');
        if (first == std::string::npos) return; // refused by the library itself
        const auto second = line.find(' ', first + 1);
        if (second == std::string::npos) return;
        int code = 0;
        std::istringstream read(line.substr(first + 1, second - first - 1));
        if ((read >> code).fail()) return;
        if (code < 100 || code > 511)
            throw websocketpp::http::exception("Invalid response code",
                                               websocketpp::http::status_code::bad_request);
    }

    bool lineChecked = false;
    std::string statusLine;
};

// The library's client configurations with the checked answer.
template <class Base> struct CheckedConfig : Base {
    typedef CheckedConfig type;
    typedef CheckedResponse response_type;
    struct transport_config : Base::transport_config {
        typedef CheckedResponse response_type;
    };
    typedef websocketpp::transport::asio::endpoint<transport_config> transport_type;
};
using PlainConfig = CheckedConfig<websocketpp::config::asio_client>;
using TlsConfig = CheckedConfig<websocketpp::config::asio_tls_client>;

template <class Config> class WebSocketTransport final : public Transport {
public:
    using Endpoint = websocketpp::client<Config>;

    WebSocketTransport(Handlers handlers, std::string trustedPem, std::string host)
        : handlers(std::move(handlers)), trustedPem(std::move(trustedPem)), host(std::move(host)) {
        endpoint.clear_access_channels(websocketpp::log::alevel::all);
        endpoint.clear_error_channels(websocketpp::log::elevel::all);
        endpoint.init_asio();
        endpoint.set_max_message_size(MaxMessageSize);
        endpoint.start_perpetual();
        SetupTls();
        endpoint.set_open_handler([this](websocketpp::connection_hdl) { this->handlers.Open(); });
        endpoint.set_message_handler([this](websocketpp::connection_hdl, typename Endpoint::message_ptr msg) {
            this->handlers.Message(msg->get_payload());
        });
        endpoint.set_fail_handler([this](websocketpp::connection_hdl hdl) {
            std::error_code ec;
            auto con = endpoint.get_con_from_hdl(hdl, ec);
            this->handlers.Closed(con ? con->get_ec().message() : "connection failed");
        });
        endpoint.set_close_handler([this](websocketpp::connection_hdl) { this->handlers.Closed("closed"); });
        thread = std::thread([this] { Run(); });
    }

    ~WebSocketTransport() override { Stop(); }

    void Open(const std::string& url) override {
        std::error_code ec;
        auto con = endpoint.get_connection(url, ec);
        if (ec) {
            handlers.Closed(ec.message());
            return;
        }
        current = con->get_handle();
        endpoint.connect(con);
    }
    void Send(const std::string& text) override {
        std::error_code ec;
        endpoint.send(current, text, websocketpp::frame::opcode::text, ec);
    }
    void Close() override {
        std::error_code ec;
        endpoint.close(current, websocketpp::close::status::normal, "", ec);
    }
    void Post(std::function<void()> action) override {
        asio::post(endpoint.get_io_service(), std::move(action));
    }
    void After(std::chrono::milliseconds delay, std::function<void()> action) override {
        endpoint.set_timer(static_cast<long>(delay.count()),
                           [action = std::move(action)](const std::error_code& ec) {
                               if (!ec) action();
                           });
    }
    void Stop() override {
        if (!thread.joinable()) return;
        Post([this] {
            Close();
            endpoint.stop_perpetual();
            endpoint.stop();
        });
        if (thread.get_id() == std::this_thread::get_id())
            thread.detach();
        else
            thread.join();
    }

private:
    void SetupTls();

    // No exception leaves the thread: one that escapes a handler is reported and the loop runs on (the
    // loop may be run again after a handler threw).
    void Run() {
        for (;;) {
            try {
                endpoint.run();
                return;
            } catch (const std::exception& error) {
                Report(error.what());
            } catch (...) {
                Report("an unknown exception");
            }
        }
    }
    void Report(const char* what) noexcept {
        try {
            if (handlers.Fault) handlers.Fault(what);
        } catch (...) {
        }
    }

    Handlers handlers;
    std::string trustedPem;
    std::string host;
    Endpoint endpoint;
    websocketpp::connection_hdl current;
    std::thread thread;
};

template <> void WebSocketTransport<PlainConfig>::SetupTls() {}

template <> void WebSocketTransport<TlsConfig>::SetupTls() {
    endpoint.set_tls_init_handler([this](websocketpp::connection_hdl) {
        auto context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
        context->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                             asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                             asio::ssl::context::no_tlsv1_1);
        std::error_code ec;
        if (trustedPem.empty())
            context->set_default_verify_paths(ec);
        else
            context->add_certificate_authority(asio::buffer(trustedPem), ec);
        if (ec) return context; // nothing trusted: the handshake fails and is reported
        context->set_verify_mode(asio::ssl::verify_peer);
        context->set_verify_callback(asio::ssl::host_name_verification(host));
        return context;
    });
}

} // namespace

std::unique_ptr<Transport> MakeTransport(Transport::Handlers handlers, bool encrypted, std::string trustedPem,
                                         std::string host) {
    if (encrypted)
        return std::make_unique<WebSocketTransport<TlsConfig>>(std::move(handlers), std::move(trustedPem),
                                                               std::move(host));
    return std::make_unique<WebSocketTransport<PlainConfig>>(std::move(handlers), std::string(),
                                                             std::move(host));
}

} // namespace Tarnwick::Skarvo::Client::Channel
