#include "engine/services/FileAnalyticsSink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

/// The wall-clock time of an event, for the log's reader; it never reaches the game's logic.
std::string NowText() {
    const auto now = std::chrono::system_clock::now();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now - seconds).count();
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", seconds, millis);
}

/// Whether the file's last byte is a line end (an empty file counts as one).
bool EndsWithLineEnd(int fd) {
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size <= 0) return true;
    char last = '\n';
    return ::pread(fd, &last, 1, size - 1) != 1 || last == '\n';
}

/// Writes all of `text`, going on after a short write or an interrupted one.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

FileAnalyticsSink::FileAnalyticsSink(std::filesystem::path file) : _file(std::move(file)) {}

FileAnalyticsSink::~FileAnalyticsSink() {
    if (_fd >= 0) ::close(_fd);
}

std::string FileAnalyticsSink::Line(const AnalyticsEvent& event, const std::string& time) {
    nlohmann::ordered_json line;
    line["time"] = time;
    if (event.kind == AnalyticsEvent::Kind::Progression) {
        line["kind"] = "progression";
        line["status"] = ToString(event.status);
        line["progression"] = event.name;
        if (event.score) line["score"] = *event.score;
    } else {
        line["kind"] = "design";
        line["event"] = event.name;
    }
    // A text the game composed from bad bytes must not stop the line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool FileAnalyticsSink::Open() {
    if (_opened) return _fd >= 0;
    _opened = true;
    _fd = ::open(_file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0) {
        ReportOnce(fmt::format("cannot open {}: {}", _file.string(), std::strerror(errno)));
        return false;
    }
    // A line cut short by a crash stays alone on its line.
    if (!EndsWithLineEnd(_fd) && !WriteAll(_fd, "\n"))
        ReportOnce(fmt::format("cannot write to {}: {}", _file.string(), std::strerror(errno)));
    return true;
}

void FileAnalyticsSink::Deliver(const AnalyticsEvent& event) {
    if (!Open()) return;
    if (!WriteAll(_fd, Line(event, NowText()) + "\n"))
        ReportOnce(fmt::format("cannot write to {}: {}", _file.string(), std::strerror(errno)));
}

void FileAnalyticsSink::ReportOnce(const std::string& problem) {
    if (_reported) return;
    _reported = true;
    Log::Error("Analytics: the event log is not written (" + problem + "); the game plays on without it");
}

}  // namespace engine
