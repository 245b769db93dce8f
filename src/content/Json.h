#pragma once
// Reading authored JSON with checks. A Node is a value at a JSON path inside one file; every
// accessor checks the type and range it expects and, when the data is wrong, throws ContentError
// naming the file, the JSON path (as a JSON pointer, "/levels/3/levelGrid") and what was expected.
// Loaders read through Nodes only, so no bad value reaches the game half-read.
#include <climits>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace content {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string path, std::string expected);
    const std::string& file() const { return _file; }
    const std::string& path() const { return _path; }
    const std::string& expected() const { return _expected; }

private:
    std::string _file, _path, _expected;
};

class Node {
public:
    /// Far larger than any authored file; what is larger is no content file.
    static constexpr std::size_t kMaxContentFileBytes = 16 * 1024 * 1024;

    /// Parses a file strictly (see StrictJson.h); a missing file, one that is not a regular file
    /// or is too large, and a syntax error are ContentErrors too.
    static Node LoadFile(const std::filesystem::path& file);
    /// Parses text as if it were the file `name` (tests, embedded data).
    static Node Parse(std::string_view text, std::string name);

    /// A required member of an object.
    Node operator[](std::string_view key) const;
    /// An optional member; none when absent.
    std::optional<Node> Find(std::string_view key) const;
    bool Has(std::string_view key) const;

    /// The elements of a required array (with at least `minSize` of them).
    std::vector<Node> Items(size_t minSize = 0) const;
    /// The members of an object, in file order.
    std::vector<std::pair<std::string, Node>> Members() const;
    /// Refuses a member not in `known` (a misspelt one would otherwise fall back to its default);
    /// `what` names the object in the message ("a wave").
    void OnlyMembers(std::initializer_list<std::string_view> known, std::string_view what) const;
    void OnlyMembers(const std::vector<std::string_view>& known, std::string_view what) const;

    int Int(int min = INT_MIN, int max = INT_MAX) const;
    float Float(float min = -1e30f, float max = 1e30f) const;
    bool Bool() const;
    std::string String(bool allowEmpty = true) const;
    /// The string, which must be one of `choices`.
    std::string OneOf(const std::vector<std::string>& choices) const;

    // Optional members with a default.
    int IntOr(std::string_view key, int fallback, int min = INT_MIN, int max = INT_MAX) const;
    float FloatOr(std::string_view key, float fallback, float min = -1e30f, float max = 1e30f) const;
    bool BoolOr(std::string_view key, bool fallback) const;
    std::string StringOr(std::string_view key, std::string fallback) const;

    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    const std::string& path() const { return _path; }
    const std::string& file() const;
    [[noreturn]] void Fail(const std::string& expected) const;

private:
    struct Document;
    Node(std::shared_ptr<const Document> doc, const nlohmann::json* value, std::string path);
    std::shared_ptr<const Document> _doc;
    const nlohmann::json* _value;
    std::string _path;
};

}  // namespace content
