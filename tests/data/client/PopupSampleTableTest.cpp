// The sample "Popup" table, loaded the way the UI manager loads it: rows keyed by ID with their texts in
// English, and the absent No text of the warning row kept absent; every row says what its popup asks or
// tells in its own title and message, in English and in Korean.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/Popup.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "tests/support/SampleTablesTest.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

namespace {

class PopupSampleTableTest : public Testing::SampleTablesTest {};

// The popup kinds a row's template type names: the common popups the UI manager opens.
const std::set<std::string> PopupKinds = {"Basic",         "TextSlider",    "ItemSlider",
                                          "ItemBuySlider", "Shorten",       "Instant",
                                          "InputText",     "ItemBuySingle", "Reward"};

// Every row's own texts in the language loaded now: a title that is not one of its buttons' words nor
// another row's title, a message that is not the welcome line, and no key or missing text shown.
void ExpectOwnTexts(const Popup& table, const std::string& language) {
    const std::string welcome = TextKey::Get("Welcome");
    const std::string missing = TextKey::Get(TextKey::textKeyError);
    std::map<std::string, std::string> titles; // title -> the row that has it
    for (const auto& [id, row] : table.Datas()) {
        const std::string title(row->TitleText()), message(row->MsgText());
        SCOPED_TRACE(language + " " + id);
        EXPECT_FALSE(title.empty());
        EXPECT_NE(title, std::string(row->OkText())) << "titled with its OK button's word";
        EXPECT_NE(title, std::string(row->NoText())) << "titled with its No button's word";
        EXPECT_FALSE(message.empty());
        EXPECT_NE(message, welcome) << "the welcome line stands in for its message";
        // A row without a second message shows none.
        const bool sub = row->subMsgTextKey.has_value() && !row->subMsgTextKey->empty();
        for (const std::string& text :
             {title, message, sub ? std::string(row->SubMsgText()) : std::string()}) {
            EXPECT_EQ(text.find(missing), std::string::npos) << text;
            EXPECT_EQ(text.find("$$"), std::string::npos) << text;
        }
        if (sub) {
            EXPECT_NE(row->SubMsgText(), row->MsgText()) << "says its message twice";
        }
        const auto [at, fresh] = titles.emplace(title, id);
        EXPECT_TRUE(fresh) << "shares its title \"" << title << "\" with " << at->second;
        EXPECT_EQ(PopupKinds.count(std::string(row->PrefabType())), 1u) << row->PrefabType();
    }
}

} // namespace

TEST_F(PopupSampleTableTest, RowsCarryTheirTitleBlocksButtonsAndEnglishTexts) {
    Popup table;
    table.LoadData("Popup");
    ASSERT_GE(table.Datas().size(), 5u);
    for (const auto& [id, row] : table.Datas()) {
        EXPECT_EQ(row->ID(), id);
        EXPECT_EQ(row->TitleText().find('_'), std::string::npos)
            << id << " shows its key: " << row->TitleText();
        EXPECT_FALSE(row->OkText().empty()) << id;
    }
    auto warning = table.Get("Warning");
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->TitleType(), PopupTitleType::Warning);
    EXPECT_FALSE(warning->IsOverwrite());
    EXPECT_TRUE(warning->NoText().empty());
    EXPECT_EQ(warning->TitleText(), "Warning");
    auto confirm = table.Get("Confirm");
    ASSERT_TRUE(confirm);
    EXPECT_TRUE(confirm->IsOverwrite());
    EXPECT_FALSE(confirm->NoText().empty());
    EXPECT_EQ(table.Get("ItemChipBuy")->OkButtonType(), PopupOkType::Amount);
}

TEST_F(PopupSampleTableTest, EveryRowHasATitleAndAMessageOfItsOwnInEnglishAndKorean) {
    {
        Popup table;
        table.LoadData("Popup");
        ExpectOwnTexts(table, "English");
        // The amount pickers are the slider popups their callers open.
        EXPECT_EQ(table.Get("ItemBuyMulti")->PrefabType(), "TextSlider");
        EXPECT_EQ(table.Get("Accelbuilding")->PrefabType(), "Shorten");
        EXPECT_EQ(table.Get("ItemBuyMulti")->OkButtonType(), PopupOkType::Amount)
            << "its OK says the total price";
        EXPECT_EQ(table.Get("ItemBuyMulti")->TitleText(), "Buy Items");
    }
    // The questions the item screens format name the item they ask about.
    for (const char* key : {"ItemBuyMulti", "ItemUse", "ItemBuyOneUse"})
        EXPECT_NE(Localization::Translator::Get(key, {"Food crate"}).find("Food crate"), std::string::npos)
            << key;
    Localization::Translator::SetNationalCode(Localization::LanguageCode::Korean);
    TextKey::LoadData("TextKey");
    Popup table;
    table.LoadData("Popup");
    ExpectOwnTexts(table, "Korean");
    EXPECT_EQ(table.Get("ItemBuyMulti")->TitleText(), "아이템 구매");
    EXPECT_EQ(table.Get("ItemBuyMulti")->OkText(), "확인");
}
