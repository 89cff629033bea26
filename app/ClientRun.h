#pragma once

namespace Tarnwick::Skarvo::Client {

// The client's main job, headless: launch, the start-up chain up to the login, then exit.
//   skarvo [--resources <built-in resources folder>] [--keys <folder of skarvo-public-key>]
//          [--content-origin <address>] [--timeout <seconds>]
int RunClient(int argc, char** argv);

} // namespace Tarnwick::Skarvo::Client
