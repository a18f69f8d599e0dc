// The region item pane's notification worker: what it reports arrives on the UI
// thread as the item's id, one worker at a time, and a notifier that goes while its
// worker still runs waits for it.
#include <gtest/gtest.h>

#include <wx/thread.h>

#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/panes/items/RegionItemNotifier.h"

namespace {

TEST(RegionItemNotifier, ReportsTheIdOnTheUiThreadAndJoinsWhenItGoes)
{
    wxEvtHandler target;
    std::vector<int> reported;
    bool onUiThread = true;
    target.Bind(EVT_REGION_ITEM_CHANGED, [&](wxThreadEvent& event) {
        onUiThread = onUiThread && wxThread::IsMain();
        reported.push_back(event.GetInt());
    });
    {
        RegionItemNotifier notifier(&target);
        ASSERT_TRUE(notifier.Notify(7));
        ASSERT_TRUE(RunLoopUntil([&] { return !notifier.IsNotifying() && !reported.empty(); }));
        // The next one starts once the last has ended, and the notifier waits for it.
        ASSERT_TRUE(notifier.Notify(9));
    }
    ASSERT_TRUE(RunLoopUntil([&] { return reported.size() == 2; }));
    EXPECT_EQ(reported, (std::vector<int>{7, 9}));
    EXPECT_TRUE(onUiThread);
}

} // namespace
