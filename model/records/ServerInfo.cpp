/*
 * Turns a host name into one numeric endpoint, choosing the address family by whether IPv6 is
 * usable. SetResolver replaces a process-wide setup that GetEndPoint reads on each call to pick
 * between the installed resolver and getaddrinfo. EndPoint keeps the result per ServerInfo, so a
 * resolver installed later does not change an endpoint already kept.
 */
#include "model/records/ServerInfo.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <stdexcept>
#include <utility>

namespace Tarnwick::Skarvo::Model {

namespace {

struct ResolverSetup {
    ServerInfo::Resolver resolver;
    std::optional<bool> ipv6Supported;
};

ResolverSetup& Setup() {
    static ResolverSetup setup;
    return setup;
}

std::vector<ServerEndPoint> SystemResolve(const std::string& hostName) {
    std::vector<ServerEndPoint> found;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Fixing one socket type stops getaddrinfo from repeating each address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (getaddrinfo(hostName.c_str(), nullptr, &hints, &list) != 0) return found;
    for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        if (entry->ai_family == AF_INET) {
            const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
            if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) {
                found.push_back({text, ServerEndPoint::Family::IPv4, 0});
            }
        } else if (entry->ai_family == AF_INET6) {
            const auto* address = reinterpret_cast<const sockaddr_in6*>(entry->ai_addr);
            if (inet_ntop(AF_INET6, &address->sin6_addr, text, sizeof text)) {
                found.push_back({text, ServerEndPoint::Family::IPv6, 0});
            }
        }
    }
    // The entries belong to getaddrinfo; their text is already copied into `found`.
    freeaddrinfo(list);
    return found;
}

bool SystemSupportsIPv6() {
    const int probe = socket(AF_INET6, SOCK_STREAM, 0);
    if (probe < 0) return false;
    close(probe);
    return true;
}

} // namespace

void ServerInfo::SetResolver(Resolver resolver, std::optional<bool> ipv6Supported) {
    Setup() = {std::move(resolver), ipv6Supported};
}

ServerEndPoint ServerInfo::GetEndPoint(const std::string& hostName, int32_t port) {
    const auto& setup = Setup();
    const auto addresses = setup.resolver ? setup.resolver(hostName) : SystemResolve(hostName);
    if (addresses.empty()) throw std::runtime_error("Couldn't resolve server address!");
    // An installed resolver without an explicit flag counts as having no IPv6, so an IPv6-only
    // answer from it ends in the throw below.
    const bool ipv6 = setup.ipv6Supported.value_or(setup.resolver ? false : SystemSupportsIPv6());
    for (const auto family : {ServerEndPoint::Family::IPv6, ServerEndPoint::Family::IPv4}) {
        if (family == ServerEndPoint::Family::IPv6 && !ipv6) continue;
        for (const auto& address : addresses) {
            if (address.AddressFamily == family) return {address.Address, family, port};
        }
    }
    throw std::runtime_error("Couldn't resolve server address!");
}

const ServerEndPoint& ServerInfo::EndPoint() {
    // Assigned only once GetEndPoint returns, so a throw leaves it empty. Later changes to
    // HostName or Port do not refresh a kept endpoint.
    if (!endPoint) endPoint = GetEndPoint(HostName.value_or(std::string()), Port);
    return *endPoint;
}

} // namespace Tarnwick::Skarvo::Model
