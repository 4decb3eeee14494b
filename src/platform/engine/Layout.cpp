// The layout pass: rectangles from anchors top-down, content-size fitters and layout groups
// bottom-up, then rectangles again so that fitted sizes reach their children.
#include <algorithm>
#include <cmath>

#include "platform/engine/Ui.h"

namespace Varnok::Engine {

namespace {

// The enumerators are read as three rows of three in reading order, so the column is the remainder
// and the row the quotient. Value 5 gives 5 % 3 = 2 and 5 / 3 = 1, that is {1, 0.5}: right edge,
// middle row.
Vec2 AlignFactors(TextAnchor a) {
    int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};  // x from the left, y from the top
}

// The role test lets objects without that role skip the component search. A disabled component is
// passed over, so a later enabled one of the same type still counts; null means there is none.
template <class T>
T* Enabled(GameObject& o, uint32_t role) {
    if (!o.HasRole(role)) return nullptr;
    for (auto* c : o.GetComponents<T>())
        if (c->enabled()) return c;
    return nullptr;
}

}  // namespace

// The steps keep no state of their own: they read and write the rectangles stored on the objects.
// Each step relies on the parent's size_ being current, so work runs from the root down except in
// Fit.
class LayoutPass {
public:
    // The root starts at the origin with scale 1, so the rectangles derived from it are in canvas
    // units, not screen pixels.
    static void SetRoot(GameObject& root, Vec2 size) {
        root.size_ = size;
        root.worldRect_ = {0, 0, size.x, size.y};
        root.worldScale_ = {1, 1};
    }

