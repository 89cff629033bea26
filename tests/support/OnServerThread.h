#pragma once

// The server's copies of the players and alliances are its thread's: its routes, its timed actions and its
// saves of the game file read and change them there. A test that sets them up or looks at them while a
// client is served does it there too; from the test's own thread it could meet a save in the middle of
// encoding them.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>

#include "tools/localserver/LocalGameServer.h"

namespace Tarnwick::Skarvo::Testing {

// Runs `use` on the server's thread and waits for it.
inline void OnServerThread(Tools::LocalGameServer& server, const std::function<void()>& use) {
    auto done = std::make_shared<std::promise<void>>();
    auto ran = done->get_future();
    server.After(std::chrono::milliseconds(0), [use, done] {
        use();
        done->set_value();
    });
    ASSERT_EQ(ran.wait_for(std::chrono::seconds(5)), std::future_status::ready)
        << "the server's thread did not run the test's step";
}

// A value read off the server's copies on its thread (a default one when it did not run).
template <class T> T FromServerThread(Tools::LocalGameServer& server, const std::function<T()>& read) {
    T value{};
    OnServerThread(server, [&] { value = read(); });
    return value;
}

} // namespace Tarnwick::Skarvo::Testing
