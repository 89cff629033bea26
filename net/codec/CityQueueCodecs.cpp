/*
 * Compiles the codecs for city queues, costs, competition records, purge results and mini-game
 * deals from their field lists. Each named function only forwards to the matching RecordCodec, so
 * a change to what travels belongs in the contracts header and not here. All of these types are
 * shared records, so their readers have one form: merge into the given record, or make a new one
 * for null.
 */
#include "net/codec/CityQueueCodecs.h"

#include "net/codec/CityQueueContracts.h"

namespace Tarnwick::Skarvo::Net {

// One line is needed for each extern declaration in the codecs header; leaving one out shows up
// only as a link error in files that use that codec.
template struct RecordCodec<Model::Cost>;
template struct RecordCodec<Model::CityQueue>;
template struct RecordCodec<Model::CompetitionProgress>;
template struct RecordCodec<Model::CompetitionStatus>;
template struct RecordCodec<Model::DivinePowerPurgeResult>;
template struct RecordCodec<Model::UserComponents::MiniGameDealResponse>;

namespace SkarvoSerializer {

void WriteCost(const Model::Cost& value, ProtoWriter& writer) {
    RecordCodec<Model::Cost>::Write(value, writer);
}
std::shared_ptr<Model::Cost> ReadCost(std::shared_ptr<Model::Cost> existing, ProtoReader& reader) {
    // The pointer is moved on, so only the returned one is valid to use from here.
    return RecordCodec<Model::Cost>::Read(std::move(existing), reader);
}
void WriteCityQueue(const Model::CityQueue& value, ProtoWriter& writer) {
    RecordCodec<Model::CityQueue>::Write(value, writer);
}
std::shared_ptr<Model::CityQueue> ReadCityQueue(std::shared_ptr<Model::CityQueue> existing,
                                                ProtoReader& reader) {
    return RecordCodec<Model::CityQueue>::Read(std::move(existing), reader);
}
void WriteCompetitionProgress(const Model::CompetitionProgress& value, ProtoWriter& writer) {
    RecordCodec<Model::CompetitionProgress>::Write(value, writer);
}
// Merging has an exception here: the point and rank lists are replaced, not extended. With
// existing points 10, 20 and an incoming run holding 30, the result is 30 alone.
std::shared_ptr<Model::CompetitionProgress>
ReadCompetitionProgress(std::shared_ptr<Model::CompetitionProgress> existing, ProtoReader& reader) {
    return RecordCodec<Model::CompetitionProgress>::Read(std::move(existing), reader);
}
void WriteCompetitionStatus(const Model::CompetitionStatus& value, ProtoWriter& writer) {
    RecordCodec<Model::CompetitionStatus>::Write(value, writer);
}
std::shared_ptr<Model::CompetitionStatus>
ReadCompetitionStatus(std::shared_ptr<Model::CompetitionStatus> existing, ProtoReader& reader) {
    return RecordCodec<Model::CompetitionStatus>::Read(std::move(existing), reader);
}
void WriteDivinePowerPurgeResult(const Model::DivinePowerPurgeResult& value, ProtoWriter& writer) {
    RecordCodec<Model::DivinePowerPurgeResult>::Write(value, writer);
}
std::shared_ptr<Model::DivinePowerPurgeResult>
ReadDivinePowerPurgeResult(std::shared_ptr<Model::DivinePowerPurgeResult> existing, ProtoReader& reader) {
    return RecordCodec<Model::DivinePowerPurgeResult>::Read(std::move(existing), reader);
}
void WriteMiniGameDealResponse(const Model::UserComponents::MiniGameDealResponse& value,
                               ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::MiniGameDealResponse>::Write(value, writer);
}
// Pass null for a fresh deal; a record from an earlier deal would be merged into instead.
std::shared_ptr<Model::UserComponents::MiniGameDealResponse>
ReadMiniGameDealResponse(std::shared_ptr<Model::UserComponents::MiniGameDealResponse> existing,
                         ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::MiniGameDealResponse>::Read(std::move(existing), reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
