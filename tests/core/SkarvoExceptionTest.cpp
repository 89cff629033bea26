#include "core/SkarvoException.h"

#include <gtest/gtest.h>

using namespace Tarnwick::Skarvo;

TEST(SkarvoExceptionTest, Constructors) {
    const SkarvoException none;
    EXPECT_EQ(none.Code(), ExceptionCode::Unknown);
    EXPECT_FALSE(none.CustomMessage());
    EXPECT_STREQ(none.what(), "Error in the application.");

    const SkarvoException message("custom");
    EXPECT_EQ(message.Code(), ExceptionCode::Unknown);
    EXPECT_TRUE(message.CustomMessage());
    EXPECT_EQ(message.Message(), "custom");

    const SkarvoException code(ExceptionCode::GeneralStringInvalidChar);
    EXPECT_EQ(static_cast<int32_t>(code.Code()), 1013);
    EXPECT_FALSE(code.CustomMessage());
    EXPECT_EQ(code.Message(), "GeneralStringInvalidChar"); // the bare name: start-up maps it back

    const SkarvoException both(ExceptionCode::GeneralStringLength, "too long");
    EXPECT_EQ(both.Code(), ExceptionCode::GeneralStringLength);
    EXPECT_TRUE(both.CustomMessage());
    EXPECT_EQ(both.Message(), "too long");

    const SkarvoException undefined(static_cast<ExceptionCode>(9999));
    EXPECT_EQ(undefined.Message(), "9999");

    SkarvoException changed(ExceptionCode::General);
    changed.SetCode(ExceptionCode::City);
    EXPECT_EQ(changed.Code(), ExceptionCode::City);
    EXPECT_EQ(changed.Message(), "General"); // the message stays
}

TEST(SkarvoExceptionTest, TextFormFirstLine) {
    EXPECT_EQ(SkarvoException(ExceptionCode::GeneralStringInvalidChar).ToString(),
              "ErrorCode GeneralStringInvalidChar\n");
    EXPECT_EQ(SkarvoException(ExceptionCode::GeneralStringLength, "name too long").ToString(),
              "ErrorCode GeneralStringLength: name too long\n");
    EXPECT_EQ(SkarvoException("plain").ToString(), "ErrorCode Unknown: plain\n");
    EXPECT_EQ(SkarvoException(static_cast<ExceptionCode>(9999)).ToString(), "ErrorCode 9999\n");
}

TEST(SkarvoExceptionTest, TextFormStackLines) {
    SkarvoException ex(ExceptionCode::CityInvalidSlot);
    const std::string marker(SkarvoException::RoutingMarker);

    ex.SetStackTrace("  at A()\r\n\r\n  at B()\n\n");
    EXPECT_EQ(ex.ToString(), "ErrorCode CityInvalidSlot\n  at A()\n  at B()\n"); // empty pieces dropped

    ex.SetStackTrace("  at A()\n" + marker + " in Routing.cs\n  at C()\n  at D()\n  at E()");
    EXPECT_EQ(ex.ToString(),
              "ErrorCode CityInvalidSlot\n  at A()\n" + marker + " in Routing.cs\n   .. from network packet");

    EXPECT_EQ(ex.ToString(marker), "ErrorCode CityInvalidSlot\n" + marker + "\n   .. from network packet");
    EXPECT_EQ(ex.ToString("    at Tarnwick.Skarvo.Server.Routing.RequestPackage.Invoke()\nX"),
              "ErrorCode CityInvalidSlot\n    at Tarnwick.Skarvo.Server.Routing.RequestPackage.Invoke()\nX\n")
        << "the marker must begin the line";
}

TEST(SkarvoExceptionTest, CaughtAsTheStandardBase) {
    try {
        throw SkarvoException(ExceptionCode::GeneralInsufficientCash);
    } catch (const std::runtime_error& error) {
        const auto* game = dynamic_cast<const SkarvoException*>(&error);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->Code(), ExceptionCode::GeneralInsufficientCash);
    }
}