    static void Place(GameObject& child, const GameObject& parent) {
        Vec2 P = parent.size_;
        const RectTransform& r = child.rect;
        // Anchors give a share of the parent and sizeDelta adds to it: with anchors 0 to 1, a
        // parent 800 wide and a delta of -20, the child is 780 wide. Equal anchors leave sizeDelta
        // alone as the size.
        Vec2 size = (r.anchorMax - r.anchorMin) * P + r.sizeDelta;
        Vec2 anchorAtPivot{Lerp(r.anchorMin.x, r.anchorMax.x, r.pivot.x), Lerp(r.anchorMin.y, r.anchorMax.y, r.pivot.y)};
        Vec2 pivotPos = anchorAtPivot * P + r.anchoredPosition + Vec2{child.localPosition.x, child.localPosition.y};
        Vec2 s{child.localScale.x, child.localScale.y};
        Vec2 ps = parent.worldScale_;
        Vec2 origin{parent.worldRect_.x, parent.worldRect_.y};
        // A mirrored parent counts its local axis from the far edge of its rectangle. With x 100,
        // width 50 and scale -1, local 10 lies at 150 - 10 = 140.
        if (ps.x < 0) origin.x = parent.worldRect_.xMax();
        if (ps.y < 0) origin.y = parent.worldRect_.yMax();
        auto world = [&](Vec2 q) { return origin + ps * (pivotPos + s * (q - size * r.pivot)); };
        // Without rotation two opposite corners fix the rectangle. A negative scale can swap them,
        // so the minimum and the absolute difference keep width and height from going negative.
        Vec2 a = world({0, 0}), b = world(size);
        child.size_ = size;
        child.worldScale_ = ps * s;
        child.worldRect_ = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

    static void PlaceChildren(GameObject& obj) {
        if (auto* sr = Enabled<ScrollRect>(obj, Role::ScrollRect)) {
            GameObject* vp = sr->viewport ? sr->viewport : &obj;
            if (vp == &obj) sr->PlaceContent();
        }
        // The viewport is placed ahead of its siblings so that PlaceContent runs once its size for
        // this pass is set. The loop further down places it again along with the rest.
        for (auto& ch : obj.children_) {
            if (ch->destroyed_ || !ch->active_) continue;
            if (auto* sr = Enabled<ScrollRect>(obj, Role::ScrollRect); sr && sr->viewport == ch.get()) {
                Place(*ch, obj);
                sr->PlaceContent();
            }
        }
        // Arrange rewrites the children's anchors, offsets and sizes, so it has to run after this
        // object's own size is known and before Place reads those values.
        if (auto* g = Enabled<LayoutGroup>(obj, Role::LayoutGroup)) g->Arrange(obj);
        for (auto& ch : obj.children_) {
            if (ch->destroyed_ || !ch->active_) continue;
            Place(*ch, obj);
            PlaceChildren(*ch);
        }
    }

    // Children are fitted first, because a parent's preferred size may be built from theirs. An
    // object without a parent is never fitted, which leaves the root at the size SetRoot gave it.
    static void Fit(GameObject& obj) {
        for (auto& ch : obj.children_)
            if (!ch->destroyed_ && ch->active_) Fit(*ch);
        auto* f = Enabled<ContentSizeFitter>(obj, Role::Fitter);
        if (!f || !obj.parent_) return;
        Vec2 pref = PreferredSize(obj);
        Vec2 P = obj.parent_->size_;
        auto& r = obj.rect;
        // This solves the size formula of Place for sizeDelta. With a parent 400 wide, anchors 0
        // to 1 and a preferred width of 250, the delta becomes -150, and placing gives 250 again.
        if (f->horizontalFit != ContentSizeFitter::Fit::Unconstrained) r.sizeDelta.x = pref.x - (r.anchorMax.x - r.anchorMin.x) * P.x;
        if (f->verticalFit != ContentSizeFitter::Fit::Unconstrained) r.sizeDelta.y = pref.y - (r.anchorMax.y - r.anchorMin.y) * P.y;
        // The new size is stored at once because ancestors fitted later may read it through
        // ChildSize. World rectangles stay stale until the next PlaceChildren.
        obj.size_ = (r.anchorMax - r.anchorMin) * P + r.sizeDelta;
    }
};

// A layout group decides alone; without one, the largest enabled graphic counts on each axis. A
// LayoutElement has the last word: its preferred size replaces the result, then its minimum raises
// it, and negative values mean unset. A text 80 wide with minWidth 100 yields 100.
Vec2 PreferredSize(GameObject& obj) {
    Vec2 out{0, 0};
    bool fromGroup = false;
    if (auto* g = Enabled<LayoutGroup>(obj, Role::LayoutGroup)) {
        out = g->Preferred(obj);
        fromGroup = true;
    }
    if (!fromGroup && obj.HasRole(Role::Graphic)) {
        for (auto* gr : obj.GetComponents<Graphic>()) {
            if (!gr->enabled()) continue;
            out.x = std::max(out.x, gr->PreferredWidth());
            out.y = std::max(out.y, gr->PreferredHeight());
        }
    }
    if (auto* le = Enabled<LayoutElement>(obj, Role::Fitter)) {
        if (le->preferredWidth >= 0) out.x = le->preferredWidth;
        if (le->preferredHeight >= 0) out.y = le->preferredHeight;
        if (le->minWidth >= 0) out.x = std::max(out.x, le->minWidth);
        if (le->minHeight >= 0) out.y = std::max(out.y, le->minHeight);
    }
    return out;
}

// Preferred and Arrange both use this filter, so the room asked for matches the children laid out.
// Skipped children take neither space nor spacing.
std::vector<GameObject*> LayoutGroup::LaidChildren(GameObject& self) const {
    std::vector<GameObject*> out;
    for (auto& ch : self.children()) {
        if (ch->IsDestroyed() || !ch->activeSelf()) continue;
        if (auto* le = ch->GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(ch.get());
    }
    return out;
}

namespace {

// A child's size along both axes as the group sees it: preferred when the group controls that
// axis, else the child's own size.
Vec2 ChildSize(GameObject& ch, bool controlW, bool controlH) {
    // With equal anchors sizeDelta is the size, even before the child is placed. A stretched child
    // reports the size from its last placing instead.
    Vec2 own = ch.rect.anchorMin == ch.rect.anchorMax ? ch.rect.sizeDelta : ch.size();
    if (!controlW && !controlH) return own;
    Vec2 pref = PreferredSize(ch);
    return {controlW ? pref.x : own.x, controlH ? pref.y : own.y};
}

// Places a child of a layout group by its top-left corner (parent units, from the top-left).
void PutChild(GameObject& ch, float left, float top, Vec2 size) {
    auto& r = ch.rect;
    r.anchorMin = r.anchorMax = {0, 1};
    r.sizeDelta = size;
    // The anchor is the parent's top-left corner and y grows upwards, so moving down is negative.
    // With top 10, height 40 and pivot.y 0.5 the pivot lands at -10 - 20 = -30.
    r.anchoredPosition = {left + size.x * r.pivot.x, -top - size.y * (1 - r.pivot.y)};
}

}  // namespace

Vec2 HorizontalOrVerticalLayoutGroup::Preferred(GameObject& self) {
    auto kids = LaidChildren(self);
    float along = 0, across = 0;
    for (auto* ch : kids) {
        Vec2 s = ChildSize(*ch, childControlWidth, childControlHeight);
        along += vertical_ ? s.y : s.x;
        across = std::max(across, vertical_ ? s.x : s.y);
    }
    // Gaps lie only between children: widths 50 and 30 with spacing 10 make 90 along a row, while
    // the other axis takes the largest child.
    if (kids.size() > 1) along += spacing * static_cast<float>(kids.size() - 1);
    float padW = paddingLeft + paddingRight, padH = paddingTop + paddingBottom;
    return vertical_ ? Vec2{across + padW, along + padH} : Vec2{along + padW, across + padH};
}

void HorizontalOrVerticalLayoutGroup::Arrange(GameObject& self) {
    auto kids = LaidChildren(self);
    // Besides saving work, this keeps the unsigned size() - 1 below from wrapping.
    if (kids.empty()) return;
    Vec2 inner{self.size().x - paddingLeft - paddingRight, self.size().y - paddingTop - paddingBottom};
    std::vector<Vec2> sizes;
    float total = 0;
    for (auto* ch : kids) {
        sizes.push_back(ChildSize(*ch, childControlWidth, childControlHeight));
        total += vertical_ ? sizes.back().y : sizes.back().x;
    }
    total += spacing * static_cast<float>(kids.size() - 1);
    float innerAlong = vertical_ ? inner.y : inner.x;
    float innerAcross = vertical_ ? inner.x : inner.y;
    bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
    bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
    bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    bool expandAcross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    float extra = innerAlong - total;
    // Spare room is shared equally: 300 inside with a total of 240 and three children adds 20 to
    // each. Children are not shrunk when room is short; they start at the padding and run past the
    // far edge.
    if (extra > 0 && controlAlong && expandAlong) {
        float each = extra / static_cast<float>(kids.size());
        for (auto& s : sizes) (vertical_ ? s.y : s.x) += each;
        extra = 0;
    }
    Vec2 align = AlignFactors(childAlignment);
    float pos = std::max(0.f, extra) * (vertical_ ? align.y : align.x);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        Vec2 s = sizes[i];
        float& across = vertical_ ? s.x : s.y;
        // `across` refers into the local copy `s`, so stretching it here also changes the size
        // handed to PutChild.
        if (controlAcross && expandAcross) across = innerAcross;
        float crossOff = std::max(0.f, innerAcross - across) * (vertical_ ? align.x : align.y);
        if (vertical_) PutChild(*kids[i], paddingLeft + crossOff, paddingTop + pos, s);
        else PutChild(*kids[i], paddingLeft + pos, paddingTop + crossOff, s);
        pos += (vertical_ ? s.y : s.x) + spacing;
    }
}

int GridLayoutGroup::Columns(GameObject& self, int count) const {
    if (count <= 0) return 1;
    switch (constraint) {
        case Constraint::FixedColumnCount: return std::max(1, constraintCount);
        // Rounds up so that every child finds a place: 7 children in 3 rows need (7 + 3 - 1) / 3 =
        // 3 columns.
        case Constraint::FixedRowCount: return std::max(1, (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount));
        default: {
            float inner = self.size().x - paddingLeft - paddingRight;
            // A row has one gap fewer than cells, so one spacing is added before dividing: 320
            // inside, cells of 100 and spacing 10 give 330 / 110 = 3. The small term keeps
            // rounding from losing a column that just fits.
            int c = static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
            return std::clamp(c, 1, count);
        }
    }
}

Vec2 GridLayoutGroup::Preferred(GameObject& self) {
    int n = static_cast<int>(LaidChildren(self).size());
    int cols = Columns(self, n);
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    auto span = [](int k, float cell, float sp) { return k <= 0 ? 0.f : k * cell + (k - 1) * sp; };
    // A flexible grid derives its columns from its current width, so it reports that width back
    // and only its height follows the content. With a fixed constraint an empty grid still asks
    // for one cell of width, but no rows.
    float w = constraint == Constraint::Flexible ? self.size().x - paddingLeft - paddingRight : span(std::min(cols, std::max(n, 1)), cellSize.x, spacing.x);
    return {w + paddingLeft + paddingRight, span(rows, cellSize.y, spacing.y) + paddingTop + paddingBottom};
}

void GridLayoutGroup::Arrange(GameObject& self) {
    auto kids = LaidChildren(self);
    int n = static_cast<int>(kids.size());
    if (n == 0) return;
    int cols = Columns(self, n);
    int rows = (n + cols - 1) / cols;
    // The block is aligned by the columns really filled: two children in a grid of five fixed
    // columns are centred as a block of two.
    int usedCols = std::min(cols, n);
    float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    Vec2 inner{self.size().x - paddingLeft - paddingRight, self.size().y - paddingTop - paddingBottom};
    Vec2 align = AlignFactors(childAlignment);
    float offX = std::max(0.f, inner.x - blockW) * align.x;
    float offY = std::max(0.f, inner.y - blockH) * align.y;
    for (int i = 0; i < n; ++i) {
        int c = i % cols, r = i / cols;
        PutChild(*kids[i], paddingLeft + offX + c * (cellSize.x + spacing.x), paddingTop + offY + r * (cellSize.y + spacing.y), cellSize);
    }
}

void LayoutCanvas(Canvas& canvas, Vec2 screen) {
    GameObject& root = *canvas.gameObject();
    Vec2 ref = canvas.referenceResolution;
    // Blending the logarithms treats enlarging and shrinking alike: double the width and half the
    // height at match 0.5 give 1 and -1, hence a factor of 1. The lower bound of 1 avoids the
    // logarithm of zero for an empty screen.
    float lw = std::log2(std::max(1.f, screen.x) / ref.x), lh = std::log2(std::max(1.f, screen.y) / ref.y);
    canvas.scaleFactor = std::pow(2.f, Lerp(lw, lh, canvas.matchWidthOrHeight));
    canvas.screenSize = screen;
    LayoutPass::SetRoot(root, screen * (1 / canvas.scaleFactor));
    // The first pass gives Fit the parent sizes it needs, and the second carries fitted sizes into
    // positions and world rectangles.
    LayoutPass::PlaceChildren(root);
    LayoutPass::Fit(root);
    LayoutPass::PlaceChildren(root);
}

// Lays out the whole canvas again, not just this object's branch, using the screen size stored by
// the last LayoutCanvas. An object outside a canvas is left alone.
void RebuildLayout(GameObject& obj) {
    if (auto* c = CanvasOf(obj)) LayoutCanvas(*c, c->screenSize);
}

}  // namespace Varnok::Engine
