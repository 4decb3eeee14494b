/*
 * Swaps process-wide state for the length of a test and puts the old state back on destruction:
 * the log hook in LogCapture, the persistent data path in TempDataDir. Two guards of one kind must
 * end in the reverse order of their creation, as each restores what it found.
 */
#include "support/TestSupport.h"

#include <fstream>
#include <unistd.h>

#include "platform/base/Paths.h"
#include "platform/base/Preferences.h"
#include "platform/base/Settings.h"

namespace Varnok::Testing {

LogCapture::LogCapture() {
    // The hook holds `this`, so the object must stay where it was built; the replaced hook is not
    // called meanwhile.
    previous_ = Common::SetLogHook([this](Common::LogLevel level, const std::string& message, const std::string&) {
        lines_.push_back({level, message});
    });
}

LogCapture::~LogCapture() { Common::SetLogHook(std::move(previous_)); }

bool LogCapture::Contains(const std::string& piece) const {
    for (const auto& l : lines_)
        if (l.message.find(piece) != std::string::npos) return true;
    return false;
}

TempDataDir::TempDataDir() : previous_(Common::PersistentDataPath()) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "varnok-data-XXXXXX").string();
    path_ = ::mkdtemp(tmpl.data());
    Common::SetPersistentDataPath(path_);
    // Reloaded after the path changes, here and in the destructor, so that no values of the other
    // folder remain.
    Common::Settings::Reload();
    Common::Preferences::Reload();
}

TempDataDir::~TempDataDir() {
    Common::SetPersistentDataPath(previous_);
    Common::Settings::Reload();
    Common::Preferences::Reload();
    // With an error code a failed removal doesn't throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempDataDir::Write(const std::string& relativePath, const std::string& text) const {
    std::filesystem::path p = path_ / relativePath;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

std::vector<std::string> PrintedLines(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::vector<std::string> lines;
    // A line of 4096 bytes or more comes back as several entries.
    char buf[4096];
    while (std::fgets(buf, sizeof buf, f)) {
        std::string line(buf);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace Varnok::Testing
