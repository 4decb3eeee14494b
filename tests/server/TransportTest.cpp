// The game's transports: when completions run, what fails and how, which addresses the live mode
// reaches, the settings that choose a mode, the reply envelope, the install id and the account token.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <set>

#include "support/ServiceBackends.h"
#include "client/net/DeferredTransport.h"
#include "client/net/InstallId.h"
#include "client/net/LiveTransport.h"
#include "client/net/NetEnvelope.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {
namespace {

using Client::NetResponse;
using nlohmann::json;

// A loopback port that accepts connections and never answers.
class SilentPort {
public:
    // Binds to port 0, so the system picks a free port, and getsockname reads back which. There is
    // no accept: the kernel completes connections into the listen queue, so a client connects and
    // then waits for an answer.
    SilentPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~SilentPort() { ::close(fd_); }
    int Port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST(DeferredTransportTest, ACompletionRunsOnTheNextPollAndARequestItMakesOnTheOneAfter) {
    // Declared before the transport, and so destroyed after it: the folder outlives the database
    // open inside it.
    TempDataDir data;
    Client::LocalTransport transport(data.Path() / "Service");
    std::vector<std::string> seen;
    transport.Get("api/index/gettime", [&](const NetResponse& r) {
        seen.push_back(r.ok ? "time" : "failed");
        transport.Get("notice.txt", [&](const NetResponse& n) { seen.push_back(n.ok ? "notice" : "failed"); });
    });
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(transport.Pending(), 1u);
    // The inner Get is queued while this poll runs its completions and stays waiting, so a
    // completion that keeps asking cannot hold one poll forever.
    transport.Poll();
    EXPECT_EQ(seen, (std::vector<std::string>{"time"}));
    transport.Poll();
    EXPECT_EQ(seen, (std::vector<std::string>{"time", "notice"}));
    // Its database lives in the folder it was given.
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "Service" / "service.db"));
}

TEST(DeferredTransportTest, ACancelledRequestNeverCompletesAndAnotherHostIsNotReachedLocally) {
    TempDataDir data;
    Client::LocalTransport transport(data.Path() / "Service");
    bool ran = false;
    auto id = transport.Get("notice.txt", [&](const NetResponse&) { ran = true; });
    transport.Cancel(id);
    std::optional<NetResponse> far;
    // The path is one the local service knows; the host alone makes it fail, and it fails through
    // the completion, with an error text.
    transport.Get("https://example.invalid/notice.txt", [&](const NetResponse& r) { far = r; });
    transport.Poll();
    EXPECT_FALSE(ran);
    ASSERT_TRUE(far);
    EXPECT_FALSE(far->ok);
    EXPECT_FALSE(far->error.empty());
}

// Even with no network the failure waits for Poll, so callers see the same order of events as in
// the local mode. Status 0 means that no HTTP answer came.
TEST(DeferredTransportTest, OffFailsEveryRequestAsADeadNetworkWould) {
    Client::OffTransport transport;
    std::optional<NetResponse> got;
    transport.PostForm("api.php/index/newgettime", {}, {}, [&](const NetResponse& r) { got = r; });
    EXPECT_FALSE(got);
    transport.Poll();
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok);
    EXPECT_EQ(got->status, 0);
    EXPECT_FALSE(got->error.empty());
}

// Plain HTTP passes for the loopback range 127.x.x.x, localhost and ::1. A look-alike such as
// 127.0.0.1.example is a name and not an address, so a mere prefix match on the host would let it
// through.
TEST(LiveTransportTest, OnlyHttpsOrThisMachineIsReached) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://service.example/api.php/x", true}, {"http://127.0.0.1:8080/", true},
        {"http://127.5.0.1/", true},                 {"http://localhost/notice.txt", true},
        {"http://[::1]:9000/", true},                {"http://service.example/", false},
        {"http://10.0.0.1/", false},                 {"http://127.0.0.1.example/", false},
        {"ftp://127.0.0.1/", false},                 {"file:///etc/passwd", false},
        {"not an address", false},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(Client::LiveTransport::AddressAllowed(c.url, why), c.allowed) << c.url;
        EXPECT_EQ(why.empty(), c.allowed) << c.url;
    }
    // A refused address fails from the next poll, with no transfer.
    Client::LiveTransport transport("http://service.example/");
    RawReply r = Await(transport, true, "api.php/index/newgettime", {}, {});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.error, "只允许HTTPS地址（本机地址除外）");
}

