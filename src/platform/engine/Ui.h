// The interface widgets: canvas, graphics (image, text), selectables (button, toggle, slider,
// input field), scroll views, canvas groups, layout groups with content-size fitting, and the
// event system that routes pointer and keyboard input through the hit test (top-most first).
//
// Coordinates: canvas units of the reference size (1280x720), origin at the bottom-left corner, y
// up; screen points are window pixels with the same orientation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Backend.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/RichText.h"

namespace Varnok::Engine {

class Engine;
class Assets;
struct Sprite;
struct Material;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
bool ParseTextAnchor(const std::string& s, TextAnchor& out);

// --- Pointer events -------------------------------------------------------------------------

// The pointer's buttons as events carry them; the widgets (buttons, toggles, sliders, scroll
// views, links, input fields) answer the left one only, other handlers see every button.
namespace PointerButton {
inline constexpr int Left = 0;
inline constexpr int Right = 1;
inline constexpr int Middle = 2;
}  // namespace PointerButton

struct PointerEventData {
    Vec2 position;       // screen point
    Vec2 delta;
    Vec2 pressPosition;
    Vec2 scrollDelta;
    int button = PointerButton::Left;  // the button of the press being handled
    bool IsLeft() const { return button == PointerButton::Left; }
    GameObject* pointerEnter = nullptr;
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    bool dragging = false;
    // The position in the canvas units of the object's canvas.
    Vec2 CanvasPosition(const GameObject& obj) const;
};

struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData&) = 0; };
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
    virtual void OnKey(Key) {}
    virtual void OnTextInput(const std::string&) {}
    virtual void OnComposition(const std::string&, int /*cursor*/) {}
};

// --- Canvas and graphics ---------------------------------------------------------------------

class Canvas : public Component {
public:
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;
    // Set by the layout pass.
    float scaleFactor = 1;
    Vec2 screenSize{1280, 720};
    Vec2 ScreenToCanvas(Vec2 screen) const { return screen * (1 / scaleFactor); }
    Vec2 CanvasToScreen(Vec2 c) const { return c * scaleFactor; }
};

class DrawContext;

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    Color stateTint{1, 1, 1, 1};  // a selectable's state colour
    virtual void Draw(DrawContext&) {}
    // For layout groups and fitters (canvas units); -1 when the graphic has no opinion.
    virtual float PreferredWidth() { return -1; }
    virtual float PreferredHeight() { return -1; }
    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // Whether a point of its rectangle (canvas units) catches the pointer (a mask's hole does not).
    virtual bool RaycastLocationValid(Vec2 /*canvasPoint*/) const { return true; }
    // What the text dump of the interface says it shows (empty: nothing).
    virtual std::string Describe() const { return {}; }
};

class Image : public Graphic {
public:
    // The sprite named by path; the template sets "sprite" and the picture is looked up at once.
    void SetSpritePath(const std::string& path);
    const std::string& spritePath() const { return spritePath_; }
    void SetSprite(const Sprite* s);
    const Sprite* sprite() const { return sprite_; }
    const Material* material = nullptr;
    bool grey = false;
    bool preserveAspect = false;
    float fillAmount = 1;  // horizontal fill from the left
    bool IsGrey() const;
    void Draw(DrawContext&) override;
    float PreferredWidth() override;
    float PreferredHeight() override;

private:
    std::string spritePath_;
    const Sprite* sprite_ = nullptr;
};

// An area that catches pointer events and draws nothing.
class EmptyGraphic : public Graphic {};

class Text : public Graphic {
public:
    void SetText(const std::string& t) { text_ = t; }
    const std::string& text() const { return text_; }
    // The text without its rich-text tags.
    std::string PlainText() const;
    float fontSize = 24;
    bool bold = false;
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    void Draw(DrawContext&) override;
    float PreferredWidth() override;
    float PreferredHeight() override;
    // The laid-out lines at a width (0: unwrapped); kept until the text or its look changes.
    const std::vector<TextLine>& Lines(float width) const;

private:
    std::string text_;
    struct Laid {
        std::string text;
        float width = -1, fontSize = 0, lineSpacing = 0;
        bool bold = false, richText = false, wrap = false;
        Color color;
        std::vector<TextLine> lines;
    };
    mutable Laid laid_[2];  // unwrapped, and at the element's width
};

// --- Selectables -----------------------------------------------------------------------------

class Selectable : public Component, public IPointerEnterHandler, public IPointerExitHandler, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;
    // Interactable itself and allowed by every canvas group above it.
    bool IsInteractable() const;
    void OnPointerEnter(PointerEventData&) override { hovered_ = true; }
    void OnPointerExit(PointerEventData&) override { hovered_ = false; }
    void OnPointerDown(PointerEventData& e) override { pressed_ = e.IsLeft(); }
    void OnPointerUp(PointerEventData&) override { pressed_ = false; }
    void Awake() override;
    void LateUpdate() override;  // the state colour of the target graphic

