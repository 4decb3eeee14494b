/*
 * Opens a window through SDL, turns the engine's drawing, text, sound and service calls into SDL
 * calls, and turns SDL events into InputEvents. Open builds an Impl step by step; that one object
 * owns the window, renderer and caches and stands behind all four interfaces the backend hands
 * out. A frame runs from BeginFrame through the drawing calls to EndFrame, which takes a requested
 * screenshot, presents, and from time to time drops old text textures. A missing font or sound
 * device is logged and the rest goes on working.
 */
#include "platform/engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/base/Log.h"
#include "platform/engine/RichText.h"
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {
// The system's video, font, image and sound libraries keep a few allocations of their own until the
// process ends; they are not ours to free, so a sanitizer build's leak check does not count them.
#if defined(__SANITIZE_ADDRESS__)
using SystemLibraryScope = __lsan::ScopedDisabler;
#else
struct SystemLibraryScope {
    SystemLibraryScope() {}  // user-provided, so a scope of it is not an unused variable
};
#endif
}  // namespace

namespace Varnok::Engine {

namespace {

// The image, font and mixer libraries report through SDL's error text too, so this serves them
// all. Call it right after the failure, before another SDL call can replace the text.
void LogSdl(const std::string& what) { Common::LogWrite(Common::LogLevel::Warning, what + ": " + SDL_GetError()); }

// Values outside 0 to 1 are clamped first, since the cast to a byte would wrap them. 0.5 gives
// 127.5, which rounds to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

// Owns both SDL textures. They belong to the renderer, and SDL frees a renderer's textures along
// with it, so the last pointer to an SdlTexture must go before the backend does.
class SdlTexture : public Texture {
public:
    ~SdlTexture() override {
        if (colour) SDL_DestroyTexture(colour);
        if (grey) SDL_DestroyTexture(grey);
    }
    SDL_Texture* colour = nullptr;
    SDL_Texture* grey = nullptr;
};

// A copy of a surface in grey, for images drawn with the grey material.
SDL_Surface* GreyCopy(SDL_Surface* src) {
    // The conversion makes a new surface with bytes in the order R, G, B, A, so the source stays
    // unchanged and the loop can index channels directly. The caller frees the result.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, as a surface may pad them beyond w * 4 bytes.
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = row + x * 4;
            // Weighted by how bright each channel looks: pure red (255, 0, 0) becomes 76. Alpha,
            // p[3], is left alone, so the shape stays the same.
            auto l = static_cast<Uint8>(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]);
            p[0] = p[1] = p[2] = l;
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

Key MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_F1: return Key::F1;
        // SDL uses the ASCII code as the keycode of keys that print a character, so the A key
        // passes through as 97 (lowercase, whatever Shift does). What is left becomes None, and
        // PollEvents drops it.
        default: return k > 0 && k < 127 ? static_cast<Key>(k) : Key::None;
    }
}

}  // namespace

// The state behind SdlBackend, kept out of its header so that users of it need no SDL headers.
// Open fills the members one at a time, so the destructor has to cope with any of them still
// unset.
struct SdlBackend::Impl : public IRenderer, public ITextMetrics, public IAudio, public IServices {
    std::vector<InputEvent> injected;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool audioOpen = false;
    bool ttf = false;
    bool vsync = true;
    std::string fontFile;
    // Keyed by whole pixel size and boldness. A null entry records a font that failed to open.
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    struct Words {
        SDL_Texture* tex;
        int w, h;
        int64_t lastUsed;
    };
    // Rendered texts, keyed by text, pixel size and boldness. Colour is not in the key because it
    // is applied at each draw, so one texture serves a text in every colour.
    std::map<std::tuple<std::string, int, bool>, Words> words;
    Mix_Music* music = nullptr;
    // Sounds by path, kept loaded after their first use so that repeats do not read the disk.
    std::map<std::string, Mix_Chunk*> chunks;
    // Not empty means a screenshot is due at the next EndFrame.
    std::filesystem::path screenshotFile;
    bool screenshotOk = false;
    // The pixels of the last capture, kept after saving for CapturedPixel to read.
    SDL_Surface* captured = nullptr;
    int64_t frame = 0;
    // Performance counter at the end of the last WaitFrame; 0 before the first one.
    Uint64 lastWait = 0;
    bool minimised = false;
    SDL_Cursor* cursor = nullptr;

