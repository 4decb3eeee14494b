#include "devtools/apitest/Program.h"

#include <istream>
#include <ostream>

#include "platform/base/Settings.h"

namespace Varnok::testcpi {

FormBody Program::TestBody() { return {{"contents[uuid]", "mfuunwpe"}, {"contents[savedata]", "5555"}}; }

int Program::Main(std::ostream& out, std::istream& in) {
    std::string host = Common::Settings::Get(kHostSetting);
    if (host.empty()) {
        out << "no web service address: set " << kHostSetting << " in settings.json\n";
        return 2;
    }
    if (host.back() != '/') host += '/';
    const FormBody body = TestBody();
    HttpClientHelper helper;
    helper.setHeader(Common::Settings::Get(kHeaderSetting), "uuid");
    const auto reply = helper.Post(host + kPath, body);
    out << reply.value_or(std::string()) << '\n';
    out.flush();
    in.get();
    return 0;
}

}  // namespace Varnok::testcpi