protected:
    bool hovered_ = false;
    bool pressed_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    void OnPointerClick(PointerEventData&) override;
    // As if clicked (when interactable).
    void Press();
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on, bool notify = true);
    void SetIsOnWithoutNotify(bool on) { SetIsOn(on, false); }
    ToggleGroup* group = nullptr;
    Graphic* graphic = nullptr;  // shown while on
    Event<bool> onValueChanged;
    void OnPointerClick(PointerEventData&) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetGroup(ToggleGroup* g);

private:
    bool isOn_ = false;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    // A toggle was switched on: every other one goes off.
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    const std::vector<Toggle*>& toggles() const { return toggles_; }

private:
    std::vector<Toggle*> toggles_;
};

class Slider : public Selectable, public IDragHandler, public IPointerClickHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    GameObject* fillRect = nullptr;
    GameObject* handleRect = nullptr;
    Event<float> onValueChanged;
    float value() const { return value_; }
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    void OnPointerDown(PointerEventData&) override;
    void OnDrag(PointerEventData&) override;
    void OnPointerClick(PointerEventData&) override {}
    void LateUpdate() override;
    void UpdateVisuals();

private:
    void SetFromPointer(PointerEventData& e);
    float value_ = 0;
};

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };
    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;
    int characterLimit = 0;  // 0: none (in characters)
    bool multiLine = false;
    bool readOnly = false;
    ContentType contentType = ContentType::Standard;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t);
    void SetTextWithoutNotify(const std::string& t);
    bool isFocused() const { return focused_; }
    const std::string& composition() const { return composition_; }
    int caret() const { return caret_; }

    void OnPointerClick(PointerEventData&) override {}
    void OnSelect() override;
    void OnDeselect() override;
    void OnKey(Key k) override;
    void OnTextInput(const std::string& t) override;
    void OnComposition(const std::string& t, int cursor) override;
    void LateUpdate() override;

private:
    void Insert(const std::string& t);
    void Changed();
    std::string text_;
    std::string composition_;
    int caret_ = 0;  // in characters
    bool focused_ = false;
};

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    GameObject* content = nullptr;
    GameObject* viewport = nullptr;  // none: its own element
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 30;
    Event<Vec2> onValueChanged;
    // 0..1 on each axis; y 1 shows the top, x 0 the left.
    Vec2 normalizedPosition() const { return normalized_; }
    void SetNormalizedPosition(Vec2 n);
    float verticalNormalizedPosition() const { return normalized_.y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalized_.x, y}); }
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData&) override;
    void OnEndDrag(PointerEventData&) override {}
    void OnScroll(PointerEventData&) override;
    // Layout: places the content inside the viewport.
    void PlaceContent();
    Vec2 hiddenSize() const { return hidden_; }

private:
    void MoveBy(Vec2 unitsDelta);
    Vec2 normalized_{0, 1};
    Vec2 hidden_{};
};

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// Cuts the drawing and the hit test of its element's children to its rectangle.
class RectMask2D : public Component {};

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

class LayoutGroup : public Component {
public:
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    virtual Vec2 Preferred(GameObject& self) = 0;
    virtual void Arrange(GameObject& self) = 0;
    std::vector<GameObject*> LaidChildren(GameObject& self) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
    Vec2 Preferred(GameObject& self) override;
    void Arrange(GameObject& self) override;

protected:
    bool vertical_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {};
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() { vertical_ = true; }
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    Vec2 Preferred(GameObject& self) override;
    void Arrange(GameObject& self) override;

private:
    int Columns(GameObject& self, int count) const;
};

class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;
};

// Pointer events of an element handed to handlers (a tooltip's enter and leave, a long press ...).
class PointerEvents : public Component, public IPointerEnterHandler, public IPointerExitHandler, public IPointerDownHandler,
                      public IPointerUpHandler, public IPointerClickHandler {
public:
    // Down, up and click carry every button; `button` is the one of the latest.
    Event<> onEnter, onExit, onDown, onUp, onClick, onRightClick, onMiddleClick;
    int button = PointerButton::Left;
    void OnPointerEnter(PointerEventData&) override { onEnter.Invoke(); }
    void OnPointerExit(PointerEventData&) override { onExit.Invoke(); }
    void OnPointerDown(PointerEventData& e) override {
        button = e.button;
        onDown.Invoke();
    }
    void OnPointerUp(PointerEventData& e) override {
        button = e.button;
        onUp.Invoke();
    }
    void OnPointerClick(PointerEventData& e) override {
        button = e.button;
        if (e.button == PointerButton::Right) onRightClick.Invoke();
        else if (e.button == PointerButton::Middle) onMiddleClick.Invoke();
        else onClick.Invoke();
    }
};

