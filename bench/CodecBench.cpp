// The message codec beside the code that protoc generates for the same messages: encoding and decoding a
// large alliance member component (1,000 members) and a list of 1,000 heroes with gems, in MB/s of body.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllianceSamples.h"
#include "bench/CodecTiming.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/common/Gem.h"
#include "model/user/Hero.h"
#include "net/codec/AllianceAggregateCodecs.h"
#include "net/codec/HeroCodecs.h"
#include "net/codec/SkarvoSerializer.h"
#include "tests/net/codec/mirror/CodecMirror.pb.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Net;

namespace {

// Builds the same component on each call, so the encoding and decoding benchmarks work on equal
// content. Members are keyed by their own userID, and the invited users get the IDs 2,000,000 to
// 2,000,999 with times one minute apart, the last at 16:39 on the same day.
std::shared_ptr<Model::AllianceComponents::AllianceMemberComponent> LargeMemberComponent() {
    auto component = std::make_shared<Model::AllianceComponents::AllianceMemberComponent>();
    component->masterUserID = 1'000'001;
    for (int32_t i = 0; i < 1000; ++i) {
        auto member = Bench::SampleMember(i);
        component->members->Add(member->userID, member);
        component->invitedUsers->Add(2'000'000 + i, DateTime(2018, 6, 1).AddMinutes(i));
    }
    // The list is created here before names are added to it, whereas members and invitedUsers are
    // filled above as the new component holds them.
    component->gradeNames = std::make_shared<List<std::string>>();
    for (const char* name : {"Intern", "Member", "Elder", "Manager", "Master"})
        component->gradeNames->Add(name);
    return component;
}

// Values cycle with the index so that the heroes are not copies of one another: familyID runs over
// 1001 to 1040, level over 1 to 60, rank over 1 to 10, and exp climbs to 999 * 911 = 910,089.
// Nothing is random, so each run encodes the same list.
std::vector<std::shared_ptr<Model::Hero>> ThousandHeroes() {
    std::vector<std::shared_ptr<Model::Hero>> heroes;
    for (int32_t i = 0; i < 1000; ++i) {
        auto hero = std::make_shared<Model::Hero>();
        hero->familyID = 1001 + i % 40;
        hero->name = "Hero " + std::to_string(i);
        hero->level = 1 + i % 60;
        hero->rank = 1 + i % 10;
        hero->exp = i * 911;
        hero->status = Model::HeroStatus::Normal;
        hero->availableTime = DateTime(2018, 5, 6).AddSeconds(i);
        // Each hero holds three gems, in slots 0 to 2. Hero 0 gets 30000, 30001 and 30002, and
        // hero 1 starts at 30001, so neighbours share IDs.
        for (int32_t slot = 0; slot < 3; ++slot)
            hero->gems->Add(slot,
                            std::make_shared<Model::Gem>(30'000 + i + slot, Model::GemState::Installed));
        heroes.push_back(hero);
    }
    return heroes;
}

// Writes each hero as a length-delimited field 1, the protobuf layout of a repeated message, which
// lets the generated HeroList parse the result. Nothing here clears the writer, so callers pass a
// fresh one; a reused one would still hold the earlier heroes.
std::vector<uint8_t> EncodeHeroes(const std::vector<std::shared_ptr<Model::Hero>>& heroes,
                                  ProtoWriter& writer) {
    for (const auto& hero : heroes) {
        writer.WriteTag(1, WireType::LengthDelimited);
        // The scope brackets the hero's fields, and the value from BeginScope has to go back to
        // EndScope once they are written.
        const auto scope = writer.BeginScope();
        SkarvoSerializer::WriteHero(*hero, writer);
        writer.EndScope(scope);
    }
    return writer.ToVector();
}

// The counterpart of EncodeHeroes: collects each field 1 as a hero, in the order of the body. An
// empty body gives an empty list.
std::vector<std::shared_ptr<Model::Hero>> DecodeHeroes(std::span<const uint8_t> body) {
    std::vector<std::shared_ptr<Model::Hero>> heroes;
    ProtoReader reader(body);
    // A header of 0 ends the loop; protobuf field numbers start at 1, so no real field is taken
    // for the end.
    while (int32_t field = reader.ReadFieldHeader()) {
        if (field != 1) {
            // The value of another field has to be passed over, or its bytes would be read as the
            // next header.
            reader.Skip();
            continue;
        }
        const auto scope = reader.BeginScope();
        heroes.push_back(SkarvoSerializer::ReadHero(nullptr, reader));
        reader.EndScope(scope);
    }
    return heroes;
}

// The component is built before the timing, so only SerializeRecord is measured.
void Alliance_Encode_Codec(benchmark::State& state) {
    const auto component = LargeMemberComponent();
    Bench::TimeWriting(state, [&] { return SkarvoSerializer::SerializeRecord(*component); });
}

// The encoded body is a temporary bound to TimeReading's reference parameter. It lives until that
// call returns, so the loop reads one body throughout.
void Alliance_Decode_Codec(benchmark::State& state) {
    Bench::TimeReading(
        state, SkarvoSerializer::SerializeRecord(*LargeMemberComponent()), [](const auto& body) {
            return SkarvoSerializer::DeserializeRecord<Model::AllianceComponents::AllianceMemberComponent>(
                body);
        });
}

// The generated message is filled by parsing the codec's own body, outside the loop, so both
// encoders write the same content. Throughput counts the bytes this encoder gives, not the length
// of the codec's body.
void Alliance_Encode_Generated(benchmark::State& state) {
    const auto body = SkarvoSerializer::SerializeRecord(*LargeMemberComponent());
    skarvo::mirror::AllianceMemberComponent message;
    message.ParseFromArray(body.data(), static_cast<int>(body.size()));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = message.SerializeAsString();
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void Alliance_Decode_Generated(benchmark::State& state) {
    const auto body = SkarvoSerializer::SerializeRecord(*LargeMemberComponent());
    for (auto _ : state) {
        // A new message in each round puts its construction and destruction into the time and
        // keeps a round from reusing the memory of the one before.
        skarvo::mirror::AllianceMemberComponent message;
        message.ParseFromArray(body.data(), static_cast<int>(body.size()));
        benchmark::DoNotOptimize(message);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

void Heroes_Encode_Codec(benchmark::State& state) {
    const auto heroes = ThousandHeroes();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A new writer per round, because EncodeHeroes appends; with one writer outside the loop,
        // the body would grow from round to round.
        ProtoWriter writer;
        auto body = EncodeHeroes(heroes, writer);
        bytes = body.size();
        benchmark::DoNotOptimize(body);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// Only decoding is timed, along with freeing each round's heroes. The body is kept in a local for
// the whole loop because DecodeHeroes reads it through a span, which owns nothing.
void Heroes_Decode_Codec(benchmark::State& state) {
    ProtoWriter writer;
    const auto body = EncodeHeroes(ThousandHeroes(), writer);
    for (auto _ : state) {
        auto heroes = DecodeHeroes(body);
        benchmark::DoNotOptimize(heroes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

// Takes its content from the codec's encoding of the same thousand heroes, parsed once before the
// loop.
void Heroes_Encode_Generated(benchmark::State& state) {
    ProtoWriter writer;
    const auto body = EncodeHeroes(ThousandHeroes(), writer);
    skarvo::mirror::HeroList message;
    message.ParseFromArray(body.data(), static_cast<int>(body.size()));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = message.SerializeAsString();
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// Reads the same bytes as Heroes_Decode_Codec, so the two rates compare directly.
void Heroes_Decode_Generated(benchmark::State& state) {
    ProtoWriter writer;
    const auto body = EncodeHeroes(ThousandHeroes(), writer);
    for (auto _ : state) {
        skarvo::mirror::HeroList message;
        message.ParseFromArray(body.data(), static_cast<int>(body.size()));
        benchmark::DoNotOptimize(message);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

} // namespace

// Benchmarks run in the order they are registered, which puts each codec figure right beside the
// generated one.
BENCHMARK(Alliance_Encode_Codec);
BENCHMARK(Alliance_Encode_Generated);
BENCHMARK(Alliance_Decode_Codec);
BENCHMARK(Alliance_Decode_Generated);
BENCHMARK(Heroes_Encode_Codec);
BENCHMARK(Heroes_Encode_Generated);
BENCHMARK(Heroes_Decode_Codec);
BENCHMARK(Heroes_Decode_Generated);
