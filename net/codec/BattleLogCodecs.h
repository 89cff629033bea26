/*
 * Declares the codecs of the battle log and its nested records for files that only link to them.
 * The full model header is included because types nested in BattleLog cannot be forward-declared
 * from outside the class. A log is normally handled through its own pair of functions; the others
 * give access to one nested record or one fallen-count entry at a time.
 */
#pragma once

// Writers and readers of the battle log of a replay, its nested records and the fallen-count entry.

#include <cstdint>
#include <memory>
#include <utility>

#include "core/SortedDictionary.h"
#include "model/world/BattleLog.h"
#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Net {

// These lines stop other files from instantiating the codecs themselves, which they could not do
// without the field lists. Each line is matched by an explicit instantiation in the source file,
// so the two lists have to change together.
extern template struct RecordCodec<Model::World::BattleLog>;
extern template struct RecordCodec<Model::World::BattleLog::Turn>;
extern template struct RecordCodec<Model::World::BattleLog::Retreat>;
extern template struct RecordCodec<Model::World::BattleLog::Participant>;
extern template struct RecordCodec<Model::World::BattleLog::HeroArrival>;
extern template struct RecordCodec<Model::World::BattleLog::HeroAction>;
extern template struct RecordCodec<Model::World::BattleLog::TroopPlacement>;
extern template struct RecordCodec<Model::World::BattleLog::Movement>;
extern template struct RecordCodec<Model::World::BattleLog::Attack>;

namespace SkarvoSerializer {

void WriteBattleLog(const Model::World::BattleLog& value, ProtoWriter& writer);
// Never returns null: with a null existing it makes a new log. Keep the returned pointer, as that
// is the only way to reach a newly made record.
std::shared_ptr<Model::World::BattleLog> ReadBattleLog(std::shared_ptr<Model::World::BattleLog> existing,
                                                       ProtoReader& reader);
void WriteTurn(const Model::World::BattleLog::Turn& value, ProtoWriter& writer);
std::shared_ptr<Model::World::BattleLog::Turn>
ReadTurn(std::shared_ptr<Model::World::BattleLog::Turn> existing, ProtoReader& reader);
void WriteRetreat(const Model::World::BattleLog::Retreat& value, ProtoWriter& writer);
std::shared_ptr<Model::World::BattleLog::Retreat>
ReadRetreat(std::shared_ptr<Model::World::BattleLog::Retreat> existing, ProtoReader& reader);
void WriteParticipant(const Model::World::BattleLog::Participant& value, ProtoWriter& writer);
// Participants follow the same rule as the log itself, merging into the given record or making a
// new one.
std::shared_ptr<Model::World::BattleLog::Participant>
ReadParticipant(std::shared_ptr<Model::World::BattleLog::Participant> existing, ProtoReader& reader);
void WriteHeroArrival(const Model::World::BattleLog::HeroArrival& value, ProtoWriter& writer);
std::shared_ptr<Model::World::BattleLog::HeroArrival>
ReadHeroArrival(std::shared_ptr<Model::World::BattleLog::HeroArrival> existing, ProtoReader& reader);
void WriteHeroAction(const Model::World::BattleLog::HeroAction& value, ProtoWriter& writer);
std::shared_ptr<Model::World::BattleLog::HeroAction>
ReadHeroAction(std::shared_ptr<Model::World::BattleLog::HeroAction> existing, ProtoReader& reader);
void WriteTroopPlacement(const Model::World::BattleLog::TroopPlacement& value, ProtoWriter& writer);
std::shared_ptr<Model::World::BattleLog::TroopPlacement>
ReadTroopPlacement(std::shared_ptr<Model::World::BattleLog::TroopPlacement> existing, ProtoReader& reader);
void WriteMovement(const Model::World::BattleLog::Movement& value, ProtoWriter& writer);
std::shared_ptr<Model::World::BattleLog::Movement>
ReadMovement(std::shared_ptr<Model::World::BattleLog::Movement> existing, ProtoReader& reader);
void WriteAttack(const Model::World::BattleLog::Attack& value, ProtoWriter& writer);
std::shared_ptr<Model::World::BattleLog::Attack>
ReadAttack(std::shared_ptr<Model::World::BattleLog::Attack> existing, ProtoReader& reader);

// The fallen-count entry: user id -> (troop id -> count), each inner entry one occurrence of field 2.
using FallenCountEntry = std::pair<int32_t, SortedDictionary<int32_t, int32_t>>;
// Takes the pair alone, so framing it as an element of an outer map is up to the caller.
void WriteKeyValuePair(const FallenCountEntry& entry, ProtoWriter& writer);
// Start from an empty pair to read an entry on its own; a filled one is merged into, not cleared.
FallenCountEntry ReadKeyValuePair(FallenCountEntry entry, ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
