/*
 * Checks the binary table format from the gzip layer down to single strings, mostly on bytes built
 * by hand. Content is a presence byte, a row count and the rows, and each row or string starts
 * with a presence byte of its own. ReadContent takes such bytes directly, while ExpectTableError
 * goes through gzip and TableFile::Read, which wraps a failure in a TableLoadException. The later
 * tests cover the limits on inflated size, nesting depth and decoded memory.
 */
#include "data/TableFile.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "data/Cost.h"
#include "data/InvalidDataException.h"
#include "data/LocalComponent.h"
#include "data/MagicValue.h"
#include "data/TableLoadException.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::TableFixture;
using Bytes = std::vector<uint8_t>;

namespace {

// Joins fragments so that a test can list a record's bytes in file order, one value at a time.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes Int32(int32_t value) {
    BinaryWriter writer;
    writer.WriteInt32(value);
    return writer.Take();
}

// The result starts with a presence byte, followed by the length prefix and the text. An absent
// string is written in the tests as a plain 0x00 instead.
Bytes String(std::string_view text) {
    BinaryWriter writer;
    writer.WriteString(text);
    return writer.Take();
}

// Skips gzip and the wrapping in TableLoadException, so a test sees the reader's own exception
// type.
template <class T> std::vector<std::shared_ptr<T>> ReadContent(const Bytes& content) {
    TableRows<T> rows;
    TableFile::ReadContent("Fixture", content, rows);
    return rows.Take();
}

// The reason of the table error, and the type of the error nested in it.
template <class Nested, class T> std::string ExpectTableError(const Bytes& gzip) {
    // Uses the EXPECT and ADD_FAILURE macros throughout, because gtest's ASSERT macros return void
    // and cannot stand in a function that returns a string. An exception other than
    // TableLoadException leaves the helper and fails the calling test.
    try {
        TableFile::Read<T>("Fixture", gzip);
    } catch (const TableLoadException& error) {
        EXPECT_EQ(error.FileName(), "Fixture");
        EXPECT_NE(std::string(error.what()).find("Table \"Fixture\""), std::string::npos) << error.what();
        try {
            // Does nothing when no exception is nested, in which case control reaches the
            // ADD_FAILURE below. The expected type has to be caught before std::exception, which
            // would otherwise take it as well.
            std::rethrow_if_nested(error);
            ADD_FAILURE() << "nothing nested in: " << error.what();
        } catch (const Nested&) {
        } catch (const std::exception& other) {
            ADD_FAILURE() << "nested error of another type: " << other.what();
        }
        return error.Reason();
    }
    ADD_FAILURE() << "the load did not fail";
    return {};
}

// A row type without a record reader.
struct NoReaderRow {
    static constexpr std::string_view TypeName = "NoReaderRow";
};

} // namespace

TEST(TableFileTest, EnvelopeOfEmptyTables) {
    // Presence 0 ends the table whatever follows; presence 1 with count 0 is empty as well.
    EXPECT_TRUE(ReadContent<MagicValue>({0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x42}).empty());
    EXPECT_TRUE(ReadContent<MagicValue>(Concat({{0x01}, Int32(0)})).empty());
    // A row type without a reader is only looked for when rows follow.
    EXPECT_TRUE(ReadContent<NoReaderRow>({0x00, 0x13}).empty());
    // The inner catch checks the message and throws again, so that EXPECT_THROW can check the
    // type. Presence 1 is enough to trigger the lookup of the reader, even with a count of 0.
    EXPECT_THROW(
        {
            try {
                ReadContent<NoReaderRow>(Concat({{0x01}, Int32(0)}));
            } catch (const InvalidOperationException& error) {
                EXPECT_STREQ(error.what(), "Couldn't find DeserializeFrom() in class NoReaderRow!");
                throw;
            }
        },
        InvalidOperationException);
}

