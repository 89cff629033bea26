/*
 * Lets other code read and write world map records without including their model classes or field
 * lists. Forward declarations are enough for the signatures, and the extern template lines leave
 * the building of the codecs to WorldTileCodecs.cpp. Each record type has a writer that takes a
 * const reference and a reader that takes an existing pointer and returns the result. Coordinate
 * is the one model type included in full, because the changed-cell pair holds it by value.
 */
#pragma once

// Writers and readers of the world map's tiles with their details and battles, area pushes and
// subscriptions, alliance sites, and the changed-cell entry.

#include <memory>
#include <utility>

#include "model/world/Coordinate.h"
#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Model::World {
// A reference or a shared_ptr in a signature works with an incomplete class. Code that creates a
// record or looks at its members must include the model header itself.
class Tile;
class TileBattleInfo;
class AreaHistory;
class AreaSubscription;
class AllianceSite;
class MarchGathering;
} // namespace Tarnwick::Skarvo::Model::World
namespace Tarnwick::Skarvo::Model::World::TileDetails {
// These must be declared in the nested TileDetails namespace; the same name in World would be a
// different class, with no codec built for it.
class UserCityTileDetail;
class TerritoryMarkerTileDetail;
class PlantationTileDetail;
class ElitePlantationTileDetail;
class MonsterTileDetail;
class DungeonTileDetail;
class HellGateTileDetail;
class ThronePostTileDetail;
} // namespace Tarnwick::Skarvo::Model::World::TileDetails

