/*
 * Puts a hook in front of the log's current sink. Every line goes first to the earlier sink, or to
 * standard error if there was none; an error with a trace is then made into box text and posted to
 * the engine, so the box opens outside the logging call. The install state, the earlier sink and
 * the showing flag are shared by the hook, Show and the two install functions.
 */
#include "client/ErrorLogHook.h"

#include <cstdio>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace Varnok::Client {
namespace {

constexpr std::size_t kMaxCharacters = 800;

bool installed = false;
bool showing = false;  // an error while showing the box is not shown again
Common::LogHook previous;

// Counts UTF-8 lead bytes, so the cut falls between characters: with count 2, "aéb" meets its
// third lead byte at index 3 and keeps the first three bytes.
std::string FirstCharacters(const std::string& utf8, std::size_t count, bool& cut) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
        if (chars++ == count) {
            cut = true;
            return utf8.substr(0, i);
        }
    }
    cut = false;
    return utf8;
}

void Show(const std::string& text) {
    // Runs from the engine's queue, when the client core may already be gone.
    if (showing || !ClientCore::HasInstance()) return;
    showing = true;
    GameHelper::ShowErrorMessageBox(text);
    showing = false;
}

}  // namespace

std::string ErrorBoxText(const std::string& message, const std::string& stackTrace) {
    bool cut = false;
    std::string text = FirstCharacters(message + "\n" + std::string(30, '#') + "\n" + stackTrace, kMaxCharacters, cut);
    if (cut) text += ".....";
    std::string out;
    for (char c : text) {
        if (c == ' ') out += "\u00A0";
        else out += c;
    }
    return out;
}

void InstallErrorLogHook() {
    if (installed) return;
    installed = true;
    previous = Common::SetLogHook([](Common::LogLevel level, const std::string& message, const std::string& trace) {
        if (previous) {
            previous(level, message, trace);
        } else {
            // The platform's own sink: standard error.
            const char* tag = level == Common::LogLevel::Error ? "error: " : level == Common::LogLevel::Warning ? "warning: " : "";
            std::fprintf(stderr, "%s%s\n", tag, message.c_str());
        }
        // An error logged while the box is being built must stop here: once posted, it would run
        // after the flag is cleared and open another box.
        if (level != Common::LogLevel::Error || trace.empty() || showing) return;
        if (auto* engine = Engine::Engine::TryGet()) {
            const std::string text = ErrorBoxText(message, trace);
            engine->Post([text] { Show(text); });
        }
    });
}

void UninstallErrorLogHook() {
    if (!installed) return;
    installed = false;
    Common::SetLogHook(previous);
    previous = nullptr;
}

}  // namespace Varnok::Client
