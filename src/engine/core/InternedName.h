#pragma once
// InternedName: a name that many objects share, such as the template an object was made from. The
// text is kept once for the life of the process and every holder keeps a pointer to it, so a copy
// costs one word instead of a string. Meant for names from a bounded set (the authored templates):
// every distinct name stays.
#include <iosfwd>
#include <string>
#include <string_view>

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

    friend bool operator==(const InternedName& a, const InternedName& b) { return a._text == b._text; }
    friend bool operator==(const InternedName& a, const std::string& b) { return *a._text == b; }
    friend bool operator==(const InternedName& a, std::string_view b) { return *a._text == b; }
    friend bool operator==(const InternedName& a, const char* b) { return *a._text == b; }
    friend std::ostream& operator<<(std::ostream& out, const InternedName& name);

private:
    static const std::string& Empty();
    const std::string* _text = &Empty();
};

}  // namespace engine
