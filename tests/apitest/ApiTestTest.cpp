// The web-API console test against a varnok-server on loopback: the test login answered and
// printed, the shared client made once with its default header, replies by status, failures
// written to the error file, and plain HTTP refused beyond this machine.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "devtools/apitest/HttpClientHelper.h"
#include "devtools/apitest/Program.h"
#include "platform/base/Files.h"
#include "platform/base/Settings.h"
#include "support/ServiceBackends.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {
namespace {

using testcpi::HttpClientHelper;

class ApiTest : public ::testing::Test {
protected:
    ApiTest() : server(data.Path() / "service") {
        // The shared client is the process's: every test starts from its made state.
        HttpClientHelper::ReplaceHeader({{HttpClientHelper::kFooHeader, HttpClientHelper::kFooValue}});
    }
    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }
    // Runs `todo` in a scratch working folder and gives back the error files it left there.
    template <class F>
    std::vector<std::filesystem::path> InScratchFolder(F todo) {
        const auto previous = std::filesystem::current_path();
        const auto scratch = data.Path() / "cwd";
        std::filesystem::create_directories(scratch);
        std::filesystem::current_path(scratch);
        todo();
        std::filesystem::current_path(previous);
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(scratch)) files.push_back(entry.path());
        return files;
    }

    TempDataDir data;
    LogCapture log;
    ServerProcess server;
};

TEST_F(ApiTest, TheConsoleTestPostsToTheTestLoginAndPrintsTheReply) {
    data.Write("settings.json", "{\"net.baseUrl\": \"" + server.BaseUrl() + "\"}");
    Common::Settings::Reload();
    std::ostringstream out;
    std::istringstream keys("\n");
    EXPECT_EQ(testcpi::Program::Main(out, keys), 0);
    EXPECT_EQ(out.str(), "{\"code\":200,\"msg\":\"成功\",\"data\":\"logintest\",\"result\":true}\n");
    EXPECT_TRUE(keys.eof() || keys.peek() == std::char_traits<char>::eof()) << "the key press was waited for";
    // Its own header joined the shared client's after the made one.
    const auto& headers = HttpClientHelper::GetInstance().Headers();
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[0].first, "x-www-foo");
    EXPECT_EQ(headers[0].second, "123");
    EXPECT_EQ(headers[1].second, "uuid");
}

TEST_F(ApiTest, TheProgramItselfRunsAgainstTheServer) {
    data.Write("settings.json", "{\"net.baseUrl\": \"" + server.BaseUrl() + "\"}");
    const std::string command =
        "VARNOK_DATA_DIR='" + data.Path().string() + "' '" + VARNOK_APITEST_BINARY + "' < /dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_EQ(out, "{\"code\":200,\"msg\":\"成功\",\"data\":\"logintest\",\"result\":true}\n");
}

TEST_F(ApiTest, WithNoAddressSetItSaysSoAndSendsNothing) {
    Common::Settings::Reload();
    std::ostringstream out;
    std::istringstream keys;
    EXPECT_EQ(testcpi::Program::Main(out, keys), 2);
    EXPECT_NE(out.str().find("net.baseUrl"), std::string::npos);
}

TEST_F(ApiTest, TheSharedClientIsMadeOnceWhoeverAsksFirst) {
    std::vector<testcpi::HttpClient*> seen(8);
    std::vector<std::thread> threads;
    for (auto& slot : seen) threads.emplace_back([&slot] { slot = &HttpClientHelper::GetInstance(); });
    for (auto& t : threads) t.join();
    HttpClientHelper helper;
    for (auto* client : seen) EXPECT_EQ(client, &HttpClientHelper::GetInstance());
    EXPECT_EQ(HttpClientHelper::CreatedClients(), 1);
    EXPECT_EQ(HttpClientHelper::GetInstance().timeout, HttpClientHelper::kTimeout);
    HttpClientHelper::ReplaceHeader({});
    EXPECT_TRUE(HttpClientHelper::GetInstance().Headers().empty());
}

TEST_F(ApiTest, RepliesByStatus) {
    HttpClientHelper helper;
    const testcpi::FormBody body = testcpi::Program::TestBody();
    EXPECT_EQ(helper.Post(Url("api/test/logintest"), body).value_or("none"),
              "{\"code\":200,\"msg\":\"成功\",\"data\":\"logintest\",\"result\":true}");
    EXPECT_NE(helper.Post(Url("api/test/logintest"), {}).value_or("none").find("logintest"), std::string::npos)
        << "a form without parts";
    EXPECT_FALSE(helper.Post(Url("api/test/nothing"), body).has_value()) << "404 gives nothing";
    EXPECT_EQ(helper.PostAsync(Url("api/test/nothing"), body).get(), "");
    EXPECT_EQ(helper.Get(Url("api/test/nothing")), "not found") << "the body whatever the status";
    EXPECT_EQ(HttpClientHelper::HttpPostAsync(Url("api/test/nothing"), std::nullopt, "text/plain", std::nullopt).get(),
              "not found");
    // A get of the test login is a method the path does not take.
    EXPECT_EQ(helper.Get(Url("api/test/logintest")), "method not allowed");
}

TEST_F(ApiTest, AFailureIsWrittenToTheErrorFileAndAnswersSomethingWrong) {
    HttpClientHelper helper;
    std::optional<std::string> reply;
    auto files = InScratchFolder([&] {
        // Plain HTTP to another machine is refused before anything is sent.
        reply = helper.Post("http://example.com/api/test/logintest", testcpi::Program::TestBody());
    });
    EXPECT_EQ(reply.value_or(""), HttpClientHelper::kSomethingWrong);
    ASSERT_EQ(files.size(), 1u);
    const std::string name = files[0].filename().string();
    EXPECT_TRUE(name.ends_with("error.txt")) << name;
    EXPECT_GT(std::stoll(name), 1'700'000'000LL);
    EXPECT_NE(Common::ReadFileText(files[0]).value_or("").find("example.com"), std::string::npos);

    // A pending post's failure fails the result and writes nothing.
    auto pending = HttpClientHelper::HttpPostAsync("http://example.com/", "x", std::nullopt, std::nullopt);
    EXPECT_THROW(pending.get(), testcpi::HttpFailure);
}

}  // namespace
}  // namespace Varnok::Testing
