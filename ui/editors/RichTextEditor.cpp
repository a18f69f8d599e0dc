/*
 * Builds a formatted-text editing panel and keeps its boxes and buttons in step with the text
 * control. A click, a shortcut or a choice in a box is turned into attributes and applied to
 * m_edit, then OnContentChanged tells the owner and ShowSelectionFormat reads the format back from
 * the selection. The text control is thus where the format is held, and the controls around it
 * mirror it. Placement and the option live with the owner, which may be null; their buttons are
 * disabled until SetOwner supplies one.
 */
#include "ui/editors/RichTextEditor.h"

#include <wx/richtext/richtextctrl.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>
#include <wx/wrapsizer.h>
#include <wx/tokenzr.h>

#include "document/richtext/RichTextToRtf.h"
#include "document/richtext/RtfToRichText.h"
#include "resources/StringTable.h"
#include "ui/editors/RichTextCtrl.h"
#include "ui/editors/RichTextToolArt.h"
#include "ui/editors/core/EditorIds.h"
#include "ui/toolkit/controls/ColourSwatchButton.h"
#include "ui/toolkit/controls/FontPickerCombo.h"
#include "ui/toolkit/controls/FontSizeCombo.h"
#include "ui/toolkit/controls/HintWindow.h"
#include "ui/toolkit/core/FontSizeText.h"

namespace {

namespace Id = RichTextControl;

struct ToolEntry {
    int id;
    RichTextTool art;
    bool separatorBefore;
};

// In toolbar order; the tool tips string lists the tips in the same order.
constexpr ToolEntry kTools[] = {
    {Id::kBold, RichTextTool::Bold, false},
    {Id::kItalic, RichTextTool::Italic, false},
    {Id::kUnderline, RichTextTool::Underline, false},
    {Id::kOption, RichTextTool::Fit, true},
    {Id::kAlignLeft, RichTextTool::AlignLeft, true},
    {Id::kAlignCentre, RichTextTool::AlignCentre, false},
    {Id::kAlignRight, RichTextTool::AlignRight, false},
    {Id::kPlaceTop, RichTextTool::PlaceTop, true},
    {Id::kPlaceMiddle, RichTextTool::PlaceMiddle, false},
    {Id::kPlaceBottom, RichTextTool::PlaceBottom, false},
};

wxTextAttrAlignment AlignmentOfTool(int id)
{
    return id == Id::kAlignCentre ? wxTEXT_ALIGNMENT_CENTRE : id == Id::kAlignRight ? wxTEXT_ALIGNMENT_RIGHT : wxTEXT_ALIGNMENT_LEFT;
}

// The owner's placement value of a placement button.
int PlacementOfTool(int id)
{
    // The three placement ids are taken to be consecutive: top gives -1, middle 0, bottom 1.
    return id - Id::kPlaceMiddle;
}

// Walks up the parent chain, counting the window itself as within. A combo box may give the focus
// to an inner text window, so comparing the focused window with the combo alone would miss it. A
// null window gives false.
bool IsWithin(const wxWindow* window, const wxWindow* ancestor)
{
    for (; window; window = window->GetParent())
        if (window == ancestor)
            return true;
    return false;
}

} // namespace

