// The game's calls to its web service, each run against the core itself, the local transport and
// a varnok-server on loopback through the live transport: the same fields, the same replies.
#include <gtest/gtest.h>

#include <fstream>

#include "server/Sqlite.h"
#include "support/ServiceBackends.h"

namespace Varnok::Testing {
namespace {

using nlohmann::json;
using Contents = ServiceContents;

class ServiceCallsTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { backend_ = ServiceBackend::Make(GetParam()); }

    json Call(const std::string& path, const Contents& contents, int watch = 0) {
        return CallService(*backend_, path, contents, watch);
    }
    // A new account for a device: its id as the game sends it, and its token.
    ServiceAccount Login(const std::string& machine, const std::string& nick, int avatar = 1, int watch = 0) {
        json e = Call("login/newLogin",
                      {{"uuid", "0"}, {"id", "0"}, {"nickName", nick}, {"avatar", std::to_string(avatar)},
                       {"machinecode", machine}},
                      watch);
        EXPECT_TRUE(e["result"].get<bool>()) << e.dump();
        return AccountOf(e);
    }
    bool Ok(const json& envelope) { return envelope["result"].get<bool>(); }
    std::string Offer(const std::string& id, int count) {
        json entries = json::array();
        for (int i = 0; i < count; ++i) entries.push_back({{"roleData", {{"guid", "g" + std::to_string(i)}}}, {"desc", "好"}});
        return Base64(json{{"userId", id}, {"userName", "x"}, {"roleLst", json::array()}, {"descStr", ""},
                           {"newRoleLst", entries}}
                          .dump());
    }
    RawReply Get(const std::string& target) { return backend_->Send("GET", target, {}, {}); }
    // Every row of the store as text, table by table (read beside the running service).
    std::string StoreDump() {
        Server::Database db(backend_->DataDir() / "service.db");
        std::string dump;
        auto tables = db.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (tables.Step()) {
            const std::string table = tables.Text(0);
            dump += table + ":\n";
            auto rows = db.Prepare("SELECT * FROM \"" + table + "\" ORDER BY rowid");
            while (rows.Step()) {
                for (int c = 0; c < rows.Columns(); ++c) dump += rows.Text(c) + "|";
                dump += "\n";
            }
        }
        return dump;
    }

    std::unique_ptr<ServiceBackend> backend_;
};

TEST_P(ServiceCallsTest, EveryReplyIsTheEnvelopeInItsOrder) {
    RawReply reply = backend_->Send("POST", "api.php/index/newgettime", {}, {{"watch", "0"}});
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body.substr(0, 8), "{\"code\":");
    json e = json::parse(reply.body);
    EXPECT_EQ(e["code"], 200);
    EXPECT_TRUE(e["result"].get<bool>());
    // The server's time in milliseconds, as text.
    EXPECT_EQ(e["data"].get<std::string>().size(), 13u);
}

TEST_P(ServiceCallsTest, DeviceLoginFindsTheAccountItCreated) {
    json unknown = Call("login/machineCodeLogin", {{"machinecode", "dev-1"}});
    EXPECT_FALSE(unknown["result"].get<bool>());

    ServiceAccount made = Login("dev-1", "小明", 3);
    const std::string id = made.id;
    EXPECT_NE(id, "0");
    json found = Call("login/machineCodeLogin", {{"machinecode", "dev-1"}});
    ASSERT_TRUE(Ok(found));
    const std::string token = found["data"]["token"];
    EXPECT_EQ(found["data"], (json{{"id", id}, {"avatar", "3"}, {"nickName", "小明"}, {"token", token}}));
    EXPECT_EQ(token.size(), 64u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);

    // Every login by the device hands it a fresh token; the one before stops working.
    EXPECT_NE(token, made.token);
    EXPECT_FALSE(Ok(Call("login/getgametimesatis", made.With({{"uuid", "0"}, {"id", id}}))));
    EXPECT_TRUE(Ok(Call("login/getgametimesatis", {{"uuid", "0"}, {"id", id}, {"token", token}})));

    // Logging in again with the account's id changes the portrait, not the account.
    json again = Call("login/newLogin",
                      {{"uuid", "0"}, {"id", id}, {"nickName", "小明"}, {"avatar", "5"}, {"machinecode", "dev-1"}});
    EXPECT_EQ(again["data"]["id"], id);
    EXPECT_EQ(again["data"]["avatar"], "5");
    EXPECT_NE(again["data"]["token"], token);

    // The store keeps neither secret as sent.
    const std::string store = StoreDump();
    EXPECT_EQ(store.find("dev-1"), std::string::npos);
    EXPECT_EQ(store.find(again["data"]["token"].get<std::string>()), std::string::npos);
}

