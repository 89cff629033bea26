/*
 * Keeps the installed manager in one function-local static pointer.
 */
#include "city/buildings/CityQueueAccess.h"

namespace Tarnwick::Skarvo::Client {

namespace {
ICityQueueAccess*& Installed() noexcept {
    static ICityQueueAccess* access = nullptr;
    return access;
}
} // namespace

ICityQueueAccess* CityQueueAccess::Current() noexcept {
    return Installed();
}

// The pointer is not owned: install null before the manager is destroyed.
void CityQueueAccess::Install(ICityQueueAccess* access) noexcept {
    Installed() = access;
}

} // namespace Tarnwick::Skarvo::Client
