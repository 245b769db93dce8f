// The desktop's event log: one JSON object a line, appended; a line cut short by an earlier crash
// stays alone on its line; a log that cannot be written is reported once and stops nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/services/FileAnalyticsSink.h"
#include "support/TempFiles.h"

namespace {

using engine::AnalyticsEvent;
using engine::FileAnalyticsSink;
using engine::ProgressionStatus;

// A last line without a newline still counts as a line, which lets a cut-off record be seen, and a
// file that cannot be opened gives an empty list.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The score appears only when the event has one, so "start" has no score member at all rather than
// a null. A design event leaves its status out and writes its text under "event". The quote and
// newline in that text must come out escaped, or the event would break over two lines.
TEST(FileAnalyticsSinkTest, EachKindOfEventIsOneLineWithItsMembers) {
    const AnalyticsEvent start{AnalyticsEvent::Kind::Progression, ProgressionStatus::Start, "Level_1", std::nullopt};
    const AnalyticsEvent fail{AnalyticsEvent::Kind::Progression, ProgressionStatus::Fail, "Level_3", 47};
    const AnalyticsEvent design{AnalyticsEvent::Kind::Design, ProgressionStatus::Start, "Ad \"x\"\n", std::nullopt};
    EXPECT_EQ(FileAnalyticsSink::Line(start, "T"),
              R"({"time":"T","kind":"progression","status":"start","progression":"Level_1"})");
    EXPECT_EQ(FileAnalyticsSink::Line(fail, "T"),
              R"({"time":"T","kind":"progression","status":"fail","progression":"Level_3","score":47})");
    EXPECT_EQ(FileAnalyticsSink::Line(design, "T"), R"({"time":"T","kind":"design","event":"Ad \"x\"\n"})");
}

// The file begins with one whole line and one without its closing newline. The sink has to end
// that line before its first event, or the event would be glued to the fragment and neither would
// parse. This gives four lines: whole, cut, progression, design.
TEST(FileAnalyticsSinkTest, EventsAreAppendedAfterADamagedLineWhichStaysAlone) {
    testing_support::TempFolder folder;
    const auto file = folder.path / "analytics.jsonl";
    std::ofstream(file) << "{\"time\":\"x\",\"kind\":\"design\"}\n{\"time\":\"cut sh";
    engine::Engine e;
    {
        // The sink lives in its own block so that it is destroyed before the file is read, and the
        // check does not depend on when it writes its output out.
        FileAnalyticsSink sink(file);
        sink.NewProgressionEvent(ProgressionStatus::Complete, "Level_2", 12);
        sink.NewDesignEvent("Ad button double coins clicked at time: 95.5");
        EXPECT_EQ(sink.sent().size(), 2u);
    }
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "{\"time\":\"cut sh");
    const auto complete = nlohmann::json::parse(lines[2]);
    EXPECT_EQ(complete["progression"], "Level_2");
    EXPECT_EQ(complete["score"], 12);
    EXPECT_EQ(nlohmann::json::parse(lines[3])["event"], "Ad button double coins clicked at time: 95.5");
    EXPECT_TRUE(e.log().lines().empty());
}

TEST(FileAnalyticsSinkTest, ALogThatCannotBeWrittenIsReportedOnceAndTheEventsAreStillKept) {
    testing_support::TempFolder folder;
    // A directory of the same name makes opening the log for writing fail, whatever the
    // permissions of the user running the test.
    std::filesystem::create_directory(folder.path / "analytics.jsonl");  // a folder in its place
    engine::Engine e;
    e.log().echoErrors = false;
    FileAnalyticsSink sink(folder.path / "analytics.jsonl");
    sink.NewDesignEvent("one");
    sink.NewDesignEvent("two");
    EXPECT_EQ(sink.sent().size(), 2u);
    // Two events failed to be written but one line is logged, while sent() above still counts
    // both.
    ASSERT_EQ(e.log().lines().size(), 1u);
    EXPECT_NE(e.log().lines()[0].text.find("analytics.jsonl"), std::string::npos);
}

}  // namespace
