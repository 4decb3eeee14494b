// The web service's client: one request in flight behind the network overlay, resend and close
// after a failure, quiet online-state reports; then every call of the service against the real
// service, in-process and through varnok-server on a loopback port.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <deque>
#include <thread>

#include "client/NetClient.h"
#include "client/NetClientHelper.h"
#include "client/net/InstallId.h"
#include "client/net/LiveTransport.h"
#include "core/Encryptor.h"
#include "platform/base/Crypto.h"
#include "platform/base/Json.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/SaveStore.h"
#include "support/ClientFixture.h"
#include "support/ServiceBackends.h"
#include "units/CommonReward.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Posts wait until the test answers them; downloads answer at once with an empty text.
class HeldTransport : public INetTransport {
public:
    // Everything one post was called with, so a test can check the address, fields, headers and
    // time limit as well as answer it.
    struct Held {
        NetRequestId id;
        std::string url;
        NetFields form, headers;
        NetCompletion done;
        std::chrono::milliseconds timeout;
    };
    std::deque<Held> posts;
    std::vector<Held> sent;  // every post, in sending order
    // Answers already decided but not yet delivered. Completions run from Poll, not from inside
    // PostForm, Get or Answer, which is why tests run frames after each answer.
    std::vector<std::pair<NetCompletion, NetResponse>> ready;

    // Ids count up from 1, so 0 is never given out. Posts and downloads share the one counter.
    NetRequestId PostForm(std::string url, NetFields form, NetFields headers, NetCompletion done,
                          std::chrono::milliseconds timeout) override {
        Held h{++next_, std::move(url), std::move(form), std::move(headers), std::move(done), timeout};
        // The copy for the record must be made before the move below, which would leave its
        // strings and callback emptied.
        sent.push_back(h);
        posts.push_back(std::move(h));
        return next_;
    }
    // The address is ignored. The success is only queued, so the caller gets its completion at the
    // next Poll and never during its own call.
    NetRequestId Get(std::string, NetCompletion done, std::chrono::milliseconds) override {
        ready.push_back({std::move(done), NetResponse{true, 200, "", ""}});
        return ++next_;
    }
    void Poll() override {
        // The batch is taken out first because a completion may send another request and add to
        // ready, which would invalidate the loop's iterators. Such additions wait for the next
        // Poll.
        auto now = std::move(ready);
        // A moved-from vector is only promised to be valid, not empty, so it is cleared
        // explicitly.
        ready.clear();
        for (auto& [done, response] : now) done(response);
    }
    // Removes a post that is still waiting. An unknown id does nothing, and neither does the id of
    // a post that has already been answered, whose completion still runs.
    void Cancel(NetRequestId id) override {
        for (auto it = posts.begin(); it != posts.end(); ++it)
            if (it->id == id) {
                // erase invalidates the iterator, so the loop has to end here.
                posts.erase(it);
                return;
            }
    }
    // Counts the answers due for delivery; posts that wait for the test are not included.
    std::size_t Pending() const override { return ready.size(); }
    // Leaves the path as it is, so tests can compare against "api.php/..." without a host in
    // front.
    std::string ServiceUrl(std::string_view path) const override { return std::string(path); }
    std::string_view Mode() const override { return "held"; }

    // Answers the oldest waiting post.
    void Answer(NetResponse response) {
        ASSERT_FALSE(posts.empty());
        // The entry is moved out before the pop, which destroys the slot it came from.
        Held h = std::move(posts.front());
        posts.pop_front();
        ready.push_back({std::move(h.done), std::move(response)});
    }

private:
    NetRequestId next_ = 0;
};

// Says only that the transport delivered a reply. The body may still be no envelope at all, or an
// envelope whose result is false.
NetResponse Ok(const std::string& body) { return {true, 200, body, ""}; }
// A failure below HTTP, so the status is 0. The reason text turns up in the client's log line.
NetResponse Dead() { return {false, 0, "", "connection refused"}; }