TEST_P(ServiceCallsTest, AnAccountAnswersOnlyToItsDeviceAndNamesAreNotShared) {
    std::string id = Login("dev-1", "小明").id;
    json other = Call("login/newLogin",
                      {{"uuid", "0"}, {"id", id}, {"nickName", "小红"}, {"avatar", "1"}, {"machinecode", "dev-2"}});
    EXPECT_FALSE(other["result"].get<bool>());
    EXPECT_EQ(other["code"], 403);
    EXPECT_FALSE(other["data"].is_object()) << "no token for another device";

    EXPECT_FALSE(Call("login/checkRepeatNickName", {{"nickName", "小明"}})["result"].get<bool>());
    EXPECT_TRUE(Call("login/checkRepeatNickName", {{"nickName", "小红"}})["result"].get<bool>());
    json taken = Call("login/newLogin",
                      {{"uuid", "0"}, {"id", "0"}, {"nickName", "小明"}, {"avatar", "1"}, {"machinecode", "dev-2"}});
    EXPECT_FALSE(taken["result"].get<bool>());
    EXPECT_EQ(taken["code"], 409);

    // A save brought from another device carries its owner's name: the account keeps its own.
    std::string second = Login("dev-2", "小红").id;
    json login = Call("login/newLogin",
                      {{"uuid", "0"}, {"id", second}, {"nickName", "小明"}, {"avatar", "1"}, {"machinecode", "dev-2"}});
    ASSERT_TRUE(login["result"].get<bool>());
    EXPECT_EQ(login["data"]["nickName"], "小红");
}

TEST_P(ServiceCallsTest, MissingOrMalformedFieldsAreRefusedWithTheirName) {
    Login("dev-1", "小明");
    struct Case {
        const char* path;
        Contents contents;
        const char* named;
    };
    const Case cases[] = {
        {"login/machineCodeLogin", {}, "machinecode"},
        {"login/machineCodeLogin", {{"machinecode", ""}}, "machinecode"},
        {"login/newLogin", {{"uuid", "0"}, {"id", "0"}, {"avatar", "1"}, {"machinecode", "d"}}, "nickName"},
        {"login/newLogin", {{"uuid", "0"}, {"id", "-1"}, {"nickName", "a"}, {"avatar", "1"}, {"machinecode", "d"}}, "id"},
        {"login/newLogin", {{"uuid", "0"}, {"id", "0"}, {"nickName", "a"}, {"avatar", "1x"}, {"machinecode", "d"}}, "avatar"},
        {"login/newLogin",
         {{"uuid", "0"}, {"id", "0"}, {"nickName", std::string(65, 'a')}, {"avatar", "1"}, {"machinecode", "d"}},
         "nickName"},
        {"login/checkRepeatNickName", {{"nickName", "\xff\xfe"}}, "nickName"},
        {"login/checkRepeatNickName", {{"nickName", "两\n行"}}, "nickName"},
        {"login/loginStatus", {{"uuid", "0"}, {"id", "1"}}, "loginstate"},
        {"login/getgametimesatis", {{"uuid", "0"}, {"id", "99999999999"}}, "id"},
        {"login/uploadcustomerinfo", {{"id", "1"}}, "savedata"},
        {"login/getcustomerinfo", {{"id", "abc"}}, "id"},
        {"index/uploadUserHerosInfo", {{"id", "1"}, {"upload_heros", ""}}, "upload_num"},
        {"index/getRandomHeroList", {{"id", "1"}}, "uuid"},
        {"index/getHerosById", {}, "id"},
        {"index/hireHeroById", {{"id", " 1"}}, "id"},
        {"index/getSatisByUserId", {{"uuid", "0"}}, "id"},
        {"index/clearGiftByUserId", {{"id", "1"}}, "uuid"},
        {"logg/addReport", {{"customer_id", "1"}, {"version", "1.0"}}, "content"},
        {"logg/get7DayReport", {}, "version"},
        {"logg/putLog", {{"customer_id", "1"}, {"type", "0"}, {"ob_key", "0"}, {"ob_values", "0"}}, "extraData"},
        {"Gift/getGift", {{"customer_id", ""}}, "customer_id"},
        {"gift/valigift.html", {}, "id"},
    };
    for (const auto& c : cases) {
        json e = Call(c.path, c.contents);
        EXPECT_FALSE(e["result"].get<bool>()) << c.path;
        EXPECT_EQ(e["code"], 400) << c.path;
        EXPECT_NE(e["data"].get<std::string>().find(c.named), std::string::npos) << c.path << ": " << e["data"];
    }
}

