#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo {

// Numbers in the invariant culture, with the platform's standard specifiers (C, D, E, F, G, N, P, R, X, each
// with an optional precision of up to two digits) and its custom patterns ("0", "#", ".", ",", "%", "‰",
// "E+0", quoted literals, "\" escapes, up to three ";" sections). As on the runtime the rules were written
// for, a double carries 15 significant digits and a float 7 (17 and 9 where a precision asks for more), "R"
// gives the shortest text that reads back to the same value, and halves round away from zero.
struct NumberFormatter {
    static void AppendSigned(std::string& out, int64_t value, int bits, std::string_view format);
    static void AppendUnsigned(std::string& out, uint64_t value, int bits, std::string_view format);
    static void AppendDouble(std::string& out, double value, std::string_view format);
    static void AppendSingle(std::string& out, float value, std::string_view format);
};

} // namespace Tarnwick::Skarvo
