/*
 * Runs the edit of one sub-record from SetContext to apply or cancel, on the copy in m_working.
 * The derived pane's ReadControls carries the controls into a record: validation and the live
 * preview read into scratch copies, while applying, the options dialog and the full preview read
 * into m_working. A timer drives the live preview while m_editing is set. The element is looked up
 * through the host whenever it is needed, never kept, as it may disappear during the edit.
 */
#include "ui/panes/annotations/SubRecordEditorPane.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/wrapsizer.h>

#include "model/overlays/AnnotationQueries.h"
#include "resources/AskUser.h"
#include "resources/StringTable.h"
#include "ui/panes/annotations/SubRecordOptionsDialog.h"
#include "ui/panes/annotations/SubRecordPreviewView.h"
#include "ui/panes/core/annotations/SubRecordDescription.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"

using namespace annotationids;

namespace {

// Twice a second, so that an edit shows in the preview within a second.
constexpr int kPreviewCheckMs = 500;

} // namespace

SubRecordEditorPane::SubRecordEditorPane(wxWindow* parent, int titleId) : PaneFormView(parent)
{
    SetKeepChildrenBelowHeader(false);
    GetHeader().CreateTitle();
    GetHeader().SetTitle(titleId);
    // In a low window the controls scroll rather than overlap.
    m_body = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    m_body->SetScrollRate(0, 8);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_elementName = new wxStaticText(m_body, kIdElementName, wxEmptyString);
    m_elementName->SetFont(m_elementName->GetFont().Bold());
    m_kindCaption = new wxStaticText(m_body, kIdKindCaption, LoadResourceString(kStrKindCaption0));
    m_textEdit = new wxTextCtrl(m_body, kIdTextEdit, wxEmptyString, wxDefaultPosition, wxSize(-1, 44),
                                wxTE_MULTILINE);
    // Left empty here for the derived constructors to fill. Its proportion of 1 below gives it the
    // height that is left over.
    m_controls = new wxBoxSizer(wxVERTICAL);
    // One wrapping row for the derived pane's buttons and the three below, so that a
    // low window keeps them all.
    m_buttons = new wxWrapSizer(wxHORIZONTAL);
    auto* buttons = m_buttons;
    // The stock ids let wxWidgets supply the captions of OK and Cancel, hence the empty labels.
    auto* apply = new wxButton(m_body, wxID_OK, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    auto* next = new wxButton(m_body, kCmdApplyNext, LoadResourceString(kStrApplyNext), wxDefaultPosition,
                              wxDefaultSize, wxBU_EXACTFIT);
    auto* cancel = new wxButton(m_body, wxID_CANCEL, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    auto* options = new wxButton(m_body, kCmdOptions, LoadResourceString(kStrOptionsButton), wxDefaultPosition,
                                 wxDefaultSize, wxBU_EXACTFIT);
    auto* preview = new wxButton(m_body, wxID_ANY, LoadResourceString(kStrPreview), wxDefaultPosition,
                                 wxDefaultSize, wxBU_EXACTFIT);
    buttons->Add(options, 0, wxRIGHT | wxTOP, 3);
    buttons->Add(preview, 0, wxRIGHT | wxTOP, 3);
    buttons->Add(12, 0);
    buttons->Add(apply, 0, wxRIGHT | wxTOP, 3);
    buttons->Add(next, 0, wxRIGHT | wxTOP, 3);
    buttons->Add(cancel, 0, wxTOP, 3);
    auto* caption = new wxBoxSizer(wxHORIZONTAL);
    caption->Add(m_elementName, 0, wxRIGHT, 10);
    caption->Add(m_kindCaption, 1);
    sizer->Add(caption, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    sizer->Add(m_textEdit, 0, wxEXPAND | wxALL, 5);
    sizer->Add(m_controls, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);
    sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    m_preview = new SubRecordPreviewView(m_body);
    sizer->Add(m_preview, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    m_body->SetSizer(sizer);
    m_previewTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { CheckPreview(); });
    apply->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Apply(); });
    next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ApplyAndNext(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Cancel(); });
    options->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EditOptions(); });
    preview->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenFullPreview(); });
    // A char hook event travels up from the focused child before that child handles the key, so
    // the pane gets Esc and Ctrl+Enter even while a text control has the focus.
    Bind(wxEVT_CHAR_HOOK, &SubRecordEditorPane::OnCharHook, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        LayoutBody();
        event.Skip();
    });
}

