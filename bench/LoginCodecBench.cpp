// Decoding the login reply of a large account (some 200 KB: hundreds of items, dozens of heroes and
// marches, full research, long quest and statistics histories) with our codec, beside the code protoc
// generates from the tests' .proto mirror.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "net/codec/LoginCodecs.h"
#include "net/codec/SkarvoSerializer.h"
#include "tests/net/codec/mirror/UserMirror.pb.h"
#include "tests/support/LoginFixture.h"

namespace Tarnwick::Skarvo::Net {
namespace {

// Entries per top-level collection of each component; gives a body of about 190 KB.
constexpr int32_t LargeAccountScale = 10;

const std::vector<uint8_t>& LargeLoginReply() {
    static const auto body = SkarvoSerializer::SerializeRecord(*Testing::MakeLoginFixture(LargeAccountScale));
    return body;
}

void LoginReply_Decode_Codec(benchmark::State& state) {
    const auto& body = LargeLoginReply();
    for (auto _ : state) {
        auto login = SkarvoSerializer::DeserializeRecord<Model::LoginResult>(body);
        benchmark::DoNotOptimize(login);
    }
    state.counters["body_bytes"] = static_cast<double>(body.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

void LoginReply_Decode_Generated(benchmark::State& state) {
    const auto& body = LargeLoginReply();
    for (auto _ : state) {
        ::skarvo::mirror::user::LoginResult message;
        message.ParseFromArray(body.data(), static_cast<int>(body.size()));
        benchmark::DoNotOptimize(message);
    }
    state.counters["body_bytes"] = static_cast<double>(body.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

void LoginReply_Encode_Codec(benchmark::State& state) {
    const auto login = Testing::MakeLoginFixture(LargeAccountScale);
    for (auto _ : state) {
        auto body = SkarvoSerializer::SerializeRecord(*login);
        benchmark::DoNotOptimize(body);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LargeLoginReply().size()));
}

void LoginReply_Encode_Generated(benchmark::State& state) {
    const auto& body = LargeLoginReply();
    ::skarvo::mirror::user::LoginResult message;
    message.ParseFromArray(body.data(), static_cast<int>(body.size()));
    for (auto _ : state) {
        std::string out = message.SerializeAsString();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

} // namespace

BENCHMARK(LoginReply_Decode_Codec);
BENCHMARK(LoginReply_Decode_Generated);
BENCHMARK(LoginReply_Encode_Codec);
BENCHMARK(LoginReply_Encode_Generated);

} // namespace Tarnwick::Skarvo::Net
