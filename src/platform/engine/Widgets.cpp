/*
 * Implements the behaviour of the standard interface components: images, text layout, buttons,
 * toggles and their groups, sliders, input fields and scroll views. Pointer and key handlers
 * change a component's own state and then raise its event, mostly only when the value really
 * changed. Interactive widgets build on Selectable, which decides whether they respond and tints
 * their graphic in LateUpdate. Derived LateUpdate methods call the base one first and then push
 * their state into the objects that show it. Scroll positions are stored as fractions and become
 * real offsets in PlaceContent.
 */
#include <algorithm>
#include <cmath>

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RichText.h"
#include "platform/engine/Scene3D.h"
#include "platform/engine/Ui.h"

namespace Varnok::Engine {

bool ParseTextAnchor(const std::string& s, TextAnchor& out) {
    // The order must match the TextAnchor values, because the index is cast straight to the enum.
    // Text placement also relies on it, taking the column from value % 3 and the row from value /
    // 3.
    static const char* names[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    for (int i = 0; i < 9; ++i)
        if (s == names[i]) {
            out = static_cast<TextAnchor>(i);
            return true;
        }
    // An unknown name leaves out untouched, so the caller's default survives.
    return false;
}

// Each test is a dynamic_cast, so derived classes count as their base and one component can carry
// several bits. A RawImage, for instance, gets the Graphic bit.
uint32_t RolesOf(const Component& c) {
    uint32_t r = 0;
    if (dynamic_cast<const Graphic*>(&c)) r |= Role::Graphic;
    if (dynamic_cast<const CanvasGroup*>(&c)) r |= Role::CanvasGroup;
    if (dynamic_cast<const RectMask2D*>(&c)) r |= Role::Mask;
    if (dynamic_cast<const LayoutGroup*>(&c)) r |= Role::LayoutGroup;
    if (dynamic_cast<const ScrollRect*>(&c)) r |= Role::ScrollRect;
    // Two component types share this bit, so it does not tell which of them is present.
    if (dynamic_cast<const ContentSizeFitter*>(&c) || dynamic_cast<const LayoutElement*>(&c)) r |= Role::Fitter;
    if (dynamic_cast<const Canvas*>(&c)) r |= Role::Canvas;
    if (dynamic_cast<const Camera*>(&c)) r |= Role::Camera;
    if (dynamic_cast<const SceneRenderer*>(&c)) r |= Role::SceneRenderer;
    if (dynamic_cast<const Collider*>(&c)) r |= Role::Collider;
    return r;
}

GameObject* CreateCanvas(Engine& engine, const std::string& name) {
    GameObject* obj = engine.CreateObject(name);
    obj->AddComponent<Canvas>();
    for (const char* layer : {"Root", "Top"}) engine.CreateObject(layer, obj)->rect.Stretch();
    return obj;
}

// --- Image ---

void Image::SetSpritePath(const std::string& path) {
    // The path is kept even if no sprite can be fetched, so it still tells what was asked for.
    spritePath_ = path;
    sprite_ = nullptr;
    if (!path.empty())
        if (auto* e = Engine::TryGet()) sprite_ = e->assets().GetSprite(path);
}

void Image::SetSprite(const Sprite* s) {
    sprite_ = s;
    spritePath_ = s ? s->path : std::string();
}

bool Image::IsGrey() const { return grey || (material && material->grey); }

float Image::PreferredWidth() { return sprite_ ? static_cast<float>(sprite_->width) : 0; }
float Image::PreferredHeight() { return sprite_ ? static_cast<float>(sprite_->height) : 0; }

// --- Text ---

std::string Text::PlainText() const { return richText ? Varnok::Engine::PlainText(text_) : text_; }

// Returns a reference into a cache, valid until the same slot is laid out again, so finish with it
// before changing the text or asking for another width.
const std::vector<TextLine>& Text::Lines(float width) const {
    // Width 0 stands for no wrapping.
    if (!wrap) width = 0;
    // One slot serves unwrapped and one wrapped layout, so PreferredWidth, which asks for 0, does
    // not push out the wrapped lines used for height and drawing.
    Laid& l = laid_[width > 0 ? 1 : 0];
    // Every setting that affects the layout has to be compared here and stored in Laid below. A
    // new one left out would keep showing stale lines.
    if (l.width == width && l.text == text_ && l.fontSize == fontSize && l.lineSpacing == lineSpacing && l.bold == bold &&
        l.richText == richText && l.wrap == wrap && l.color == color)
        return l.lines;
    auto& metrics = Engine::Get().backend().Text();
    std::vector<TextRun> runs = richText ? ParseRichText(text_, color, fontSize, bold)
                                         : std::vector<TextRun>{{text_, color, fontSize, bold, {}}};
    l = Laid{text_, width, fontSize, lineSpacing, bold, richText, wrap, color, LayoutText(runs, width, metrics, lineSpacing, fontSize)};
    return l.lines;
}

float Text::PreferredWidth() {
    float w = 0;
    for (auto& l : Lines(0)) w = std::max(w, l.width);
    // Rounded up, so that a box of whole units is never narrower than the widest line.
    return std::ceil(w);
}

float Text::PreferredHeight() {
    float h = 0;
    // The height depends on the object's current width, so for wrapped text the width must be
    // settled first.
    for (auto& l : Lines(gameObject() ? gameObject()->size().x : 0)) h += l.height;
    return std::ceil(h);
}

// --- Selectable ---

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (auto* o = gameObject(); o; o = o->parent()) {
        if (!o->HasRole(Role::CanvasGroup)) continue;
        bool stop = false;
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            // A disabled group neither blocks input nor cuts off the groups above it.
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            // Stopping waits until all groups on this object have been looked at, since a later
            // one may still forbid interaction.
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::LateUpdate() {
    if (!targetGraphic) return;
    // The order sets the priority: not interactable beats pressed, and pressed beats hovered. The
    // tint is written on every update, so a value set elsewhere on this graphic does not last.
    if (!IsInteractable()) targetGraphic->stateTint = {0.78f, 0.78f, 0.78f, 0.5f};
    else if (pressed_) targetGraphic->stateTint = {0.78f, 0.78f, 0.78f, 1};
    else if (hovered_) targetGraphic->stateTint = {0.96f, 0.96f, 0.96f, 1};
    else targetGraphic->stateTint = {1, 1, 1, 1};
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.IsLeft()) Press();
}

void Button::Press() {
    // The check sits here and not in the click handler, so a press made from code respects it too.
    if (IsInteractable()) onClick.Invoke();
}

// --- Toggle ---

void Toggle::Awake() {
    Selectable::Awake();
    // OnEnable registers as well; the group ignores a toggle it already holds.
    if (group) group->RegisterToggle(this);
    if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::OnEnable() {
    if (group) group->RegisterToggle(this);
}

void Toggle::OnDisable() {
    if (group) group->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (group) group->UnregisterToggle(this);
    group = g;
    // An inactive toggle is not registered now; OnEnable does it later. A toggle that joins while
    // on switches the others off.
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool on, bool notify) {
    // Returning on an unchanged value keeps repeated calls from raising events.
    if (isOn_ == on) return;
    // The state is set before anyone is told. With A on and B being switched on, B is already on
    // when A goes off and raises its event, and B's own event comes last. Switching A off does not
    // call the group again, as only switching on does.
    isOn_ = on;
    if (graphic) graphic->SetEnabled(on);
    if (on && group && IsActiveAndEnabled()) group->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (!e.IsLeft() || !IsInteractable()) return;
    // In a group that must keep one on, clicking the active toggle does nothing. The rule covers
    // clicks only; SetIsOn from code can still switch it off.
    if (isOn_ && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) { std::erase(toggles_, t); }

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
    // Iterates over a copy, because a callback may register or unregister toggles and so change
    // toggles_ during the loop.
    auto list = toggles_;
    for (auto* other : list)
        if (other != t && other->isOn()) other->SetIsOn(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto* t : toggles_)
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    // Switching off is allowed while the callbacks run, and the old setting is put back
    // afterwards.
    allowSwitchOff = true;
    auto list = toggles_;
    for (auto* t : list) t->SetIsOn(false, sendCallback);
    allowSwitchOff = old;
}

// --- Slider ---

float Slider::normalizedValue() const { return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue); }

// The fraction is limited to 0..1 first. With limits 10 and 20, 0.25 gives 12.5, which SetValue
// rounds to 13 if wholeNumbers is set.
void Slider::SetNormalizedValue(float n) { SetValue(Lerp(minValue, maxValue, Clamp01(n))); }

void Slider::SetValue(float v, bool notify) {
    // The limits are sorted because std::clamp needs the lower one first, and a slider may have
    // minValue above maxValue.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    // Compared after rounding, so dragging within one whole step raises no event.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    if (fillRect) {
        fillRect->rect.anchorMin = {0, 0};
        // The value becomes anchors: at 0.25 the fill spans the left quarter of its parent, and
        // both of the handle's x anchors sit at that quarter.
        fillRect->rect.anchorMax = {n, 1};
    }
    if (handleRect) {
        handleRect->rect.anchorMin = {n, 0};
        handleRect->rect.anchorMax = {n, 1};
    }
}

void Slider::SetFromPointer(PointerEventData& e) {
    if (!IsInteractable()) return;
    Rect r = gameObject()->worldRect();
    if (r.w <= 0) return;
    Vec2 p = e.CanvasPosition(*gameObject());
    // With the slider at x 100 and 200 wide, a pointer at 150 gives 0.25. Points beyond either end
    // are clamped to it.
    SetNormalizedValue((p.x - r.x) / r.w);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!e.IsLeft()) return;
    Selectable::OnPointerDown(e);
    SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.IsLeft()) SetFromPointer(e);
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    // Repeated on each update because the limits can change without going through SetValue.
    UpdateVisuals();
}

