// varnok-server's HTTP as a raw loopback socket sees it: a body is served only whole, plainly framed
// and within the limit; slow clients are cut off and hold nobody else; it listens on this machine
// unless told otherwise.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "support/ServiceBackends.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {
namespace {

constexpr const char* kMaxBody = "4096";

// A connection of the test's own; closed when destroyed.
class RawClient {
public:
    RawClient(int port, const char* address = "127.0.0.1") {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        ::inet_pton(AF_INET, address, &addr.sin_addr);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~RawClient() { ::close(fd_); }
    bool Connected() const { return connected_; }
    void Send(const std::string& bytes) { (void)::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void EndSending() { ::shutdown(fd_, SHUT_WR); }
    // What the server sent until it closed the connection (or five seconds passed).
    std::string Reply() {
        std::string reply;
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd p{fd_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return reply;
            char buf[4096];
            ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) return reply;
            reply.append(buf, static_cast<std::size_t>(n));
        }
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

int StatusOf(const std::string& reply) {
    return reply.starts_with("HTTP/1.1 ") && reply.size() >= 12 ? std::stoi(reply.substr(9, 3)) : 0;
}

std::string BodyOf(const std::string& reply) {
    auto end = reply.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : reply.substr(end + 4);
}

std::string Exchange(int port, const std::string& request) {
    RawClient client(port);
    client.Send(request);
    client.EndSending();
    return client.Reply();
}

std::string Post(const std::string& path, const std::string& framing, const std::string& body,
                 const char* type = "application/x-www-form-urlencoded") {
    return "POST /api.php/" + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + type + "\r\n" + framing +
           "\r\n" + body;
}

std::string Length(std::size_t size) { return "Content-Length: " + std::to_string(size) + "\r\n"; }

std::string Chunk(const std::string& data) {
    char size[16];
    std::snprintf(size, sizeof size, "%zx", data.size());
    return size + ("\r\n" + data + "\r\n");
}

// The form that makes an account for a device.
std::string LoginForm(const std::string& device) {
    return "contents%5Buuid%5D=0&contents%5Bid%5D=0&contents%5BnickName%5D=&contents%5Bavatar%5D=1"
           "&contents%5Bmachinecode%5D=" +
           device;
}

class ServerHttpTest : public ::testing::Test {
protected:
    bool AccountMade(const std::string& device) {
        std::string form = "contents%5Bmachinecode%5D=" + device;
        auto reply = Exchange(server_.Port(), Post("login/machineCodeLogin", Length(form.size()), form));
        auto envelope = nlohmann::json::parse(BodyOf(reply), nullptr, false);
        EXPECT_TRUE(envelope.is_object()) << reply;
        return envelope.is_object() && envelope.value("result", false);
    }
    int Port() const { return server_.Port(); }

private:
    TempDataDir data_;
    ServerProcess server_{data_.Path() / "server", {"--max-body", kMaxBody}};
};

TEST_F(ServerHttpTest, ABodyIsServedOnlyWhenItArrivedWholePlainlyFramedAndWithinTheLimit) {
    const std::string chunked = "Transfer-Encoding: chunked\r\n";
    struct Case {
        const char* name;
        int status;
        // The framing and body that carry a form.
        std::function<std::pair<std::string, std::string>(const std::string&)> carry;
    };
    const Case cases[] = {
        {"whole", 200, [](auto& f) { return std::pair(Length(f.size()), f); }},
        {"chunked", 200, [&](auto& f) { return std::pair(chunked, Chunk(f.substr(0, 9)) + Chunk(f.substr(9)) + "0\r\n\r\n"); }},
        {"two lengths", 400, [](auto& f) { return std::pair(Length(f.size()) + Length(f.size()), f); }},
        {"length and chunks", 400, [&](auto& f) { return std::pair(Length(f.size()) + chunked, Chunk(f) + "0\r\n\r\n"); }},
        {"unknown coding", 400, [](auto& f) { return std::pair(std::string("Transfer-Encoding: gzip\r\n"), f); }},
        {"length not a number", 400, [](auto& f) { return std::pair(std::string("Content-Length: 12abc\r\n"), f); }},
        {"chunk size not hexadecimal", 400, [&](auto& f) { return std::pair(chunked, "zz\r\n" + f + "\r\n0\r\n\r\n"); }},
        {"chunk longer than its size", 400, [&](auto& f) { return std::pair(chunked, "4\r\n" + f + "\r\n0\r\n\r\n"); }},
        {"chunks never ended", 400, [&](auto& f) { return std::pair(chunked, Chunk(f)); }},
        {"cut short", 400, [](auto& f) { return std::pair(Length(f.size() + 500), f); }},
        {"declared over the limit", 413, [](auto& f) {
             std::string padded = f + "&pad=" + std::string(4096, 'x');
             return std::pair(Length(padded.size()), padded);
         }},
        {"chunked over the limit", 413, [&](auto& f) {
             return std::pair(chunked, Chunk(f) + Chunk(std::string(4096, 'x')) + "0\r\n\r\n");
         }},
    };
    int n = 0;
    for (const auto& c : cases) {
        std::string device = "device-" + std::to_string(++n);
        auto [framing, body] = c.carry(LoginForm(device));
        std::string reply = Exchange(Port(), Post("login/newLogin", framing, body));
        EXPECT_EQ(StatusOf(reply), c.status) << c.name << "\n" << reply;
        EXPECT_EQ(AccountMade(device), c.status == 200) << c.name;
    }
}

TEST_F(ServerHttpTest, AMultipartFormGetsTheEnvelopesRefusal) {
    std::string body = "--XX\r\nContent-Disposition: form-data; name=\"contents[machinecode]\"\r\n\r\nmp-1\r\n--XX--\r\n";
    std::string reply =
        Exchange(Port(), Post("login/newLogin", Length(body.size()), body, "multipart/form-data; boundary=XX"));
    ASSERT_EQ(StatusOf(reply), 200) << reply;
    auto envelope = nlohmann::json::parse(BodyOf(reply), nullptr, false);
    ASSERT_TRUE(envelope.is_object()) << reply;
    EXPECT_FALSE(envelope["result"].get<bool>());
    EXPECT_FALSE(AccountMade("mp-1"));
}

TEST(ServerTimeoutTest, SlowClientsHoldNobodyElseAndAreCutOff) {
    TempDataDir data;
    {
        // Eight clients that have sent part of their headers and wait, as a slow network would.
        ServerProcess server(data.Path() / "patient", {"--header-timeout", "60"});
        std::vector<std::unique_ptr<RawClient>> slow;
        for (int i = 0; i < 8; ++i) {
            slow.push_back(std::make_unique<RawClient>(server.Port()));
            slow.back()->Send("GET /notice.txt HTTP/1.1\r\nHo");
        }
        EXPECT_EQ(StatusOf(Exchange(server.Port(), "GET /api/index/gettime HTTP/1.1\r\nHost: x\r\n\r\n")), 200);
    }
    ServerProcess server(data.Path() / "strict", {"--header-timeout", "0.2", "--body-timeout", "0.2"});
    const std::string form = LoginForm("slow-1");
    struct Case {
        const char* name;
        std::string sent;
    };
    const Case cases[] = {
        {"headers never ended", "GET /notice.txt HTTP/1.1\r\nHo"},
        {"request line never ended", "GET /noti"},
        {"body never ended", Post("login/newLogin", Length(form.size()), form.substr(0, 20))},
    };
    for (const auto& c : cases) {
        RawClient client(server.Port());
        client.Send(c.sent);
        EXPECT_EQ(StatusOf(client.Reply()), 408) << c.name;
    }
    std::string check = "contents%5Bmachinecode%5D=slow-1";
    auto reply = Exchange(server.Port(), Post("login/machineCodeLogin", Length(check.size()), check));
    EXPECT_FALSE(nlohmann::json::parse(BodyOf(reply))["result"].get<bool>());
}

TEST(ServerBindTest, ItListensOnThisMachinesLoopbackAddressUnlessTold) {
    TempDataDir data;
    // Every 127.x.y.z reaches this machine; only a server bound to all addresses answers 127.0.0.2.
    ServerProcess plain(data.Path() / "plain");
    EXPECT_TRUE(RawClient(plain.Port(), "127.0.0.1").Connected());
    EXPECT_FALSE(RawClient(plain.Port(), "127.0.0.2").Connected());
    ServerProcess everywhere(data.Path() / "everywhere", {"--host", "0.0.0.0"});
    EXPECT_TRUE(RawClient(everywhere.Port(), "127.0.0.2").Connected());
}

}  // namespace
}  // namespace Varnok::Testing
