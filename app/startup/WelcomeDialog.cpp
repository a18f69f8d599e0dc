/*
 * Shows the welcome screen: action tiles painted by hand, links to recent files, a further link
 * and a check box. LayOut fixes the tile rectangles, which OnPaint draws and ActionAt searches for
 * both hover and click. The chosen work runs later, not inside the handlers: tiles and the further
 * link post a menu command to the parent, while a recent file is queued as a packet for the
 * hand-off target. The recent links stay hidden until SetRecentList supplies paths.
 */
#include "app/startup/WelcomeDialog.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/dcbuffer.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>

#include "app/AppStringIds.h"
#include "app/startup/HandOffReceiver.h"
#include "platform/files/PathHelpers.h"
#include "platform/handoff/CopyDataPacket.h"
#include "platform/files/UserFolders.h"
#include "resources/AskUser.h"
#include "ui/toolkit/drawing/WrappedText.h"
#include "ui/toolkit/services/HelpSystem.h"

namespace {

constexpr int kStrActionTitleFirst = 27200; // four titles, then four descriptions
constexpr int kStrActionTextFirst = 27204;
constexpr int kStrHeading = 27208;
constexpr int kStrRecentHeading = 27209;
constexpr int kStrFurtherLink = 27210;
constexpr int kStrShowAtStartup = 27211;

const wxColour kBackground(232, 232, 232);
const wxColour kTile(250, 250, 250);
const wxColour kTileHover(214, 230, 250);
const wxColour kGreyText(0x55, 0x55, 0x55);

constexpr int kWidth = 640;
constexpr int kHeight = 460;
constexpr int kMargin = 30;
constexpr int kTileWidth = 280;
constexpr int kTileHeight = 110;
constexpr int kTileGap = 20;
constexpr int kTop = 70;
// Below two rows of tiles: 70 + 2 * 110 + 20 + 25 = 335, before scaling by FromDIP.
constexpr int kRecentTop = kTop + 2 * kTileHeight + kTileGap + 25;

} // namespace

WelcomeDialog::WelcomeDialog(wxWindow* parent, HandOffTarget& handOff, bool showAtStartup)
    : wxDialog(parent, kTemplateId, LoadResourceString(kStrHeading), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU),
      m_handOff(handOff),
      m_showAtStartup(showAtStartup)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetClientSize(FromDIP(wxSize(kWidth, kHeight)));
    LayOut();
    Bind(wxEVT_PAINT, &WelcomeDialog::OnPaint, this);
    Bind(wxEVT_MOTION, &WelcomeDialog::OnMouseMove, this);
    Bind(wxEVT_LEFT_UP, &WelcomeDialog::OnLeftUp, this);
    // The close box takes the same way out as Escape, so the state of the check box is kept.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { CloseDialog(); });
    // The screen comes up over the main window, which may map after it at a first
    // start, and takes the keys at once.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        // The same event also arrives when the dialog is hidden, and it must not raise itself
        // then.
        if (event.IsShown())
            CallAfter([this] {
                Raise();
                SetFocus();
            });
        event.Skip();
    });
    // The hook sees a key before the focused link or check box does, so Escape and F1 work
    // wherever the focus is; other keys are passed on.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            CloseDialog();
        else if (event.GetKeyCode() == WXK_F1)
            HelpSystem(GetShippedDataFolder() + "help").ShowContext(kHelpContext);
        else
            event.Skip();
    });
    Bind(wxEVT_HYPERLINK, &WelcomeDialog::OnFurther, this, kFurtherLinkId);
    for (int id : kRecentLabelIds)
        Bind(wxEVT_HYPERLINK, &WelcomeDialog::OnRecent, this, id);
    CentreOnParent();
}

