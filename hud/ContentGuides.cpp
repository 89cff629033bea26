/*
 * Holds the one shared set of guide hooks, empty until installed.
 */
#include "hud/ContentGuides.h"

namespace Tarnwick::Skarvo::Client {

ContentGuides& ContentGuides::Current() {
    static ContentGuides guides;
    return guides;
}

} // namespace Tarnwick::Skarvo::Client
