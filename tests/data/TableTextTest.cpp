#include "data/TableText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/AbilityTrait.h"
#include "data/Item.h"
#include "data/LocalComponent.h"
#include "data/TableFile.h"
#include "data/Translator.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Localization::LanguageCode;
using Tarnwick::Skarvo::Localization::LocalComponent;
using Tarnwick::Skarvo::Localization::Translator;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;
using Tarnwick::Skarvo::Testing::TableFixture;

namespace {

std::shared_ptr<Item> NamedItem(int32_t id, std::string name, TableText icon) {
    auto item = std::make_shared<Item>();
    item->id = id;
    item->name = TranslatedText::FromKey(TableText(name));
    item->desc = TranslatedText::FromKey(TableText(name + "_Desc"));
    item->icon = std::move(icon);
    return item;
}

// Texts longer than the small-string buffer, so a dangling one is a read of freed heap.
std::string Long(std::string_view text) {
    return std::string(text) + std::string(40, '.');
}

} // namespace

// The field's own behaviour: absence kept apart from "", lengths past one length byte, owning copies.
TEST(TableTextTest, AbsenceLengthsAndCopies) {
    const TableText absent;
    const TableText empty("");
    EXPECT_FALSE(absent.has_value());
    EXPECT_TRUE(empty.has_value());
    EXPECT_EQ(*empty, "");
    EXPECT_FALSE(absent == empty);
    EXPECT_EQ(TextOrEmpty(absent), "");
    EXPECT_EQ(absent.value_or("fallback"), "fallback");
    EXPECT_THROW(static_cast<void>(absent.value()), std::bad_optional_access);

    for (const std::size_t size : {0u, 127u, 128u, 200u, 16384u, 70000u}) {
        const std::string text(size, 'x');
        const TableText owned(text);
        EXPECT_EQ(owned->size(), size);
        EXPECT_EQ(*owned, text);
        const TableText copy = owned;
        EXPECT_EQ(copy, owned);
        EXPECT_NE(copy->data(), owned->data()) << "a copy owns its bytes";
    }
    // 200 bytes take a two-byte length, as the file writes them.
    uint8_t encoded[TableText::MaxLengthBytes + 200];
    TableText::Encode(std::string(200, 'y'), encoded);
    EXPECT_EQ(encoded[0], 0xC8);
    EXPECT_EQ(encoded[1], 0x01);
    EXPECT_EQ(*TableText::View(encoded), std::string(200, 'y'));

    std::string joined = "a" + *TableText("b") + std::string("c");
    joined += *TableText("d");
    EXPECT_EQ(joined, "abcd");
}

// A key with a text of its own, an absent text beside a present key, and copies keeping which is which.
TEST(TableTextTest, TranslatedTextKeepsKeyAndText) {
    const auto translated = TranslatedText::Of(TableText("Key"), TableText("Shown"));
    const auto absentText = TranslatedText::Of(TableText("Key"), TableText());
    const auto sameAsKey = TranslatedText::Of(TableText("Key"), TableText("Key"));
    const auto copies = std::vector<TranslatedText>{translated, absentText, sameAsKey};
    EXPECT_EQ(copies[0].Key(), "Key");
    EXPECT_EQ(copies[0].Text(), "Shown");
    EXPECT_TRUE(copies[1].IsNull());
    EXPECT_EQ(copies[1].Key(), "Key");
    EXPECT_EQ(copies[2].Text(), "Key");
    EXPECT_FALSE(copies[2].IsNull());
}

