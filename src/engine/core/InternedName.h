#pragma once
// InternedName: a name that many objects share, such as the template an object was made from. The
// text is kept once for the life of the process and every holder keeps a pointer to it, so a copy
// costs one word instead of a string. Meant for names from a bounded set (the authored templates):
// every distinct name stays.
#include <concepts>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

namespace engine {

class InternedName {
public:
    InternedName() = default;  // the empty name
    InternedName(std::string_view name);  // NOLINT: assigned from strings as a std::string would be
    InternedName(const std::string& name) : InternedName(std::string_view(name)) {}  // NOLINT
    InternedName(const char* name) : InternedName(std::string_view(name)) {}  // NOLINT

    const std::string& str() const { return *_text; }
    operator const std::string&() const { return *_text; }  // NOLINT: reads as the string it names
    bool empty() const { return _text->empty(); }

    friend std::string operator+(const char* a, const InternedName& b) { return a + *b._text; }
    friend std::string operator+(const std::string& a, const InternedName& b) { return a + *b._text; }
    friend std::string operator+(const InternedName& a, const char* b) { return *a._text + b; }
    friend std::string operator+(const InternedName& a, const std::string& b) { return *a._text + b; }

    friend bool operator==(const InternedName& a, const InternedName& b) { return a._text == b._text; }
    /// Against text: only the string types themselves, so that types that convert to strings
    /// (a JSON value) compare the way they compare with a std::string.
    template <class S>
        requires std::same_as<S, std::string> || std::same_as<S, std::string_view> || std::same_as<S, const char*> ||
                 std::same_as<S, char*> || (std::is_array_v<S> && std::same_as<std::remove_cv_t<std::remove_extent_t<S>>, char>)
    friend bool operator==(const InternedName& a, const S& b) {
        return std::string_view(*a._text) == std::string_view(b);
    }
    friend std::ostream& operator<<(std::ostream& out, const InternedName& name);

private:
    static const std::string& Empty();
    const std::string* _text = &Empty();
};

}  // namespace engine

/// Formats as the text it names.
template <>
struct fmt::formatter<engine::InternedName> : fmt::formatter<std::string_view> {
    template <class FormatContext>
    auto format(const engine::InternedName& name, FormatContext& ctx) const {
        return fmt::formatter<std::string_view>::format(name.str(), ctx);
    }
};
