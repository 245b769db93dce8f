// Reading content text strictly: what the JSON grammar allows but a content file must not hold
// (a NUL byte, a member twice, nesting without end), and files that are no content file at all.
// Each is one ContentError naming the file, where and what, in one printable line.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/Json.h"
#include "content/StrictJson.h"
#include "support/TempFiles.h"

using content::ContentError;
using content::Node;
namespace fs = std::filesystem;

namespace {

// Builds depth opening brackets followed by as many closing ones: Nested(2) is "[[]]". The
// parentheses matter, as braces would choose the constructor that takes a list of characters.
std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

struct Refused {
    const char* name;
    // A std::string and not a const char*, because some rows hold a NUL byte, at which a C string
    // would end.
    std::string text;
    // Empty when the error belongs to the document as a whole or to its outermost object.
    const char* path;
    const char* expected;  // part of what the error expects
};

class StrictJsonRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(StrictJsonRefuses, WithOneLineNamingFilePathAndWhat) {
    try {
        Node::Parse(GetParam().text, "levels.json");
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "levels.json");
        EXPECT_EQ(e.path(), GetParam().path);
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
        // A newline fails this as well, which is what keeps the message to one line. Bytes from
        // 0x80 up fail whether char is signed or not: they are negative in the one case and above
        // 0x7f in the other.
        for (char c : std::string(e.what())) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "raw byte in: " << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StrictJsonRefuses,
    ::testing::Values(
        Refused{"ContentAfterANul", std::string("{\"levels\": []}\0{\"more\": 1}", 27), "",
                "text without NUL bytes (there is one at line 1, column 15)"},
        Refused{"NulInsideAString", std::string("{\"a\": \"x\\\0y\"}", 13), "", "text without NUL bytes"},
        Refused{"DuplicateAtTheTop", R"({"levels": [], "levels": [1]})", "", "\"levels\" appears twice"},
        Refused{"DuplicateDeepInside", R"({"levels": [{"levelGrid": [], "x": {"y": 1, "y": 2}}]})", "/levels/0/x",
                "each member name once in an object; \"y\" appears twice"},
        Refused{"DuplicateNameWithRawBytes", "{\"a\\u0001\": 1, \"a\\u0001\": 2}", "", "\"a\\x01\" appears twice"},
        Refused{"TooDeep", Nested(content::kMaxJsonDepth + 1), "", "nested at most 64 deep (line 1, column 65"},
        Refused{"FiftyThousandDeep", "{\"levels\":\n" + Nested(50000) + "}", "", "line 2, column 64 goes deeper"},
        Refused{"SyntaxStillNamesItsLine", "{\"levels\": [\n  {\"levelGrid\": [[0,]]}]}", "", "syntax error at line 2"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(StrictJsonTest, AcceptsWhatTheGrammarAndTheLimitsAllow) {
    // Exactly the limit is accepted; the TooDeep row above is one level more.
    EXPECT_NO_THROW(Node::Parse(Nested(content::kMaxJsonDepth), "deep.json"));
    // The same name in two objects, brackets and escaped quotes inside strings count for nothing.
    Node node = Node::Parse(R"({"a": {"n": 1}, "b": {"n": 2}, "s": "[[[{\"", "t": "\\"})", "ok.json");
    EXPECT_EQ(node["b"]["n"].Int(), 2);
    // The text of t is one escaped backslash, so the quote after it does end the string. A scan
    // that took that quote for an escaped one would run on past the closing brace.
    EXPECT_EQ(node["s"].String(), "[[[{\"");
}

class ContentFileTest : public ::testing::Test {
protected:
    // Turns the outcome into text. "accepted" holds none of the phrases looked for below, so a
    // file that loads makes the search fail.
    std::string Refusal(const fs::path& file) {
        try {
            Node::LoadFile(file);
        } catch (const ContentError& e) {
            return e.what();
        }
        return "accepted";
    }
    // Has to stay above dir: members are initialised in the order of declaration, and dir is made
    // from folder.path.
    testing_support::TempFolder folder{"content-file"};
    const fs::path dir = folder.path;
};

TEST_F(ContentFileTest, WhatIsNoRegularFileOrTooLargeIsRefusedWithoutReadingIt) {
    // Nobody writes to this FIFO, so an ordinary open for reading would block and hang the test.
    // Its kind has to be found out first.
    ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    fs::create_directories(dir / "folder.json");
    {
        std::ofstream big(dir / "big.json");
        // The brackets make it 16777216 + 2 bytes, just over the limit. Blanks between brackets
        // are valid JSON, so only the size can be the reason for the refusal. The block around it
        // closes the stream, so the file is complete before it is loaded.
        big << "[" << std::string(Node::kMaxContentFileBytes, ' ') << "]";
    }
    EXPECT_NE(Refusal(dir / "fifo.json").find("it is a FIFO, not a file"), std::string::npos);
    EXPECT_NE(Refusal(dir / "folder.json").find("it is a folder, not a file"), std::string::npos);
    // This device never comes to an end, so a loader that read until the end of the file would
    // never return.
    EXPECT_NE(Refusal("/dev/urandom").find("it is a device, not a file"), std::string::npos);
    EXPECT_NE(Refusal(dir / "big.json").find("it is larger than 16777216 bytes"), std::string::npos) << Refusal(dir / "big.json");
    EXPECT_NE(Refusal(dir / "none.json").find("cannot be opened"), std::string::npos);
}

}  // namespace