// --- InputField ---

void InputField::SetTextWithoutNotify(const std::string& t) {
    // Split into code points, so the limit counts characters and cannot cut a multi-byte one in
    // half. A limit of 0 or less means none.
    auto cps = SplitCodepoints(t);
    if (characterLimit > 0 && static_cast<int>(cps.size()) > characterLimit) cps.resize(characterLimit);
    text_.clear();
    for (auto& c : cps) text_ += c;
    caret_ = static_cast<int>(cps.size());
}

void InputField::SetText(const std::string& t) {
    std::string old = text_;
    SetTextWithoutNotify(t);
    // Compared after trimming, so text that is cut back to what was already there raises no event.
    if (text_ != old) Changed();
}

void InputField::Changed() { onValueChanged.Invoke(text_); }

void InputField::OnSelect() {
    if (!IsInteractable()) return;
    focused_ = true;
    caret_ = static_cast<int>(CodepointCount(text_));
    Rect r = gameObject()->worldRect();
    if (auto* canvas = CanvasOf(*gameObject())) {
        float s = canvas->scaleFactor;
        // The rectangle goes from canvas units with y upwards to pixels with y downwards. With a
        // screen 720 high, scale 2 and a top edge at 100, y becomes 720 - 200 = 520.
        Engine::Get().backend().Services().StartTextInput({r.x * s, canvas->screenSize.y - r.yMax() * s, r.w * s, r.h * s});
    }
}

