// The web-API console test: posts two test fields to the web service's test login path with the
// shared client's headers and one of the test's own, prints the reply and waits for a key.
#pragma once

#include <iosfwd>
#include <string>

#include "devtools/apitest/HttpClientHelper.h"

namespace Varnok::testcpi {

class Program {
public:
    static constexpr const char* kPath = "api/test/logintest";
    // The web service's address ("net.baseUrl", the game's own setting) and the name of the test
    // header ("apitest.headerName").
    static constexpr const char* kHostSetting = "net.baseUrl";
    static constexpr const char* kHeaderSetting = "apitest.headerName";

    static FormBody TestBody();
    // The run, writing to `out` and waiting for a key on `in`; the program's exit status.
    static int Main(std::ostream& out, std::istream& in);
};

}  // namespace Varnok::testcpi
