#pragma once
// The recorded activity of the project's recordings, as the analysis needs it: one
// record per main-video clip made from a recording file, placed where the clip puts
// the recording on the timeline. Each file is read once (a recording file does not
// change once written) and checked as outside input by the reader.
#include "analysis/ActivityEvent.h"

#include <map>
#include <memory>
#include <vector>

#include <wx/string.h>

class TimelineModel;
class TimelineItem;

class RecordingActivitySource {
public:
    // Clips in timeline order; the number of records.
    int GetActivityRecords(const TimelineModel& model, std::vector<RecordingActivity>* out);
    // Whether the file is a readable recording with activity data.
    bool HasActivityData(const wxString& path);

private:
    // Null when path names no readable recording file.
    std::shared_ptr<const RecordingContent> Load(const wxString& path);

    std::map<wxString, std::shared_ptr<const RecordingContent>> m_cache;
};
