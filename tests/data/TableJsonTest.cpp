/*
 * Checks the JSON form of tables against the binary form. A row type's Fields function lists its
 * members once, and that one list drives reading and writing in both forms, so the tests mostly
 * convert back and forth and compare texts or bytes. Strict names demand every field and refuse
 * unknown ones, while Lenient names forgive both. Other tests cover error paths such as "row
 * 0.inner.s", the lines they point to, and conversion by table name through TableRegistry.
 */
#include "data/TableJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <limits>

#include "core/Dictionary.h"
#include "core/SortedDictionary.h"
#include "data/AbilityTrait.h"
#include "data/Gold.h"
#include "data/Gzip.h"
#include "data/ItemTrait.h"
#include "data/TableFile.h"
#include "data/TableRegistry.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using TableJson::Json;

namespace {

struct Inner {
    static constexpr std::string_view TypeName = "Inner";
    // Self is a template parameter so that the same list serves a const object being written and a
    // mutable one being read.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("a", self.a);
        v("s", self.s);
    }
    int32_t a = 0;
    std::optional<std::string> s;
};

// One field of every kind the field lists use.
struct AllKinds {
    static constexpr std::string_view TypeName = "AllKinds";
    static std::shared_ptr<AllKinds> DeserializeFrom(BinaryReader& reader) {
        return TableCodec::ReadRecord<AllKinds>(reader);
    }
    // The order of the calls sets both the byte order in the binary and the member order in the
    // JSON, so moving a line changes the format.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("i32", self.i32);
        v("i64", self.i64);
        v("f", self.f);
        v("b", self.b);
        v("e", self.e);
        v("opt", self.opt);
        v("tr", self.tr);
        v("inner", self.inner);
        v("gold", self.gold);
        v("ints", self.ints);
        v("inners", self.inners);
        v("map", self.map);
        v("sorted", self.sorted);
    }
    // These initial values are what a field keeps when lenient JSON leaves it out.
    int32_t i32 = 0;
    int64_t i64 = 0;
    float f = 0;
    bool b = false;
    ItemTrait e = ItemTrait::Invalid;
    std::optional<std::string> opt;
    TranslatedText tr;
    std::shared_ptr<const Inner> inner;
    Gold gold;
    std::vector<int32_t> ints;
    std::optional<std::vector<std::shared_ptr<const Inner>>> inners;
    std::shared_ptr<Dictionary<int32_t, int32_t>> map;
    SortedDictionary<int32_t, int32_t> sorted;
};

// Written in exactly the form that the dump gives, without spaces and in field order, because the
// round trip compares text. Both maps have key 9 before key 2, which shows the difference between
// insertion order and key order.
const char* const AllKindsJson =
    R"([{"i32":-7,"i64":9000000000,"f":0.1,"b":true,"e":16,"opt":"","tr":"Key_1",)"
    R"("inner":{"a":3,"s":null},"gold":{"paid":5,"free":6},"ints":[1,2],"inners":[{"a":1,"s":"x"},null],)"
    R"("map":[[9,1],[2,3]],"sorted":[[9,1],[2,3]]},null])";

std::vector<std::shared_ptr<AllKinds>> FromJson(const std::string& text) {
    return TableJson::RowsFromJson<AllKinds>(TableJson::Parse(text), TableJson::Names::Strict);
}

// The first row of AllKindsJson with one member replaced (removed when `value` is null).
std::string Row(const std::string& name, const char* value) {
    Json row = Json::parse(AllKindsJson)[0];
    // A null pointer removes the member, whereas the text "null" keeps it with a JSON null. A name
    // that the row lacks is added, which is how a test gets an unknown field.
    if (value) {
        row[name] = Json::parse(value);
    } else {
        row.erase(name);
    }
    return "[" + row.dump() + "]";
}

std::string ReasonOf(const std::string& text) {
    try {
        // Another exception type passes through and fails the test. The "no failure" text below
        // contains none of the expected reasons, so a source that is wrongly accepted fails the
        // comparison.
        FromJson(text);
    } catch (const InvalidDataException& error) {
        return error.what();
    }
    return "no failure";
}

} // namespace

