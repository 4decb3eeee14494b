// Finds the members of a JSON text that no field of the record type reads: a misspelt member
// would otherwise be ignored silently and the field keep its default. Used to check the shipped
// game data.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/Json.h"

namespace Varnok::Json {

namespace detail {

template <class T>
struct CheckOf {
    static void Run(const Node&, const std::string&, std::vector<std::string>&) {}
};

template <class T>
void CheckValue(const Node& node, const std::string& path, std::vector<std::string>& out) {
    CheckOf<T>::Run(node, path, out);
}

template <class T>
struct CheckOf<std::vector<T>> {
    static void Run(const Node& node, const std::string& path, std::vector<std::string>& out) {
        if (!node.is_array()) return;
        for (std::size_t i = 0; i < node.size(); ++i)
            CheckValue<T>(node[i], path + "[" + std::to_string(i) + "]", out);
    }
};

template <class T>
struct CheckOf<std::shared_ptr<T>> {
    static void Run(const Node& node, const std::string& path, std::vector<std::string>& out) {
        CheckValue<T>(node, path, out);
    }
};

template <class T>
struct CheckOf<std::optional<T>> {
    static void Run(const Node& node, const std::string& path, std::vector<std::string>& out) {
        CheckValue<T>(node, path, out);
    }
};

template <class T>
    requires Reflect::Reflected<T>
struct CheckOf<T> {
    static void Run(const Node& node, const std::string& path, std::vector<std::string>& out) {
        if (!node.is_object()) return;
        std::set<std::string> known;
        T probe{};
        T::VisitFields(probe, [&](const char* name, auto& field) {
            known.insert(name);
            auto it = node.find(name);
            if (it != node.end()) CheckValue<std::decay_t<decltype(field)>>(*it, path + "." + name, out);
        });
        for (auto it = node.begin(); it != node.end(); ++it)
            if (!known.count(it.key())) out.push_back(path + "." + it.key());
    }
};

}  // namespace detail

// The paths ("$.data[3].costs[0].itemID") of members that T does not have.
template <class T>
std::vector<std::string> UnknownMembers(const Node& node, const std::string& root = "$") {
    std::vector<std::string> out;
    detail::CheckValue<T>(node, root, out);
    return out;
}

}  // namespace Varnok::Json
