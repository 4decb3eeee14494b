// One description per component class: its name, how to make one, its fields (with how a layout
// template's value is written into them) and its named handlers. The template loader, adding a
// component by name and the debug console all read the same descriptions.
//
// A screen class describes itself once, at start-up:
//     Registry::Register<MyPanel>("MyPanel", "UIPanel")
//         .Field("title", &MyPanel::title)        // Text* : "@Box/Title" in the template
//         .Field("count", &MyPanel::count)        // int   : 3
//         .Bind("ClickClose", &MyPanel::ClickClose);  // a button's "onClick": "ClickClose"
// `.Required()` after a field marks it as one every template must bind: a template whose component
// leaves it out (or null) does not load, naming the file and the element.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace Varnok::Engine {

class ClassDesc;

// What a field's value may refer to while a template is being built.
class BindContext {
public:
    virtual ~BindContext() = default;
    // The object at a path relative to `from` ("@" itself, "@Box/Title", "@../Other"); throws when absent.
    virtual GameObject* ResolveObject(GameObject* from, const std::string& ref) = 0;
    // A binding to the named handler of the nearest owner above `from` (or the one at "target").
    virtual Binding ResolveHandler(GameObject* from, const Value& entry) = 0;
};

struct FieldDesc {
    std::string name;
    std::string kind;  // "int", "float", "bool", "string", "color", "vec2", "vec3", "ref", "refs", "event", "custom"
    std::function<void(Component&, const Value&, GameObject* self, BindContext&)> set;
    std::function<Value(const Component&)> get;  // plain fields only (the debug console reads them)
    // A template that uses the class must give this field a value (a reference the code relies on).
    bool required = false;
};

struct HandlerDesc {
    std::string name;
    std::function<void(Component&, const Value&)> call;
};

class ClassDesc {
public:
    std::string name;
    std::string baseName;
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<Component>()> make;
    std::function<bool(const Component&)> isInstance;
    std::function<std::shared_ptr<Component>(const Component&)> copy;  // none when not copyable

    const FieldDesc* FindField(const std::string& n) const;
    const HandlerDesc* FindHandler(const std::string& n) const;
    const ClassDesc* Base() const;
    // Own and inherited, base first.
    std::vector<const FieldDesc*> AllFields() const;
    std::vector<const HandlerDesc*> AllHandlers() const;

    std::map<std::string, FieldDesc> fields;
    std::map<std::string, HandlerDesc> handlers;
};

struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Detail {

template <class T>
struct IsEvent : std::false_type {};
template <class... A>
struct IsEvent<Event<A...>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Item = T;
};

Vec2 ReadVec2(const Value& v);
Vec3 ReadVec3(const Value& v);
Color ReadColor(const Value& v);
[[noreturn]] void WrongValue(const std::string& kind, const Value& v);

template <class M>
M ReadPlain(const Value& v) {
    if constexpr (std::is_same_v<M, bool>) {
        if (!v.is_boolean()) WrongValue("bool", v);
        return v.get<bool>();
    } else if constexpr (std::is_enum_v<M>) {
        if (!v.is_number_integer()) WrongValue("enum (integer)", v);
        return static_cast<M>(v.get<int>());
    } else if constexpr (std::is_integral_v<M>) {
        if (!v.is_number_integer()) WrongValue("integer", v);
        return static_cast<M>(v.get<long long>());
    } else if constexpr (std::is_floating_point_v<M>) {
        if (!v.is_number()) WrongValue("number", v);
        return static_cast<M>(v.get<double>());
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (!v.is_string()) WrongValue("text", v);
        return v.get<std::string>();
    } else if constexpr (std::is_same_v<M, Vec2>) {
        return ReadVec2(v);
    } else if constexpr (std::is_same_v<M, Vec3>) {
        return ReadVec3(v);
    } else if constexpr (std::is_same_v<M, Color>) {
        return ReadColor(v);
    } else {
        static_assert(sizeof(M) == 0, "field type not supported by templates");
    }
}

