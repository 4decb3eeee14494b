// Layout templates as data: a JSON tree of named elements with their rectangles and components.
//
//   {"name": "MessagePanel", "rect": {"stretch": true},
//    "components": [{"type": "MessagePanel", "content": "@Box/Content"}],
//    "children": [
//      {"name": "Box", "rect": {"size": [600, 320]},
//       "components": [{"type": "Image", "color": "#203040E0"}],
//       "children": [
//         {"name": "Content", "rect": {"stretch": true, "offsetMin": [20, 80], "offsetMax": [-20, -20]},
//          "components": [{"type": "Text", "text": "", "fontSize": 26, "alignment": "MiddleCenter"}]},
//         {"name": "OkBtn", "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0], "pos": [0, 20], "size": [200, 56]},
//          "components": [{"type": "Image"}, {"type": "Button", "onClick": "ClickClose"}]}]}]}
//
// Element members: "name", "active" (default true), "rect", "components", "children", and
// "template": an asset path whose tree this element is (its own name, rect members, components
// and children are added; "set": {"<path below, or empty>": {"<type>": {<fields>}}} changes the
// included components' fields; {"rect": {...}} and {"active": false} there change the element). A template's root may name a "slot": the path of the element
// below it that receives the children of an element including it (a dialog frame's content area).
// A string value "$key" in a component, a "set" or a "rect" is the interface theme's value of that
// key ("Prefab/Theme"); an unknown key fails the load.
// A scene object's "transform": {"position": [x, y, z], "rotation": [x, y, z] (degrees), "scale":
// [x, y, z], "layer": "CellBattlePos" (a layer by name), "tag": "MainCamera"}.
// Rect members: "stretch" (anchors over the whole parent), "anchor" (both anchors), "anchorMin",
// "anchorMax", "pivot", "pos" (anchored position), "size" (size delta), "offsetMin", "offsetMax".
// A component is {"type": <registered class>, <field>: <value>...}; "enabled": false disables it.
// References are "@path" relative to the component's own element ("@" itself, "@../Sibling").
// An event field names a handler of the nearest element upwards whose component has it:
// "ClickClose", or {"handler": "ClickTab", "arg": 2}, or {"handler": ..., "target": "@path"},
// or a list of these. Unknown types, fields, handlers and references fail the load, naming the
// file and the element, and so does a component that leaves a required field of its class unbound.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace Varnok::Engine {

class Engine;

struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct TemplateNode {
    std::string name;
    bool active = true;
    Value rect;
    Value transform;  // a scene object's "position", "rotation", "scale", "layer" (by name), "tag"
    std::vector<Value> components;
    std::vector<TemplateNode> children;
    std::string slot;  // where including elements' children go ("Box/Content"); empty: here
};

class Template : public std::enable_shared_from_this<Template> {
public:
    // Reads and checks a template (every type, field, handler and reference); throws TemplateError.
    static std::shared_ptr<Template> Parse(const std::string& path, const std::string& jsonText);

    const std::string& path() const { return path_; }
    const TemplateNode& root() const { return root_; }

    // Builds the tree under `parent` (none: a root of the active scene); components do not wake.
    GameObject* Build(Engine& engine, GameObject* parent) const;
    GameObject* BuildNode(Engine* engine, const TemplateNode& node, GameObject* parent) const;
    // A copy of a live object: built again from its template node when it has one.
    static GameObject* CopyOf(Engine& engine, GameObject& original, GameObject* parent);

private:
    std::string path_;
    TemplateNode root_;
};

struct TemplateOrigin {
    std::shared_ptr<const Template> tmpl;
    const TemplateNode* node = nullptr;
};

// Reads a "rect" member into a rectangle; throws std::invalid_argument on a bad member.
void ReadRect(const Value& v, RectTransform& rect);

}  // namespace Varnok::Engine
