#include "app/script/Expectation.h"

#include <fmt/format.h>

namespace app {

namespace {
const std::string kOps[] = {"==", "!=", "<", "<=", ">", ">="};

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

std::optional<std::string> Expectation::Parse(const std::string& path, const std::string& op,
                                              const std::string& valueText, Expectation& out) {
    if (path.empty() || valueText.empty()) return "expect needs a path, an operator and a value";
    if (std::find(std::begin(kOps), std::end(kOps), op) == std::end(kOps))
        return fmt::format("unknown operator \"{}\" (use ==, !=, <, <=, > or >=)", op);
    out.path = path;
    out.op = op;
    Json literal = Json::parse(valueText, nullptr, false);
    out.expected = literal.is_discarded() ? Json(valueText) : literal;
    return std::nullopt;
}

const Json* FindPath(const Json& dump, const std::string& path) {
    const Json* node = &dump;
    size_t start = 0;
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (node->is_object()) {
            auto it = node->find(part);
            if (it == node->end()) return nullptr;
            node = &*it;
        } else if (node->is_array()) {
            if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos) return nullptr;
            size_t index = std::stoul(part);
            if (index >= node->size()) return nullptr;
            node = &(*node)[index];
        } else {
            return nullptr;
        }
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return node;
}

std::optional<std::string> Expectation::Check(const Json& dump) const {
    const Json* actual = FindPath(dump, path);
    auto failure = [&](const std::string& why) {
        return fmt::format("expect {} {} {} failed: {}", path, op, expected.dump(), why);
    };
    if (!actual) return failure("there is no value at that path");
    bool holds = false;
    if (actual->is_number() && expected.is_number()) {
        holds = Compare(actual->get<double>(), op, expected.get<double>());
    } else if (actual->is_string() && expected.is_string()) {
        holds = Compare(actual->get<std::string>(), op, expected.get<std::string>());
    } else if (op == "==" || op == "!=") {
        holds = (*actual == expected) == (op == "==");
    } else {
        return failure(fmt::format("actual value {} cannot be ordered against {}", actual->dump(), expected.dump()));
    }
    if (holds) return std::nullopt;
    return failure(fmt::format("actual value is {}", actual->dump()));
}

}  // namespace app
