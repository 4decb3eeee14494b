// JSON reading and writing of records declared with VARNOK_REFLECT.
//
// Reading: absent members keep the value the record's constructor gave them, unknown members are
// ignored, enumerations are integers, a JSON null empties a pointer or optional and leaves a text or
// list alone. A value the field cannot hold exactly is refused with a ReadError naming the member.
// Writing: compact (no white space), members in declaration order with base fields first, floats in
// their shortest single-precision form, 64-bit integers exact.
//
// Include this only where records are read or written; it pulls in the JSON library.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/base/Reflect.h"

namespace Varnok::Json {

using Node = nlohmann::json;

// Text of JSON kept as it is (a member carried on as raw JSON text).
struct RawJson {
    std::string text;
};

class Writer {
public:
    void Null();
    void Bool(bool v);
    void Int(int64_t v);
    void UInt(uint64_t v);
    void Float(float v);
    void Double(double v);
    void String(std::string_view v);
    void Raw(std::string_view json);
    void BeginObject();
    void Key(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();

    const std::string& Text() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    void BeforeValue();
    std::string out_;
    std::vector<bool> first_;  // one entry per open object or array
    bool afterKey_ = false;
};

// A value the reader cannot take into its field: a number out of the field's range, a fraction for
// an integer, a boolean or null for a number, a text for a list, a document nested too deeply...
// Names the member ("ConfigData.data[3].ID") and the problem. It is a JSON library exception, so a
// caller that falls back on a broken document catches it with the others.
class ReadError : public nlohmann::json::exception {
public:
    ReadError(std::string path, std::string problem);
    const std::string& Path() const { return path_; }
    const std::string& Problem() const { return problem_; }
    // The same error one level further out: `parent` is put in front of the path.
    ReadError Within(std::string_view parent) const;

private:
    std::string path_;
    std::string problem_;
};

// Documents nested deeper than this are refused before they are parsed.
inline constexpr std::size_t MaxDepth = 64;

// The kinds of JSON values the reader tells apart.
enum class Kind : uint8_t { Null, Bool, Integer, Unsigned, Float, String, Array, Object, Other };

// The reader walks one of two trees through the same few questions: a parsed library tree
// (TreeView, for callers that hold a Node) or the fast parser's flat list (FlatView, for texts).
class TreeView {
public:
    explicit TreeView(const Node& n) : n_(&n) {}
    Kind kind() const {
        switch (n_->type()) {
            case Node::value_t::null: return Kind::Null;
            case Node::value_t::boolean: return Kind::Bool;
            case Node::value_t::number_integer: return Kind::Integer;
            case Node::value_t::number_unsigned: return Kind::Unsigned;
            case Node::value_t::number_float: return Kind::Float;
            case Node::value_t::string: return Kind::String;
            case Node::value_t::array: return Kind::Array;
            case Node::value_t::object: return Kind::Object;
            default: return Kind::Other;
        }
    }
    bool Bool() const { return n_->get_ref<const Node::boolean_t&>(); }
    int64_t Int() const { return n_->get_ref<const Node::number_integer_t&>(); }
    uint64_t UInt() const { return n_->get_ref<const Node::number_unsigned_t&>(); }
    double Double() const { return n_->get_ref<const Node::number_float_t&>(); }
    std::string_view Text() const { return n_->get_ref<const Node::string_t&>(); }
    std::size_t Size() const { return n_->size(); }
    template <class F>
    void Elements(F&& f) const {
        for (const auto& e : *n_) f(TreeView(e));
    }
    template <class F>
    void Members(F&& f) const {
        for (auto it = n_->begin(); it != n_->end(); ++it) f(std::string_view(it.key()), TreeView(it.value()));
    }
    bool Find(std::string_view name, TreeView& out) const {
        auto it = n_->find(name);
        if (it == n_->end()) return false;
        out = TreeView(*it);
        return true;
    }
    std::string Dump() const { return n_->dump(); }

private:
    const Node* n_;
};

// A parsed text as one flat list: each value is followed by its elements (an object's by key,
// value pairs); `end` is the index after the value with all it holds.
struct FlatItem {
    Kind kind = Kind::Null;
    uint32_t count = 0;  // elements or members
    uint32_t end = 0;
    union {
        bool b;
        int64_t i;
        uint64_t u;
        double d;
    };
    std::string_view text;  // a text's (or key's) bytes
    FlatItem() : i(0) {}
};

struct FlatDocument {
    std::vector<FlatItem> items;
    std::shared_ptr<void> storage;  // what the texts point into