TEST(TableJsonTest, EveryFieldKindRoundTripsThroughJsonAndBinary) {
    const auto rows = FromJson(AllKindsJson);
    ASSERT_EQ(rows.size(), 2u);
    const AllKinds& row = *rows[0];
    // Larger than 32 bits can hold, so a narrowed read would show.
    EXPECT_EQ(row.i64, 9000000000);
    EXPECT_EQ(row.f, 0.1f);
    EXPECT_EQ(row.e, ItemTrait::PremadeEquipment);
    EXPECT_EQ(row.opt, "");
    EXPECT_EQ(row.tr.Key(), "Key_1");
    EXPECT_EQ(row.gold, Gold(5, 6));
    ASSERT_TRUE(row.inners);
    EXPECT_FALSE((*row.inners)[1]);
    // Insertion order for the hash map, key order for the sorted one.
    EXPECT_EQ(row.map->begin()->first, 9);
    EXPECT_EQ(row.sorted.begin()->first, 2);
    EXPECT_FALSE(rows[1]);

    const auto binary = TableFile::Write(rows);
    const auto reread = TableFile::Read<AllKinds>("AllKinds", binary);
    // The same JSON back, the sorted map now in key order.
    Json expected = Json::parse(AllKindsJson);
    // Assigning to an existing member keeps its place, so the two dumps can be compared as text.
    expected[0]["sorted"] = Json::parse("[[2,3],[9,1]]");
    EXPECT_EQ(TableJson::RowsToJson(reread).dump(), expected.dump());
    // Writing what was read gives the same bytes, compression included.
    EXPECT_EQ(TableFile::Write(reread), binary);
}

TEST(TableJsonTest, LenientMissingFieldsKeepDefaultsAndNullKeepsAbsence) {
    const auto rows = TableJson::RowsFromJson<AllKinds>(
        TableJson::Parse(R"([{"i32": 1, "opt": null, "inners": null, "map": null}])"),
        TableJson::Names::Lenient);
    const AllKinds& row = *rows[0];
    EXPECT_EQ(row.i32, 1);
    // The three nulls give absent values, while tr is missing from the source and keeps its
    // default, which is null too.
    EXPECT_FALSE(row.opt);
    EXPECT_FALSE(row.inners);
    EXPECT_FALSE(row.map);
    EXPECT_TRUE(row.tr.IsNull());
}

TEST(TableJsonTest, BadSourcesNameTheField) {
    struct Case {
        std::string json;
        std::string reason;
    };
    for (const Case& c : {
             // The second case joins two rows into one array: the first Row loses both of its
             // brackets, the second just the opening one, and the error must then name row 1.
             // 2147483648 is one more than an int32_t holds. Paths grow with the nesting, so a
             // field in a list reads "inners.[0].a".
             Case{Row("i23", "1"), "row 0.i23: no such field in AllKinds"},
             Case{"[" + Row("i32", "1").substr(1, Row("i32", "1").size() - 2) + "," +
                      Row("i32", R"("1")").substr(1),
                  "row 1.i32: expected an integer"},
             Case{Row("i32", "2147483648"), "row 0.i32: expected a smaller integer"},
             Case{Row("inner", R"({"a": 1, "s": null, "t": 2})"), "row 0.inner.t: no such field in Inner"},
             Case{Row("inners", R"([{"a": true, "s": null}])"), "row 0.inners.[0].a: expected an integer"},
             Case{Row("map", "[[1, 2], [1, 3]]"),
                  "row 0.map: An item with the same key has already been added"},
             Case{Row("map", R"({"1": 2})"), "row 0.map: expected an array of [key, value] pairs"},
             // Every field is written out, also in nested records and Gold.
             Case{Row("b", nullptr), "row 0.b: the field is missing"},
             Case{Row("inner", R"({"a": 1})"), "row 0.inner.s: the field is missing"},
             Case{Row("gold", R"({"paid": 1})"), "row 0.gold.free: the field is missing"},
             Case{R"({"i32": 1})", "expected an array of rows"},
             Case{R"([{"i32": 1, "i32": 2}])", "the name \"i32\" repeats within one object"},
             Case{R"([{"i32": 1,}])", "does not parse"},
         }) {
        EXPECT_NE(ReasonOf(c.json).find(c.reason), std::string::npos) << c.json << "\n" << ReasonOf(c.json);
    }
    // The brackets balance, so the depth of 100 is the one thing wrong with this text.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    EXPECT_NE(ReasonOf(deep).find("nest deeper than 64"), std::string::npos);
}

// The reader builds the document itself (in linear time): members keep their order, each object checks
// its own names, and containers deep in a long list hold what was written in them.
TEST(TableJsonTest, TheReaderKeepsTheTextsOrderAndNesting) {
    // The names are out of alphabetical order, which a sorting container would change.
    // 18446744073709551615 is the largest unsigned 64-bit integer and would lose digits as a
    // double.
    const std::string text =
        R"({"b":1,"a":[{"x":1,"y":[true,null]},{"x":2.5,"y":"s"}],"c":{"b":-2,"a":{}},"d":[[],[[18446744073709551615]]]})";
    EXPECT_EQ(TableJson::Parse(text).dump(), text);
    std::string rows = "[";
    for (int i = 0; i < 2000; ++i)
        rows += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"list":[)" +
                std::to_string(i) + "]}";
    rows += "]";
    // Each row holds its index twice, once directly and once in an inner list, so a value that
    // lands in the wrong row changes the dump.
    EXPECT_EQ(TableJson::Parse(rows).dump(), rows);
}

