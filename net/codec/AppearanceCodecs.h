/*
 * Offers these codecs to code that knows the models only by declaration. Gold is the exception in
 * form: it is marked as a value record and is passed and returned without a shared pointer.
 */
#pragma once

// Writers and readers of a player's appearance, ranking rows, gold, hero execution log entries and the
// resource kind on its own.

#include <cstdint>
#include <memory>

#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Model {
class UserAppearance;
class RankingEntity;
struct Gold;
struct HeroExecutionLog;
// With its underlying type given, the enumeration can be passed by value without its list of
// names; the type has to match the one in the model's definition.
enum class ResourceType : int32_t;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Net {

extern template struct RecordCodec<Model::UserAppearance>;
extern template struct RecordCodec<Model::RankingEntity>;
// This has to be seen before anything asks whether Gold is a value record, since a specialization
// declared after such a use is an error.
template <> inline constexpr bool IsValueRecord<Model::Gold> = true;
extern template struct ValueCodec<Model::Gold>;
extern template struct RecordCodec<Model::HeroExecutionLog>;
extern template struct EnumCodec<Model::ResourceType>;

namespace SkarvoSerializer {

void WriteUserAppearance(const Model::UserAppearance& value, ProtoWriter& writer);
std::shared_ptr<Model::UserAppearance> ReadUserAppearance(std::shared_ptr<Model::UserAppearance> existing,
                                                          ProtoReader& reader);
void WriteRankingEntity(const Model::RankingEntity& value, ProtoWriter& writer);
std::shared_ptr<Model::RankingEntity> ReadRankingEntity(std::shared_ptr<Model::RankingEntity> existing,
                                                        ProtoReader& reader);
void WriteGold(const Model::Gold& value, ProtoWriter& writer);
// Gold may be incomplete for this declaration, but a caller needs its full definition.
Model::Gold ReadGold(const Model::Gold& start, ProtoReader& reader);
void WriteHeroExecutionLog(const Model::HeroExecutionLog& value, ProtoWriter& writer);
std::shared_ptr<Model::HeroExecutionLog>
ReadHeroExecutionLog(std::shared_ptr<Model::HeroExecutionLog> existing, ProtoReader& reader);
void WriteResourceType(Model::ResourceType value, ProtoWriter& writer);
Model::ResourceType ReadResourceType(ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
