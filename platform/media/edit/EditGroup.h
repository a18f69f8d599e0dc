#pragma once
// A group: the top composition of one output. A video group renders RGB32 frames of
// its size at its output frame rate; an audio group renders PCM at its sample rate
// and channel count, in buffers of 1 ÷ output rate seconds.
#include <wx/string.h>

#include "platform/media/edit/EditComposition.h"
#include "platform/media/edit/SoundProcessing.h"

class EditGroup : public EditComposition {
public:
    enum class MediaType { Video, Audio };
    static constexpr double kDefaultFrameRate = 30.0;

    explicit EditGroup(MediaType type);
    std::unique_ptr<EditGroup> CloneGroup() const;

    MediaType Type() const { return m_type; }
    bool IsVideo() const { return m_type == MediaType::Video; }

    const wxString& Name() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }

    // Video: E_INVALIDARG for a width or height below 1 (or on an audio group).
    HResult SetVideoSize(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Audio: E_INVALIDARG for a rate below 1, channels outside 1..8 (or on a video group).
    HResult SetAudioFormat(int sampleRate, int channels);
    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }

    // Frames per second of a video group, buffers per second of an audio group.
    // E_INVALIDARG for a rate of 0 or less.
    HResult SetOutputFrameRate(double rate);
    double OutputFrameRate() const { return m_frameRate; }

    // Snaps a time to the group's frame grid (the nearest frame boundary): for the
    // edges of sources, transitions and ranges.
    int64_t FixTime(int64_t time) const;
    // The start of the group's frame that shows at time: the one whose interval holds it.
    int64_t FrameStartAt(int64_t time) const;
    // Snaps every time in the group to its frame grid.
    using EditComposition::FixTimes;
    void FixTimes() { EditComposition::FixTimes(m_frameRate); }

    // Audio: what the mixed sound goes through.
    const SoundProcessing& Processing() const { return m_processing; }
    void SetProcessing(const SoundProcessing& processing) { m_processing = processing; }

    bool PreviewMode() const { return m_previewMode; }
    void SetPreviewMode(bool on) { m_previewMode = on; }

private:
    EditGroup(const EditGroup& other) = default;

    MediaType m_type;
    wxString m_name;
    int m_width = 320;
    int m_height = 240;
    int m_sampleRate = 44100;
    int m_channels = 2;
    double m_frameRate = kDefaultFrameRate;
    bool m_previewMode = true;
    SoundProcessing m_processing;
};