// Boots the client over the held transport, so a test decides when each post is answered, and with
// what.
class NetClientQueue : public ClientTest {
protected:
    void SetUp() override {
        auto t = std::make_unique<HeldTransport>();
        // The plain pointer is taken before ownership passes to the client, and is good for as
        // long as this transport stays installed.
        held = t.get();
        // Has to come before Boot, so that requests made during start-up already go to the held
        // transport.
        SetNetTransport(std::move(t));
        Boot();
        // A blank player with no account. Posts need one in the slot, because the watch header is
        // read from it.
        Base::CurrentPlayerSlot() = std::make_shared<Base::PlayerData>();
    }
    Engine::GameObject* Overlay() { return core().GetGameObject("NetStatus"); }
    bool OverlayShown() { return Overlay()->activeInHierarchy(); }
    HeldTransport* held = nullptr;
};

TEST_F(NetClientQueue, OneRequestAtATimeAndAFailureWaitsForResendOrClose) {
    std::vector<std::string> seen;
    Base::CurrentPlayer().watchAdsCount = 3;
    NetClientHelper::Post("login/checkRepeatNickName", {{"nickName", "甲"}}, [&](const SHttpResult& r) {
        seen.push_back("A:" + std::string(r.IsSuccess() ? "ok" : "fail") + ":" + r.data);
    });
    NetClientHelper::Post("index/newgettime", {}, [&](const SHttpResult& r) { seen.push_back("B:" + r.data); });
    // The header carries the count when the request was built, not when it leaves the queue.
    Base::CurrentPlayer().watchAdsCount = 5;
    // Two posts were made but only the first reached the transport; the second waits in the
    // client's queue.
    ASSERT_EQ(held->posts.size(), 1u);
    EXPECT_EQ(held->posts.front().url, "api.php/login/checkRepeatNickName");
    // The client wraps each field name, so nickName travels as contents[nickName].
    EXPECT_EQ(held->posts.front().form, (NetFields{{"contents[nickName]", "甲"}}));
    EXPECT_EQ(held->posts.front().headers, (NetFields{{"watch", "3"}}));
    EXPECT_EQ(held->posts.front().timeout, std::chrono::milliseconds(5000));
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(driver.TextOf("NetStatus/Text"), "同步中...");

    // A dead network: the overlay offers resend and close, nothing runs, B waits.
    held->Answer(Dead());
    driver.Frames(2);
    EXPECT_EQ(driver.TextOf("NetStatus/Text"), "网络错误");
    EXPECT_TRUE(log.Contains("同步失败 error = connection refused"));
    // The caller hears nothing yet: a dead connection is held for the player to decide, and the
    // failure is reported only on close.
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(held->posts.empty());
    // Resending posts the same request again, so one post is waiting once more and B is still held
    // back.
    ASSERT_TRUE(driver.Click("ResendBtn"));
    ASSERT_EQ(held->posts.size(), 1u);
    EXPECT_EQ(held->posts.front().url, "api.php/login/checkRepeatNickName");
    EXPECT_EQ(driver.TextOf("NetStatus/Text"), "同步中...");
    held->Answer(Ok(R"({"code":0,"msg":"","data":"free","result":true})"));
    driver.Frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"A:ok:free"}));
    // Then B went out with the header it was built with.
    ASSERT_EQ(held->posts.size(), 1u);
    EXPECT_EQ(held->posts.front().headers, (NetFields{{"watch", "3"}}));

    // A reply that is no envelope keeps B in flight behind the overlay and a box; close gives up.
    held->Answer(Ok("<html>502</html>"));
    driver.Frames(2);
    EXPECT_NE(driver.Dump().find("服务器返回数据不正确!"), std::string::npos);
    EXPECT_EQ(seen.size(), 1u);
    // Giving up still runs the waiting callback, with a failed result whose data is the network
    // error text, so no caller is left without an answer.
    NetClient::Instance().ForceClear();
    EXPECT_EQ(seen.back(), "B:网络错误");
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(NetClient::Instance().GetSendingRequest(), nullptr);
    // With nothing in flight a resend only writes a log line.
    NetClient::Instance().Resend();
    EXPECT_TRUE(log.Contains("没有待发送的消息"));
}