void SubRecordEditorPane::LayoutBody()
{
    // The visible size comes first; FitInside then works out the scrollable size from the sizer,
    // and the body scrolls where its content is higher than what is visible.
    FillBelowHeader(*m_body);
    m_body->FitInside();
}

void SubRecordEditorPane::SetContext(const EditorSelection& selection, const AnnotationSubRecord& record)
{
    // Set before the call of Element(), which finds the element by the id in m_selection.
    m_selection = selection;
    m_working = record;
    m_editing = true;
    const AnnotationElement* element = Element();
    // A sub-record on its element's options starts its own from them.
    if (m_working.usesElementOptions && element)
        m_working.options = element->options;
    const bool second = GetEffectiveOptions(m_working, element).variant == 1;
    m_kindCaption->SetLabel(LoadResourceString(second ? kStrKindCaption1 : kStrKindCaption0));
    WriteControls();
    LayoutBody();
    m_textEdit->SetFocus();
    // With the remembered description emptied, the check below sees a difference and draws at
    // once, even if the same sub-record was edited just before. Clearing the view keeps the
    // previous picture from standing there if that fails.
    m_previewText.clear();
    m_preview->Clear();
    CheckPreview();
    m_previewTimer.Start(kPreviewCheckMs);
}

void SubRecordEditorPane::StopEditing()
{
    // The selection and the working copy stay as they are, which lets ApplyAndNext take the edit
    // up again.
    m_editing = false;
    m_previewTimer.Stop();
}

void SubRecordEditorPane::CheckPreview()
{
    const AnnotationElement* element = Element();
    if (!m_editing || !element) {
        m_previewTimer.Stop();
        return;
    }
    // Read into a scratch copy with the result ignored, so that the preview also follows an entry
    // that does not meet its rules yet.
    AnnotationSubRecord scratch = m_working;
    ReadControls(scratch);
    // Comparing descriptions instead of catching change events covers whatever control was
    // touched, and an unchanged one costs no writing to the folder.
    const MarkupDocument description = subrecorddescription::Describe(*element, &scratch);
    if (description.Text() != m_previewText)
        RebuildPreview(description);
}

void SubRecordEditorPane::RebuildPreview(const MarkupDocument& description)
{
    // Remembered first: a description that cannot be written is told once, not twice a second.
    m_previewText = description.Text();
    // Counts attempts, including one that fails below.
    ++m_previewBuilds;
    // The host is not null here: the caller has just found the element through it.
    const wxString folder = m_host->GetAnnotationPreviewFolder();
    wxString error;
    AnnotationElement shown;
    // The picture comes from the element read back out of the written description, not from the
    // one in memory, so it shows what the description really carries.
    if (!subrecorddescription::WriteToFolder(description, folder, &error) ||
        !subrecorddescription::ReadFromFolder(folder, shown)) {
        // The earlier picture stays, and the next attempt comes only when the description changes
        // again.
        AskUser(PromptOk | PromptIconWarning, kStrPreviewFailed, error.c_str());
        return;
    }
    m_preview->ShowElement(shown);
}

const AnnotationElement* SubRecordEditorPane::Element() const
{
    return m_host ? m_host->FindElement(m_selection.elementId) : nullptr;
}

void SubRecordEditorPane::WriteControls()
{
    PrepareControls();
    // ChangeValue, unlike SetValue, sends no text event, so filling the control does not look like
    // typing.
    m_textEdit->ChangeValue(m_working.Text());
    const AnnotationElement* element = Element();
    m_elementName->SetLabel(element ? element->title : wxString());
}

std::optional<SubRecordEditorPane::ReadResult> SubRecordEditorPane::ReadText(AnnotationSubRecord& target)
{
    // Stored even when empty, so that the target matches the control whatever the rule says.
    target.Text() = m_textEdit->GetValue();
    if (target.Text().empty())
        return ReadResult{kStrNoText, 0, false};
    return std::nullopt;
}

