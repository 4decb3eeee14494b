#include "platform/base/Json.h"

#include <algorithm>

#include <cfloat>
#include <cmath>

namespace Varnok::Json {

void Writer::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

void Writer::Null() {
    BeforeValue();
    out_ += "null";
}

void Writer::Bool(bool v) {
    BeforeValue();
    out_ += v ? "true" : "false";
}

void Writer::Int(int64_t v) {
    BeforeValue();
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
}

void Writer::UInt(uint64_t v) {
    BeforeValue();
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
}

// JSON has no infinity or NaN, and the reader refuses null for a number: the nearest finite value
// keeps the record readable.
namespace {
template <class F>
F Finite(F v, F largest) {
    if (std::isnan(v)) return 0;
    if (std::isinf(v)) return v > 0 ? largest : -largest;
    return v;
}
}  // namespace

void Writer::Float(float v) {
    BeforeValue();
    v = Finite(v, FLT_MAX);
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
}

void Writer::Double(double v) {
    BeforeValue();
    v = Finite(v, DBL_MAX);
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
}

void Writer::String(std::string_view v) {
    BeforeValue();
    out_ += '"';
    for (char c : v) {
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            case '\b': out_ += "\\b"; break;
            case '\f': out_ += "\\f"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static const char* hex = "0123456789abcdef";
                    out_ += "\\u00";
                    out_ += hex[(c >> 4) & 0xF];
                    out_ += hex[c & 0xF];
                } else {
                    out_ += c;
                }
        }
    }
    out_ += '"';
}

void Writer::Raw(std::string_view json) {
    BeforeValue();
    out_ += json;
}

void Writer::BeginObject() {
    BeforeValue();
    out_ += '{';
    first_.push_back(true);
}

void Writer::Key(std::string_view name) {
    String(name);
    out_ += ':';
    afterKey_ = true;
}

void Writer::EndObject() {
    first_.pop_back();
    out_ += '}';
}

void Writer::BeginArray() {
    BeforeValue();
    out_ += '[';
    first_.push_back(true);
}

void Writer::EndArray() {
    first_.pop_back();
    out_ += ']';
}

ReadError::ReadError(std::string path, std::string problem)
    : nlohmann::json::exception(600, (path.empty() ? problem : path + ": " + problem).c_str()),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

ReadError ReadError::Within(std::string_view parent) const {
    return ReadError(std::string(parent) + path_, problem_);
}

namespace detail {

std::string Describe(const Node& n) {
    switch (n.type()) {
        case Node::value_t::null: return "null";
        case Node::value_t::boolean:
        case Node::value_t::number_integer:
        case Node::value_t::number_unsigned:
        case Node::value_t::number_float: return n.dump();
        case Node::value_t::string: return "a text";
        case Node::value_t::array: return "a list";
        case Node::value_t::object: return "an object";
        default: return "a value of another kind";
    }
}

void Refuse(const Node& n, std::string_view expected) {
    throw ReadError("", "expected " + std::string(expected) + ", found " + Describe(n));
}

double ToDouble(const Node& n) {
    if (n.is_number_float()) return n.get_ref<const Node::number_float_t&>();
    if (n.is_number_unsigned()) return static_cast<double>(n.get_ref<const Node::number_unsigned_t&>());
    if (n.is_number_integer()) return static_cast<double>(n.get_ref<const Node::number_integer_t&>());
    Refuse(n, "a number");
}

}  // namespace detail

namespace {
// The deepest nesting of objects and lists in a JSON text, looking no further than one past the
// limit. Strings are skipped, so brackets inside texts do not count.
std::size_t NestingDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) break;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}
}  // namespace

Node ParseText(std::string_view text) {
    // Deep documents would exhaust the stack of whatever walks the parsed tree recursively.
    if (NestingDepth(text, MaxDepth) > MaxDepth)
        throw ReadError("", "the document is nested deeper than " + std::to_string(MaxDepth) + " levels");
    return Node::parse(text.begin(), text.end());
}

}  // namespace Varnok::Json
