// The service core on a clock of the test's own: play time, the seven days of replays, mail
// expiry; and what it keeps across a restart.
#include <gtest/gtest.h>

#include <set>

#include "support/ServiceBackends.h"
#include "server/Sqlite.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {
namespace {

using nlohmann::json;

// Runs a service core in a temporary folder of its own, with no network: requests go straight to
// Handle, and time passes when a test adds milliseconds to now_. Calling Open again on the same
// folder stands for a restart, with now_ going on from where it was.
class ServiceCoreTest : public ::testing::Test {
protected:
    ServiceCoreTest() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "varnok-core-XXXXXX").string();
        dir_ = ::mkdtemp(tmpl.data());
        Open();
    }
    ~ServiceCoreTest() override {
        // The core goes first, so that its database in dir_ is closed before the folder is
        // deleted.
        core_.reset();
        std::filesystem::remove_all(dir_);
    }
    void Open() {
        // Without this reset the new core would be built while the old one still had the same
        // store open, since make_unique runs before the assignment lets the old one go.
        core_.reset();
        core_ = std::make_unique<Server::ServiceCore>(Server::ServiceCore::Options{dir_, [this] { return now_; }});
    }
    // Builds the form with the client's own ServiceForm, so the fields have the names the game
    // sends, and returns the parsed envelope. A refusal also comes with HTTP status 200; tests
    // tell it by code or result in the body, as with the 409 of a full quota.
    json Call(const std::string& path, const std::vector<std::pair<std::string, std::string>>& contents) {
        Client::NetFields pairs(contents.begin(), contents.end());
        Server::Fields form;
        for (auto& [name, value] : Client::ServiceForm(pairs)) form[name] = value;
        auto reply = core_->Handle(Server::ServiceRequest::For("POST", "api.php/" + path, form));
        EXPECT_EQ(reply.status, 200);
        return json::parse(reply.body);
    }
    ServiceAccount Login(const std::string& machine) {
        return AccountOf(Call("login/newLogin", {{"uuid", "0"}, {"id", "0"}, {"nickName", machine}, {"avatar", "0"},
                                                 {"machinecode", machine}}));
    }
    void Status(const ServiceAccount& a, int state) {
        Call("login/loginStatus", a.With({{"uuid", "0"}, {"id", a.id}, {"loginstate", std::to_string(state)}}));
    }
    std::string PlaySeconds(const ServiceAccount& a) {
        return Call("login/getgametimesatis", a.With({{"uuid", "0"}, {"id", a.id}}))["data"]["game_time_satis"];
    }

    static constexpr int64_t kMinute = 60'000;
    static constexpr int64_t kDay = 24 * 60 * kMinute;
    std::filesystem::path dir_;
    // Midnight UTC, in milliseconds. The hire test counts on it: 20 hours later is still the same
    // day and 24 hours later is the next.
    int64_t now_ = 1'767'225'600'000;  // 2026-01-01
    std::unique_ptr<Server::ServiceCore> core_;
};

TEST_F(ServiceCoreTest, AnAccountMovesToAnotherDeviceOnlyWithItsTokenAndThenAnswersToThatDevice) {
    ServiceAccount a = Login("dev-1");
    ServiceAccount b = Login("dev-2");  // the second device's own account
    // Id and target device stay fixed and the token alone varies, so a refusal can be put down to
    // the token.
    const auto move = [&](const std::string& token) {
        return Call("login/moveDevice", {{"id", a.id}, {"token", token}, {"machinecode", "dev-2"}});
    };
    EXPECT_NE(move(b.token)["code"], 200) << "another account's token moves nothing";
    EXPECT_NE(move(std::string(64, 'f'))["code"], 200);
    EXPECT_EQ(Login("dev-2").id, b.id);
    // The move answers with the same id and a fresh token; a.token is spent from here on, and
    // later calls for the account would need moved.token.
    const ServiceAccount moved = AccountOf(move(a.token));
    ASSERT_EQ(moved.id, a.id);
    EXPECT_NE(moved.token, a.token);
    EXPECT_NE(move(a.token)["code"], 200) << "the old token is spent";
    // The second device now logs in to the moved account; the first finds none of its own.
    EXPECT_EQ(Call("login/machineCodeLogin", {{"machinecode", "dev-2"}})["data"]["id"], a.id);
    EXPECT_NE(Call("login/machineCodeLogin", {{"machinecode", "dev-1"}})["code"], 200);
}

