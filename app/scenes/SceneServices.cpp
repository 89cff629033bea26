/*
 * Hands every caller one shared, mutable service table.
 */
#include "app/scenes/SceneServices.h"

namespace Tarnwick::Skarvo::Client {

SceneServices& SceneServices::Current() {
    // Constructed on the first call, with every operation empty.
    static SceneServices services;
    return services;
}

} // namespace Tarnwick::Skarvo::Client
