/*
 * Keeps in memory what would otherwise go to a screen, a speaker or a pointer, and lets code
 * supply the input. Drawing calls add to a list that BeginFrame empties, so it holds the current
 * or latest frame, while the sound, pointer and log lists grow for the object's whole life. Input
 * waits in a queue until PollEvents moves it out, and a resize takes effect only at that point.
 * Textures carry a size and no pixels.
 */
#include "platform/engine/headless/HeadlessBackend.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "platform/engine/RichText.h"

namespace Varnok::Engine {

namespace {
class HeadlessTexture : public Texture {};

// The size of a PNG from its header; other pictures count as 64 by 64.
std::pair<int, int> PictureSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The 24 bytes reach to the end of the width and height, which start at bytes 16 and 20. A
    // missing or shorter file fails the read and falls through to 64 by 64.
    unsigned char h[24] = {};
    if (in.read(reinterpret_cast<char*>(h), 24) && h[1] == 'P' && h[2] == 'N' && h[3] == 'G') {
        // PNG numbers are big-endian: bytes 0, 0, 1, 44 give 256 + 44 = 300.
        auto be = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
        return {be(16), be(20)};
    }
    return {64, 64};
}
}  // namespace

HeadlessBackend::HeadlessBackend(Vec2 windowSize, double frameSeconds, bool captureLog)
    : size_(windowSize), frameSeconds_(frameSeconds), capturing_(captureLog) {
    // The hook keeps this object's address, so the object must stay where it is until the
    // destructor has put the old hook back.
    if (capturing_)
        previousHook_ = Common::SetLogHook([this](Common::LogLevel level, const std::string& m, const std::string& t) {
            log_.push_back({level, m, t});
            // A hook installed before (a test's own capture) still hears every line.
            if (previousHook_) previousHook_(level, m, t);
        });
}

HeadlessBackend::~HeadlessBackend() {
    // With several capturing backends, the last one made must go first, as each puts back the hook
    // it found.
    if (capturing_) Common::SetLogHook(previousHook_);
}

bool HeadlessBackend::LogContains(const std::string& piece) const {
    for (auto& l : log_)
        if (l.message.find(piece) != std::string::npos || l.trace.find(piece) != std::string::npos) return true;
    return false;
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
    for (auto& e : queued_) {
        // The size is read before the move below, which may empty the event.
        if (e.type == InputEvent::Type::Resized) size_ = e.position;
        out.push_back(std::move(e));
    }
    queued_.clear();
}

void HeadlessBackend::BeginFrame(Color) { lastFrame_.clear(); }

void HeadlessBackend::SetClip(const Rect*) {}

void HeadlessBackend::FillRect(const Rect& r, Color c) {
    if (recordDrawing) lastFrame_.push_back({DrawCommand::Fill, r, c, {}, false});
}

void HeadlessBackend::DrawTexture(const Texture& t, const Rect& r, Color tint, bool grey) {
    if (recordDrawing) lastFrame_.push_back({DrawCommand::Picture, r, tint, std::to_string(t.width) + "x" + std::to_string(t.height), grey});
}

void HeadlessBackend::DrawText(std::string_view utf8, float pixelSize, bool, Color c, Vec2 topLeft) {
    // The words "ab" at size 20 are recorded as 20 wide and 25 high.
    if (recordDrawing) lastFrame_.push_back({DrawCommand::Words, {topLeft.x, topLeft.y, Width(utf8, pixelSize, false), LineHeight(pixelSize)}, c, std::string(utf8), false});
}

void HeadlessBackend::DrawTextureRegion(const Texture& t, const Rect& source, const Rect& r, Color tint, bool grey, bool flipX) {
    if (!recordDrawing) return;
    // A source without area stands for the whole texture.
    bool part = source.w > 0 && source.h > 0;
    std::string size = part ? std::to_string(std::lround(source.w)) + "x" + std::to_string(std::lround(source.h))
                            : std::to_string(t.width) + "x" + std::to_string(t.height);
    lastFrame_.push_back({DrawCommand::Picture, r, tint, size + (flipX ? " mirrored" : ""), grey});
}

std::shared_ptr<Texture> HeadlessBackend::RasterizeSvg(const std::string& svg, int width, int height) {
    // Searching back from position 0 tests the start only, so a leading space or XML declaration
    // gives null.
    if (!drawsSvg || svg.rfind("<svg", 0) != 0) return nullptr;
    ++svgDrawn;
    auto t = std::make_shared<HeadlessTexture>();
    t->width = width;
    t->height = height;
    return t;
}

std::shared_ptr<Texture> HeadlessBackend::LoadTexture(const std::filesystem::path& file) {
    auto t = std::make_shared<HeadlessTexture>();
    // A missing file still gives a texture, 64 by 64, never null.
    auto [w, h] = PictureSize(file);
    t->width = w;
    t->height = h;
    return t;
}

float HeadlessBackend::Width(std::string_view utf8, float size, bool) {
    float w = 0;
    for (auto& cp : SplitCodepoints(utf8)) w += IsWide(cp) ? size : size * 0.5f;
    return w;
}

void HeadlessBackend::PlayMusic(const std::filesystem::path& file, float volume) {
    music = file.stem().string();
    musicVolume = volume;
    audioLog.push_back("music " + music);
}

void HeadlessBackend::StopMusic() {
    audioLog.push_back("stop music");
    music.clear();
}

int HeadlessBackend::PlaySound(const std::filesystem::path& file, float) {
    audioLog.push_back("sound " + file.stem().string());
    // Handles start at 1 and go up by one with each sound.
    return ++nextSound_;
}

void HeadlessBackend::StopSound(int) {}

void HeadlessBackend::SetCursor(const std::filesystem::path& picture, Vec2 hotspot) {
    cursor = picture.empty() ? std::string() : picture.stem().string();
    // A picture hand.png with hotspot (3.6, 2) is logged as "hand 4,2".
    cursorLog.push_back(cursor.empty() ? std::string("system")
                                       : cursor + " " + std::to_string(std::lround(hotspot.x)) + "," + std::to_string(std::lround(hotspot.y)));
}

namespace {
InputEvent Event(InputEvent::Type type, Vec2 position = {}, int button = 0) {
    InputEvent e;
    e.type = type;
    e.position = position;
    e.button = button;
    return e;
}
}  // namespace

void HeadlessBackend::Resize(Vec2 size) { Queue(Event(InputEvent::Type::Resized, size)); }
void HeadlessBackend::SendPause(bool paused) { Queue(Event(paused ? InputEvent::Type::Pause : InputEvent::Type::Resume)); }
void HeadlessBackend::SendQuit() { Queue(Event(InputEvent::Type::Quit)); }

}  // namespace Varnok::Engine