void WelcomeDialog::LayOut()
{
    for (size_t i = 0; i < m_actionAreas.size(); ++i) {
        // Two columns, filled row by row: index 3 is column 1, row 1, so its corner is x = 30 +
        // 300 = 330, y = 70 + 130 = 200.
        const int column = static_cast<int>(i % 2);
        const int row = static_cast<int>(i / 2);
        m_actionAreas[i] = wxRect(FromDIP(wxPoint(kMargin + column * (kTileWidth + kTileGap),
                                                  kTop + row * (kTileHeight + kTileGap))),
                                  FromDIP(wxSize(kTileWidth, kTileHeight)));
    }
    auto* recentHeading = new wxStaticText(this, wxID_ANY, LoadResourceString(kStrRecentHeading),
                                           FromDIP(wxPoint(kMargin, kRecentTop)));
    recentHeading->SetForegroundColour(kGreyText);
    for (size_t i = 0; i < m_recentLabels.size(); ++i) {
        // wxHyperlinkCtrl asserts when label and URL are both empty, so "-" fills in until
        // FillRecentLabels sets a name.
        m_recentLabels[i] = new wxHyperlinkCtrl(this, kRecentLabelIds[i], wxT("-"), wxString(),
                                                FromDIP(wxPoint(kMargin + 10, kRecentTop + 22 + 22 * static_cast<int>(i))),
                                                wxDefaultSize, wxHL_ALIGN_LEFT | wxNO_BORDER);
        m_recentLabels[i]->Hide();
    }
    m_furtherLink = new wxHyperlinkCtrl(this, kFurtherLinkId, LoadResourceString(kStrFurtherLink), wxString(),
                                        FromDIP(wxPoint(kMargin + kTileWidth + kTileGap, kRecentTop)));
    m_showBox = new wxCheckBox(this, kShowAtStartupId, LoadResourceString(kStrShowAtStartup),
                               FromDIP(wxPoint(kMargin, kHeight - 35)));
    m_showBox->SetValue(m_showAtStartup);
}

void WelcomeDialog::SetRecentList(const PathList& recent)
{
    m_recent = recent;
    FillRecentLabels();
}

void WelcomeDialog::FillRecentLabels()
{
    const int widest = FromDIP(kTileWidth);
    wxClientDC dc(this);
    for (size_t i = 0; i < m_recentLabels.size(); ++i) {
        wxHyperlinkCtrl* label = m_recentLabels[i];
        // Labels past the end of the list are hidden, so a shorter list leaves no old names
        // behind.
        const bool shown = i < m_recent.Entries().size();
        label->Show(shown);
        if (!shown)
            continue;
        const wxString& path = m_recent.Entries()[i];
        // Ellipsize measures with the font of the device context, which must therefore match the
        // label's.
        dc.SetFont(label->GetFont());
        // A name too wide is shortened with an ellipsis; the tool tip keeps the whole path.
        label->SetLabel(wxControl::Ellipsize(GetFileNameOfPath(path), dc, wxELLIPSIZE_END, widest));
        label->SetToolTip(path);
        // The control was sized for its earlier text and has to be fitted to the new one.
        label->SetSize(label->GetBestSize());
    }
}

void WelcomeDialog::PostToParent(int command)
{
    if (wxWindow* parent = GetParent()) {
        // Posted rather than processed at once, so ClickAt has already called CloseDialog when the
        // parent handles the command.
        wxCommandEvent event(wxEVT_MENU, command);
        wxPostEvent(parent, event);
    }
}