TEST_F(NetClientQueue, TheEnvelopesDataFormsReachTheCaller) {
    struct Case {
        const char* body;
        bool result;
        const char* data;
    } cases[] = {
        {R"({"code":0,"msg":"","data":"12","result":true})", true, "12"},
        {R"({"code":0,"msg":"","data":12,"result":true})", true, "12"},
        {R"({"code":0,"msg":"","data":null,"result":true})", true, ""},
        {R"({"code":0,"msg":"","data":{"a":1},"result":true})", true, "{\n  \"a\": 1\n}"},
        {R"({"code":4,"msg":"no","data":"","result":false})", false, ""},
    };
    // Data of different JSON types reaches the caller as text: the string "12" and the number 12
    // both give 12, null gives an empty string, and an object gives its JSON indented by two
    // spaces.
    for (const Case& c : cases) {
        // The optional tells a callback that never ran from one that ran with empty data.
        std::optional<SHttpResult> got;
        NetClientHelper::Post("index/newgettime", {}, [&](const SHttpResult& r) { got = r; });
        held->Answer(Ok(c.body));
        driver.Frames(2);
        ASSERT_TRUE(got) << c.body;
        // An envelope with a false result is still an answer: the caller gets it at once and the
        // overlay closes, unlike a dead connection.
        EXPECT_EQ(got->IsSuccess(), c.result) << c.body;
        EXPECT_EQ(got->data, c.data) << c.body;
        EXPECT_FALSE(OverlayShown());
    }
}

TEST_F(NetClientQueue, TheOnlineStateGoesQuietlyBesideTheQueueWithTheAccountsToken) {
    // As long as the tokens the service hands out, which the service test below finds to be 64
    // characters.
    const std::string token(64, 'b');
    ASSERT_TRUE(KeepAccountToken(token));
    bool closed = false;
    // This request is left unanswered to keep the queue busy, so the report that follows can reach
    // the transport only by going around it.
    NetClientHelper::CheckPlayerName("乙", [&](bool) { closed = true; });
    NetClientHelper::SendRoleStatus("7", 42, 1);
    ASSERT_EQ(held->posts.size(), 2u);
    EXPECT_EQ(held->posts.front().form, (NetFields{{"contents[nickName]", "乙"}})) << "no account of its own";
    EXPECT_EQ(held->posts.back().url, "api.php/login/loginStatus");
    EXPECT_EQ(held->posts.back().form, (NetFields{{"contents[uuid]", "7"},
                                                  {"contents[id]", "42"},
                                                  {"contents[loginstate]", "1"},
                                                  {"contents[token]", token}}));
    // Answer the report first: failing, it writes its line and leaves the overlay alone.
    std::swap(held->posts.front(), held->posts.back());
    // After the swap the report is at the front, and Answer takes the front.
    held->Answer(Dead());
    driver.Frames(2);
    EXPECT_TRUE(log.Contains("同步服务器状态失败"));
    // The overlay still belongs to the name check in flight, so the failed report must not turn it
    // into the error display.
    EXPECT_EQ(driver.TextOf("NetStatus/Text"), "同步中...");
    held->Answer(Ok(R"({"code":0,"msg":"","data":"","result":true})"));
    driver.Frames(2);
    // The callback ignores its argument, so this shows only that the name check was completed.
    EXPECT_TRUE(closed);
    EXPECT_FALSE(OverlayShown());
}