TEST(LiveTransportTest, ASilentServerTimesOutAndAClosedPortFails) {
    // Kept outside the block, because the port number is needed after the listener that owned it
    // is gone.
    int closedPort = 0;
    {
        SilentPort silent;
        closedPort = silent.Port();
        Client::LiveTransport transport("http://127.0.0.1:" + std::to_string(silent.Port()));
        std::optional<NetResponse> got;
        transport.PostForm("api.php/index/newgettime", {}, {}, [&](const NetResponse& r) { got = r; },
                           std::chrono::milliseconds(200));
        // The 200 ms limit above is the one under test; these five seconds just keep the loop from
        // spinning forever if no completion comes.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!got && std::chrono::steady_clock::now() < deadline) transport.Poll();
        ASSERT_TRUE(got);
        EXPECT_FALSE(got->ok);
        // Leaves out the first letter so that both "Timed out" and "timed out" match.
        EXPECT_NE(got->error.find("imed out"), std::string::npos) << got->error;
    }
    // The port is closed now: nothing listens there.
    Client::LiveTransport refused("http://127.0.0.1:" + std::to_string(closedPort));
    RawReply r = Await(refused, false, "notice.txt", {}, {});
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
}

TEST(LiveTransportTest, TheServerServesManyPlayersAtOnce) {
    TempDataDir data;
    ServerProcess server(data.Path() / "server");
    Client::LiveTransport transport(server.BaseUrl());
    // A set, so that two players given the same account would leave it short of 24.
    std::set<std::string> ids;
    int failures = 0;
    constexpr int kPlayers = 24;
    for (int i = 0; i < kPlayers; ++i) {
        auto form = Client::ServiceForm({{"uuid", "0"}, {"id", "0"}, {"nickName", "玩家" + std::to_string(i)},
                                         {"avatar", "1"}, {"machinecode", "device-" + std::to_string(i)}});
        // All 24 requests are started before the first poll. Completions run inside Poll on this
        // thread, so ids and failures need no lock.
        transport.PostForm(transport.ServiceUrl("api.php/login/newLogin"), form, Client::ServiceHeaders(0),
                           [&](const NetResponse& r) {
                               // e is tested before e->result because a body that is no envelope
                               // gives none; data is an object handed on as text, hence the second
                               // parse.
                               auto e = Client::ParseEnvelope(r.body);
                               if (!r.ok || !e || !e->result) ++failures;
                               else ids.insert(json::parse(e->data)["id"].get<std::string>());
                           });
    }
    EXPECT_EQ(transport.Pending(), static_cast<std::size_t>(kPlayers));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (transport.Pending() > 0 && std::chrono::steady_clock::now() < deadline) transport.Poll();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(kPlayers));
}

