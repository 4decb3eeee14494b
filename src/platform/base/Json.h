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

template <class T, class Enable = void>
struct Codec;

template <class T>
void Write(Writer& w, const T& value) {
    Codec<T>::Write(w, value);
}

template <class T>
void Read(const Node& node, T& value) {
    Codec<T>::Read(node, value);
}

namespace detail {
// A short description of a value for an error message: scalars as written, else their kind.
std::string Describe(const Node& n);
[[noreturn]] void Refuse(const Node& n, std::string_view expected);

// The integer a number holds when the type T can hold it exactly; else a ReadError.
template <class T>
T ToInteger(const Node& n) {
    using L = std::numeric_limits<T>;
    if (n.is_number_unsigned()) {
        const auto u = n.get_ref<const Node::number_unsigned_t&>();
        if (u <= static_cast<uint64_t>(L::max())) return static_cast<T>(u);
    } else if (n.is_number_integer()) {
        const auto i = n.get_ref<const Node::number_integer_t&>();
        if constexpr (std::is_signed_v<T>) {
            if (i >= static_cast<int64_t>(L::min()) && i <= static_cast<int64_t>(L::max())) return static_cast<T>(i);
        } else {
            if (i >= 0 && static_cast<uint64_t>(i) <= static_cast<uint64_t>(L::max())) return static_cast<T>(i);
        }
    } else if (n.is_number_float()) {
        const double d = n.get_ref<const Node::number_float_t&>();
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

double ToDouble(const Node& n);
}  // namespace detail

template <>
struct Codec<bool> {
    static void Write(Writer& w, bool v) { w.Bool(v); }
    static void Read(const Node& n, bool& v) {
        if (!n.is_boolean()) detail::Refuse(n, "true or false");
        v = n.get_ref<const Node::boolean_t&>();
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
    static void Read(const Node& n, T& v) { v = detail::ToInteger<T>(n); }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static void Write(Writer& w, T v) { Codec<U>::Write(w, static_cast<U>(v)); }
    static void Read(const Node& n, T& v) { v = static_cast<T>(detail::ToInteger<U>(n)); }
};

template <>
struct Codec<float> {
    static void Write(Writer& w, float v) { w.Float(v); }
    static void Read(const Node& n, float& v) {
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
    static void Read(const Node& n, double& v) { v = detail::ToDouble(n); }
};

// A null text is the empty text's older spelling and keeps the field as it is.
template <>
struct Codec<std::string> {
    static void Write(Writer& w, const std::string& v) { w.String(v); }
    static void Read(const Node& n, std::string& v) {
        if (n.is_null()) return;
        if (!n.is_string()) detail::Refuse(n, "a text");
        v = n.get_ref<const Node::string_t&>();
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
    static void Read(const Node& n, RawJson& v) { v.text = n.dump(); }
};

// A null list keeps the field as it is.
template <class T>
struct Codec<std::vector<T>> {
    static void Write(Writer& w, const std::vector<T>& v) {
        w.BeginArray();
        for (const auto& e : v) Codec<T>::Write(w, e);
        w.EndArray();
    }
    static void Read(const Node& n, std::vector<T>& v) {
        if (n.is_null()) return;
        if (!n.is_array()) detail::Refuse(n, "a list");
        std::vector<T> out;
        out.reserve(n.size());
        for (const auto& e : n) {
            // Read into a value of its own: a list of bools hands out no references to its items.
            T item{};
            try {
                Codec<T>::Read(e, item);
            } catch (const ReadError& error) {
                throw error.Within("[" + std::to_string(out.size()) + "]");
            }
            out.push_back(std::move(item));
        }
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
    static void Read(const Node& n, std::array<T, N>& v) {
        if (n.is_null()) return;
        if (!n.is_array() || n.size() > N) detail::Refuse(n, "a list of at most " + std::to_string(N) + " values");
        std::array<T, N> out = v;
        for (std::size_t i = 0; i < n.size(); ++i) {
            try {
                Codec<T>::Read(n[i], out[i]);
            } catch (const ReadError& error) {
                throw error.Within("[" + std::to_string(i) + "]");
            }
        }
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
    static void Read(const Node& n, std::shared_ptr<T>& v) {
        if (n.is_null()) {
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
    static void Read(const Node& n, std::optional<T>& v) {
        if (n.is_null()) {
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
K KeyValue(const std::string& s) {
    if constexpr (std::is_same_v<K, std::string>) {
        return s;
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
    static void Read(const Node& n, M& m) {
        if (n.is_null()) return;
        if (!n.is_object()) Refuse(n, "an object");
        M out;
        for (auto it = n.begin(); it != n.end(); ++it) {
            try {
                V v{};
                Codec<V>::Read(it.value(), v);
                out.emplace(KeyValue<K>(it.key()), std::move(v));
            } catch (const ReadError& error) {
                throw error.Within("[" + Node(it.key()).dump() + "]");
            }
        }
        m = std::move(out);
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
    static void Read(const Node& n, T& v) {
        if (!n.is_object()) detail::Refuse(n, std::string("a ") + T::ReflectTypeName() + " record");
        T::VisitFields(v, [&n](const char* name, auto& field) {
            auto it = n.find(name);
            if (it == n.end()) return;
            try {
                Json::Read(*it, field);
            } catch (const ReadError& error) {
                throw error.Within(std::string(".") + name);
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

// The name a record goes by in the reader's errors.
template <class T>
std::string RecordName() {
    if constexpr (Reflect::Reflected<T>)
        return T::ReflectTypeName();
    else
        return "$";
}

// Reads a node into an existing value; a ReadError names `what` (a file or a record) first.
template <class T>
void ReadAs(const Node& node, T& value, std::string_view what) {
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
    ReadAs(ParseText(text), value, RecordName<T>());
}

template <class T>
T FromJson(std::string_view text) {
    T value{};
    FromJson(text, value);
    return value;
}

}  // namespace Varnok::Json
