#include "data/Translator.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "data/LocalComponent.h"
#include "data/TableLoadException.h"
#include "data/TextKey.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Localization;
using Tarnwick::Skarvo::Testing::LogCapture;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

std::shared_ptr<LocalComponent> Text(std::optional<std::string> key, std::optional<std::string> en,
                                     std::optional<std::string> zh = std::nullopt) {
    auto row = std::make_shared<LocalComponent>();
    row->key = std::move(key);
    row->en = std::move(en);
    row->zh = std::move(zh);
    return row;
}

std::shared_ptr<TextKey> Interface(std::string key, std::optional<std::string> desc) {
    auto row = std::make_shared<TextKey>();
    row->key = std::move(key);
    row->desc = Model::TranslatedText::Of(desc, desc);
    return row;
}

class TranslatorTest : public testing::Test {
protected:
    void SetUp() override {
        loader_->PutRows("Localization_en", std::vector<std::shared_ptr<LocalComponent>>{
                                                Text("Greeting", "Hello"),
                                                Text(" Padded ", "Trimmed key"),
                                                Text("Escapes", R"(a\nb c\\d e\\nf)"),
                                                Text("Twice", ""),
                                                Text("Twice", "second row"),
                                                Text("Twice", "third row"),
                                                Text("Both", "first"),
                                                Text("Both", "later"),
                                                Text("Price", "{0} costs {1:N0} gold"),
                                                Text("Aligned", "[{0,5}|{0,-5}] {{x}}"),
                                                Text("Pair", "{0} and {1}"),
                                                Text("Text_NotFound", "Unknown text"),
                                                Text("Text_Food", "  Food\\nitem  "),
                                            });
        loader_->PutRows("Localization_zh",
                         std::vector<std::shared_ptr<LocalComponent>>{Text("Greeting", "Hello", "Ni hao")});
    }
    void TearDown() override { Translator::Clear(); }

    ScopedMemoryLoader loader_;
};

} // namespace

TEST_F(TranslatorTest, BeforeALanguageKeysComeBackAsGiven) {
    EXPECT_FALSE(Translator::IsLoaded());
    EXPECT_EQ(Translator::Get("  Greeting "), "  Greeting ");
    EXPECT_EQ(Translator::Get(R"(raw\n)"), R"(raw\n)");
    EXPECT_FALSE(Translator::GetNullable(std::nullopt));
}

TEST_F(TranslatorTest, LookupRules) {
    Translator::SetNationalCode(LanguageCode::English);
    EXPECT_EQ(Translator::NationalCode(), LanguageCode::English);
    struct Case {
        const char* key;
        const char* text;
    };
    for (const Case& c : {
             Case{"Greeting", "Hello"},
             Case{" \t Greeting\xC2\xA0", "Hello"}, // blanks, a tab and a no-break space trimmed
             Case{"Padded", "Trimmed key"},
             Case{"  Unknown key  ", "Unknown key"},
             // Line breaks first, then doubled backslashes: "e\\n" keeps one backslash before the break.
             Case{"Escapes", "a\nb c\\d e\\\nf"},
             Case{"Twice", "second row"}, // an empty text leaves the key to a later row
             Case{"Both", "first"},
         }) {
        EXPECT_EQ(Translator::Get(c.key), c.text) << c.key;
    }
    EXPECT_EQ(Translator::GetNullable(std::string("Greeting")), "Hello");
    Translator::Clear();
    EXPECT_EQ(Translator::Get(" Greeting "), " Greeting ");
}

TEST_F(TranslatorTest, FormattingWithArguments) {
    Translator::SetNationalCode(LanguageCode::English);
    EXPECT_EQ(Translator::Get("Price", {"Sword", 1234567}), "Sword costs 1,234,567 gold");
    EXPECT_EQ(Translator::Get("Aligned", {"ab"}), "[   ab|ab   ] {x}");
    EXPECT_EQ(Translator::Get("Pair", {"one"}), "Arguments Error!");
    EXPECT_EQ(Translator::Get("Broken {0", {1}), "Arguments Error!");
    EXPECT_EQ(Translator::Get("Unknown {0}", {7}), "Unknown 7"); // an unknown key is its own format
    EXPECT_FALSE(Translator::GetNullable(std::nullopt, std::span<const FormatArg>()));
}

TEST_F(TranslatorTest, LanguagesReadTheirOwnFileAndColumn) {
    EXPECT_EQ(LocalComponent::GetFileName(LanguageCode::Korean), "Localization_ko");
    EXPECT_EQ(LocalComponent::GetFileName(LanguageCode::French), "Localization_fr");
    EXPECT_EQ(LocalComponent::GetFileName(LanguageCode::None), "Localization");
    EXPECT_EQ(LocalComponent::GetFileName(static_cast<LanguageCode>(99)), "Localization");

    Translator::SetNationalCode(LanguageCode::Chinese);
    EXPECT_EQ(loader_->LoadCount("Localization_zh"), 1);
    EXPECT_EQ(Translator::Get("Greeting"), "Ni hao");
}

