#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Client {

// The country of the native SDK by its ISO 3166-1 numeric code. The game reads none of them; the ones
// below are those it names. Any other ISO code travels as its number.
enum class KvCountry : int32_t {
    ETC = -1,
    Taiwan = 158,
    AlandIslands = 248,
    IvoryCoast = 384,
    Japan = 392,
    NorthKorea = 408,
    Korea = 410,
    Russia = 643,
    StBarts = 652,
    UnitedKingdomofGreatBritainandNorthernIreland = 826,
    UnitedStatesofAmerica = 840,
};

} // namespace Tarnwick::Skarvo::Client