void WelcomeDialog::CloseDialog()
{
    m_showAtStartup = m_showBox->GetValue();
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

void WelcomeDialog::OpenRecentItem(int n)
{
    // n counts from 1. An n of 0 wraps to the largest size_t, so the one bounds test below rejects
    // it as well.
    const size_t index = static_cast<size_t>(n - 1);
    const wxString path = index < m_recent.Entries().size() ? m_recent.Entries()[index] : wxString();
    if (!path.empty()) {
        HandOffRecord record;
        record.path = path;
        bool fits = false;
        const CopyDataPacket packet = CopyDataPacket::OpenFile(record, &fits);
        if (!fits) {
            AskUser(PromptOk | PromptIconWarning, kStringPathTooLong, path);
        } else {
            // Delivered once the dialog is gone, as a hand-off from outside would be.
            HandOffTarget& target = m_handOff;
            // Captures the target and a copy of the packet but not the dialog, which may be gone
            // by then; the target must still exist.
            wxTheApp->CallAfter([&target, packet] { target.AcceptHandOff(packet); });
        }
    }
    // Reached in every case, also for an entry that does not exist or after the message about a
    // path that is too long.
    CloseDialog();
}

int WelcomeDialog::ActionAt(const wxPoint& point) const
{
    for (size_t i = 0; i < m_actionAreas.size(); ++i)
        if (m_actionAreas[i].Contains(point))
            return static_cast<int>(i);
    // Margins and the gaps between tiles belong to no action.
    return -1;
}

bool WelcomeDialog::ClickAt(const wxPoint& point)
{
    const int action = ActionAt(point);
    if (action < 0)
        return false;
    // The tile's index also picks its title and description, so kActionCommands must keep the same
    // order as those strings.
    PostToParent(kActionCommands[static_cast<size_t>(action)]);
    CloseDialog();
    return true;
}

void WelcomeDialog::OnPaint(wxPaintEvent&)
{
    // Goes with wxBG_STYLE_PAINT from the constructor: the system erases nothing, so the whole
    // background is filled here.
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(kBackground));
    dc.Clear();
    wxFont heading = GetFont().Scaled(1.6f).Bold();
    dc.SetFont(heading);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(LoadResourceString(kStrHeading), FromDIP(wxPoint(kMargin, 20)));
    const wxFont title = GetFont().Scaled(1.2f).Bold();
    for (size_t i = 0; i < m_actionAreas.size(); ++i) {
        const wxRect& area = m_actionAreas[i];
        dc.SetPen(wxPen(wxColour(200, 200, 200)));
        dc.SetBrush(wxBrush(static_cast<int>(i) == m_hovered ? kTileHover : kTile));
        dc.DrawRoundedRectangle(area, FromDIP(6));
        dc.SetFont(title);
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(LoadResourceString(kStrActionTitleFirst + static_cast<int>(i)),
                    area.GetTopLeft() + FromDIP(wxPoint(16, 16)));
        dc.SetFont(GetFont());
        dc.SetTextForeground(kGreyText);
        // Before scaling, a tile of 280 by 110 leaves 248 by 54 for the text: 16 free on either
        // side, 48 above and 8 below.
        const wxRect textArea(area.GetTopLeft() + FromDIP(wxPoint(16, 48)), area.GetSize() - FromDIP(wxSize(32, 56)));
        dc.DrawLabel(WrappedText(*this, LoadResourceString(kStrActionTextFirst + static_cast<int>(i)),
                                 textArea.GetWidth()),
                     textArea, wxALIGN_LEFT | wxALIGN_TOP);
    }
}

void WelcomeDialog::OnMouseMove(wxMouseEvent& event)
{
    const int hovered = ActionAt(event.GetPosition());
    // Repaints when the pointer enters another tile or leaves one, not on every motion event.
    if (hovered != m_hovered) {
        m_hovered = hovered;
        SetCursor(hovered >= 0 ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
        Refresh();
    }
    event.Skip();
}

void WelcomeDialog::OnLeftUp(wxMouseEvent& event)
{
    ClickAt(event.GetPosition());
    event.Skip();
}

// The event is not skipped, because an unhandled one makes wxHyperlinkCtrl open its URL in the
// browser.
void WelcomeDialog::OnRecent(wxHyperlinkEvent& event)
{
    for (size_t i = 0; i < kRecentLabelIds.size(); ++i)
        if (event.GetId() == kRecentLabelIds[i])
            OpenRecentItem(static_cast<int>(i) + 1);
}

// Unlike a tile, this link leaves the dialog open.
void WelcomeDialog::OnFurther(wxHyperlinkEvent&)
{
    if (wxWindow* parent = GetParent())
        parent->Raise();
    PostToParent(kFurtherCommand);
}