TEST_F(TranslatorTest, BrokenFilesKeepThePreviousTable) {
    Translator::SetNationalCode(LanguageCode::English);
    loader_->PutRows("Localization_ko",
                     std::vector<std::shared_ptr<LocalComponent>>{Text(std::nullopt, "x")});
    EXPECT_THROW(Translator::SetNationalCode(LanguageCode::Korean), Model::InvalidDataException);
    EXPECT_THROW(Translator::SetNationalCode(LanguageCode::Japanese), Model::TableLoadException); // no file
    EXPECT_EQ(Translator::NationalCode(), LanguageCode::English);
    EXPECT_EQ(Translator::Get("Greeting"), "Hello");
}

namespace {

class TextKeyTest : public TranslatorTest {
protected:
    void LoadInterfaceTexts() {
        Translator::SetNationalCode(LanguageCode::English);
        loader_->PutRows("TextKey", std::vector<std::shared_ptr<TextKey>>{
                                        Interface("TextKeyNotFound", "Text_NotFound"),
                                        Interface("Food", " Text_Food "),
                                        Interface("City_Speech_1", "Greeting"),
                                        Interface("Empty", ""),
                                        Interface("Absent", std::nullopt),
                                        Interface("City_Speech_2", "Both"),
                                        Interface("Price", "Price"),
                                    });
        TextKey::LoadData("TextKey");
    }
};

} // namespace

TEST_F(TextKeyTest, DescriptionsAreTranslatedWhileRead) {
    LoadInterfaceTexts();
    EXPECT_EQ(TextKey::Get("  Food "), "  Food\nitem  "); // key trimmed, text translated, escapes applied
    EXPECT_EQ(TextKey::Get("City_Speech_1"), "Hello");
    EXPECT_EQ(TextKey::Get("Price", {"Axe", 5}), "Axe costs 5 gold");
    EXPECT_EQ(TextKey::Get("City_Speech_1", {"unused"}), "Hello");
    EXPECT_EQ(TextKey::Get("Price", {}), "Arguments Error!");
    EXPECT_EQ(TextKey::GetExtracts("City_Speech_"), (std::vector<std::string>{"Hello", "first"}));
    EXPECT_TRUE(TextKey::GetExtracts("city").empty()); // case-sensitive
}

TEST_F(TextKeyTest, UnknownAndEmptyKeys) {
    LoadInterfaceTexts();
    LogCapture log;
    EXPECT_EQ(TextKey::Get(" Missing"), "Unknown text :  Missing");
    EXPECT_EQ(TextKey::Get("Missing", {1, 2}), "Unknown text : Missing");
    EXPECT_FALSE(TextKey::FindKey("Missing"));
    EXPECT_FALSE(TextKey::Contains("Missing"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    EXPECT_EQ(TextKey::Get("Empty"), "");
    EXPECT_TRUE(TextKey::Contains("Absent"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "found value is null or empty string. try checking text key table (KEY : Empty)."));
}

TEST_F(TextKeyTest, TheWriterKeepsTheFileKeys) {
    LoadInterfaceTexts();
    // Rows read with English loaded hold translations, but write back their localisation keys.
    TextKey::LoadData("TextKey");
    const auto rows = Model::TableFile::Read<TextKey>(
        "TextKey",
        Tarnwick::Skarvo::Testing::TableFixture::Table(Model::DataLoader::Load<TextKey>("TextKey")));
    EXPECT_EQ(rows[1]->Desc(), "  Food\nitem  ");
    EXPECT_EQ(rows[1]->desc.Key(), " Text_Food ");
    EXPECT_FALSE(rows[4]->Desc());
}

TEST_F(TextKeyTest, RepeatedOrMissingKeysFailTheLoad) {
    LoadInterfaceTexts();
    loader_->PutRows("TextKey",
                     std::vector<std::shared_ptr<TextKey>>{Interface("A", "x"), Interface("A", "y")});
    EXPECT_THROW(TextKey::LoadData("TextKey"), ArgumentException);
    auto keyless = std::make_shared<TextKey>();
    loader_->PutRows("TextKey", std::vector<std::shared_ptr<TextKey>>{keyless});
    EXPECT_THROW(TextKey::LoadData("TextKey"), Model::InvalidDataException);
    EXPECT_EQ(TextKey::Get("City_Speech_1"), "Hello"); // the previous map stays
}