void InputField::OnDeselect() {
    // Covers a field that refused focus in OnSelect: it has no text input to stop and no edit to
    // end.
    if (!focused_) return;
    focused_ = false;
    // An unfinished composition is dropped, not added to the text.
    composition_.clear();
    Engine::Get().backend().Services().StopTextInput();
    onEndEdit.Invoke(text_);
}

void InputField::Insert(const std::string& t) {
    if (readOnly || !IsInteractable()) return;
    auto cps = SplitCodepoints(text_);
    int added = 0;
    for (auto& c : SplitCodepoints(t)) {
        // cps grows with each insertion, so the limit covers old and new characters together.
        if (characterLimit > 0 && static_cast<int>(cps.size()) >= characterLimit) break;
        // A line break is skipped on its own, so the rest of a pasted text still goes into a
        // single-line field.
        if (c == "\n" && !multiLine) continue;
        if (contentType != ContentType::Standard) {
            bool digit = c.size() == 1 && std::isdigit(static_cast<unsigned char>(c[0]));
            // A minus is taken only at the very start. Pasting "-12a" at the start of an empty
            // numeric field keeps "-12", as the letter fails every test.
            bool sign = c == "-" && caret_ + added == 0;
            bool point = contentType == ContentType::DecimalNumber && c == "." && text_.find('.') == std::string::npos;
            if (!digit && !sign && !point) continue;
        }
        // Adding the count so far keeps the inserted characters in their order. The caret must lie
        // within 0 and the text's length for this to be a valid position.
        cps.insert(cps.begin() + caret_ + added, c);
        ++added;
    }
    if (added == 0) return;
    caret_ += added;
    text_.clear();
    for (auto& c : cps) text_ += c;
    Changed();
}

void InputField::OnTextInput(const std::string& t) {
    // The committed text takes the place of the composition, so the latter is cleared first;
    // otherwise LateUpdate would show both.
    composition_.clear();
    if (focused_) Insert(t);
}

void InputField::OnComposition(const std::string& t, int) {
    if (focused_) composition_ = t;
}

