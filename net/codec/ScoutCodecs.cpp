/*
 * Instantiates the scout codecs from their contracts and wraps them in plain functions. A call
 * passes through a wrapper into the codec template, which works from the field list of the
 * record's contract; nothing is kept between calls.
 */
#include "net/codec/ScoutCodecs.h"

#include "net/codec/ScoutContracts.h"

namespace Tarnwick::Skarvo::Net {

// The nested records are instantiated beside the two reports, so a city, a user or a modifier
// value can also be written or read alone through its own function below.
template struct RecordCodec<Model::Mails::ScoutReport>;
template struct RecordCodec<Model::Mails::ScoutedReport>;
template struct RecordCodec<Model::Mails::ScoutedCity>;
template struct RecordCodec<Model::Mails::ScoutedUser>;
template struct RecordCodec<Model::Mails::ScoutModifierValue>;

namespace SkarvoSerializer {

void WriteScoutReport(const Model::Mails::ScoutReport& value, ProtoWriter& writer) {
    RecordCodec<Model::Mails::ScoutReport>::Write(value, writer);
}
// Ownership of the passed reference moves through to the codec, and the result is what the codec
// returns. Exceptions from the codec pass through unchanged.
std::shared_ptr<Model::Mails::ScoutReport>
ReadScoutReport(std::shared_ptr<Model::Mails::ScoutReport> existing, ProtoReader& reader) {
    return RecordCodec<Model::Mails::ScoutReport>::Read(std::move(existing), reader);
}
void WriteScoutedReport(const Model::Mails::ScoutedReport& value, ProtoWriter& writer) {
    RecordCodec<Model::Mails::ScoutedReport>::Write(value, writer);
}
std::shared_ptr<Model::Mails::ScoutedReport>
ReadScoutedReport(std::shared_ptr<Model::Mails::ScoutedReport> existing, ProtoReader& reader) {
    return RecordCodec<Model::Mails::ScoutedReport>::Read(std::move(existing), reader);
}
void WriteScoutedCity(const Model::Mails::ScoutedCity& value, ProtoWriter& writer) {
    RecordCodec<Model::Mails::ScoutedCity>::Write(value, writer);
}
std::shared_ptr<Model::Mails::ScoutedCity>
ReadScoutedCity(std::shared_ptr<Model::Mails::ScoutedCity> existing, ProtoReader& reader) {
    return RecordCodec<Model::Mails::ScoutedCity>::Read(std::move(existing), reader);
}
void WriteScoutedUser(const Model::Mails::ScoutedUser& value, ProtoWriter& writer) {
    RecordCodec<Model::Mails::ScoutedUser>::Write(value, writer);
}
std::shared_ptr<Model::Mails::ScoutedUser>
ReadScoutedUser(std::shared_ptr<Model::Mails::ScoutedUser> existing, ProtoReader& reader) {
    return RecordCodec<Model::Mails::ScoutedUser>::Read(std::move(existing), reader);
}
// The small nested record takes the same route as the full reports, so its bytes follow the same
// contract whether it is written through this function or by way of the codec from another record.
void WriteScoutModifierValue(const Model::Mails::ScoutModifierValue& value, ProtoWriter& writer) {
    RecordCodec<Model::Mails::ScoutModifierValue>::Write(value, writer);
}
std::shared_ptr<Model::Mails::ScoutModifierValue>
ReadScoutModifierValue(std::shared_ptr<Model::Mails::ScoutModifierValue> existing, ProtoReader& reader) {
    return RecordCodec<Model::Mails::ScoutModifierValue>::Read(std::move(existing), reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
