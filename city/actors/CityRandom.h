#pragma once

// The random source of the city's living props (the lord's pauses, the dragon's wing beats, the speakers of
// the random dialogues, the fire effects of a burning forest). A seeded generator by default; tests install
// their own source for the time they run. Main thread only.

#include "core/IRandom.h"

namespace Tarnwick::Skarvo::Client {

class CityRandom {
public:
    // The source in use.
    static Skarvo::Model::IRandom& Source();
    // Installs `source` (none: back to the built-in generator); the caller keeps it alive while installed.
    static void Install(Skarvo::Model::IRandom* source);
    // A whole number from `minValue` up to but not including `maxValue` (`minValue` for an empty range).
    static int Range(int minValue, int maxValue);
    // A number from 0 up to but not including 1.
    static float Value();
};

} // namespace Tarnwick::Skarvo::Client