TEST(TableFileTest, NullRowsAndStrings) {
    // Row 0: key "a", value 7, text absent. Row 1: null. Row 2: key "", value -1, text "x". Then junk.
    const Bytes content = Concat({{0x01},
                                  Int32(3),
                                  {0x01},
                                  String("a"),
                                  Int32(7),
                                  {0x00},
                                  {0x00},
                                  {0x01},
                                  String(""),
                                  Int32(-1),
                                  String("x"),
                                  {0xEE, 0xEE}});
    // The two junk bytes after the last row are ignored, as reading stops once the row count is
    // met.
    const auto rows = ReadContent<MagicValue>(content);
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_TRUE(rows[0]);
    EXPECT_EQ(rows[0]->Key(), "a");
    EXPECT_EQ(rows[0]->Value(), 7);
    // An absent string reads as an empty optional, while the present "" in row 2 reads as a string
    // of length 0. The two must not merge.
    EXPECT_FALSE(rows[0]->ConstantString().has_value());
    EXPECT_FALSE(rows[1]);
    ASSERT_TRUE(rows[2]);
    ASSERT_TRUE(rows[2]->Key().has_value());
    EXPECT_EQ(*rows[2]->Key(), "");
    EXPECT_EQ(rows[2]->Value(), -1);
    EXPECT_EQ(rows[2]->ConstantString(), "x");
}