TEST_F(ServiceCoreTest, PlayTimeAddsTheTimeBetweenReportsOfASession) {
    ServiceAccount a = Login("dev-1");
    Status(a, 2);  // the main mode starts
    now_ += 3 * kMinute;
    Status(a, 1);  // a save
    // The extra 500 ms make the sum 300,500 ms, which shows that the answer cuts off the fraction
    // of a second.
    now_ += 2 * kMinute + 500;
    Status(a, 1);
    EXPECT_EQ(PlaySeconds(a), "300");
    // A long silence is a break, and a new session starts the count again.
    now_ += 60 * kMinute;
    // The hour adds nothing: counted, it would bring the total to 3,900 seconds. The state 2
    // report comes at the same instant, and the minute after it makes 360.
    Status(a, 1);
    Status(a, 2);
    now_ += kMinute;
    Status(a, 1);
    EXPECT_EQ(PlaySeconds(a), "360");
}

TEST_F(ServiceCoreTest, ReplaysOlderThanSevenDaysAreNoLongerListed) {
    ServiceAccount a = Login("dev-1");
    Call("logg/addReport", a.With({{"customer_id", a.id}, {"version", "1"}, {"content", EncipheredRecord("{\"old\":1}")}}));
    // The first replay is then one minute short of seven days old, and both are listed. Two
    // minutes later it is seven days and one minute old and drops out, while the second is two
    // minutes old.
    now_ += 7 * kDay - kMinute;
    Call("logg/addReport", a.With({{"customer_id", a.id}, {"version", "1"}, {"content", EncipheredRecord("{\"new\":1}")}}));
    EXPECT_EQ(Call("logg/get7DayReport", {{"version", "1"}})["data"].size(), 2u);
    now_ += 2 * kMinute;
    EXPECT_EQ(Call("logg/get7DayReport", {{"version", "1"}})["data"].size(), 1u);
}

