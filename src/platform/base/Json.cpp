#include "platform/base/Json.h"

#include <algorithm>

#include <cfloat>
#include <cmath>

#include <simdjson.h>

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
    std::size_t plain = 0;  // the start of the run of characters written as they are
    for (std::size_t i = 0; i < v.size(); ++i) {
        const char c = v[i];
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) continue;
        out_.append(v.data() + plain, i - plain);
        plain = i + 1;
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
                }
        }
    }
    out_.append(v.data() + plain, v.size() - plain);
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

void Throw(std::string problem) { throw ReadError("", std::move(problem)); }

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

namespace {

// The parser's tree copied into the flat list, depth first.
void Flatten(simdjson::dom::element e, std::vector<FlatItem>& out) {
    using simdjson::dom::element_type;
    const std::size_t at = out.size();
    out.emplace_back();
    switch (e.type()) {
        case element_type::ARRAY: {
            out[at].kind = Kind::Array;
            uint32_t count = 0;
            for (simdjson::dom::element child : simdjson::dom::array(e)) {
                Flatten(child, out);
                ++count;
            }
            out[at].count = count;
            break;
        }
        case element_type::OBJECT: {
            out[at].kind = Kind::Object;
            uint32_t count = 0;
            for (auto member : simdjson::dom::object(e)) {
                FlatItem key;
                key.kind = Kind::String;
                key.text = member.key;
                out.push_back(key);
                out.back().end = static_cast<uint32_t>(out.size());
                Flatten(member.value, out);
                ++count;
            }
            out[at].count = count;
            break;
        }
        case element_type::INT64:
            out[at].kind = Kind::Integer;
            out[at].i = int64_t(e);
            break;
        case element_type::UINT64:
            out[at].kind = Kind::Unsigned;
            out[at].u = uint64_t(e);
            break;
        case element_type::DOUBLE:
            out[at].kind = Kind::Float;
            out[at].d = double(e);
            break;
        case element_type::STRING:
            out[at].kind = Kind::String;
            out[at].text = std::string_view(e);
            break;
        case element_type::BOOL:
            out[at].kind = Kind::Bool;
            out[at].b = bool(e);
            break;
        case element_type::NULL_VALUE: out[at].kind = Kind::Null; break;
    }
    out[at].end = static_cast<uint32_t>(out.size());
}

// The library tree of a flat value (for a raw member's text, written as the library writes it).
Node ToNode(const FlatView& v) {
    switch (v.kind()) {
        case Kind::Bool: return v.Bool();
        case Kind::Integer: return v.Int();
        case Kind::Unsigned: return v.UInt();
        case Kind::Float: return v.Double();
        case Kind::String: return std::string(v.Text());
        case Kind::Array: {
            Node list = Node::array();
            v.Elements([&](const FlatView& e) { list.push_back(ToNode(e)); });
            return list;
        }
        case Kind::Object: {
            Node object = Node::object();
            v.Members([&](std::string_view key, const FlatView& value) { object[std::string(key)] = ToNode(value); });
            return object;
        }
        default: return nullptr;
    }
}

constexpr std::size_t kKept = 4;

// The flat lists' memory, kept for the next text as the parsers are.
std::vector<std::vector<FlatItem>>& IdleLists() {
    thread_local std::vector<std::vector<FlatItem>> idle;
    return idle;
}

// Parsers are kept for the next text: a fresh one's buffers cost more page faults than its
// parse. A text read while another is open (a table loading another) takes a parser of its own.
std::shared_ptr<simdjson::dom::parser> TakeParser() {
    using Parser = simdjson::dom::parser;
    constexpr std::size_t kLargestKept = 1u << 20;  // a parser holds some fourteen times the text it takes
    thread_local std::vector<std::unique_ptr<Parser>> idle;
    std::unique_ptr<Parser> parser;
    if (idle.empty()) {
        parser = std::make_unique<Parser>();
    } else {
        parser = std::move(idle.back());
        idle.pop_back();
    }
    return std::shared_ptr<Parser>(parser.release(), [](Parser* done) {
        if (idle.size() < kKept && done->capacity() <= kLargestKept)
            idle.emplace_back(done);
        else
            delete done;
    });
}

}  // namespace

FlatDocument::~FlatDocument() {
    auto& idle = IdleLists();
    if (items.capacity() > 0 && items.capacity() <= (8u << 20) / sizeof(FlatItem) && idle.size() < kKept) {
        items.clear();
        idle.push_back(std::move(items));
    }
}

std::string FlatView::Dump() const { return ToNode(*this).dump(); }

std::optional<FlatDocument> ParseFlat(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // Texts the parser does not take (too deep or large ones among them) go the library's way,
    // which refuses them in its own words or reads them as it always has.
    if (text.size() >= 0xFFFFFFF0u) return std::nullopt;
    auto parser = TakeParser();
    simdjson::dom::element root;
    const bool sized = parser->capacity() >= text.size() && parser->max_depth() == MaxDepth;
    if (!sized && parser->allocate(std::max(text.size(), parser->capacity()), MaxDepth) != simdjson::SUCCESS)
        return std::nullopt;
    if (parser->parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
    FlatDocument doc;
    if (auto& idle = IdleLists(); !idle.empty()) {
        doc.items = std::move(idle.back());
        idle.pop_back();
    }
    doc.items.reserve(text.size() / 8 + 4);
    Flatten(root, doc.items);
    doc.storage = std::move(parser);
    return doc;
}

}  // namespace Varnok::Json
