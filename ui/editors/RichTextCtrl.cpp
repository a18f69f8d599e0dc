/*
 * Translates between the wxRichTextCtrl buffer and the program's RichText, and adapts the
 * control's focus, Tab key and context menu. GetRichText reads through AlignOf and FormatOf, and
 * SetRichText writes through AlignmentOf and AttributesOf. Each pair must stay the reverse of the
 * other, or text would change merely by being loaded and read back. SetRichText replaces the whole
 * content and forgets the undo history, and ResetFormat does so too because it goes through it.
 * Character formats are read and applied on the selection or, without one, on the default style
 * used for typing.
 */
#include "ui/editors/RichTextCtrl.h"

#include <algorithm>
#include <wx/richtext/richtextbuffer.h>

#include "ui/editors/RichTextEditorOwner.h"

namespace {

ParagraphAlign AlignOf(const wxRichTextAttr& attributes)
{
    if (!attributes.HasAlignment())
        return ParagraphAlign::Left;
    switch (attributes.GetAlignment()) {
    case wxTEXT_ALIGNMENT_CENTRE: return ParagraphAlign::Centre;
    case wxTEXT_ALIGNMENT_RIGHT: return ParagraphAlign::Right;
    // Justified text and other alignments are read as Left.
    default: return ParagraphAlign::Left;
    }
}

wxTextAttrAlignment AlignmentOf(ParagraphAlign align)
{
    switch (align) {
    case ParagraphAlign::Centre: return wxTEXT_ALIGNMENT_CENTRE;
    case ParagraphAlign::Right: return wxTEXT_ALIGNMENT_RIGHT;
    case ParagraphAlign::Left: break;
    }
    return wxTEXT_ALIGNMENT_LEFT;
}

RichTextFormat FormatOf(const wxRichTextAttr& attributes)
{
    RichTextFormat format;
    if (attributes.HasFontFaceName())
        format.face = attributes.GetFontFaceName();
    // A point is 20 twips, so 12 points become 240.
    if (attributes.HasFontPointSize())
        format.sizeTwips = attributes.GetFontSize() * 20;
    // Only a valid colour of its own takes a run off the automatic colour. It is packed with red
    // highest: red 255, green 128 and blue 0 give 0xFF8000.
    if (attributes.HasTextColour() && attributes.GetTextColour().IsOk()) {
        const wxColour colour = attributes.GetTextColour();
        format.autoColour = false;
        format.colour = (uint32_t{colour.Red()} << 16) | (uint32_t{colour.Green()} << 8) | colour.Blue();
    }
    // Weights below bold, semibold among them, are read as not bold.
    format.bold = attributes.HasFontWeight() && attributes.GetFontWeight() >= wxFONTWEIGHT_BOLD;
    format.italic = attributes.HasFontItalic() && attributes.GetFontStyle() == wxFONTSTYLE_ITALIC;
    format.underline = attributes.HasFontUnderlined() && attributes.GetFontUnderlined();
    return format;
}

wxRichTextAttr AttributesOf(const RichTextFormat& format)
{
    wxRichTextAttr attributes;
    if (!format.face.empty())
        attributes.SetFontFaceName(format.face);
    // Adding 10 rounds to the nearest whole point: 230 twips give 12 and 225 give 11. Very small
    // sizes are raised to 1, and a size of 0 or less is left unset.
    if (format.sizeTwips > 0)
        attributes.SetFontPointSize(std::max(1, (format.sizeTwips + 10) / 20));
    if (!format.autoColour)
        attributes.SetTextColour(wxColour((format.colour >> 16) & 0xFF, (format.colour >> 8) & 0xFF, format.colour & 0xFF));
    // Weight, slant and underline are set even when they are off, so that a plain run does not
    // take them over from the style in force.
    attributes.SetFontWeight(format.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    attributes.SetFontStyle(format.italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    attributes.SetFontUnderlined(format.underline);
    return attributes;
}

} // namespace

// The wxWANTS_CHARS style has Tab delivered to this control, which OnKeyDown depends on.
RichTextCtrl::RichTextCtrl(wxWindow* parent, wxWindowID id)
    : wxRichTextCtrl(parent, id, wxString(), wxDefaultPosition, wxSize(200, 80), wxRE_MULTILINE | wxWANTS_CHARS)
{
    Bind(wxEVT_KILL_FOCUS, &RichTextCtrl::OnKillFocus, this);
    Bind(wxEVT_KEY_DOWN, &RichTextCtrl::OnKeyDown, this);
    Bind(wxEVT_CONTEXT_MENU, &RichTextCtrl::OnContextMenu, this);
}

RichText RichTextCtrl::GetRichText()
{
    RichText text;
    for (wxRichTextObject* child : GetBuffer().GetChildren()) {
        auto* paragraph = wxDynamicCast(child, wxRichTextParagraph);
        if (!paragraph)
            continue;
        RichTextParagraph out;
        out.align = AlignOf(paragraph->GetCombinedAttributes());
        for (wxRichTextObject* piece : paragraph->GetChildren()) {
            // Pieces that are not plain text, such as pictures, have no place among the runs and
            // are left out of the result.
            auto* plain = wxDynamicCast(piece, wxRichTextPlainText);
            if (!plain)
                continue;
            // A run's format is the paragraph's own attributes with those of the piece laid over
            // them. The buffer's basic style is not mixed in, so a run without a colour of its own
            // stays automatic.
            wxRichTextAttr attributes = paragraph->GetAttributes();
            attributes.Apply(plain->GetAttributes());
            wxString runText = plain->GetText();
            // The control marks a line break inside a paragraph with a special character, which
            // the runs hold as "\n". SetRichText turns it back.
            runText.Replace(wxString(wxRichTextLineBreakChar), wxT("\n"));
            out.runs.push_back({runText, FormatOf(attributes)});
        }
        text.paragraphs.push_back(std::move(out));
    }
    text.Normalise();
    return text;
}

void RichTextCtrl::SetRichText(const RichText& text)
{
    Freeze();
    // Undo is suppressed until the matching EndSuppressUndo, so that loading does not pile up
    // commands.
    BeginSuppressUndo();
    Clear();
    // Styles begun below add to the default style: without its colour, a run of the
    // automatic colour gets none and stays automatic, whatever colour was shown before.
    wxRichTextAttr typing = GetDefaultStyleEx();
    typing.SetFlags(typing.GetFlags() & ~wxTEXT_ATTR_TEXT_COLOUR);
    SetDefaultStyle(wxRichTextAttr()); // an empty style replaces the default, others add to it
    SetDefaultStyle(typing);
    for (size_t index = 0; index < text.paragraphs.size(); ++index) {
        // A cleared buffer already holds one empty paragraph, so new ones are needed only between
        // paragraphs: three take two Newline calls.
        if (index > 0)
            Newline();
        for (const RichTextRun& run : text.paragraphs[index].runs) {
            wxString runText = run.text;
            runText.Replace(wxT("\n"), wxString(wxRichTextLineBreakChar));
            BeginStyle(AttributesOf(run.format));
            WriteText(runText);
            EndStyle();
        }
    }
    // Alignment is set on the finished paragraphs. The index advances only for paragraph objects,
    // and a "\n" in a run was written as a line break and not as a new paragraph, so both sides
    // stay in step.
    size_t index = 0;
    for (wxRichTextObject* child : GetBuffer().GetChildren()) {
        auto* paragraph = wxDynamicCast(child, wxRichTextParagraph);
        if (paragraph && index < text.paragraphs.size())
            paragraph->GetAttributes().SetAlignment(AlignmentOf(text.paragraphs[index++].align));
    }
    // The alignments were changed directly in the objects, so the buffer has to be marked as
    // changed for LayoutContent to lay it out anew.
    GetBuffer().Invalidate(wxRICHTEXT_ALL);
    EndSuppressUndo();
    LayoutContent();
    Thaw();
    SetInsertionPoint(0);
    // With the commands cleared, Undo cannot reach back into the text shown before, and
    // DiscardEdits makes the new text count as unmodified.
    GetCommandProcessor()->ClearCommands();
    DiscardEdits();
    Refresh();
}

void RichTextCtrl::ResetFormat(const RichTextFormat& format)
{
    // Alignments and texts are kept and only the run formats are replaced.
    RichText text = GetRichText();
    for (RichTextParagraph& paragraph : text.paragraphs)
        for (RichTextRun& run : paragraph.runs)
            run.format = format;
    SetRichText(text);
    // This must follow SetRichText, which sets the default style itself.
    SetDefaultStyle(AttributesOf(format));
}

wxRichTextAttr RichTextCtrl::SelectionAttributes()
{
    // Without a selection the default style is what is typed next: the control sets it
    // to the format before the caret whenever the caret moves.
    if (!HasSelection())
        return GetDefaultStyleEx();
    wxRichTextAttr attributes;
    // Only attributes shared by the whole selection are reported, so a mix of bold and normal text
    // leaves the weight unset.
    GetStyleForRange(GetSelectionRange(), attributes);
    return attributes;
}

void RichTextCtrl::ApplyCharacterAttributes(const wxRichTextAttr& attributes)
{
    if (HasSelection()) {
        // The characters-only flag keeps the change off the paragraphs' own attributes, and the
        // change can be undone.
        SetStyleEx(GetSelectionRange(), attributes,
                   wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_OPTIMIZE | wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
        return;
    }
    wxRichTextAttr typing = GetDefaultStyleEx();
    // Only the attributes passed in are replaced, so making the text bold, for example, keeps the
    // face and size in use.
    typing.Apply(attributes);
    SetAndShowDefaultStyle(typing);
}

// A window that is closing loses the focus too: its editor may be half gone by then.
void RichTextCtrl::OnKillFocus(wxFocusEvent& event)
{
    if (m_focusListener && !IsBeingDeleted())
        m_focusListener->OnContentChanged();
    event.Skip();
}

// Tab leaves the text for the next control; the text takes no tabs.
void RichTextCtrl::OnKeyDown(wxKeyEvent& event)
{
    // Ctrl+Tab is not caught here and goes on to the control's own handling.
    if (event.GetKeyCode() == WXK_TAB && !event.ControlDown()) {
        Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        return;
    }
    event.Skip();
}

std::unique_ptr<wxMenu> RichTextCtrl::BuildContextMenu()
{
    auto menu = std::make_unique<wxMenu>();
    menu->Append(wxID_UNDO)->Enable(CanUndo());
    menu->AppendSeparator();
    menu->Append(wxID_CUT)->Enable(HasSelection());
    menu->Append(wxID_COPY)->Enable(HasSelection());
    menu->Append(wxID_PASTE)->Enable(CanPaste());
    menu->Append(wxID_DELETE)->Enable(HasSelection());
    menu->AppendSeparator();
    long from = 0, to = 0;
    GetSelection(&from, &to);
    const bool allSelected = HasSelection() && from == 0 && to >= GetLastPosition();
    // Select All is offered only if there is text and some of it is not selected yet.
    menu->Append(wxID_SELECTALL)->Enable(GetLastPosition() > 0 && !allSelected);
    return menu;
}

void RichTextCtrl::OnContextMenu(wxContextMenuEvent&)
{
    const std::unique_ptr<wxMenu> menu = BuildContextMenu();
    // The chosen id is returned here and not sent as a menu event, so each command is carried out
    // in this switch. A dismissed menu ends in the default case.
    switch (GetPopupMenuSelectionFromUser(*menu)) {
    case wxID_UNDO: if (CanUndo()) Undo(); break;
    case wxID_CUT: Cut(); break;
    case wxID_COPY: Copy(); break;
    case wxID_PASTE: if (CanPaste()) Paste(); break;
    case wxID_DELETE: DeleteSelection(); break;
    case wxID_SELECTALL: SelectAll(); break;
    default: break;
    }
}