TEST(TableJsonTest, LenientNamesIgnoreCaseAndUnknownMembers) {
    // "A" and "S" match a and s, and "extra" is skipped together with its array.
    const auto rows = TableJson::RowsFromJson<Inner>(
        TableJson::Parse(R"([{"A": 4, "S": "v", "extra": [1]}])"), TableJson::Names::Lenient);
    EXPECT_EQ(rows[0]->a, 4);
    EXPECT_EQ(rows[0]->s, "v");
}

TEST(TableJsonTest, FirstArrayAtAnyDepth) {
    // The search follows the text and goes into nested objects, so "list" is found before "x". A
    // bracket inside a string does not count, and what follows the array, even text that is no
    // JSON, does not matter.
    EXPECT_EQ(TableJson::FindFirstArray(R"({"servers": {"list": [1, [2], "]"], "x": [3]}} tail)"),
              R"([1, [2], "]"])");
    // The result is a piece of the source with its spaces, not a fresh dump.
    EXPECT_EQ(TableJson::FindFirstArray(R"({"name": "a [bracket] in text", "v": [ ]})"), "[ ]");
    EXPECT_FALSE(TableJson::FindFirstArray(R"({"a": 1})"));
    EXPECT_FALSE(TableJson::FindFirstArray(""));
}

TEST(TableJsonTest, FloatsAreWrittenInTheirShortestForm) {
    // Widened to a double, 0.1f would print as 0.10000000149011612. The shortest digits that still
    // give the same float are used instead.
    EXPECT_EQ(TableJson::FloatToJson(0.1f).dump(), "0.1");
    EXPECT_EQ(TableJson::FloatToJson(3.0f).dump(), "3.0");
    // The smallest normal float, compared by value and not by its digits.
    EXPECT_EQ(static_cast<float>(TableJson::FloatToJson(1.17549435e-38f).get<double>()), 1.17549435e-38f);
}

TEST(TableJsonTest, EveryFloatReadsBackToItsBits) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        uint32_t bits;
        const char* json;
    };
    // JSON has no numbers for infinities and NaN, so they become strings. The NaN 0x7FC00000 gets
    // the bare name, and others add their bits, since sign and payload would be lost without them.
    for (const Case& c :
         {Case{std::bit_cast<uint32_t>(inf), R"("Infinity")"},
          Case{std::bit_cast<uint32_t>(-inf), R"("-Infinity")"}, Case{0x7FC00000u, R"("NaN")"},
          Case{0xFFC00000u, R"("NaN:0xFFC00000")"}, Case{0x7F800001u, R"("NaN:0x7F800001")"},
          Case{0x80000000u, "-0.0"}, Case{0x7F7FFFFFu, "3.4028235e+38"}}) {
        SCOPED_TRACE(c.json);
        // The row's own dump, read back by the builder's strict reader, gives the same binary.
        auto row = std::make_shared<AllKinds>();
        row->f = std::bit_cast<float>(c.bits);
        const std::vector<std::shared_ptr<AllKinds>> rows{row};
        const Json dumped = TableJson::RowsToJson(rows);
        EXPECT_EQ(dumped[0]["f"].dump(), c.json);
        const auto reread = FromJson(TableJson::DumpRows(dumped));
        // Bits are compared because a NaN is unequal to itself and -0.0 equals 0.0, so comparing
        // floats would fail the first and miss the second.
        EXPECT_EQ(std::bit_cast<uint32_t>(reread[0]->f), c.bits);
        EXPECT_EQ(TableFile::Write(reread), TableFile::Write(rows));
    }
    // 0x3F800000 is the pattern of 1.0 and no NaN, the next one has seven hex digits where eight
    // are needed, and 1e39 is beyond the float range. The first differs from "NaN" in case, and
    // the last is a number put in quotes.
    for (const char* bad : {R"("nan")", R"("NaN:0x3F800000")", R"("NaN:0x7FC0000")", "1e39", R"("1.5")"}) {
        EXPECT_NE(ReasonOf(Row("f", bad)).find("row 0.f:"), std::string::npos) << bad;
    }
}