RichTextEditor::RichTextEditor(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxWANTS_CHARS)
{
    // Children are created in the order Tab visits them: face, size, colour, toolbar, text. They
    // must all exist before the first ShowSelectionFormat, which uses every one.
    m_face = new FontPickerCombo(this, Id::kFaceCombo);
    m_face->LimitText(32);
    m_face->FillFontList();
    m_size = new FontSizeCombo(this, Id::kSizeCombo);
    m_size->LimitText(4);
    m_colour = new ColourSwatchButton(this, Id::kColour);
    m_colour->SetAutomatic(true);
    m_colour->SetMinSize(wxSize(96, -1)); // room for the automatic label
    BuildToolBar();
    m_edit = new RichTextCtrl(this, Id::kEdit);
    m_edit->SetFocusListener(this);
    m_edit->SetBackgroundColour(*wxWHITE);

    auto* fonts = new wxBoxSizer(wxHORIZONTAL);
    fonts->Add(m_face, 1, wxALIGN_CENTRE_VERTICAL);
    fonts->Add(m_size, 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 6);
    fonts->Add(m_colour, 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 10);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(fonts, 0, wxEXPAND | wxALL, 4);
    column->Add(m_tools, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
    column->Add(m_edit, 1, wxEXPAND | wxALL, 4);
    SetSizerAndFit(column);

    m_edit->Bind(wxEVT_KEY_DOWN, &RichTextEditor::OnEditKey, this);
    m_edit->Bind(wxEVT_TEXT, &RichTextEditor::OnEditChanged, this);
    m_edit->Bind(wxEVT_RICHTEXT_STYLE_CHANGED, &RichTextEditor::OnEditChanged, this);
    m_edit->Bind(wxEVT_RICHTEXT_SELECTION_CHANGED, [this](wxRichTextEvent& event) {
        ShowSelectionFormat();
        event.Skip();
    });
    m_face->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ApplyFace(); });
    m_face->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { ApplyFace(); });
    m_face->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        ApplyFace();
        event.Skip();
    });
    m_size->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ApplySize(); });
    m_size->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { ApplySize(); });
    m_size->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        ApplySize();
        event.Skip();
    });
    m_colour->Bind(EVT_COLOUR_SWATCH_CHANGED, &RichTextEditor::OnColourChosen, this);

    // New text is centred: the paragraph itself carries the alignment, so that what is
    // typed first stays in it.
    m_edit->SetRichText(RichText{{RichTextParagraph{ParagraphAlign::Centre, {}}}});
    // Runs after the text is set because it formats what is there, keeps the centring, and ends by
    // filling the boxes and button states for the first time.
    ResetFormat(DefaultFace());
}

wxString RichTextEditor::DefaultFace()
{
    return "Sans";
}

void RichTextEditor::BuildToolBar()
{
    m_tools = new wxPanel(this);
    auto* row = new wxWrapSizer(wxHORIZONTAL);
    // Empty tips are kept as tokens, so a button without a tip does not shift the tips of those
    // after it.
    const wxArrayString tips = wxStringTokenize(LoadResourceString(EditorString::kRichTextTips), "\n", wxTOKEN_RET_EMPTY_ALL);
    size_t index = 0;
    for (const ToolEntry& tool : kTools) {
        if (tool.separatorBefore)
            row->AddSpacer(8);
        auto* button = new wxBitmapToggleButton(m_tools, tool.id, DrawRichTextTool(tool.art), wxDefaultPosition, wxSize(28, 28));
        if (index < tips.size())
            button->SetToolTip(tips[index]);
        row->Add(button, 0, wxALIGN_CENTRE_VERTICAL);
        ++index;
    }
    m_tools->SetSizer(row);
    // Toggle events are command events and travel up from the buttons to this panel, so one
    // binding serves the whole toolbar.
    m_tools->Bind(wxEVT_TOGGLEBUTTON, &RichTextEditor::OnTool, this);
}

wxBitmapToggleButton* RichTextEditor::ToolButton(int id) const
{
    return dynamic_cast<wxBitmapToggleButton*>(m_tools->FindWindow(id));
}

std::string RichTextEditor::GetRtf()
{
    return RichTextToRtf(m_edit->GetRichText());
}

wxString RichTextEditor::GetPlainText()
{
    return m_edit->GetRichText().PlainText();
}

void RichTextEditor::SetRtf(std::string_view rtf)
{
    m_edit->SetRichText(RtfToRichText(rtf));
    ShowSelectionFormat();
}

void RichTextEditor::ResetFormat(const wxString& face)
{
    // 360 twips at 20 to the point are 18 points. A face name longer than 32 characters is cut.
    RichTextFormat format;
    format.face = face.Left(32);
    format.sizeTwips = kDefaultSizeTwips;
    m_edit->ResetFormat(format);
    ShowSelectionFormat();
}

