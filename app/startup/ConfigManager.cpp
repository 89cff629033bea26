/*
 * Finds the server address, downloads the configuration kept under it and publishes the result in
 * `loaded`. GetConfig() drives the steps: LoadServerInfo() supplies address and port,
 * ConfigAddress() builds the URL, and ParseConfig() reads the body and replaces unacceptable
 * values one by one. If the download or the parsing fails, Fallback() fills in, unless a
 * configuration was already set.
 */
#include "app/startup/ConfigManager.h"

#include "app/startup/AppParams.h"
#include "app/startup/DeviceInfo.h"
#include "app/startup/WebRequest.h"
#include "core/JsonNesting.h"
#include "core/LogAssist.h"
#include "core/Logger.h"
#include "data/TableJson.h"
#include "data/client/ClientDataLoaderJson.h"
#include "engine/Waits.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// The text of the first JSON object in `text`, through its closing brace; nothing when no object opens
// (or it is not closed).
std::optional<std::string_view> FirstObject(std::string_view text) {
    JsonStringSkipper strings;
    std::size_t start = std::string_view::npos;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Braces inside quoted strings must not count: in {"a":"}"} only the last brace closes the
        // object.
        if (strings.Skip(c)) continue;
        if (c == '{') {
            // Only the outermost brace sets the start. For x{"a":{}}y the depth runs 1, 2, 1, 0
            // and the result is {"a":{}}, without the text around it.
            if (depth++ == 0 && start == std::string_view::npos) start = i;
        } else if (c == '}' && start != std::string_view::npos) {
            if (--depth == 0) return text.substr(start, i - start + 1);
        }
    }
    return std::nullopt;
}

void KeepSafeAddress(std::string& url, const char* field) {
    std::string why;
    // The slash is added for the check alone; an accepted address stays as configured.
    if (WebRequest::IsAllowedUrl(url + "/", &why)) return;
    Logger::Warning("Config {0} refused ({1}); the default content host is used", {field, why});
    url = AppParams::ContentOrigin();
}

} // namespace

bool ConfigManager::IsPlainHost(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    const auto isHex = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    // A colon cannot occur in a host name, so its presence selects the IPv6 rules.
    if (host.find(':') != std::string_view::npos) {
        // IPv6: hexadecimal groups and colons (an IPv4 tail allowed), at least two colons.
        int colons = 0;
        for (const char c : host) {
            if (c == ':')
                ++colons;
            else if (!isHex(c) && c != '.')
                return false;
        }
        return colons >= 2 && host.size() <= 45;
    }
    std::size_t start = 0;
    while (true) {
        const auto dot = host.find('.', start);
        const auto label =
            host.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // The empty-label test also refuses a leading, trailing or doubled dot, as in "a..b".
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (const char c : label)
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'))
                return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

void ConfigManager::LoadServerInfo(std::string& address, std::int32_t& port) {
    // The defaults go in first, so missing or unreadable server information still leaves a usable
    // pair.
    address = std::string(DefaultAddress);
    port = DefaultPort;
    try {
        auto entries = ClientDataLoader::LoadJson<ServerInfo>("/ServerInfo");
        if (entries.empty() || !entries.front()) return;
        if (!entries.front()->Address.empty()) address = entries.front()->Address;
        if (entries.front()->Port != 0) port = entries.front()->Port;
    } catch (const std::exception& error) {
        LogAssist::Info("ServerInfo unreadable: " + std::string(error.what()));
    }
}

std::optional<Config> ConfigManager::ParseConfig(std::string_view body, std::string_view builtInAddr) {
    const auto object = FirstObject(body);
    if (!object) return std::nullopt;
    try {
        // Starts from a new record, so keys absent from the file keep their defaults.
        Config config;
        Model::TableJson::RecordFromJson(Model::TableJson::Parse(*object), config,
                                         Model::TableJson::Names::Lenient);
        KeepSafeAddress(config.BundlesURL, "BundlesURL");
        KeepSafeAddress(config.OriginURL, "OriginURL");
        // An empty address is the file's own default and stays; anything else must be a plain host.
        if (!config.DistributorAddr.empty() && !IsPlainHost(config.DistributorAddr)) {
            Logger::Warning("Config DistributorAddr refused (not a plain host name or address); {0} is used",
                            {std::string(builtInAddr)});
            config.DistributorAddr = std::string(builtInAddr);
        }
        // Port 0 is accepted here and stays 0; only values such as -1 or 65536 are replaced.
        if (config.DistributorPort < 0 || config.DistributorPort > 65535) {
            Logger::Warning("Config DistributorPort {0} refused; {1} is used",
                            {std::to_string(config.DistributorPort), std::to_string(DefaultPort)});
            config.DistributorPort = DefaultPort;
        }
        return config;
    } catch (const std::exception& error) {
        LogAssist::Info("Config unreadable: " + std::string(error.what()));
        return std::nullopt;
    }
}

// The content addresses and remaining settings keep the values a new Config holds; only the
// distributor's address and port come from the arguments.
Config ConfigManager::Fallback(const std::string& originalAddr, std::int32_t port) {
    Config config;
    config.DistributorAddr = originalAddr;
    config.DistributorPort = port;
    return config;
}

std::string ConfigManager::ConfigAddress(const std::string& originalAddr) {
    // No separator is put between ConfigUri and the address, so ConfigUri has to end with its own
    // slash.
    return AppParams::DefaultArgs().ConfigUri + originalAddr + "/" +
           DeviceInfo::Current().applicationVersion + "/Config.json";
}

Motor::Routine ConfigManager::GetConfig() {
    std::string address;
    std::int32_t port = 0;
    LoadServerInfo(address, port);
    // Kept apart from the configuration's DistributorAddr, which the downloaded file may change.
    originalAddr = address;
    auto request = WebRequest::Get(ConfigAddress(originalAddr), WebRequest::Options{1u << 20, 10, 20});
    while (!request->isDone())
        co_await Motor::WaitForNextFrame();
    if (request->result() == WebRequest::Result::Success) {
        // A body that does not parse leaves `loaded` untouched, just as a failed transfer does, so
        // both reach the same fallback below.
        if (auto config = ParseConfig(request->text(), originalAddr))
            loaded = std::make_shared<const Config>(*config);
    } else {
        LogAssist::Info(request->error());
    }
    // A configuration set earlier survives a failed fetch; the fallback is built only when there
    // is none.
    if (!loaded) loaded = std::make_shared<const Config>(Fallback(originalAddr, port));
    request.reset();
}

Motor::Routine ConfigManager::LoadConfig() {
    co_await GetConfig();
}

} // namespace Tarnwick::Skarvo::Client