// Every path that reads or changes an account's data, called for one player by someone else: with
// no token, another account's or one never handed out. Each is refused and the store is left as it
// was; the owner's own token then goes through.
TEST_P(ServiceCallsTest, AnotherAccountsIdOrTokenIsRefusedOnEveryPath) {
    ServiceAccount owner = Login("dev-1", "甲");
    ServiceAccount other = Login("dev-2", "乙");
    const std::string& id = owner.id;
    ASSERT_TRUE(Ok(Call("login/uploadcustomerinfo", owner.With({{"id", id}, {"savedata", EncipheredRecord("{}")}}))));
    ASSERT_TRUE(Ok(Call("index/uploadUserHerosInfo", owner.With({{"id", id}, {"upload_heros", Offer(id, 1)}, {"upload_num", "1"}}))));
    ASSERT_TRUE(Ok(Call("index/hireHeroById", other.With({{"id", id}}))));
    const int64_t mail = backend_->AddMail({std::stoi(id), "补偿", "", {RewardCode(R"({"itemLst":[]})")}, 0});

    struct Case {
        std::string path;
        Contents contents;
    };
    const Case cases[] = {
        {"login/loginStatus", {{"uuid", "0"}, {"id", id}, {"loginstate", "1"}}},
        {"login/getgametimesatis", {{"uuid", "0"}, {"id", id}}},
        {"login/uploadcustomerinfo", {{"id", id}, {"savedata", EncipheredRecord(R"({"gold":1})")}}},
        {"login/getcustomerinfo", {{"id", id}}},
        {"index/uploadUserHerosInfo", {{"id", id}, {"upload_heros", Offer(id, 2)}, {"upload_num", "2"}}},
        {"index/getSatisByUserId", {{"uuid", "0"}, {"id", id}}},
        {"index/clearGiftByUserId", {{"uuid", "0"}, {"id", id}}},
        {"logg/addReport", {{"customer_id", id}, {"version", "1"}, {"content", EncipheredRecord("{}")}}},
        {"logg/putLog", {{"customer_id", id}, {"type", "0"}, {"ob_key", "0"}, {"ob_values", "0"}, {"extraData", "{}"}}},
        {"Gift/getGift", {{"customer_id", id}}},
        {"gift/valigift.html?id=" + std::to_string(mail), {}},
    };
    const std::string before = StoreDump();
    const ServiceAccount intruders[] = {{id, ""}, {id, other.token}, {id, std::string(64, 'a')}};
    for (const auto& c : cases)
        for (const auto& intruder : intruders) {
            // With a video count too: the ranking is no one else's to write either.
            json e = Call(c.path, intruder.token.empty() ? c.contents : intruder.With(c.contents), 99);
            EXPECT_FALSE(Ok(e)) << c.path << " token " << intruder.token;
            EXPECT_TRUE(e["data"].is_string()) << c.path << ": " << e["data"];
        }
    // A hire is the caller's: none without a token, none of one's own heroes.
    EXPECT_FALSE(Ok(Call("index/hireHeroById", {{"id", id}})));
    EXPECT_FALSE(Ok(Call("index/hireHeroById", owner.With({{"id", id}}))));
    EXPECT_EQ(StoreDump(), before);

    for (const auto& c : cases) EXPECT_TRUE(Ok(Call(c.path, owner.With(c.contents)))) << c.path;
    EXPECT_NE(StoreDump(), before);
}

TEST_P(ServiceCallsTest, OnlyItsOwnPathsAnswer) {
    EXPECT_EQ(backend_->Send("POST", "api.php/login/unknown", {}, {}).status, 404);
    EXPECT_EQ(backend_->Send("POST", "api.php/gift/getGift", {}, {}).status, 404);  // the mail list is "Gift/"
    EXPECT_EQ(backend_->Send("POST", "api.php/index/contributionList/p/21", {}, {}).status, 404);
    EXPECT_EQ(Get("index.php").status, 404);
    EXPECT_EQ(Get("Config/../service.db").status, 404);
    EXPECT_EQ(Get("api.php/index/newgettime").status, 405);
}

