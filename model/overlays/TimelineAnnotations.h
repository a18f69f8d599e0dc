#pragma once
// The renderer's annotation elements, as the model serves them.
#include "platform/base/HResult.h"

#include <cstdint>

class AnnotationElement;

class TimelineAnnotations {
public:
    virtual ~TimelineAnnotations() = default;
    virtual int GetAnnotationElementCount() const = 0;
    virtual AnnotationElement* GetAnnotationElementAt(int index) const = 0;
    virtual AnnotationElement* FindAnnotationElement(int id) const = 0;
    // Removes one sub-record, or the whole element for index -1.
    virtual void RemoveAnnotationSubRecord(int id, int subRecordIndex, int flag) = 0;
    // E_FAIL for a bad index, without renderer, or while the views reload from the model.
    virtual HResult RemoveAnnotationElementAt(int index) = 0;
    virtual int64_t GetNextAnnotationElementTime(int64_t after, int64_t limit) const = 0;
    virtual int64_t GetDuration() const = 0;
    virtual int FindItemAtTime(int stream, int64_t time) const = 0;
    virtual int FindItemAtOrEndingAt(int64_t time, int stream) const = 0;
};
