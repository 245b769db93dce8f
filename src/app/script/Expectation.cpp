/*
 * Turns the three parts of an `expect` line into a check and applies it to a JSON dump of the
 * game's state. Parse validates the operator and reads the value, as JSON where it can. Check then
 * walks the dotted path with FindPath and compares what it finds. Problems come back as text, not
 * exceptions, and an empty result means success.
 */
#include "app/script/Expectation.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "content/StrictJson.h"

namespace app {

namespace {
const std::string kOps[] = {"==", "!=", "<", "<=", ">", ">="};

// The last operator is the fall-through, so an unlisted one would act as `>=`. Parse keeps those
// out by testing against kOps; a new operator must be added in both places.
template <class T>
bool Compare(const T& a, const std::string& op, const T& b) {
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    return a >= b;
}
}  // namespace

// `out` may be partly filled when a problem is returned, so use it only when nothing is.
std::optional<std::string> Expectation::Parse(const std::string& path, const std::string& op,
                                              const std::string& valueText, Expectation& out) {
    if (path.empty() || valueText.empty()) return "expect needs a path, an operator and a value";
    if (std::find(std::begin(kOps), std::end(kOps), op) == std::end(kOps))
        return fmt::format("unknown operator \"{}\" (use ==, !=, <, <=, > or >=)", op);
    out.path = path;
    out.op = op;
    try {
        // `5` becomes a number, `"5"` a string and `true` a boolean, while `Idle` is no JSON and
        // ends up as the string "Idle".
        out.expected = content::ParseStrictJson<Json>(valueText);
    } catch (const content::StrictJsonError& e) {
        // What is no JSON at all is the bare word as a string; JSON that breaks a strict rule
        // (a member twice, nesting without end) is refused.
        if (e.kind() != content::StrictJsonError::Kind::Syntax)
            return fmt::format("the value is refused: expected {}", e.expected());
        out.expected = Json(valueText);
    }
    return std::nullopt;
}

namespace {
const char* KindName(const Json& node) {
    if (node.is_object()) return "an object";
    if (node.is_array()) return "an array";
    if (node.is_string()) return "a string";
    if (node.is_boolean()) return "a boolean";
    if (node.is_number()) return "a number";
    return "null";
}
}  // namespace

// The node returned points into `dump`, so it must not outlive it.
PathLookup FindPath(const Json& dump, const std::string& path) {
    const Json* node = &dump;
    size_t start = 0;
    // `<=` gives a trailing dot its empty last part: `a.` looks for a member named "" inside `a`
    // instead of quietly meaning `a`.
    while (start <= path.size()) {
        const size_t dot = path.find('.', start);
        const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // The part of the path walked so far names the value that cannot go on.
        const std::string here = start == 0 ? std::string("the dump") : path.substr(0, start - 1);
        if (node->is_object()) {
            auto it = node->find(part);
            if (it == node->end()) return {nullptr, fmt::format("{} has no member \"{}\"", here, part)};
            node = &*it;
        } else if (node->is_array()) {
            const std::string size = fmt::format("{} is an array of {} element{}", here, node->size(),
                                                 node->size() == 1 ? "" : "s");
            size_t index = 0;
            // Reading into an unsigned type refuses `-1`, and the end test refuses `1x`, where
            // reading stops early.
            const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), index);
            if (part.empty() || end != part.data() + part.size() || error == std::errc::invalid_argument)
                return {nullptr, fmt::format("{}; \"{}\" is not an index (0, 1, 2, ...)", size, part)};
            // On overflow from_chars leaves index at 0, so without the error test a huge index
            // would pass as the first element.
            if (error == std::errc::result_out_of_range || index >= node->size())
                return {nullptr, fmt::format("{}; index {} is out of range", size, part)};
            node = &(*node)[index];
        } else {
            return {nullptr, fmt::format("{} is {}, which has no member or element \"{}\"", here, KindName(*node), part)};
        }
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return {node, ""};
}

std::optional<std::string> Expectation::Check(const Json& dump) const {
    const PathLookup found = FindPath(dump, path);
    const Json* actual = found.node;
    auto failure = [&](const std::string& why) {
        return fmt::format("expect {} {} {} failed: {}", path, op, expected.dump(), why);
    };
    if (!actual) return failure(fmt::format("there is no value at that path ({})", found.problem));
    bool holds = false;
    if (actual->is_number() && expected.is_number()) {
        // Both sides become doubles, so 3 equals 3.0.
        holds = Compare(actual->get<double>(), op, expected.get<double>());
    } else if (actual->is_string() && expected.is_string()) {
        // Strings are ordered character by character: "10" comes before "9".
        holds = Compare(actual->get<std::string>(), op, expected.get<std::string>());
    } else if (op == "==" || op == "!=") {
        // Covers mixed kinds, booleans, null, arrays and objects. For `!=` the right side is
        // false, so the check holds when the values differ.
        holds = (*actual == expected) == (op == "==");
    } else {
        // Ordering such values fails the expectation whichever way the operator points.
        return failure(fmt::format("actual value {} cannot be ordered against {}", actual->dump(), expected.dump()));
    }
    if (holds) return std::nullopt;
    return failure(fmt::format("actual value is {}", actual->dump()));
}

}  // namespace app
