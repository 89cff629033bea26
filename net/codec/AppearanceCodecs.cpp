/*
 * Generates the codecs for appearances, ranking rows, gold, execution logs and the resource kind,
 * and forwards the plain functions to them. Three codec families are used: records travel through
 * shared pointers, gold is handled as a value, and the resource kind is a bare enumeration. The
 * family decides the shape of the read function.
 */
#include "net/codec/AppearanceCodecs.h"

#include "net/codec/AppearanceContracts.h"

namespace Tarnwick::Skarvo::Net {

template struct RecordCodec<Model::UserAppearance>;
template struct RecordCodec<Model::RankingEntity>;
// Gold uses ValueCodec, in line with the IsValueRecord mark in the header; the two have to change
// together.
template struct ValueCodec<Model::Gold>;
template struct RecordCodec<Model::HeroExecutionLog>;
template struct EnumCodec<Model::ResourceType>;

namespace SkarvoSerializer {

void WriteUserAppearance(const Model::UserAppearance& value, ProtoWriter& writer) {
    RecordCodec<Model::UserAppearance>::Write(value, writer);
}
std::shared_ptr<Model::UserAppearance> ReadUserAppearance(std::shared_ptr<Model::UserAppearance> existing,
                                                          ProtoReader& reader) {
    return RecordCodec<Model::UserAppearance>::Read(std::move(existing), reader);
}
void WriteRankingEntity(const Model::RankingEntity& value, ProtoWriter& writer) {
    RecordCodec<Model::RankingEntity>::Write(value, writer);
}
std::shared_ptr<Model::RankingEntity> ReadRankingEntity(std::shared_ptr<Model::RankingEntity> existing,
                                                        ProtoReader& reader) {
    return RecordCodec<Model::RankingEntity>::Read(std::move(existing), reader);
}
void WriteGold(const Model::Gold& value, ProtoWriter& writer) {
    ValueCodec<Model::Gold>::Write(value, writer);
}
// The start value is a const reference and is not updated, so the caller has to store the result,
// as in gold = ReadGold(gold, reader).
Model::Gold ReadGold(const Model::Gold& start, ProtoReader& reader) {
    return ValueCodec<Model::Gold>::Read(start, reader);
}
void WriteHeroExecutionLog(const Model::HeroExecutionLog& value, ProtoWriter& writer) {
    RecordCodec<Model::HeroExecutionLog>::Write(value, writer);
}
std::shared_ptr<Model::HeroExecutionLog>
ReadHeroExecutionLog(std::shared_ptr<Model::HeroExecutionLog> existing, ProtoReader& reader) {
    return RecordCodec<Model::HeroExecutionLog>::Read(std::move(existing), reader);
}
void WriteResourceType(Model::ResourceType value, ProtoWriter& writer) {
    EnumCodec<Model::ResourceType>::Write(value, writer);
}
// There is no earlier value to pass in; the result comes from the reader alone.
Model::ResourceType ReadResourceType(ProtoReader& reader) {
    return EnumCodec<Model::ResourceType>::Read(reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
