#pragma once
// One piece of media on a track: which file, where it sits on the timeline
// [start, stop), and which part of the media [mediaStart, mediaStop) plays there.
// Speed follows from the ratio of the two lengths. A blank source plays nothing:
// its span is transparent in video and silent in audio.
#include <cstdint>
#include <memory>

#include <wx/string.h>

#include "platform/base/HResult.h"
#include "platform/media/edit/StretchMode.h"

class EditSource {
public:
    EditSource() = default;
    EditSource(const wxString& mediaName, int64_t start, int64_t stop, int64_t mediaStart, int64_t mediaStop);
    static std::unique_ptr<EditSource> MakeBlank(int64_t start, int64_t stop);

    const wxString& MediaName() const { return m_mediaName; }
    void SetMediaName(const wxString& name) { m_mediaName = name; }
    bool IsBlank() const { return m_blank; }
    void SetBlank(bool blank) { m_blank = blank; }

    int64_t Start() const { return m_start; }
    int64_t Stop() const { return m_stop; }
    int64_t Length() const { return m_stop - m_start; }
    // E_INVALIDARG when stop is before start.
    HResult SetStartStop(int64_t start, int64_t stop);
    void MoveBy(int64_t delta);

    int64_t MediaStart() const { return m_mediaStart; }
    int64_t MediaStop() const { return m_mediaStop; }
    // E_INVALIDARG when stop is before start or start is negative.
    HResult SetMediaTimes(int64_t mediaStart, int64_t mediaStop);

    StretchMode Stretch() const { return m_stretch; }
    void SetStretch(StretchMode mode) { m_stretch = mode; }

    // One picture over the whole span: the media range is a single instant.
    bool IsHeld() const { return m_mediaStop == m_mediaStart && Length() > 0; }

    // Media length ÷ timeline length; 1 for an empty span.
    double Speed() const;
    // The media time that plays at timeline time t:
    // mediaStart + (t − start) × (media length ÷ timeline length).
    int64_t MediaTimeAt(int64_t time) const;
    bool Contains(int64_t time) const { return m_start <= time && time < m_stop; }

    // Splits at time, start < time < stop: this source keeps [start, time) and the
    // returned one takes [time, stop) with the media times divided in proportion.
    // Null when time is not strictly inside.
    std::unique_ptr<EditSource> SplitAt(int64_t time);

private:
    wxString m_mediaName;
    int64_t m_start = 0;
    int64_t m_stop = 0;
    int64_t m_mediaStart = 0;
    int64_t m_mediaStop = 0;
    StretchMode m_stretch = StretchMode::Stretch;
    bool m_blank = false;
};
