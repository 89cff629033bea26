/*
 * Compiles the card's value codec and the codecs of three enumerations, and wraps them in plain
 * functions. A card is read starting from a given value, whereas an enumeration needs no start
 * value.
 */
#include "net/codec/CardCodecs.h"

#include "net/codec/CardContracts.h"

namespace Tarnwick::Skarvo::Net {

using MiniGame::FiveCardDraw::Card;

template struct ValueCodec<Card>;
template struct EnumCodec<Card::SuitTrait>;
template struct EnumCodec<Card::RankTrait>;
template struct EnumCodec<Model::AccountType>;

namespace SkarvoSerializer {

void WriteCard(const Card& value, ProtoWriter& writer) {
    ValueCodec<Card>::Write(value, writer);
}
Card ReadCard(const Card& start, ProtoReader& reader) {
    return ValueCodec<Card>::Read(start, reader);
}

void WriteSuitTrait(Card::SuitTrait value, ProtoWriter& writer) {
    EnumCodec<Card::SuitTrait>::Write(value, writer);
}
// Not the mirror image of the writer: WriteSuitTrait writes the whole one-field message, but the
// caller must already have read the key of field 1 before calling this. The other enumeration
// readers share this rule.
Card::SuitTrait ReadSuitTrait(ProtoReader& reader) {
    return EnumCodec<Card::SuitTrait>::Read(reader);
}
void WriteRankTrait(Card::RankTrait value, ProtoWriter& writer) {
    EnumCodec<Card::RankTrait>::Write(value, writer);
}
Card::RankTrait ReadRankTrait(ProtoReader& reader) {
    return EnumCodec<Card::RankTrait>::Read(reader);
}
void WriteAccountType(Model::AccountType value, ProtoWriter& writer) {
    EnumCodec<Model::AccountType>::Write(value, writer);
}
Model::AccountType ReadAccountType(ProtoReader& reader) {
    return EnumCodec<Model::AccountType>::Read(reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