    ~Impl() override {
        // The order below matters: textures go before the renderer, the renderer before its
        // window, fonts before TTF_Quit, and music and chunks before the mixer closes. SDL_Quit
        // comes last because the others build on it.
        SystemLibraryScope systemLibraries;
        for (auto& [k, w] : words) SDL_DestroyTexture(w.tex);
        for (auto& [k, f] : fonts) TTF_CloseFont(f);
        if (music) Mix_FreeMusic(music);
        for (auto& [k, c] : chunks) Mix_FreeChunk(c);
        if (audioOpen) Mix_CloseAudio();
        if (captured) SDL_FreeSurface(captured);
        FreeCursor();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (ttf) TTF_Quit();
        IMG_Quit();
        Mix_Quit();
        SDL_Quit();
    }

    // --- IRenderer ---
    Vec2 OutputSize() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    void BeginFrame(Color c) override {
        ++frame;
        // Lets FillRect honour the alpha of its colour. The clear itself does not blend; it
        // overwrites the whole target.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, Byte(c.r), Byte(c.g), Byte(c.b), 255);
        SDL_RenderClear(renderer);
    }
    void SetClip(const Rect* r) override {
        // Null lifts the clip.
        if (!r) {
            SDL_RenderSetClipRect(renderer, nullptr);
            return;
        }
        // SDL clips in whole pixels: x = 10.4 and w = 20.2 become 10 and 21.
        SDL_Rect c{static_cast<int>(std::floor(r->x)), static_cast<int>(std::floor(r->y)), static_cast<int>(std::ceil(r->w)),
                   static_cast<int>(std::ceil(r->h))};
        SDL_RenderSetClipRect(renderer, &c);
    }
    void FillRect(const Rect& r, Color c) override {
        SDL_SetRenderDrawColor(renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
        SDL_FRect f{r.x, r.y, r.w, r.h};
        SDL_RenderFillRectF(renderer, &f);
    }
    // The texture to draw (its grey copy when asked and there is one), tinted; none when it has no picture.
    static SDL_Texture* Tinted(const Texture& t, Color tint, bool grey) {
        // The cast is unchecked, so only textures made by this backend may be passed in.
        auto& st = static_cast<const SdlTexture&>(t);
        SDL_Texture* tex = grey && st.grey ? st.grey : st.colour;
        if (!tex) return nullptr;
        // Colour and alpha stay set on an SDL texture, so they are written before every draw;
        // otherwise the last user's tint would show.
        SDL_SetTextureColorMod(tex, Byte(tint.r), Byte(tint.g), Byte(tint.b));
        SDL_SetTextureAlphaMod(tex, Byte(tint.a));
        return tex;
    }
    void DrawTexture(const Texture& t, const Rect& r, Color tint, bool grey) override {
        SDL_Texture* tex = Tinted(t, tint, grey);
        if (!tex) return;
        SDL_FRect f{r.x, r.y, r.w, r.h};
        SDL_RenderCopyF(renderer, tex, nullptr, &f);
    }
    void DrawTextureRegion(const Texture& t, const Rect& source, const Rect& r, Color tint, bool grey, bool flipX) override {
        // With no part and no mirroring this is a plain draw. A mirrored whole texture goes on
        // below, where a null source stands for all of it.
        if (!flipX && (source.w <= 0 || source.h <= 0)) return DrawTexture(t, r, tint, grey);
        SDL_Texture* tex = Tinted(t, tint, grey);
        if (!tex) return;
        SDL_FRect f{r.x, r.y, r.w, r.h};
        SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.w), static_cast<int>(source.h)};
        bool part = source.w > 0 && source.h > 0;
        SDL_RenderCopyExF(renderer, tex, part ? &src : nullptr, &f, 0, nullptr, flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    void DrawText(std::string_view utf8, float pixelSize, bool bold, Color c, Vec2 topLeft) override {
        // Fonts open at whole sizes: 17.6 becomes 18, and anything below 1 becomes 1.
        int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
        TTF_Font* font = Font(size, bold);
        if (!font || utf8.empty()) return;
        auto key = std::make_tuple(std::string(utf8), size, bold);
        auto it = words.find(key);
        if (it == words.end()) {
            // Rendered in white, because the colour applied at draw time multiplies the texels and
            // white takes on any colour exactly. The key's own string is used since a string_view
            // need not end in a zero byte.
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255});
            if (!s) return;
            SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, s);
            // The size is copied out here because the surface is freed before the entry is made.
            int w = s->w, h = s->h;
            SDL_FreeSurface(s);
            if (!tex) return;
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            it = words.emplace(key, Words{tex, w, h, frame}).first;
        }
        // Marks the text as in use, which keeps it from the clean-up in EndFrame.
        it->second.lastUsed = frame;
        SDL_SetTextureColorMod(it->second.tex, Byte(c.r), Byte(c.g), Byte(c.b));
        SDL_SetTextureAlphaMod(it->second.tex, Byte(c.a));
        // Placed on whole pixels and drawn at its own size, so that glyph edges are not blurred by
        // resampling.
        SDL_FRect f{std::round(topLeft.x), std::round(topLeft.y), static_cast<float>(it->second.w), static_cast<float>(it->second.h)};
        SDL_RenderCopyF(renderer, it->second.tex, nullptr, &f);
    }
    void EndFrame() override {
        // Must come before the present, after which the contents of the back buffer are no longer
        // defined.
        if (!screenshotFile.empty()) Capture();
        SDL_RenderPresent(renderer);
        // Texts not drawn for a while are let go, so that changing numbers do not pile up.
        if (frame % 120 == 0)
            for (auto it = words.begin(); it != words.end();) {
                // A text last drawn in frame 100 has an age of 20 at frame 120 and stays; at frame
                // 240 its age is 140 and it goes. erase returns the next entry, so the loop steps
                // forward only when nothing was removed.
                if (frame - it->second.lastUsed > 120) {
                    SDL_DestroyTexture(it->second.tex);
                    it = words.erase(it);
                } else {
                    ++it;
                }
            }
    }
    void Capture() {
        Vec2 size = OutputSize();
        int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
        if (captured) SDL_FreeSurface(captured);
        captured = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        // The surface and the read use the same RGBA32 format, which is what lets CapturedPixel
        // take four bytes per pixel in R, G, B, A order.
        screenshotOk = captured && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, captured->pixels, captured->pitch) == 0;
        if (screenshotOk) {
            std::error_code ec;
            // An error here is not reported by itself; if the folder is missing, the save below
            // fails and is logged.
            std::filesystem::create_directories(screenshotFile.parent_path(), ec);
            SystemLibraryScope systemLibraries;
            screenshotOk = IMG_SavePNG(captured, screenshotFile.c_str()) == 0;
        }
        if (!screenshotOk) LogSdl("screenshot " + screenshotFile.string());
        // Cleared after a failure too, so each request gets one try rather than one every frame.
        screenshotFile.clear();
    }
    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file) override {
        SDL_Surface* s = IMG_Load(file.c_str());
        if (!s) {
            LogSdl("picture " + file.string());
            return nullptr;
        }
        return FromSurface(s);
    }
    bool DrawsSvg() const override { return true; }
    std::shared_ptr<Texture> RasterizeSvg(const std::string& svg, int width, int height) override {
        // Reads straight from the string's memory without a copy, so it must be closed before svg
        // goes away. The SVG loader does not close it, hence the close below on success and
        // failure alike.
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!s) {
            LogSdl("icon");
            return nullptr;
        }
        auto t = FromSurface(s);
        // Drawn at a size step a few pixels off its own: smoothed, not dropped rows.
        for (SDL_Texture* x : {static_cast<SdlTexture&>(*t).colour, static_cast<SdlTexture&>(*t).grey})
            if (x) SDL_SetTextureScaleMode(x, SDL_ScaleModeLinear);
        return t;
    }
    // A texture of the surface and its grey copy; the surface is freed.
    std::shared_ptr<Texture> FromSurface(SDL_Surface* s) {
        auto t = std::make_shared<SdlTexture>();
        t->width = s->w;
        t->height = s->h;
        // If this fails the texture keeps its size but has no picture, and Tinted makes the
        // drawing calls skip it. Without a grey copy, grey drawing falls back to the coloured one.
        t->colour = SDL_CreateTextureFromSurface(renderer, s);
        if (SDL_Surface* g = GreyCopy(s)) {
            t->grey = SDL_CreateTextureFromSurface(renderer, g);
            SDL_FreeSurface(g);
        }
        SDL_FreeSurface(s);
        // Both need blending set, or transparent parts would be drawn opaque.
        for (SDL_Texture* x : {t->colour, t->grey})
            if (x) SDL_SetTextureBlendMode(x, SDL_BLENDMODE_BLEND);
        return t;
    }

    // --- ITextMetrics ---
    TTF_Font* Font(int size, bool bold) {
        // Null tells the callers to do without: DrawText draws nothing, and Width and LineHeight
        // use fixed proportions.
        if (!ttf || fontFile.empty()) return nullptr;
        auto key = std::make_pair(size, bold);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        SystemLibraryScope systemLibraries;
        TTF_Font* f = TTF_OpenFont(fontFile.c_str(), size);
        if (f && bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        if (!f) LogSdl("font " + fontFile);
        // A failure is stored as well, so a font that will not open is tried and logged once per
        // size and style, not at every text.
        fonts[key] = f;
        return f;
    }
    float Width(std::string_view utf8, float size, bool bold) override {
        int s = std::max(1, static_cast<int>(std::lround(size)));
        TTF_Font* f = Font(s, bold);
        // The same rule as the headless backend: wide characters take the full size, others half.
        if (!f) {
            float w = 0;
            for (auto& cp : SplitCodepoints(utf8)) w += IsWide(cp) ? size : size * 0.5f;
            return w;
        }
        int w = 0, h = 0;
        TTF_SizeUTF8(f, std::string(utf8).c_str(), &w, &h);
        // Scales the measure from the opened size back to the asked one. For size 17.6 the font
        // opens at 18; a measured 90 becomes 90 * 17.6 / 18 = 88.
        return static_cast<float>(w) * size / static_cast<float>(s);
    }
    float LineHeight(float size) override {
        int s = std::max(1, static_cast<int>(std::lround(size)));
        TTF_Font* f = Font(s, false);
        return f ? static_cast<float>(TTF_FontLineSkip(f)) * size / static_cast<float>(s) : size * 1.25f;
    }

    // --- IAudio ---
    void PlayMusic(const std::filesystem::path& file, float volume) override {
        if (!audioOpen) return;
        // The old piece is stopped and freed first, so if the new file fails to load there is
        // silence.
        StopMusic();
        music = Mix_LoadMUS(file.c_str());
        if (!music) {
            LogSdl("music " + file.string());
            return;
        }
        Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
        // -1 repeats the piece until it is stopped.
        Mix_PlayMusic(music, -1);
    }
    void SetMusicVolume(float volume) override {
        if (audioOpen) Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    }
    void StopMusic() override {
        // Also covers a closed sound device, as PlayMusic loads nothing without one.
        if (!music) return;
        // Playback is halted before the music it reads from is freed.
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        music = nullptr;
    }
    int PlaySound(const std::filesystem::path& file, float volume) override {
        if (!audioOpen) return -1;
        // A reference into the map: the first call for a path adds a null entry, and the load
        // below fills it in place. After a failed load it stays null, so the next call tries
        // again.
        Mix_Chunk*& chunk = chunks[file.string()];
        if (!chunk) chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) return -1;
        // -1 picks a free channel, and 0 means no repeats. With no channel free the result is -1
        // and the sound is not heard.
        int channel = Mix_PlayChannel(-1, chunk, 0);
        // The volume can be set only now that the channel is known. That channel is also the
        // handle; the mixer reuses it later, so it stands for this sound only while the sound
        // plays.
        if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
        return channel;
    }
    void StopSound(int handle) override {
        if (audioOpen && handle >= 0) Mix_HaltChannel(handle);
    }

    // --- IServices ---
    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    std::string GetClipboard() override {
        // SDL hands over a buffer that the caller must release with SDL_free, so the text is
        // copied into a string first.
        char* t = SDL_GetClipboardText();
        std::string out = t ? t : "";
        SDL_free(t);
        return out;
    }
    void OpenUrl(const std::string& url) override {
        // Only web pages: a link read from a download must not open files or other programs.
        if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
            Common::LogWrite(Common::LogLevel::Warning, "not opened (not a web address): " + url);
            return;
        }
        if (SDL_OpenURL(url.c_str()) != 0) LogSdl("open " + url);
    }
    void StartTextInput(const Rect& where) override {
        // Tells the system's input method where the text field is, so it can place its candidate
        // list nearby.
        SDL_Rect r{static_cast<int>(where.x), static_cast<int>(where.y), static_cast<int>(where.w), static_cast<int>(where.h)};
        SDL_SetTextInputRect(&r);
        SDL_StartTextInput();
    }
    void StopTextInput() override { SDL_StopTextInput(); }
    void SetCursor(const std::filesystem::path& picture, Vec2 hotspot) override {
        if (picture.empty()) {
            // The system pointer is put back before the custom one is freed, so the pointer shown
            // is never a freed one.
            SDL_SetCursor(SDL_GetDefaultCursor());
            FreeCursor();
            return;
        }
        SDL_Surface* s = IMG_Load(picture.c_str());
        // On this failure or the one below, the pointer in use stays as it was.
        if (!s) {
            LogSdl("cursor " + picture.string());
            return;
        }
        SDL_Cursor* c = SDL_CreateColorCursor(s, static_cast<int>(hotspot.x), static_cast<int>(hotspot.y));
        // The cursor has its own copy of the pixels by now.
        SDL_FreeSurface(s);
        if (!c) {
            LogSdl("cursor " + picture.string());
            return;
        }
        SDL_SetCursor(c);
        FreeCursor();
        cursor = c;
    }
    void FreeCursor() {
        if (cursor) SDL_FreeCursor(cursor);
        cursor = nullptr;
    }

    // Window points to renderer pixels (they differ on high-density screens).
    Vec2 ToPixels(int x, int y) const {
        // In a window 800 points wide with 1600 pixels of output, x = 100 becomes 200. The floor
        // of 1 in the division covers a window that reports no size.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        Vec2 out = OutputSize();
        return {static_cast<float>(x) * out.x / static_cast<float>(std::max(1, ww)), static_cast<float>(y) * out.y / static_cast<float>(std::max(1, wh))};
    }
};

