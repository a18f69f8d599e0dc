/*
 * Attaches recording listeners to a TimeSelectionModel and checks what reaches them. A setter call
 * on the model runs through the registered listeners, whose callbacks append a line to one shared
 * log, so a single comparison shows both what was announced and in which order. Time queries take
 * another path: they return a value through the listener and leave the log alone. Log and
 * listeners are held by bare pointers, so the tests declare the log first, then the listeners,
 * then the model.
 */
#include "model/TimeSelectionModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "tests/support/TimeUnits.h"

namespace {

class Listener : public TimeSelectionListener {
public:
    Listener(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}

    // Times are cut down to whole seconds by integer division, so a selection of 1 s to 3 s from
    // source 4 is logged as "selection 1-3/4". A difference of less than a second would not show
    // in the log.
    void OnSelectionChanged(int64_t start, int64_t end, int source) override
    {
        Log("selection " + std::to_string(start / Sec) + "-" + std::to_string(end / Sec) + "/" + std::to_string(source));
    }
    void OnPositionChanged(int64_t position) override { Log("position " + std::to_string(position / Sec)); }
    // The time is written whenever an answer is set, even if the return value says there is none.
    // That lets a test check that the model goes by the return value and not by what was written.
    bool QueryTime(int64_t* time) override
    {
        if (answer)
            *time = *answer;
        return answers;
    }
    void OnModeChanged(int mode) override { Log("mode " + std::to_string(mode)); }

    // Runs at the end of a logged callback, while the model is still going through its listeners,
    // so a test can change the registrations in the middle of a notification.
    std::function<void()> onCall;
    std::optional<int64_t> answer;
    bool answers = false;

private:
    void Log(const std::string& what)
    {
        // The entry goes in before the hook runs, so a listener that removes itself in the hook
        // has still logged the call.
        m_log->push_back(m_name + ": " + what);
        if (onCall)
            onCall();
    }
    std::string m_name;
    std::vector<std::string>* m_log;
};

TEST(TimeSelectionModel, SelectionIsStoredAsGivenAndReadOrdered)
{
    TimeSelectionModel selection;
    // The start lies after the end on purpose: the plain getter must give 5 and 2 back unchanged,
    // and only the ordered one swaps them.
    selection.SetSelection(5 * Sec, 2 * Sec, 0);
    int64_t a = 0, b = 0;
    selection.GetSelection(&a, &b);
    EXPECT_EQ(a, 5 * Sec);
    EXPECT_EQ(b, 2 * Sec);
    selection.GetOrderedSelection(&a, &b);
    EXPECT_EQ(a, 2 * Sec);
    EXPECT_EQ(b, 5 * Sec);

    EXPECT_EQ(selection.GetMode(), TimeSelectionModel::ModeStopped);
    selection.SetMode(TimeSelectionModel::ModePaused);
    EXPECT_EQ(selection.GetPreviousMode(), TimeSelectionModel::ModeStopped);
    EXPECT_EQ(selection.GetMode(), TimeSelectionModel::ModePaused);
}

TEST(TimeSelectionModel, ListenersAreCalledInRegistrationOrder)
{
    std::vector<std::string> log;
    Listener first("first", &log), second("second", &log);
    TimeSelectionModel selection;
    selection.AddListener(&first);
    selection.AddListener(&second);
    // Registering the same listener again adds a second entry, so one change reaches it twice,
    // before and after the second listener.
    selection.AddListener(&first);
    selection.SetSelection(Sec, 3 * Sec, 4);
    selection.SetPosition(2 * Sec);
    selection.SetMode(0);
    selection.SetMode(0); // announced again
    EXPECT_EQ(log, (std::vector<std::string>{
                       "first: selection 1-3/4", "second: selection 1-3/4", "first: selection 1-3/4",
                       "first: position 2", "second: position 2", "first: position 2",
                       "first: mode 0", "second: mode 0", "first: mode 0",
                       "first: mode 0", "second: mode 0", "first: mode 0"}));

    log.clear();
    selection.RemoveListener(&first); // both registrations
    selection.SetPosition(0);
    EXPECT_EQ(log, (std::vector<std::string>{"second: position 0"}));
}

TEST(TimeSelectionModel, ListenersMayRemoveListenersWhileBeingCalled)
{
    std::vector<std::string> log;
    Listener a("a", &log), b("b", &log), c("c", &log);
    TimeSelectionModel selection;
    selection.AddListener(&a);
    selection.AddListener(&b);
    selection.AddListener(&c);

    // a removes itself: b and c are still called this time, a never again.
    a.onCall = [&] { selection.RemoveListener(&a); };
    selection.SetPosition(Sec);
    EXPECT_EQ(log, (std::vector<std::string>{"a: position 1", "b: position 1", "c: position 1"}));

    // b removes c, which may be going away: c is not called after that.
    log.clear();
    // By now a is no longer registered, so its hook stays silent. c comes after b in the order and
    // would be next, so the removal has to take effect within the running notification.
    b.onCall = [&] { selection.RemoveListener(&c); };
    selection.SetPosition(2 * Sec);
    EXPECT_EQ(log, (std::vector<std::string>{"b: position 2"}));
}

TEST(TimeSelectionModel, QueryListenersTakesTheLargestAnswer)
{
    std::vector<std::string> log;
    Listener a("a", &log), b("b", &log), c("c", &log);
    a.answer = 3 * Sec;
    a.answers = true;
    b.answer = 7 * Sec;
    b.answers = false;
    c.answer = 5 * Sec;
    c.answers = true;
    TimeSelectionModel selection;
    // Without listeners the result is 0, the value the later answers have to exceed.
    EXPECT_EQ(selection.QueryListeners(), 0);
    selection.AddListener(&a);
    selection.AddListener(&b);
    selection.AddListener(&c);
    // b wrote 7 s but returned false, so it does not count; of 3 s and 5 s the larger wins.
    EXPECT_EQ(selection.QueryListeners(), 5 * Sec);
    a.answers = c.answers = false;
    EXPECT_EQ(selection.QueryListeners(), 0);
    a.answers = true;
    // An answer of -1 s is given and accepted, yet it does not exceed the starting 0, so the
    // result stays 0.
    a.answer = -Sec;
    EXPECT_EQ(selection.QueryListeners(), 0);
}

} // namespace
