// Every built screen describes itself once, beside its class, in its own .cpp under
// client/screens/<area>/:
//
//     VARNOK_SCREEN(InputTextPanel) {
//         screen.Arg("onText", &InputTextPanel::Args::onText).Required()
//             .Arg("limit", &InputTextPanel::Args::limit)
//             .Field("inputField", &InputTextPanel::inputField).Required()
//             .Bind("ClickConfirm", &InputTextPanel::ClickConfirm);
//     }
//
// The screen's name is its `UIPanelType` enumerator (the macro names it once); its class is
// registered under that name as a component on "UIPanel", which its template's root carries. The
// build collects every VARNOK_SCREEN and VARNOK_CLASSES block of client/screens into one generated
// list (nothing registers itself at start-up, and no hand-kept list names a screen again).
//
// Arguments: a screen opened with arguments declares them as `struct Args` and a member `Args args`,
// and describes each member in order with Arg(); `args` is filled before every OnOpen. Opening it
// with an argument of another type, a missing required one or too many is refused with an error
// line naming the screen, the argument and both types. `UIManager::Open<T>(T::Args{...})` is the
// typed door (a wrong type is a compile error); `OpenPanel(UIPanelType::X, a, b)` checks at run time.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "client/UIPanel.h"
#include "client/UIPanelType.h"
#include "platform/engine/Registry.h"

namespace Varnok::Client {

// A readable name of a type for error lines ("int", "std::__cxx11::basic_string<char>" ...).
std::string TypeName(std::type_index t);

struct ScreenArg {
    std::string name;
    std::type_index type = typeid(void);
    bool required = false;
};

struct ScreenDesc {
    UIPanelType type{};
    std::string name;  // PanelName(type): the class's registered name and its template's
    std::type_index classType = typeid(void);
    std::function<bool(const UIPanel&)> isInstance;
    std::type_index recordType = typeid(void);  // the screen's Args, when it declares them
    std::vector<ScreenArg> args;
    // Reads what the screen was opened with (an argument list, one value, or a whole Args record)
    // into a record; the error text when it does not fit (empty: it fits).
    std::function<std::string(const std::any& given, std::any& record)> readArgs;
    std::function<void(UIPanel&, std::any& record)> applyArgs;
    // The arguments it is shown with over a new game's data (the screen shots and the screen tests).
    std::function<PanelArgs()> preview;
};

namespace Detail {
template <class T>
concept HasArgs = requires(T t) {
    typename T::Args;
    t.args;
};
}  // namespace Detail

template <class T>
class ScreenBuilder {
public:
    explicit ScreenBuilder(ScreenDesc& d, const std::string& className = "")
        : desc_(d), reg_(Engine::Registry::Register<T>(className.empty() ? d.name : className, "UIPanel")) {
        desc_.classType = typeid(T);
        desc_.isInstance = [](const UIPanel& p) { return dynamic_cast<const T*>(&p) != nullptr; };
        if constexpr (Detail::HasArgs<T>) {
            desc_.recordType = typeid(typename T::Args);
            desc_.readArgs = [setters = setters_, &desc = desc_](const std::any& given, std::any& record) {
                return Read(desc, *setters, given, record);
            };
            desc_.applyArgs = [](UIPanel& panel, std::any& record) {
                static_cast<T&>(panel).args = std::any_cast<typename T::Args>(std::move(record));
            };
        } else {
            desc_.readArgs = [&desc = desc_](const std::any& given, std::any&) -> std::string {
                const auto* list = std::any_cast<PanelArgs>(&given);
                if (list && list->empty()) return {};
                return desc.name + " takes no arguments";
            };
            desc_.applyArgs = [](UIPanel&, std::any&) {};
        }
    }

    template <class M, class B>
    ScreenBuilder& Field(const std::string& name, M B::*member) {
        reg_.Field(name, member);
        lastIsArg_ = false;
        return *this;
    }
    template <class B, class... A>
    ScreenBuilder& Bind(const std::string& name, void (B::*method)(A...)) {
        reg_.Bind(name, method);
        return *this;
    }
    // The argument or field described last must be given (an argument when the screen opens, a
    // field by its template).
    ScreenBuilder& Required() {
        if (lastIsArg_) desc_.args.back().required = true;
        else reg_.Required();
        return *this;
    }
    // The next argument, by position: a member of the screen's Args.
    template <class M, class R>
    ScreenBuilder& Arg(const std::string& name, M R::*member) {
        static_assert(Detail::HasArgs<T>, "a screen with arguments declares struct Args and a member args");
        static_assert(std::is_same_v<R, typename T::Args>, "an argument is a member of the screen's own Args");
        desc_.args.push_back({name, typeid(M), false});
        setters_->push_back([member](R& record, const std::any& v) {
            if (const M* m = std::any_cast<M>(&v)) {
                record.*member = *m;
                return true;
            }
            // Text given where a std::string is wanted may arrive as a pointer (a by-name open).
            if constexpr (std::is_same_v<M, std::string>) {
                if (const auto* text = std::any_cast<const char*>(&v)) {
                    record.*member = *text;
                    return true;
                }
            }
            return false;
        });
        lastIsArg_ = true;
        return *this;
    }
    ScreenBuilder& Preview(std::function<PanelArgs()> preview) {
        desc_.preview = std::move(preview);
        return *this;
    }
    // For Custom and Property fields.
    Engine::Registry::Builder<T>& registry() { return reg_; }

private:
    template <class R>
    using Setter = std::function<bool(R&, const std::any&)>;
    struct NoArgs {
        struct Args {};
    };
    using Record = typename std::conditional_t<Detail::HasArgs<T>, T, NoArgs>::Args;

