// Drives interface screens in tests with the headless backend: open a template, click by name (a
// pointer event at the element's centre, through the real hit test, so a hidden or covered
// element is not reached), type, drag, read a text and dump the visible tree.
//
// Elements are named by name ("OkBtn", the first visible one) or by path from one
// ("RoleList/Item[2]/Button": the third visible child named "Item" of RoleList, a list's row).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Ui.h"
#include "platform/engine/headless/HeadlessBackend.h"

namespace Varnok::Testing {

// The headless backend as the programs' window commands get it in tests: 1280x720, a frame of
// 1/60 s, nothing recorded of the drawing.
std::unique_ptr<Engine::IBackend> HeadlessWindow();

class ScreenDriver {
public:
    // A fresh engine on the headless backend with one canvas ("Canvas" with "Root" and "Top").
    explicit ScreenDriver(Engine::Vec2 windowSize = {1280, 720}, bool makeCanvas = true);
    // On another backend (the SDL one under its offscreen driver, for pictures); backend() is then
    // not to be used.
    ScreenDriver(std::unique_ptr<Engine::IBackend> backend, bool makeCanvas);
    ~ScreenDriver();

    Engine::Engine& engine() { return *engine_; }
    Engine::HeadlessBackend& backend() { return *backend_; }
    // Writes what the screen shows to a PNG file (a backend that draws pixels only); whether it did.
    bool Screenshot(const std::filesystem::path& file);
    Engine::GameObject* canvas() const { return canvas_; }
    Engine::GameObject* root() const;
    Engine::GameObject* top() const;
    // Templates come from this folder instead of the shipped assets.
    void UseAssets(const std::filesystem::path& folder);

    // Instantiates a template under the normal or top layer and runs one frame.
    Engine::GameObject* Open(const std::string& templatePath, bool onTop = false);

    // An element by name (the first visible one, depth first) or by path from a root
    // ("Canvas/Root/Panel/OkBtn"); none when absent.
    Engine::GameObject* Find(const std::string& nameOrPath) const;
    Engine::GameObject* Get(const std::string& nameOrPath) const;  // fails the test when absent

    // A click at the element's centre; true when the element (or one inside it) was the top-most
    // thing there, as a player would have reached it.
    bool Click(const std::string& nameOrPath, int button = Engine::PointerButton::Left);
    // A click at a screen point (pixels, origin at the bottom-left corner).
    void ClickAt(Engine::Vec2 screenPoint, int button = Engine::PointerButton::Left);
    // The paths (from `root`'s name) of the visible buttons below it, in tree order.
    std::vector<std::string> ButtonPaths(Engine::GameObject& root) const;
    void Hover(const std::string& nameOrPath);
    // Moves the pointer to a screen point (pixels, origin at the bottom-left corner) and runs a frame.
    void MoveTo(Engine::Vec2 screenPoint);
    // Where the main camera shows a scene point (for pointing at units and cells).
    Engine::Vec2 ScreenPointOf(Engine::Vec3 world) const;
    void Type(const std::string& nameOrPath, const std::string& text);
    void Compose(const std::string& text);
    void Key(Engine::Key k);
    // Drags from the element's centre by a distance in screen pixels, in a few moves.
    void Drag(const std::string& nameOrPath, Engine::Vec2 by, int moves = 5, int button = Engine::PointerButton::Left);
    // A press held at the element's centre (MoveTo then drags it) until Release; where it pressed.
    Engine::Vec2 Press(const std::string& nameOrPath, int button = Engine::PointerButton::Left);
    void Release(Engine::Vec2 screenPoint, int button = Engine::PointerButton::Left);
    // Drags from one element's centre onto another's (or a screen point), in a few moves.
    void DragOnto(const std::string& from, const std::string& to, int moves = 5);
    void DragOnto(const std::string& from, Engine::Vec2 to, int moves = 5);
    // The text shown by the element (its Text, or its input field's text).
    std::string TextOf(const std::string& nameOrPath) const;
    bool IsVisible(const std::string& nameOrPath) const;
    std::string Dump() const { return Engine::DumpVisibleTree(*engine_); }
    std::vector<Engine::GameObject*> HitsAt(Engine::Vec2 screenPoint) const;

    void Frames(int n = 1);
    void Seconds(double s);

private:
    Engine::Vec2 ToWindow(Engine::Vec2 screen) const;
    Engine::GameObject* FindFirst(const std::string& name) const;
    Engine::HeadlessBackend* backend_ = nullptr;
    Engine::IBackend* device_ = nullptr;
    std::unique_ptr<Engine::Engine> engine_;
    Engine::GameObject* canvas_ = nullptr;
};

}  // namespace Varnok::Testing
