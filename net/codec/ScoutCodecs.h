/*
 * Declares the scout codecs and their plain entry points while leaving the record classes
 * incomplete, so including it does not pull in the scout records or their field lists.
 */
#pragma once

// Writers and readers of the scout report, the notice of being scouted and their nested records.

#include <cstdint>
#include <memory>

#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Model::Mails {
// References and shared_ptr in the signatures below work with these incomplete classes; creating a
// record or reading its members needs the record header.
class ScoutReport;
class ScoutedReport;
class ScoutedCity;
class ScoutedUser;
class ScoutModifierValue;
} // namespace Tarnwick::Skarvo::Model::Mails

namespace Tarnwick::Skarvo::Net {

// Instantiated in the matching source file. Without these lines a file that uses a codec would try
// to build it on the spot and would need the contract for that.
extern template struct RecordCodec<Model::Mails::ScoutReport>;
extern template struct RecordCodec<Model::Mails::ScoutedReport>;
extern template struct RecordCodec<Model::Mails::ScoutedCity>;
extern template struct RecordCodec<Model::Mails::ScoutedUser>;
extern template struct RecordCodec<Model::Mails::ScoutModifierValue>;

namespace SkarvoSerializer {

void WriteScoutReport(const Model::Mails::ScoutReport& value, ProtoWriter& writer);
// The caller hands in the record to start from and keeps the returned one; passing a copy of the
// pointer leaves the caller's own reference in place.
std::shared_ptr<Model::Mails::ScoutReport>
ReadScoutReport(std::shared_ptr<Model::Mails::ScoutReport> existing, ProtoReader& reader);
void WriteScoutedReport(const Model::Mails::ScoutedReport& value, ProtoWriter& writer);
std::shared_ptr<Model::Mails::ScoutedReport>
ReadScoutedReport(std::shared_ptr<Model::Mails::ScoutedReport> existing, ProtoReader& reader);
void WriteScoutedCity(const Model::Mails::ScoutedCity& value, ProtoWriter& writer);
std::shared_ptr<Model::Mails::ScoutedCity>
ReadScoutedCity(std::shared_ptr<Model::Mails::ScoutedCity> existing, ProtoReader& reader);
void WriteScoutedUser(const Model::Mails::ScoutedUser& value, ProtoWriter& writer);
std::shared_ptr<Model::Mails::ScoutedUser>
ReadScoutedUser(std::shared_ptr<Model::Mails::ScoutedUser> existing, ProtoReader& reader);
void WriteScoutModifierValue(const Model::Mails::ScoutModifierValue& value, ProtoWriter& writer);
std::shared_ptr<Model::Mails::ScoutModifierValue>
ReadScoutModifierValue(std::shared_ptr<Model::Mails::ScoutModifierValue> existing, ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
