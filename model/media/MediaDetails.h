#pragma once
// The media library's details of a file and their text.
#include <cstdint>

#include <wx/string.h>

struct MediaDetails {
    // The rate value holds frames per second times RateFactor.
    static constexpr double RateFactor = 1000.0;

    wxString fileName;
    uint64_t fileSize = 0;
    int64_t timeStamp = 0; // last write, 100-ns units since 1970
    bool hasVideo = false;
    int rateValue = 0;
    double videoSeconds = 0.0;
    int sizeNumber = 0; // pixels of one frame
    int kindValue = 0;  // 1: a still picture
    wxString rateText;
    wxString sizeText;
    wxString kindText;
    wxString codecText;
    bool hasAudio = false;
    double audioSeconds = 0.0;
    int sampleRate = 0;
    int channelValue = 0;
    int sampleSizeCode = 0; // bits per sample
    int audioRateValue = 0; // bytes per second
    wxString audioCodecText;
};

// Fills details from the file; the record stays empty where the file gives nothing.
void ReadMediaDetails(const wxString& path, MediaDetails* details);
// The details as text: file name, general section, then video and audio unless skipped.
int FormatMediaDetails(const MediaDetails& details, wxString* out, bool skipVideo, bool skipAudio, double frameRate);
