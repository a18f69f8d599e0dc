#pragma once
// A small project made from scratch, to try a production without media of one's own:
// two generated clips with sound that cross-fade, a third shown picture-in-picture,
// and a caption. Written with the encoders of the production library.
#include <wx/string.h>

struct SampleProjectLayout {
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;
    static constexpr int kRate = 30;
    static constexpr int64_t kClipLength = 4 * 10'000'000LL;     // each main clip
    static constexpr int64_t kFadeStart = kClipLength;           // the fade stands between the clips
    static constexpr int64_t kFadeEnd = 5 * 10'000'000LL;        // where the second clip starts
    // Each main clip's file is a fade longer than the clip: the first clip plays its
    // file's start and the second its end, so that over the fade both play on, their
    // pictures moving and their sounds crossing.
    static constexpr int64_t kFileLength = kClipLength + kFadeEnd - kFadeStart;
    static constexpr int64_t kInsetStart = 1 * 10'000'000LL;     // the picture-in-picture clip
    static constexpr int64_t kInsetEnd = 5 * 10'000'000LL;
    static constexpr int kInsetX = 440, kInsetY = 20, kInsetWidth = 180, kInsetHeight = 100;
    static constexpr int64_t kCaptionTime = 1 * 10'000'000LL;     // with the picture-in-picture clip
    static constexpr uint32_t kFirstColour = 0xFFC03020;         // 0xAARRGGBB
    static constexpr uint32_t kSecondColour = 0xFF2040C0;
    static constexpr uint32_t kInsetColour = 0xFF30B040;
};

// Writes the clips and the project "sample.fwp" into folder (made when missing).
// False, with the reason in error, when something could not be written.
bool WriteSampleProject(const wxString& folder, wxString* projectPath, wxString* error);
