/*
 * Fills both content addresses up front, so a configuration lacking them still has a host.
 */
#include "app/startup/Config.h"

#include "app/startup/AppParams.h"

namespace Tarnwick::Skarvo::Client {

Config::Config() : BundlesURL(AppParams::ContentOrigin()), OriginURL(AppParams::ContentOrigin()) {}

} // namespace Tarnwick::Skarvo::Client