void RichTextEditor::ApplyFace()
{
    const wxString face = m_face->GetCurrentText();
    // The box is empty when the selection mixes faces; leaving it then must not give the selected
    // text one face.
    if (face.empty())
        return;
    wxRichTextAttr attributes;
    attributes.SetFontFaceName(face);
    m_edit->ApplyCharacterAttributes(attributes);
    // The size list is filled for the face just applied.
    m_size->FillSizes(face);
    TellFormatApplied();
}

bool RichTextEditor::ApplySize()
{
    const int twips = m_size->GetSize();
    if (twips == FontSizeText::NoText)
        return false;
    if (twips == FontSizeText::NotANumber) {
        ShowSizeHint(EditorString::kFontSizeNotANumber);
        return false;
    }
    if (twips < kMinSizeTwips || twips > kMaxSizeTwips) {
        ShowSizeHint(EditorString::kFontSizeOutOfRange);
        return false;
    }
    // The hint window is shared, so it is closed here only when it belongs to this box.
    if (GetHintWindow().GetOwner() == m_size)
        HideHintWindow();
    wxRichTextAttr attributes;
    // Rounds to the nearest whole point, halves up: 210 twips (10.5 points) give 220 / 20 = 11,
    // while 209 give 10.
    attributes.SetFontPointSize(std::max(1, (twips + 10) / 20));
    m_edit->ApplyCharacterAttributes(attributes);
    TellFormatApplied();
    return true;
}

// A face or size given to the selected text is an edit of the text: the owner keeps it,
// as it keeps what is typed. A closing editor has nothing left to tell.
void RichTextEditor::TellFormatApplied()
{
    if (!IsBeingDeleted())
        OnContentChanged();
}

void RichTextEditor::ShowSizeHint(int stringId)
{
    HintWindow& hint = GetHintWindow();
    // A hint already on screen is left as it is, so repeated failures do not restart it.
    if (!hint.IsShown()) {
        const wxPoint below = m_size->GetScreenRect().GetBottomLeft();
        hint.SetPosition(below.x, below.y);
        hint.Show(m_size, stringId, 4000);
    }
    // Puts the user back at the refused entry. With the focus here, ShowSelectionFormat leaves the
    // box alone and the typed text can be corrected.
    m_size->SetFocus();
}

void RichTextEditor::OnTool(wxCommandEvent& event)
{
    // Also called by OnEditKey with an event made by hand, so nothing but the id may be relied on
    // here.
    const int id = event.GetId();
    if (id == Id::kBold)
        m_edit->ApplyBoldToSelection();
    else if (id == Id::kItalic)
        m_edit->ApplyItalicToSelection();
    else if (id == Id::kUnderline)
        m_edit->ApplyUnderlineToSelection();
    else if (id >= Id::kAlignLeft && id <= Id::kAlignRight)
        m_edit->ApplyAlignmentToSelection(AlignmentOfTool(id));
    else if (id >= Id::kPlaceTop && id <= Id::kPlaceBottom && m_owner)
        m_owner->SetPlacement(PlacementOfTool(id));
    else if (id == Id::kOption && m_owner)
        m_owner->SetOption(!m_owner->GetOption());
    // A click has already flipped its button, which may not match the outcome: clicking the active
    // alignment leaves the text as it was. This brings each button back to the real state.
    OnContentChanged();
    m_edit->SetFocus();
}

