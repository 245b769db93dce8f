// Text from outside shown in a message: printable ASCII and well-formed UTF-8 stay, every other
// byte is written as \xHH.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Printable.h"

namespace {

TEST(PrintableTest, KeepsTextAndEscapesEveryOtherByte) {
    const std::pair<std::string, std::string> cases[] = {
        {"frames 1 # ok", "frames 1 # ok"},
        {"a\nb\tc\rd", "a\\x0ab\\x09c\\x0dd"},
        {std::string("nul\0here", 8), "nul\\x00here"},
        {"del\x7f", "del\\x7f"},
        {"/home/Jos\xc3\xa9/d\xc3\xa9s \xf0\x9f\x8e\xb2", "/home/Jos\xc3\xa9/d\xc3\xa9s \xf0\x9f\x8e\xb2"},
        {"\x89PNG", "\\x89PNG"},                      // a lone continuation byte
        {"c1 \xc2\x85 control", "c1 \\xc2\\x85 control"},  // U+0085 is a control
        {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"cut \xe2\x82", "cut \\xe2\\x82"},
        {"beyond \xf4\x90\x80\x80", "beyond \\xf4\\x90\\x80\\x80"},
        {"\xff\xfe", "\\xff\\xfe"},
    };
    for (const auto& [bytes, shown] : cases) EXPECT_EQ(engine::Printable(bytes), shown);
}

}  // namespace
