// Helpers shared by the tests.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace Varnok::Testing {

// Collects every log line written while it lives.
class LogCapture {
public:
    struct Line {
        Common::LogLevel level;
        std::string message;
    };
    LogCapture();
    ~LogCapture();
    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(const std::string& piece) const;

private:
    std::vector<Line> lines_;
    Common::LogHook previous_;
};

// A fresh empty folder that becomes the persistent data folder while it lives.
class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();
    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& relativePath, const std::string& text) const;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// The lines a command printed to a temporary file, from its start.
std::vector<std::string> PrintedLines(std::FILE* f);

}  // namespace Varnok::Testing