std::unique_ptr<SdlBackend> SdlBackend::Open(const SdlOptions& o, std::string* error) {
    // For failures before the Impl exists. The error text is read before SDL_Quit, which may clear
    // it. Later failures just return, and the Impl's destructor shuts SDL down.
    auto fail = [&](const std::string& what) -> std::unique_ptr<SdlBackend> {
        if (error) *error = what + ": " + SDL_GetError();
        SDL_Quit();
        return nullptr;
    };
    SystemLibraryScope systemLibraries;
    // The driver hint has to be set before SDL_Init, which is when SDL picks its video driver.
    if (!o.videoDriver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, o.videoDriver.c_str());
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return fail("SDL could not start");
    auto impl = std::make_unique<Impl>();
    impl->vsync = o.vsync;
    impl->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        // The text is taken while SDL is still running; returning destroys the Impl and with it
        // SDL.
        std::string why = std::string("no window: ") + SDL_GetError();
        if (error) *error = why;
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    impl->renderer = SDL_CreateRenderer(impl->window, -1, flags);
    // A machine without usable graphics acceleration still gets a picture, drawn by the processor.
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        if (error) *error = std::string("no renderer: ") + SDL_GetError();
        return nullptr;
    }
    // SDL can switch text input on along with video. Turned off here, text events arrive only
    // between StartTextInput and StopTextInput.
    SDL_StopTextInput();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Not fatal: with ttf false, Font returns null and the game runs without drawn text.
    impl->ttf = TTF_Init() == 0;
    impl->fontFile = FindCjkFont(o.fontPath);
    if (impl->fontFile.empty())
        Common::LogWrite(Common::LogLevel::Error, "no Chinese font found (install fonts-wqy-microhei or name one in the settings)");
    // Without a sound device the game plays on in silence.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0) impl->audioOpen = true;
    else LogSdl("no sound");
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the full Impl type.
SdlBackend::~SdlBackend() = default;

