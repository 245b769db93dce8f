/*
 * Turns JSON text into Nodes and checks values as they are read. LoadFile or Parse builds one
 * Document and a root Node pointing into its tree; Find, operator[], Items and Members hand out
 * further Nodes that share that Document and extend the path. The typed readers convert the value
 * and call Fail on a mismatch, which throws a ContentError with the file and path of the value at
 * hand. The tree is not changed after parsing, which keeps the raw pointers held by Nodes valid.
 */
#include "content/Json.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/StrictJson.h"
#include "engine/core/Printable.h"
#include "engine/core/TextFile.h"

namespace content {

using nlohmann::json;

// Shared by the Nodes made from it, so a child Node stays usable after the root Node is gone.
struct Node::Document {
    std::string file;
    json root;
};

// The base class is initialised before the members, so the message is formatted while the three
// strings are still intact; the moves come afterwards. An empty path, the root, is shown as "/"
// but path() still returns it empty.
ContentError::ContentError(std::string file, std::string path, std::string expected)
    // The file's own bytes (a member name, a path) are shown escaped: the message stays one line.
    : std::runtime_error(engine::Printable(fmt::format("{}: at {}: expected {}", file, path.empty() ? "/" : path, expected))),
      _file(std::move(file)),
      _path(std::move(path)),
      _expected(std::move(expected)) {}

Node::Node(std::shared_ptr<const Document> doc, const json* value, std::string path)
    : _doc(std::move(doc)), _value(value), _path(std::move(path)) {}

Node Node::Parse(std::string_view text, std::string name) {
    auto doc = std::make_shared<Document>();
    doc->file = std::move(name);
    try {
        doc->root = ParseStrictJson<json>(text);
    } catch (const StrictJsonError& e) {
        throw ContentError(doc->file, e.pointer(), e.expected());
    }
    // Taken before doc is moved: the evaluation order of arguments is unspecified, so reading
    // doc->root inside the call could go through an emptied pointer.
    const json* root = &doc->root;
    return Node(std::move(doc), root, "");
}

Node Node::LoadFile(const std::filesystem::path& file) {
    engine::TextFileRead read = engine::ReadTextFile(file, kMaxContentFileBytes);
    if (!read.error.empty()) throw ContentError(file.string(), "", "a readable content file (" + read.error + ")");
    return Parse(read.text, file.string());
}

const std::string& Node::file() const { return _doc->file; }

void Node::Fail(const std::string& expected) const { throw ContentError(_doc->file, _path, expected); }

bool Node::IsObject() const { return _value->is_object(); }
bool Node::IsArray() const { return _value->is_array(); }
bool Node::IsString() const { return _value->is_string(); }
bool Node::IsNumber() const { return _value->is_number(); }

std::optional<Node> Node::Find(std::string_view key) const {
    if (!_value->is_object()) Fail("an object");
    auto it = _value->find(key);
    if (it == _value->end()) return std::nullopt;
    return Node(_doc, &*it, fmt::format("{}/{}", _path, key));
}

// Unlike Find, this answers false for a value that is not an object instead of throwing.
bool Node::Has(std::string_view key) const { return _value->is_object() && _value->contains(key); }

Node Node::operator[](std::string_view key) const {
    auto found = Find(key);
    if (!found) Fail(fmt::format("a member \"{}\"", key));
    return *found;
}

std::vector<Node> Node::Items(size_t minSize) const {
    if (!_value->is_array()) Fail("an array");
    if (_value->size() < minSize) Fail(fmt::format("an array of at least {} element{}", minSize, minSize == 1 ? "" : "s"));
    std::vector<Node> items;
    items.reserve(_value->size());
    for (size_t i = 0; i < _value->size(); ++i) items.push_back(Node(_doc, &(*_value)[i], fmt::format("{}/{}", _path, i)));
    return items;
}

std::vector<std::pair<std::string, Node>> Node::Members() const {
    if (!_value->is_object()) Fail("an object");
    std::vector<std::pair<std::string, Node>> members;
    for (auto it = _value->begin(); it != _value->end(); ++it)
        members.emplace_back(it.key(), Node(_doc, &it.value(), fmt::format("{}/{}", _path, it.key())));
    return members;
}

void Node::OnlyMembers(std::initializer_list<std::string_view> known, std::string_view what) const {
    OnlyMembers(std::vector<std::string_view>(known), what);
}

// Members() already fails when the value is not an object. The error is raised on the unknown
// member itself, so the path leads to the misspelt name and the message lists the allowed ones.
void Node::OnlyMembers(const std::vector<std::string_view>& known, std::string_view what) const {
    for (const auto& [key, member] : Members()) {
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        std::string list;
        for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        member.Fail(fmt::format("a member of {} ({}); \"{}\" is not one", what, list, key));
    }
}

int Node::Int(int min, int max) const {
    auto range = [&] { return fmt::format("an integer from {} to {}", min, max); };
    if (!_value->is_number_integer()) {
        // 3.0 is an integer to a person writing JSON by hand.
        if (_value->is_number_float()) {
            double d = _value->get<double>();
            // The range is tested before the cast, because converting a double outside int's range
            // is undefined. So 3.0 gives 3, while 3.5 and 1e30 go on to Fail.
            if (std::floor(d) == d && d >= min && d <= max) return static_cast<int>(d);
        }
        Fail(min == INT_MIN && max == INT_MAX ? std::string("an integer") : range());
    }
    // An unsigned value above LLONG_MAX is clamped to it, and the range check then refuses it.
    // Converted directly, 18446744073709551615 would become -1 and could pass a range that allows
    // negatives.
    long long v = _value->is_number_unsigned() && _value->get<unsigned long long>() > LLONG_MAX
                      ? LLONG_MAX
                      : _value->get<long long>();
    if (v < min || v > max) Fail(range());
    return static_cast<int>(v);
}

float Node::Float(float min, float max) const {
    if (!_value->is_number()) Fail("a number");
    double v = _value->get<double>();
    if (!std::isfinite(v) || v < min || v > max) Fail(fmt::format("a number from {} to {}", min, max));
    return static_cast<float>(v);
}

bool Node::Bool() const {
    if (!_value->is_boolean()) Fail("true or false");
    return _value->get<bool>();
}

std::string Node::String(bool allowEmpty) const {
    if (!_value->is_string()) Fail(allowEmpty ? "a string" : "a non-empty string");
    auto s = _value->get<std::string>();
    if (!allowEmpty && s.empty()) Fail("a non-empty string");
    return s;
}

std::string Node::OneOf(const std::vector<std::string>& choices) const {
    // A non-string leaves s empty; the repeated is_string() test stops it from matching an empty
    // choice.
    std::string s = _value->is_string() ? _value->get<std::string>() : std::string();
    for (auto& c : choices)
        if (_value->is_string() && s == c) return s;
    std::string list;
    for (size_t i = 0; i < choices.size(); ++i) list += (i ? ", \"" : "\"") + choices[i] + "\"";
    Fail("one of " + list);
}

// The fallback stands in only for an absent member and is not itself range-checked; a member that
// is present but wrong, null included, still fails.
int Node::IntOr(std::string_view key, int fallback, int min, int max) const {
    auto n = Find(key);
    return n ? n->Int(min, max) : fallback;
}
float Node::FloatOr(std::string_view key, float fallback, float min, float max) const {
    auto n = Find(key);
    return n ? n->Float(min, max) : fallback;
}
bool Node::BoolOr(std::string_view key, bool fallback) const {
    auto n = Find(key);
    return n ? n->Bool() : fallback;
}
// An empty string counts as present and is returned, not replaced by the fallback.
std::string Node::StringOr(std::string_view key, std::string fallback) const {
    auto n = Find(key);
    return n ? n->String() : fallback;
}

}  // namespace content
