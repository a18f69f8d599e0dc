#pragma once
// The stored task template that the task panels and task editors read and change
// entry by entry.
struct AnnotationSubRecord;

class TaskTemplateHost {
public:
    // Replaces entry index, or adds one when index is the entry count; false when
    // refused (any other index, or a template that cannot be read).
    virtual bool SetTemplateEntry(int index, const AnnotationSubRecord& record) = 0;
    // Copies entry index into out; false when there is none.
    virtual bool GetTemplateEntry(int index, AnnotationSubRecord* out) = 0;

protected:
    ~TaskTemplateHost() = default;
};