// These four references all lead to the same Impl and are valid only while the backend lives.
IRenderer& SdlBackend::Renderer() { return *impl_; }
ITextMetrics& SdlBackend::Text() { return *impl_; }
IAudio& SdlBackend::Audio() { return *impl_; }
IServices& SdlBackend::Services() { return *impl_; }
const std::string& SdlBackend::fontFile() const { return impl_->fontFile; }

// Only notes the path; the picture is taken at the end of the next frame, and lastScreenshotOk
// tells about it after that. A second request before then replaces the first.
void SdlBackend::RequestScreenshot(const std::filesystem::path& file) { impl_->screenshotFile = file; }
bool SdlBackend::lastScreenshotOk() const { return impl_->screenshotOk; }

Color SdlBackend::CapturedPixel(int x, int y) const {
    SDL_Surface* s = impl_->captured;
    // Before any capture, or outside the picture, the answer is transparent black.
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

// Seconds from an arbitrary start, so only differences between two calls mean something.
double SdlBackend::Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

void SdlBackend::WaitFrame() {
    // Vsync paces the frames where the display has it; otherwise about 60 a second.
    Uint64 now = SDL_GetPerformanceCounter();
    Uint64 freq = SDL_GetPerformanceFrequency();
    // The first call has nothing to measure from and counts as 0, which asks for a whole frame's
    // wait.
    double elapsed = impl_->lastWait ? static_cast<double>(now - impl_->lastWait) / static_cast<double>(freq) : 0;
    double wait = 1.0 / 60 - elapsed;
    // After 6 ms of work, 16.7 - 6 leaves 10.7, so it sleeps 10 ms. The test against 0.001 also
    // keeps a negative wait, from a slow frame, out of the unsigned cast. A minimised window
    // sleeps even with vsync, as presenting may not block then.
    if (wait > 0.001 && (!impl_->vsync || impl_->minimised)) SDL_Delay(static_cast<Uint32>(wait * 1000));
    // Read again after the sleep, so that the next call measures only the work done in between.
    impl_->lastWait = SDL_GetPerformanceCounter();
}

void SdlBackend::Inject(InputEvent event) { impl_->injected.push_back(std::move(event)); }

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
    // Events handed in by code come ahead of the system's own.
    for (auto& ev : impl_->injected) out.push_back(std::move(ev));
    impl_->injected.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A fresh event each round, so no field carries over from the one before. Where the switch
        // says continue, the SDL event is skipped and nothing is pushed.
        InputEvent ev;
        switch (e.type) {
            case SDL_QUIT: ev.type = InputEvent::Type::Quit; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    ev.type = InputEvent::Type::Resized;
                    // Asked of the renderer, because the event's own numbers are window points,
                    // not pixels.
                    ev.position = impl_->OutputSize();
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    impl_->minimised = true;
                    ev.type = InputEvent::Type::Pause;
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && impl_->minimised) {
                    impl_->minimised = false;
                    ev.type = InputEvent::Type::Resume;
                } else {
                    continue;
                }
                break;
            case SDL_MOUSEMOTION:
                ev.type = InputEvent::Type::PointerMove;
                ev.position = impl_->ToPixels(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
                ev.position = impl_->ToPixels(e.button.x, e.button.y);
                // 0 is left, 1 is right, and the middle and side buttons all count as 2.
                ev.button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                break;
            case SDL_MOUSEWHEEL:
                ev.type = InputEvent::Type::Wheel;
                // The precise values keep the fractions of a step that touchpads and fine wheels
                // send.
                ev.wheel = {e.wheel.preciseX, e.wheel.preciseY};
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // The repeat flag is not looked at, so a held key gives further KeyDown events.
                ev.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                ev.key = MapKey(e.key.keysym.sym);
                if (ev.key == Key::None) continue;
                break;
            case SDL_TEXTINPUT:
                ev.type = InputEvent::Type::TextInput;
                ev.text = e.text.text;
                break;
            case SDL_TEXTEDITING:
                ev.type = InputEvent::Type::TextEditing;
                ev.text = e.edit.text;
                ev.cursor = e.edit.start;
                break;
            default: continue;
        }
        out.push_back(std::move(ev));
    }
}

}  // namespace Varnok::Engine

// The module's one exported name; the rest of the module stays to itself. Its log lines (its own
// copy of the sink) go to the program's.
extern "C" __attribute__((visibility("default"))) Varnok::Engine::SdlBackend* VarnokSdlBackendCreate(
    const Varnok::Engine::SdlOptions& options, std::string* error, void (*log)(int, const char*)) {
    // Set before Open runs, so that its warnings reach the program as well. The hook keeps the
    // function pointer, which must stay callable as long as the hook is set. Only level and
    // message are passed on, not the trace.
    if (log)
        Varnok::Common::SetLogHook([log](Varnok::Common::LogLevel level, const std::string& message, const std::string&) {
            log(static_cast<int>(level), message.c_str());
        });
    // The caller owns the returned pointer. It is null on failure, with the reason in error when
    // that was given.
    return Varnok::Engine::SdlBackend::Open(options, error).release();
}
