// Reaching interface elements as a player does, for whoever plays the game by itself (the
// automatic road in the window, the tests' screen driver): elements found by name or path, and
// clicks as pointer events at an element's centre through the backend's input, so the real hit
// test decides what is reached and a hidden or covered button is missed as a player would miss it.
//
// Elements are named by name ("OkBtn", the first visible one) or by path from one
// ("RoleList/Item[2]/Button": the third visible child named "Item" of RoleList, a list's row), or
// by path from a root ("Canvas/Root/Panel/OkBtn").
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Ui.h"

namespace Varnok::Engine {

// The first visible element of that name (depth first), else the first hidden one; none when absent.
GameObject* FindElementNamed(Engine& engine, const std::string& name);
// An element by name or path; none when absent.
GameObject* FindElement(Engine& engine, const std::string& nameOrPath);
// Whether a pointer at the element's centre reaches it first (it or one inside it is the
// top-most thing there). Lays the interface out first.
bool PointerReaches(Engine& engine, GameObject& element);
// A window point (origin at the top-left corner) from a screen point (origin at the bottom-left).
Vec2 ScreenToWindow(Engine& engine, Vec2 screenPoint);
// Queues a click (move, press, release) at a screen point; the next frame handles it.
void QueueClick(Engine& engine, Vec2 screenPoint, int button = PointerButton::Left);
// Queues the wheel turned (by `wheel`, in notches) with the pointer at a screen point.
void QueueWheel(Engine& engine, Vec2 screenPoint, Vec2 wheel);
// Turns the wheel over the scroll view holding the element until the pointer reaches the element
// (a player scrolling a list to a row), running a frame after each notch; whether it reaches it.
bool ScrollIntoReach(Engine& engine, GameObject& element, const std::function<void()>& frame, int notches = 40);
// Queues a click at the element's centre; whether the pointer reaches it there.
bool QueueClickOn(Engine& engine, GameObject& element, int button = PointerButton::Left);

}  // namespace Varnok::Engine
