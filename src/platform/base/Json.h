// JSON reading and writing of records declared with VARNOK_REFLECT.
//
// Reading: absent members keep the value the record's constructor gave them, unknown members are
// ignored, enumerations are integers, a JSON null leaves a value field alone and empties a pointer.
// Writing: compact (no white space), members in declaration order with base fields first, floats in
// their shortest single-precision form, 64-bit integers exact.
//
// Include this only where records are read or written; it pulls in the JSON library.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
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

template <>
struct Codec<bool> {
    static void Write(Writer& w, bool v) { w.Bool(v); }
    static void Read(const Node& n, bool& v) {
        if (!n.is_null()) v = n.get<bool>();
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
    static void Read(const Node& n, T& v) {
        if (!n.is_null()) v = n.get<T>();
    }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static void Write(Writer& w, T v) { Codec<U>::Write(w, static_cast<U>(v)); }
    static void Read(const Node& n, T& v) {
        if (n.is_null()) return;
        v = static_cast<T>(n.get<U>());
    }
};

template <>
struct Codec<float> {
    static void Write(Writer& w, float v) { w.Float(v); }
    static void Read(const Node& n, float& v) {
        if (!n.is_null()) v = static_cast<float>(n.get<double>());
    }
};

template <>
struct Codec<double> {
    static void Write(Writer& w, double v) { w.Double(v); }
    static void Read(const Node& n, double& v) {
        if (!n.is_null()) v = n.get<double>();
    }
};

template <>
struct Codec<std::string> {
    static void Write(Writer& w, const std::string& v) { w.String(v); }
    static void Read(const Node& n, std::string& v) {
        if (!n.is_null()) v = n.get<std::string>();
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

template <class T>
struct Codec<std::vector<T>> {
    static void Write(Writer& w, const std::vector<T>& v) {
        w.BeginArray();
        for (const auto& e : v) Codec<T>::Write(w, e);
        w.EndArray();
    }
    static void Read(const Node& n, std::vector<T>& v) {
        if (n.is_null()) return;
        if (!n.is_array()) throw nlohmann::json::type_error::create(302, "expected an array", &n);
        std::vector<T> out;
        out.reserve(n.size());
        for (const auto& e : n) {
            // Read into a value of its own: a list of bools hands out no references to its items.
            T item{};
            Codec<T>::Read(e, item);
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
        std::size_t i = 0;
        for (const auto& e : n) {
            if (i == N) break;
            Codec<T>::Read(e, v[i++]);
        }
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
    if constexpr (std::is_same_v<K, std::string>)
        return s;
    else if constexpr (std::is_enum_v<K>)
        return static_cast<K>(std::stoll(s));
    else
        return static_cast<K>(std::stoll(s));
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
        M out;
        for (auto it = n.begin(); it != n.end(); ++it) {
            V v{};
            Codec<V>::Read(it.value(), v);
            out.emplace(KeyValue<K>(it.key()), std::move(v));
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
        if (n.is_null()) return;
        if (!n.is_object()) throw nlohmann::json::type_error::create(302, "expected an object", &n);
        T::VisitFields(v, [&n](const char* name, auto& field) {
            auto it = n.find(name);
            if (it != n.end()) Json::Read(*it, field);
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

// Parses a whole JSON text (a UTF-8 byte-order mark is accepted). Throws nlohmann::json::exception.
Node ParseText(std::string_view text);

// Reads a JSON text into an existing value (members absent from the text keep their values).
template <class T>
void FromJson(std::string_view text, T& value) {
    Read(ParseText(text), value);
}

template <class T>
T FromJson(std::string_view text) {
    T value{};
    FromJson(text, value);
    return value;
}

}  // namespace Varnok::Json
