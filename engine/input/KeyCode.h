#pragma once

namespace Motor {

// The keys the game reads.
enum class KeyCode { None, Escape, Return, Space, Backspace, Tab, Q, X, Z };

} // namespace Motor
