// Field lists for saved records and configuration rows.
//
// A record names its fields once, in declaration order, at the end of its body:
//
//   struct CardConfig : BaseConfig {
//       int32_t rare = 1;
//       bool showPreview = true;
//       VARNOK_REFLECT(CardConfig, BaseConfig, rare, showPreview)
//   };
//
// The base's fields come first (a root record passes Varnok::Reflect::NoBase). The list drives the
// JSON reader and writer (Json.h) and anything else that walks a record's fields. This header is
// light on purpose: it includes no JSON library.
#pragma once

#include "platform/base/PpForEach.h"

namespace Varnok::Reflect {

struct NoBase {
    template <class Self, class V>
    static void VisitFields(Self&, V&&) {}
};

template <class T>
concept Reflected = requires { T::ReflectTypeName(); };

}  // namespace Varnok::Reflect

#define VARNOK_REFLECT_FIELD_(f) v(#f, self.f);

#define VARNOK_REFLECT(Type, Base, ...)                                     \
public:                                                                     \
    static constexpr const char* ReflectTypeName() { return #Type; }        \
    template <class Self, class V>                                          \
    static void VisitFields(Self& self, V&& v) {                            \
        Base::VisitFields(self, v);                                         \
        VARNOK_PP_FOR_EACH(VARNOK_REFLECT_FIELD_, __VA_ARGS__)              \
    }

// A record that adds no saved field of its own to its base.
#define VARNOK_REFLECT_EMPTY(Type, Base)                                    \
public:                                                                     \
    static constexpr const char* ReflectTypeName() { return #Type; }        \
    template <class Self, class V>                                          \
    static void VisitFields(Self& self, V&& v) {                            \
        Base::VisitFields(self, v);                                         \
    }
