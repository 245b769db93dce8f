#pragma once
// FileAnalyticsSink: the desktop's analytics service, an event log. Each event is appended to the
// file as one JSON object on its own line:
//
//   {"time":"2026-12-24T16:20:05.123Z","kind":"progression","status":"complete","progression":"Level_1","score":47}
//   {"time":"...","kind":"design","event":"Ad button double coins clicked at time: 95.5"}
//
// A line is written with one append of the whole line, so a crash loses at most the line being
// written. The file is never read back: a damaged line left by an earlier crash is set apart by a
// line end before the first new line and stops nothing. A file that cannot be opened or written is
// reported once in the log and the game plays on; the events still reach the state dump.
#include <filesystem>
#include <string>

#include "engine/services/AnalyticsSink.h"

namespace engine {

class FileAnalyticsSink final : public AnalyticsSink {
public:
    explicit FileAnalyticsSink(std::filesystem::path file);
    ~FileAnalyticsSink() override;
    FileAnalyticsSink(const FileAnalyticsSink&) = delete;
    FileAnalyticsSink& operator=(const FileAnalyticsSink&) = delete;

    /// The line written for `event` at `time` (an ISO 8601 UTC time text), without its line end.
    static std::string Line(const AnalyticsEvent& event, const std::string& time);

    const std::filesystem::path& file() const { return _file; }

protected:
    void Deliver(const AnalyticsEvent& event) override;

private:
    bool Open();
    void ReportOnce(const std::string& problem);

    std::filesystem::path _file;
    int _fd = -1;
    bool _opened = false;
    bool _reported = false;
};

}  // namespace engine
