#pragma once
// The numbered recordings a model refers to.
#include "model/media/RecordingRecord.h"

class TimelineRecordings {
public:
    virtual ~TimelineRecordings() = default;
    virtual void UpdateRecordingRecord(const RecordingRecord& record) = 0;
    // Gives up the record of the recording with that number.
    virtual void DropRecordingRecord(int number) = 0;
    virtual bool FindRecordingRecord(int number, RecordingRecord** out) = 0;
    virtual int CountNumberedRecordings() const = 0;
};
