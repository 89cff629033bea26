/*
 * Checks that TypeName gives a type's own name without its namespaces and enclosing classes. Plain
 * types are checked at compile time, so a regression there stops the build before a test can run.
 */
#include "core/TypeName.h"

#include <gtest/gtest.h>

#include <string_view>

#include "core/StandardExceptions.h"

using Tarnwick::Skarvo::TypeName;

namespace {
struct Local {};
namespace Outer {
struct Inner {
    struct Nested {};
};
template <class T> struct Holder {};
} // namespace Outer
} // namespace

TEST(TypeNameTest, SimpleNamesDropNamespacesAndEnclosingClasses) {
    static_assert(TypeName<int>() == "int");
    static_assert(TypeName<Local>() == "Local");
    static_assert(TypeName<Outer::Inner::Nested>() == "Nested");
    static_assert(TypeName<Tarnwick::Skarvo::InvalidOperationException>() == "InvalidOperationException");
    // Template arguments stay whole: only the outer name loses its qualification.
    constexpr std::string_view holder = TypeName<Outer::Holder<Outer::Inner>>();
    // Only the start and the presence of the argument's name are checked, so the spelling of the
    // qualification inside the brackets is left open.
    EXPECT_TRUE(holder.starts_with("Holder<")) << holder;
    EXPECT_NE(holder.find("Inner"), std::string_view::npos) << holder;
}
