#include "core/Guid.h"

#include <array>
#include <cstdint>
#include <pthread.h>
#include <random>

#include "platform/base/Entropy.h"

namespace Varnok::Base::Utils {

namespace {

// Ids come from a fast generator seeded once per thread from the system's entropy: asking the
// system for every id cost a fifth of a battle. Its 19937 bits of state, seeded with 256, keep
// the ids as far apart as the system's own bits did.
struct IdSource {
    std::mt19937_64 engine;
    unsigned generation = ~0u;
};

// Raised in a child process after fork, so the child never repeats the ids its parent goes on with.
unsigned& ForkGeneration() {
    static unsigned generation = 0;
    return generation;
}

void CountFork() { ++ForkGeneration(); }

std::mt19937_64& Source() {
    static const bool watching = [] { return ::pthread_atfork(nullptr, nullptr, CountFork) == 0; }();
    (void)watching;
    thread_local IdSource source;
    if (source.generation != ForkGeneration()) {
        std::array<uint32_t, 8> seed{};
        for (auto& word : seed) word = Common::UnpredictableUInt32();
        std::seed_seq sequence(seed.begin(), seed.end());
        source.engine.seed(sequence);
        source.generation = ForkGeneration();
    }
    return source.engine;
}

}  // namespace

std::string GetGuid() {
    std::array<uint8_t, 16> b{};
    auto& source = Source();
    for (std::size_t i = 0; i < b.size(); i += 8) {
        const uint64_t r = source();
        for (int k = 0; k < 8; ++k) b[i + k] = static_cast<uint8_t>(r >> (8 * k));
    }
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char hex[] = "0123456789abcdef";
    std::string s(32, '0');
    for (std::size_t i = 0; i < b.size(); ++i) {
        s[2 * i] = hex[b[i] >> 4];
        s[2 * i + 1] = hex[b[i] & 0xF];
    }
    return s;
}

}  // namespace Varnok::Base::Utils