void InputField::OnKey(Key k) {
    // While a composition is open, keys are left to the input method; Backspace would otherwise
    // delete text already committed.
    if (!focused_ || !composition_.empty()) return;
    auto cps = SplitCodepoints(text_);
    int n = static_cast<int>(cps.size());
    caret_ = std::clamp(caret_, 0, n);
    auto rebuild = [&] {
        text_.clear();
        for (auto& c : cps) text_ += c;
        Changed();
    };
    switch (k) {
        case Key::Backspace:
            if (caret_ > 0 && !readOnly) {
                // The caret steps back first, so the character before it is erased and the caret
                // ends where that character stood.
                cps.erase(cps.begin() + --caret_);
                rebuild();
            }
            break;
        case Key::Delete:
            if (caret_ < n && !readOnly) {
                cps.erase(cps.begin() + caret_);
                rebuild();
            }
            break;
        case Key::Left: caret_ = std::max(0, caret_ - 1); break;
        case Key::Right: caret_ = std::min(n, caret_ + 1); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = n; break;
        case Key::Return:
            if (multiLine) Insert("\n");
            else Engine::Get().events().SetSelected(nullptr);
            break;
        case Key::Escape: Engine::Get().events().SetSelected(nullptr); break;
        default: break;
    }
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (textComponent) {
        // Tags that are typed in must appear as plain characters, not be parsed as formatting.
        textComponent->richText = false;
        std::string shown = text_;
        if (!composition_.empty()) {
            auto cps = SplitCodepoints(text_);
            std::string before, after;
            // The composition is shown at the caret without entering text_: "abcd" with the caret
            // at 2 and composition "X" shows as "abXcd".
            for (int i = 0; i < static_cast<int>(cps.size()); ++i) (i < caret_ ? before : after) += cps[i];
            shown = before + composition_ + after;
        }
        textComponent->SetText(shown);
    }
    if (placeholder) placeholder->SetEnabled(text_.empty() && composition_.empty());
}

// --- ScrollRect ---

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    // Limited to 0..1, so pushing further at either end changes nothing and raises no event.
    n = {Clamp01(n.x), Clamp01(n.y)};
    if (n == normalized_) return;
    normalized_ = n;
    onValueChanged.Invoke(n);
}

void ScrollRect::MoveBy(Vec2 d) {
    Vec2 n = normalized_;
    // Moving the content right reveals what lies to its left, so the fraction falls. With 400
    // units hidden, a move of 100 takes 0.5 to 0.25. If nothing is hidden the axis is skipped,
    // which also avoids dividing by zero. hidden_ comes from the last PlaceContent.
    if (horizontal && hidden_.x > 0) n.x -= d.x / hidden_.x;
    if (vertical && hidden_.y > 0) n.y -= d.y / hidden_.y;
    SetNormalizedPosition(n);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!e.IsLeft()) return;
    auto* canvas = CanvasOf(*gameObject());
    float s = canvas ? canvas->scaleFactor : 1;
    // The drag arrives in pixels and is divided by the canvas scale, so the content keeps pace
    // with the pointer.
    MoveBy(e.delta * (1 / s));
}

void ScrollRect::OnScroll(PointerEventData& e) { MoveBy({-e.scrollDelta.x * scrollSensitivity, -e.scrollDelta.y * scrollSensitivity}); }

void ScrollRect::PlaceContent() {
    if (!content) return;
    GameObject* vp = viewport ? viewport : gameObject();
    // The sums below take the viewport as the content's direct parent, so anything else is left
    // where it is.
    if (content->parent() != vp) return;
    Vec2 P = vp->size();
    RectTransform& r = content->rect;
    // The anchors give a share of the viewport and sizeDelta is added to it, so stretched and
    // fixed contents are both measured rightly.
    Vec2 size = (r.anchorMax - r.anchorMin) * P + r.sizeDelta;
    hidden_ = {std::max(0.f, size.x - P.x), std::max(0.f, size.y - P.y)};
    if (horizontal) {
        float minX = -normalized_.x * hidden_.x;
        // Turns the wanted left edge into an anchored position by taking off the anchor's offset
        // and adding back the part of sizeDelta that lies before the pivot.
        r.anchoredPosition.x = minX - r.anchorMin.x * P.x + r.sizeDelta.x * r.pivot.x;
    }
    if (vertical) {
        // Position 1 is the top and 0 the bottom. With a viewport 200 high and content of 500, 300
        // are hidden: 1 puts the lower edge at -300, so the tops meet, and 0 puts it at 0. Content
        // of 120 hides nothing and stays at the top with its lower edge at 80.
        float minY = P.y - size.y + (1 - normalized_.y) * hidden_.y;
        if (hidden_.y == 0) minY = P.y - size.y;
        r.anchoredPosition.y = minY - r.anchorMin.y * P.y + r.sizeDelta.y * r.pivot.y;
    }
}

}  // namespace Varnok::Engine
