// Replay files, as `varnok --replay` reads them and as the replay list gives them: a record that
// reads writes back to the same text, and one that the check lets through plays to its end or runs
// out of record without breaking anything; a record that does not read is refused with the JSON
// reader's exceptions, one that the check refuses names why.
#include <string>

#include <nlohmann/json.hpp>

#include "app/BattleCommand.h"
#include "battle/BattleInitInfo.h"
#include "client/NetClientHelper.h"
#include "fuzz/Harnesses.h"
#include "world/MainGame.h"

namespace Varnok::Fuzz {

namespace {

void Play(const std::string& text) {
    std::shared_ptr<Base::BattleReplayInfo> replay;
    try {
        replay = Base::BattleReplayInfo::FromJson(text);
    } catch (const nlohmann::json::exception&) {
        return;
    }
    const std::string once = replay->ToJson();
    VARNOK_FUZZ_CHECK(Base::BattleReplayInfo::FromJson(once)->ToJson() == once);
    if (!App::CheckReplay(*replay).empty()) return;
    App::ReplayBattle(*replay);
}

}  // namespace

// The first byte picks the way in: '0' a replay file's text, '1' the same text as the one entry of
// the replay list's reply (enciphered as the service keeps it), '2' the list's reply as it is.
int ReplayFile(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    UseScratchDataFolder();
    Base::MainGame::InitGame();
    const std::string text(Text(data + 1, size - 1));
    switch (data[0] % 3) {
        case 0: Play(text); break;
        case 1: {
            const nlohmann::json entry{{"content", Client::NetClientHelper::EncipheredRecord(text)}, {"customer_id", "7"}};
            for (const auto& replay : Client::NetClientHelper::ReadReplays(nlohmann::json::array({entry}).dump()))
                Play(replay.replayJson);
            break;
        }
        case 2:
            for (const auto& replay : Client::NetClientHelper::ReadReplays(text)) Play(replay.replayJson);
            break;
    }
    return 0;
}

}  // namespace Varnok::Fuzz