TEST_F(ServiceCoreTest, ReplaysStayWithinEachAccountsQuotaAndTheListWithinTheReplyTheGameReads) {
    auto upload = [this](const ServiceAccount& a, const std::string& content) {
        return Call("logg/addReport", a.With({{"customer_id", a.id}, {"version", "1"}, {"content", content}}));
    };
    ServiceAccount small = Login("dev-0");
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(upload(small, EncipheredRecord("{}"))["result"].get<bool>()) << i;
    json refused = upload(small, EncipheredRecord("{}"));
    EXPECT_FALSE(refused["result"].get<bool>());
    EXPECT_EQ(refused["code"], 409);

    // Replays of more than 3.5 MiB each: two fit in one account's 8 MiB, a third does not.
    const std::string large = EncipheredRecord("{\"pad\":\"" + std::string(800'000, 'x') + "\"}");
    // The later numbers rest on these two bounds, 3.5 MiB and 4 MiB: two replays stay under 8 MiB
    // and three pass 10.5 MiB, four stay under 16 MiB and five pass 17.5 MiB.
    ASSERT_GT(large.size(), 7u << 19);
    ASSERT_LT(large.size(), 4u << 20);
    ServiceAccount big = Login("dev-1");
    ASSERT_TRUE(upload(big, large)["result"].get<bool>());
    ASSERT_TRUE(upload(big, large)["result"].get<bool>());
    EXPECT_EQ(upload(big, large)["code"], 409);
    for (const char* device : {"dev-2", "dev-3", "dev-4"}) {
        now_ += kMinute;
        ASSERT_TRUE(upload(Login(device), large)["result"].get<bool>());
    }
    // Five large ones: the newest four fill the list's 16 MiB, and the list stops there.
    auto reply = core_->Handle(Server::ServiceRequest::For("POST", "api.php/logg/get7DayReport",
                                                           {{"contents[version]", "1"}}));
    EXPECT_LT(reply.body.size(), 16u << 20);
    json list = json::parse(reply.body)["data"];
    // These are dev-4, dev-3, dev-2 and one of the two from dev-1, which are older because the
    // clock moved on before each of the other three. The tiny replays of dev-0 are absent too: the
    // list ends at the first replay that does not fit instead of going on to smaller ones.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[3]["customer_id"], big.id);

    // Replays leave the quota when they leave the store, after seven days.
    now_ += 7 * kDay;
    // The quota counts stored replays, not uploads ever made: the ten of dev-0 are now past seven
    // days, so there is room again.
    EXPECT_TRUE(upload(small, EncipheredRecord("{}"))["result"].get<bool>());
}

TEST_F(ServiceCoreTest, AHireCountsOncePerHirerLenderAndDay) {
    ServiceAccount lender = Login("dev-1");
    ServiceAccount hirer = Login("dev-2");
    json offer = {{"userId", lender.id}, {"newRoleLst", json::array({{{"roleData", {{"guid", "g"}}}}})}};
    Call("index/uploadUserHerosInfo", lender.With({{"id", lender.id}, {"upload_heros", Base64(offer.dump())}, {"upload_num", "1"}}));
    auto hire = [&] { return Call("index/hireHeroById", hirer.With({{"id", lender.id}}))["result"].get<bool>(); };
    auto hires = [&] { return Call("index/getSatisByUserId", lender.With({{"uuid", "0"}, {"id", lender.id}}))["data"]; };
    EXPECT_TRUE(hire());
    // It is now 20:00 UTC of the same day: the hire succeeds but the count stays at 1. A day
    // reckoned at UTC+8 would already have turned at 16:00 UTC.
    now_ += 20 * 60 * kMinute;
    EXPECT_TRUE(hire());
    EXPECT_EQ(hires(), 1);
    now_ += 4 * 60 * kMinute;  // the next day of the server's clock
    EXPECT_TRUE(hire());
    EXPECT_EQ(hires(), 2);
}

// A store made before accounts had tokens opens, keeps what it held and hands out tokens at login.
TEST_F(ServiceCoreTest, AStoreOfTheFirstVersionTakesTokensAtTheNextLogin) {
    // The fixture has already opened a store of the current layout here, so it is closed and
    // removed before the old one is written by hand.
    core_.reset();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    {
        Server::Database db(dir_ / "service.db");
        // This accounts table has no token column, and user_version, an integer SQLite keeps for
        // the application, marks the layout as 1. The inserted row takes id 1, which the replay's
        // account_id and the checks below count on.
        db.ExecFixed(R"sql(
CREATE TABLE accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, machine_code TEXT NOT NULL UNIQUE,
  uuid TEXT NOT NULL DEFAULT '0', nick_name TEXT NOT NULL DEFAULT '', avatar INTEGER NOT NULL DEFAULT 0,
  watch INTEGER NOT NULL DEFAULT 0, play_ms INTEGER NOT NULL DEFAULT 0, login_state INTEGER NOT NULL DEFAULT 0,
  last_status_ms INTEGER NOT NULL DEFAULT 0, invited_count INTEGER NOT NULL DEFAULT 0, created_ms INTEGER NOT NULL);
CREATE TABLE replays (id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL REFERENCES accounts(id),
  version TEXT NOT NULL, content TEXT NOT NULL, created_ms INTEGER NOT NULL);
INSERT INTO accounts (machine_code, nick_name, created_ms) VALUES ('dev-1', '老玩家', 0);
PRAGMA user_version = 1;
)sql");
        db.Prepare("INSERT INTO replays (account_id, version, content, created_ms) VALUES (1, '1', ?1, ?2)")
            .Bind(1, EncipheredRecord("{}"))
            .Bind(2, now_)
            .Run();
    }
    Open();
    // machineCodeLogin finds an existing account and creates none, so success means the old row
    // was kept.
    ServiceAccount a = AccountOf(Call("login/machineCodeLogin", {{"machinecode", "dev-1"}}));
    EXPECT_EQ(a.id, "1");
    EXPECT_EQ(Call("login/getgametimesatis", a.With({{"uuid", "0"}, {"id", "1"}}))["result"], true);
    EXPECT_EQ(Call("logg/get7DayReport", {{"version", "1"}})["data"].size(), 1u);
}

TEST_F(ServiceCoreTest, AnExpiredMailIsNeitherListedNorConfirmed) {
    ServiceAccount a = Login("dev-1");
    int64_t mail = core_->AddMail({std::stoi(a.id), "限时", "", {}, now_ + kDay});
    EXPECT_EQ(Call("Gift/getGift", a.With({{"customer_id", a.id}}))["data"][0]["expiretime"], std::to_string(now_ + kDay));
    // now_ equals the expiry exactly: a mail is gone at that millisecond, not one later.
    now_ += kDay;
    EXPECT_EQ(Call("Gift/getGift", a.With({{"customer_id", a.id}}))["data"], json::array());
    EXPECT_FALSE(Call("gift/valigift.html?id=" + std::to_string(mail), a.With({}))["result"].get<bool>());
}

TEST_F(ServiceCoreTest, AMailWhoseStoredRewardIsUnreadableIsHeldBackAndTheRestListed) {
    ServiceAccount a = Login("dev-1");
    // An expiry of 0 sets no limit: the mail is listed although now_ is far past 0.
    core_->AddMail({std::stoi(a.id), "好", "", {RewardCode("{\"itemLst\":[]}")}, 0});
    int64_t bad = core_->AddMail({std::stoi(a.id), "坏", "", {}, 0});
    {
        Server::Database db(dir_ / "service.db");
        // Changes the row behind the core's back, through a second connection: rewardCode becomes
        // a number, which the core cannot read as a reward.
        db.Prepare("UPDATE mails SET reward = ?2 WHERE id = ?1").Bind(1, bad).Bind(2, "[{\"rewardCode\":7}]").Run();
    }
    LogCapture log;
    json list = Call("Gift/getGift", a.With({{"customer_id", a.id}}))["data"];
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["title"], "好");
    EXPECT_TRUE(log.Contains("mail " + std::to_string(bad)));
    // What the list holds back cannot be confirmed either.
    EXPECT_FALSE(Call("gift/valigift.html?id=" + std::to_string(bad), a.With({}))["result"].get<bool>());
}

