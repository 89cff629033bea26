// The table builder as a maintainer runs it: sources in a scratch folder, the tool's exit status and
// what it prints.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Holds the result of one run. A status of -1 means that the run did not end in a normal exit, so
// it matches neither the 0 nor the 1 the tests expect.
struct ToolRun {
    int status = -1;
    std::string output; // stdout and stderr
};

// Reads in binary mode, so two files compare equal only when their bytes do. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncates, so a second source for the same table replaces the first. The temporary stream is
// closed at the end of the statement, which puts the whole text on disk before the tool starts.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Gives each test its own folder: sources go to src, the tool's log to out.txt, and a table made
// by Build lies directly in the folder under its own name.
class TableBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "skarvo-builder-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer itself, so the pattern has to be a writable
        // string and holds the real path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::create_directories(dir / "src");
    }
    void TearDown() override {
        std::error_code ec;
        // With an error code passed in, a failed removal is reported there instead of as a
        // filesystem exception, and the test's result stands.
        fs::remove_all(dir, ec);
    }

    // Runs the tool through the shell and waits for it. The arguments are pasted in as they are,
    // so callers put their own single quotes around paths. The log is overwritten by each run and
    // read back at once.
    ToolRun Tool(const std::string& arguments) {
        const fs::path log = dir / "out.txt";
        const std::string command =
            std::string("'") + SKARVO_TABLEBUILDER + "' " + arguments + " >'" + log.string() + "' 2>&1";
        const int raw = std::system(command.c_str());
        // std::system returns a wait status, not the exit code, so the code has to be taken out
        // with the macros before it can be compared with 0 or 1.
        return ToolRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(log)};
    }
    // The sample source of a table, parsed.
    static Json Sample(const std::string& table) {
        return Json::parse(ReadText(fs::path(SKARVO_SAMPLE_SOURCES_DIR) / (table + ".json")));
    }
    // The file is named after the table: the error tests look for that name in the output, and
    // build-dir is given nothing but the folder.
    fs::path Source(const std::string& name, const std::string& text) {
        const fs::path file = dir / "src" / (name + ".json");
        WriteText(file, text);
        return file;
    }
    // Writes the source, then builds it to a file beside src. A table built earlier in the same
    // test stays there, so a check that nothing was written must come before the first build that
    // succeeds.
    ToolRun Build(const std::string& table, const std::string& text) {
        return Tool("build " + table + " '" + Source(table, text).string() + "' '" + (dir / table).string() +
                    "'");
    }

    fs::path dir;
};

// Tables the client would refuse are refused before anything is written.
TEST_F(TableBuilderTest, TheClientsTableRulesRunBeforeATableIsWritten) {
    Json items = Sample("Item");
    // The same row twice is the smallest source with a repeated ID; each row is valid by itself.
    Json twice = Json::array({items[0], items[0]});
    ToolRun run = Build("Item", twice.dump());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(
        run.output.find("Data id " + std::to_string(items[0]["ID"].get<int>()) + " in type Item duplicated"),
        std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists(dir / "Item"));

    Json constants = Sample("magicValue");
    // Only the second row loses its key, and the message calls it row 1: rows are counted from 0.
    constants[1]["Key"] = nullptr;
    run = Build("magicValue", constants.dump());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("has a row without a key (row 1)"), std::string::npos) << run.output;

    // A null in place of a whole row must be refused too, again without leaving a table behind.
    run = Build("Item", Json::array({items[0], nullptr}).dump());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_FALSE(fs::exists(dir / "Item"));

    // A currency kind the client would not index.
    items[0]["CurrencyTrait"] = 2147483647;
    run = Build("Item", Json::array({items[0]}).dump());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("currency kind 2147483647"), std::string::npos) << run.output;

    // Sample reads the file afresh, so the currency kind changed above is not in it. The untouched
    // rows build, which ties the refusals to the edits.
    EXPECT_EQ(Build("Item", Sample("Item").dump()).status, 0);
}