TEST(TableFileTest, StringLengthPrefixes) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // The prefix holds seven bits per byte, lowest first, with the top bit set while more follow.
    // For 200 the low seven bits are 0x48, stored as 0xC8, and 200 >> 7 = 1 gives the second byte.
    // 127 is the last length that fits one byte, and 16384 is the first that needs three.
    for (const Case& c : {Case{0, {0x00}}, Case{127, {0x7F}}, Case{128, {0x80, 0x01}},
                          Case{200, {0xC8, 0x01}}, Case{16384, {0x80, 0x80, 0x01}}}) {
        const std::string text(c.length, 'k');
        const Bytes encoded = String(text);
        // Starts at index 1 to step over the presence byte.
        EXPECT_EQ(Bytes(encoded.begin() + 1, encoded.begin() + 1 + static_cast<long>(c.prefix.size())),
                  c.prefix)
            << c.length;
        BinaryReader reader(encoded);
        EXPECT_EQ(reader.ReadString(), text);
        // Nothing left over shows that the prefix was read at its exact width.
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

TEST(TableFileTest, WorkedCostRecord) {
    // 01 (record) 01 (resource) 64 00 00 00 (food) wood, iron, mana 0, 00 (item map absent), 3C 00 00 00.
    const Bytes worked = Concat({{0x01, 0x01}, Int32(100), Int32(0), Int32(0), Int32(0), {0x00}, Int32(60)});
    BinaryReader reader(worked);
    const auto cost = Cost::DeserializeFrom(reader);
    ASSERT_TRUE(cost && cost->Resource());
    EXPECT_EQ(cost->Resource()->Food(), 100);
    EXPECT_TRUE(cost->Items().Count() == 0); // absent map: an empty one, as a made cost has
    EXPECT_EQ(cost->Time(), 60);
    EXPECT_EQ(reader.Remaining(), 0u);
    // The same as a table's row, made in the table's arena.
    const auto rows = ReadContent<Cost>(Concat({{0x01}, Int32(1), worked}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0]->Items().Count() == 0);
    EXPECT_EQ(rows[0]->Resource()->Food(), 100);

    // The writer makes the same bytes, except that it writes the empty map as present.
    Cost written(60, 100, 0, 0, 0);
    const Bytes expected =
        Concat({{0x01, 0x01}, Int32(100), Int32(0), Int32(0), Int32(0), {0x01}, Int32(0), Int32(60)});
    EXPECT_EQ(TableFixture::RecordBytes(written), expected);
}

TEST(TableFileTest, AbsentNestedRecordAndMap) {
    // Resource marked absent: no resource part at all, although a made cost has one.
    const Bytes noResource =
        Concat({{0x01, 0x00, 0x01}, Int32(2), Int32(1001), Int32(3), Int32(1002), Int32(4), Int32(9)});
    // The bytes read as: record present, resource absent, map present with two pairs, 1001 to 3
    // and 1002 to 4, then the time 9. If the reader took resource numbers despite the 0x00, each
    // later value would shift.
    BinaryReader reader(noResource);
    const auto cost = Cost::DeserializeFrom(reader);
    ASSERT_TRUE(cost);
    EXPECT_FALSE(cost->Resource());
    ASSERT_EQ(cost->Items().Count(), 2);
    EXPECT_EQ(cost->Items()[1001], 3);
    EXPECT_EQ(cost->Items()[1002], 4);
    EXPECT_EQ(cost->Time(), 9);
}

TEST(TableFileTest, RepeatedMapKeyFailsTheLoad) {
    // Key 5 appears with value 1 and again with value 2. The second pair must fail the load, since
    // keeping either value would hide the mistake in the table.
    const Bytes row =
        Concat({{0x01, 0x00, 0x01}, Int32(2), Int32(5), Int32(1), Int32(5), Int32(2), Int32(0)});
    // The nested type is ArgumentException here, unlike the InvalidDataException that damaged
    // bytes give.
    const std::string reason =
        ExpectTableError<ArgumentException, Cost>(TableFixture::Gzip(Concat({{0x01}, Int32(1), row})));
    EXPECT_NE(reason.find("An item with the same key has already been added. Key: 5"), std::string::npos)
        << reason;
}

TEST(TableFileTest, DamagedContentFailsClearly) {
    struct Case {
        const char* name;
        Bytes content;
        const char* reasonPart;
    };
    // Counts are compared with the bytes that remain: 1000 rows cannot fit in two bytes when each
    // takes at least its presence byte, and two map pairs need 16 bytes where 4 are left. The
    // string case announces 0xC8 0x01, which is 200 bytes, and supplies one. The overlong length
    // carries 35 set bits, more than the 31 a length may have.
    const Case cases[] = {
        {"no presence byte", {}, "ends inside a value"},
        {"count cut short", {0x01, 0x02, 0x00}, "ends inside a value"},
        {"negative row count", Concat({{0x01}, Int32(-1)}), "negative row count"},
        {"row count beyond the bytes", Concat({{0x01}, Int32(1000), {0x00, 0x00}}),
         "row count 1000 is larger"},
        {"row ends early", Concat({{0x01}, Int32(1), {0x01}, String("k")}), "ends inside a value"},
        {"string past the end", Concat({{0x01}, Int32(1), {0x01, 0x01, 0xC8, 0x01, 'a'}}), "longer than the"},
        {"overlong length", Concat({{0x01}, Int32(1), {0x01, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}),
         "31 bits"},
        {"negative map count", Concat({{0x01}, Int32(1), {0x01, 0x00, 0x01}, Int32(-5)}),
         "negative map pair"},
        {"map count beyond the bytes", Concat({{0x01}, Int32(1), {0x01, 0x00, 0x01}, Int32(2), Int32(1)}),
         "map pair count 2 is larger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cost rows for the map cases, MagicValue rows for the rest: both fail the same way.
        const bool costRow = std::string(c.name).find("map") != std::string::npos;
        // The row type follows from the word "map" in the case's name, so a new case that needs
        // Cost rows must have that word in its name, and other cases must not.
        const std::string reason =
            costRow ? ExpectTableError<InvalidDataException, Cost>(TableFixture::Gzip(c.content))
                    : ExpectTableError<InvalidDataException, MagicValue>(TableFixture::Gzip(c.content));
        EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << reason;
    }
}

TEST(TableFileTest, DamagedGzipFailsClearly) {
    const Bytes good = TableFixture::Gzip(Concat({{0x01}, Int32(0)}));
    Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    Bytes flipped = good;
    // Index 12 lies past the ten-byte fixed gzip header.
    flipped[12] ^= 0xFF;
    Bytes badCrc = good;
    // A gzip member ends with a four-byte CRC and a four-byte size, so the sixth byte from the end
    // belongs to the CRC. The compressed data stays intact and just the check fails.
    badCrc[badCrc.size() - 6] ^= 0x01;

    const auto reasonOf = [](const Bytes& gzip) {
        return ExpectTableError<InvalidDataException, MagicValue>(gzip);
    };
    EXPECT_NE(reasonOf({}).find("empty"), std::string::npos);
    EXPECT_NE(reasonOf({'n', 'o', 't', ' ', 'g', 'z'}).find("not a gzip"), std::string::npos);
    EXPECT_NE(reasonOf(truncated).find("truncated"), std::string::npos);
    // No wording is checked, as a flipped byte can show up as more than one kind of damage. The
    // helper still requires a table error with InvalidDataException nested in it.
    reasonOf(flipped);
    EXPECT_NE(reasonOf(badCrc).find("damaged"), std::string::npos);
}

TEST(TableFileTest, GzipMembersAndSizeCap) {
    const Bytes first = Gzip::Compress(Bytes{1, 2, 3});
    const Bytes second = Gzip::Compress(Bytes{4, 5});
    // A gzip stream may hold several members in a row, and their outputs are joined.
    EXPECT_EQ(Gzip::Decompress(Concat({first, second})), (Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(Gzip::Decompress(Concat({first, {0x00, 0x00}})), (Bytes{1, 2, 3})); // trailing bytes ignored

    const Bytes zeros = Gzip::Compress(Bytes(4096, 0));
    // The cap is inclusive: 4096 bytes pass a cap of 4096 and fail one of 4095.
    EXPECT_EQ(Gzip::Decompress(zeros, 4096).size(), 4096u);
    EXPECT_THROW(Gzip::Decompress(zeros, 4095), InvalidDataException);
}

TEST(TableFileTest, ContentBeyondTheCapFailsWithoutInflatingIt) {
    // About 64 KiB of gzip that would inflate to 65 MiB.
    const Bytes bomb = Gzip::Compress(Bytes(Gzip::MaxDecompressedSize + (1 << 20), 0));
    // Keeps the input small, so that the refusal must come from the size of the output.
    EXPECT_LT(bomb.size(), 200u * 1024);
    const std::string reason = ExpectTableError<InvalidDataException, MagicValue>(bomb);
    // 67108864 is 64 x 1024 x 1024, and the content goes 1 MiB beyond it.
    EXPECT_NE(reason.find("larger than 67108864 bytes"), std::string::npos) << reason;
}

TEST(TableFileTest, MalformedUtf8IsReplaced) {
    BinaryWriter writer;
    // The literal is split because b, c and d are hex digits and would be read as part of the
    // escape before them. The explicit length is 2 + 3 + 4 + 5 = 14 bytes.
    writer.WriteString(std::string_view("a\xFF"
                                        "b\xE2\x82"
                                        "c\xED\xA0\x80"
                                        "d\xF0\x9F\x98\x80",
                                        14));
    BinaryReader reader(writer.Bytes());
    // The stray FF becomes one replacement character (EF BF BD), and so does the cut-off pair E2
    // 82. The encoded surrogate ED A0 80 becomes three, one per byte, and the valid four-byte
    // character stays as it is.
    EXPECT_EQ(reader.ReadString(), "a\xEF\xBF\xBD"
                                   "b\xEF\xBF\xBD"
                                   "c\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
                                   "d\xF0\x9F\x98\x80");
}

TEST(TableFileTest, NestingIsBounded) {
    BinaryWriter writer;
    BinaryReader reader(writer.Bytes());
    // Each guard counts as one level for as long as it lives, so they are kept on the heap beyond
    // the loop's scope. The vector is declared after the reader and is destroyed before it.
    std::vector<std::unique_ptr<BinaryReader::Nesting>> levels;
    for (int i = 0; i < BinaryReader::MaxDepth; ++i)
        levels.push_back(std::make_unique<BinaryReader::Nesting>(reader));
    EXPECT_THROW(BinaryReader::Nesting tooDeep(reader), InvalidDataException);
    // Frees one level. The new guard then fits just when the refused one left no count behind;
    // otherwise the depth would still be at the limit.
    levels.pop_back();
    EXPECT_NO_THROW(BinaryReader::Nesting again(reader));
}

TEST(TableFileTest, RowsRoundTripThroughTheWriter) {
    auto first = std::make_shared<Localization::LocalComponent>();
    first->key = "Item_1";
    first->en = "Sword";
    // Present but empty, against ja, which is never set: the round trip has to keep the two apart,
    // and the null row as well.
    first->ko = "";
    std::vector<std::shared_ptr<Localization::LocalComponent>> rows{first, nullptr};
    const auto read = TableFile::Read<Localization::LocalComponent>("Fixture", TableFixture::Table(rows));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]->key, "Item_1");
    EXPECT_EQ(read[0]->en, "Sword");
    EXPECT_EQ(read[0]->ko, "");
    EXPECT_FALSE(read[0]->ja.has_value());
    EXPECT_FALSE(read[1]);
}

namespace {

// A row of many strings that may all be absent: one byte each in the file, a whole string in memory.
struct WideRow {
    static constexpr std::string_view TypeName = "WideRow";
    static std::shared_ptr<WideRow> DeserializeFrom(BinaryReader& reader) {
        return TableCodec::ReadRecord<WideRow>(reader);
    }
    // The order of these calls is the order of the bytes in the file: sixteen strings, then the
    // list.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        for (auto& text : self.texts)
            v("Text", text);
        v("Items", self.items);
    }
    std::optional<std::string> texts[16];
    std::vector<std::shared_ptr<const WideRow>> items;
};

} // namespace

TEST(TableFileTest, DecodingStaysWithinAMemoryBudgetThatFitsTheContent) {
    // 16 absent strings and an absent list per row: 18 bytes of content, about 700 bytes decoded.
    const int32_t count = 100000;
    Bytes content = Concat({{0x01}, Int32(count)});
    for (int32_t i = 0; i < count; ++i) {
        content.push_back(0x01);
        // Sixteen zeros for the absent strings and one for the absent list.
        content.insert(content.end(), 17, 0x00);
    }
    const std::string reason = ExpectTableError<InvalidDataException, WideRow>(TableFixture::Gzip(content));
    // The budget follows from the size of the inflated content, not of the gzip that was passed
    // in.
    EXPECT_NE(reason.find("memory budget of " + std::to_string(BinaryReader::BudgetFor(content.size()))),
              std::string::npos)
        << reason;

    // One list of null elements: 1 byte each in the file, a pointer each in memory.
    const int32_t nulls = 1 << 20;
    Bytes list =
        Concat({{0x01}, Int32(1), {0x01}, Bytes(16, 0x00), {0x01}, Int32(nulls), Bytes(nulls, 0x00)});
    // This must load: the cost per byte is far lower than for the rows above, so a budget that
    // refused it would be too tight for plain content.
    EXPECT_EQ(ReadContent<WideRow>(list)[0]->items.size(), static_cast<std::size_t>(nulls));

    // The budget grows with the content up to a cap, so content near the inflate cap cannot take
    // gigabytes before it is refused.
    EXPECT_EQ(BinaryReader::BudgetFor(0), BinaryReader::BudgetFloor);
    EXPECT_EQ(BinaryReader::BudgetFor(Gzip::MaxDecompressedSize), BinaryReader::MaxBudget);
    // With the inflate cap at 64 MiB, this holds the budget to 1 GiB at most.
    EXPECT_LE(BinaryReader::MaxBudget, 16 * Gzip::MaxDecompressedSize);

    // A reader charges before it allocates: a budget that is too small refuses the first string.
    BinaryWriter writer;
    writer.WriteString(std::string(100, 'x'));
    // The 100 characters cost 100, and the presence and length bytes cost nothing: a budget of 99
    // fails, and 100 leaves exactly 0.
    BinaryReader small(writer.Bytes(), 99);
    EXPECT_THROW(small.ReadString(), InvalidDataException);
    BinaryReader enough(writer.Bytes(), 100);
    EXPECT_EQ(enough.ReadString()->size(), 100u);
    EXPECT_EQ(enough.BudgetLeft(), 0u);
}
