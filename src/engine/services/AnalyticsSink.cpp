/*
 * Turns each reporting call into one AnalyticsEvent, which Send stores and then passes to the
 * backend.
 */
#include "engine/services/AnalyticsSink.h"

#include <utility>

namespace engine {

const char* ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    return "?";
}

void AnalyticsSink::NewProgressionEvent(ProgressionStatus status, const std::string& progression) {
    Send({AnalyticsEvent::Kind::Progression, status, progression, std::nullopt});
}

void AnalyticsSink::NewProgressionEvent(ProgressionStatus status, const std::string& progression, int score) {
    Send({AnalyticsEvent::Kind::Progression, status, progression, score});
}

void AnalyticsSink::NewDesignEvent(const std::string& eventName) {
    // The status is a filler, kept at the default so that design events of the same name compare
    // equal.
    Send({AnalyticsEvent::Kind::Design, ProgressionStatus::Start, eventName, std::nullopt});
}

void AnalyticsSink::Send(AnalyticsEvent event) {
    // Stored before delivery, so the record is complete even when the backend fails to deliver.
    _sent.push_back(event);
    Deliver(_sent.back());
}

}  // namespace engine
