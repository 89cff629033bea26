#pragma once

// Writers and readers of the card of the card mini-game and of the small enumerations that travel on their
// own: the card's suit and rank, and the kind of an external account.

#include <cstdint>

#include "model/user/Card.h"
#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Model {
enum class AccountType : int32_t;
}

namespace Tarnwick::Skarvo::Net {

template <> inline constexpr bool IsValueRecord<MiniGame::FiveCardDraw::Card> = true;
extern template struct ValueCodec<MiniGame::FiveCardDraw::Card>;
extern template struct EnumCodec<MiniGame::FiveCardDraw::Card::SuitTrait>;
extern template struct EnumCodec<MiniGame::FiveCardDraw::Card::RankTrait>;
extern template struct EnumCodec<Model::AccountType>;

namespace SkarvoSerializer {

void WriteCard(const MiniGame::FiveCardDraw::Card& value, ProtoWriter& writer);
MiniGame::FiveCardDraw::Card ReadCard(const MiniGame::FiveCardDraw::Card& start, ProtoReader& reader);

void WriteSuitTrait(MiniGame::FiveCardDraw::Card::SuitTrait value, ProtoWriter& writer);
MiniGame::FiveCardDraw::Card::SuitTrait ReadSuitTrait(ProtoReader& reader);
void WriteRankTrait(MiniGame::FiveCardDraw::Card::RankTrait value, ProtoWriter& writer);
MiniGame::FiveCardDraw::Card::RankTrait ReadRankTrait(ProtoReader& reader);
void WriteAccountType(Model::AccountType value, ProtoWriter& writer);
Model::AccountType ReadAccountType(ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
