/*
 * Shows a produced page in a web view within a frame of its own, and lets a test read the page's
 * state and work it with simulated mouse and keys. A script put into the page posts its state as
 * name=value lines every 100 milliseconds, and the message handler turns each post into m_latest.
 * Waiting, reading values and finding controls for the mouse all go by that map and not by the
 * page itself. It changes only while the event loop runs, so after an action a test has to wait
 * for the report that shows its effect.
 */
#include "tests/app/production/ProducedPageView.h"

#include <cmath>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/tokenzr.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include "tests/app/frame/OtherProgramWindows.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/toolkit/controls/LocalPageView.h"

namespace {

// Must be the same name as in the script's messageHandlers.pageProbe; with the two apart, no
// report arrives and each wait runs out.
constexpr const char* kProbeChannel = "pageProbe";
constexpr double kKnobWidth = 16; // a slider's knob in pixels, near enough

// Reports once at the start and then on a timer. Clicks and keys are counted by capturing
// listeners on the document, which run before the handlers of the controls themselves, so a key's
// time is the one before the page acts on it. Lines about a video, bar or companion are left out
// when the page has none. A control's place is its centre within the page's visible area: left 100
// and width 40 give 120.
constexpr const char* kPageProbe = R"PROBE((function () {
  var videos = document.querySelectorAll('video');
  videos.forEach(function (v) { v.muted = true; });
  var video = document.getElementById('main-video');
  function frames() {
    if (!video) return -1;
    if (video.webkitDecodedFrameCount !== undefined) return video.webkitDecodedFrameCount;
    return video.getVideoPlaybackQuality ? video.getVideoPlaybackQuality().totalVideoFrames : -1;
  }
  // The main video's time at each key pressed on a slider, and where each of its seeks
  // landed, to tell where a key sent it.
  var keyTimes = [], landings = [];
  // Clicks that reached the page, for the test to wait for its click to land.
  var clicks = 0;
  document.addEventListener('click', function () { ++clicks; }, true);
  if (video) {
    document.addEventListener('keydown', function (event) {
      if (event.target.type === 'range') keyTimes.push(video.currentTime);
    }, true);
    video.addEventListener('seeked', function () { landings.push(video.currentTime); });
  }
  function report() {
    var note = document.getElementById('note');
    var lines = ['videos=' + videos.length, 'note=' + (note ? note.offsetHeight : 0),
                 'width=' + window.innerWidth, 'background=' + getComputedStyle(document.body).backgroundColor];
    var bar = document.getElementById('bar');
    if (bar)
      lines.push('bar=' + Array.prototype.map.call(bar.children, function (c) { return c.id; }).join(','),
                 'places.bar=' + Array.prototype.map.call(bar.children, function (c) {
                   var r = c.getBoundingClientRect();
                   return r.left.toFixed(1) + '+' + r.width.toFixed(1);
                 }).join(','));
    var time = document.getElementById('time');
    if (time) lines.push('timeText=' + time.innerText);
    var heading = document.querySelector('h1');
    lines.push('heading=' + (heading ? heading.textContent : ''),
               'focus=' + (document.activeElement ? document.activeElement.id : ''), 'clicks=' + clicks);
    if (video)
      lines.push('time=' + video.currentTime, 'duration=' + video.duration, 'frames=' + frames(),
                 'paused=' + video.paused, 'seeking=' + video.seeking, 'keyTimes=' + keyTimes.join(','),
                 'landings=' + landings.join(','),
                 'ready=' + video.readyState, 'error=' + (video.error ? video.error.code : 0),
                 'src=' + video.getAttribute('src'));
    // Read in the same task as the main video's time, so the two compare.
    var companion = document.getElementById('companion-video');
    if (video && companion)
      lines.push('companion=' + companion.currentTime, 'companionPaused=' + companion.paused,
                 'companionSeeking=' + companion.seeking);
    var current = document.querySelector('#contents button.current');
    lines.push('current=' + (current ? current.textContent : ''));
    document.querySelectorAll('button, input[type=range]').forEach(function (b) {
      var r = b.getBoundingClientRect();
      var name = (b.tagName === 'BUTTON' ? 'button.' : 'slider.') + (b.id || b.textContent);
      lines.push(name + '=' + Math.round(r.left + r.width / 2) + ',' + Math.round(r.top + r.height / 2),
                 'width.' + name + '=' + Math.round(r.width));
      if (b.tagName !== 'BUTTON') lines.push('value.' + name + '=' + b.value);
    });
    window.webkit.messageHandlers.pageProbe.postMessage(lines.join('\n'));
  }
  report();
  setInterval(report, 100);
})();
)PROBE";

} // namespace

// The message handler and its binding are set up before the script is added and the page loaded,
// so that the first report finds a receiver.
ProducedPageView::ProducedPageView(const wxString& pagePath)
{
    m_frame = new wxFrame(nullptr, wxID_ANY, "Produced page", wxDefaultPosition, wxSize(760, 560));
    m_view = CreateLocalPageView(m_frame, [pagePath] { return pagePath; });
    // Without a view there is nothing to load; the frame stays hidden until the destructor removes
    // it.
    if (!m_view)
        return;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_view, 1, wxEXPAND);
    m_frame->SetSizer(sizer);
    m_view->AddScriptMessageHandler(kProbeChannel);
    m_view->Bind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, [this](wxWebViewEvent& event) {
        // Emptied first, so a value the page no longer reports does not linger from an earlier
        // report.
        m_latest.clear();
        // The '\0' turns off wxSplit's escape character, which would otherwise swallow backslashes
        // in the page's texts. Each line is cut at its first equals sign, so a value may contain
        // more of them.
        for (const wxString& line : wxSplit(event.GetString(), '\n', '\0'))
            m_latest[line.BeforeFirst('=')] = line.AfterFirst('=');
    });
    m_view->AddUserScript(kPageProbe, wxWEBVIEW_INJECT_AT_DOCUMENT_END);
    m_frame->Show();
    m_frame->Raise();
    LoadLocalPage(*m_view, pagePath);
}

