// The live mode checks the server's certificate: a server on HTTPS whose certificate nobody signed
// is not talked to.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <thread>

#include "support/ServiceBackends.h"
#include "client/net/LiveTransport.h"

namespace Varnok::Testing {
namespace {

// An RSA key and a certificate signed with that same key, owned here and freed together. No
// trusted authority stands behind it, though it is valid from now for an hour, so expiry is not
// what gets it refused.
struct SelfSigned {
    SelfSigned() {
        key = EVP_RSA_gen(2048);
        cert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Subject and issuer are one name, which makes it self-signed. The signature covers the
        // fields as they stand, so signing comes last.
        X509_set_issuer_name(cert, name);
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
};

TEST(TlsTest, AServerWithAnUnsignedCertificateIsRefused) {
    SelfSigned identity;
    httplib::SSLServer server(identity.cert, identity.key);
    ASSERT_TRUE(server.is_valid());
    bool served = false;
    server.Get("/notice.txt", [&](const httplib::Request&, httplib::Response& res) {
        served = true;
        res.set_content("公告", "text/plain");
    });
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });

    Client::LiveTransport transport("https://127.0.0.1:" + std::to_string(port));
    RawReply reply = Await(transport, false, "notice.txt", {}, {});
    // listen_after_bind returns once the server is stopped, so stop has to come before join; the
    // join also ends the server's writes to served before it is read below.
    server.stop();
    thread.join();

    EXPECT_EQ(reply.status, 0);
    EXPECT_NE(reply.error.find("certificate"), std::string::npos) << reply.error;
    EXPECT_FALSE(served);
}

}  // namespace
}  // namespace Varnok::Testing
