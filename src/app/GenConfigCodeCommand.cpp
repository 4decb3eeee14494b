/*
 * Reads one row id, has ConfigUtils generate the editor code for that row and prints the resulting
 * texts. Errors go to stderr, and the sections are printed only after generation has succeeded, so
 * a refused description leaves no half-written code on stdout.
 */
#include "app/GenConfigCodeCommand.h"

#include <charconv>
#include <cstdio>
#include <exception>

#include "config/ConfigManager.h"
#include "config/ConfigTableConfig.h"
#include "config/ConfigUtils.h"

namespace Varnok::App {

namespace {

constexpr const char* kUsage = "usage: varnok --headless --gen-config-code ID";

// The three texts under their headings, each text written as it is (its "\r\n" line ends kept).
void PrintSection(const char* heading, const std::string& text) {
    std::printf("// ---- %s ----\n", heading);
    // Written by length and not through a format, so percent signs in the generated code come out
    // unchanged.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputs("\n", stdout);
}

}  // namespace

int GenConfigCodeCommand(const std::vector<std::string>& args) {
    int id = 0;
    if (args.size() != 1) {
        std::fprintf(stderr, "varnok: --gen-config-code takes one row id\n%s\n", kUsage);
        return 2;
    }
    const std::string& text = args[0];
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The number must fill the whole argument: "7" passes, "7a" stops at the letter and is
    // refused.
    if (ec != std::errc() || end != text.data() + text.size()) {
        std::fprintf(stderr, "varnok: not a row id: %s\n%s\n", text.c_str(), kUsage);
        return 2;
    }
    const auto* row = Config::GetConfig<Config::ConfigTableConfig>(id);
    if (!row) {
        std::fprintf(stderr, "varnok: no table description with id %d in ConfigTableConfig\n", id);
        return 1;
    }
    std::vector<std::string> code;
    try {
        code = Config::ConfigUtils::GenerateEditorEditWindowCode(*row);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varnok: table description %d: %s\n", id, e.what());
        return 1;
    }
    // The generator's result is read by position, so it must hold these three texts in this order.
    PrintSection("edit code", code[0]);
    PrintSection("declarations", code[1]);
    PrintSection("initialisations", code[2]);
    return 0;
}

}  // namespace Varnok::App