bool SubRecordEditorPane::Validate(bool showErrors)
{
    // Only the scratch copy is filled, so a failed check leaves m_working as it was.
    AnnotationSubRecord scratch = m_working;
    const std::optional<ReadResult> broken = ReadControls(scratch);
    if (broken && showErrors) {
        // An argument of 0 means that the message takes none.
        if (broken->argument != 0)
            AskUser(PromptOk | PromptIconWarning, broken->messageId, broken->argument);
        else
            AskUser(PromptOk | PromptIconWarning, broken->messageId);
        // A pane without a row list returns null from RowControl, and the focus then stays where
        // it is.
        wxWindow* focus = broken->onRows ? RowControl() : m_textEdit;
        if (focus)
            focus->SetFocus();
    }
    return !broken;
}

void SubRecordEditorPane::Apply()
{
    if (!m_editing || !Validate(true))
        return;
    ReadControls(m_working);
    // If storing fails the edit stays open, with the timer running and the controls untouched.
    if (m_host && !m_host->CommitSubRecord(m_selection, m_working))
        return;
    StopEditing();
    if (m_host)
        m_host->ReturnAfterApply(m_selection);
}

void SubRecordEditorPane::ApplyAndNext()
{
    if (!m_editing || !Validate(true))
        return;
    ReadControls(m_working);
    if (!m_host || !m_host->CommitSubRecord(m_selection, m_working))
        return;
    // Set before the next sub-record is asked for, because a newly made one takes this kind.
    m_host->LastSubRecordKind() = GetKind();
    // A copy of its own: the host may start the next edit in this same pane, and SetContext would
    // then overwrite m_selection while the host still uses its argument.
    const EditorSelection applied = m_selection;
    // Once stored, the sub-record is no longer new: a later apply replaces it.
    m_selection.isNew = false;
    // Stopped before the host moves on; stopped afterwards, it would end an edit that the host had
    // just started here.
    StopEditing();
    if (!m_host->EditNextSubRecord(applied)) {
        // Nothing further to edit, so the same sub-record stays open. The controls and the copy
        // still hold it, and only the flag and the timer have to be restored.
        m_editing = true;
        m_previewTimer.Start(kPreviewCheckMs);
    }
}

void SubRecordEditorPane::Cancel()
{
    if (!m_editing)
        return;
    StopEditing();
    if (m_host)
        m_host->ReturnAfterCancel(m_selection);
}

annotationoptions::OptionsContext SubRecordEditorPane::GetOptionsContext()
{
    // The option flag is worked out from the working copy, which EditOptions brings up to date
    // before its dialog uses this pane as the source. Without a host the time bound is 0.
    return {m_host ? m_host->GetAnnotationTimeBound() : 0, QueryOptionFlag(m_working, Element()), !m_editing};
}

void SubRecordEditorPane::EditOptions()
{
    const AnnotationElement* element = Element();
    if (!m_editing || !element)
        return;
    // What was typed so far stays in the copy, whatever its rules say yet.
    ReadControls(m_working);
    SubRecordOptionsDialog dialog(this, m_working.options, element->options, m_working.usesElementOptions != 0,
                                  *this);
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_working.options = dialog.GetOptions();
    m_working.usesElementOptions = dialog.UsesElementOptions() ? 1 : 0;
    // Other options can change whether the rows have check boxes and how many are allowed, so the
    // controls are filled again. No typing is lost, as it was read into the copy before the dialog
    // opened.
    WriteControls();
}

void SubRecordEditorPane::OpenFullPreview()
{
    const AnnotationElement* element = Element();
    // Validate comes last, so its message appears only when there is something to preview. A found
    // element also means that m_host is set for the call below.
    if (!m_editing || !element || !Validate(true))
        return;
    ReadControls(m_working);
    m_host->PreviewQuestion(*element, &m_working);
}

void SubRecordEditorPane::OnCharHook(wxKeyEvent& event)
{
    // A row label is being edited when the focused window has the row list as its grandparent. Esc
    // and Ctrl+Enter then belong to the label; taken here, they would end the whole edit.
    const bool editingLabel = RowControl() && wxWindow::FindFocus() && wxWindow::FindFocus()->GetParent() &&
                              wxWindow::FindFocus()->GetParent()->GetParent() == RowControl();
    if (event.GetKeyCode() == WXK_ESCAPE && !editingLabel && !IsFocusedComboDropped()) {
        Cancel();
        return;
    }
    if ((event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) && event.ControlDown() &&
        !editingLabel) {
        Apply();
        return;
    }
    // Keys not used above go on to the focused control; the two handled ones return without Skip
    // and end here.
    event.Skip();
}
