// The game-server connection over loopback: request/reply round trips with a 1 KiB body on one
// connection, and the cost of framing + cipher per message beside bare EVP AES-256-CBC on the same bytes.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <openssl/evp.h>

#include "net/connection/AccountController.h"
#include "net/connection/MainThreadQueue.h"
#include "net/connection/NetController.h"
#include "tools/localserver/LocalGameServer.h"

namespace {

using namespace Tarnwick::Skarvo;

// Gives the whole file as it stands, or an empty string if it can't be opened.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A local server and a client connected to it in one process. The order of the members matters:
// queue, hooks and server come before net, which is built from the first two, and destruction runs
// in reverse, so net goes before them. The hook captures this, so a Loopback must stay where it
// was built.
struct Loopback {
    Client::Controller::MainThreadQueue queue;
    Client::Controller::GameHooks hooks;
    Tools::LocalGameServer server{{0, 0, 0, ReadText(SKARVO_LOCAL_PRIVATE_KEY)}};
    Client::Controller::NetController net{
        queue, hooks,
        [] { return Client::Controller::NetController::LoadKeyAsset(SKARVO_SAMPLE_ASSETS_DIR); }};
    bool connected = false;

    // The hook and the route are set before Start, so neither can be missed by an early
    // connection. The wait gives up after five seconds without an error, so callers must check
    // connected.
    Loopback() {
        hooks.SetConnected = [this](bool value) { connected = value; };
        // Sends the first argument's bytes back unchanged; an absent value becomes an empty one.
        server.SetRoute("bench/Echo", [](const Tools::ReceivedRequest& request) {
            return Tools::ServerReply::Value(request.Args.at(0).value_or(std::vector<uint8_t>()));
        });
        net.SetGameServerEndPoint({"127.0.0.1", Model::ServerEndPoint::Family::IPv4, server.Port()});
        net.Start();
        queue.RunUntil([this] { return connected; }, std::chrono::seconds(5));
    }
};

// One request is under way at a time, so the figure is the delay of a round trip, not the most the
// connection can carry.
void BM_RoundTrip1KiB(benchmark::State& state) {
    Loopback loop;
    if (!loop.connected) {
        state.SkipWithError("no connection");
        return;
    }
    const std::string body(1024, 'x');
    for (auto _ : state) {
        bool done = false;
        auto request = loop.net.Request<std::string>("bench/Echo", body);
        request->AddComplete([&](Model::Net::NetRequest&, const std::any&) { done = true; });
        // Running the queue on this thread is what lets the completion arrive and set done.
        if (!loop.queue.RunUntil([&] { return done; }, std::chrono::seconds(5))) {
            state.SkipWithError("no reply");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
// Wall time, because waiting for the reply uses little of this thread's CPU time.
BENCHMARK(BM_RoundTrip1KiB)->UseRealTime();

// Only Encode is timed; nothing is sent.
void BM_FrameAndCipher1KiB(benchmark::State& state) {
    Loopback loop;
    if (!loop.connected) {
        state.SkipWithError("no connection");
        return;
    }
    auto* communicator = loop.net.CurrentCommunicator();
    const std::string body(1024, 'x');
    const auto args = Model::Net::Args(body);
    for (auto _ : state)
        benchmark::DoNotOptimize(communicator->Encode("bench/Echo", args));
    state.SetBytesProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_FrameAndCipher1KiB);

// The same plaintext length as the frame above (16-byte header, route, presence byte, 1 KiB value).
void BM_BareAes256Cbc1KiB(benchmark::State& state) {
    const std::vector<uint8_t> plain(16 + 12 + 1 + 3 + 1024 + 3, 0x5A);
    // CBC padding adds at most one block of 16 bytes. The 1059 plain bytes become 1072, within the
    // 1075 reserved.
    std::vector<uint8_t> out(plain.size() + 16);
    uint8_t key[32] = {1}, iv[16] = {2};
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    for (auto _ : state) {
        int written = 0, final = 0;
        // Setting key and IV anew in each round starts every message afresh. Update then writes 66
        // whole blocks, 1056 bytes, and Final pads the last 3 bytes to a block.
        EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, iv);
        EVP_EncryptUpdate(ctx, out.data(), &written, plain.data(), static_cast<int>(plain.size()));
        EVP_EncryptFinal_ex(ctx, out.data() + written, &final);
        benchmark::DoNotOptimize(out.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    // Counts the 1024 body bytes, not all 1059, so that the rate compares with
    // BM_FrameAndCipher1KiB.
    state.SetBytesProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_BareAes256Cbc1KiB);

} // namespace