TEST_P(ServiceCallsTest, ACloudSaveComesBackToItsAccountAndABrokenOneIsRefused) {
    ServiceAccount a = Login("dev-1", "小明");
    const std::string& id = a.id;
    std::string save = EncipheredRecord(R"({"accountId":1,"gold":50})");
    ASSERT_TRUE(Ok(Call("login/uploadcustomerinfo", a.With({{"id", id}, {"savedata", save}}))));

    const std::string broken[] = {
        "not base64!", Base64("not json"), Base64(R"({"other":[1]})"), Base64(R"({"dataLst":[1,256]})"),
        Base64(R"({"dataLst":[]})"), ""};
    for (const auto& bad : broken) {
        json e = Call("login/uploadcustomerinfo", a.With({{"id", id}, {"savedata", bad}}));
        EXPECT_FALSE(e["result"].get<bool>()) << bad;
    }
    json got = Call("login/getcustomerinfo", a.With({{"id", id}}));
    ASSERT_TRUE(Ok(got));
    EXPECT_EQ(got["data"]["savedata"], save);
    EXPECT_FALSE(Ok(Call("login/getcustomerinfo", a.With({{"id", "424242"}}))));
    // A save for an account that does not exist is not kept.
    EXPECT_FALSE(Ok(Call("login/uploadcustomerinfo", a.With({{"id", "424242"}, {"savedata", save}}))));
}

TEST_P(ServiceCallsTest, ALargeSaveTravelsWholeAndAnOversizedOneIsRefused) {
    ServiceAccount a = Login("dev-1", "小明");
    std::string save = EncipheredRecord("{\"notes\":\"" + std::string(1 << 20, 'x') + "\"}");
    ASSERT_GT(save.size(), 4u << 20);
    ASSERT_TRUE(Ok(Call("login/uploadcustomerinfo", a.With({{"id", a.id}, {"savedata", save}}))));
    EXPECT_EQ(Call("login/getcustomerinfo", a.With({{"id", a.id}}))["data"]["savedata"], save);

    std::string oversized(17u << 20, 'A');
    json refused = Call("login/uploadcustomerinfo", a.With({{"id", a.id}, {"savedata", oversized}}));
    EXPECT_FALSE(refused["result"].get<bool>());
    EXPECT_EQ(Call("login/getcustomerinfo", a.With({{"id", a.id}}))["data"]["savedata"], save);
}

TEST_P(ServiceCallsTest, LentHeroesAreOfferedToOthersAndTheirHiresCountedAndClaimedOnce) {
    ServiceAccount lender = Login("dev-1", "小明");
    ServiceAccount borrower = Login("dev-2", "小红");
    ServiceAccount third = Login("dev-3", "小刚");
    std::string offer = Offer(lender.id, 2);
    ASSERT_TRUE(Ok(Call("index/uploadUserHerosInfo",
                        lender.With({{"id", lender.id}, {"upload_heros", offer}, {"upload_num", "2"}}))));

    json mine = Call("index/getRandomHeroList", {{"uuid", "0"}, {"id", lender.id}});
    EXPECT_EQ(mine["data"], json::array());
    json list = Call("index/getRandomHeroList", {{"uuid", "0"}, {"id", borrower.id}});
    ASSERT_EQ(list["data"].size(), 1u);
    EXPECT_EQ(list["data"][0], (json{{"upload_heros", offer},
                                     {"game_time_satis", "0"},
                                     {"satis", "0"},
                                     {"nickName", "小明"},
                                     {"customer_id", lender.id}}));

    // A hire goes through each time, and counts once per hirer and day.
    ASSERT_TRUE(Ok(Call("index/hireHeroById", borrower.With({{"id", lender.id}}))));
    ASSERT_TRUE(Ok(Call("index/hireHeroById", borrower.With({{"id", lender.id}}))));
    ASSERT_TRUE(Ok(Call("index/hireHeroById", third.With({{"id", lender.id}}))));
    EXPECT_FALSE(Ok(Call("index/hireHeroById", lender.With({{"id", lender.id}})))) << "one's own heroes";
    EXPECT_FALSE(Ok(Call("index/hireHeroById", lender.With({{"id", borrower.id}})))) << "lends nothing";
    EXPECT_EQ(Call("index/getHerosById", {{"id", lender.id}})["data"]["satis"], "2");
    EXPECT_EQ(Call("index/getSatisByUserId", lender.With({{"uuid", "0"}, {"id", lender.id}}))["data"], 2);

    EXPECT_TRUE(Ok(Call("index/clearGiftByUserId", lender.With({{"uuid", "0"}, {"id", lender.id}}))));
    EXPECT_FALSE(Ok(Call("index/clearGiftByUserId", lender.With({{"uuid", "0"}, {"id", lender.id}}))));
    EXPECT_EQ(Call("index/getSatisByUserId", lender.With({{"uuid", "0"}, {"id", lender.id}}))["data"], 0);
    EXPECT_FALSE(Ok(Call("index/getHerosById", {{"id", borrower.id}})));
}

