// The service core called from many threads at once, as varnok-server does: requests that share a
// commit each keep what they wrote, a refused one among them changes nothing, and everything
// answered is there after a restart.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/ServiceBackends.h"

namespace Varnok::Testing {
namespace {

TEST(ServiceThreadsTest, EveryAnsweredWriteOfManyThreadsIsKeptAndARefusedOneChangesNothing) {
    auto backend = ServiceBackend::Make("core");
    constexpr int kThreads = 12;
    constexpr int kSaves = 8;
    std::vector<std::string> ids(kThreads), tokens(kThreads);
    auto save = [](int player, int n) {
        return EncipheredRecord("{\"player\":" + std::to_string(player) + ",\"n\":" + std::to_string(n) + "}");
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            std::string name = "玩家" + std::to_string(t);
            auto login = CallService(*backend, "login/newLogin",
                                     {{"uuid", "0"}, {"id", "0"}, {"nickName", name}, {"avatar", "1"},
                                      {"machinecode", "device-" + std::to_string(t)}});
            const ServiceAccount account = AccountOf(login);
            ids[t] = account.id;
            tokens[t] = account.token;
            for (int n = 1; n <= kSaves; ++n) {
                auto up = CallService(*backend, "login/uploadcustomerinfo", account.With({{"id", ids[t]}, {"savedata", save(t, n)}}));
                EXPECT_TRUE(up["result"].get<bool>());
                // Another device taking this account's id is refused after reading the store.
                auto taken = CallService(*backend, "login/newLogin",
                                         {{"uuid", "0"}, {"id", ids[t]}, {"nickName", "x"}, {"avatar", "1"},
                                          {"machinecode", "intruder"}});
                EXPECT_FALSE(taken["result"].get<bool>());
            }
        });
    for (auto& t : threads) t.join();

    // A second core on the same store: what it reads was on the disk.
    Server::ServiceCore reopened(Server::ServiceCore::Options{backend->DataDir(), {}});
    for (int t = 0; t < kThreads; ++t) {
        Server::Fields form{{"contents[id]", ids[t]}, {"contents[token]", tokens[t]}};
        auto reply = reopened.Handle(Server::ServiceRequest::For("POST", "api.php/login/getcustomerinfo", form));
        auto envelope = nlohmann::json::parse(reply.body);
        EXPECT_EQ(envelope["data"]["savedata"], save(t, kSaves)) << t;
        form = {{"contents[machinecode]", "device-" + std::to_string(t)}};
        reply = reopened.Handle(Server::ServiceRequest::For("POST", "api.php/login/machineCodeLogin", form));
        EXPECT_EQ(nlohmann::json::parse(reply.body)["data"]["nickName"], "玩家" + std::to_string(t));
    }
    Server::Fields intruder{{"contents[machinecode]", "intruder"}};
    auto reply = reopened.Handle(Server::ServiceRequest::For("POST", "api.php/login/machineCodeLogin", intruder));
    EXPECT_FALSE(nlohmann::json::parse(reply.body)["result"].get<bool>());
}

}  // namespace
}  // namespace Varnok::Testing