template <class M>
Value WritePlain(const M& m) {
    if constexpr (std::is_same_v<M, Vec2>) return Value::array({m.x, m.y});
    else if constexpr (std::is_same_v<M, Vec3>) return Value::array({m.x, m.y, m.z});
    else if constexpr (std::is_same_v<M, Color>) return Value(ColorToHex(m));
    else if constexpr (std::is_enum_v<M>) return Value(static_cast<int>(m));
    else return Value(m);
}

template <class M>
const char* KindOf() {
    if constexpr (std::is_same_v<M, bool>) return "bool";
    else if constexpr (std::is_integral_v<M> || std::is_enum_v<M>) return "int";
    else if constexpr (std::is_floating_point_v<M>) return "float";
    else if constexpr (std::is_same_v<M, std::string>) return "string";
    else if constexpr (std::is_same_v<M, Vec2>) return "vec2";
    else if constexpr (std::is_same_v<M, Vec3>) return "vec3";
    else if constexpr (std::is_same_v<M, Color>) return "color";
    else return "?";
}

// A reference: "@path" to an object, or to the first component of type U on it.
template <class P>
P ReadRef(const Value& v, GameObject* self, BindContext& ctx) {
    if (v.is_null()) return nullptr;
    if (!v.is_string()) WrongValue("reference (\"@path\")", v);
    GameObject* target = ctx.ResolveObject(self, v.get<std::string>());
    using U = std::remove_pointer_t<P>;
    if constexpr (std::is_same_v<U, GameObject>) {
        return target;
    } else {
        auto* c = target->GetComponent<U>();
        if (!c) throw FieldError("'" + v.get<std::string>() + "' has no component of the wanted kind");
        return c;
    }
}

template <class E>
void ReadEvent(E& ev, const Value& v, GameObject* self, BindContext& ctx) {
    ev.bindings.clear();
    if (v.is_array()) {
        for (const auto& one : v) ev.bindings.push_back(ctx.ResolveHandler(self, one));
    } else if (!v.is_null()) {
        ev.bindings.push_back(ctx.ResolveHandler(self, v));
    }
}

template <class T, class B>
std::function<void(Component&, const Value&)> MakeCall(void (B::*m)()) {
    return [m](Component& c, const Value&) { (static_cast<B&>(static_cast<T&>(c)).*m)(); };
}

template <class T, class B, class A>
std::function<void(Component&, const Value&)> MakeCall(void (B::*m)(A)) {
    using Arg = std::remove_cvref_t<A>;
    return [m](Component& c, const Value& v) {
        B& self = static_cast<B&>(static_cast<T&>(c));
        if constexpr (std::is_same_v<Arg, Value>) (self.*m)(v);
        else (self.*m)(ReadPlain<Arg>(v));
    };
}

}  // namespace Detail

class Registry {
public:
    template <class T>
    class Builder {
    public:
        explicit Builder(ClassDesc& d) : d_(d) {}

        // A member of T or of one of its bases.
        template <class M, class B>
        Builder& Field(const std::string& name, M B::*member) {
            static_assert(std::is_base_of_v<B, T>, "the member must belong to the class or a base of it");
            FieldDesc f;
            f.name = name;
            if constexpr (std::is_pointer_v<M>) {
                f.kind = "ref";
                f.set = [member](Component& c, const Value& v, GameObject* self, BindContext& ctx) {
                    static_cast<B&>(static_cast<T&>(c)).*member = Detail::ReadRef<M>(v, self, ctx);
                };
            } else if constexpr (Detail::IsEvent<M>::value) {
                f.kind = "event";
                f.set = [member](Component& c, const Value& v, GameObject* self, BindContext& ctx) {
                    Detail::ReadEvent(static_cast<B&>(static_cast<T&>(c)).*member, v, self, ctx);
                };
            } else if constexpr (Detail::IsVector<M>::value) {
                using Item = typename Detail::IsVector<M>::Item;
                f.kind = std::is_pointer_v<Item> ? "refs" : "list";
                f.set = [member](Component& c, const Value& v, GameObject* self, BindContext& ctx) {
                    if (!v.is_array()) Detail::WrongValue("list", v);
                    M out;
                    for (const auto& one : v) {
                        if constexpr (std::is_pointer_v<Item>) out.push_back(Detail::ReadRef<Item>(one, self, ctx));
                        else out.push_back(Detail::ReadPlain<Item>(one));
                    }
                    static_cast<B&>(static_cast<T&>(c)).*member = std::move(out);
                };
            } else {
                f.kind = Detail::KindOf<M>();
                f.set = [member](Component& c, const Value& v, GameObject*, BindContext&) {
                    static_cast<B&>(static_cast<T&>(c)).*member = Detail::ReadPlain<M>(v);
                };
                f.get = [member](const Component& c) { return Detail::WritePlain(static_cast<const B&>(static_cast<const T&>(c)).*member); };
            }
            return Add(std::move(f));
        }

