#pragma once
// The one editor of an annotation options record, placed inside the dialogs that
// edit an element's options or a sub-record's own. It edits a working copy, reads
// and checks its fields, tells whether anything changed, and enables its fields by
// the record and by what its owner allows.
#include <wx/panel.h>

#include "ui/panes/annotations/AnnotationOptionsSource.h"

class ColourSwatchButton;
class wxCheckBox;
class wxChoice;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;

class AnnotationOptionsControl : public wxPanel {
public:
    AnnotationOptionsControl(wxWindow* parent, const AnnotationOptions& options, AnnotationOptionsSource& source);

    // The fields into the working copy; false with the message of the last rule
    // broken in error.
    bool Read(wxString* error);
    // The working copy into the fields, enabling them.
    void Write();
    // The fields read (whatever they break) and shown again.
    void Refresh();
    bool IsModified();
    const AnnotationOptions& Working() const { return m_working; }
    void SetWorking(const AnnotationOptions& options) { m_working = options; }

private:
    annotationoptions::OptionsFields Fields() const;

    AnnotationOptions m_working;
    AnnotationOptions m_initial;
    AnnotationOptionsSource& m_source;
    ColourSwatchButton* m_colour1;
    ColourSwatchButton* m_colour2;
    wxStaticText* m_rowTextLabel;
    wxTextCtrl* m_rowText;
    wxStaticText* m_unmarkedLabel;
    wxTextCtrl* m_unmarkedText;
    wxCheckBox* m_marks;
    wxCheckBox* m_rowTextCheck;
    wxStaticText* m_choiceLabel;
    wxChoice* m_choice;
    wxChoice* m_timeMode;
    wxTextCtrl* m_time;
    bool m_oneRowText;
};