TEST_F(TableBuilderTest, ErrorsNameTheFileTheLineTheRowAndTheField) {
    Json items = Sample("Item");
    Json rows = Json::array({items[0], items[1]});
    // Row 0 stays complete, so the message has to pick out the second row, counted as row 1.
    rows[1].erase("Stackable");
    ToolRun run = Build("Item", rows.dump());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("Item.json"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("row 1.Stackable: the field is missing"), std::string::npos) << run.output;

    // One row per line: the bad value is on line 3.
    rows = Json::array({items[0], items[1]});
    rows[1]["Stackable"] = "many";
    const std::string text = "[\n  " + rows[0].dump() + ",\n  " + rows[1].dump() + "\n]\n";
    run = Build("Item", text);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("Item.json:3: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("row 1.Stackable: expected an integer"), std::string::npos) << run.output;
}

// Two sources are bad and one is good. The run as a whole fails with 1, yet it goes on past a bad
// file: both bad ones are named, and Player is still written.
TEST_F(TableBuilderTest, BuildDirReportsEveryBadFile) {
    Source("Item", "[{\"ID\": 1}]");
    Source("magicValue", "[{\"Key\": \"a\", \"Value\": \"x\", \"ConstantString\": null}]");
    Source("Player", Sample("Player").dump());
    const ToolRun run = Tool("build-dir '" + (dir / "src").string() + "' '" + (dir / "out").string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("Item.json"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("magicValue.json"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("2 of 3 table sources failed"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir / "out" / "Player"));
    EXPECT_FALSE(fs::exists(dir / "out" / "Item"));
}

TEST_F(TableBuilderTest, HelpTellsHowEachJsonFormIsWritten) {
    const ToolRun run = Tool("--help");
    EXPECT_EQ(run.status, 0);
    // Each part is looked for separately, so a failure names the one that is absent from the help.
    for (const char* part :
         {"[key, value]", "\"paid\"", "enumeration", "null is an absent text", "\"NaN\"", "ReservedTile"}) {
        EXPECT_NE(run.output.find(part), std::string::npos) << part;
    }
}

// Floats JSON numbers cannot hold dump to a form the builder reads back to the same bytes.
TEST_F(TableBuilderTest, ItsOwnDumpOfAnyFloatBuildsBack) {
    Json slots = Sample("BuildingSlot");
    Json row = slots[0];
    row["Angle"] = "NaN";
    row["Distance"] = "-Infinity";
    // This NaN carries its exact bits. A plain "NaN" could not tell it from other NaNs, and the
    // byte comparison at the end would then have nothing to hold on to.
    row["Height"] = "NaN:0xFFC00001";
    ASSERT_EQ(Build("BuildingSlot", Json::array({row}).dump()).status, 0);
    const fs::path dumped = dir / "dumped.json";
    ASSERT_EQ(
        Tool("dump BuildingSlot '" + (dir / "BuildingSlot").string() + "' '" + dumped.string() + "'").status,
        0);
    EXPECT_NE(ReadText(dumped).find("\"Height\":\"NaN:0xFFC00001\""), std::string::npos) << ReadText(dumped);
    // The second build goes to another name, so the first table is still there to compare with.
    ASSERT_EQ(Tool("build BuildingSlot '" + dumped.string() + "' '" + (dir / "again").string() + "'").status,
              0);
    EXPECT_EQ(ReadText(dir / "again"), ReadText(dir / "BuildingSlot"));
}

// Coordinates run from 0 to 1199 on both axes: the pair 1199, 1199 is accepted and 1200 is the
// first value refused.
TEST_F(TableBuilderTest, TheReservedTileMaskBuildsAndDumps) {
    ASSERT_EQ(Build("ReservedTile", "[[0, 0], [7, 0], [1199, 1199]]").status, 0);
    const ToolRun dump = Tool("dump ReservedTile '" + (dir / "ReservedTile").string() + "'");
    EXPECT_EQ(dump.status, 0);
    // Without a target path the dump is printed. Tool joins both output streams, so this equality
    // also shows that nothing else was printed.
    EXPECT_EQ(dump.output, "[[0,0],[7,0],[1199,1199]]\n");
    const ToolRun off = Build("ReservedTile", "[[1200, 0]]");
    EXPECT_EQ(off.status, 1);
    EXPECT_NE(off.output.find("off the map"), std::string::npos) << off.output;
}

} // namespace