        // A field set through the component's own code (a property, or a nested description).
        Builder& Custom(const std::string& name, std::function<void(T&, const Value&, GameObject*, BindContext&)> set) {
            FieldDesc f;
            f.name = name;
            f.kind = "custom";
            f.set = [set](Component& c, const Value& v, GameObject* self, BindContext& ctx) {
                set(static_cast<T&>(c), v, self, ctx);
            };
            return Add(std::move(f));
        }

        // A property with a setter (so that the component reacts to the value).
        template <class V>
        Builder& Property(const std::string& name, void (T::*setter)(V), V (T::*getter)() const = nullptr) {
            using M = std::remove_cvref_t<V>;
            FieldDesc f;
            f.name = name;
            f.kind = Detail::KindOf<M>();
            f.set = [setter](Component& c, const Value& v, GameObject*, BindContext&) {
                (static_cast<T&>(c).*setter)(Detail::ReadPlain<M>(v));
            };
            if (getter) f.get = [getter](const Component& c) { return Detail::WritePlain<M>((static_cast<const T&>(c).*getter)()); };
            return Add(std::move(f));
        }

        // The field described last must be bound by every template that uses the class.
        Builder& Required() {
            if (last_.empty()) throw std::logic_error(d_.name + ": Required() follows a field");
            d_.fields[last_].required = true;
            return *this;
        }

        // A named handler that buttons, toggles and animation ends can be bound to.
        // A method of T or of one of its bases, taking nothing or one value.
        template <class B, class... A>
        Builder& Bind(const std::string& name, void (B::*method)(A...)) {
            static_assert(std::is_base_of_v<B, T>, "the handler must belong to the class or a base of it");
            d_.handlers[name] = HandlerDesc{name, Detail::MakeCall<T>(method)};
            return *this;
        }

    private:
        Builder& Add(FieldDesc f) {
            last_ = f.name;
            d_.fields[last_] = std::move(f);
            return *this;
        }
        ClassDesc& d_;
        std::string last_;
    };

    // Registers (or re-describes) a class; base names a registered class whose fields and handlers
    // it inherits.
    template <class T>
    static Builder<T> Register(const std::string& name, const std::string& base = "") {
        ClassDesc& d = Slot(name);
        d.name = name;
        d.baseName = base;
        d.type = typeid(T);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            d.make = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
        }
        d.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
            d.copy = [](const Component& c) { return std::static_pointer_cast<Component>(std::make_shared<T>(static_cast<const T&>(c))); };
        }
        IndexType(d);
        return Builder<T>(d);
    }

    static const ClassDesc* Find(const std::string& name);
    static const ClassDesc* Find(std::type_index type);
    static const ClassDesc* Find(const Component& c);
    static std::vector<const ClassDesc*> All();
    // Makes a component of a registered class; none when the name is unknown.
    static std::shared_ptr<Component> Make(const std::string& name);
    // Calls the named handler on every live component of the object whose class has it (as an
    // animation's event or a cut-scene's signal reaches a method by name); returns how many ran.
    static int SendMessage(GameObject& obj, const std::string& handler, const Value& arg = Value());
    // The engine's own widgets and helpers; runs once, before any template loads.
    static void RegisterEngineClasses();

private:
    static ClassDesc& Slot(const std::string& name);
    static void IndexType(const ClassDesc& d);
};

}  // namespace Varnok::Engine
