// Feeds arbitrary bytes to the readers of what reaches the local servers and the client's HTTP reads from
// outside, each through its real entry. The first byte picks the reader (its value modulo the count
// below); the rest is the input.
//    0 the game server's handshake key block (RSA-decrypted with a key made at start; the input is cut or
//      padded with zeros to the block's size, the input's second byte xor'ed into the padding)
//    1 a "--routes" fixture (JSON), loaded into a game server and each of its routes asked once
//    2 an HTTP answer, as the client's BoundedHttpReader reads it from a loopback peer that sends the input
//      whatever it is asked and closes
//    3 an HTTP request, as the local content server and the distributor read it (the input sent to each
//      on a loopback connection, whatever they answer read to its end)

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "data/DataLoader.h"
#include "data/IDataLoader.h"
#include "data/LanguageCode.h"
#include "data/TableFile.h"
#include "data/TableLoadException.h"
#include "data/TableRegistry.h"
#include "data/Translator.h"
#include "engine/Debug.h"
#include "fuzz/SampleTablesLoader.h"
#include "net/connection/BoundedHttpReader.h"
#include "net/connection/Cipherer.h"
#include "tools/localserver/LocalContentServer.h"
#include "tools/localserver/LocalDistributor.h"
#include "tools/localserver/LocalGameServer.h"

using namespace Tarnwick::Skarvo;

namespace {

// A private key of the handshake's size, made once.
std::string MakeKeyPem() {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    BIO* out = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long length = BIO_get_mem_data(out, &data);
    std::string pem(data, static_cast<std::size_t>(length));
    BIO_free(out);
    EVP_PKEY_free(key);
    return pem;
}

// A listening loopback socket and its port.
int Listen(uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd, 4);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

int Connect(uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    timeval wait{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    return fd;
}

struct Fixture {
    std::unique_ptr<Tools::LocalGameServer> game;
    std::unique_ptr<Tools::LocalDistributor> distributor;
    std::unique_ptr<Tools::LocalContentServer> content;
    int answerer = -1;
    uint16_t answererPort = 0;

    Fixture() {
        Motor::Debug::SetConsoleOutput(false);
        Model::DataLoader::SetInstance(std::make_shared<Fuzzing::SampleTablesLoader>());
        Localization::Translator::SetNationalCode(Localization::LanguageCode::English);
        Model::TableRegistry::Standard().LoadAll(Model::TableRegistry::ClientDataFiles());
        Tools::LocalGameServer::Options options;
        options.PrivateKeyPem = MakeKeyPem();
        game = std::make_unique<Tools::LocalGameServer>(options);
        distributor = std::make_unique<Tools::LocalDistributor>("127.0.0.1", game->Port());
        Tools::LocalContentServer::Options contentOptions;
        contentOptions.BundlesFolder = "/nonexistent-skarvo-fuzz-bundles";
        contentOptions.DistributorPort = distributor->Port();
        content = std::make_unique<Tools::LocalContentServer>(contentOptions);
        answerer = Listen(answererPort);
    }
};

Fixture& Setup() {
    static Fixture* fixture = new Fixture();
    return *fixture;
}

void ReadKeyBlock(std::span<const uint8_t> input) {
    std::vector<uint8_t> block(input.begin(),
                               input.begin() +
                                   std::min<std::size_t>(input.size(), Model::Net::Cipherer::RsaBlockSize));
    const uint8_t pad = input.empty() ? 0 : input[0];
    block.resize(Model::Net::Cipherer::RsaBlockSize, pad);
    (void)Tools::LocalGameServer::ReadKeyBlob(block);
}

void LoadFixture(Fixture& fixture, std::span<const uint8_t> input) {
    const std::string json(input.begin(), input.end());
    try {
        fixture.game->LoadRoutes(json);
    } catch (const std::exception&) {
        return; // a fixture that is no fixture is refused whole
    }
    for (const auto& name : fixture.game->RouteNames()) {
        if (json.find(name) == std::string::npos) continue;
        Tools::ReceivedRequest request;
        request.Route = name;
        request.Session = 1;
        (void)fixture.game->Handle(request);
    }
}

void ReadHttpAnswer(Fixture& fixture, std::span<const uint8_t> input) {
    std::thread peer([&] {
        const int fd = ::accept4(fixture.answerer, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) return;
        char buffer[4096];
        std::string asked;
        while (asked.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            asked.append(buffer, static_cast<std::size_t>(n));
        }
        ::send(fd, input.data(), input.size(), MSG_NOSIGNAL);
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    });
    Net::BoundedHttpReader::Limits limits;
    limits.maxBytes = 64 << 10;
    limits.connectTimeoutSeconds = 2;
    limits.readTimeoutSeconds = 2;
    limits.totalSeconds = 3;
    Net::BoundedHttpReader reader("127.0.0.1", fixture.answererPort, limits);
    std::string body;
    (void)reader.GetText("/fuzz", body);
    peer.join();
}

void SendHttpRequest(uint16_t port, std::span<const uint8_t> input) {
    const int fd = Connect(port);
    if (fd < 0) return;
    ::send(fd, input.data(), input.size(), MSG_NOSIGNAL);
    ::shutdown(fd, SHUT_WR);
    char buffer[4096];
    while (::recv(fd, buffer, sizeof buffer, 0) > 0) {
    }
    ::close(fd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Fixture& fixture = Setup();
    const std::span<const uint8_t> input(data + 1, size - 1);
    switch (data[0] % 4) {
    case 0:
        ReadKeyBlock(input);
        break;
    case 1:
        LoadFixture(fixture, input);
        break;
    case 2:
        ReadHttpAnswer(fixture, input);
        break;
    case 3:
        SendHttpRequest(fixture.content->Port(), input);
        SendHttpRequest(fixture.distributor->Port(), input);
        break;
    }
    return 0;
}
