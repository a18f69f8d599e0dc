#pragma once
// Whether a sub-record follows its element's options or its own, and its own.
#include "ui/panes/annotations/AnnotationOptionsDialog.h"

class wxRadioButton;

class SubRecordOptionsDialog : public AnnotationOptionsDialog {
public:
    SubRecordOptionsDialog(wxWindow* parent, const AnnotationOptions& own, const AnnotationOptions& element,
                           bool useElementOptions, AnnotationOptionsSource& source);

    // After OK: the options that apply and whether they are the element's.
    bool UsesElementOptions() const { return m_useElement; }
    const AnnotationOptions& GetOptions() const { return Options().Working(); }
    wxRadioButton& ElementChoice() { return *m_elementChoice; }
    wxRadioButton& OwnChoice() { return *m_ownChoice; }

private:
    bool IsChanged() override;
    void OnConfirmed() override { ReadChoice(); }
    void ReadChoice();
    void UpdateControls();

    wxRadioButton* m_elementChoice;
    wxRadioButton* m_ownChoice;
    const AnnotationOptions m_element;
    bool m_useElement;
    const bool m_initialUseElement;
};
