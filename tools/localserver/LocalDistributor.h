#pragma once

// The distributor of the local server: answers "/Server/FindAccount" over HTTP with the game server's
// address as one length-prefixed ServerInfo. Loopback only, on the port given or a free one (0).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Tarnwick::Skarvo::Tools {

class LocalDistributor {
public:
    LocalDistributor(std::string gameHost, uint16_t gamePort, uint16_t port = 0);
    ~LocalDistributor();
    LocalDistributor(const LocalDistributor&) = delete;
    LocalDistributor& operator=(const LocalDistributor&) = delete;

    uint16_t Port() const;
    // The decoded value of the query key "p" of the newest lookup.
    std::optional<std::string> LastQuery() const;
    // Answers with an empty body from now on (a distributor that knows no server).
    void SetEmptyAnswer(bool empty);
    // Answers with a body that never ends (chunks for as long as the client reads) from now on.
    void SetEndlessAnswer(bool endless);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Tarnwick::Skarvo::Tools
