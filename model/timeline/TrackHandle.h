#pragma once
// A value handle on one stream of a model; neutral answers without a model.
#include "model/timeline/ItemHandle.h"
#include "model/timeline/ReflowOptions.h"

#include <cstdint>
#include <vector>

#include <wx/string.h>

class TimelineModel;

class TrackHandle {
public:
    TrackHandle() = default;
    TrackHandle(TimelineModel* model, int stream) : m_model(model), m_stream(stream) {}
    void Assign(const TrackHandle& other)
    {
        m_model = other.m_model;
        m_stream = other.m_stream;
    }
    TimelineModel* GetModel() const { return m_model; }
    int GetStream() const { return m_stream; }

    int64_t GetDuration() const;
    int64_t GetLength() const;
    int GetItemCount() const;
    void GetItemIds(std::vector<int>* ids) const;
    // A cleared handle for an index outside the stream.
    ItemHandle NthItem(int index) const;
    bool Reflow(const ReflowOptions& options) const;
    int RemoveItem(int id, const std::vector<int>* streams) const;
    int SplitItem(int* outId, int id, int64_t time) const;
    // S_OK when the transition was laid in.
    HResult EditRange(int* outId, int id, int type, int64_t length, const std::vector<int>* streams,
                      int reflow) const;
    int AddMedia(int* outId, const wxString& path, int64_t start, int reflow, int probeOption) const;
    int AddVideoAndReflow(int* outId, const wxString& path, int64_t start, int reflow) const;
    // How much of a video file a new clip shows: -1 takes the whole media (end from the
    // media's length); asIs keeps the source times as given.
    struct VideoClipRange {
        int64_t end = -1;
        int64_t mediaIn = -1;
        int64_t mediaOut = -1;
        int asIs = 0;
    };
    int AddVideoAndReflow(int* outId, const wxString& path, int64_t start, int probeOption,
                          const VideoClipRange& range, int reflow) const;
    int InsertMediaAtIndex(int* outId, const wxString& path, int index, int withAudio, int reflow) const;
    int InsertMedia(int* outId, const wxString& path, int64_t time, int64_t length, int firstRate,
                    const std::vector<int>* streams, int reflow) const;
    int InsertItemAtIndex(int* outId, const wxString& path, int index, int64_t length, int firstRate,
                          const std::vector<int>* streams, int reflow) const;
    void RefreshMediaInRange(int64_t start, int64_t end) const;

private:
    // A recording already on the timeline gets a record and number of its own.
    wxString RenumberRecordingPath(const wxString& path) const;

    TimelineModel* m_model = nullptr;
    int m_stream = 0;
};
