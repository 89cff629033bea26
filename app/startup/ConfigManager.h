#pragma once

// Where everything lives: the built-in server information ("ServerInfo": the address that names the
// configuration folder, and a port) and the downloaded configuration ("Config.json"). Read once per
// process before the title scene; when the file cannot be had, the built-in fallback takes its place and
// start-up goes on. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/startup/Config.h"
#include "core/scene/SingletonMono.h"
#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Client {

class ConfigManager final : public SingletonMono<ConfigManager> {
public:
    // One entry of the built-in server information.
    struct ServerInfo {
        static constexpr std::string_view TypeName = "ServerInfo";
        std::string Address;
        std::int32_t Port = 0;
        template <class Self, class V> static void Fields(Self& self, V& v) {
            v("Address", self.Address);
            v("Port", self.Port);
        }
    };

    static constexpr std::string_view DefaultAddress = "127.0.0.1";
    static constexpr std::int32_t DefaultPort = 23000;

    // "127.0.0.1" and 23000, replaced by a non-empty Address and a non-zero Port of the first entry of
    // the built-in "/ServerInfo".
    static void LoadServerInfo(std::string& address, std::int32_t& port);

    // Reads the first JSON object of a body into a configuration; nothing for a body without one (or one
    // that does not read). A content address that is neither https nor http on a loopback host is
    // refused and keeps the default content host. A distributor address that is not a plain host (a
    // name or an IP address: it is a folder name of the content addresses and the host of the lookup) is
    // refused and becomes `builtInAddr`; a distributor port outside 0..65535 becomes the default port.
    static std::optional<Config> ParseConfig(std::string_view body,
                                             std::string_view builtInAddr = DefaultAddress);
    // A host name (dot-separated labels of letters, digits and inner hyphens), an IPv4 address or a
    // bracket-less IPv6 address; nothing else (no port, path, query, user or blank).
    static bool IsPlainHost(std::string_view host);
    // The configuration used when none could be read.
    static Config Fallback(const std::string& originalAddr, std::int32_t port);

    Motor::Routine GetConfig();
    Motor::Routine LoadConfig();

    // Empty until the configuration step has finished.
    const std::shared_ptr<const Config>& Loaded() const { return loaded; }
    void SetLoaded(std::shared_ptr<const Config> config) { loaded = std::move(config); }
    const std::string& OriginalAddr() const { return originalAddr; }
    void SetOriginalAddr(std::string addr) { originalAddr = std::move(addr); }
    // The address the configuration is fetched from.
    static std::string ConfigAddress(const std::string& originalAddr);

private:
    std::shared_ptr<const Config> loaded;
    std::string originalAddr;
};

} // namespace Tarnwick::Skarvo::Client
