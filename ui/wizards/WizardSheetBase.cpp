/*
 * Runs a modal wizard dialog around one wxSimplebook, whose pages are also kept in m_pages in
 * their walking order. The buttons, the title bar's close box and Escape all end in the Press
 * methods. Back and Next ask the active page for a target, GoTo turns that into a page and lets
 * the current one refuse, and Activate makes the switch. m_active is null until the first
 * Activate, so Back, Next, Finish and Help test it. Pages have to be added before RunModal, which
 * needs one to start with.
 */
#include "ui/wizards/WizardSheetBase.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/settings.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "platform/files/UserFolders.h"
#include "resources/StringTable.h"
#include "ui/toolkit/services/HelpSystem.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {
// The page area is never smaller than this, so that short pages do not make the
// sheet jump in size as the user walks through them.
const wxSize kMinimumPageArea(560, 360);
constexpr int kMargin = 10;
const wxSize kRoomAboveMinimum(80, 40);
} // namespace

WizardSheetBase::WizardSheetBase(wxWindow* parent, const wxString& caption)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* header = new wxPanel(this, wxID_ANY);
    header->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    header->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    m_title = new wxStaticText(header, wxID_ANY, wxString());
    m_title->SetFont(m_title->GetFont().Bold());
    m_subtitle = new wxStaticText(header, wxID_ANY, wxString());
    auto* headerSizer = new wxBoxSizer(wxVERTICAL);
    headerSizer->Add(m_title, 0, wxLEFT | wxRIGHT | wxTOP, kMargin);
    headerSizer->AddSpacer(4);
    headerSizer->Add(m_subtitle, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, kMargin * 2);
    header->SetSizer(headerSizer);

    // This is only the starting minimum; FitPageArea raises it and never lowers it.
    m_book = new wxSimplebook(this, wxID_ANY);
    m_book->SetMinSize(FromDIP(kMinimumPageArea));

    m_rowStart = new wxBoxSizer(wxHORIZONTAL);
    m_help = new wxButton(this, wxID_HELP, LoadResourceString(WizardText::Help));
    m_back = new wxButton(this, IDC_WIZARD_BACK, LoadResourceString(WizardText::Back));
    m_next = new wxButton(this, IDC_WIZARD_NEXT, LoadResourceString(WizardText::Next));
    m_finish = new wxButton(this, IDC_WIZARD_FINISH, LoadResourceString(WizardText::Finish));
    m_cancel = new wxButton(this, wxID_CANCEL, LoadResourceString(WizardText::Cancel));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_rowStart, 0, wxALIGN_CENTER_VERTICAL);
    row->AddStretchSpacer();
    row->Add(m_help, 0, wxRIGHT, kMargin * 2);
    row->Add(m_back, 0, wxRIGHT, 2);
    row->Add(m_next, 0, wxRIGHT, kMargin);
    row->Add(m_finish, 0, wxRIGHT, kMargin);
    row->Add(m_cancel);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(header, 0, wxEXPAND);
    top->Add(new wxStaticLine(this), 0, wxEXPAND);
    top->Add(m_book, 1, wxEXPAND | wxALL, kMargin + 2);
    top->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, kMargin);
    top->Add(row, 0, wxEXPAND | wxALL, kMargin);
    SetSizer(top);

    m_back->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressBack(); });
    m_next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressNext(); });
    m_finish->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressFinish(); });
    m_cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressCancel(); });
    m_help->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_active)
            ShowHelp(m_active->HelpId());
    });
    // The event is not skipped, so the default close handling stays out and the close box gives
    // the same wxID_CANCEL as the button.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { PressCancel(); });
    Bind(wxEVT_CHAR_HOOK, &WizardSheetBase::OnCharHook, this);
    // Next and Finish share one place in the row; SetWizardButtons shows one and hides the other.
    m_finish->Hide();
}

WizardSheetBase::~WizardSheetBase() = default;

// A book control needs its pages to be its own children, so pages are made with the book as
// parent, not the sheet.
wxWindow* WizardSheetBase::PageParent() const
{
    return m_book;
}

void WizardSheetBase::AddPage(WizardSheetPage* page)
{
    m_pages.push_back(page);
    m_book->AddPage(page, wxString());
}

// A linear search: with a duplicate id the page added first is found.
WizardSheetPage* WizardSheetBase::FindPageById(int templateId) const
{
    for (WizardSheetPage* page : m_pages)
        if (page->TemplateId() == templateId)
            return page;
    return nullptr;
}

// An unknown id falls back to the first page just as 0 does. A sheet without pages returns
// wxID_CANCEL and is never shown.
int WizardSheetBase::RunModal(int startTemplate)
{
    WizardSheetPage* start = startTemplate ? FindPageById(startTemplate) : nullptr;
    if (!start && !m_pages.empty())
        start = m_pages.front();
    if (!start)
        return wxID_CANCEL;
    // Only pages already built have a size worth measuring; the others are measured by Activate
    // when first shown, which can still widen the open sheet.
    for (WizardSheetPage* page : m_pages)
        if (page->IsCreated())
            FitPageArea(*page);
    Activate(start);
    Layout();
    Fit();
    // The fitted size is the smallest that shows every page whole; the sheet opens a
    // little larger, so that longer texts have room.
    SetMinSize(GetSize());
    SetSize(GetSize() + FromDIP(kRoomAboveMinimum));
    CentreOnParent();
    return ShowModal();
}

bool WizardSheetBase::SetActivePage(int templateId)
{
    WizardSheetPage* page = FindPageById(templateId);
    if (!page)
        return false;
    Activate(page);
    return true;
}

