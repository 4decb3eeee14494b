// The SDL2 backend: a resizable window drawn through SDL's renderer, text through SDL2_ttf with a
// Chinese font found on the system, music and sounds through SDL2_mixer, the clipboard, links,
// quitting, and minimise / restore as the application's pause and resume notices. With SDL's
// "offscreen" video driver it draws the same pixels with no display.
//
// No SDL type appears in this header: the rest of the engine and the game never see SDL.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Backend.h"

namespace Varnok::Engine {

struct SdlOptions {
    std::string title = "Varnok";
    int width = 1280;
    int height = 720;
    // A font file; empty: the first Chinese font found among the usual places.
    std::string fontPath;
    // "offscreen" draws with no display; empty: SDL's own choice.
    std::string videoDriver;
    bool vsync = true;
    // Drawing with no display and no sound device, as tests and benchmarks run.
    static SdlOptions Offscreen();
};

// The backend lives in the module "varnok-sdl.so" with SDL and its libraries, loaded by the first
// Create: a program that never opens a window never loads them. Its members are all virtual, so
// the programs reach them through the object alone.
class SdlBackend : public IBackend {
public:
    // None (with the reason in `error`) when SDL cannot start a window here, or the module is
    // missing.
    static std::unique_ptr<SdlBackend> Create(const SdlOptions& options, std::string* error = nullptr);
    // Create's work, inside the module.
    static std::unique_ptr<SdlBackend> Open(const SdlOptions& options, std::string* error);
    ~SdlBackend() override;

    std::string Name() const override { return "sdl"; }
    IRenderer& Renderer() override;
    ITextMetrics& Text() override;
    IAudio& Audio() override;
    IServices& Services() override;
    void PollEvents(std::vector<InputEvent>& out) override;
    double Now() override;
    void WaitFrame() override;

    // The next frame is also written to this PNG file (before it is shown).
    void Inject(InputEvent event) override;
    void RequestScreenshot(const std::filesystem::path& file) override;
    bool lastScreenshotOk() const override;
    // A pixel of the last captured frame (window pixels from the top-left corner).
    virtual Color CapturedPixel(int x, int y) const;
    // The font file in use, empty when none was found (texts are then not drawn).
    virtual const std::string& fontFile() const;

    struct Impl;

private:
    explicit SdlBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The Chinese font the SDL backend would use: the given path when it exists, else the first of
// the usual system places (WenQuanYi Micro Hei, Noto CJK); empty when none exists.
std::string FindCjkFont(const std::string& preferred = {});

// The module's entry: what Create calls (log lines go back through `log`).
using SdlModuleCreate = SdlBackend* (*)(const SdlOptions& options, std::string* error, void (*log)(int, const char*));
inline constexpr const char* kSdlModule = "varnok-sdl.so";
inline constexpr const char* kSdlModuleEntry = "VarnokSdlBackendCreate";

}  // namespace Varnok::Engine