// --- Layout, drawing and hit tests -------------------------------------------------------------

// The element's preferred size: its layout element, layout group or graphic (0 when none).
Vec2 PreferredSize(GameObject& obj);
void LayoutCanvas(Canvas& canvas, Vec2 screenPixels);
// Lays out one element's subtree again at once (its own rectangle kept).
void RebuildLayout(GameObject& obj);

class DrawContext {
public:
    DrawContext(IRenderer& r, Assets& a, ITextMetrics& m, const Canvas& c) : renderer(r), assets(a), metrics(m), canvas(c) {}
    IRenderer& renderer;
    Assets& assets;
    ITextMetrics& metrics;
    const Canvas& canvas;
    float alpha = 1;
    bool clipped = false;
    Rect clip;  // canvas units
    Rect ToPixels(const Rect& canvasRect) const;
    Vec2 ToPixels(Vec2 canvasPoint) const;
    void Fill(const Rect& canvasRect, Color c);
    void DrawLines(const std::vector<TextLine>& lines, const Rect& area, TextAnchor align, float scale, Color tint);
};

void DrawCanvas(Canvas& canvas, IRenderer& renderer, Assets& assets);
// The tile colour of a missing picture (each path its own), shared by every placeholder.
Color PlaceholderColor(const std::string& path);

// Every element under the screen point whose graphic catches pointer events, top-most first.
std::vector<GameObject*> RaycastAll(Engine& engine, Vec2 screenPoint);

// Where an element is, for input by name: its centre as a screen point.
Vec2 ScreenCenter(const GameObject& obj);
Canvas* CanvasOf(const GameObject& obj);

// The visible elements under `root` whose rectangle reaches outside its canvas (for the check that
// every screen fits the reference size).
std::vector<GameObject*> ElementsOutsideCanvas(GameObject& root);

// Whether a screen point lies inside an element's rectangle.
bool ContainsScreenPoint(const GameObject& obj, Vec2 screenPoint);

// Runs one pointer event on every handler of kind T on the object (not above it), each guarded.
template <class T, class F>
void ExecuteHandlers(GameObject* obj, const char* what, F&& fn) {
    if (!obj || obj->IsDestroyed()) return;
    auto comps = obj->components();
    for (auto& c : comps) {
        if (c->IsDestroyed() || !c->enabled()) continue;
        if (auto* h = dynamic_cast<T*>(c.get())) Guarded([&] { return std::string(what) + " on " + obj->Path(); }, [&] { fn(*h); });
    }
}

// Tells its listeners the element's new size whenever the layout changed it.
class SizeChangeNotifier : public Component {
public:
    Event<Vec2> sizeChanged;
    void LateUpdate() override;

private:
    Vec2 last_{-1, -1};
};

// The visible interface as text, one element a line (indented by depth): name, rectangle
// (canvas units, x y w h) and what it shows.
std::string DumpVisibleTree(Engine& engine);

class EventSystem {
public:
    explicit EventSystem(Engine& e) : engine_(e) {}
    void Handle(const InputEvent& ev);
    GameObject* selected() const { return selected_; }
    void SetSelected(GameObject* obj);
    GameObject* hovered() const { return hovered_.empty() ? nullptr : hovered_.front(); }
    // The object is going: no pointer state may keep it.
    void Forget(GameObject& obj);
    float dragThreshold = 5;  // pixels
    // Every click of the main button (pressed and released without a drag), wherever it lands,
    // after its target handled it: the press and release points (screen pixels).
    Event<Vec2, Vec2> clicked;

private:
    Vec2 ToScreen(Vec2 windowPixels) const;
    void UpdateHover(PointerEventData& data, GameObject* top);
    Engine& engine_;
    PointerEventData data_;
    std::vector<GameObject*> hovered_;  // the top hit and its ancestors
    GameObject* pressTarget_ = nullptr;
    GameObject* clickTarget_ = nullptr;
    GameObject* dragTarget_ = nullptr;
    GameObject* selected_ = nullptr;
    bool pressed_ = false;
};

// A canvas at the reference size with its two layers, "Root" and "Top" (drawn above), both
// stretched over it.
GameObject* CreateCanvas(Engine& engine, const std::string& name = "Canvas");

// The first handler of kind T on the object or above it.
template <class T>
GameObject* HandlerAbove(GameObject* obj) {
    for (auto* o = obj; o; o = o->parent())
        for (auto& c : o->components())
            if (!c->IsDestroyed() && c->enabled() && dynamic_cast<T*>(c.get())) return o;
    return nullptr;
}

}  // namespace Varnok::Engine
