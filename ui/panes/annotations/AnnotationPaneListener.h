#pragma once
// What the annotation list pane asks of the main window.
#include <functional>

#include "ui/panes/annotations/EditorSelection.h"

class AnnotationElement;
class TimelineModel;
struct AnnotationSubRecord;

class AnnotationPaneListener {
public:
    virtual void OnAnnotationListDone() = 0;
    virtual int64_t GetAnnotationTime() = 0;
    // The latest time an annotation's options may name: the project's end.
    virtual int64_t GetAnnotationTimeBound() = 0;
    // Runs edit on the project's model as one undo step named by nameId; the step is
    // kept only when edit answers true and changed the project. The answer of edit.
    virtual bool RunAnnotationEdit(int nameId, const std::function<bool(TimelineModel&)>& edit) = 0;
    // Opens the editor pane of record's kind on a copy of it.
    virtual void EditSubRecord(const EditorSelection& selection, const AnnotationSubRecord& record) = 0;
    virtual void OnAnnotationSelected(int elementId) = 0;
    // The kind of sub-record made last, which the next new one takes.
    virtual int& LastSubRecordKind() = 0;
    // Shows question (none: the element alone) as the packaged player shows it.
    virtual void PreviewQuestion(const AnnotationElement& element, const AnnotationSubRecord* question) = 0;

protected:
    ~AnnotationPaneListener() = default;
};
