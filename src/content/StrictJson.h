#pragma once
// Strict JSON reading for text that comes from outside the program: content files and the values
// of script lines. Beyond the JSON grammar it refuses
// - a NUL byte anywhere: the JSON library takes one for the end of the text and would silently
//   ignore whatever follows it;
// - a member name twice in one object: the library would keep the later value without a word,
//   so a hand edit could be lost behind an older copy of the same member;
// - arrays and objects nested deeper than kMaxJsonDepth: every walk of a value (a dump, a
//   comparison) recurses once per level, and a run must never overflow its stack on a file.
// The text is scanned once for the first two and the depth, then parsed through a SAX handler
// that builds the value and checks each object's names as they come.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace content {

/// Far deeper than any authored file (they nest 9 levels at most), far shallower than the stack.
inline constexpr int kMaxJsonDepth = 64;

/// Where a byte offset lies in a text, counted from 1 as an editor shows it.
struct TextPlace {
    int line = 1;
    int column = 1;
};
TextPlace PlaceOf(std::string_view text, std::size_t offset);

/// Why a text is not strict JSON: the JSON pointer of the value concerned ("" for the text as a
/// whole) and what was expected there, as ContentError words it.
class StrictJsonError : public std::runtime_error {
public:
    /// Whether the text breaks the JSON grammar itself, rather than one of the rules above.
    enum class Kind { Syntax, Strictness };

    StrictJsonError(Kind kind, std::string pointer, std::string expected)
        : std::runtime_error(expected), _kind(kind), _pointer(std::move(pointer)), _expected(std::move(expected)) {}
    Kind kind() const { return _kind; }
    const std::string& pointer() const { return _pointer; }
    const std::string& expected() const { return _expected; }

private:
    Kind _kind;
    std::string _pointer, _expected;
};

/// Throws StrictJsonError at the first NUL byte or the first bracket that nests too deep.
void ScanJsonText(std::string_view text);

namespace detail {

/// Builds the value from the parser's events, refusing a repeated member name.
template <class BasicJson>
class StrictBuilder {
public:
    using number_integer_t = typename BasicJson::number_integer_t;
    using number_unsigned_t = typename BasicJson::number_unsigned_t;
    using number_float_t = typename BasicJson::number_float_t;
    using string_t = typename BasicJson::string_t;
    using binary_t = typename BasicJson::binary_t;

    explicit StrictBuilder(std::string_view text) : _text(text) {}

    bool null() { return Place(BasicJson(nullptr)) != nullptr; }
    bool boolean(bool value) { return Place(BasicJson(value)) != nullptr; }
    bool number_integer(number_integer_t value) { return Place(BasicJson(value)) != nullptr; }
    bool number_unsigned(number_unsigned_t value) { return Place(BasicJson(value)) != nullptr; }
    bool number_float(number_float_t value, const string_t&) { return Place(BasicJson(value)) != nullptr; }
    bool string(string_t& value) { return Place(BasicJson(std::move(value))) != nullptr; }
    bool binary(binary_t& value) { return Place(BasicJson::binary(std::move(value))) != nullptr; }
    bool start_object(std::size_t) { return Open(BasicJson::object()); }
    bool start_array(std::size_t) { return Open(BasicJson::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(string_t& name) {
        Level& object = _open.back();
        if (!object.names.insert(name).second)
            throw StrictJsonError(StrictJsonError::Kind::Strictness, Pointer(),
                                  "each member name once in an object; \"" + std::string(name) + "\" appears twice");
        object.key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const typename BasicJson::exception&) {
        // The library counts the byte it stopped at from 1.
        const TextPlace place = PlaceOf(_text, position == 0 ? 0 : position - 1);
        throw StrictJsonError(StrictJsonError::Kind::Syntax, "",
                              "valid JSON (syntax error at line " + std::to_string(place.line) + ", column " +
                                  std::to_string(place.column) + ")");
    }

    BasicJson Take() { return std::move(_root); }

private:
    struct Level {
        BasicJson* value;
        std::string token;  // how its parent reaches it: a member name or an index
        string_t key;       // an object's member being read
        std::unordered_set<string_t> names;
    };

    /// Puts a finished value where the parser is: the root, the next element or the named member.
    BasicJson* Place(BasicJson&& value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        BasicJson& parent = *_open.back().value;
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        BasicJson& slot = parent[_open.back().key];
        slot = std::move(value);
        return &slot;
    }
    bool Open(BasicJson&& container) {
        std::string token;
        if (!_open.empty()) {
            const Level& parent = _open.back();
            token = parent.value->is_array() ? std::to_string(parent.value->size()) : std::string(parent.key);
        }
        BasicJson* placed = Place(std::move(container));
        _open.push_back(Level{placed, std::move(token), {}, {}});
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }
    /// The JSON pointer of the innermost open value.
    std::string Pointer() const {
        std::string pointer;
        for (size_t i = 1; i < _open.size(); ++i) pointer += "/" + _open[i].token;
        return pointer;
    }

    std::string_view _text;
    BasicJson _root;
    std::vector<Level> _open;  // pointers stay valid: a parent grows only once its child is closed
};

}  // namespace detail

/// Parses `text` strictly; throws StrictJsonError naming what is wrong and where.
template <class BasicJson>
BasicJson ParseStrictJson(std::string_view text) {
    ScanJsonText(text);
    detail::StrictBuilder<BasicJson> builder(text);
    BasicJson::sax_parse(text.begin(), text.end(), &builder);
    return builder.Take();
}

}  // namespace content
