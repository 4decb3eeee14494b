// List views: a UIList<T1, T2> binds a list of data of type T1 to item objects whose component is
// a UIListItem<T1> subclass T2, cloned from one item template under one root. Items are made as
// the list grows and never destroyed by it: drawing fewer data hides the surplus, drawing more
// reuses the hidden ones first. A list may offer clicks and a single selection marked on the item
// (its child "SingleSelected").
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "client/ElementRefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

template <class T1, class T2>
class UIList;

// Declared in the layout: the root the items live under (its own object when unset) and the item
// template (kept outside the root, usually under the screen's hidden "Prefabs").
class UIListRoot : public Engine::Component {
public:
    Engine::GameObject* root = nullptr;
    Engine::GameObject* itemTemplate = nullptr;

    template <class T1, class T2>
    std::unique_ptr<UIList<T1, T2>> GetList() {
        if (!root) root = gameObject();
        return std::make_unique<UIList<T1, T2>>(root, itemTemplate);
    }
};

template <class T>
class UIListItem : public BaseUIItem {
public:
    int32_t Index = 0;
    T data{};
    std::function<void()> clickItemEvent;

    virtual void DrawToDo(const T& t) = 0;
    virtual void Init() {}
    virtual void SetSingleSelected(bool selected) {
        if (auto* mark = GameHelper::FindEx(gameObject(), "SingleSelected")) mark->SetActive(selected);
    }
    // The action runs from a copy: a click that redraws the list replaces it meanwhile.
    void ClickItem() {
        if (auto action = clickItemEvent) action();
    }
};

namespace Detail {
template <class T>
struct IsObjectHandle : std::false_type {};
template <class T>
struct IsObjectHandle<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsObjectHandle<T*> : std::true_type {};
}  // namespace Detail

template <class T1, class T2>
class UIList {
    static_assert(std::is_base_of_v<UIListItem<T1>, T2>, "the list's item must draw the list's data");

public:
    using InitToDo = std::function<void(T2*)>;
    using Click = std::function<void(const T1&, T2*)>;

    std::vector<Engine::GameObject*> cachedList;
    bool singleSelectFlag = false;
    bool autoSelectFlag = true;
    T1 singleSelectedData{};

    // Whatever the layout placed under the root for design goes.
    UIList(Engine::GameObject* root, Engine::GameObject* itemTemplate) : root_(root), template_(itemTemplate) {
        auto children = root_->children();
        for (const auto& child : children)
            if (child.get() != template_) Engine::Engine::Get().Destroy(child.get());
    }

    static std::unique_ptr<UIList> Create(UIListRoot* listRoot, bool singleSelect) {
        if (!listRoot) return nullptr;
        auto list = listRoot->GetList<T1, T2>();
        list->singleSelectFlag = singleSelect;
        return list;
    }

    void Init(const std::vector<T1>& datas, InitToDo initTodo = nullptr, Click click = nullptr) {
        const T1 previous = singleSelectedData;
        bool found = false;
        for (std::size_t i = 0; i < datas.size(); ++i) {
            Engine::GameObject* obj = GameHelper::GetCachedListGameObject(cachedList, root_, i, template_);
            T2* item = obj->GetComponent<T2>();
            if (!item) throw std::runtime_error(obj->Path() + ": the list's item template has no item component");
            item->Index = static_cast<int32_t>(i);
            if (initTodo) initTodo(item);
            obj->SetActive(true);
            item->Init();
            item->data = datas[i];
            item->DrawToDo(datas[i]);
            if (click) {
                const T1 datum = datas[i];
                item->clickItemEvent = [this, click, datum, item] {
                    click(datum, item);
                    if (singleSelectFlag && autoSelectFlag) SetSingleSelected(datum);
                };
                auto* button = obj->GetOrAddComponent<Engine::Button>();
                button->onClick.bindings.clear();
                button->onClick.RemoveAllListeners();
                button->onClick.AddListener([item] { item->ClickItem(); });
            }
            if constexpr (Detail::IsObjectHandle<T1>::value) {
                if (previous && datas[i] == previous) found = true;
            } else {
                if (datas[i] == previous) found = true;
            }
        }
        if (singleSelectFlag && !found) SetSingleSelected(T1{});
        for (std::size_t i = datas.size(); i < cachedList.size(); ++i) cachedList[i]->SetActive(false);
    }

    std::vector<T2*> GetShowItems() const {
        std::vector<T2*> out;
        for (auto* obj : cachedList)
            if (obj->activeSelf())
                if (auto* item = obj->GetComponent<T2>()) out.push_back(item);
        return out;
    }

    void SetSingleSelected(const T1& datum) {
        singleSelectedData = datum;
        for (T2* item : GetShowItems()) item->SetSingleSelected(item->data == datum);
    }

    void SetFirstSelected() {
        auto shown = GetShowItems();
        if (!shown.empty()) SetSingleSelected(shown.front()->data);
    }

    const T1& GetSingleSelected() const { return singleSelectedData; }

private:
    Engine::GameObject* root_;
    Engine::GameObject* template_;
};

}  // namespace Varnok::Client
