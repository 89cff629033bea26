/*
 * Supplies the in-process SDL window opener to the two-argument Run.
 */
#include "engine/sdl/ClientRun.h"

namespace Motor {

int ClientRun::Run(const ClientRunOptions& options) {
    return Run(options, Internal::OpenSdlClientWindow);
}

} // namespace Motor
