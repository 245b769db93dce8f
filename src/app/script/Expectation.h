#pragma once
// `expect PATH OP VALUE`: a check of the state dump.
#include <optional>
#include <string>

#include "app/StateDump.h"

namespace app {

struct Expectation {
    std::string path;   // dotted, array elements by index: UnitsManager.playerUnits.0.state
    std::string op;     // == != < <= > >=
    Json expected;      // a JSON literal, or the bare word as a string

    /// Reads the three parts; returns what is wrong or nothing.
    static std::optional<std::string> Parse(const std::string& path, const std::string& op,
                                            const std::string& valueText, Expectation& out);
    /// Checks the dump; returns the failure (path, expected and actual) or nothing when it holds.
    std::optional<std::string> Check(const Json& dump) const;
};

/// The value at a dotted path, or why there is none.
struct PathLookup {
    const Json* node = nullptr;
    /// When there is no value: where the path stops and why ("M.list is an array of 2 elements;
    /// index 7 is out of range").
    std::string problem;
};
PathLookup FindPath(const Json& dump, const std::string& path);

}  // namespace app
