#pragma once
// The rich-text editor's text control: formatted text as RichText in and out, Tab
// leaving it for the next control, and its focus reported to the editor so that the
// owner hears of typed text once the focus leaves.
#include <memory>

#include <wx/menu.h>
#include <wx/richtext/richtextctrl.h>

#include "document/richtext/RichText.h"

class RichTextEditorSink;

class RichTextCtrl : public wxRichTextCtrl {
public:
    RichTextCtrl(wxWindow* parent, wxWindowID id);

    void SetFocusListener(RichTextEditorSink* listener) { m_focusListener = listener; }
    // The text as formatted text: runs without an explicit face, size or colour of
    // their own have none (the drawer's defaults apply).
    RichText GetRichText();
    // Replaces the text; the undo history starts afresh.
    void SetRichText(const RichText& text);
    // Gives the whole text, and what is typed next, format (paragraphs keep their
    // alignment); the undo history starts afresh and the text counts as unmodified.
    void ResetFormat(const RichTextFormat& format);
    // The format of the selection, or of what is typed at the caret: a face, size or
    // colour that is not the same throughout is left unset in the attributes.
    wxRichTextAttr SelectionAttributes();
    // Applies the character attributes to the selection (with undo), or to what is
    // typed next when nothing is selected.
    void ApplyCharacterAttributes(const wxRichTextAttr& attributes);

    // The edit menu the right button opens, its items enabled as they can act now.
    std::unique_ptr<wxMenu> BuildContextMenu();

private:
    void OnContextMenu(wxContextMenuEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    RichTextEditorSink* m_focusListener = nullptr; // not owned
};
