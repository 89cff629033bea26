/*
 * Checks the registry that ties design table files to their row types and loaders. The first two
 * tests read the shared client file list and the standard registry. The last one builds a registry
 * of its own, whose working loader writes each file name it is given into a vector. LoadAll is
 * then run on short file lists, and the vector shows which entries were loaded and in what order.
 */
#include "data/TableRegistry.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "data/TableFile.h"
#include "tests/support/LogCapture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::LogCapture;

TEST(TableRegistryTest, ClientTableListKeepsEveryEntryInLoadOrder) {
    const DataList& files = TableRegistry::ClientDataFiles();
    ASSERT_EQ(files.Count(), 71);
    struct Expected {
        int32_t number;
        const char* fileName;
        const char* loadingType;
        const char* recordType;
    };
    for (const Expected& e :
         {Expected{1, "Localization", "", "LocalComponent"}, Expected{2, "TextKey", "TextKey", "TextKey"},
          Expected{3, "magicValue", "MagicValue", "MagicValue"},
          Expected{6, "Talent", "Talent", "TalentCategory"},
          Expected{8, "City", "CityProperty", "CityProperty"}, Expected{16, "Item", "Item", "Item"},
          Expected{34, "DailyQuestFamily", "DailyQuest", "DailyQuestFamily"},
          Expected{62, "Popup", "", "Popup"},
          Expected{71, "PremadeEquipment", "PremadeEquipment", "PremadeEquipment"}}) {
        // Numbers start at 1 and list positions at 0, so number 71 is files[70]; the fatal count
        // check above keeps that index in range.
        const DataListEntry& entry = files[e.number - 1];
        EXPECT_EQ(entry.fileName, e.fileName) << e.number;
        EXPECT_EQ(entry.loadingType, e.loadingType) << e.number;
        EXPECT_EQ(entry.recordType, e.recordType) << e.number;
    }
}

TEST(TableRegistryTest, FilesMapToTheirRowTypes) {
    const TableRegistry& registry = TableRegistry::Standard();
    EXPECT_EQ(registry.RecordTypeNameOfFile("Localization_ko"), "LocalComponent");
    EXPECT_EQ(registry.RecordTypeNameOfFile("Localization"), "LocalComponent");
    EXPECT_EQ(registry.RecordTypeNameOfFile("TeamIconList"), "TeamIconData");
    // An unknown file gives an empty type name here, while JsonToTable throws for the same name.
    EXPECT_EQ(registry.RecordTypeNameOfFile("NoSuchTable"), "");
    ASSERT_TRUE(registry.RecordTypeOfFile("Item"));
    EXPECT_EQ(registry.RecordTypeOfFile("Item")->name, "Item");
    EXPECT_THROW(registry.JsonToTable("NoSuchTable", "[]"), std::invalid_argument);
    // Registered types are not reported missing.
    for (const auto& entry : registry.Missing(TableRegistry::ClientDataFiles())) {
        EXPECT_NE(entry.fileName, "Item");
        EXPECT_NE(entry.fileName, "magicValue");
        EXPECT_NE(entry.fileName, "PlayerIcon");
    }
}

TEST(TableRegistryTest, LoadAllSkipsUnbuiltTypesAndStopsAtTheFirstFailure) {
    std::vector<std::string> loaded;
    TableRegistry registry;
    registry.Register(LoadingType{"First", [&](std::string_view file) { loaded.emplace_back(file); }});
    registry.Register(
        LoadingType{"Broken", [&](std::string_view) { throw std::runtime_error("broken table"); }});
    // This name is registered but its callable is empty. LoadAll throws for it, whereas a name
    // that was not registered at all, such as Later below, is passed over and reported.
    registry.Register(LoadingType{"NoLoader", nullptr});

    DataList files;
    // An entry with an empty loading type is skipped and not reported missing, yet it still counts
    // towards the 4 in the warning.
    files.Add("", "Skipped", "Anything")
        .Add("First", "first-file")
        .Add("Later", "later-file")
        .Add("First", "again");
    LogCapture log;
    const auto missing = registry.LoadAll(files);
    // The unregistered Later does not end the run, so the entry after it is loaded too.
    EXPECT_EQ(loaded, (std::vector<std::string>{"first-file", "again"}));
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].fileName, "later-file");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "1 of 4 listed design tables")) << log.Lines().at(0).text;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "later-file"));

    loaded.clear();
    DataList failing;
    failing.Add("First", "a").Add("Broken", "b").Add("First", "c");
    EXPECT_THROW(registry.LoadAll(failing), std::runtime_error);
    // The exception leaves LoadAll at "b", so "c" is not tried.
    EXPECT_EQ(loaded, (std::vector<std::string>{"a"}));

    DataList noLoader;
    noLoader.Add("NoLoader", "x");
    try {
        registry.LoadAll(noLoader);
        ADD_FAILURE() << "no failure";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Can't find NoLoader::LoadData(string).");
    }
}