TEST_F(ServiceCoreTest, AccountsSavesAndOffersOutliveARestart) {
    ServiceAccount a = Login("dev-1");
    std::string save = EncipheredRecord("{\"a\":1}");
    Call("login/uploadcustomerinfo", a.With({{"id", a.id}, {"savedata", save}}));
    Open();
    EXPECT_EQ(Call("login/getcustomerinfo", a.With({{"id", a.id}}))["data"]["savedata"], save) << "the token holds";
    EXPECT_EQ(Call("login/machineCodeLogin", {{"machinecode", "dev-1"}})["data"]["id"], a.id);
    EXPECT_NE(Login("dev-2").id, a.id);
}

TEST_F(ServiceCoreTest, ItAnswersExactlyTheGamesPaths) {
    auto paths = Server::ServiceCore::Paths();
    // Sets are compared, so a path too many fails as well as one missing, while the order does not
    // matter.
    std::set<std::string> got(paths.begin(), paths.end());
    std::set<std::string> expected = {
        "api.php/login/machineCodeLogin", "api.php/login/newLogin", "api.php/login/moveDevice", "api.php/login/checkRepeatNickName",
        "api.php/login/loginStatus", "api.php/login/getgametimesatis", "api.php/login/uploadcustomerinfo",
        "api.php/login/getcustomerinfo", "api.php/index/newgettime", "api.php/index/contributionList/p/20",
        "api.php/index/uploadUserHerosInfo", "api.php/index/getRandomHeroList", "api.php/index/getHerosById",
        "api.php/index/hireHeroById", "api.php/index/getSatisByUserId", "api.php/index/clearGiftByUserId",
        "api.php/logg/addReport", "api.php/logg/get7DayReport", "api.php/logg/putLog", "api.php/Gift/getGift",
        "api.php/gift/valigift.html", "notice.txt", "random_tips.txt", "reward_new.txt", "reward_activity.txt",
        "privacy_policy.html", "api/index/gettime", "Config/ConfigHeader/configLst.ini", "api/test/logintest"};
    EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace Varnok::Testing