TEST_P(ServiceCallsTest, AHeroOfferMustNameItsUploaderAndHoldWhatItCounts) {
    ServiceAccount lender = Login("dev-1", "小明");
    std::string other = Login("dev-2", "小红").id;
    struct Case {
        std::string heroes;
        std::string count;
    };
    const Case cases[] = {
        {Offer(other, 1), "1"},                                           // someone else's offer
        {Offer(lender.id, 2), "1"},                                       // more than it says
        {Base64("[1,2]"), "0"},                                           // not an offer
        {Base64(R"({"userId":")" + lender.id + R"(","newRoleLst":[5]})"), "1"},  // an entry that is no hero
        {"%%%", "1"},
        {Offer(lender.id, 1), "51"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(Ok(Call("index/uploadUserHerosInfo",
                             lender.With({{"id", lender.id}, {"upload_heros", c.heroes}, {"upload_num", c.count}}))))
            << c.count;
    EXPECT_FALSE(Ok(Call("index/getHerosById", {{"id", lender.id}})));
}

TEST_P(ServiceCallsTest, TheRankingOrdersPlayersByTheVideosTheyWatched) {
    ServiceAccount first = Login("dev-1", "甲", 1, 2);
    ServiceAccount second = Login("dev-2", "乙", 4, 0);
    const std::string &a = first.id, &b = second.id;
    // Every save reports the online state, with the count in the header.
    Call("login/loginStatus", second.With({{"uuid", "0"}, {"id", b}, {"loginstate", "1"}}), 7);
    Call("login/loginStatus", first.With({{"uuid", "0"}, {"id", a}, {"loginstate", "1"}}), 1);  // never goes down
    // Saves made before the account exists report id 0: accepted, nothing noted.
    EXPECT_TRUE(Ok(Call("login/loginStatus", {{"uuid", "0"}, {"id", "0"}, {"loginstate", "1"}}, 9)));
    EXPECT_FALSE(Ok(Call("login/loginStatus", first.With({{"uuid", "0"}, {"id", "4242"}, {"loginstate", "1"}}))));
    json rank = Call("index/contributionList/p/20", {});
    ASSERT_TRUE(rank["result"].get<bool>());
    const json& list = rank["data"]["herolist"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], (json{{"id", b}, {"uuid", "0"}, {"nickName", "乙"}, {"game_time_satis", 0}, {"avatar", 4}, {"watch", 7}}));
    EXPECT_EQ(list[1]["id"], a);
    EXPECT_EQ(list[1]["watch"], 2);
    EXPECT_EQ(Call("login/getgametimesatis", first.With({{"uuid", "0"}, {"id", a}}))["data"],
              (json{{"game_time_satis", "0"}}));
}

TEST_P(ServiceCallsTest, ReplaysAreListedForTheirVersionNewestFirst) {
    ServiceAccount a = Login("dev-1", "小明");
    const std::string& id = a.id;
    std::string first = EncipheredRecord(R"({"title":"一"})");
    std::string second = EncipheredRecord(R"({"title":"二"})");
    for (const auto& content : {first, second})
        ASSERT_TRUE(Ok(Call("logg/addReport", a.With({{"customer_id", id}, {"version", "0.1.0"}, {"content", content}}))));
    EXPECT_FALSE(Ok(Call("logg/addReport", a.With({{"customer_id", id}, {"version", "0.1.0"}, {"content", Base64("{}")}}))));
    json list = Call("logg/get7DayReport", {{"version", "0.1.0"}})["data"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], (json{{"content", second}, {"customer_id", id}}));
    EXPECT_EQ(list[1]["content"], first);
    EXPECT_EQ(Call("logg/get7DayReport", {{"version", "0.2.0"}})["data"], json::array());
}

