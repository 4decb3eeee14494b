// The game's calls to its web service, each run against the core itself, the local transport and
// a varnok-server on loopback through the live transport: the same fields, the same replies.
#include <gtest/gtest.h>

#include <fstream>

#include "support/ServiceBackends.h"

namespace Varnok::Testing {
namespace {

using nlohmann::json;
using Contents = std::vector<std::pair<std::string, std::string>>;

class ServiceCallsTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { backend_ = ServiceBackend::Make(GetParam()); }

    json Call(const std::string& path, const Contents& contents, int watch = 0) {
        return CallService(*backend_, path, contents, watch);
    }
    // A new account for a device; its id as the game sends it.
    std::string Login(const std::string& machine, const std::string& nick, int avatar = 1, int watch = 0) {
        json e = Call("login/newLogin",
                      {{"uuid", "0"}, {"id", "0"}, {"nickName", nick}, {"avatar", std::to_string(avatar)},
                       {"machinecode", machine}},
                      watch);
        EXPECT_TRUE(e["result"].get<bool>()) << e.dump();
        return e["data"]["id"].get<std::string>();
    }
    std::string Offer(const std::string& id, int count) {
        json entries = json::array();
        for (int i = 0; i < count; ++i) entries.push_back({{"roleData", {{"guid", "g" + std::to_string(i)}}}, {"desc", "好"}});
        return Base64(json{{"userId", id}, {"userName", "x"}, {"roleLst", json::array()}, {"descStr", ""},
                           {"newRoleLst", entries}}
                          .dump());
    }
    RawReply Get(const std::string& target) { return backend_->Send("GET", target, {}, {}); }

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

    std::string id = Login("dev-1", "小明", 3);
    EXPECT_NE(id, "0");
    json found = Call("login/machineCodeLogin", {{"machinecode", "dev-1"}});
    ASSERT_TRUE(found["result"].get<bool>());
    EXPECT_EQ(found["data"], (json{{"id", id}, {"avatar", "3"}, {"nickName", "小明"}}));

