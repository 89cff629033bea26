#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "platform/kvajson/JSONArray.h"
#include "platform/kvajson/JSONException.h"
#include "platform/kvajson/JSONObject.h"
#include "platform/kvajson/JSONTokener.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Client::KvAJson;

TEST(KvAJsonTest, RepeatedKeyKeepsItsFirstPlaceWithTheLastValue) {
    JSONObject object(R"({"a":1,"b":2,"a":3})");
    EXPECT_EQ(object.getKeySet(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(object.getInt("a"), 3);
    EXPECT_EQ(object.put("b", JSONValue(std::string("x")))->Text(), "2");
    EXPECT_EQ(object.ToString(), R"({"a":3,"b":"x"})");
}

TEST(KvAJsonTest, ValuesReadWithTheirKinds) {
    JSONArray array(R"([true, null, 8, 31, 1.5, 1e3, "abc", 7, 4294967296])");
    const auto& e = array.Elements();
    ASSERT_EQ(e.size(), 9u);
    EXPECT_TRUE(e[0].Is<bool>());
    EXPECT_TRUE(e[1].IsNullMarker());
    EXPECT_TRUE(e[2].Is<int32_t>());
    EXPECT_TRUE(e[4].Is<double>());
    EXPECT_TRUE(e[5].Is<double>());
    EXPECT_DOUBLE_EQ(std::get<double>(e[5].storage()), 1000.0);
    EXPECT_EQ(array.getString(6), "abc");
    EXPECT_TRUE(e[7].Is<int32_t>());
    EXPECT_TRUE(e[8].Is<int64_t>());
    EXPECT_EQ(array.getString(99), std::nullopt);
    EXPECT_THROW(array.getInt(99), InvalidOperationException);
    EXPECT_FALSE(array.isNull(1)) << "the null marker is a value";
    EXPECT_TRUE(array.isNull(9));
}

TEST(KvAJsonTest, CommentsAreSkippedAndAnObjectFromAnArrayTextIsEmpty) {
    JSONObject object("// the defaults\n{ /* one */ \"a\": 1 }");
    EXPECT_EQ(object.getInt("a"), 1);
    JSONObject fromArray("[1]");
    EXPECT_EQ(fromArray.getCount(), 0);
}

TEST(KvAJsonTest, ReaderErrorsNameThePositionAndTheInput) {
    try {
        JSONObject bad(R"({"a":)");
        FAIL() << "no error";
    } catch (const JSONException& e) {
        EXPECT_NE(std::string(e.what()).find(" at character "), std::string::npos);
        EXPECT_NE(std::string(e.what()).find(R"( of {"a":)"), std::string::npos);
    }
    JSONTokener empty("   ");
    EXPECT_THROW(empty.nextValue(), JSONException);
}

TEST(KvAJsonTest, AbsentKeyAndWrongTextFail) {
    JSONObject object(R"({"n":"12","t":"x","f":"2.5","b":"True"})");
    EXPECT_EQ(object.getInt("n"), 12);
    EXPECT_FLOAT_EQ(object.getFloat("f"), 2.5f);
    EXPECT_TRUE(object.getBool("b"));
    EXPECT_EQ(object.getString("missing"), std::nullopt);
    try {
        object.getInt("missing");
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Value for Key:missing does not exists");
    }
    EXPECT_THROW(object.getInt("t"), std::exception);
    EXPECT_TRUE(object.isNull("missing"));
}

TEST(KvAJsonTest, WriterEscapesEveryTextSoTheOutputIsValidJson) {
    JSONObject object;
    object.put("quote\"key", JSONValue(std::string("say \"hi\"\\\n")));
    object.put("flag", JSONValue(true));
    const std::string text = object.ToString();
    EXPECT_EQ(text, R"({"quote\"key":"say \"hi\"\\\n","flag":true})");
    JSONObject back(text);
    EXPECT_EQ(back.getString("quote\"key"), "say \"hi\"\\\n");

    JSONArray flags;
    flags.addValue(JSONValue(false));
    EXPECT_EQ(flags.ToString(), "[false]");
}

TEST(KvAJsonTest, TextMapBecomesACompactObjectInItsOrder) {
    TextMap map;
    map.Add("type", std::string("package"));
    map.Add("id", std::string("12"));
    map.Add("none", std::nullopt);
    EXPECT_EQ(JSONObject::convertToString(map), R"({"type":"package","id":"12","none":""})");
}

TEST(KvAJsonTest, TokenerCharacterHelpers) {
    JSONTokener t("  # note\n  abc, def");
    EXPECT_EQ(t.nextClean(), 'a');
    t.back();
    EXPECT_EQ(t.nextTo(std::string(",")), "abc");
    EXPECT_EQ(t.next(','), ',');
    EXPECT_EQ(t.skipTo('f'), 'f');
    EXPECT_EQ(t.next(), 'f');
    EXPECT_EQ(t.next(), '\0');
    EXPECT_THROW(t.next(std::size_t{2}), JSONException);
    EXPECT_EQ(JSONTokener::dehexchar('F'), 15);
    EXPECT_EQ(JSONTokener::dehexchar('g'), -1);
}
