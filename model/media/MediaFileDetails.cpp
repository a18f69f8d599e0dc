/*
 * Builds the details text of a media file in one pass: path, size, date and then a block about its
 * pictures. FormatMediaFileDetails checks that the file exists, lets VideoText open it as media
 * and joins the parts. Trouble with the media changes only the picture block, so the call still
 * succeeds for a file that cannot be decoded.
 */
#include "model/media/MediaFileDetails.h"

#include "model/media/MediaFileInfo.h"
#include "model/ModelIds.h"
#include "model/media/RecordingNumber.h"
#include "model/TimeValues.h"
#include "platform/files/PathHelpers.h"
#include "platform/media/probe/MediaInput.h"
#include "resources/AskUser.h"
#include "ui/toolkit/core/FileSizeText.h"

#include <wx/datetime.h>

#include <cstdlib>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

struct PictureFormat {
    int width = 0;
    int height = 0;
    int bitDepth = 0;
};

// Begins with a line break of its own, as the full block from VideoText does, so either can
// directly follow the date.
wxString NoDetailsText()
{
    return DetailsSeparator + LoadResourceString(IDS_DETAILS_VIDEO) + DetailsVideoHeadingEnd + DetailsItemSeparator +
           LoadResourceString(IDS_NO_VIDEO_DETAILS);
}

// The video text: empty without pictures; the no-details text for a file that cannot
// be read as media.
wxString VideoText(const wxString& path, const wxString& extension)
{
    MediaInput input;
    if (Failed(input.Open(path)))
        return NoDetailsText();
    const int stream = input.BestStream(AVMEDIA_TYPE_VIDEO);
    // A file with sound only gets no picture block at all, not even a heading; the no-details text
    // is kept for files or pictures that cannot be described.
    if (stream < 0)
        return wxString();
    const AVCodecParameters& parameters = *input.Format()->streams[stream]->codecpar;
    if (parameters.width <= 0 || parameters.height <= 0)
        return NoDetailsText();
    PictureFormat format;
    if (parameters.codec_id == AV_CODEC_ID_DVVIDEO) {
        format = {720, 480, 32};
    } else {
        format.width = parameters.width;
        format.height = parameters.height;
        // Opens the file a second time, because the depth may come from the picture file's own
        // header: an 8-bit palette bitmap gives 8, shown as 256 colours.
        format.bitDepth = CodedPictureBitDepth(path);
    }
    return DetailsSeparator + LoadResourceString(IDS_DETAILS_VIDEO) + DetailsVideoHeadingEnd +
           DetailsItemSeparator + LoadResourceString(IDS_DETAILS_WIDTH) + wxString::Format("%d", format.width) +
           DetailsItemSeparator + LoadResourceString(IDS_DETAILS_HEIGHT) +
           wxString::Format("%d", std::abs(format.height)) + DetailsItemSeparator +
           LoadResourceString(IDS_DETAILS_COLOURS) + ColourValueText(format.bitDepth) + DetailsItemSeparator +
           LoadResourceString(IDS_DETAILS_TYPE) + DetailsValueSeparator + MediaTypeText(extension);
}

} // namespace

wxString ColourValueText(int bitDepth)
{
    // The lower bound keeps the shift count from being negative, which would be undefined. 1 bit
    // gives 2 colours, 8 bits give 256.
    if (bitDepth >= 0 && bitDepth < 24)
        return wxString::Format("%llu", 1ULL << bitDepth);
    if (bitDepth == 24)
        return DetailsColourPrefix + LoadResourceString(IDS_DETAILS_COLOURS_24);
    if (bitDepth == 32)
        return DetailsColourPrefix + LoadResourceString(IDS_DETAILS_COLOURS_32);
    return wxString();
}

wxString MediaTypeText(const wxString& extension)
{
    // Compared in lower case, so AVI and avi are alike; RecordingExtension has to be lower case
    // itself to match here. An extension without a named type is shown in capitals, mkv as MKV.
    const wxString lower = extension.Lower();
    if (lower == wxT("avi"))
        return LoadResourceString(IDS_DETAILS_TYPE_AVI);
    if (lower == RecordingExtension)
        return DetailsRecordingType;
    if (lower == wxT("mov") || lower == wxT("mp4"))
        return LoadResourceString(IDS_DETAILS_TYPE_MOVIE);
    return extension.Upper();
}

HResult FormatMediaFileDetails(const wxString& path, wxString* out)
{
    if (!FileExists(path)) {
        AskUser(PromptOk, IDS_FILE_NOT_FOUND);
        return E_FAIL;
    }
    wxString extension;
    SplitFileTitle(path, nullptr, &extension);
    const wxString video = VideoText(path, extension);
    uint64_t size = 0;
    int64_t written = 0;
    wxString date;
    // If this fails, the date stays empty and the text is still built.
    if (GetFileSizeAndTime(path, size, written)) {
        const wxDateTime when(wxLongLong(written / UnitsPerMillisecond));
        date = when.Format(wxT("%Y-%m-%d %H:%M"));
    }
    *out = path + DetailsSeparator + DetailsItemSeparator + LoadResourceString(IDS_DETAILS_SIZE) +
           DetailsValueSeparator + FormatSizeText(size, 1) + DetailsItemSeparator +
           LoadResourceString(IDS_DETAILS_MODIFIED) + DetailsValueSeparator + date + video;
    return S_OK;
}