// A server that takes the connection and never answers: after five seconds the request has failed
// (the late reply does not count) and waits behind "网络错误"; close gives the caller its failure.
TEST_F(ClientTest, ARequestWithNoReplyFailsAfterFiveSeconds) {
    // The socket listens but accept is never called. The system completes connections from the
    // backlog by itself, so the client connects, sends its request and then waits for a reply that
    // does not come.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in addr{};
    // The port stays 0 from the initialisation above, so the system picks a free one at bind;
    // getsockname then reads it back for the address given to the transport.
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t len = sizeof addr;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    SetNetTransport(std::make_unique<LiveTransport>("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/"));
    Boot();
    Settle();
    for (int i = 0; i < 5 && driver.Click("Confirm2Btn"); ++i) driver.Frames(1);  // the title's retry box
    // Drops what start-up left queued or in flight, so the request below goes out at once. Behind
    // another request, its five seconds would begin late and the measured time would be wrong.
    NetClient::Instance().msgQueue.clear();
    NetClient::Instance().ForceClear();

    std::optional<SHttpResult> got;
    // Real time is measured, on a clock that does not jump when the system time is set.
    const auto start = std::chrono::steady_clock::now();
    NetClientHelper::Post("index/newgettime", {}, [&](const SHttpResult& r) { got = r; });
    // Gives up after nine seconds, so a missing time limit fails the upper bound below and does
    // not hang the run. The short sleep keeps the loop from spinning.
    while (driver.TextOf("NetStatus/Text") != "网络错误" && std::chrono::steady_clock::now() - start < std::chrono::seconds(9)) {
        driver.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(driver.TextOf("NetStatus/Text"), "网络错误");
    // The limit is five seconds. The bounds leave half a second below for timer slack and more
    // above for a slow machine.
    EXPECT_GE(waited, 4.5);
    EXPECT_LT(waited, 8.5);
    // Running out of time alone does not reach the caller; the close button below does that.
    EXPECT_FALSE(got);
    ASSERT_TRUE(driver.Click("CloseBtn"));
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->IsSuccess());
    ::close(listener);
}

// ---- against the real service ----

class ServiceCalls : public ClientTest, public ::testing::WithParamInterface<std::string> {
protected:
    // The test parameter, "local" or "live", chooses the service behind the transport. It is
    // installed before Boot, so start-up requests already go to it.
    void SetUp() override {
        backend = ServiceBackend::Make(GetParam());
        SetNetTransport(backend->GameTransport());
        Boot();
    }
    // Runs frames until the flag is set (ten seconds at most).
    template <class F>
    void Until(F done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            driver.Frames(1);
            // A live reply needs real time to cross the loopback, so each turn sleeps: 2000 turns
            // of 5 ms make the ten seconds. Locally the frames alone are enough.
            if (GetParam() == "live") std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(done());
    }
    // Kept beyond the transport because the mail test puts mails straight into the service through
    // it.
    std::unique_ptr<ServiceBackend> backend;
};

