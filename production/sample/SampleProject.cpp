/*
 * Encodes three short test videos into a folder and writes a project that uses them. Two are main
 * clips with a tone, joined by a cross-fade, and the third is a silent inset on the second video
 * stream. WriteClip draws and encodes one file; WriteSampleProject calls it for each spec, then
 * describes the timeline and hands it to WriteGeneratedProject. The first failure ends the work,
 * and files already written stay in the folder.
 */
#include "production/sample/SampleProject.h"

#include <cmath>
#include <tuple>
#include <vector>

#include "model/items/StreamType.h"
#include "platform/files/PathHelpers.h"
#include "production/sample/GeneratedProject.h"
#include "production/encoding/MediaFileEncoder.h"

namespace {

using Layout = SampleProjectLayout;
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr double kPi = 3.14159265358979323846;

struct ClipSpec {
    const char* name;
    int width, height;
    uint32_t colour;
    double toneHz; // 0: no sound
    int64_t length;
};

// A clip of one colour with a white square that crosses its upper half, and a tone.
bool WriteClip(const wxString& path, const ClipSpec& spec, wxString* error)
{
    EncoderSettings settings;
    settings.path = path;
    settings.container = "mp4";
    settings.videoCodec = "libx264";
    settings.videoPreset = "veryfast";
    settings.videoQuality = 16;
    settings.width = spec.width;
    settings.height = spec.height;
    settings.rateNumerator = Layout::kRate;
    settings.withAudio = spec.toneHz > 0.0;
    settings.audioCodec = "aac";
    settings.sampleRate = kSampleRate;
    settings.channels = kChannels;
    MediaFileEncoder encoder;
    if (Failed(encoder.Open(settings, error)))
        return false;
    // Lengths count 10,000,000 units to the second. At 30 frames a second one frame is 333,333
    // units, so 5 seconds give 150 frames.
    const int frames = static_cast<int>(spec.length / (10'000'000LL / Layout::kRate));
    const int square = spec.height / 5;
    // Whole samples per frame, 1470 at 30 frames a second. The rate should divide 44100 evenly, or
    // the sound would end up shorter than the picture.
    const int samplesPerFrame = kSampleRate / Layout::kRate;
    RgbFrame frame(spec.width, spec.height);
    std::vector<int16_t> samples(static_cast<size_t>(samplesPerFrame) * kChannels);
    // Counts on across frames so that the tone's wave continues without a jump at each frame
    // border.
    int64_t sampleIndex = 0;
    for (int i = 0; i < frames; ++i) {
        frame.Fill(spec.colour);
        // For a picture 640 by 360 the square is 72 wide and moves from 0 to 568, touching the
        // right edge in the last frame. The lower limit of 1 avoids a division by zero for a
        // single frame.
        const int left = (spec.width - square) * i / std::max(1, frames - 1);
        for (int y = square; y < 2 * square; ++y)
            for (int x = left; x < left + square; ++x)
                frame.Row(y)[x] = 0xFFFFFFFF;
        if (Failed(encoder.WriteVideo(frame))) {
            *error = encoder.ErrorText();
            return false;
        }
        if (settings.withAudio) {
            for (int s = 0; s < samplesPerFrame; ++s, ++sampleIndex) {
                const auto value = static_cast<int16_t>(
                    8000.0 * std::sin(2.0 * kPi * spec.toneHz * static_cast<double>(sampleIndex) / kSampleRate));
                // Samples are interleaved, so both channels get the same value side by side.
                samples[2 * s] = samples[2 * s + 1] = value;
            }
            if (Failed(encoder.WriteAudio(samples.data(), samplesPerFrame))) {
                *error = encoder.ErrorText();
                return false;
            }
        }
    }
    if (Failed(encoder.Finish())) {
        *error = encoder.ErrorText();
        return false;
    }
    return true;
}

} // namespace

bool WriteSampleProject(const wxString& folderIn, wxString* projectPath, wxString* error)
{
    wxString ignored;
    // The caller may pass no error text; the steps below can then still write their reason
    // somewhere.
    wxString& reason = error ? *error : ignored;
    const wxString folder = WithTrailingSeparator(folderIn);
    if (!CreateFolderPath(folder, &reason))
        return false;
    const ClipSpec first{"first.mp4", Layout::kWidth, Layout::kHeight, Layout::kFirstColour, 440.0, Layout::kFileLength};
    const ClipSpec second{"second.mp4", Layout::kWidth, Layout::kHeight, Layout::kSecondColour, 660.0,
                          Layout::kFileLength};
    // Encoded at twice the size it is shown at, and without a tone.
    const ClipSpec inset{"inset.mp4", Layout::kInsetWidth * 2, Layout::kInsetHeight * 2, Layout::kInsetColour, 0.0,
                         Layout::kClipLength};
    for (const ClipSpec* spec : {&first, &second, &inset})
        if (!WriteClip(folder + spec->name, *spec, &reason))
            return false;

    GeneratedProject project;
    project.frameRate = Layout::kRate;
    project.sizeConfirmed = true;
    // The part of each main file its clip leaves unused. With files of 60 and clips of 50, the
    // first plays 0 to 50 and the second 10 to 60, which leaves material on both sides of the cut
    // for the fade.
    const int64_t spare = Layout::kFileLength - Layout::kClipLength;
    for (const auto& [start, mediaIn, spec] :
         {std::tuple{int64_t{0}, int64_t{0}, &first}, std::tuple{Layout::kFadeEnd, spare, &second}}) {
        GeneratedClip clip{StreamMainVideo, start, start + Layout::kClipLength, folder + spec->name,
                           spec->width, spec->height, true, {}};
        clip.mediaIn = mediaIn;
        clip.mediaLength = Layout::kFileLength;
        AddClipWithSound(project, clip);
    }
    project.clips.push_back({StreamSecondVideo, Layout::kInsetStart, Layout::kInsetEnd, folder + inset.name,
                             inset.width, inset.height, false,
                             {Layout::kInsetX, Layout::kInsetY, Layout::kInsetWidth, Layout::kInsetHeight}});
    project.crossFades.emplace_back(Layout::kFadeStart, Layout::kFadeEnd);
    project.captions.push_back({Layout::kCaptionTime, wxT("Made with Framewright")});
    const wxString path = folder + "sample.fwp";
    if (!WriteGeneratedProject(project, path, &reason))
        return false;
    // Set only after the project has been written, so on failure the caller's path is unchanged.
    if (projectPath)
        *projectPath = path;
    return true;
}
