// Checks of what players send before the service keeps it or hands it to other players. The
// service cannot read the enciphered contents (the key is the game's), so it checks their shape and
// size; the game checks the contents again when it takes them in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Varnok::Server {

namespace Limits {
inline constexpr std::size_t SaveText = 16u << 20;    // a cloud save, Base64
inline constexpr std::size_t ReplayText = 4u << 20;   // a battle replay, Base64
inline constexpr std::size_t HeroText = 1u << 20;     // a hero offer, Base64
inline constexpr std::size_t LogExtra = 256u << 10;   // the extra JSON of a log event
inline constexpr std::size_t RewardCode = 8u << 10;   // one enciphered mail reward
inline constexpr std::size_t NickName = 64;           // bytes of UTF-8
inline constexpr std::size_t MachineCode = 128;
inline constexpr std::size_t ShortText = 64;          // uuid, version
inline constexpr std::size_t Token = 128;             // an account's token as sent
inline constexpr std::size_t HeroDesc = 512;
inline constexpr std::size_t MailTitle = 256;
inline constexpr std::size_t MailContent = 16u << 10;
inline constexpr int HeroesPerOffer = 50;
// Replays one account keeps shared at a time (of the seven days kept), and their bytes together.
inline constexpr int64_t ReplaysPerAccount = 10;
inline constexpr std::size_t ReplayBytesPerAccount = 8u << 20;
// The replays of one list reply together, well inside the largest reply the game reads
// (MaxReplyBytes) with the envelope around them.
inline constexpr std::size_t ReplayListBytes = 16u << 20;
}  // namespace Limits

// Each check returns the empty text when the value is sound, else what is wrong with it.
std::string CheckUtf8Text(std::string_view text, std::size_t maxBytes);
// Base64 of the compact JSON of {"dataLst":[bytes]} (cloud saves and replays).
std::string CheckEncipheredRecord(std::string_view base64, std::size_t maxBytes);
// Base64 of a hero offer's JSON, which must name the uploader and hold `count` entries.
std::string CheckHeroOffer(std::string_view base64, std::string_view accountIdText, int count);
// Base64 text of one enciphered mail reward.
std::string CheckRewardCode(std::string_view base64);

// Strict decimal integer in [min, max] (an optional leading "-"); false for anything else.
bool ParseInteger(std::string_view text, int64_t min, int64_t max, int64_t& out);

}  // namespace Varnok::Server