    static std::string Read(const ScreenDesc& desc, const std::vector<Setter<Record>>& setters, const std::any& given,
                            std::any& record) {
        if (const auto* whole = std::any_cast<Record>(&given)) {
            record = *whole;
            return {};
        }
        PanelArgs one;
        const PanelArgs* list = std::any_cast<PanelArgs>(&given);
        if (!list) {
            // One value that is no list is the first argument (a screen opened by name).
            one.push_back(given);
            list = &one;
        }
        if (list->size() > setters.size())
            return desc.name + " takes " + std::to_string(setters.size()) + " argument(s), given " + std::to_string(list->size());
        Record r{};
        for (std::size_t i = 0; i < setters.size(); ++i) {
            const ScreenArg& a = desc.args[i];
            if (i >= list->size() || !(*list)[i].has_value()) {
                if (a.required) return desc.name + ": argument " + std::to_string(i) + " (" + a.name + ") is required";
                continue;
            }
            if (!setters[i](r, (*list)[i]))
                return desc.name + ": argument " + std::to_string(i) + " (" + a.name + ") is " + TypeName((*list)[i].type()) +
                       ", expected " + TypeName(a.type);
        }
        record = std::move(r);
        return {};
    }
    ScreenDesc& desc_;
    Engine::Registry::Builder<T> reg_;
    std::shared_ptr<std::vector<Setter<Record>>> setters_ = std::make_shared<std::vector<Setter<Record>>>();
    bool lastIsArg_ = false;
};

class ScreenRegistry {
public:
    template <class T>
    static void Add(UIPanelType type, void (*describe)(ScreenBuilder<T>&)) {
        ScreenDesc& d = NewDesc(type);
        ScreenBuilder<T> b(d);
        describe(b);
    }
    // A test's own screen in place of a value's description while the returned guard lives; its
    // class is registered under its own name, so the value's real class stays as it was.
    class Override {
    public:
        Override(UIPanelType type, std::unique_ptr<ScreenDesc> previous) : type_(type), previous_(std::move(previous)) {}
        Override(Override&& o) noexcept : type_(o.type_), previous_(std::move(o.previous_)), live_(o.live_) { o.live_ = false; }
        Override& operator=(Override&&) = delete;
        ~Override() {
            if (live_) Swap(type_, std::move(previous_));
        }

    private:
        UIPanelType type_;
        std::unique_ptr<ScreenDesc> previous_;
        bool live_ = true;
    };
    template <class T>
    [[nodiscard]] static Override Describe(UIPanelType type, const std::string& className, void (*describe)(ScreenBuilder<T>&)) {
        auto d = std::make_unique<ScreenDesc>();
        d->type = type;
        d->name = std::string(PanelName(type));
        ScreenBuilder<T> b(*d, className);
        describe(b);
        return Override(type, Swap(type, std::move(d)));
    }
    static const ScreenDesc* Find(UIPanelType type);
    static const ScreenDesc* Find(std::string_view name);
    static const ScreenDesc* FindClass(std::type_index classType);
    // In enumeration order.
    static std::vector<const ScreenDesc*> All();

private:
    static ScreenDesc& NewDesc(UIPanelType type);
    static std::unique_ptr<ScreenDesc> Swap(UIPanelType type, std::unique_ptr<ScreenDesc> desc);
};

// Registers every screen and class block of client/screens (the generated list).
void RegisterScreenClasses();

}  // namespace Varnok::Client

// Describes a screen whose class is named after its UIPanelType; used inside namespace
// Varnok::Client, followed by the description's body (`screen` is its ScreenBuilder).
#define VARNOK_SCREEN(Class) VARNOK_SCREEN_AS(Class, Class)
// A screen whose class has a name of its own (a small version standing in for a later one).
#define VARNOK_SCREEN_AS(Class, Type)                                                                        \
    static void VarnokDescribe##Type(::Varnok::Client::ScreenBuilder<Class>& screen);                       \
    void VarnokRegisterScreen##Type() {                                                                       \
        ::Varnok::Client::ScreenRegistry::Add<Class>(::Varnok::Client::UIPanelType::Type, &VarnokDescribe##Type); \
    }                                                                                                         \
    static void VarnokDescribe##Type(::Varnok::Client::ScreenBuilder<Class>& screen)
// A block that registers the list items and widgets of a screen file (used inside namespace
// Varnok::Client, followed by its body).
#define VARNOK_CLASSES(Tag) void VarnokRegisterClasses##Tag()