TEST_P(ServiceCallsTest, LogEventsAreKeptWhenTheirExtraIsJson) {
    ServiceAccount a = Login("dev-1", "小明");
    Contents log = {{"customer_id", a.id}, {"type", "0"}, {"ob_key", "0"}, {"ob_values", "0"},
                    {"extraData", R"({"logLst":[{"k":1}]})"}};
    EXPECT_TRUE(Ok(Call("logg/putLog", a.With(log))));
    log.back().second = "{not json";
    EXPECT_FALSE(Ok(Call("logg/putLog", a.With(log))));
}

TEST_P(ServiceCallsTest, MailIsListedWithItsRewardsAndConfirmedOnce) {
    ServiceAccount a = Login("dev-1", "小明");
    const std::string& id = a.id;
    std::string code = RewardCode(R"({"itemLst":[{"itemId":1001,"count":5}]})");
    int64_t withReward = backend_->AddMail({std::stoi(id), "补偿", "感谢支持", {code, code}, 0});
    backend_->AddMail({std::stoi(id), "公告", "无附件", {}, 0});
    EXPECT_THROW(backend_->AddMail({std::stoi(id), "坏", "", {"***"}, 0}), std::invalid_argument);
    EXPECT_THROW(backend_->AddMail({424242, "无主", "", {}, 0}), std::invalid_argument);

    json list = Call("Gift/getGift", a.With({{"customer_id", id}}))["data"];
    ASSERT_EQ(list.size(), 2u);
    const json& mail = list[0];
    EXPECT_EQ(mail["id"], std::to_string(withReward));
    EXPECT_EQ(mail["title"], "补偿");
    EXPECT_EQ(mail["content"], "感谢支持");
    EXPECT_EQ(mail["create_time"].get<std::string>().size(), 13u);
    EXPECT_EQ(mail["expiretime"].get<std::string>().size(), 13u);
    // The reward member is the text of a JSON array, one enciphered code an element.
    EXPECT_EQ(json::parse(mail["reward"].get<std::string>()),
              (json::array({{{"rewardCode", code}}, {{"rewardCode", code}}})));
    EXPECT_EQ(list[1]["reward"], "");

    // The mail's id travels in the address, the form holds only the token.
    std::string confirm = "gift/valigift.html?id=" + std::to_string(withReward);
    EXPECT_TRUE(Ok(Call(confirm, a.With({}))));
    EXPECT_FALSE(Ok(Call(confirm, a.With({}))));
    EXPECT_EQ(Call("Gift/getGift", a.With({{"customer_id", id}}))["data"].size(), 1u);
}

TEST_P(ServiceCallsTest, TextDownloadsComeFromTheOperatorsOrTheGame) {
    RawReply notice = Get("notice.txt");
    EXPECT_EQ(notice.status, 200);
    EXPECT_FALSE(notice.body.empty());
    EXPECT_EQ(Get("reward_new.txt").status, 200);
    EXPECT_EQ(Get("reward_activity.txt").status, 404);
    EXPECT_EQ(Get("api/index/gettime").body.size(), 13u);

    auto files = backend_->DataDir() / "files";
    std::filesystem::create_directories(files / "Config" / "ConfigHeader");
    std::ofstream(files / "notice.txt") << "今日维护";
    std::ofstream(files / "reward_activity.txt") << "QUJD";
    std::ofstream(files / "Config" / "ConfigHeader" / "configLst.ini") << "CardConfig\n";
    std::ofstream(files / "Config" / "CardConfig.txt") << R"({"data":[]})";
    EXPECT_EQ(Get("notice.txt").body, "今日维护");
    EXPECT_EQ(Get("reward_activity.txt").body, "QUJD");
    EXPECT_EQ(Get("Config/ConfigHeader/configLst.ini").body, "CardConfig\n");
    EXPECT_EQ(Get("Config/CardConfig.txt").body, R"({"data":[]})");
    EXPECT_EQ(Get("Config/Missing.txt").status, 404);
    EXPECT_EQ(Get("Config/%2E%2E%2Fservice.db").status, 404);
}

INSTANTIATE_TEST_SUITE_P(Backends, ServiceCallsTest, ::testing::Values("core", "local", "live"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Varnok::Testing
