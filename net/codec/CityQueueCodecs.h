/*
 * Declares the codecs for queues, costs, competition records, purge results and mini-game deals
 * while keeping the model headers and field lists out of the files that include it.
 */
#pragma once

// Writers and readers of city work queues, costs, competition progress and status, purge results and
// mini-game deals.

#include <memory>

#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Model {
// Forward declarations are enough, since the types appear below only as references, shared
// pointers and template arguments. Code that creates a record or reads its members has to include
// its model header.
class Cost;
class CityQueue;
class CompetitionProgress;
class CompetitionStatus;
class DivinePowerPurgeResult;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::UserComponents {
class MiniGameDealResponse;
}

namespace Tarnwick::Skarvo::Net {

// Keeps including files from expanding the bodies, which need the contracts; the source file of
// this group supplies them once.
extern template struct RecordCodec<Model::Cost>;
extern template struct RecordCodec<Model::CityQueue>;
extern template struct RecordCodec<Model::CompetitionProgress>;
extern template struct RecordCodec<Model::CompetitionStatus>;
extern template struct RecordCodec<Model::DivinePowerPurgeResult>;
extern template struct RecordCodec<Model::UserComponents::MiniGameDealResponse>;

namespace SkarvoSerializer {

void WriteCost(const Model::Cost& value, ProtoWriter& writer);
// As with the other readers below, the result is never null, and a non-null existing record is
// changed in place. Pass null when the old contents must not show through where the message leaves
// a field out.
std::shared_ptr<Model::Cost> ReadCost(std::shared_ptr<Model::Cost> existing, ProtoReader& reader);
void WriteCityQueue(const Model::CityQueue& value, ProtoWriter& writer);
std::shared_ptr<Model::CityQueue> ReadCityQueue(std::shared_ptr<Model::CityQueue> existing,
                                                ProtoReader& reader);
void WriteCompetitionProgress(const Model::CompetitionProgress& value, ProtoWriter& writer);
std::shared_ptr<Model::CompetitionProgress>
ReadCompetitionProgress(std::shared_ptr<Model::CompetitionProgress> existing, ProtoReader& reader);
void WriteCompetitionStatus(const Model::CompetitionStatus& value, ProtoWriter& writer);
std::shared_ptr<Model::CompetitionStatus>
ReadCompetitionStatus(std::shared_ptr<Model::CompetitionStatus> existing, ProtoReader& reader);
void WriteDivinePowerPurgeResult(const Model::DivinePowerPurgeResult& value, ProtoWriter& writer);
std::shared_ptr<Model::DivinePowerPurgeResult>
ReadDivinePowerPurgeResult(std::shared_ptr<Model::DivinePowerPurgeResult> existing, ProtoReader& reader);
void WriteMiniGameDealResponse(const Model::UserComponents::MiniGameDealResponse& value, ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::MiniGameDealResponse>
ReadMiniGameDealResponse(std::shared_ptr<Model::UserComponents::MiniGameDealResponse> existing,
                         ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
