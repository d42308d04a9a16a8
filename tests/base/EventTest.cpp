/*
 * Tests when event handlers stop being called: after their owner or scope ends, after a single
 * raise, or when they are removed in the middle of one. Handlers append to a string, which shows
 * who was called and in what order.
 */
#include <string>

#include <gtest/gtest.h>

#include "base/Event.h"

namespace glintfall {
namespace {

TEST(Event, HandlersEndWithTheirOwnerScopeOrFirstRaise) {
    Event<char> event;
    std::string heard;
    auto owner = std::make_unique<Owner>();
    Scope scope;
    Owner other;
    event.Subscribe(*owner, [&](char c) { heard += {'o', c}; });
    event.Subscribe(scope, [&](char c) { heard += {'s', c}; });
    event.SubscribeOnce(other, [&](char c) { heard += {'x', c}; });

    event.Raise('1');
    owner.reset();
    event.Raise('2');
    scope.Cancel();
    event.Raise('3');

    // All three hear 1; then x is spent and o has lost its owner, so s alone hears 2, and nobody
    // hears 3.
    EXPECT_EQ(heard, "o1s1x1s2");
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, MayGainAndLoseHandlersWhileRaised) {
    Event<> event;
    std::string heard;
    Owner first;
    Owner unsubscribed;
    auto destroyed = std::make_unique<Owner>();
    event.SubscribeOnce(first, [&] {
        event.Unsubscribe(unsubscribed);
        destroyed.reset();
        // A handler added during a raise waits for the next one.
        event.Subscribe(first, [&] { heard += "new "; });
        heard += "first ";
    });
    event.Subscribe(unsubscribed, [&] { heard += "unsubscribed "; });
    event.Subscribe(*destroyed, [&] { heard += "destroyed "; });

    event.Raise();
    EXPECT_EQ(heard, "first ");
    event.Raise();
    EXPECT_EQ(heard, "first new ");
}

TEST(Event, AnObjectDestroyedInsideItsOwnEventIsNotCalledAgain) {
    struct Dialog : Owner {
        Event<> Closed;
    };
    auto dialog = std::make_unique<Dialog>();
    Owner outsider;
    const Weak<Dialog> weak = *dialog;
    std::string heard;
    dialog->Closed.Subscribe(*dialog, [&, word = std::string(100, 'a')] {
        // This destroys the event while it is being raised, so the raise must end here, even for
        // the outsider whose owner still lives.
        dialog.reset();
        heard += word;  // the captures outlive the event
    });
    dialog->Closed.Subscribe(*dialog, [&] { heard += "again"; });
    dialog->Closed.Subscribe(outsider, [&] { heard += "late"; });

    dialog->Closed.Raise();

    EXPECT_EQ(heard, std::string(100, 'a'));
    EXPECT_FALSE(weak);
}

}  // namespace
}  // namespace glintfall