    FlatDocument() = default;
    FlatDocument(FlatDocument&&) = default;
    FlatDocument& operator=(FlatDocument&&) = default;
    ~FlatDocument();  // keeps the list's memory for the next text
};

class FlatView {
public:
    FlatView() = default;
    FlatView(const FlatDocument& doc, uint32_t index) : doc_(&doc), index_(index) {}
    Kind kind() const { return Item().kind; }
    bool Bool() const { return Item().b; }
    int64_t Int() const { return Item().i; }
    uint64_t UInt() const { return Item().u; }
    double Double() const { return Item().d; }
    std::string_view Text() const { return Item().text; }
    std::size_t Size() const { return Item().count; }
    template <class F>
    void Elements(F&& f) const {
        for (uint32_t i = index_ + 1, end = Item().end; i < end; i = doc_->items[i].end) f(FlatView(*doc_, i));
    }
    template <class F>
    void Members(F&& f) const {
        for (uint32_t i = index_ + 1, end = Item().end; i < end; i = doc_->items[i + 1].end)
            f(doc_->items[i].text, FlatView(*doc_, i + 1));
    }
    // The last member of that name, as the library tree keeps it.
    bool Find(std::string_view name, FlatView& out) const {
        bool found = false;
        Members([&](std::string_view key, const FlatView& value) {
            if (key == name) {
                out = value;
                found = true;
            }
        });
        return found;
    }
    std::string Dump() const;

private:
    const FlatItem& Item() const { return doc_->items[index_]; }
    const FlatDocument* doc_ = nullptr;
    uint32_t index_ = 0;
};

// The flat list of a text, or nothing when the fast parser does not take it (the library's parser
// then has its say, with its own messages).
std::optional<FlatDocument> ParseFlat(std::string_view text);

template <class T, class Enable = void>
struct Codec;

template <class T>
void Write(Writer& w, const T& value) {
    Codec<T>::Write(w, value);
}

template <class T>
void Read(const Node& node, T& value) {
    Codec<T>::Read(TreeView(node), value);
}

template <class T>
void Read(const TreeView& node, T& value) {
    Codec<T>::Read(node, value);
}

template <class T>
void Read(const FlatView& node, T& value) {
    Codec<T>::Read(node, value);
}

namespace detail {
// A short description of a value for an error message: scalars as written, else their kind.
template <class V>
std::string Describe(const V& n) {
    switch (n.kind()) {
        case Kind::Null: return "null";
        case Kind::Bool: return n.Bool() ? "true" : "false";
        case Kind::Integer: return Node(n.Int()).dump();
        case Kind::Unsigned: return Node(n.UInt()).dump();
        case Kind::Float: return Node(n.Double()).dump();
        case Kind::String: return "a text";
        case Kind::Array: return "a list";
        case Kind::Object: return "an object";
        default: return "a value of another kind";
    }
}
[[noreturn]] void Throw(std::string problem);
template <class V>
[[noreturn]] void Refuse(const V& n, std::string_view expected) {
    Throw("expected " + std::string(expected) + ", found " + Describe(n));
}

// The integer a number holds when the type T can hold it exactly; else a ReadError.
template <class T, class V>
T ToInteger(const V& n) {
    using L = std::numeric_limits<T>;
    const Kind kind = n.kind();
    if (kind == Kind::Unsigned) {
        const uint64_t u = n.UInt();
        if (u <= static_cast<uint64_t>(L::max())) return static_cast<T>(u);
    } else if (kind == Kind::Integer) {
        const int64_t i = n.Int();
        if constexpr (std::is_signed_v<T>) {
            if (i >= static_cast<int64_t>(L::min()) && i <= static_cast<int64_t>(L::max())) return static_cast<T>(i);
        } else {
            if (i >= 0 && static_cast<uint64_t>(i) <= static_cast<uint64_t>(L::max())) return static_cast<T>(i);
        }
    } else if (kind == Kind::Float) {
        const double d = n.Double();
        if (std::isfinite(d) && d != std::trunc(d)) Refuse(n, "an integer, not a fraction");
        // T holds [-2^digits, 2^digits) when signed, [0, 2^digits) when not; both ends are exact doubles.
        const double limit = std::ldexp(1.0, L::digits);
        const double low = std::is_signed_v<T> ? -limit : 0.0;
        if (std::isfinite(d) && d >= low && d < limit) return static_cast<T>(d);
    } else {
        Refuse(n, "an integer");
    }
    Refuse(n, std::string("an integer from ") + std::to_string(L::min()) + " to " + std::to_string(L::max()));
}

template <class V>
double ToDouble(const V& n) {
    switch (n.kind()) {
        case Kind::Float: return n.Double();
        case Kind::Unsigned: return static_cast<double>(n.UInt());
        case Kind::Integer: return static_cast<double>(n.Int());
        default: Refuse(n, "a number");
    }
}
}  // namespace detail

template <>
struct Codec<bool> {
    static void Write(Writer& w, bool v) { w.Bool(v); }
    template <class V>
    static void Read(const V& n, bool& v) {
        if (n.kind() != Kind::Bool) detail::Refuse(n, "true or false");
        v = n.Bool();
    }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Write(Writer& w, T v) {
        if constexpr (std::is_signed_v<T>)
            w.Int(static_cast<int64_t>(v));
        else
            w.UInt(static_cast<uint64_t>(v));
    }
    template <class V>
    static void Read(const V& n, T& v) {
        v = detail::ToInteger<T>(n);
    }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static void Write(Writer& w, T v) { Codec<U>::Write(w, static_cast<U>(v)); }
    template <class V>
    static void Read(const V& n, T& v) {
        v = static_cast<T>(detail::ToInteger<U>(n));
    }
};

template <>
struct Codec<float> {
    static void Write(Writer& w, float v) { w.Float(v); }
    template <class V>
    static void Read(const V& n, float& v) {
        const double d = detail::ToDouble(n);
        // Beyond the largest float by half a step the value would round to infinity.
        static const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
        if (!(std::fabs(d) < limit)) detail::Refuse(n, "a single-precision number");
        v = static_cast<float>(d);
    }
};

template <>
struct Codec<double> {
    static void Write(Writer& w, double v) { w.Double(v); }
    template <class V>
    static void Read(const V& n, double& v) {
        v = detail::ToDouble(n);
    }
};

// A null text is the empty text's older spelling and keeps the field as it is.
template <>
struct Codec<std::string> {
    static void Write(Writer& w, const std::string& v) { w.String(v); }
    template <class V>
    static void Read(const V& n, std::string& v) {
        const Kind kind = n.kind();
        if (kind == Kind::Null) return;
        if (kind != Kind::String) detail::Refuse(n, "a text");
        v.assign(n.Text());
    }
};

template <>
struct Codec<RawJson> {
    static void Write(Writer& w, const RawJson& v) {
        if (v.text.empty())
            w.Null();
        else
            w.Raw(v.text);
    }
    template <class V>
    static void Read(const V& n, RawJson& v) {
        v.text = n.Dump();
    }
};

// A null list keeps the field as it is.
template <class T>
struct Codec<std::vector<T>> {
    static void Write(Writer& w, const std::vector<T>& v) {
        w.BeginArray();
        for (const auto& e : v) Codec<T>::Write(w, e);
        w.EndArray();
    }
    template <class V>
    static void Read(const V& n, std::vector<T>& v) {
        const Kind kind = n.kind();
        if (kind == Kind::Null) return;
        if (kind != Kind::Array) detail::Refuse(n, "a list");
        std::vector<T> out;
        out.reserve(n.Size());
        n.Elements([&out](const V& e) {
            // Read into a value of its own: a list of bools hands out no references to its items.
            T item{};
            try {
                Codec<T>::Read(e, item);
            } catch (const ReadError& error) {
                throw error.Within("[" + std::to_string(out.size()) + "]");
            }
            out.push_back(std::move(item));
        });
        v = std::move(out);
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Write(Writer& w, const std::array<T, N>& v) {
        w.BeginArray();
        for (const auto& e : v) Codec<T>::Write(w, e);
        w.EndArray();
    }
    template <class V>
    static void Read(const V& n, std::array<T, N>& v) {
        const Kind kind = n.kind();
        if (kind == Kind::Null) return;
        if (kind != Kind::Array || n.Size() > N) detail::Refuse(n, "a list of at most " + std::to_string(N) + " values");
        std::array<T, N> out = v;
        std::size_t i = 0;
        n.Elements([&](const V& e) {
            try {
                Codec<T>::Read(e, out[i]);
            } catch (const ReadError& error) {
                throw error.Within("[" + std::to_string(i) + "]");
            }
            ++i;
        });
        v = out;
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Write(Writer& w, const std::shared_ptr<T>& v) {
        if (v)
            Codec<T>::Write(w, *v);
        else
            w.Null();
    }
    template <class V>
    static void Read(const V& n, std::shared_ptr<T>& v) {
        if (n.kind() == Kind::Null) {
            v.reset();
            return;
        }
        auto made = std::make_shared<T>();
        Codec<T>::Read(n, *made);
        v = std::move(made);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Write(Writer& w, const std::optional<T>& v) {
        if (v)
            Codec<T>::Write(w, *v);
        else
            w.Null();
    }
    template <class V>
    static void Read(const V& n, std::optional<T>& v) {
        if (n.kind() == Kind::Null) {
            v.reset();
            return;
        }
        T made{};
        Codec<T>::Read(n, made);
        v = std::move(made);
    }
};

namespace detail {
template <class K>
std::string KeyText(const K& k) {
    if constexpr (std::is_same_v<K, std::string>)
        return k;
    else if constexpr (std::is_enum_v<K>)
        return std::to_string(static_cast<std::underlying_type_t<K>>(k));
    else
        return std::to_string(k);
}
template <class K>
K KeyValue(std::string_view s) {
    if constexpr (std::is_same_v<K, std::string>) {
        return std::string(s);
    } else {
        using I = typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
        I value{};
        const char* end = s.data() + s.size();
        auto [ptr, ec] = std::from_chars(s.data(), end, value);
        if (s.empty() || ec != std::errc() || ptr != end)
            throw ReadError("", "the key is not an integer from " + std::to_string(std::numeric_limits<I>::min()) +
                                    " to " + std::to_string(std::numeric_limits<I>::max()));
        return static_cast<K>(value);
    }
}
template <class M>
struct MapCodec {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    static void Write(Writer& w, const M& m) {
        w.BeginObject();
        for (const auto& [k, v] : m) {
            w.Key(KeyText(k));
            Codec<V>::Write(w, v);
        }
        w.EndObject();
    }
    template <class N>
    static void Read(const N& n, M& m) {
        const Kind kind = n.kind();
        if (kind == Kind::Null) return;
        if (kind != Kind::Object) Refuse(n, "an object");
        M out;
        auto take = [&out](std::string_view key, const N& value) {
            try {
                V v{};
                Codec<V>::Read(value, v);
                out.emplace(KeyValue<K>(key), std::move(v));
            } catch (const ReadError& error) {
                throw error.Within("[" + Node(std::string(key)).dump() + "]");
            }
        };
        if constexpr (std::is_same_v<N, FlatView>) {
            // In the library tree's order: by key, the last of a repeated key ("1" and "01" are
            // one key of a number map, and the tree's order says which of them counts).
            std::map<std::string_view, FlatView> sorted;
            n.Members([&sorted](std::string_view key, const FlatView& value) { sorted[key] = value; });
            for (const auto& [key, value] : sorted) take(key, value);
        } else {
            n.Members(take);
        }
        m = std::move(out);
    }
};

// The fields of a record type for the flat reader: name, place in the record and reader, found
// once from the first record read (every record of the type has its fields in the same places).
template <class T>
struct FieldTable {
    struct Entry {
        std::string_view name;
        std::ptrdiff_t offset;
        void (*read)(const FlatView&, void*);
        bool shared;  // another field has this name too
    };
    std::vector<Entry> entries;

    explicit FieldTable(T& sample) {
        char* base = reinterpret_cast<char*>(&sample);
        T::VisitFields(sample, [&](const char* name, auto& field) {
            using F = std::decay_t<decltype(field)>;
            entries.push_back({name, reinterpret_cast<char*>(&field) - base,
                               [](const FlatView& n, void* p) { Codec<F>::Read(n, *static_cast<F*>(p)); }, false});
        });
        for (auto& a : entries)
            for (auto& b : entries)
                if (&a != &b && a.name == b.name) a.shared = true;
    }
    static const FieldTable& Of(T& sample) {
        static const FieldTable table(sample);
        return table;
    }
};
}  // namespace detail

template <class K, class V, class C, class A>
struct Codec<std::map<K, V, C, A>> : detail::MapCodec<std::map<K, V, C, A>> {};

template <class T>
struct Codec<T, std::enable_if_t<Reflect::Reflected<T>>> {
    static void Write(Writer& w, const T& v) {
        w.BeginObject();
        T::VisitFields(v, [&w](const char* name, const auto& field) {
            w.Key(name);
            Json::Write(w, field);
        });
        w.EndObject();
    }
    static void Read(const TreeView& n, T& v) {
        if (n.kind() != Kind::Object) detail::Refuse(n, std::string("a ") + T::ReflectTypeName() + " record");
        T::VisitFields(v, [&n](const char* name, auto& field) {
            TreeView member = n;
            if (!n.Find(name, member)) return;
            try {
                Json::Read(member, field);
            } catch (const ReadError& error) {
                throw error.Within(std::string(".") + name);
            }
        });
    }
    // Member by member in the text's order (a later member of a name wins, as in the library
    // tree); the next field is tried first, as records are mostly written in their fields' order.
    static void Read(const FlatView& n, T& v) {
        if (n.kind() != Kind::Object) detail::Refuse(n, std::string("a ") + T::ReflectTypeName() + " record");
        const auto& entries = detail::FieldTable<T>::Of(v).entries;
        char* base = reinterpret_cast<char*>(&v);
        std::size_t next = 0;
        n.Members([&](std::string_view key, const FlatView& value) {
            std::size_t at = next < entries.size() && entries[next].name == key ? next : entries.size();
            if (at == entries.size())
                for (std::size_t i = 0; i < entries.size(); ++i)
                    if (entries[i].name == key) {
                        at = i;
                        break;
                    }
            if (at == entries.size()) return;
            next = at + 1;
            for (std::size_t i = at; i < entries.size(); ++i) {
                const auto& entry = entries[i];
                if (i != at && !(entry.shared && entry.name == key)) continue;
                try {
                    entry.read(value, base + entry.offset);
                } catch (const ReadError& error) {
                    throw error.Within(std::string(".") + std::string(key));
                }
                if (!entry.shared) break;
            }
        });
    }
};

// Compact JSON text of a value.
template <class T>
std::string ToJson(const T& value) {
    Writer w;
    Write(w, value);
    return w.Take();
}

// Parses a whole JSON text (a UTF-8 byte-order mark is accepted). Throws nlohmann::json::exception
// (a ReadError for a text nested deeper than MaxDepth).
Node ParseText(std::string_view text);

// Calls f with the parsed text's root (a FlatView, or a TreeView when only the library's parser
// takes the text); throws as ParseText for a broken text.
template <class F>
decltype(auto) WithDocument(std::string_view text, F&& f) {
    if (auto flat = ParseFlat(text)) return f(FlatView(*flat, 0));
    const Node node = ParseText(text);
    return f(TreeView(node));
}

// The name a record goes by in the reader's errors.
template <class T>
std::string RecordName() {
    if constexpr (Reflect::Reflected<T>)
        return T::ReflectTypeName();
    else
        return "$";
}

// Reads a node into an existing value; a ReadError names `what` (a file or a record) first.
template <class N, class T>
void ReadAs(const N& node, T& value, std::string_view what) {
    try {
        Read(node, value);
    } catch (const ReadError& error) {
        throw error.Within(what);
    }
}

// Reads a JSON text into an existing value (members absent from the text keep their values). On a
// ReadError the value may be partly overwritten: read into a copy where that matters.
template <class T>
void FromJson(std::string_view text, T& value) {
    WithDocument(text, [&](const auto& root) { ReadAs(root, value, RecordName<T>()); });
}

template <class T>
T FromJson(std::string_view text) {
    T value{};
    FromJson(text, value);
    return value;
}

}  // namespace Varnok::Json
