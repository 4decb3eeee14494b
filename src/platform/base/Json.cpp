#include "platform/base/Json.h"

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

void Writer::Float(float v) {
    BeforeValue();
    if (!std::isfinite(v)) {
        out_ += "null";  // JSON has no infinity or NaN
        return;
    }
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
}

void Writer::Double(double v) {
    BeforeValue();
    if (!std::isfinite(v)) {
        out_ += "null";
        return;
    }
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

Node ParseText(std::string_view text) { return Node::parse(text.begin(), text.end()); }

}  // namespace Varnok::Json
