// The save: its round trip, the checked-in saves, the migration of older saves, broken saves set
// aside, and a save stopped before its last step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "units/Adventurer.h"
#include "config/EquipConfig.h"
#include "core/Encryptor.h"
#include "units/EquipData.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "support/PlayerFixture.h"

namespace Varnok::Testing {
namespace {

namespace fs = std::filesystem;
using Base::PlayerData;
using Base::SaveLoadResult;
using Base::SaveStore;
using Outcome = SaveLoadResult::Outcome;

// The checked-in saves, found from the assets folder the tests run with (the source tree).
fs::path Fixtures() {
    return fs::path(VARNOK_SOURCE_DIR) / "tests" / "player" / "data";
}

// The plain JSON document inside a save text, and a save text made from a document.
nlohmann::json Document(const std::string& saveText) {
    // A save has two layers: an outer JSON object whose dataLst carries enciphered bytes, and the
    // player document those bytes decode to.
    auto bytes = Json::FromJson<Base::ByteData>(saveText);
    return nlohmann::json::parse(Base::Utils::SaveCipher().DecodeByte(bytes.dataLst));
}
// The inverse of Document, so a test can edit the plain document and pass it through the same
// loading path as a real save.
std::string SaveOf(const nlohmann::json& doc) {
    return Json::ToJson(Base::ByteData(Base::Utils::SaveCipher().EncodeStringIntoByte(doc.dump())));
}

// A player several runs in: a formation and a member, equipment with gems on a unit and at home,
// both stores, timers, strategy cards, logs and a team template.
void PlayedGame(PlayerData& p) {
    // The player needs at least four city roles: the first three join the expedition, and the
    // fourth stays home to wear the equipment.
    auto roles = p.GetCityAdventurers();
    for (std::size_t i = 0; i < 3; ++i) p.MemberJoin(roles[i], true);
    // Leaves two units in the formation and turns the third into a ship member, so the save
    // contains both kinds of place.
    p.EmbattledRoleUnembattle(p.embattleConfigs.back()->role->guid);
    auto piece = Base::Utils::GenerateEquip(331, 2, 0);
    piece->OpenSlot();
    piece->SetupGem(0, *Config::EquipConfigManager::GetAttrConfig(1));
    p.AddCityEquipment(piece);
    // Wearing the piece takes it out of the home store, so only piece 333 is left in cityEquipLst.
    p.AdventurerEquip(roles[3], piece, 0);
    p.AddCityEquipment(Base::Utils::GenerateEquip(333, 1, 2));
    p.AddItems({{1, 250}, {56, 30}, {27, 120}, {43, 2}});
    p.scoreWarehouse->AddItem(Base::ItemData(97, 15));
    p.scoreWarehouse->AddItem(Base::ItemData(63, 2));
    p.counterDownData->NextGemRefreshTime = 638000000000000000LL;
    // An odd number this large cannot be held by a double, which near 6.4e17 only steps in units
    // of 128. The value would come back changed if a timer passed through floating point, while
    // the round one above would survive.
    p.counterDownData->NextStaminaRecoveryTime = 638000000123456789LL;
    p.AddSPStrategy(401);
    p.strategyCardLst = {400, 404};
    p.AddLogEvent(10, "");
    p.AdventurerSkillChange(2, 3);
    p.AddNewTemplate("先锋", *p.heroLst[0], {roles[0], roles[1]});
    p.storyId = 4;
    p.completedWarzoneLst.push_back(1);
}

class SaveTest : public PlayerTest {};

TEST_F(SaveTest, SaveLoadAndSaveAgainGiveTheSameText) {
    PlayedGame(P());
    std::string first = SaveStore::SaveText(P());
    auto loaded = SaveStore::FromSaveText(first);
    // The decoded, indented documents are compared instead of the save texts, so a failure shows
    // the differing field and not a block of enciphered bytes.
    EXPECT_EQ(Document(SaveStore::SaveText(*loaded)).dump(1), Document(first).dump(1));
}

// VARNOK_WRITE_SAVE_FIXTURES=1 writes the checked-in saves again (after a deliberate format change).
TEST_F(SaveTest, CheckedInSavesLoadAndSaveBackByteForByte) {
    if (std::getenv("VARNOK_WRITE_SAVE_FIXTURES")) {
        // The new game has to be written first, because PlayedGame changes the same player.
        Common::WriteFileAtomic(Fixtures() / "new-game.sav", SaveStore::SaveText(P()));
        PlayedGame(P());
        Common::WriteFileAtomic(Fixtures() / "played-game.sav", SaveStore::SaveText(P()));
    }
    for (const char* name : {"new-game.sav", "played-game.sav"}) {
        auto text = Common::ReadFileText(Fixtures() / name);
        ASSERT_TRUE(text) << name;
        auto loaded = SaveStore::FromSaveText(*text);
        // The whole text is compared here, so a change to field order, number format or the cipher
        // fails as well as lost data.
        EXPECT_EQ(SaveStore::SaveText(*loaded), *text) << name;
    }
    // Loading and saving alike would not notice a value kept under the wrong member, so key values
    // are also checked against what PlayedGame set up.
    auto played = SaveStore::FromSaveText(*Common::ReadFileText(Fixtures() / "played-game.sav"));
    EXPECT_EQ(played->embattleConfigs.size(), 2u);
    EXPECT_EQ(played->shipMembers.size(), 1u);
    EXPECT_EQ(played->Gold(), 250);
    EXPECT_EQ(played->GetItemCountScoreWarehouse(97), 15);
    EXPECT_EQ(played->shipData->shipBuilding->warehouse.GetItemCount(43), 2);
    EXPECT_EQ(played->counterDownData->NextStaminaRecoveryTime, 638000000123456789LL);
    ASSERT_EQ(played->teamTemplateLst.size(), 1u);
    EXPECT_EQ(played->teamTemplateLst[0]->roleLst.size(), 2u);
    ASSERT_EQ(played->cityEquipLst.size(), 1u);
    // This is the role that put on piece 331; its gem has to survive two levels down, inside the
    // equipment of a role.
    auto worn = played->cityRoleLst[3];
    ASSERT_TRUE(worn);
    ASSERT_FALSE(worn->equipList.empty());
    EXPECT_EQ(worn->equipList[0]->extraGemLst.size(), 1u);
    EXPECT_EQ(played->spStrategyCardLst, std::vector<int32_t>{401});
}

TEST_F(SaveTest, MigrationCompletesOlderSaves) {
    // Starting from a current save and stripping it keeps the rest of the document valid, so that
    // only the listed gaps are tested.
    auto doc = Document(SaveStore::SaveText(P()));
    doc.erase("heroRoleLst");
    for (const char* m : {"searchData", "chessData", "tavernData", "counterDownData", "easyStill", "teamTemplateLst",
                          "hospitalRoleLst", "travellerLst", "catGemShopLst", "heroEquipList"})
        doc.erase(m);
    doc["versionName"] = "0.0.1";
    doc["cityRoleLst"][0]["isFixed"] = false;
    // An unfixed record gets its professionLevel from this count, so 2 is expected below together
    // with isFixed turned on.
    doc["cityRoleLst"][0]["soldierBreakCount"] = 2;
    doc["cityRoleLst"][0].erase("career");
    // One role lacks the career key and the next has it as null; both must end up with a career
    // object.
    doc["cityRoleLst"][1]["career"] = nullptr;
    doc["shipData"]["shipBuilding"]["id"] = 0;
    auto p = SaveStore::FromSaveText(SaveOf(doc));
    ASSERT_EQ(p->heroLst.size(), 1u);
    EXPECT_EQ(p->heroLst[0]->ProfessionId, 1003);
    EXPECT_TRUE(p->searchData && p->searchData->maxValue == 1000);
    EXPECT_TRUE(p->chessData && p->tavernData && p->counterDownData && p->easyStill);
    EXPECT_EQ(p->catGemShopLst.size(), 6u);
    EXPECT_EQ(p->heroEquipList.size(), 3u);
    // The version read from the save is kept, not replaced by the current one during migration.
    EXPECT_EQ(p->versionName, "0.0.1");
    EXPECT_EQ(p->cityRoleLst[0]->professionLevel, 2);
    EXPECT_TRUE(p->cityRoleLst[0]->isFixed);
    EXPECT_TRUE(p->cityRoleLst[0]->career && p->cityRoleLst[1]->career);
    EXPECT_EQ(p->shipData->shipBuilding->id, 9);

    // Once fixed, a record is not fixed again: a later profession level stays.
    p->cityRoleLst[0]->professionLevel = 3;
    // The saved isFixed flag is what protects the 3: were the record treated as unfixed again, the
    // older break count could set the level back to 2.
    auto again = SaveStore::FromSaveText(SaveStore::SaveText(*p));
    EXPECT_EQ(again->cityRoleLst[0]->professionLevel, 3);
}

TEST_F(SaveTest, AnOlderBuildsSaveWithoutMembersLoads) {
    // An older build wrote no formation, stores or ship, and role records without their newer members.
    auto doc = Document(SaveStore::SaveText(P()));
    for (const char* m : {"embattleConfigs", "warehouse", "scoreWarehouse", "shipData", "guildMemberDatas", "HQActorData"})
        doc.erase(m);
    for (auto& r : doc["cityRoleLst"])
        for (const char* m : {"talentPoolLst", "talentSelectInfoLst", "career", "isFixed", "missionEquipLst"}) r.erase(m);
    auto p = SaveStore::FromSaveText(SaveOf(doc));
    EXPECT_EQ(p->cityRoleLst.size(), 4u);
    EXPECT_TRUE(p->warehouse && p->scoreWarehouse && p->shipData && p->HQActor);
    // One load fills the gaps; after that a further load and save must change nothing, or the save
    // would drift each time the game is opened.
    EXPECT_EQ(SaveStore::SaveText(*SaveStore::FromSaveText(SaveStore::SaveText(*p))), SaveStore::SaveText(*p));
}

TEST_F(SaveTest, LoadingTwiceKeepsOneListenerOnTheGlobalStore) {
    P().scoreWarehouse->AddItem(Base::ItemData(30, 5));
    P().scoreWarehouse->SaveItems();
    // Each load attaches a listener to the store, which outlives it. If listeners piled up, the
    // single removal below would be logged more than once.
    P().LoadDatas();
    P().scoreWarehouse->SaveItems();
    P().LoadDatas();
    P().scoreWarehouse->RemoveItem(30, 2);
    ASSERT_EQ(P().logLst.size(), 1u);
    EXPECT_EQ(P().logLst[0].eventId, 1);
    EXPECT_EQ(P().logLst[0].dataStr, "change=-2");
    // An unknown name yields the largest 64-bit value, not zero or an error, so callers can read
    // it as a time that never comes.
    EXPECT_EQ(P().counterDownData->GetStartTime("nobody"), 9223372036854775807LL);
}

TEST_F(SaveTest, SavedRowsThatAreGoneAreSkippedAndTheRestLoads) {
    auto doc = Document(SaveStore::SaveText(P()));
    // One known stack and one whose id has no row: the 10 gold must load although its neighbour is
    // dropped.
    doc["warehouse"]["itemDatas"] = {{{"id", 1}, {"count", 10}}, {{"id", 99999}, {"count", 3}}};
    doc["cityRoleLst"][1]["profession"] = 88888;
    // Capturing starts before the load, because the messages about skipped rows are written while
    // it runs.
    LogCapture log;
    auto p = SaveStore::FromSaveText(SaveOf(doc));
    EXPECT_EQ(p->Gold(), 10);
    EXPECT_EQ(p->cityRoleLst.size(), 3u);
    // One stack and one role make two entries, and the four city roles shrink to three.
    ASSERT_EQ(p->SkippedOnLoad().size(), 2u);
    EXPECT_TRUE(log.Contains("99999"));
    EXPECT_TRUE(log.Contains("88888"));
}

TEST_F(SaveTest, AMissingSaveIsNoSaveAndAWrittenOneKeepsItsPredecessor) {
    SaveStore store;
    // Read only reports that nothing is there. Open is the call that creates a new game and
    // installs it as the global player.
    auto none = store.Read();
    EXPECT_EQ(none.outcome, Outcome::NoSave);
    EXPECT_FALSE(none.player);
    auto fresh = store.Open();
    ASSERT_TRUE(fresh.player);  // a new game, filled
    EXPECT_EQ(Base::MainGame::playerData, fresh.player);
    EXPECT_EQ(fresh.player->heroLst.size(), 1u);
    EXPECT_EQ(fresh.player->cityRoleLst.size(), 4u);

    store.Write(P());
    // The first write has no earlier save to keep, so no backup may appear.
    EXPECT_FALSE(fs::exists(store.BackupPath()));
    const std::string written = *Common::ReadFileText(store.SavePath());
    EXPECT_EQ(written.substr(written.size() - 2), "}\n");  // the closing line break of every data file
    P().AddItems({{1, 77}});
    store.Write(P());
    auto backup = SaveStore::FromSaveText(*Common::ReadFileText(store.BackupPath()));
    // The second write moved the first save, made before the 77 gold arrived, into the backup's
    // place.
    EXPECT_EQ(backup->Gold(), 0);
    auto current = store.Read();
    EXPECT_EQ(current.outcome, Outcome::Loaded);
    EXPECT_EQ(current.player->Gold(), 77);
}

TEST_F(SaveTest, ABrokenSaveIsSetAsideAndTheBackupLoads) {
    SaveStore store;
    store.Write(P());
    P().AddItems({{1, 5}});
    store.Write(P());  // the backup holds 0 gold
    struct Case {
        const char* what;
        std::string text;
    };
    auto doc = Document(SaveStore::SaveText(P()));
    doc["warehouse"]["itemDatas"] = {{{"id", 1}, {"count", 1}}, {{"id", 1}, {"count", 2}}};  // cannot be skipped
    // The cases fail at successive stages: the outer wrapper cannot be read, the decoded document
    // is no player, and a real player document breaks while its stores are filled.
    const std::vector<Case> cases = {
        {"not ByteData", "this is not a save"},
        {"not a player data", SaveOf(nlohmann::json{{"foo", 1}})},
        {"a stack held twice", SaveOf(doc)},
    };
    for (const auto& c : cases) {
        // Both files are written again in each round, since the previous read moved the broken
        // save away. The backup now comes from the current player, which is why 5 gold is expected
        // and not the 0 of the earlier backup.
        Common::WriteFileAtomic(store.SavePath(), c.text);
        Common::WriteFileAtomic(store.BackupPath(), SaveStore::SaveText(P()));
        LogCapture log;
        auto r = store.Read();
        EXPECT_EQ(r.outcome, Outcome::LoadedBackup) << c.what;
        ASSERT_EQ(r.setAside.size(), 1u) << c.what;
        EXPECT_TRUE(fs::exists(store.SavePath().parent_path() / r.setAside[0])) << c.what;
        // The broken file is renamed, not rewritten: its text stays whole for a later look. The
        // names in setAside are relative to the save's folder.
        EXPECT_EQ(*Common::ReadFileText(store.SavePath().parent_path() / r.setAside[0]), c.text) << c.what;
        // The backup is loaded but not copied into the save's place; the path stays empty until
        // the next write.
        EXPECT_FALSE(fs::exists(store.SavePath())) << c.what;
        EXPECT_TRUE(log.Contains("broken")) << c.what;
        EXPECT_EQ(r.player->Gold(), 5) << c.what;
    }
    // A save gone missing with its backup still there gives the backup, not a new game.
    fs::remove(store.SavePath());
    Common::WriteFileAtomic(store.BackupPath(), SaveStore::SaveText(P()));
    auto missing = store.Read();
    EXPECT_EQ(missing.outcome, Outcome::LoadedBackup);
    EXPECT_EQ(missing.player->Gold(), 5);

    // Without a readable backup the result says so and no new game takes the save's place.
    Common::WriteFileAtomic(store.SavePath(), "garbage");
    // With the backup gone as well, the outcome must be Broken and not NoSave, so that the player
    // hears of the damage instead of silently starting over.
    fs::remove(store.BackupPath());
    auto r = store.Read();
    EXPECT_EQ(r.outcome, Outcome::Broken);
    EXPECT_FALSE(r.player);
    EXPECT_NE(r.message.find("broken"), std::string::npos);
}

}  // namespace
}  // namespace Varnok::Testing
