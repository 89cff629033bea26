/*
 * Checks when two Delegate<int(int)> values count as the same callable and what happens when one
 * is empty. A binding compares by object and method, a wrapped lambda by an identity that its
 * copies share, and a free function by its address. The Screen types supply methods whose results
 * show which object and which override was reached. The last test treats default-built, null and
 * empty std::function callables alike, as absent.
 */
#include "core/Delegate.h"
#include "core/StandardExceptions.h"

#include <gtest/gtest.h>

namespace Tarnwick::Skarvo {
namespace {

using Callback = Delegate<int(int)>;

struct Screen {
    virtual ~Screen() = default;
    int Add(int value) { return value + offset; }
    int Twice(int value) { return value * 2; }
    int Peek(int value) const { return value + offset; }
    virtual int Virtual(int value) { return value; }
    int offset = 0;
};

struct Other {
    virtual ~Other() = default;
    int pad = 0;
};

// The screen is not the first base: its address differs from the most-derived object's.
struct DerivedScreen : Other, Screen {
    // Negation tells the override apart from the base version, which returns its argument: -3 for
    // 3 proves the derived one ran.
    int Virtual(int value) override { return -value; }
};

int FreeFunction(int value) {
    return value + 100;
}
int OtherFreeFunction(int value) {
    return value + 200;
}

TEST(DelegateTest, BindingsOfTheSameObjectAndMethodAreEqual) {
    Screen first;
    Screen second;
    first.offset = 1;
    EXPECT_EQ(Callback::Bind(&first, &Screen::Add), Callback::Bind(&first, &Screen::Add));
    EXPECT_NE(Callback::Bind(&first, &Screen::Add), Callback::Bind(&second, &Screen::Add));
    EXPECT_NE(Callback::Bind(&first, &Screen::Add), Callback::Bind(&first, &Screen::Twice));
    EXPECT_EQ(Callback::Bind(&first, &Screen::Add)(5), 6);

    // Through a base pointer the object is still the same one, and virtual calls dispatch.
    DerivedScreen derived;
    Screen* asBase = &derived;
    // Guards the premise of the checks that follow: if both addresses were equal, they could not
    // show that a base pointer is resolved to the whole object.
    ASSERT_NE(static_cast<void*>(asBase), static_cast<void*>(&derived));
    EXPECT_EQ(Callback::Bind(asBase, &Screen::Virtual), Callback::Bind(&derived, &Screen::Virtual));
    EXPECT_EQ(Callback::Bind(asBase, &Screen::Virtual)(3), -3);
    EXPECT_EQ(Callback::Bind(asBase, &Screen::Virtual).Target(), static_cast<const void*>(&derived));

    const Screen& constant = first;
    EXPECT_EQ(Callback::Bind(&constant, &Screen::Peek)(1), 2);
    EXPECT_THROW(Callback::Bind(static_cast<Screen*>(nullptr), &Screen::Add), ArgumentException);
}

TEST(DelegateTest, FunctionObjectsHaveTheirOwnIdentitySharedByCopies) {
    int calls = 0;
    Callback counting = [&calls](int value) { return value + ++calls; };
    Callback copy = counting;
    // Same text as the first lambda but built separately, so it gets an identity of its own;
    // equality does not look at what the code does.
    Callback lookalike = [&calls](int value) { return value + ++calls; };
    EXPECT_EQ(copy, counting);
    EXPECT_NE(lookalike, counting);
    copy(0);
    counting(0);
    // Both copies captured the one counter by reference, so a call through either adds to it.
    EXPECT_EQ(calls, 2);

    Callback free = FreeFunction;
    EXPECT_EQ(free, Callback(&FreeFunction));
    EXPECT_NE(free, Callback(&OtherFreeFunction));
    EXPECT_EQ(free(1), 101);
}

TEST(DelegateTest, AnEmptyDelegateIsAbsentAndCallingItFails) {
    Callback empty;
    Callback fromEmptyFunction = std::function<int(int)>();
    EXPECT_FALSE(empty);
    EXPECT_FALSE(fromEmptyFunction);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_EQ(empty, fromEmptyFunction);
    EXPECT_THROW(empty(1), NullReferenceException);
    EXPECT_TRUE(IsAbsentCallable(empty));
    EXPECT_TRUE(IsAbsentCallable(std::function<void()>()));
    EXPECT_TRUE(IsAbsentCallable(static_cast<void (*)()>(nullptr)));
    EXPECT_FALSE(IsAbsentCallable([] {}));
}

} // namespace
} // namespace Tarnwick::Skarvo
