#pragma once
// A produced player page shown in the program's web view, in a window of its own, as
// the user opens it. The page's content policy runs no script but its own, so a script
// of this test, added to the view as the user's own, mutes the page's videos (a
// headless run has no one to hear them) and reports the page's state ten times a
// second: the main video's time, length, decoded frames and state, the companion
// video's time, the table of contents' current entry, the note shown instead of a
// player, the page's background colour, heading, the ids of the player bar's controls
// and their places, the bar's time text as shown, the focused element's id, how many
// clicks the page had, where each button and slider of the page is, how wide and at
// what value, which the test clicks for real, and for the keys pressed on a slider the
// video's time at each and where its seeks landed.
#include <functional>
#include <map>
#include <string>

#include <wx/gdicmn.h>

#include <wx/string.h>

class wxFrame;
class wxWebView;

class ProducedPageView {
public:
    using State = std::map<wxString, wxString>;

    explicit ProducedPageView(const wxString& pagePath);
    ~ProducedPageView();
    ProducedPageView(const ProducedPageView&) = delete;
    ProducedPageView& operator=(const ProducedPageView&) = delete;

    // Null when this build or system has no web view.
    wxWebView* View() const { return m_view; }
    wxFrame& Frame() const { return *m_frame; }

    // Runs the event loop until a report satisfies done; false when none did in time.
    bool WaitFor(const std::function<bool(const State&)>& done);
    const State& Latest() const { return m_latest; }
    // The latest report, a "name=value" line each, for a failure's message.
    wxString Described() const;
    // A reported value as a number; -1 when there is none.
    double Number(const wxString& name) const;
    // A reported value as it came; empty when there is none.
    wxString Text(const wxString& name) const;
    // A real click on the middle of the page's button or slider with that text (or id),
    // or that many pixels right of it; true once the page has had it.
    bool Click(const wxString& button, int right = 0);
    // How many pixels right of the slider's middle its knob stands at that fraction of
    // its range.
    int KnobAt(const wxString& slider, double fraction) const;
    // The pointer to the middle of that button or slider, or that many pixels right of
    // it; false when the page has none.
    bool MouseTo(const wxString& control, int right = 0);
    // The left mouse button pressed (true) or let go where the pointer is.
    void MouseButton(bool down);
    // A key pressed and let go that many times in a row, on what has the focus.
    void Press(int keyCode, int times = 1);
    // Resizes the window and waits until the page is laid out at the new width.
    bool Resize(wxSize size);
    // A screenshot of the window once the web view has painted what the page reported.
    void SaveScreenshot(const std::string& name);

private:
    wxFrame* m_frame = nullptr;
    wxWebView* m_view = nullptr;
    State m_latest;
};
