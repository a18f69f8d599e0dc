/*
 * Shows a run whose work and state are held by m_tasks. The constructor attaches the dialog as the
 * view and the destructor detaches it. DoModal may first let the run go on unseen in an event loop
 * of its own, then shows the dialog; on both ways StartRun starts the poll timer and the tasks.
 * Ticks go to m_tasks, ShowProgress paints a ProgressDisplay, and OnRunEnded closes the dialog.
 * Cancel merely asks for a stop, so the dialog stays until the run has ended.
 */
#include "ui/toolkit/dialogs/ProgressDialog.h"

#include <algorithm>
#include <chrono>

#include <wx/artprov.h>
#include <wx/evtloop.h>
#include <wx/stattext.h>

#include "resources/AskUser.h"
#include "ui/toolkit/controls/ProgressBar.h"
#include "ui/toolkit/core/ToolkitIds.h"

namespace {

wxIcon DialogIcon()
{
    return wxArtProvider::GetIcon(wxART_INFORMATION, wxART_FRAME_ICON, wxSize(16, 16));
}

double OnScale(double percent) { return std::clamp(percent, 0.0, ProgressFullScale); }

// How often a run that goes on before its dialog shows is looked at.
constexpr int kUnseenCheckMilliseconds = 20;

} // namespace

ProgressDialog::ProgressDialog(ProgressOwner* owner, bool trayOption, wxWindow* parent, wxWindowID templateId)
    : DialogBase(parent, templateId, wxString(), wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX),
      m_tasks(owner),
      m_trayOption(trayOption),
      m_timer(this, IDT_PROGRESS_POLL)
{
    m_statusLabel = new wxStaticText(this, IDC_PROGRESS_STATUS, wxString(), wxDefaultPosition, wxDefaultSize,
                                     wxST_ELLIPSIZE_MIDDLE);
    m_overallBar = new ProgressBar(this, IDC_PROGRESS_OVERALL_BAR);
    m_detailLabel = new wxStaticText(this, IDC_PROGRESS_DETAIL, wxString(), wxDefaultPosition, wxDefaultSize,
                                     wxST_ELLIPSIZE_MIDDLE);
    m_currentBar = new ProgressBar(this, IDC_PROGRESS_CURRENT_BAR);
    wxBoxSizer* content = ContentSizer();
    content->Add(m_statusLabel, wxSizerFlags().Expand().Border(wxBOTTOM, 4));
    content->Add(m_overallBar, wxSizerFlags().Expand().Border(wxBOTTOM, Margin));
    content->Add(m_detailLabel, wxSizerFlags().Expand().Border(wxBOTTOM, 4));
    content->Add(m_currentBar, wxSizerFlags().Expand());
    FinishLayout(wxCANCEL);

    Bind(wxEVT_INIT_DIALOG, &ProgressDialog::OnInitDialog, this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnTimer(); }, IDT_PROGRESS_POLL);
    Bind(wxEVT_BUTTON, &ProgressDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &ProgressDialog::OnCloseWindow, this);
    Bind(wxEVT_ICONIZE, &ProgressDialog::OnIconize, this);

    if (m_trayOption) {
        m_tray.SetIcon(DialogIcon(), true);
        m_tray.SetTip(wxString(), true);
        m_tray.SetReceiver([this] { OnTrayDoubleClick(); });
        m_tray.Show();
    }
    // Attached last, when the labels and bars that ShowProgress writes to exist.
    m_tasks.AttachView(this);
}

ProgressDialog::~ProgressDialog()
{
    // Both links are cut before the members are destroyed, so neither a tick nor the tasks reach a
    // dialog that is being taken apart.
    m_timer.Stop();
    m_tasks.DetachView();
}

void ProgressDialog::SetTitle(const wxString& title)
{
    // The title takes a detour: m_tasks keeps it, and it comes back in ProgressDisplay::title. The
    // window itself is changed through wxDialog::SetTitle, which must stay qualified or it would
    // end up here again.
    m_tasks.SetTitle(title);
}

int ProgressDialog::DoModal()
{
    // With a delay of 500 ms, a run that ends after 300 ms never shows the dialog, and one that
    // takes longer appears already running. A delay of 0 shows it at once.
    const std::chrono::milliseconds delay = m_tasks.ShowDelay();
    if (delay.count() > 0 && RunUnseenFor(delay))
        return wxID_OK;
    return ShowModal();
}

