/*
 * The install id and the account token each live in a one-line text file under the data folder.
 * Both are read through ReadLine, which checks the form, so a damaged file counts as a missing
 * one. InstallId then makes a new id, whereas a missing token just reads as empty. Writing goes
 * through WriteLine, which logs a failure and reports it instead of throwing.
 */
#include "client/net/InstallId.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/base/Entropy.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace Varnok::Client {

namespace {
constexpr std::size_t kDigits = 32;

std::filesystem::path DataFile(const char* name) { return Common::PersistentDataPath() / "Data" / name; }

// The file's one line when `usable` accepts it; empty otherwise.
std::string ReadLine(const std::filesystem::path& file, const std::function<bool(const std::string&)>& usable) {
    auto text = Common::ReadFileText(file);
    if (!text) return {};
    // WriteLine ends the line with "\n", which must go before the length check; "\r" covers a file
    // saved with Windows line ends.
    std::string line = *text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return usable(line) ? line : std::string();
}

// The value still serves this run when it cannot be kept.
bool WriteLine(const std::filesystem::path& file, const std::string& line, const char* what) {
    // `what` goes into the log, so pass a description there and not the value.
    try {
        Common::WriteFileAtomic(file, line + "\n");
        return true;
    } catch (const std::exception& e) {
        Common::LogWrite(Common::LogLevel::Error, std::string("cannot keep the ") + what + ": " + e.what());
        return false;
    }
}

// Must accept exactly what NewInstallId makes, or a new id would be made on each run.
bool IsInstallId(const std::string& text) {
    if (text.size() != kDigits) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool IsToken(const std::string& text) {
    if (text.size() < 32 || text.size() > 128) return false;
    // The char is unsigned because std::isalnum is undefined for negative values.
    for (unsigned char c : text)
        if (!std::isalnum(c)) return false;
    return true;
}

std::string NewInstallId() {
    std::string id;
    // Four rounds of eight digits give the 32. The zero padding keeps the length fixed: 0x2a
    // becomes "0000002a". `part` has a ninth char for the terminating null.
    for (std::size_t i = 0; i < kDigits / 8; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", Common::UnpredictableUInt32());
        id += part;
    }
    return id;
}
}  // namespace

std::string InstallId() {
    const auto file = DataFile("InstallId.txt");
    if (std::string id = ReadLine(file, IsInstallId); !id.empty()) return id;
    std::string id = NewInstallId();
    // The next run makes another when this one cannot be kept.
    WriteLine(file, id, "install id");
    return id;
}

std::string AccountToken() { return ReadLine(DataFile("AccountToken.txt"), IsToken); }

bool IsAccountToken(const std::string& text) { return IsToken(text); }

bool KeepAccountToken(const std::string& token) {
    // Checked before the file is touched, so a refused text leaves the earlier token in place.
    if (!IsToken(token)) return false;
    const auto file = DataFile("AccountToken.txt");
    if (!WriteLine(file, token, "account token")) return false;
    // With an error_code the call does not throw, and a token already stored still counts as kept.
    std::error_code ignored;
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 ignored);
    return true;
}

}  // namespace Varnok::Client
