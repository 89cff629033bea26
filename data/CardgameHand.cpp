/*
 * Loads the hand payouts and decodes their records, keying each row by its trait cast to int32_t,
 * the same cast the typed Get applies.
 */
#include "data/CardgameHand.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void CardgameHand::LoadData(std::string_view fileName) {
    GameData<CardgameHand>::LoadData(fileName,
                                     [](const CardgameHand& row) { return static_cast<int32_t>(row.trait); });
}

std::shared_ptr<CardgameHand> CardgameHand::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<CardgameHand>(reader);
}

} // namespace Tarnwick::Skarvo::Model
