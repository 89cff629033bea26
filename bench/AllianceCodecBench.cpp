// The whole alliance message beside the code that protoc generates for it: encoding and decoding one large
// alliance (members, applicants, research, help requests, battle logs, member and incoming marches with
// heroes and troops, territory costs and elite sites, diplomacy), in MB/s of body.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllianceSamples.h"
#include "bench/CodecTiming.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceApplicant.h"
#include "model/alliance/AllianceBattleLog.h"
#include "model/alliance/AllianceDiplomacy.h"
#include "model/alliance/AllianceMarchInfo.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceSupport.h"
#include "model/common/Gem.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/HeroAppearance.h"
#include "net/codec/AllianceCodecs.h"
#include "net/codec/SkarvoSerializer.h"
#include "tests/net/codec/mirror/AllianceMirror.pb.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Net;

namespace {

// Builds a march from its index by modulo cycles alone, with nothing random, so repeated runs
// encode the same data. LargeAlliance uses it for both the current and the incoming marches.
std::shared_ptr<Model::AllianceMarchInfo> MarchInfo(int64_t id, int32_t i) {
    auto info = std::make_shared<Model::AllianceMarchInfo>();
    info->MarchID = id;
    // Every third march names itself as rally host and the others carry 0: index 3 does, index 4
    // does not.
    info->RallyHostMarchID = i % 3 == 0 ? id : 0;
    // Both casts start at 1, so value 0 never occurs here; index 9 gives status 2 and trait 10.
    info->Status = static_cast<Model::World::MarchStatus>(1 + i % 8);
    info->Trait = static_cast<Model::World::MarchTrait>(1 + i % 10);
    info->EndTime = DateTime(2018, 5, 6).AddSeconds(i * 17);
    info->MarchOwnerName = "Marcher " + std::to_string(i);
    info->MarchOwnerAllianceID = 77;
    info->Origin = Model::World::Coordinate(i % 1200, (i * 3) % 1200);
    info->TileOwnerName = "Target " + std::to_string(i);
    info->TileOwnerAllianceID = 900 + i % 7;
    info->TileOwnerIconIndex = i % 12;
    // The modulo keeps both axes within 0 to 1199: index 199 has origin (199, 597) and destination
    // (989, 995).
    info->Destination = Model::World::Coordinate((i * 11) % 1200, (i * 5) % 1200);
    info->MaxReinforcementCount = 5;
    info->TileFamilyID = 6'000'000 + i % 30;
    info->MarchOwnerIconIndex = i % 9;
    info->heroes = std::make_shared<Model::AllianceMarchInfo::HeroList>();
    for (int32_t h = 0; h < 3; ++h) {
        auto hero = std::make_shared<Model::World::HeroAppearance>();
        // Three consecutive values modulo 40 always differ, so a march never repeats a hero
        // family. Index 39 wraps and gives 1040, 1001 and 1002.
        hero->familyID = 1001 + (i + h) % 40;
        hero->level = 1 + i % 60;
        hero->rank = 1 + h;
        hero->gems = std::make_shared<Model::World::HeroAppearance::GemMap>();
        hero->gems->Add(0, std::make_shared<Model::Gem>(30'000 + i, Model::GemState::Installed));
        info->heroes->Add(hero);
    }
    info->troops = std::make_shared<Model::AllianceMarchInfo::TroopMap>();
    // The keys are 101, 201, 301 and 401; for index 10 their counts are 530 to 533.
    for (int32_t t = 0; t < 4; ++t)
        info->troops->Add(101 + t * 100, 500 + i * 3 + t);
    return info;
}

// Fills one component after another. General, member, research and the other components are
// dereferenced without being created here, so this relies on a new Alliance already holding them;
// the grade names and the metro queue are assigned here.
std::shared_ptr<Model::Alliance> LargeAlliance() {
    auto alliance = std::make_shared<Model::Alliance>();
    alliance->id = 77;
    alliance->active = true;
    auto& general = *alliance->general;
    general.name = "The Northern Alliance";
    general.shortName = "NRTH";
    general.notice = std::string(400, 'n');
    general.requiredPower = 100'000;
    general.requiredCastleLevel = 10;
    general.languageCode = Localization::LanguageCode::English;

    auto& member = *alliance->member;
    member.masterUserID = 1'000'000;
    // The IDs run from 1'000'000 to 1'000'199, so the 200 keys are distinct and the master set
    // above is member 0.
    for (int32_t i = 0; i < 200; ++i) {
        auto m = Bench::SampleMember(i);
        member.members->Add(m->userID, m);
    }
    // Applicants start at 3'000'000 and invited users at 2'000'000, so neither range overlaps the
    // members.
    for (int32_t i = 0; i < 50; ++i) {
        auto applicant = std::make_shared<Model::AllianceApplicant>();
        applicant->userID = 3'000'000 + i;
        applicant->userName = "Applicant " + std::to_string(i);
        applicant->castleLevel = 5 + i % 20;
        applicant->power = 20'000 + i;
        applicant->iconIndex = i % 12;
        member.applicants->Add(applicant->userID, applicant);
        member.invitedUsers->Add(2'000'000 + i, DateTime(2018, 6, 1).AddMinutes(i));
    }
    member.gradeNames = std::make_shared<Model::AllianceComponents::AllianceMemberComponent::GradeNameList>();
    for (const char* name : {"Intern", "Member", "Elder", "Manager", "Master"})
        member.gradeNames->Add(name);

    // The ID is both the map key and part of the value. The goal research set after the loop is
    // the entry added at index 10.
    for (int32_t i = 0; i < 60; ++i)
        alliance->research->researches->Add(7'000'000 + i,
                                            Model::AllianceResearchProgress(7'000'000 + i, i * 99));
    alliance->research->goalResearchID = 7'000'010;

    for (int32_t i = 0; i < 40; ++i) {
        auto support = std::make_shared<Model::AllianceSupport>();
        support->supportID = i + 1;
        support->queueID = 10 + i;
        // Requesters are the first 40 members. The helpers are members 100 to 104, so nobody helps
        // with their own request, and five helpers stay below the maximum of 10.
        support->userID = 1'000'000 + i;
        support->targetID = 400 + i;
        support->targetTrait = static_cast<Model::AllianceSupportTrait>(1 + i % 4);
        support->maxCount = 10;
        for (int32_t h = 0; h < 5; ++h)
            support->helpers->Add(1'000'100 + h, h + 1);
        alliance->support->requests->Add(support->supportID, support);
    }

    auto& world = *alliance->world;
    world.battleLogID = 100;
    // Keys run from 1 to 100, so the battleLogID set above equals the last key.
    for (int32_t i = 0; i < 100; ++i) {
        world.battleLogs->Add(i + 1,
                              std::make_shared<Model::AllianceBattleLog>(
                                  (int64_t{1'000'000 + i} << 32) + i, DateTime(2018, 5, 6).AddMinutes(i),
                                  i % 2 == 0, i % 3 == 0, "Host " + std::to_string(i),
                                  std::string("Southern Alliance"), "Opponent " + std::to_string(i)));
    }
    for (int32_t i = 0; i < 200; ++i) {
        // The upper 32 bits hold 1'000'000 + i and the lower ones i. The value is widened to 64
        // bits before the shift, because shifting a 32-bit int by 32 is undefined.
        const int64_t id = (int64_t{1'000'000 + i} << 32) + i;
        world.currentMarches->Add(id, MarchInfo(id, i));
    }
    for (int32_t i = 0; i < 100; ++i) {
        // Starting at 5'000'000 keeps these IDs apart from those of the current marches.
        const int64_t id = (int64_t{5'000'000 + i} << 32) + i;
        world.incomingMarches->Add(id, MarchInfo(id, i));
    }

    auto& territory = *alliance->territory;
    for (int32_t i = 0; i < 30; ++i)
        territory.buildingLevels->Add(8'000'000 + i * 100, 1 + i % 10);
    territory.nextSiteKey = 21;
    territory.capitalSiteKey = 1;
    territory.capitalFinishedConstruction = true;
    // Costs use the keys of the first 20 buildings. Entry 0 has zero food and wood, while entry 19
    // has 190'000 food and 95'000 wood.
    for (int32_t i = 0; i < 20; ++i) {
        auto cost = std::make_shared<Model::Cost>();
        cost->resource->food = 10'000 * i;
        cost->resource->wood = 5'000 * i;
        cost->items->Add(5001 + i, 3);
        cost->time = 3600;
        territory.preparedCosts->Add(8'000'000 + i * 100, cost);
    }
    // The queue's ID is the second building key, the one added at index 1.
    territory.metroConstruction =
        std::make_shared<Model::SimpleQueue>(8'000'100, DateTime(2018, 5, 6), DateTime(2018, 5, 7));
    territory.heroExecutionPoint = 40;
    territory.resource->food = 1'000'000;
    territory.resource->mana = 20'000;
    territory.accumulatedTaxGold = 500;
    territory.accumulatedTaxResource->iron = 70'000;
    // With 30 sites the largest products are 377 and 841, so the modulo changes nothing until the
    // count grows.
    for (int32_t i = 0; i < 30; ++i) {
        territory.elitePlantations->Add(Model::World::TileDetails::ElitePlantationSummary(
            6'100'000 + i, Model::World::Coordinate(i * 13 % 1200, i * 29 % 1200), nullptr));
    }

    auto& diplomacy = *alliance->diplomacy;
    diplomacy.dailyRelationshipCount = 3;
    diplomacy.lastRelationshipTime = DateTime(2018, 5, 6);
    for (int32_t i = 0; i < 20; ++i) {
        auto relation = std::make_shared<Model::AllianceDiplomacy>();
        relation->allianceID = 500 + i;
        // Traits cycle through 0 to 3, which gives five relations of each.
        relation->diplomacyTrait = static_cast<Model::AllianceDiplomacyTrait>(i % 4);
        relation->allianceName = "Alliance " + std::to_string(i);
        relation->allianceShortName = "A" + std::to_string(i);
        relation->masterName = "Master " + std::to_string(i);
        relation->memberCount = 40 + i;
        relation->maxMemberCount = 100;
        relation->power = 1'000'000 + i;
        relation->requestedTime = DateTime(2018, 4, 1).AddHours(i);
        diplomacy.diplomacies->Add(relation->allianceID, relation);
    }
    alliance->flag->shapeID = 3;
    alliance->flag->colorID = 5;
    alliance->flag->markID = 8;
    return alliance;
}

// The alliance is built before timing is handed over, so the callback holds nothing but the
// serialization.
void WholeAlliance_Encode_Codec(benchmark::State& state) {
    const auto alliance = LargeAlliance();
    Bench::TimeWriting(state, [&] { return SkarvoSerializer::SerializeRecord(*alliance); });
}

// The body is encoded once as an argument; the callback does the parsing alone and returns the new
// alliance.
void WholeAlliance_Decode_Codec(benchmark::State& state) {
    Bench::TimeReading(state, SkarvoSerializer::SerializeRecord(*LargeAlliance()), [](const auto& body) {
        return SkarvoSerializer::DeserializeRecord<Model::Alliance>(body);
    });
}

// The generated message is filled by parsing the codec's own output, so both encoders write the
// same alliance without a second builder to keep in step.
void WholeAlliance_Encode_Generated(benchmark::State& state) {
    const auto body = SkarvoSerializer::SerializeRecord(*LargeAlliance());
    skarvo::mirror::alliance::Alliance message;
    // After SkipWithError the loop below runs no iterations, so a body the mirror cannot read
    // yields an error instead of a speed.
    if (!message.ParseFromArray(body.data(), static_cast<int>(body.size()))) state.SkipWithError("unparsed");
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = message.SerializeAsString();
        bytes = out.size();
        // Without this the compiler could treat the string as unused and drop work that should be
        // measured.
        benchmark::DoNotOptimize(out);
    }
    // The rate counts the bytes protobuf wrote, taken from the last pass; the message does not
    // change, so every pass has the same size.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void WholeAlliance_Decode_Generated(benchmark::State& state) {
    const auto body = SkarvoSerializer::SerializeRecord(*LargeAlliance());
    for (auto _ : state) {
        // A fresh message per pass puts building and freeing its contents inside the measured
        // time; reusing one would let protobuf keep memory from the pass before.
        skarvo::mirror::alliance::Alliance message;
        message.ParseFromArray(body.data(), static_cast<int>(body.size()));
        benchmark::DoNotOptimize(message);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

} // namespace

// Benchmarks run in the order they are registered, so each codec result is printed next to its
// generated counterpart.
BENCHMARK(WholeAlliance_Encode_Codec);
BENCHMARK(WholeAlliance_Encode_Generated);
BENCHMARK(WholeAlliance_Decode_Codec);
BENCHMARK(WholeAlliance_Decode_Generated);
