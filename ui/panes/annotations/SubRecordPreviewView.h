#pragma once
// The live preview of an annotation question as the viewer will meet it: the
// annotation's name, the question and its choices, answer field or text box, in the
// options' colours. It draws the element it was last given, read back from the
// description in the preview folder.
#include <wx/window.h>

#include "model/overlays/AnnotationElement.h"

class SubRecordPreviewView : public wxWindow {
public:
    explicit SubRecordPreviewView(wxWindow* parent);

    void ShowElement(const AnnotationElement& element);
    void Clear();
    const AnnotationElement* Shown() const { return m_shown ? &m_element : nullptr; }

private:
    void OnPaint(wxPaintEvent& event);

    AnnotationElement m_element;
    bool m_shown = false;
};
