/*
 * Adds output settings to a composition. The setters check everything before storing, so a refused
 * call leaves the earlier values in place.
 */
#include "platform/media/edit/EditGroup.h"

#include "platform/media/edit/EditTimes.h"

EditGroup::EditGroup(MediaType type) : m_type(type) {}

std::unique_ptr<EditGroup> EditGroup::CloneGroup() const
{
    // The copy reaches EditComposition's copy constructor, so the layers are cloned too.
    return std::unique_ptr<EditGroup>(new EditGroup(*this));
}

HResult EditGroup::SetVideoSize(int width, int height)
{
    if (!IsVideo() || width < 1 || height < 1)
        return E_INVALIDARG;
    m_width = width;
    m_height = height;
    return S_OK;
}

HResult EditGroup::SetAudioFormat(int sampleRate, int channels)
{
    if (IsVideo() || sampleRate < 1 || channels < 1 || channels > 8)
        return E_INVALIDARG;
    m_sampleRate = sampleRate;
    m_channels = channels;
    return S_OK;
}

HResult EditGroup::SetOutputFrameRate(double rate)
{
    // Written as a negation so that NaN is refused as well.
    if (!(rate > 0.0))
        return E_INVALIDARG;
    m_frameRate = rate;
    return S_OK;
}

int64_t EditGroup::FixTime(int64_t time) const
{
    return SnapToFrame(time, m_frameRate);
}

int64_t EditGroup::FrameStartAt(int64_t time) const
{
    // At 0.7 of a frame this goes back to the frame's start, while FixTime goes on to the next
    // boundary.
    return FrameStartHolding(time, m_frameRate);
}