void RichTextEditor::UpdateToolStates()
{
    for (const ToolEntry& tool : kTools) {
        const int id = tool.id;
        bool on = false;
        if (id == Id::kBold)
            on = m_edit->IsSelectionBold();
        else if (id == Id::kItalic)
            on = m_edit->IsSelectionItalics();
        else if (id == Id::kUnderline)
            on = m_edit->IsSelectionUnderlined();
        else if (id >= Id::kAlignLeft && id <= Id::kAlignRight)
            on = m_edit->IsSelectionAligned(AlignmentOfTool(id));
        else if (id >= Id::kPlaceTop && id <= Id::kPlaceBottom)
            on = m_owner && m_owner->GetPlacement() == PlacementOfTool(id);
        else if (id == Id::kOption)
            on = m_owner && m_owner->GetOption();
        // Written only on a difference, as this runs on every keystroke and selection change.
        // SetValue sends no toggle event, so OnTool is not entered again.
        wxBitmapToggleButton* button = ToolButton(id);
        if (button->GetValue() != on)
            button->SetValue(on);
        if (id == Id::kOption || (id >= Id::kPlaceTop && id <= Id::kPlaceBottom))
            button->Enable(m_owner != nullptr);
    }
}

// Ctrl with B, I or U toggles the format while its button is enabled; the control
// itself handles the clipboard, undo and select-all keys.
void RichTextEditor::OnEditKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+B goes on to the control.
    if (event.GetModifiers() == wxMOD_CONTROL) {
        const int tool = key == 'B' ? Id::kBold : key == 'I' ? Id::kItalic : key == 'U' ? Id::kUnderline : 0;
        if (tool && ToolButton(tool)->IsEnabled()) {
            wxCommandEvent command(wxEVT_TOGGLEBUTTON, tool);
            OnTool(command);
            return;
        }
    }
    event.Skip();
}

void RichTextEditor::OnEditChanged(wxCommandEvent& event)
{
    // The owner hears of every keystroke: what is typed is in the object before the
    // focus leaves (a save from the keyboard keeps it too).
    OnContentChanged();
    event.Skip();
}

void RichTextEditor::OnColourChosen(wxCommandEvent&)
{
    if (m_colour->FormatColourText().empty())
        return;
    const RgbColour colour = m_colour->Colour();
    wxRichTextAttr attributes;
    attributes.SetTextColour(wxColour(colour.red, colour.green, colour.blue));
    m_edit->ApplyCharacterAttributes(attributes);
    // The focus goes back to the text first, so that the refresh in OnContentChanged finds it
    // outside the boxes and may update them.
    m_edit->SetFocus();
    OnContentChanged();
}

void RichTextEditor::OnContentChanged()
{
    // The owner is told before the controls are refreshed, so placement or option values it
    // changes during the call are shown.
    if (m_owner)
        m_owner->OnTextChanged();
    ShowSelectionFormat();
}

bool RichTextEditor::FocusInCombos() const
{
    const wxWindow* focus = FindFocus();
    return IsWithin(focus, m_face) || IsWithin(focus, m_size);
}

void RichTextEditor::ShowSelectionFormat()
{
    UpdateToolStates();
    // An attribute missing here is not the same throughout the selection: the face box is then
    // emptied and the size box shows its mixed state.
    const wxRichTextAttr attributes = m_edit->SelectionAttributes();
    // Writing into a box being typed in would destroy the entry. The guard covers just the two
    // boxes; the toolbar and the colour button follow the selection in either case.
    if (!FocusInCombos()) {
        m_face->SelectFace(attributes.HasFontFaceName() ? attributes.GetFontFaceName() : wxString());
        m_size->SetSize(attributes.HasFontPointSize() ? attributes.GetFontSize() * FontSizeText::TwipsPerPoint
                                                      : FontSizeCombo::MixedSizes);
    }
    if (!attributes.HasTextColour() || !attributes.GetTextColour().IsOk()) {
        if (!m_colour->IsAutomatic()) {
            m_colour->SetAutomatic(true);
    m_colour->SetMinSize(wxSize(96, -1)); // room for the automatic label
            m_colour->Refresh();
        }
        return;
    }
    const wxColour colour = attributes.GetTextColour();
    const RgbColour shown{colour.Red(), colour.Green(), colour.Blue()};
    if (m_colour->IsAutomatic() || !(m_colour->Colour() == shown)) {
        m_colour->SetAutomatic(false);
        m_colour->SetColour(shown);
        m_colour->Refresh();
    }
}
