// The headless backend: no window, a virtual clock that moves one frame per WaitFrame, fixed font
// metrics (a Chinese character is as wide as the font size, any other character half as wide),
// input handed in by code, and everything the game asked of the machine (sounds, clipboard,
// links, log lines, drawing) recorded for tests to read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/Backend.h"

namespace Varnok::Engine {

class HeadlessBackend : public IBackend, public IRenderer, public ITextMetrics, public IAudio, public IServices {
public:
    explicit HeadlessBackend(Vec2 windowSize = {1280, 720}, double frameSeconds = 1.0 / 60, bool captureLog = true);
    ~HeadlessBackend() override;

    // IBackend
    std::string Name() const override { return "headless"; }
    IRenderer& Renderer() override { return *this; }
    ITextMetrics& Text() override { return *this; }
    IAudio& Audio() override { return *this; }
    IServices& Services() override { return *this; }
    void PollEvents(std::vector<InputEvent>& out) override;
    double Now() override { return clock_; }
    void WaitFrame() override { clock_ += frameSeconds_; }

    // IRenderer
    Vec2 OutputSize() const override { return size_; }
    void BeginFrame(Color clear) override;
    void SetClip(const Rect* clip) override;
    void FillRect(const Rect& r, Color c) override;
    void DrawTexture(const Texture& t, const Rect& r, Color tint, bool grey) override;
    // Recorded as a picture whose text is the part's size ("32x32") and " mirrored" when flipped.
    void DrawTextureRegion(const Texture& t, const Rect& source, const Rect& r, Color tint, bool grey, bool flipX) override;
    void DrawText(std::string_view utf8, float pixelSize, bool bold, Color c, Vec2 topLeft) override;
    void EndFrame() override { ++frames_; }
    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file) override;
    // Off unless a test turns it on, so that what a screen shows does not hang on whether the
    // icon set is installed; on, each drawn icon is a picture of the asked size, counted in svgDrawn.
    bool DrawsSvg() const override { return drawsSvg; }
    std::shared_ptr<Texture> RasterizeSvg(const std::string& svg, int width, int height) override;

    // ITextMetrics
    float Width(std::string_view utf8, float size, bool bold) override;
    float LineHeight(float size) override { return size * 1.25f; }

    // IAudio
    void PlayMusic(const std::filesystem::path& file, float volume) override;
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void StopMusic() override;
    int PlaySound(const std::filesystem::path& file, float volume) override;
    void StopSound(int handle) override;

    // IServices
    void SetClipboard(const std::string& text) override { clipboard = text; }
    std::string GetClipboard() override { return clipboard; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void StartTextInput(const Rect&) override { textInputActive = true; }
    void StopTextInput() override { textInputActive = false; }
    void SetCursor(const std::filesystem::path& picture, Vec2 hotspot) override;

    // Input, queued for the next frame. Points are window pixels from the top-left corner.
    void Queue(InputEvent ev) { queued_.push_back(std::move(ev)); }
    void Inject(InputEvent ev) override { Queue(std::move(ev)); }
    void Resize(Vec2 size);
    void SendPause(bool paused);
    void SendQuit();

    // What was recorded.
    struct DrawCommand {
        enum Kind { Fill, Picture, Words } kind;
        Rect rect;
        Color color;
        std::string text;  // the words, or the picture's size
        bool grey = false;
    };
    const std::vector<DrawCommand>& lastFrame() const { return lastFrame_; }
    int framesDrawn() const { return frames_; }
    struct LogLine {
        Common::LogLevel level;
        std::string message;
        std::string trace;
    };
    const std::vector<LogLine>& log() const { return log_; }
    bool LogContains(const std::string& piece) const;
    // Record drawing commands (off saves time in benchmarks).
    bool recordDrawing = true;
    bool drawsSvg = false;
    int svgDrawn = 0;

    std::string clipboard;
    std::vector<std::string> openedUrls;
    std::vector<std::string> audioLog;  // "music <file> <volume>", "sound <file>", "stop music" ...
    std::string music;
    float musicVolume = 0;
    bool textInputActive = false;
    // The pointer's picture (its file name without extension), empty for the system's own;
    // every change in order, as "<name> <x>,<y>" or "system".
    std::string cursor;
    std::vector<std::string> cursorLog;

private:
    Vec2 size_;
    double frameSeconds_;
    double clock_ = 0;
    int frames_ = 0;
    int nextSound_ = 0;
    std::vector<InputEvent> queued_;
    std::vector<DrawCommand> lastFrame_;
    std::vector<LogLine> log_;
    bool capturing_ = false;
    Common::LogHook previousHook_;
};

}  // namespace Varnok::Engine
