// The game's own web service in-process (the "local" transport), except for the calls a test
// answers itself: a request whose address holds one of the set pieces gets that reply body.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "client/net/DeferredTransport.h"

namespace Varnok::Testing {

class CannedReplies : public Client::LocalTransport {
public:
    using LocalTransport::LocalTransport;
    std::map<std::string, std::string> bodies;  // a piece of the address -> the reply's text
    int answered = 0;                           // replies given from `bodies`

protected:
    Client::NetResponse Answer(const Request& request) override {
        for (const auto& [piece, body] : bodies)
            if (request.url.find(piece) != std::string::npos) {
                ++answered;
                return {true, 200, body, ""};
            }
        return LocalTransport::Answer(request);
    }
};

}  // namespace Varnok::Testing