// Every table this build knows, with one row whose every field is zero or absent: no absent string comes
// out of the JSON form as "", and the binary built back from it reads to the same JSON. (A list or map
// field whose row starts it empty reads an absent one as empty, so those come back present and empty.)
TEST(TableJsonTest, AbsentStringsStayNullThroughJsonForEveryTable) {
    const auto& registry = TableRegistry::Standard();
    std::vector<std::string> files{"Localization"};
    for (const auto& entry : TableRegistry::ClientDataFiles())
        files.push_back(entry.fileName);
    // Presence 1, one row, the row present, then zeros: every number reads 0, every presence byte absent.
    std::vector<uint8_t> content{1, 1, 0, 0, 0, 1};
    // More zeros than a row should need, so that one buffer serves every table; bytes after the
    // last row are ignored.
    content.resize(content.size() + 4096, 0);
    int checked = 0;
    for (const auto& file : files) {
        // Files without a registered record type are passed over, which is why the count is
        // checked at the end.
        if (!registry.RecordTypeOfFile(file)) continue;
        SCOPED_TRACE(file);
        ++checked;
        const std::string json = registry.TableToJson(file, Gzip::Compress(content));
        EXPECT_EQ(json.find("\"\""), std::string::npos) << "an absent string came out as \"\": " << json;
        const auto rebuilt = registry.JsonToTable(file, json);
        EXPECT_EQ(registry.TableToJson(file, rebuilt), json);
        // Compared with the rebuilt table and not with the first bytes, which carry spare zeros
        // and may mark as absent a list that comes back present and empty.
        EXPECT_EQ(registry.JsonToTable(file, registry.TableToJson(file, rebuilt)), rebuilt);
    }
    // Guards against a loop that skips nearly everything and still passes.
    EXPECT_GE(checked, 58);
}

// The same with strings present and empty: "" stays "" and the binary is identical.
TEST(TableJsonTest, NullAndEmptyStringsKeepTheirBinaryForm) {
    const auto& registry = TableRegistry::Standard();
    const std::string source =
        R"([{"ID": 1, "PID": null, "Name": "", "DefaultLocalizedPrice": "$1", "DefaultCurrencyCode": null,)"
        R"( "DefaultAmountMicros": 0}])";
    const auto table = registry.JsonToTable("IAP", source);
    const std::string json = registry.TableToJson("IAP", table);
    // Compared after parsing, as the spacing of the source differs from that of the dump.
    EXPECT_EQ(Json::parse(json), Json::parse(source));
    EXPECT_EQ(registry.JsonToTable("IAP", json), table);
}

TEST(TableJsonTest, RegistryConvertsByTableName) {
    const std::string source =
        R"([{"ID": 9320000, "Order": 1, "Icon": "tab", "Name": "Ability_Military", "Desc": null,)"
        R"( "Details": [{"ID": 1, "Order": 2, "Name": "Detail_1", "DefaultModifier": 79, "AdditionalModifier": 0}]}])";
    const auto& registry = TableRegistry::Standard();
    const auto table = registry.JsonToTable("AbilityTrait", source);
    const auto rows = TableFile::Read<AbilityTrait>("AbilityTrait", table);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0]->Details().size(), 1u);
    // The source gives the enum as its number, 79.
    EXPECT_EQ(rows[0]->Details()[0]->DefaultModifier(), ModifierTrait::EnchantAPAllRate);
    EXPECT_EQ(Json::parse(registry.TableToJson("AbilityTrait", table)), Json::parse(source));

    try {
        // The field is called "ID", and this conversion is strict about case. The message has to
        // name the table as well as the row and field.
        registry.JsonToTable("AbilityTrait", R"([{"Id": 1}])");
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("Table \"AbilityTrait\""), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("row 0.Id: no such field"), std::string::npos)
            << error.what();
    }
}

TEST(TableJsonTest, ErrorsPointToTheLineOfTheirRowAndField) {
    // The second row sits on one line and has a comma and brackets inside a string, which must not
    // count as structure. The first and third rows span two lines each, so a row and its field can
    // have different lines.
    const std::string text = "[\n  {\"a\": 1,\n   \"s\": null},\n  {\"a\": 2, \"s\": \"x, [y]\"},\n  {\"a\": "
                             "3,\n   \"s\": 4}\n]\n";
    EXPECT_EQ(TableJson::LineOf(text, "row 0"), 2u);
    EXPECT_EQ(TableJson::LineOf(text, "row 0.s"), 3u);
    EXPECT_EQ(TableJson::LineOf(text, "row 1.s"), 4u);
    EXPECT_EQ(TableJson::LineOf(text, "row 2.s"), 6u);
    EXPECT_EQ(TableJson::LineOf(text, "row 2.nope"), 5u); // the row's line when the field is not found
    // The text has rows 0 to 2, so there is no line to give. The same goes for a path that names
    // no row and for a document that is not an array.
    EXPECT_FALSE(TableJson::LineOf(text, "row 3"));
    EXPECT_FALSE(TableJson::LineOf(text, "Rows"));
    EXPECT_FALSE(TableJson::LineOf("{}", "row 0"));
}
