/*
 * Raises events whose listeners add to a string or a counter, so the result shows who ran, how
 * often and in what order. Bind and AddListener fill two groups within one event, and removal
 * empties just the second.
 */
#include "engine/event/InspectorEvent.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::InspectorEvent;

TEST(InspectorEventTest, BoundListenersRunFirstAndSurviveRemovingTheRunTimeOnes) {
    InspectorEvent event;
    std::string calls;
    event.AddListener([&] { calls += "r1 "; });
    event.Bind([&] { calls += "b1 "; });
    event.AddListener([&] { calls += "r2 "; });
    event.Bind([&] { calls += "b2 "; });
    event.Invoke();
    EXPECT_EQ(calls, "b1 b2 r1 r2 ");

    event.RemoveAllListeners();
    EXPECT_EQ(event.listenerCount(), 2u);
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, "b1 b2 ");
}

TEST(InspectorEventTest, AnEventWithoutListenersDoesNothingAndCopiesAreIndependent) {
    InspectorEvent empty;
    empty.Invoke();
    empty.RemoveAllListeners();
    EXPECT_EQ(empty.listenerCount(), 0u);

    int calls = 0;
    InspectorEvent original;
    original.AddListener([&] { ++calls; });
    InspectorEvent copy = original;
    copy.AddListener([&] { calls += 10; });
    original.Invoke();
    EXPECT_EQ(calls, 1);
    copy.Invoke();
    // The first raise added 1; the copy runs the listener it took over and its own, adding 1 and
    // 10.
    EXPECT_EQ(calls, 12);
}

TEST(InspectorEventTest, AListenerAddedDuringARaiseRunsFromTheNextRaiseOn) {
    InspectorEvent event;
    int added = 0;
    event.AddListener([&] { event.AddListener([&] { ++added; }); });
    event.Invoke();
    EXPECT_EQ(added, 0);
    // Runs the listener added by the first raise while adding another, which must wait in turn:
    // the count is 1, not 2.
    event.Invoke();
    EXPECT_EQ(added, 1);
}

}  // namespace
