// More interface pieces: the hollow-out mask of tutorial guides, texts with clickable links, and
// raw images that show a picture made at run time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ui.h"

namespace Varnok::Engine {

// A screen point (pixels, origin bottom-left) as a point of an element's rectangle, measured from
// its pivot in its own units (as a scene point seen through a camera becomes a place for a HUD);
// false when the element is on no canvas. And back.
bool ScreenPointToLocalPoint(const GameObject& element, Vec2 screenPoint, Vec2& local);
Vec2 LocalPointToScreenPoint(const GameObject& element, Vec2 local);

// Darkens its whole rectangle except the target's (the hole). Pointer events inside the hole pass
// through to what lies below; a click whose press and release both fall inside the hole is
// reported through onClickTarget (after what lies below has handled it).
class HollowOutMask : public Graphic {
public:
    HollowOutMask() { color = {0, 0, 0, 0.6f}; }
    void SetTarget(GameObject* target);
    GameObject* target() const;
    // The hole in the mask's canvas units (empty when there is no target).
    Rect Hole() const;
    float TargetHeight() const { return Hole().h; }
    Event<> onClickTarget;

    void Draw(DrawContext& ctx) override;
    bool RaycastLocationValid(Vec2 canvasPoint) const override;
    std::string Describe() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<GameObject> target_;
    int listener_ = 0;
};

// Makes the <link=id>...</link> parts of the Text on its object clickable: a click on one calls
// onLinkClick with its id.
class LinkText : public Component, public IPointerClickHandler {
public:
    Event<std::string> onLinkClick;
    // The link under a screen point, empty when none.
    std::string LinkAt(Vec2 screenPoint) const;
    // Every link id of the text, in reading order, each once.
    std::vector<std::string> Links() const;
    // A screen point on the link (the middle of its first piece), for tests and tutorials.
    bool LinkPoint(const std::string& id, Vec2& screenPoint) const;
    void OnPointerClick(PointerEventData& e) override;
};

// A picture made at run time: a size in pixels, filled with colour and with blocks copied from
// sprites (each sprite drawn whole into its block). Origin at the top-left corner.
class RuntimeTexture {
public:
    RuntimeTexture(int width, int height) : width(width), height(height) {}
    struct Block {
        Rect rect;  // texture pixels
        const Sprite* sprite = nullptr;
        Color fill{0, 0, 0, 0};
    };
    int width;
    int height;
    void Fill(Color c);
    void FillRect(Rect r, Color c);
    void CopyBlock(Rect r, const Sprite* sprite);
    const std::vector<Block>& blocks() const { return blocks_; }

private:
    std::vector<Block> blocks_;
};

// Shows a run-time picture (or a sprite's whole texture) stretched over its rectangle.
class RawImage : public Graphic {
public:
    std::shared_ptr<RuntimeTexture> texture;
    const Sprite* sprite = nullptr;
    // Its rectangle's size becomes the picture's in pixels.
    void SetNativeSize();
    void Draw(DrawContext& ctx) override;
    std::string Describe() const override;
};

}  // namespace Varnok::Engine
