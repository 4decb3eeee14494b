// Fuzz harnesses of the readers of outside input. Each takes one input and returns 0; a reader
// that refuses the input in the way its callers expect is fine, while a crash, an undefined
// behaviour, an escaping exception of another kind or a broken promise (a record that reads but
// does not read back the same) stops the process.
//
// libFuzzer drives each one through a generated entry point (make fuzz); test_fuzz replays the
// checked-in corpus under corpus/<name>/ through the same functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace Varnok::Fuzz {

using Harness = int (*)(const uint8_t* data, std::size_t size);

int TableReader(const uint8_t* data, std::size_t size);
int RecordReader(const uint8_t* data, std::size_t size);
int SettingsFile(const uint8_t* data, std::size_t size);
int PrefsFile(const uint8_t* data, std::size_t size);
int SaveFile(const uint8_t* data, std::size_t size);
int Cipher(const uint8_t* data, std::size_t size);
int ServiceCall(const uint8_t* data, std::size_t size);
int ReplayFile(const uint8_t* data, std::size_t size);
int ServiceReplies(const uint8_t* data, std::size_t size);

struct Entry {
    const char* name;
    Harness run;
};
inline const std::vector<Entry>& All() {
    static const std::vector<Entry> all{{"TableReader", TableReader},       {"RecordReader", RecordReader},
                                        {"SettingsFile", SettingsFile},     {"PrefsFile", PrefsFile},
                                        {"SaveFile", SaveFile},             {"Cipher", Cipher},
                                        {"ServiceCall", ServiceCall},       {"ReplayFile", ReplayFile},
                                        {"ServiceReplies", ServiceReplies}};
    return all;
}

inline std::string_view Text(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A promise the code under test broke: reported and fatal, so the fuzzer keeps the input.
[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}
#define VARNOK_FUZZ_CHECK(condition) \
    do {                             \
        if (!(condition)) ::Varnok::Fuzz::Broken(#condition);  \
    } while (0)

// A fresh data folder for the whole process (on a memory file system when there is one, since
// every write syncs), with the log silenced.
void UseScratchDataFolder();

}  // namespace Varnok::Fuzz