namespace Tarnwick::Skarvo::Net {

// Keep this list in step with the instantiations in the source file, fourteen in each. A line here
// without its partner compiles but can fail at link time once the codec is used. A partner without
// a line here leaves including code to instantiate the codec implicitly, which needs the contract
// in view.
extern template struct RecordCodec<Model::World::Tile>;
extern template struct RecordCodec<Model::World::TileBattleInfo>;
extern template struct RecordCodec<Model::World::AreaHistory>;
extern template struct RecordCodec<Model::World::AreaSubscription>;
extern template struct RecordCodec<Model::World::AllianceSite>;
extern template struct RecordCodec<Model::World::TileDetails::UserCityTileDetail>;
extern template struct RecordCodec<Model::World::TileDetails::TerritoryMarkerTileDetail>;
extern template struct RecordCodec<Model::World::TileDetails::PlantationTileDetail>;
extern template struct RecordCodec<Model::World::TileDetails::ElitePlantationTileDetail>;
extern template struct RecordCodec<Model::World::TileDetails::MonsterTileDetail>;
extern template struct RecordCodec<Model::World::TileDetails::DungeonTileDetail>;
extern template struct RecordCodec<Model::World::TileDetails::HellGateTileDetail>;
extern template struct RecordCodec<Model::World::TileDetails::ThronePostTileDetail>;
extern template struct RecordCodec<Model::World::MarchGathering>;

namespace SkarvoSerializer {

// A reference cannot express a missing tile, so a caller that holds a pointer must test it for
// null before dereferencing it. The same goes for the other record writers.
void WriteTile(const Model::World::Tile& value, ProtoWriter& writer);
// Keep the result, as in tile = ReadTile(std::move(tile), reader). The pointer is passed by value,
// so the function cannot change the caller's own variable.
std::shared_ptr<Model::World::Tile> ReadTile(std::shared_ptr<Model::World::Tile> existing,
                                             ProtoReader& reader);
void WriteTileBattleInfo(const Model::World::TileBattleInfo& value, ProtoWriter& writer);
std::shared_ptr<Model::World::TileBattleInfo>
ReadTileBattleInfo(std::shared_ptr<Model::World::TileBattleInfo> existing, ProtoReader& reader);
void WriteAreaHistory(const Model::World::AreaHistory& value, ProtoWriter& writer);
// A diff entry in the result can have a null tile, which means the cell was cleared, so test the
// pointer before using it.
std::shared_ptr<Model::World::AreaHistory>
ReadAreaHistory(std::shared_ptr<Model::World::AreaHistory> existing, ProtoReader& reader);
void WriteAreaSubscription(const Model::World::AreaSubscription& value, ProtoWriter& writer);
std::shared_ptr<Model::World::AreaSubscription>
ReadAreaSubscription(std::shared_ptr<Model::World::AreaSubscription> existing, ProtoReader& reader);
void WriteAllianceSite(const Model::World::AllianceSite& value, ProtoWriter& writer);
std::shared_ptr<Model::World::AllianceSite>
ReadAllianceSite(std::shared_ptr<Model::World::AllianceSite> existing, ProtoReader& reader);
// The caller must know which detail it is dealing with: each class has its own pair of functions,
// and no field in the detail contracts names the kind.
void WriteUserCityTileDetail(const Model::World::TileDetails::UserCityTileDetail& value, ProtoWriter& writer);
std::shared_ptr<Model::World::TileDetails::UserCityTileDetail>
ReadUserCityTileDetail(std::shared_ptr<Model::World::TileDetails::UserCityTileDetail> existing,
                       ProtoReader& reader);
void WriteTerritoryMarkerTileDetail(const Model::World::TileDetails::TerritoryMarkerTileDetail& value,
                                    ProtoWriter& writer);
std::shared_ptr<Model::World::TileDetails::TerritoryMarkerTileDetail>
ReadTerritoryMarkerTileDetail(std::shared_ptr<Model::World::TileDetails::TerritoryMarkerTileDetail> existing,
                              ProtoReader& reader);
void WritePlantationTileDetail(const Model::World::TileDetails::PlantationTileDetail& value,
                               ProtoWriter& writer);
std::shared_ptr<Model::World::TileDetails::PlantationTileDetail>
ReadPlantationTileDetail(std::shared_ptr<Model::World::TileDetails::PlantationTileDetail> existing,
                         ProtoReader& reader);
void WriteElitePlantationTileDetail(const Model::World::TileDetails::ElitePlantationTileDetail& value,
                                    ProtoWriter& writer);
std::shared_ptr<Model::World::TileDetails::ElitePlantationTileDetail>
ReadElitePlantationTileDetail(std::shared_ptr<Model::World::TileDetails::ElitePlantationTileDetail> existing,
                              ProtoReader& reader);
void WriteMonsterTileDetail(const Model::World::TileDetails::MonsterTileDetail& value, ProtoWriter& writer);
std::shared_ptr<Model::World::TileDetails::MonsterTileDetail>
ReadMonsterTileDetail(std::shared_ptr<Model::World::TileDetails::MonsterTileDetail> existing,
                      ProtoReader& reader);
void WriteDungeonTileDetail(const Model::World::TileDetails::DungeonTileDetail& value, ProtoWriter& writer);
std::shared_ptr<Model::World::TileDetails::DungeonTileDetail>
ReadDungeonTileDetail(std::shared_ptr<Model::World::TileDetails::DungeonTileDetail> existing,
                      ProtoReader& reader);
void WriteHellGateTileDetail(const Model::World::TileDetails::HellGateTileDetail& value, ProtoWriter& writer);
std::shared_ptr<Model::World::TileDetails::HellGateTileDetail>
ReadHellGateTileDetail(std::shared_ptr<Model::World::TileDetails::HellGateTileDetail> existing,
                       ProtoReader& reader);
void WriteThronePostTileDetail(const Model::World::TileDetails::ThronePostTileDetail& value,
                               ProtoWriter& writer);
std::shared_ptr<Model::World::TileDetails::ThronePostTileDetail>
ReadThronePostTileDetail(std::shared_ptr<Model::World::TileDetails::ThronePostTileDetail> existing,
                         ProtoReader& reader);
void WriteMarchGathering(const Model::World::MarchGathering& value, ProtoWriter& writer);
std::shared_ptr<Model::World::MarchGathering>
ReadMarchGathering(std::shared_ptr<Model::World::MarchGathering> existing, ProtoReader& reader);

// A changed cell: field 1 the coordinate (always), field 2 the tile, absent for a removed one.
using TileDiffEntry = std::pair<Model::World::Coordinate, std::shared_ptr<Model::World::Tile>>;
// A null second is meaningful input here, unlike in the record writers, which have no way to
// express absence.
void WriteKeyValuePair(const TileDiffEntry& entry, ProtoWriter& writer);
// Pass a fresh TileDiffEntry{} for each entry, which starts with a null tile. Reusing a copy of an
// earlier pair would bring that cell's tile along through the shared pointer.
TileDiffEntry ReadKeyValuePair(TileDiffEntry entry, ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
