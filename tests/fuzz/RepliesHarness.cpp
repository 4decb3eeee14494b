// The client's readers of the web service's replies (the data member of the envelope): whatever a
// reply holds, the reader gives records the game can use or refuses them, and never throws. An
// account has an id above 0; a mail's reward names existing items with counts above 0 (never
// wrapped to below); a lent hero offer has a chosen role.
#include <string>

#include <nlohmann/json.hpp>

#include "client/NetClientHelper.h"
#include "config/ItemConfig.h"
#include "fuzz/Harnesses.h"
#include "units/CommonReward.h"
#include "world/MainGame.h"

namespace Varnok::Fuzz {

// The first byte picks the reader: an account, the mail list, one hero offer, the hero list, a
// record in the service's enciphered form.
int ServiceReplies(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    UseScratchDataFolder();
    Base::MainGame::InitGame();
    namespace Net = Client::NetClientHelper;
    const std::string text(Text(data + 1, size - 1));
    switch (data[0] % 5) {
        case 0:
            if (auto account = Net::ReadAccount(text)) VARNOK_FUZZ_CHECK(account->id > 0);
            break;
        case 1:
            for (const auto& mail : Net::ReadMails(text)) {
                VARNOK_FUZZ_CHECK(mail && mail->reward);
                for (const auto& item : mail->reward->items) {
                    VARNOK_FUZZ_CHECK(item.count > 0);
                    VARNOK_FUZZ_CHECK(Config::ItemConfigManager::GetConfig(item.itemId) != nullptr);
                }
            }
            break;
        case 2:
        case 3: {
            const auto node = nlohmann::json::parse(text, nullptr, false);
            if (node.is_discarded()) break;
            const auto check = [](const nlohmann::json& entry) {
                if (auto offer = Net::ReadHeroOffer(entry, "")) VARNOK_FUZZ_CHECK(offer->choosedData && offer->choosedData->roleData);
            };
            if (data[0] % 5 == 2)
                check(node);
            else if (node.is_array())
                for (const auto& entry : node) check(entry);
            break;
        }
        case 4:
            if (auto record = Net::DecipherRecord(text)) VARNOK_FUZZ_CHECK(Net::DecipherRecord(Net::EncipheredRecord(*record)) == record);
            break;
    }
    return 0;
}

}  // namespace Varnok::Fuzz
