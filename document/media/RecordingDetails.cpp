/*
 * Builds the details text of a recording in two steps: the reader turns the recording's part names
 * into paths, then each part is read as a media file of its own and formatted. The sections follow
 * in the order screen, sound, camera, each under a heading from the string table. Empty screen and
 * sound sections vanish, while the camera heading stays and shows a placeholder text.
 */
#include "document/media/RecordingDetails.h"

#include "document/media/RecordingFileReader.h"
#include "model/overlays/CaptionRecord.h"
#include "model/media/MediaDetails.h"
#include "model/media/MediaFileDetails.h"
#include "model/ModelIds.h"
#include "model/timeline/TimelineModel.h"
#include "resources/StringTable.h"

namespace {

wxString PartDetails(const wxString& part, bool skipVideo, bool skipAudio)
{
    if (part.empty())
        return wxString();
    MediaDetails details;
    ReadMediaDetails(part, &details);
    wxString text;
    FormatMediaDetails(details, &text, skipVideo, skipAudio, TimelineModel::DefaultFrameRate);
    return text;
}

} // namespace

int FormatRecordingDetails(const wxString& path, wxString* out)
{
    *out = path + DetailsSeparator;
    RecordingFileReader reader;
    // A failed Open leaves all three part names empty, so the output is then the path and the
    // camera heading with its placeholder.
    reader.Open(path);
    wxString screen, camera, sound;
    reader.GetPart1(&screen);
    reader.GetPart2(&camera);
    reader.GetPart3(&sound);
    // With a separate sound part, the screen part is shown without its own sound.
    const wxString text1 = PartDetails(screen, false, !sound.empty());
    const wxString text2 = PartDetails(sound, true, false);
    const wxString text3 = PartDetails(camera, false, false);
    if (!text1.empty())
        *out += LoadResourceString(IDS_DETAILS_RECORDING_SCREEN) + RecordingHeadingSeparator + text1 +
                RecordingSectionEnd;
    if (!text2.empty())
        *out += LoadResourceString(IDS_DETAILS_RECORDING_SOUND) + RecordingHeadingSeparator + text2 +
                CaptionLineSeparator + CaptionLineSeparator;
    *out += LoadResourceString(IDS_DETAILS_RECORDING_CAMERA) + RecordingHeadingSeparator +
            (text3.empty() ? LoadResourceString(IDS_DETAILS_NONE) : text3);
    return 0;
}
