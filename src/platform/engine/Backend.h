// What the engine asks of a backend: a window and its drawing, text measurement and drawing,
// input events, audio, the clipboard, links, quitting and the application's notices. The headless
// backend answers with a virtual clock and fixed font metrics; the SDL backend with a real window.
// No backend type reaches the rest of the engine or the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace Varnok::Engine {

// A loaded picture, owned by the backend that made it.
class Texture {
public:
    virtual ~Texture() = default;
    int width = 0;
    int height = 0;
};

// Drawing in window pixels, origin at the top-left corner.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual Vec2 OutputSize() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    // Later drawing is cut to the rectangle (none: the whole window).
    virtual void SetClip(const Rect* clip) = 0;
    virtual void FillRect(const Rect& r, Color c) = 0;
    virtual void DrawTexture(const Texture& t, const Rect& r, Color tint, bool grey) = 0;
    // A part of the picture (`source` in its pixels from the top-left corner; empty: all of it),
    // mirrored left to right when flipX is set.
    virtual void DrawTextureRegion(const Texture& t, const Rect& source, const Rect& r, Color tint, bool grey, bool flipX) {
        (void)source;
        (void)flipX;
        DrawTexture(t, r, tint, grey);
    }
    // One run of text on one line, its top-left corner at `topLeft`.
    virtual void DrawText(std::string_view utf8, float pixelSize, bool bold, Color c, Vec2 topLeft) = 0;
    virtual void EndFrame() = 0;
    virtual std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file) = 0;
    // Whether this renderer draws SVG documents (the icons of pictures that do not ship).
    virtual bool DrawsSvg() const { return false; }
    // An SVG document drawn as a picture `width` by `height` pixels; none when it cannot be drawn.
    virtual std::shared_ptr<Texture> RasterizeSvg(const std::string& /*svg*/, int /*width*/, int /*height*/) { return nullptr; }
};

// Sizes of text in the units it is given (a font size of 24 gives widths at 24 units a line).
class ITextMetrics {
public:
    virtual ~ITextMetrics() = default;
    virtual float Width(std::string_view utf8, float size, bool bold) = 0;
    virtual float LineHeight(float size) = 0;
};

class IAudio {
public:
    virtual ~IAudio() = default;
    // Music: one looping source.
    virtual void PlayMusic(const std::filesystem::path& file, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
    // A one-shot sound; returns a handle for StopSound.
    virtual int PlaySound(const std::filesystem::path& file, float volume) = 0;
    virtual void StopSound(int handle) = 0;
};

class IServices {
public:
    virtual ~IServices() = default;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual std::string GetClipboard() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    // Text entry (with the input method's composition) starts while an input field is selected;
    // the rectangle is where the candidate window may go (window pixels).
    virtual void StartTextInput(const Rect& where) = 0;
    virtual void StopTextInput() = 0;
    // The pointer drawn from a picture file with its hot spot (pixels from the picture's top-left
    // corner); an empty path restores the system's own pointer.
    virtual void SetCursor(const std::filesystem::path& /*picture*/, Vec2 /*hotspot*/) {}
};

enum class Key : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    // Printable keys use their lower-case character code.
    Delete = 127,
    Left = 1000,
    Right,
    Up,
    Down,
    Home,
    End,
    F1 = 1100,
};

struct InputEvent {
    enum class Type {
        PointerMove,
        PointerDown,
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        TextInput,    // committed text
        TextEditing,  // the input method's composition (empty: none)
        Resized,
        Pause,   // the application went to the background (minimised)
        Resume,  // it came back
        Quit,
    };
    Type type = Type::PointerMove;
    Vec2 position;  // window pixels, origin at the top-left corner
    int button = 0;
    Vec2 wheel;
    Key key = Key::None;
    std::string text;
    int cursor = 0;
};

// The whole backend, as the engine holds it.
class IBackend {
public:
    static InputEvent Input(InputEvent::Type type, Vec2 position = {}, int button = 0) {
        InputEvent e;
        e.type = type;
        e.position = position;
        e.button = button;
        return e;
    }
    virtual ~IBackend() = default;
    virtual std::string Name() const = 0;
    virtual IRenderer& Renderer() = 0;
    virtual ITextMetrics& Text() = 0;
    virtual IAudio& Audio() = 0;
    virtual IServices& Services() = 0;
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // Seconds on the backend's monotonic clock (virtual for the headless backend).
    virtual double Now() = 0;
    // Waits for the next frame (the headless backend advances its virtual clock instead).
    virtual void WaitFrame() = 0;
    // The next frame is also written to this PNG file, where the backend draws pixels; whether
    // the last one asked for was written.
    // An input event handed in as if the device had sent it (a test's driver); polled next.
    // Points are window pixels from the top-left corner.
    virtual void Inject(InputEvent /*event*/) {}
    void PointerMove(Vec2 p) { Inject(Input(InputEvent::Type::PointerMove, p)); }
    void PointerDown(Vec2 p, int button = 0) { Inject(Input(InputEvent::Type::PointerDown, p, button)); }
    void PointerUp(Vec2 p, int button = 0) { Inject(Input(InputEvent::Type::PointerUp, p, button)); }
    void PressKey(Key k) {
        InputEvent e = Input(InputEvent::Type::KeyDown);
        e.key = k;
        Inject(e);
        e.type = InputEvent::Type::KeyUp;
        Inject(e);
    }
    void TypeText(const std::string& text) {
        InputEvent e = Input(InputEvent::Type::TextInput);
        e.text = text;
        Inject(e);
    }
    void Compose(const std::string& text, int cursor = 0) {
        InputEvent e = Input(InputEvent::Type::TextEditing);
        e.text = text;
        e.cursor = cursor;
        Inject(e);
    }
    virtual void RequestScreenshot(const std::filesystem::path& /*file*/) {}
    virtual bool lastScreenshotOk() const { return false; }
};

}  // namespace Varnok::Engine