TEST(NetTransportTest, TheSettingsChooseTheMode) {
    TempDataDir data;
    EXPECT_EQ(Client::MakeNetTransport()->Mode(), "local");
    data.Write("settings.json", R"({"net.mode":"off"})");
    // The mode is read from the loaded settings, so the changed file is reloaded before the next
    // transport is made.
    Common::Settings::Reload();
    EXPECT_EQ(Client::MakeNetTransport()->Mode(), "off");
    data.Write("settings.json", R"({"net.mode":"live","net.baseUrl":"https://service.example"})");
    Common::Settings::Reload();
    auto live = Client::MakeNetTransport();
    EXPECT_EQ(live->Mode(), "live");
    EXPECT_EQ(live->ServiceUrl("api.php/login/newLogin"), "https://service.example/api.php/login/newLogin");
    Common::Settings::Reload();
}

TEST(NetEnvelopeTest, DataIsHandedOnAsText) {
    struct Case {
        const char* body;
        std::string data;
    };
    const Case cases[] = {
        {R"({"code":1,"msg":"m","data":"abc","result":true})", "abc"},
        {R"({"code":1,"msg":"m","data":1767225600000,"result":true})", "1767225600000"},
        {R"({"code":1,"msg":"m","data":{"id":"3"},"result":true})", "{\n  \"id\": \"3\"\n}"},
        {R"({"code":1,"msg":"m","data":null,"result":false})", ""},
        {R"({"code":1,"msg":"m","result":true})", ""},
    };
    // A string loses its quotes, a number becomes its digits, an object is printed with two spaces
    // of indent, and null or missing data both give an empty text.
    for (const auto& c : cases) {
        auto e = Client::ParseEnvelope(c.body);
        ASSERT_TRUE(e) << c.body;
        EXPECT_EQ(e->data, c.data) << c.body;
        EXPECT_EQ(e->code, 1);
    }
    // Text that is no JSON, an object with data alone and an array are not envelopes.
    EXPECT_FALSE(Client::ParseEnvelope("<html>"));
    EXPECT_FALSE(Client::ParseEnvelope(R"({"data":"x"})"));
    EXPECT_FALSE(Client::ParseEnvelope("[true]"));

    json node = json::parse(R"({"a":"12","b":7,"c":"x1","d":[1]})");
    // IntMember takes a number or a text that is one, so "12" gives 12 while "x1" and a missing
    // member give nothing. TextMember works the other way round, 7 to "7", and gives nothing for
    // an array.
    EXPECT_EQ(Client::IntMember(node, "a"), 12);
    EXPECT_EQ(Client::IntMember(node, "b"), 7);
    EXPECT_FALSE(Client::IntMember(node, "c"));
    EXPECT_FALSE(Client::IntMember(node, "z"));
    EXPECT_EQ(Client::TextMember(node, "b"), "7");
    EXPECT_FALSE(Client::TextMember(node, "d"));
}

TEST(InstallIdTest, ARandomIdIsMadeOnceAndKeptInTheDataFolder) {
    std::string first;
    {
        TempDataDir data;
        // The data folder is that of the TempDataDir in scope, so the id belongs to the folder: 32
        // hex digits, stored with a newline that is not part of the id.
        first = Client::InstallId();
        EXPECT_EQ(first.size(), 32u);
        EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(Client::InstallId(), first);
        EXPECT_EQ(Common::ReadFileText(data.Path() / "Data" / "InstallId.txt"), first + "\n");
        // A damaged file gives a new id, kept in its place.
        data.Write("Data/InstallId.txt", "not-an-id");
        std::string replaced = Client::InstallId();
        EXPECT_NE(replaced, first);
        EXPECT_EQ(Client::InstallId(), replaced);
    }
    TempDataDir other;
    EXPECT_NE(Client::InstallId(), first);
}

TEST(InstallIdTest, TheAccountTokenIsKeptForThePlayerAloneAndOnlyWhenItIsOne) {
    TempDataDir data;
    EXPECT_EQ(Client::AccountToken(), "");
    const std::string token(64, 'c');
    ASSERT_TRUE(Client::KeepAccountToken(token));
    EXPECT_EQ(Client::AccountToken(), token);
    const auto file = data.Path() / "Data" / "AccountToken.txt";
    // The mask keeps the permission bits, and the file must be 0600: readable and writable by its
    // owner and nobody else.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // A refused token must not touch the stored one, which the check after the loop confirms. 64
    // characters pass and 129 do not; a trailing newline or path characters spoil an otherwise
    // good token.
    for (const std::string& bad : std::vector<std::string>{"", "short", token + "\n", std::string(129, 'c'), "../" + token})
        EXPECT_FALSE(Client::KeepAccountToken(bad)) << bad;
    EXPECT_EQ(Client::AccountToken(), token);
    // A damaged file reads like a missing one: an empty token and no error.
    data.Write("Data/AccountToken.txt", "not a token");
    EXPECT_EQ(Client::AccountToken(), "");
}

}  // namespace
}  // namespace Varnok::Testing
