#include "platform/base/Files.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/base/Log.h"

namespace Varnok::Common {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempMark = ".tmp-";

[[noreturn]] void Fail(int err, const std::string& what, const fs::path& path) {
    throw std::system_error(err, std::generic_category(), what + " " + path.string());
}

// A descriptor closed on every way out of its scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now, reporting the failure (a failed close can mean lost data).
    int Close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// "<name>.tmp-<pid>-<random>" beside the target: the pid lets a later start tell a crashed
// writer's leftovers from a running one's.
fs::path TempPathFor(const fs::path& path) {
    static std::mt19937_64 rng{std::random_device{}()};
    fs::path tmp = path;
    tmp += std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(rng());
    return tmp;
}

// The pid of a temporary file's writer, or nothing when the name is not one of ours.
std::optional<pid_t> TempFileWriter(const std::string& name) {
    const auto mark = name.rfind(kTempMark);
    if (mark == std::string::npos || mark == 0) return std::nullopt;
    const std::string rest = name.substr(mark + kTempMark.size());
    const auto dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == rest.size()) return std::nullopt;
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (i != dash && (rest[i] < '0' || rest[i] > '9')) return std::nullopt;
    try {
        return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool ProcessRuns(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

// Opens a fresh temporary file exclusively (never an existing file or a link planted there).
int OpenTemp(const fs::path& path, fs::path& tmp) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        tmp = TempPathFor(path);
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

void WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "write");
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

void SyncFolder(const fs::path& folder) {
    Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0 || ::fsync(dir.Get()) != 0 || dir.Close() != 0) Fail(errno, "cannot sync the folder of", folder);
}

// Puts the current file aside as its backup, in one rename, so that some complete copy exists at
// every moment. A failure costs the backup only, never the write.
//
// Between that rename and the one that puts the new file in place, the file and its backup are
// two names of one file; a program ended there leaves them so. The backup then already holds the
// file, and a rename between two names of one file does nothing and would leave the link made
// here behind, so such a backup is kept as it is.
void KeepBackup(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(path, ec))) return;
    const fs::path backup = BackupPath(path);
    if (fs::equivalent(path, backup, ec) && !ec) return;
    const fs::path tmp = TempPathFor(path);
    if (::link(path.c_str(), tmp.c_str()) != 0) {
        fs::copy_file(path, tmp, ec);
        if (ec) {
            LogWrite(LogLevel::Error, "cannot keep a backup of " + path.string() + ": " + ec.message());
            return;
        }
    }
    if (::rename(tmp.c_str(), backup.c_str()) != 0) LogWrite(LogLevel::Error, "cannot keep a backup of " + path.string());
    ::unlink(tmp.c_str());  // gone after a rename that moved it; left after one that did nothing
}

}  // namespace

std::optional<std::string> ReadFileText(const fs::path& path) {
    // One read of the whole file into a buffer of its size (a stream read goes a character at a
    // time, which made the save and the tables slow to load).
    // Not blocking: a pipe or device in the file's place is refused, not waited on.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0) return std::nullopt;
    struct stat info{};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::string text;
    text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t have = 0;
    for (;;) {
        // A file that grew since fstat is read to its end all the same.
        if (have == text.size()) text.resize(text.size() + 4096);
        const ssize_t n = ::read(fd.Get(), text.data() + have, text.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    text.resize(have);
    return text;
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const fs::path& path) {
    auto text = ReadFileText(path);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

fs::path BackupPath(const fs::path& path) {
    fs::path bak = path;
    bak += ".bak";
    return bak;
}

void WriteFileAtomic(const fs::path& path, std::string_view data, WriteOptions options) {
    const fs::path folder = path.parent_path();
    if (!folder.empty()) fs::create_directories(folder);
    fs::path tmp;
    Descriptor fd(OpenTemp(path, tmp));
    if (fd.Get() < 0) Fail(errno, "cannot write", path);
    try {
        WriteAll(fd.Get(), data);
        if (::fsync(fd.Get()) != 0 || fd.Close() != 0) throw std::system_error(errno, std::generic_category(), "sync");
    } catch (const std::system_error& e) {
        ::unlink(tmp.c_str());
        Fail(e.code().value(), "cannot write", path);
    }
    if (options.keepBackup) KeepBackup(path);
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        Fail(err, "cannot replace", path);
    }
    SyncFolder(folder);
}

std::optional<std::string> ReadFileOrBackup(const fs::path& path, const std::function<bool(const std::string&)>& usable,
                                            bool* fromBackup) {
    if (fromBackup) *fromBackup = false;
    if (auto text = ReadFileText(path); text && usable(*text)) return text;
    if (auto text = ReadFileText(BackupPath(path)); text && usable(*text)) {
        if (fromBackup) *fromBackup = true;
        return text;
    }
    return std::nullopt;
}

std::size_t RemoveStaleTempFiles(const fs::path& folder) {
    std::size_t removed = 0;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (it.depth() > 8) it.disable_recursion_pending();
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        auto writer = TempFileWriter(it->path().filename().string());
        if (!writer || ProcessRuns(*writer)) continue;
        if (fs::remove(it->path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace Varnok::Common
