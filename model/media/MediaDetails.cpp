/*
 * Collects the facts of one media file in a MediaDetails record and turns such a record into
 * display text. ReadMediaDetails goes to the disk and the media probe; FormatMediaDetails takes
 * the file's facts from the record alone, through one helper for each section. Where the record
 * has both a text and a number for a value, the helpers show the text and fall back to the number.
 */
#include "model/media/MediaDetails.h"

#include "model/ModelIds.h"
#include "model/TimeText.h"
#include "model/TimeValues.h"
#include "platform/files/PathHelpers.h"
#include "platform/media/probe/MediaProbe.h"
#include "resources/StringTable.h"
#include "ui/toolkit/core/FileSizeText.h"

#include <wx/datetime.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Stands only between the file name and the general section; the video and audio sections are
// appended without it, so a line break before them has to come from the resource texts.
const wxString SectionSeparator = wxT("\n");

wxString DateTimeText(int64_t timeStamp)
{
    // wxDateTime takes milliseconds since 1970, so the 100-ns units are divided first: 10,000 of
    // them make 1 ms. Format then gives local time.
    const wxDateTime when(wxLongLong(timeStamp / UnitsPerMillisecond));
    return when.Format(wxT("%Y-%m-%d")) + wxT(" ") + when.Format(wxT("%H:%M:%S"));
}

wxString GeneralSection(const MediaDetails& details, double frameRate)
{
    // A missing stream leaves its seconds at 0, so the larger value is the file's length even when
    // it holds only sound or only pictures.
    const double seconds = std::max(details.videoSeconds, details.audioSeconds);
    const int64_t length = static_cast<int64_t>(seconds * static_cast<double>(UnitsPerSecond));
    wxString lengthText;
    FormatTimeValue(&lengthText, &length, frameRate, 1);
    return FormatResourceString(IDS_DETAILS_LENGTH, lengthText) + LoadResourceString(IDS_DETAILS_FILE_SIZE) +
           FormatSizeText(details.fileSize) + LoadResourceString(IDS_DETAILS_FILE_DATE) +
           DateTimeText(details.timeStamp);
}

wxString VideoSection(const MediaDetails& details)
{
    if (!details.hasVideo)
        return LoadResourceString(IDS_DETAILS_NO_VIDEO);
    wxString text = LoadResourceString(IDS_DETAILS_VIDEO_HEADING);
    if (!details.rateText.empty())
        text += FormatResourceString(IDS_DETAILS_FRAME_RATE_TEXT, details.rateText);
    else
        text += FormatResourceString(IDS_DETAILS_FRAME_RATE, details.rateValue / MediaDetails::RateFactor);
    if (!details.sizeText.empty())
        text += FormatResourceString(IDS_DETAILS_FRAME_SIZE_TEXT, details.sizeText);
    else if (details.sizeNumber == 0)
        text += FormatResourceString(IDS_DETAILS_FRAME_SIZE_TEXT, LoadResourceString(IDS_DETAILS_FRAME_SIZE_UNKNOWN));
    else
        text += FormatResourceString(IDS_DETAILS_FRAME_SIZE, details.sizeNumber);
    const wxString kind = !details.kindText.empty() ? details.kindText
                          : details.kindValue == 1  ? LoadResourceString(IDS_DETAILS_PICTURE_STILL)
                                                    : LoadResourceString(IDS_DETAILS_PICTURE_MOVING);
    text += FormatResourceString(IDS_DETAILS_PICTURE, kind);
    text += details.codecText.empty() ? LoadResourceString(IDS_DETAILS_CODEC_UNKNOWN)
                                      : FormatResourceString(IDS_DETAILS_CODEC, details.codecText);
    return text;
}

wxString AudioSection(const MediaDetails& details)
{
    if (!details.hasAudio)
        return LoadResourceString(IDS_DETAILS_NO_AUDIO);
    // Tested before the heading is added: without a codec name this one text stands for the whole
    // section.
    if (details.audioCodecText.empty())
        return LoadResourceString(IDS_DETAILS_CODEC_UNKNOWN);
    wxString text = LoadResourceString(IDS_DETAILS_AUDIO_HEADING);
    text += FormatResourceString(IDS_DETAILS_SAMPLE_RATE, details.sampleRate);
    text += FormatResourceString(IDS_DETAILS_CHANNELS, std::abs(details.channelValue));
    // Up to 23 bits the number of levels is a power of two, so 16 bits give 65536; 24 and 32 have
    // texts of their own, and any other size adds nothing.
    if (details.sampleSizeCode >= 0 && details.sampleSizeCode <= 23)
        text += FormatResourceString(IDS_DETAILS_LEVELS, FormatNumberText(uint64_t{1} << details.sampleSizeCode));
    else if (details.sampleSizeCode == 24)
        text += LoadResourceString(IDS_DETAILS_LEVELS_24);
    else if (details.sampleSizeCode == 32)
        text += LoadResourceString(IDS_DETAILS_LEVELS_32);
    // 10 s at 176400 bytes per second give 1764000. The floor of 0 matters because converting a
    // negative double to an unsigned type is undefined.
    const double bytes = std::max(0.0, details.audioSeconds * details.audioRateValue);
    text += FormatResourceString(IDS_DETAILS_AUDIO_BYTES, FormatNumberText(static_cast<uint64_t>(bytes)));
    text += FormatResourceString(IDS_DETAILS_AUDIO_RATE,
                                 FormatNumberText(static_cast<uint64_t>(std::max(details.audioRateValue, 0))));
    text += FormatResourceString(IDS_DETAILS_CODEC, details.audioCodecText);
    return text;
}

} // namespace

void ReadMediaDetails(const wxString& path, MediaDetails* details)
{
    *details = MediaDetails{};
    details->fileName = GetFileNameOfPath(path);
    GetFileSizeAndTime(path, details->fileSize, details->timeStamp);
    MediaProbe probe;
    // Name, size and date are set by now, so a file that is no media still gets a general section,
    // with length 0.
    if (Failed(probe.Open(path)))
        return;
    const MediaFacts& facts = probe.Facts();
    const double seconds = static_cast<double>(facts.duration) / static_cast<double>(UnitsPerSecond);
    if (facts.hasVideo) {
        details->hasVideo = true;
        // Rounded rather than cut off: a product that lands just under 23976 must not be stored as
        // 23975.
        details->rateValue = static_cast<int>(std::lround(facts.frameRate * MediaDetails::RateFactor));
        details->videoSeconds = seconds;
        details->sizeNumber = facts.width * facts.height;
        details->sizeText = wxString::Format(wxT("%d x %d"), facts.width, facts.height);
        details->kindValue = facts.kind == MediaKind::StillPicture ? 1 : 0;
        details->codecText = facts.videoCodecName;
    }
    if (facts.hasAudio) {
        details->hasAudio = true;
        details->audioSeconds = seconds;
        details->sampleRate = static_cast<int>(facts.audioFormat.samplesPerSecond);
        details->channelValue = facts.audioFormat.channels;
        details->sampleSizeCode = facts.audioFormat.bitsPerSample;
        details->audioRateValue = static_cast<int>(facts.audioFormat.averageBytesPerSecond);
        details->audioCodecText = facts.audioCodecName;
    }
}

int FormatMediaDetails(const MediaDetails& details, wxString* out, bool skipVideo, bool skipAudio, double frameRate)
{
    *out = details.fileName + SectionSeparator + GeneralSection(details, frameRate);
    if (!skipVideo)
        *out += VideoSection(details);
    if (!skipAudio)
        *out += AudioSection(details);
    return 0;
}