TEST_P(ServiceCalls, EveryCallOfTheGame) {
    auto player = Base::StartNewGame();
    player->userId = 77;
    player->userName = "骑士";

    // The device has no account yet; creating one gives an id.
    std::optional<std::optional<Base::AccountInfo>> account;
    // The outer optional says whether a reply came and the inner one whether there was an account.
    // "No account" is therefore a filled outer value around an empty inner one, and a lost reply
    // is not mistaken for it.
    NetClientHelper::GetAccountInfo("device-1", [&](std::optional<Base::AccountInfo> a) { account = a; });
    Until([&] { return account.has_value(); });
    EXPECT_FALSE(*account);
    account.reset();
    NetClientHelper::LoginOrCreateAccount(0, "77", "骑士", 3, "device-1", [&](std::optional<Base::AccountInfo> a) { account = a; });
    Until([&] { return account.has_value(); });
    ASSERT_TRUE(*account);
    const int32_t id = (*account)->id;
    EXPECT_GT(id, 0);
    EXPECT_EQ((*account)->nickName, "骑士");
    EXPECT_EQ((*account)->portrait, 3);
    // Set before the upload below, whose call takes no id although the save is later fetched by
    // this one.
    player->accountId = id;
    // The reply's token is kept beside the install id, and never in the save or the log.
    const std::string token = AccountToken();
    EXPECT_EQ(token.size(), 64u);
    // Emptied before the callback is used again, or the wait would end at once on the previous
    // reply.
    account.reset();
    NetClientHelper::GetAccountInfo("device-1", [&](std::optional<Base::AccountInfo> a) { account = a; });
    Until([&] { return account.has_value(); });
    ASSERT_TRUE(*account);
    EXPECT_EQ((*account)->id, id);
    EXPECT_NE(AccountToken(), token) << "each login hands out a fresh one";

    // Several calls are made together and waited for as a group. The client still sends them one
    // after another in this order.
    std::optional<bool> nameFree, uploaded, roleUp, cleared, logged, replayUp;
    NetClientHelper::CheckPlayerName("骑士", [&](bool ok) { nameFree = ok; });
    NetClientHelper::UploadSaveData([&](bool ok) { uploaded = ok; });
    NetClientHelper::SyncChange(id, 0, 0, 0, R"({"logLst":[{"eventId":1,"dataStr":"x"}]})", [&](bool ok) { logged = ok; });
    Until([&] { return nameFree && uploaded && logged; });
    // The player's own account holds the name by now, and that counts as taken too.
    EXPECT_FALSE(*nameFree) << "the name is taken now";
    EXPECT_TRUE(*uploaded);
    EXPECT_TRUE(*logged);

    // The cloud save comes back as the same enciphered save.
    std::optional<std::string> cloud;
    NetClientHelper::DownloadSaveDataById(std::to_string(id), [&](const std::string& data) { cloud = data; });
    Until([&] { return cloud.has_value(); });
    // The reply is JSON whose savedata field is Base64 text around the enciphered save. Decoding
    // it gives the text that FromSaveText reads.
    auto doc = nlohmann::json::parse(*cloud);
    auto bytes = Common::Base64Decode(doc.at("savedata").get<std::string>());
    auto restored = Base::SaveStore::FromSaveText(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(restored->userName, "骑士");
    // Puts the running player back in the slot, so the calls below are sure to act on it and not
    // on the restored copy.
    Base::CurrentPlayerSlot() = player;

    std::optional<std::string> time;
    NetClientHelper::SyncTimer([&](const std::string& t) { time = t; });
    std::optional<int32_t> seconds, invited;
    NetClientHelper::GetUserPlaySeconds(77, id, [&](int32_t s) { seconds = s; });
    NetClientHelper::GetRoleInvitedTime(77, id, [&](int32_t n) { invited = n; });
    std::optional<std::vector<PlayerContributionRank>> ranks;
    NetClientHelper::GetContributionRankLst([&](const std::vector<PlayerContributionRank>& r) { ranks = r; });
    NetClientHelper::GetServerHelpTimeReward(77, id, [&](bool ok) { cleared = ok; });
    Until([&] { return time && seconds && invited && ranks && cleared; });
    // Unix time has 10 digits in seconds and 13 in milliseconds, and either form is accepted.
    EXPECT_TRUE(time->size() == 10 || time->size() == 13) << *time;
    EXPECT_GE(*seconds, 0);
    EXPECT_EQ(*invited, 0);
    EXPECT_FALSE(*cleared) << "nothing to claim before a hire";

    // Heroes lent: one of the player's own goes up and comes back checked.
    auto lent = std::make_shared<Base::ServerHelpRoleData>();
    // A new game may have no guild members, and then the headquarters' own hero is lent.
    lent->roleData = !player->guildMemberDatas.empty() ? player->guildMemberDatas.front() : player->HQActorData;
    ASSERT_TRUE(lent->roleData);
    NetClientHelper::UploadRole(id, "骑士", {lent}, [&](bool ok) { roleUp = ok; });
    std::optional<std::shared_ptr<Base::ServerHelpUserData>> offer;
    NetClientHelper::RequestRoleHelp(id, [&](std::shared_ptr<Base::ServerHelpUserData> o) { offer = o; });
    // The queue keeps the order of the calls, so the heroes have arrived before an offer is asked
    // for. The offer's inner pointer would be null if the service had none.
    Until([&] { return roleUp && offer; });
    EXPECT_TRUE(*roleUp);
    ASSERT_TRUE(*offer);
    EXPECT_EQ((*offer)->data->userName, "骑士");
    std::optional<bool> hired;
    NetClientHelper::ConfirmHireRole(std::to_string(id), [&](bool ok) { hired = ok; });
    Until([&] { return hired.has_value(); });
    EXPECT_FALSE(*hired) << "one's own heroes";
    invited.reset();
    cleared.reset();
    // The count is asked for before the claim, so it is the figure the claim is judged on below.
    NetClientHelper::GetRoleInvitedTime(77, id, [&](int32_t n) { invited = n; });
    NetClientHelper::GetServerHelpTimeReward(77, id, [&](bool ok) { cleared = ok; });
    Until([&] { return invited && cleared; });
    // The claim must succeed exactly when there was something to claim. Comparing the two replies
    // avoids assuming what the count is at this point.
    EXPECT_EQ(*cleared, *invited > 0);

    // Replays travel enciphered.
    NetClientHelper::UploadBattleReplay(id, "1.0", NetClientHelper::EncipheredRecord(R"({"info":{},"title":"首战"})"),
                                        [&](bool ok) { replayUp = ok; });
    std::optional<std::vector<ServerReplay>> replays;
    // The list is requested only after the upload is confirmed, and with the same "1.0", so the
    // new replay has to be in it.
    Until([&] { return replayUp.has_value(); });
    NetClientHelper::GetBattleReplayLst("1.0", [&](const std::vector<ServerReplay>& r) { replays = r; });
    Until([&] { return replays.has_value(); });
    ASSERT_EQ(replays->size(), 1u);
    // The text parses as plain JSON, so the client has already deciphered what was uploaded.
    EXPECT_EQ(nlohmann::json::parse(replays->front().replayJson)["title"], "首战");
    EXPECT_EQ(replays->front().accountId, std::to_string(id));

    // Mail: a good reward and a bad one (an item that does not exist) are read apart.
    Server::ServiceCore::MailDraft good{id, "奖励", "给你", {RewardCode(R"({"itemLst":[{"itemId":1,"count":100}]})")}, 0};
    Server::ServiceCore::MailDraft bad{id, "坏的", "", {RewardCode(R"({"itemLst":[{"itemId":999999,"count":1}]})")}, 0};
    const int64_t goodId = backend->AddMail(good);
    backend->AddMail(bad);
    std::optional<std::vector<Base::MailPtr>> mails;
    NetClientHelper::SyncMailLst(id, [&](const std::vector<Base::MailPtr>& m) { mails = m; });
    Until([&] { return mails.has_value(); });
    // Two mails were added and one comes back: the reward that cannot be read drops its own mail
    // without losing the other.
    ASSERT_EQ(mails->size(), 1u);
    EXPECT_EQ(mails->front()->title, "奖励");
    ASSERT_EQ(mails->front()->reward->items.size(), 1u);
    EXPECT_EQ(mails->front()->reward->items[0].count, 100);
    std::optional<bool> confirmed;
    NetClientHelper::ConfirmReceiveMail(static_cast<int32_t>(goodId), [&](bool ok) { confirmed = ok; });
    Until([&] { return confirmed.has_value(); });
    EXPECT_TRUE(*confirmed);

    // The report has no callback, so success can be seen only as the absence of its failure line
    // after enough frames for a reply.
    NetClientHelper::SendRoleStatus("77", id, 2);
    for (int i = 0; i < 50; ++i) driver.Frames(1);
    EXPECT_FALSE(log.Contains("同步服务器状态失败"));

    // Done last, so the search covers the save and the log as all the calls above left them. It
    // looks for the token of the latest login.
    EXPECT_EQ(Json::ToJson(*player).find(AccountToken()), std::string::npos);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find(AccountToken()), std::string::npos) << line.message;
}

// Runs the whole test once for each mode. The two show up as
// Modes/ServiceCalls.EveryCallOfTheGame/0 for "local" and /1 for "live".
INSTANTIATE_TEST_SUITE_P(Modes, ServiceCalls, ::testing::Values("local", "live"));

}  // namespace
}  // namespace Varnok::Testing
