/*
 * Checks how a JSON document becomes a typed config table, using a row type declared here so that
 * no real table's contents matter. Text is first parsed directly, then loaded through the manager
 * singleton, which reads an override from the data folder and can fall back to a built-in document
 * in the assets folder. The manager outlives a test, so the fixture destroys it before and after
 * each one, and a test writes its files before it first calls Instance(). The derived fixture adds
 * the built-in document, so an override that throws in the first fixture gives the built-in rows
 * in the second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "config/BaseConfig.h"
#include "config/ConfigLoader.h"
#include "platform/base/Paths.h"
#include "support/TestSupport.h"

using namespace Varnok;
using namespace Varnok::Config;

namespace LoaderFixture {

enum class EFixtureKind : int32_t { None = 0, Normal = 1, State = 2 };

struct FixtureNested {
    // Seven rather than zero, so that a kept default can be told from a member that was merely
    // zeroed.
    int32_t a = 7;
    std::vector<int32_t> list;
    VARNOK_REFLECT(FixtureNested, Varnok::Reflect::NoBase, a, list)
};

// A small row type with defaults that are not zero, as the real tables have.
struct FixtureRowConfig : BaseConfig {
    int32_t maxCount = -1;
    float rate = 1.0f;
    bool show = true;
    EFixtureKind kind = EFixtureKind::None;
    int64_t ticks = 0;
    std::vector<FixtureNested> nested;
    std::vector<ItemKVP> costs;
    // ConfigListToJson writes the members in this order, after the base's ID, Name and aliasName.
    // The exact-text test below has to follow any change made here.
    VARNOK_REFLECT(FixtureRowConfig, BaseConfig, maxCount, rate, show, kind, ticks, nested, costs)
};

}  // namespace LoaderFixture

using namespace LoaderFixture;
VARNOK_CONFIG_TABLE(LoaderFixture::FixtureRowConfig)

namespace {

class ConfigLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { ConfigManager<FixtureRowConfig>::DestroyInstanceForTests(); }
    void TearDown() override { ConfigManager<FixtureRowConfig>::DestroyInstanceForTests(); }
    // gtest builds a new fixture object for each test, so each gets its own folder. As a member it
    // is still alive while TearDown runs.
    Testing::TempDataDir data;
};

// The IDs are out of numeric order and include 0, so sorting by key or treating 0 as absent would
// show. The ticks value is above 2^53 and has no exact double, so reading it through a double
// would change its last digits.
const char* kDocument = R"({"data":[
  {"ID":5,"Name":"五","maxCount":0,"kind":2,"ticks":638712345678901234,"nested":[{"list":[1,2]}]},
  {"ID":0,"Name":"零","rate":0.1,"costs":[{"itemId":1,"count":3}],"unknownMember":{"x":1}},
  {"ID":3}
]})";

TEST_F(ConfigLoaderTest, RowsKeepDocumentOrderAndTypeDefaults) {
    ConfigTable<FixtureRowConfig> table = ParseConfigTable<FixtureRowConfig>(kDocument);
    std::vector<int32_t> ids;
    for (const auto& row : table) ids.push_back(row.ID);
    EXPECT_EQ(ids, (std::vector<int32_t>{5, 0, 3}));

    const FixtureRowConfig* five = table.Get(5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->maxCount, 0);  // written 0 stays 0
    EXPECT_EQ(five->kind, EFixtureKind::State);
    EXPECT_EQ(five->ticks, 638712345678901234);
    ASSERT_EQ(five->nested.size(), 1u);
    EXPECT_EQ(five->nested[0].a, 7);  // absent member of a nested record keeps its default
    EXPECT_EQ(five->nested[0].list, (std::vector<int32_t>{1, 2}));

    const FixtureRowConfig* zero = table.Get(0);  // ID 0 is an ordinary key
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->maxCount, -1);  // omitted: the row type's own default
    EXPECT_FLOAT_EQ(zero->rate, 0.1f);
    EXPECT_TRUE(zero->show);
    EXPECT_EQ(zero->costs, (std::vector<ItemKVP>{{1, 3}}));
    EXPECT_EQ(table.Get(4), nullptr);
}

TEST_F(ConfigLoaderTest, RepeatedIdFails) {
    // A table is keyed by ID, so a repeat is an error here, while LoadConfigList further down
    // keeps both rows.
    EXPECT_THROW(ParseConfigTable<FixtureRowConfig>(R"({"data":[{"ID":1},{"ID":1}]})"), ConfigLoadError);
}

// A downloaded override is read as the table before the game keeps it: any text that its next load
// would drop for the built-in document is refused, and so is a member no row reads.
TEST_F(ConfigLoaderTest, ATableReadFromATextRefusesWhatItsLoadWouldDrop) {
    const TableInfo table = ShippedTable<FixtureRowConfig>();
    // The return value is the number of rows read.
    EXPECT_EQ(ReadTableText(table, R"({"data":[{"ID":1},{"ID":2,"maxCount":5,"costs":[{"itemId":1,"count":3}]}]})"), 2u);
    // "maxCont" is one letter short of maxCount: a misspelt member is refused instead of quietly
    // leaving the default of -1 in force. kDocument is refused for its unknownMember, although
    // ParseConfigTable accepts the same text.
    const std::vector<std::string> bad{"",
                                       "not json",
                                       R"({"rows":[]})",
                                       R"({"data":{}})",
                                       R"({"data":[{"ID":1},{"ID":1}]})",
                                       R"({"data":[5]})",
                                       R"({"data":[{"ID":"one"}]})",
                                       R"({"data":[{"ID":1,"rate":"fast"}]})",
                                       R"({"data":[{"ID":1,"maxCont":5}]})",
                                       kDocument};
    for (const std::string& text : bad)
        EXPECT_ANY_THROW(ReadTableText(table, text)) << text;
    for (const auto& shipped : RegisteredTables()) EXPECT_TRUE(shipped.readText) << shipped.name;
}

TEST_F(ConfigLoaderTest, EmptyDocumentGivesEmptyTable) {
    data.Write("Config/FixtureRowConfig.txt", R"({"data":[]})");
    auto& m = ConfigManager<FixtureRowConfig>::Instance();
    // An empty data array is a valid table, not a failed load, so nothing throws and lookups just
    // find no row.
    EXPECT_EQ(m.Count(), 0u);
    EXPECT_EQ(m.GetConfig(0), nullptr);
    int calls = 0;
    m.Foreach([&](const FixtureRowConfig&) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST_F(ConfigLoaderTest, OverrideFileWinsAndIsLogged) {
    data.Write("Config/FixtureRowConfig.txt", kDocument);
    // The capture has to exist before Instance(), because the load and its log line happen inside
    // that first call.
    Testing::LogCapture log;
    EXPECT_EQ(ConfigManager<FixtureRowConfig>::Instance().Count(), 3u);
    EXPECT_TRUE(log.Contains("FixtureRowConfig使用外部数据"));
}

TEST_F(ConfigLoaderTest, BrokenOverrideWithoutBuiltInFailsOnlyUntilFixed) {
    // No built-in document exists for the fixture table, so a broken override leaves nothing to load.
    for (const char* broken : {"", "   \n", "{\"data\":[{\"ID\":1},", "[1,2]"}) {
        // The manager is not destroyed between passes, so each pass also shows that the failure
        // before it was not remembered.
        data.Write("Config/FixtureRowConfig.txt", broken);
        Testing::LogCapture log;
        EXPECT_THROW(ConfigManager<FixtureRowConfig>::Instance(), ConfigLoadError) << broken;
        EXPECT_TRUE(log.Contains("FixtureRowConfig.txt")) << "the error names the file";
    }
    // The manager is not left broken: a good file loads at the next use.
    data.Write("Config/FixtureRowConfig.txt", kDocument);
    EXPECT_EQ(ConfigManager<FixtureRowConfig>::Instance().Count(), 3u);
}

TEST_F(ConfigLoaderTest, ListKeepsRepeatsAndWritesCompactInDeclarationOrder) {
    auto rows = LoadConfigList<FixtureRowConfig>(R"({"data":[{"ID":2,"rate":0.1},{"ID":2}]})");
    ASSERT_EQ(rows.size(), 2u);
    // The row's rate is a float; it has to come out as 0.1, not with the extra digits that
    // widening it to double would reveal. Members the input left out are written with their
    // defaults.
    std::string json = ConfigListToJson(std::vector<std::shared_ptr<FixtureRowConfig>>{rows[0]});
    EXPECT_EQ(json,
              R"({"data":[{"ID":2,"Name":"","aliasName":"","maxCount":-1,"rate":0.1,"show":true,"kind":0,)"
              R"("ticks":0,"nested":[],"costs":[]}]})");
}

// A built-in document in a temporary assets folder, beside an override in the data folder.
class ConfigFallbackTest : public ConfigLoaderTest {
protected:
    // The old assets path is saved before it is replaced, because the setting is shared by the
    // whole process.
    void SetUp() override {
        ConfigLoaderTest::SetUp();
        previousAssets = Common::AssetsPath();
        assets = data.Path() / "assets";
        std::filesystem::create_directories(assets / "Config");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // any load. Two rows here against three in kDocument let Count() tell which document was
        // used.
        std::ofstream(assets / "Config" / "FixtureRowConfig.json") << R"({"data":[{"ID":1},{"ID":2}]})";
        Common::SetAssetsPath(assets);
    }
    void TearDown() override {
        Common::SetAssetsPath(previousAssets);
        ConfigLoaderTest::TearDown();
    }
    std::filesystem::path assets, previousAssets;
};

TEST_F(ConfigFallbackTest, BuiltInDocumentWithoutOverride) {
    EXPECT_EQ(ConfigManager<FixtureRowConfig>::Instance().Count(), 2u);
}

TEST_F(ConfigFallbackTest, EmptyOrBrokenOverrideFallsBackToTheBuiltInDocument) {
    for (const char* broken : {"", "{\"data\":[{\"ID\":1},", "{\"data\":[{\"ID\":4},{\"ID\":4}]}"}) {
        // Each pass ends in a successful load, so without this the next one would get the cached
        // rows and never open its own file. The third text is well-formed JSON with a repeated ID:
        // table errors fall back just as syntax errors do.
        ConfigManager<FixtureRowConfig>::DestroyInstanceForTests();
        data.Write("Config/FixtureRowConfig.txt", broken);
        Testing::LogCapture log;
        EXPECT_EQ(ConfigManager<FixtureRowConfig>::Instance().Count(), 2u) << broken;
        EXPECT_TRUE(log.Contains(GameConfigManager::OverrideFilePath("FixtureRowConfig"))) << broken;
    }
}

TEST_F(ConfigFallbackTest, AGoodOverrideWins) {
    data.Write("Config/FixtureRowConfig.txt", kDocument);
    EXPECT_EQ(ConfigManager<FixtureRowConfig>::Instance().Count(), 3u);
}

}  // namespace