// The flags are compared as whole values, not bit by bit. WizardBackFinish on the second page
// enables Back, hides Next and makes Finish the default button; on the first page the same value
// leaves Back disabled.
void WizardSheetBase::SetWizardButtons(int flags)
{
    m_buttons = flags;
    const bool finish = flags == WizardFinish || flags == WizardBackFinish;
    const bool first = !m_pages.empty() && m_active == m_pages.front();
    m_back->Enable((flags == WizardBackNext || flags == WizardBackFinish) && !first);
    m_next->Show(!finish);
    m_finish->Show(finish);
    (finish ? m_finish : m_next)->SetDefault();
    // Showing or hiding a button does not move its neighbours, so the row is laid out again.
    m_back->GetContainingSizer()->Layout();
}

// The button's state is tested here because a direct call does not pass through the disabled
// button.
void WizardSheetBase::PressBack()
{
    if (!m_active || !m_back->IsEnabled())
        return;
    GoTo(m_active->OnWizardBack(), false);
}

void WizardSheetBase::PressNext()
{
    if (!m_active || !m_next->IsShown())
        return;
    GoTo(m_active->OnWizardNext(), true);
}

// Stay leaves the sheet open, Close ends it at once, and Commit leaves the last word to
// OnSheetFinish. OnKillActive is not called on this path; only GoTo calls it.
void WizardSheetBase::PressFinish()
{
    if (!m_active || !m_finish->IsShown())
        return;
    WizardSheetPage& page = *m_active;
    switch (page.OnWizardFinish()) {
    case WizardSheetPage::FinishAnswer::Stay:
        return;
    case WizardSheetPage::FinishAnswer::Close:
        EndModal(wxID_OK);
        return;
    case WizardSheetPage::FinishAnswer::Commit:
        if (OnSheetFinish(page))
            EndModal(wxID_OK);
        return;
    }
}

// EndModal is valid only while the modal loop runs, hence the test. The active page is not asked.
void WizardSheetBase::PressCancel()
{
    if (IsModal())
        EndModal(wxID_CANCEL);
}

// The base sheet has no work of its own, so a Commit answer closes it; an override returns false
// to keep it open.
bool WizardSheetBase::OnSheetFinish(WizardSheetPage&)
{
    return true;
}

void WizardSheetBase::ShowHelp(int helpId)
{
    HelpSystem(GetShippedDataFolder() + "help").ShowContext(helpId);
}

// Resolves Stay, NextInOrder or a template id. Back from the first page, Next from the last and an
// unknown id all find no page, and the sheet stays where it is.
void WizardSheetBase::GoTo(int target, bool forward)
{
    if (target == WizardPage::Stay)
        return;
    WizardSheetPage* next = nullptr;
    if (target == WizardPage::NextInOrder) {
        const auto at = std::find(m_pages.begin(), m_pages.end(), m_active);
        if (forward && at + 1 < m_pages.end())
            next = *(at + 1);
        else if (!forward && at != m_pages.begin() && at != m_pages.end())
            next = *(at - 1);
    } else {
        next = FindPageById(target);
    }
    // OnKillActive comes last in the test, so a page is asked to commit only when there is another
    // page to go to.
    if (!next || next == m_active || !m_active->OnKillActive())
        return;
    Activate(next);
}

// The order matters: the controls must exist before the page is measured, and m_active must be set
// before SetWizardButtons compares it with the first page. The default buttons come before
// OnSetActive, so that the page can replace them.
void WizardSheetBase::Activate(WizardSheetPage* page)
{
    page->EnsureCreated();
    FitPageArea(*page);
    m_active = page;
    m_book->ChangeSelection(static_cast<size_t>(m_book->FindPage(page)));
    SetWizardButtons(WizardBackNext);
    page->OnSetActive();
    // After the activation, which may choose the page's header by its road.
    m_title->SetLabel(LoadResourceString(page->TitleId()));
    m_subtitle->SetLabel(LoadResourceString(page->SubtitleId()));
    Layout();
    // A focus that is already inside the sheet, such as one set by OnSetActive, is kept; otherwise
    // the button that leads on gets it.
    if (wxWindow* focus = wxWindow::FindFocus(); !focus || !IsDescendant(focus))
        (m_finish->IsShown() ? m_finish : m_next)->SetFocus();
}

// A page bigger than any shown so far widens the page area and, when needed, the sheet.
void WizardSheetBase::FitPageArea(WizardSheetPage& page)
{
    const wxSize wanted = page.GetBestSize();
    const wxSize area = m_book->GetMinSize();
    if (wanted.x <= area.x && wanted.y <= area.y)
        return;
    // Each axis grows on its own: an area of 560 by 360 and a page of 500 by 400 give 560 by 400.
    m_book->SetMinSize(wxSize(std::max(wanted.x, area.x), std::max(wanted.y, area.y)));
    // Before the sheet is shown, the Fit in RunModal takes the new minimum into account.
    if (!IsShown())
        return;
    const wxSize best = GetBestSize();
    SetMinSize(best);
    // Takes the larger value on each axis, so a sheet the user has enlarged does not shrink.
    SetSize(wxSize(std::max(best.x, GetSize().x), std::max(best.y, GetSize().y)));
}

void WizardSheetBase::OnCharHook(wxKeyEvent& event)
{
    // The hook sees a key before the focused control does. Escape ends here without Skip; a key
    // the sheet does not handle is skipped so that it reaches the control.
    if (event.GetKeyCode() == WXK_ESCAPE) {
        PressCancel();
        return;
    }
    if (!HandleSheetKey(event))
        event.Skip();
}
