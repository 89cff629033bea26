/*
 * Connects the world map's records to their wire format. The explicit instantiations build
 * RecordCodec for fourteen model types from the field lists in WorldTileContracts.h, and every
 * function here except the last two forwards to one of those codecs. Writers take the record by
 * const reference and pass it on with the caller's writer; readers move a shared pointer into the
 * codec and return the pointer it gives back. The last two functions handle a coordinate with its
 * tile and go through Codec::Entry instead. No state is kept between calls.
 */
#include "net/codec/WorldTileCodecs.h"

#include "net/codec/WorldTileContracts.h"

namespace Tarnwick::Skarvo::Net {

// An instantiation definition compiles the codec's members in this translation unit, where both
// the Contract specialisation and the full model class are visible. Each line is the partner of an
// extern template line in the header; without it, code that uses the codec can fail to link.
template struct RecordCodec<Model::World::Tile>;
template struct RecordCodec<Model::World::TileBattleInfo>;
template struct RecordCodec<Model::World::AreaHistory>;
template struct RecordCodec<Model::World::AreaSubscription>;
template struct RecordCodec<Model::World::AllianceSite>;
// The order of these lines has no effect on the wire, since the numbers come from the contracts:
// ElitePlantationTileDetail is the fourth detail here, yet a tile carries elitePlantation in field
// 16.
template struct RecordCodec<Model::World::TileDetails::UserCityTileDetail>;
template struct RecordCodec<Model::World::TileDetails::TerritoryMarkerTileDetail>;
template struct RecordCodec<Model::World::TileDetails::PlantationTileDetail>;
template struct RecordCodec<Model::World::TileDetails::ElitePlantationTileDetail>;
template struct RecordCodec<Model::World::TileDetails::MonsterTileDetail>;
template struct RecordCodec<Model::World::TileDetails::DungeonTileDetail>;
template struct RecordCodec<Model::World::TileDetails::HellGateTileDetail>;
template struct RecordCodec<Model::World::TileDetails::ThronePostTileDetail>;
template struct RecordCodec<Model::World::MarchGathering>;

namespace SkarvoSerializer {

// Contract<Tile>::Fields takes Self as a template parameter, so the const tile written here and
// the mutable one filled by ReadTile can share one list. That keeps both directions on the same
// numbers, for example location in 3 and userCity in 11.
void WriteTile(const Model::World::Tile& value, ProtoWriter& writer) {
    RecordCodec<Model::World::Tile>::Write(value, writer);
}
std::shared_ptr<Model::World::Tile> ReadTile(std::shared_ptr<Model::World::Tile> existing,
                                             ProtoReader& reader) {
    // The move hands over the reference without changing the count. From here on existing must be
    // treated as empty, and only the returned pointer counts.
    return RecordCodec<Model::World::Tile>::Read(std::move(existing), reader);
}
// Attacker data uses fields 3 and 4 and defender data 5 and 6. Exchanging those numbers in the
// contract would swap the two sides for a peer that still has the former list.
void WriteTileBattleInfo(const Model::World::TileBattleInfo& value, ProtoWriter& writer) {
    RecordCodec<Model::World::TileBattleInfo>::Write(value, writer);
}
std::shared_ptr<Model::World::TileBattleInfo>
ReadTileBattleInfo(std::shared_ptr<Model::World::TileBattleInfo> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::TileBattleInfo>::Read(std::move(existing), reader);
}
// The contract wraps diff in NullableValues but passes whole as it is. With one changed and one
// removed cell, diff therefore goes out as two entries, the second with a coordinate and no tile.
void WriteAreaHistory(const Model::World::AreaHistory& value, ProtoWriter& writer) {
    RecordCodec<Model::World::AreaHistory>::Write(value, writer);
}
std::shared_ptr<Model::World::AreaHistory>
ReadAreaHistory(std::shared_ptr<Model::World::AreaHistory> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::AreaHistory>::Read(std::move(existing), reader);
}
// tileVersion (field 2) and marchVersion (field 3) are separate values, so neither can stand in
// for the other.
void WriteAreaSubscription(const Model::World::AreaSubscription& value, ProtoWriter& writer) {
    RecordCodec<Model::World::AreaSubscription>::Write(value, writer);
}
std::shared_ptr<Model::World::AreaSubscription>
ReadAreaSubscription(std::shared_ptr<Model::World::AreaSubscription> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::AreaSubscription>::Read(std::move(existing), reader);
}
// onTerritory is the fourth member visited but has number 21: the number is set by F and not by
// the position in the list.
void WriteAllianceSite(const Model::World::AllianceSite& value, ProtoWriter& writer) {
    RecordCodec<Model::World::AllianceSite>::Write(value, writer);
}
std::shared_ptr<Model::World::AllianceSite>
ReadAllianceSite(std::shared_ptr<Model::World::AllianceSite> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::AllianceSite>::Read(std::move(existing), reader);
}
// Writes the detail by itself. Field 11, under which a tile carries it, belongs to Tile's contract
// and plays no part here.
void WriteUserCityTileDetail(const Model::World::TileDetails::UserCityTileDetail& value,
                             ProtoWriter& writer) {
    RecordCodec<Model::World::TileDetails::UserCityTileDetail>::Write(value, writer);
}
std::shared_ptr<Model::World::TileDetails::UserCityTileDetail>
ReadUserCityTileDetail(std::shared_ptr<Model::World::TileDetails::UserCityTileDetail> existing,
                       ProtoReader& reader) {
    return RecordCodec<Model::World::TileDetails::UserCityTileDetail>::Read(std::move(existing), reader);
}
// This is the longest of the detail contracts, with thirteen fields numbered up to 20; after
// siteKey in 3 the next is buildingID in 11.
void WriteTerritoryMarkerTileDetail(const Model::World::TileDetails::TerritoryMarkerTileDetail& value,
                                    ProtoWriter& writer) {
    RecordCodec<Model::World::TileDetails::TerritoryMarkerTileDetail>::Write(value, writer);
}
std::shared_ptr<Model::World::TileDetails::TerritoryMarkerTileDetail>
ReadTerritoryMarkerTileDetail(std::shared_ptr<Model::World::TileDetails::TerritoryMarkerTileDetail> existing,
                              ProtoReader& reader) {
    return RecordCodec<Model::World::TileDetails::TerritoryMarkerTileDetail>::Read(std::move(existing),
                                                                                   reader);
}
void WritePlantationTileDetail(const Model::World::TileDetails::PlantationTileDetail& value,
                               ProtoWriter& writer) {
    RecordCodec<Model::World::TileDetails::PlantationTileDetail>::Write(value, writer);
}
std::shared_ptr<Model::World::TileDetails::PlantationTileDetail>
ReadPlantationTileDetail(std::shared_ptr<Model::World::TileDetails::PlantationTileDetail> existing,
                         ProtoReader& reader) {
    return RecordCodec<Model::World::TileDetails::PlantationTileDetail>::Read(std::move(existing), reader);
}
// Not interchangeable with the plain plantation: fields 2 and 3 have the same meaning in both, but
// 4 is gatheringEndTime here and remainResetTime there, and 1 is gatherings here and a single
// gathering there.
void WriteElitePlantationTileDetail(const Model::World::TileDetails::ElitePlantationTileDetail& value,
                                    ProtoWriter& writer) {
    RecordCodec<Model::World::TileDetails::ElitePlantationTileDetail>::Write(value, writer);
}
std::shared_ptr<Model::World::TileDetails::ElitePlantationTileDetail>
ReadElitePlantationTileDetail(std::shared_ptr<Model::World::TileDetails::ElitePlantationTileDetail> existing,
                              ProtoReader& reader) {
    return RecordCodec<Model::World::TileDetails::ElitePlantationTileDetail>::Read(std::move(existing),
                                                                                   reader);
}
// updateTime is field 1 here, but 2 in a user city and 3 in a plantation, so the reader has to be
// the one for the class that was written.
void WriteMonsterTileDetail(const Model::World::TileDetails::MonsterTileDetail& value, ProtoWriter& writer) {
    RecordCodec<Model::World::TileDetails::MonsterTileDetail>::Write(value, writer);
}
std::shared_ptr<Model::World::TileDetails::MonsterTileDetail>
ReadMonsterTileDetail(std::shared_ptr<Model::World::TileDetails::MonsterTileDetail> existing,
                      ProtoReader& reader) {
    return RecordCodec<Model::World::TileDetails::MonsterTileDetail>::Read(std::move(existing), reader);
}
void WriteDungeonTileDetail(const Model::World::TileDetails::DungeonTileDetail& value, ProtoWriter& writer) {
    RecordCodec<Model::World::TileDetails::DungeonTileDetail>::Write(value, writer);
}
std::shared_ptr<Model::World::TileDetails::DungeonTileDetail>
ReadDungeonTileDetail(std::shared_ptr<Model::World::TileDetails::DungeonTileDetail> existing,
                      ProtoReader& reader) {
    return RecordCodec<Model::World::TileDetails::DungeonTileDetail>::Read(std::move(existing), reader);
}
void WriteHellGateTileDetail(const Model::World::TileDetails::HellGateTileDetail& value,
                             ProtoWriter& writer) {
    RecordCodec<Model::World::TileDetails::HellGateTileDetail>::Write(value, writer);
}
std::shared_ptr<Model::World::TileDetails::HellGateTileDetail>
ReadHellGateTileDetail(std::shared_ptr<Model::World::TileDetails::HellGateTileDetail> existing,
                       ProtoReader& reader) {
    return RecordCodec<Model::World::TileDetails::HellGateTileDetail>::Read(std::move(existing), reader);
}
// currentReinforcementTroopCount is field 2 here and 17 in the territory marker, as each contract
// numbers its own members.
void WriteThronePostTileDetail(const Model::World::TileDetails::ThronePostTileDetail& value,
                               ProtoWriter& writer) {
    RecordCodec<Model::World::TileDetails::ThronePostTileDetail>::Write(value, writer);
}
std::shared_ptr<Model::World::TileDetails::ThronePostTileDetail>
ReadThronePostTileDetail(std::shared_ptr<Model::World::TileDetails::ThronePostTileDetail> existing,
                         ProtoReader& reader) {
    return RecordCodec<Model::World::TileDetails::ThronePostTileDetail>::Read(std::move(existing), reader);
}
// originalBuffRate (4) and itemBuffRate (5) are sent apart, with ItemBuffEndTime in 6, so the two
// rates are not merged on the way.
void WriteMarchGathering(const Model::World::MarchGathering& value, ProtoWriter& writer) {
    RecordCodec<Model::World::MarchGathering>::Write(value, writer);
}
std::shared_ptr<Model::World::MarchGathering>
ReadMarchGathering(std::shared_ptr<Model::World::MarchGathering> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::MarchGathering>::Read(std::move(existing), reader);
}
// The pair has no contract of its own. Codec::Entry is told the key and value types instead, and
// they must match the two halves of TileDiffEntry.
void WriteKeyValuePair(const TileDiffEntry& entry, ProtoWriter& writer) {
    // Entry takes the writer first, the reverse of RecordCodec::Write.
    Codec::Entry<Model::World::Coordinate, std::shared_ptr<Model::World::Tile>>::Write(writer, entry.first,
                                                                                       entry.second);
}
// entry is this function's own copy, so the caller's pair keeps its coordinate and pointer. A
// copied pointer still shares its tile with the caller, though; moving the pair in avoids that.
TileDiffEntry ReadKeyValuePair(TileDiffEntry entry, ProtoReader& reader) {
    Codec::Entry<Model::World::Coordinate, std::shared_ptr<Model::World::Tile>>::Read(reader, entry.first,
                                                                                      entry.second);
    // Returning a by-value parameter moves it, so the tile's reference count does not change here.
    return entry;
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