bool ProgressDialog::RunUnseenFor(std::chrono::milliseconds delay)
{
    // Keeps the user out of the application's other windows, as a modal dialog would, until this
    // function returns.
    const wxWindowDisabler disabler;
    wxGUIEventLoop loop;
    const auto showAt = std::chrono::steady_clock::now() + delay;
    // The loop ends once the run has ended or the delay has passed, and only while it is
    // the innermost one: a question the work asks may be open over it.
    wxTimer check;
    check.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if ((m_ended || std::chrono::steady_clock::now() >= showAt) && wxEventLoopBase::GetActive() == &loop)
            loop.Exit();
    });
    check.Start(kUnseenCheckMilliseconds);
    StartRun();
    // A run that has already ended within StartRun leaves nothing to wait for.
    if (!m_ended)
        loop.Run();
    return m_ended;
}

void ProgressDialog::StartRun()
{
    // RunUnseenFor and OnInitDialog both come here, so a run begun unseen is not started again
    // when the dialog appears.
    if (m_started)
        return;
    m_started = true;
    m_timer.Start(ProgressPollMilliseconds);
    m_tasks.Start();
}

void ProgressDialog::OnInitDialog(wxInitDialogEvent&)
{
    // Showing the dialog initialises it too; the run starts once.
    if (m_initialised)
        return;
    m_initialised = true;
    const ProgressDisplay display = m_tasks.CurrentDisplay();
    if (m_trayOption)
        m_tray.SetTip(display.tip, true);
    wxDialog::SetTitle(display.title);
    SetIcon(DialogIcon());
    for (ProgressBar* bar : {m_overallBar, m_currentBar})
        bar->SetRange(0.0, ProgressFullScale);
    if (m_tasks.UsesCompactLayout())
        ApplyCompactLayout();
    // The display is fetched afresh because ApplyCompactLayout may just have told m_tasks that the
    // detail line is hidden.
    ShowProgress(m_tasks.CurrentDisplay());
    StartRun();
}

void ProgressDialog::ApplyCompactLayout()
{
    m_detailLabel->Hide();
    m_currentBar->Hide();
    m_tasks.SetDetailLineHidden(true);
    Relayout();
}

// IsShown tells of the bar's own flag, so the answer holds while the dialog itself is hidden too.
bool ProgressDialog::ShowsCompactLayout() const { return !m_currentBar->IsShown(); }

void ProgressDialog::OnTimer()
{
    m_tasks.OnTimerTick();
}

void ProgressDialog::OnCancel(wxCommandEvent&)
{
    // The work waits while the question is open. The dialog stays open: it closes when
    // the batch routine has ended. No is the default button, so a stray Return does not
    // cancel the run.
    m_tasks.HoldWork();
    const bool stop =
        AskUser(PromptYesNo | PromptIconQuestion | PromptDefaultSecondButton, IDS_PROGRESS_CONFIRM_CANCEL) == AnswerYes;
    if (stop) {
        m_tasks.RequestStop();
        m_tasks.OnTimerTick(); // the running step is told at once, not at the next poll
    }
    // Released on both answers, to match the hold above. The stop request is made first, so work
    // that resumes finds it in place.
    m_tasks.ReleaseWork();
}

void ProgressDialog::OnCloseWindow(wxCloseEvent& event)
{
    // Closing the window during a run becomes a cancel question. After the run, or when the close
    // cannot be refused, the event goes on to the default handling.
    if (!m_ended && event.CanVeto()) {
        event.Veto();
        wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
        OnCancel(cancel);
        return;
    }
    event.Skip();
}

void ProgressDialog::OnIconize(wxIconizeEvent& event)
{
    event.Skip();
    if (event.IsIconized() && m_trayOption && m_tray.IsShown())
        Hide(); // the icon in the notification area brings it back
}

void ProgressDialog::OnTrayDoubleClick()
{
    Show();
    Iconize(false);
    Raise();
}

void ProgressDialog::ShowProgress(const ProgressDisplay& display)
{
    if (GetTitle() != display.title)
        wxDialog::SetTitle(display.title);
    m_overallBar->SetPos(OnScale(display.overallPercent));
    m_currentBar->SetPos(OnScale(display.currentPercent));
    // An empty status text leaves the previous one standing, whereas an empty detail line clears
    // its label.
    if (!display.statusText.empty() && m_statusLabel->GetLabel() != display.statusText)
        m_statusLabel->SetLabel(display.statusText);
    if (m_detailLabel->GetLabel() != display.detailLine)
        m_detailLabel->SetLabel(display.detailLine);
    if (m_trayOption)
        m_tray.SetTip(display.tip, true);
}

void ProgressDialog::OnRunEnded()
{
    m_timer.Stop();
    if (m_trayOption)
        m_tray.Hide();
    // A run that ends unseen has no modal loop to leave: the check timer in RunUnseenFor sees this
    // flag and exits its loop, and only the return code is set below.
    m_ended = true;
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}
