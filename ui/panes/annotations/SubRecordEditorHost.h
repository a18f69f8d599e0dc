#pragma once
// What the sub-record editor panes ask of the main window.
#include "model/overlays/AnnotationElement.h"
#include "ui/panes/annotations/EditorSelection.h"

class SubRecordEditorHost {
public:
    // The element the sub-record belongs to; null when it is gone.
    virtual const AnnotationElement* FindElement(int elementId) = 0;
    // Stores the edited sub-record as one undo step; false when it could not be stored.
    virtual bool CommitSubRecord(const EditorSelection& selection, const AnnotationSubRecord& record) = 0;
    // The next sub-record of the element after selection, made new when there is none
    // (of the last used kind); false when nothing more can be edited.
    virtual bool EditNextSubRecord(const EditorSelection& selection) = 0;
    virtual void ReturnAfterApply(const EditorSelection& selection) = 0;
    virtual void ReturnAfterCancel(const EditorSelection& selection) = 0;
    // The kind of sub-record made last, which the next new one takes.
    virtual int& LastSubRecordKind() = 0;
    // The latest time an annotation's options may name: the project's end.
    virtual int64_t GetAnnotationTimeBound() = 0;
    // The folder the live preview describes the sub-record into; this process's own.
    virtual wxString GetAnnotationPreviewFolder() = 0;
    // Shows question (none: the element alone) as the packaged player shows it.
    virtual void PreviewQuestion(const AnnotationElement& element, const AnnotationSubRecord* question) = 0;

protected:
    ~SubRecordEditorHost() = default;
};
