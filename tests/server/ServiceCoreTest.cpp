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

class ServiceCoreTest : public ::testing::Test {
protected:
    ServiceCoreTest() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "varnok-core-XXXXXX").string();
        dir_ = ::mkdtemp(tmpl.data());
        Open();
    }
    ~ServiceCoreTest() override {
        core_.reset();
        std::filesystem::remove_all(dir_);
    }
    void Open() {
        core_.reset();
        core_ = std::make_unique<Server::ServiceCore>(Server::ServiceCore::Options{dir_, [this] { return now_; }});
    }
    json Call(const std::string& path, const std::vector<std::pair<std::string, std::string>>& contents) {
        Client::NetFields pairs(contents.begin(), contents.end());
        Server::Fields form;
        for (auto& [name, value] : Client::ServiceForm(pairs)) form[name] = value;
        auto reply = core_->Handle(Server::ServiceRequest::For("POST", "api.php/" + path, form));
        EXPECT_EQ(reply.status, 200);
        return json::parse(reply.body);
    }
    std::string Login(const std::string& machine) {
        return Call("login/newLogin",
                    {{"uuid", "0"}, {"id", "0"}, {"nickName", machine}, {"avatar", "0"}, {"machinecode", machine}})
            ["data"]["id"];
    }
    void Status(const std::string& id, int state) { Call("login/loginStatus", {{"uuid", "0"}, {"id", id}, {"loginstate", std::to_string(state)}}); }
    std::string PlaySeconds(const std::string& id) {
        return Call("login/getgametimesatis", {{"uuid", "0"}, {"id", id}})["data"]["game_time_satis"];
    }

    static constexpr int64_t kMinute = 60'000;
    static constexpr int64_t kDay = 24 * 60 * kMinute;
    std::filesystem::path dir_;
    int64_t now_ = 1'767'225'600'000;  // 2026-01-01
    std::unique_ptr<Server::ServiceCore> core_;
};

TEST_F(ServiceCoreTest, PlayTimeAddsTheTimeBetweenReportsOfASession) {
    std::string id = Login("dev-1");
    Status(id, 2);  // the main mode starts
    now_ += 3 * kMinute;
    Status(id, 1);  // a save
    now_ += 2 * kMinute + 500;
    Status(id, 1);
    EXPECT_EQ(PlaySeconds(id), "300");
    // A long silence is a break, and a new session starts the count again.
    now_ += 60 * kMinute;
    Status(id, 1);
    Status(id, 2);
    now_ += kMinute;
    Status(id, 1);
    EXPECT_EQ(PlaySeconds(id), "360");
}

TEST_F(ServiceCoreTest, ReplaysOlderThanSevenDaysAreNoLongerListed) {
    std::string id = Login("dev-1");
    Call("logg/addReport", {{"customer_id", id}, {"version", "1"}, {"content", EncipheredRecord("{\"old\":1}")}});
    now_ += 7 * kDay - kMinute;
    Call("logg/addReport", {{"customer_id", id}, {"version", "1"}, {"content", EncipheredRecord("{\"new\":1}")}});
    EXPECT_EQ(Call("logg/get7DayReport", {{"version", "1"}})["data"].size(), 2u);
    now_ += 2 * kMinute;
    EXPECT_EQ(Call("logg/get7DayReport", {{"version", "1"}})["data"].size(), 1u);
}

TEST_F(ServiceCoreTest, AnExpiredMailIsNeitherListedNorConfirmed) {
    std::string id = Login("dev-1");
    int64_t mail = core_->AddMail({std::stoi(id), "限时", "", {}, now_ + kDay});
    EXPECT_EQ(Call("Gift/getGift", {{"customer_id", id}})["data"][0]["expiretime"], std::to_string(now_ + kDay));
    now_ += kDay;
    EXPECT_EQ(Call("Gift/getGift", {{"customer_id", id}})["data"], json::array());
    EXPECT_FALSE(Call("gift/valigift.html?id=" + std::to_string(mail), {})["result"].get<bool>());
}

TEST_F(ServiceCoreTest, AMailWhoseStoredRewardIsUnreadableIsHeldBackAndTheRestListed) {
    std::string id = Login("dev-1");
    core_->AddMail({std::stoi(id), "好", "", {RewardCode("{\"itemLst\":[]}")}, 0});
    int64_t bad = core_->AddMail({std::stoi(id), "坏", "", {}, 0});
    {
        Server::Database db(dir_ / "service.db");
        db.Prepare("UPDATE mails SET reward = ?2 WHERE id = ?1").Bind(1, bad).Bind(2, "[{\"rewardCode\":7}]").Run();
    }
    LogCapture log;
    json list = Call("Gift/getGift", {{"customer_id", id}})["data"];
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["title"], "好");
    EXPECT_TRUE(log.Contains("mail " + std::to_string(bad)));
}

TEST_F(ServiceCoreTest, AccountsSavesAndOffersOutliveARestart) {
    std::string id = Login("dev-1");
    std::string save = EncipheredRecord("{\"a\":1}");
    Call("login/uploadcustomerinfo", {{"id", id}, {"savedata", save}});
    Open();
    EXPECT_EQ(Call("login/machineCodeLogin", {{"machinecode", "dev-1"}})["data"]["id"], id);
    EXPECT_EQ(Call("login/getcustomerinfo", {{"id", id}})["data"]["savedata"], save);
    EXPECT_NE(Login("dev-2"), id);
}

TEST_F(ServiceCoreTest, ItAnswersExactlyTheGamesPaths) {
    auto paths = Server::ServiceCore::Paths();
    std::set<std::string> got(paths.begin(), paths.end());
    std::set<std::string> expected = {
        "api.php/login/machineCodeLogin", "api.php/login/newLogin", "api.php/login/checkRepeatNickName",
        "api.php/login/loginStatus", "api.php/login/getgametimesatis", "api.php/login/uploadcustomerinfo",
        "api.php/login/getcustomerinfo", "api.php/index/newgettime", "api.php/index/contributionList/p/20",
        "api.php/index/uploadUserHerosInfo", "api.php/index/getRandomHeroList", "api.php/index/getHerosById",
        "api.php/index/hireHeroById", "api.php/index/getSatisByUserId", "api.php/index/clearGiftByUserId",
        "api.php/logg/addReport", "api.php/logg/get7DayReport", "api.php/logg/putLog", "api.php/Gift/getGift",
        "api.php/gift/valigift.html", "notice.txt", "random_tips.txt", "reward_new.txt", "reward_activity.txt",
        "api/index/gettime", "Config/ConfigHeader/configLst.ini"};
    EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace Varnok::Testing
