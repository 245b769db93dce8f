// A run with a profile folder keeps its analytics events in analytics.jsonl there, after whatever an
// earlier run left, a damaged last line included; the state dump lists the same events.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "support/Session.h"
#include "support/TempFiles.h"

namespace {

TEST(EventLogTest, ARunAppendsItsEventsToTheProfilesLogAfterADamagedLine) {
    testing_support::TempFolder profile;
    const auto log = app::AnalyticsLogFile(profile.path);
    testing_support::WriteBytes(log, std::string("{\"time\":\"2026-12-24T10:00:00.000Z\",\"kind\":\"des\xff\x00", 42));
    {
        app::SessionConfig config;
        config.profileFolder = profile.path;
        config.contentFolder = DICESIEGE_CONTENT_DIR;
        app::GameSession session(config);
        session.engine().log().echoErrors = false;
        testing_support::RunScriptText(session, "frames 2\nkey d\nadvance 1\n");
        session.Quit();
        EXPECT_EQ(testing_support::Dump(session)["Analytics"]["events"].size(), 2u);
    }
    std::ifstream in(log, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    const auto start = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(start["kind"], "progression");
    EXPECT_EQ(start["status"], "start");
    EXPECT_EQ(start["progression"], "Level_1");
    EXPECT_FALSE(start.contains("score"));
    const auto fail = nlohmann::json::parse(lines[2]);
    EXPECT_EQ(fail["status"], "fail");
    EXPECT_EQ(fail["score"], 0);
    EXPECT_EQ(fail["time"].get<std::string>().size(), std::string("2026-12-24T10:00:00.000Z").size());
}

}  // namespace
