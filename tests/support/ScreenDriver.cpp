#include "support/ScreenDriver.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/Assets.h"
#include "platform/engine/Scene3D.h"

namespace Varnok::Testing {

using namespace Varnok::Engine;

ScreenDriver::ScreenDriver(Vec2 windowSize, bool makeCanvas) {
    auto backend = std::make_unique<HeadlessBackend>(windowSize);
    backend_ = backend.get();
    engine_ = std::make_unique<Engine::Engine>(std::move(backend));
    if (makeCanvas) {
        canvas_ = CreateCanvas(*engine_);
        engine_->DontDestroyOnLoad(canvas_);
        engine_->LayoutNow();
    }
}

ScreenDriver::~ScreenDriver() = default;

GameObject* ScreenDriver::root() const { return canvas_ ? canvas_->Find("Root") : nullptr; }
GameObject* ScreenDriver::top() const { return canvas_ ? canvas_->Find("Top") : nullptr; }

void ScreenDriver::UseAssets(const std::filesystem::path& folder) { engine_->assets().SetRoot(folder); }

GameObject* ScreenDriver::Open(const std::string& templatePath, bool onTop) {
    GameObject* obj = engine_->Instantiate(templatePath, onTop ? top() : root());
    Frames(1);
    return obj;
}

GameObject* ScreenDriver::Find(const std::string& nameOrPath) const {
    if (auto slash = nameOrPath.find('/'); slash != std::string::npos) {
        if (GameObject* o = engine_->Find(nameOrPath)) return o;
        // "Panel/OkBtn": the path below the first element of that name.
        GameObject* first = Find(nameOrPath.substr(0, slash));
        return first ? first->Find(nameOrPath.substr(slash + 1)) : nullptr;
    }
    GameObject* hidden = nullptr;
    GameObject* visible = nullptr;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (visible) return;
        if (o.name() == nameOrPath) {
            if (o.activeInHierarchy()) {
                visible = &o;
                return;
            }
            if (!hidden) hidden = &o;
        }
        for (auto& ch : o.children()) walk(*ch);
    };
    engine_->ForEachRoot(walk);
    return visible ? visible : hidden;
}

GameObject* ScreenDriver::Get(const std::string& nameOrPath) const {
    GameObject* o = Find(nameOrPath);
    if (!o) ADD_FAILURE() << "no element '" << nameOrPath << "' in\n" << Dump();
    return o;
}

Vec2 ScreenDriver::ToWindow(Vec2 screen) const { return {screen.x, backend_->OutputSize().y - screen.y}; }

std::vector<GameObject*> ScreenDriver::HitsAt(Vec2 screenPoint) const { return RaycastAll(*engine_, screenPoint); }

bool ScreenDriver::Click(const std::string& nameOrPath) {
    GameObject* o = Get(nameOrPath);
    if (!o) return false;
    engine_->LayoutNow();
    Vec2 p = ScreenCenter(*o);
    auto hits = HitsAt(p);
    bool reached = !hits.empty() && (hits.front() == o || hits.front()->IsChildOf(o));
    ClickAt(p);
    return reached;
}

void ScreenDriver::ClickAt(Vec2 screenPoint) {
    Vec2 w = ToWindow(screenPoint);
    backend_->PointerMove(w);
    backend_->PointerDown(w);
    backend_->PointerUp(w);
    Frames(1);
}

void ScreenDriver::Hover(const std::string& nameOrPath) {
    if (GameObject* o = Get(nameOrPath)) {
        engine_->LayoutNow();
        backend_->PointerMove(ToWindow(ScreenCenter(*o)));
        Frames(1);
    }
}

void ScreenDriver::MoveTo(Vec2 screenPoint) {
    backend_->PointerMove(ToWindow(screenPoint));
    Frames(1);
}

Vec2 ScreenDriver::ScreenPointOf(Vec3 world) const {
    Camera* cam = Camera::main();
    if (!cam) {
        ADD_FAILURE() << "no camera in the scene";
        return {};
    }
    Vec3 p = cam->WorldToScreenPoint(world);
    return {p.x, p.y};
}

void ScreenDriver::Type(const std::string& nameOrPath, const std::string& text) {
    Click(nameOrPath);
    backend_->TypeText(text);
    Frames(1);
}

void ScreenDriver::Compose(const std::string& text) {
    backend_->Compose(text);
    Frames(1);
}

void ScreenDriver::Key(Engine::Key k) {
    backend_->PressKey(k);
    Frames(1);
}

void ScreenDriver::Drag(const std::string& nameOrPath, Vec2 by, int moves) {
    GameObject* o = Get(nameOrPath);
    if (!o) return;
    engine_->LayoutNow();
    Vec2 start = ToWindow(ScreenCenter(*o));
    Vec2 delta{by.x, -by.y};
    backend_->PointerMove(start);
    backend_->PointerDown(start);
    Frames(1);
    for (int i = 1; i <= moves; ++i) {
        backend_->PointerMove(start + delta * (static_cast<float>(i) / static_cast<float>(moves)));
        Frames(1);
    }
    backend_->PointerUp(start + delta);
    Frames(1);
}

std::string ScreenDriver::TextOf(const std::string& nameOrPath) const {
    GameObject* o = Get(nameOrPath);
    if (!o) return {};
    if (auto* in = o->GetComponent<InputField>()) return in->text();
    if (auto* t = o->GetComponent<Text>()) return t->PlainText();
    if (auto* t = o->GetComponentInChildren<Text>()) return t->PlainText();
    ADD_FAILURE() << "'" << nameOrPath << "' shows no text";
    return {};
}

bool ScreenDriver::IsVisible(const std::string& nameOrPath) const {
    GameObject* o = Find(nameOrPath);
    return o && o->activeInHierarchy();
}

void ScreenDriver::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        engine_->Step(1.0 / 60);
        backend_->WaitFrame();
    }
}

void ScreenDriver::Seconds(double s) {
    int frames = static_cast<int>(s * 60 + 0.5);
    Frames(std::max(1, frames));
}

}  // namespace Varnok::Testing