ProducedPageView::~ProducedPageView()
{
    // Destroy only marks a top-level window for deletion; the turn of the event loop after it lets
    // the frame and the view inside it really go.
    m_frame->Destroy();
    RunLoopUntil([] { return true; });
}

// Asks done about the newest report until it agrees. False comes only after four full waits of
// RunLoopUntil have run out.
bool ProducedPageView::WaitFor(const std::function<bool(const State&)>& done)
{
    // The web view's first page starts its helper processes, slowly on a busy machine.
    for (int round = 0; round < 4; ++round)
        if (RunLoopUntil([&] { return done(m_latest); }))
            return true;
    return false;
}

wxString ProducedPageView::Described() const
{
    wxString lines;
    for (const auto& [name, value] : m_latest)
        lines += name + "=" + value + "\n";
    return lines;
}

// Gives -1 both for a name that was not reported and for text that is not a number. ToCDouble
// expects a decimal point whatever the locale, which is how the script writes its numbers.
double ProducedPageView::Number(const wxString& name) const
{
    const auto found = m_latest.find(name);
    double value = -1;
    return found != m_latest.end() && found->second.ToCDouble(&value) ? value : -1;
}

// An empty result can mean an empty value or a name that was not reported.
wxString ProducedPageView::Text(const wxString& name) const
{
    const auto found = m_latest.find(name);
    return found != m_latest.end() ? found->second : wxString();
}

bool ProducedPageView::Click(const wxString& button, int right)
{
    // Taken before the mouse moves, so that only a later click ends the wait: from 3, the report
    // must reach 4.
    const double clicks = Number("clicks");
    if (!MouseTo(button, right))
        return false;
    wxUIActionSimulator simulator;
    simulator.MouseClick();
    // The view hands the page its mouse events one at a time, each once the page took the
    // one before, and its keys in a queue of their own: a key pressed right after the
    // click could reach the page before the click does.
    return WaitFor([&](const State&) { return Number("clicks") > clicks; });
}

// Gives the knob's place as a distance from the slider's centre, which is what MouseTo takes as
// right. The knob's centre travels the width less one knob: on a slider 216 wide, fraction 0 gives
// -100, 0.5 gives 0 and 1 gives 100.
int ProducedPageView::KnobAt(const wxString& slider, double fraction) const
{
    const double width = Number("width.slider." + slider);
    return int(std::lround(kKnobWidth / 2 + fraction * (width - kKnobWidth) - width / 2));
}

// Looks for a button of that name first and a slider second, then goes right pixels sideways from
// its centre. When neither is reported, or its place cannot be read, it returns false and the
// mouse stays where it was.
bool ProducedPageView::MouseTo(const wxString& control, int right)
{
    auto found = m_latest.find("button." + control);
    if (found == m_latest.end())
        found = m_latest.find("slider." + control);
    long x = 0, y = 0;
    if (found == m_latest.end() || !found->second.BeforeFirst(',').ToLong(&x) ||
        !found->second.AfterFirst(',').ToLong(&y))
        return false;
    wxUIActionSimulator simulator;
    // The page's coordinates are used as the view's client pixels one to one, which holds while
    // the page is not zoomed.
    simulator.MouseMove(m_view->ClientToScreen(wxPoint(int(x) + right, int(y))));
    RunLoopUntil([] { return true; });
    return true;
}

// Pressing and letting go are separate calls, so MouseTo can come between them to drag a knob.
void ProducedPageView::MouseButton(bool down)
{
    wxUIActionSimulator simulator;
    if (down)
        simulator.MouseDown();
    else
        simulator.MouseUp();
    RunLoopUntil([] { return true; });
}

void ProducedPageView::Press(int keyCode, int times)
{
    // Keys go to the window with the display's keyboard focus, which an earlier test's
    // window may still hold (though the toolkit thinks this one has it); a raise asks for
    // it with a time the server may find stale, so it is given to this one outright.
    m_frame->Raise();
    // Found by its title, so no other shown window should carry the title this frame was given.
    if (const auto window = FindShownTopWindow(m_frame->GetTitle().ToStdString()))
        FocusOtherWindow(*window);
    // Time for the change of focus to arrive before the first key is sent.
    PumpFor(std::chrono::milliseconds(200));
    wxUIActionSimulator simulator;
    for (int n = 0; n < times; ++n) {
        simulator.Char(keyCode);
        // A turn of the loop after each key lets it be passed on before the next one is pressed.
        RunLoopUntil([] { return true; });
    }
}

bool ProducedPageView::Resize(wxSize size)
{
    m_frame->SetSize(size);
    // The view's width and not the frame's, as the page reports the width it has inside the
    // window's borders. Only the width is waited for.
    const int width = m_view->GetClientSize().x;
    return WaitFor([&](const State&) { return Number("width") == width; });
}

// The leading colons in the call pick the toolkit's free function; without them the method would
// find its own name instead.
void ProducedPageView::SaveScreenshot(const std::string& name)
{
    // The web view paints in a process of its own, a moment after the page changed
    // (longer for the first page, which starts that process).
    PumpFor(std::chrono::milliseconds(2500));
    ::SaveScreenshot(*m_frame, name.c_str());
}