// Rows read from a table point into the texts the table keeps; whatever part of the table is still held (a
// row, or only a record nested in one) keeps them, and a copy of a row needs none of it.
TEST(TableTextTest, TextsOutliveTheSourceAndTheTable) {
    std::vector<std::shared_ptr<Item>> items;
    for (int32_t id = 1; id <= 3; ++id)
        items.push_back(
            NamedItem(id, Long("Item_" + std::to_string(id)), Long("Icon_" + std::to_string(id))));
    items.push_back(NamedItem(4, Long("Item_4"), TableText()));
    auto gzip = TableFixture::Table(items);
    auto rows = TableFile::Read<Item>("Item", gzip);
    gzip.clear();
    gzip.shrink_to_fit();

    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0]->icon.IsView()) << "a loaded text is a view of the table's texts";
    std::shared_ptr<const Item> kept = rows[1];
    const Item copy = *rows[2];
    EXPECT_FALSE(copy.icon.IsView());
    rows.clear();

    EXPECT_EQ(kept->Name(), Long("Item_2"));
    EXPECT_EQ(kept->Desc(), Long("Item_2") + "_Desc");
    EXPECT_EQ(kept->Icon(), Long("Icon_2"));
    EXPECT_EQ(copy.Name(), Long("Item_3"));
    EXPECT_EQ(copy.Icon(), Long("Icon_3"));

    // A nested record alone keeps the content too.
    auto trait = std::make_shared<AbilityTrait>();
    trait->id = 9320001;
    auto detail = std::make_shared<AbilityDetail>();
    detail->name = TranslatedText::FromKey(TableText(Long("Detail")));
    trait->details = {detail};
    std::shared_ptr<const AbilityDetail> nested =
        TableFile::Read<AbilityTrait>("AbilityTrait", TableFixture::Table(std::vector{trait}))[0]->details[0];
    EXPECT_EQ(nested->name.Text(), Long("Detail"));
}

// Repaired UTF-8 and translations live in the table's memory too, as long as the rows.
TEST(TableTextTest, RepairedAndTranslatedTextsLiveWithTheRows) {
    ScopedMemoryLoader loader;
    auto text = std::make_shared<LocalComponent>();
    text->key = "Item_Name";
    text->en = Long("Translated name");
    loader->PutRows("Localization_en", std::vector{text});
    Translator::SetNationalCode(LanguageCode::English);

    std::shared_ptr<const Item> row;
    {
        auto item = NamedItem(1, "Item_Name", TableText(Long("Broken \xE0\x80 icon")));
        row = TableFile::Read<Item>("Item", TableFixture::Table(std::vector{item}))[0];
    }
    Translator::Clear();
    EXPECT_EQ(row->Name(), Long("Translated name"));
    EXPECT_EQ(row->name.Key(), "Item_Name");
    EXPECT_EQ(row->Icon(), Long("Broken \xEF\xBF\xBD\xEF\xBF\xBD icon"));
}

// A reload replaces the table: rows of the old load still read their own texts, the new ones theirs.
TEST(TableTextTest, ReloadKeepsRowsOfTheEarlierLoad) {
    ScopedMemoryLoader loader;
    loader->PutRows("Item", std::vector{NamedItem(7, Long("Old"), TableText(Long("Old_Icon")))});
    Item::LoadData("Item");
    const auto old = Item::Get(7);
    loader->PutRows("Item", std::vector{NamedItem(7, Long("New"), TableText(Long("New_Icon")))});
    Item::LoadData("Item");

    EXPECT_EQ(old->Name(), Long("Old"));
    EXPECT_EQ(old->Icon(), Long("Old_Icon"));
    EXPECT_EQ(Item::Get(7)->Name(), Long("New"));
    EXPECT_EQ(Item::Get(7)->Icon(), Long("New_Icon"));
    loader->PutRows("Item", std::vector<std::shared_ptr<Item>>{});
    Item::LoadData("Item");
    EXPECT_EQ(old->Icon(), Long("Old_Icon"));
}

// A record read outside a table load (no row arena) owns its texts.
TEST(TableTextTest, RecordsReadWithoutAKeptContentOwnTheirTexts) {
    auto bytes = TableFixture::RecordBytes(*NamedItem(3, Long("Alone"), TableText(Long("Icon"))));
    std::shared_ptr<Item> item;
    {
        BinaryReader reader(bytes);
        item = Item::DeserializeFrom(reader);
    }
    bytes.assign(bytes.size(), 0);
    EXPECT_FALSE(item->icon.IsView());
    EXPECT_EQ(item->Name(), Long("Alone"));
    EXPECT_EQ(item->Icon(), Long("Icon"));
}
