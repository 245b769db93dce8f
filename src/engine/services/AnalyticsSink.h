#pragma once
// AnalyticsSink: the analytics service the game reports to: progression events (start, complete,
// fail; with a score or without) and design events named by a text. Every sink keeps the events
// of this run in order (the state dump shows them); a backend also delivers each one somewhere.
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };

const char* ToString(ProgressionStatus status);

struct AnalyticsEvent {
    enum class Kind { Progression, Design };
    Kind kind = Kind::Design;
    /// Progression events only.
    ProgressionStatus status = ProgressionStatus::Start;
    /// The progression name, or the design event's name.
    std::string name;
    std::optional<int> score;

    bool operator==(const AnalyticsEvent&) const = default;
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Initialize() {}
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression);
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression, int score);
    void NewDesignEvent(const std::string& eventName);

    /// Every event sent in this run, in order.
    const std::vector<AnalyticsEvent>& sent() const { return _sent; }

protected:
    /// Hands one event to the backend; a failure to deliver is the backend's to report.
    virtual void Deliver(const AnalyticsEvent& /*event*/) {}

private:
    void Send(AnalyticsEvent event);
    std::vector<AnalyticsEvent> _sent;
};

/// For tests and runs without a profile: the events are only kept.
class RecordingAnalytics final : public AnalyticsSink {};

}  // namespace engine