    // Logging in again with the account's id changes the portrait, not the account.
    json again = Call("login/newLogin",
                      {{"uuid", "0"}, {"id", id}, {"nickName", "小明"}, {"avatar", "5"}, {"machinecode", "dev-1"}});
    EXPECT_EQ(again["data"]["id"], id);
    EXPECT_EQ(again["data"]["avatar"], "5");
}

TEST_P(ServiceCallsTest, AnAccountAnswersOnlyToItsDeviceAndNamesAreNotShared) {
    std::string id = Login("dev-1", "小明");
    json other = Call("login/newLogin",
                      {{"uuid", "0"}, {"id", id}, {"nickName", "小红"}, {"avatar", "1"}, {"machinecode", "dev-2"}});
    EXPECT_FALSE(other["result"].get<bool>());
    EXPECT_EQ(other["code"], 403);

    EXPECT_FALSE(Call("login/checkRepeatNickName", {{"nickName", "小明"}})["result"].get<bool>());
    EXPECT_TRUE(Call("login/checkRepeatNickName", {{"nickName", "小红"}})["result"].get<bool>());
    json taken = Call("login/newLogin",
                      {{"uuid", "0"}, {"id", "0"}, {"nickName", "小明"}, {"avatar", "1"}, {"machinecode", "dev-2"}});
    EXPECT_FALSE(taken["result"].get<bool>());
    EXPECT_EQ(taken["code"], 409);

    // A save brought from another device carries its owner's name: the account keeps its own.
    std::string second = Login("dev-2", "小红");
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

TEST_P(ServiceCallsTest, OnlyItsOwnPathsAnswer) {
    EXPECT_EQ(backend_->Send("POST", "api.php/login/unknown", {}, {}).status, 404);
    EXPECT_EQ(backend_->Send("POST", "api.php/gift/getGift", {}, {}).status, 404);  // the mail list is "Gift/"
    EXPECT_EQ(backend_->Send("POST", "api.php/index/contributionList/p/21", {}, {}).status, 404);
    EXPECT_EQ(Get("index.php").status, 404);
    EXPECT_EQ(Get("Config/../service.db").status, 404);
    EXPECT_EQ(Get("api.php/index/newgettime").status, 405);
}

TEST_P(ServiceCallsTest, ACloudSaveComesBackByItsAccountIdAndABrokenOneIsRefused) {
    std::string id = Login("dev-1", "小明");
    std::string save = EncipheredRecord(R"({"accountId":1,"gold":50})");
    ASSERT_TRUE(Call("login/uploadcustomerinfo", {{"id", id}, {"savedata", save}})["result"].get<bool>());

    const std::string broken[] = {
        "not base64!", Base64("not json"), Base64(R"({"other":[1]})"), Base64(R"({"dataLst":[1,256]})"),
        Base64(R"({"dataLst":[]})"), ""};
    for (const auto& bad : broken) {
        json e = Call("login/uploadcustomerinfo", {{"id", id}, {"savedata", bad}});
        EXPECT_FALSE(e["result"].get<bool>()) << bad;
    }
    json got = Call("login/getcustomerinfo", {{"id", id}});
    ASSERT_TRUE(got["result"].get<bool>());
    EXPECT_EQ(got["data"]["savedata"], save);
    EXPECT_FALSE(Call("login/getcustomerinfo", {{"id", "424242"}})["result"].get<bool>());
    // A save for an account that does not exist is not kept.
    EXPECT_FALSE(Call("login/uploadcustomerinfo", {{"id", "424242"}, {"savedata", save}})["result"].get<bool>());
}

TEST_P(ServiceCallsTest, ALargeSaveTravelsWholeAndAnOversizedOneIsRefused) {
    std::string id = Login("dev-1", "小明");
    std::string save = EncipheredRecord("{\"notes\":\"" + std::string(1 << 20, 'x') + "\"}");
    ASSERT_GT(save.size(), 4u << 20);
    ASSERT_TRUE(Call("login/uploadcustomerinfo", {{"id", id}, {"savedata", save}})["result"].get<bool>());
    EXPECT_EQ(Call("login/getcustomerinfo", {{"id", id}})["data"]["savedata"], save);

    std::string oversized(17u << 20, 'A');
    json refused = Call("login/uploadcustomerinfo", {{"id", id}, {"savedata", oversized}});
    EXPECT_FALSE(refused["result"].get<bool>());
    EXPECT_EQ(Call("login/getcustomerinfo", {{"id", id}})["data"]["savedata"], save);
}

TEST_P(ServiceCallsTest, LentHeroesAreOfferedToOthersAndTheirHiresCountedAndClaimedOnce) {
    std::string lender = Login("dev-1", "小明");
    std::string borrower = Login("dev-2", "小红");
    std::string offer = Offer(lender, 2);
    ASSERT_TRUE(Call("index/uploadUserHerosInfo", {{"id", lender}, {"upload_heros", offer}, {"upload_num", "2"}})["result"]
                    .get<bool>());

    json mine = Call("index/getRandomHeroList", {{"uuid", "0"}, {"id", lender}});
    EXPECT_EQ(mine["data"], json::array());
    json list = Call("index/getRandomHeroList", {{"uuid", "0"}, {"id", borrower}});
    ASSERT_EQ(list["data"].size(), 1u);
    EXPECT_EQ(list["data"][0], (json{{"upload_heros", offer},
                                     {"game_time_satis", "0"},
                                     {"satis", "0"},
                                     {"nickName", "小明"},
                                     {"customer_id", lender}}));

    ASSERT_TRUE(Call("index/hireHeroById", {{"id", lender}})["result"].get<bool>());
    ASSERT_TRUE(Call("index/hireHeroById", {{"id", lender}})["result"].get<bool>());
    EXPECT_FALSE(Call("index/hireHeroById", {{"id", borrower}})["result"].get<bool>());  // lends nothing
    EXPECT_EQ(Call("index/getHerosById", {{"id", lender}})["data"]["satis"], "2");
    EXPECT_EQ(Call("index/getSatisByUserId", {{"uuid", "0"}, {"id", lender}})["data"], 2);

    EXPECT_TRUE(Call("index/clearGiftByUserId", {{"uuid", "0"}, {"id", lender}})["result"].get<bool>());
    EXPECT_FALSE(Call("index/clearGiftByUserId", {{"uuid", "0"}, {"id", lender}})["result"].get<bool>());
    EXPECT_EQ(Call("index/getSatisByUserId", {{"uuid", "0"}, {"id", lender}})["data"], 0);
    EXPECT_FALSE(Call("index/getHerosById", {{"id", borrower}})["result"].get<bool>());
}

TEST_P(ServiceCallsTest, AHeroOfferMustNameItsUploaderAndHoldWhatItCounts) {
    std::string lender = Login("dev-1", "小明");
    std::string other = Login("dev-2", "小红");
    struct Case {
        std::string heroes;
        std::string count;
    };
    const Case cases[] = {
        {Offer(other, 1), "1"},                                           // someone else's offer
        {Offer(lender, 2), "1"},                                          // more than it says
        {Base64("[1,2]"), "0"},                                           // not an offer
        {Base64(R"({"userId":")" + lender + R"(","newRoleLst":[5]})"), "1"},  // an entry that is no hero
        {"%%%", "1"},
        {Offer(lender, 1), "51"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(Call("index/uploadUserHerosInfo", {{"id", lender}, {"upload_heros", c.heroes}, {"upload_num", c.count}})
                         ["result"]
                             .get<bool>())
            << c.count;
    EXPECT_FALSE(Call("index/getHerosById", {{"id", lender}})["result"].get<bool>());
}

TEST_P(ServiceCallsTest, TheRankingOrdersPlayersByTheVideosTheyWatched) {
    std::string a = Login("dev-1", "甲", 1, 2);
    std::string b = Login("dev-2", "乙", 4, 0);
    // Every save reports the online state, with the count in the header.
    Call("login/loginStatus", {{"uuid", "0"}, {"id", b}, {"loginstate", "1"}}, 7);
    Call("login/loginStatus", {{"uuid", "0"}, {"id", a}, {"loginstate", "1"}}, 1);  // never goes down
    // Saves made before the account exists report id 0: accepted, nothing noted.
    EXPECT_TRUE(Call("login/loginStatus", {{"uuid", "0"}, {"id", "0"}, {"loginstate", "1"}}, 9)["result"].get<bool>());
    EXPECT_FALSE(Call("login/loginStatus", {{"uuid", "0"}, {"id", "4242"}, {"loginstate", "1"}})["result"].get<bool>());
    json rank = Call("index/contributionList/p/20", {});
    ASSERT_TRUE(rank["result"].get<bool>());
    const json& list = rank["data"]["herolist"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], (json{{"id", b}, {"uuid", "0"}, {"nickName", "乙"}, {"game_time_satis", 0}, {"avatar", 4}, {"watch", 7}}));
    EXPECT_EQ(list[1]["id"], a);
    EXPECT_EQ(list[1]["watch"], 2);
    EXPECT_EQ(Call("login/getgametimesatis", {{"uuid", "0"}, {"id", a}})["data"], (json{{"game_time_satis", "0"}}));
}

TEST_P(ServiceCallsTest, ReplaysAreListedForTheirVersionNewestFirst) {
    std::string id = Login("dev-1", "小明");
    std::string first = EncipheredRecord(R"({"title":"一"})");
    std::string second = EncipheredRecord(R"({"title":"二"})");
    for (const auto& content : {first, second})
        ASSERT_TRUE(Call("logg/addReport", {{"customer_id", id}, {"version", "0.1.0"}, {"content", content}})["result"]
                        .get<bool>());
    EXPECT_FALSE(Call("logg/addReport", {{"customer_id", id}, {"version", "0.1.0"}, {"content", Base64("{}")}})["result"]
                     .get<bool>());
    json list = Call("logg/get7DayReport", {{"version", "0.1.0"}})["data"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], (json{{"content", second}, {"customer_id", id}}));
    EXPECT_EQ(list[1]["content"], first);
    EXPECT_EQ(Call("logg/get7DayReport", {{"version", "0.2.0"}})["data"], json::array());
}

TEST_P(ServiceCallsTest, LogEventsAreKeptWhenTheirExtraIsJson) {
    std::string id = Login("dev-1", "小明");
    Contents log = {{"customer_id", id}, {"type", "0"}, {"ob_key", "0"}, {"ob_values", "0"},
                    {"extraData", R"({"logLst":[{"k":1}]})"}};
    EXPECT_TRUE(Call("logg/putLog", log)["result"].get<bool>());
    log.back().second = "{not json";
    EXPECT_FALSE(Call("logg/putLog", log)["result"].get<bool>());
}

TEST_P(ServiceCallsTest, MailIsListedWithItsRewardsAndConfirmedOnce) {
    std::string id = Login("dev-1", "小明");
    std::string code = RewardCode(R"({"itemLst":[{"itemId":1001,"count":5}]})");
    int64_t withReward = backend_->AddMail({std::stoi(id), "补偿", "感谢支持", {code, code}, 0});
    backend_->AddMail({std::stoi(id), "公告", "无附件", {}, 0});
    EXPECT_THROW(backend_->AddMail({std::stoi(id), "坏", "", {"***"}, 0}), std::invalid_argument);
    EXPECT_THROW(backend_->AddMail({424242, "无主", "", {}, 0}), std::invalid_argument);

    json list = Call("Gift/getGift", {{"customer_id", id}})["data"];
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

    // The mail's id travels in the address, the form is empty.
    std::string confirm = "gift/valigift.html?id=" + std::to_string(withReward);
    EXPECT_TRUE(Call(confirm, {})["result"].get<bool>());
    EXPECT_FALSE(Call(confirm, {})["result"].get<bool>());
    EXPECT_EQ(Call("Gift/getGift", {{"customer_id", id}})["data"].size(), 1u);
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
