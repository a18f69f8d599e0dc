// The summary of every output type for a few settings each: a rate stored as 0/0
// (the source rate), odd sizes, sound off, and no export job.
#include <gtest/gtest.h>

#include <functional>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "platform/avi/FourCC.h"
#include "tests/document/FakeExportJob.h"
#include "ui/wizards/core/WizardSummaryWriters.h"

namespace {

// One output type with its settings, and the fragments its summary must and must not contain.
// Fragments match anywhere in the text, so a closing line break matters: "Frame rate: 30\n" does
// not match "Frame rate: 30 frames per second\n".
struct SummaryCase {
    const char* name;
    uint32_t type;
    // Changes default settings after the output type has been set.
    std::function<void(ProductionSettings&)> set;
    bool withJob;
    std::vector<const char*> present;
    std::vector<const char*> absent;
};

// The sizes and rates expected here come from the job in the test below, 640 x 480 at 25 frames
// per second, unless a row sets its own or runs without a job.
const SummaryCase kCases[] = {
    {"avi at the source's rate", 0, [](ProductionSettings&) {}, true,
     {"Compressor: Screen codec (lossless)\n", "Colours: 24 bits\n", "Frame rate: 25 frames per second\n",
      "Size: 640 x 480\n", "Sound: As the project's sound\n", "Interleave: No\n"},
     {"Sound format"}},
    {"avi rate 0/0 is the source rate, not a division", 0,
     [](ProductionSettings& s) { s.output.format.videoFrameRate = {0, 0, 1}; }, true,
     {"Frame rate: 25 frames per second\n"}, {}},
    {"avi without a job falls back to the default rate", 0,
     [](ProductionSettings& s) { s.output.format.videoFrameRate = {0, 0, 1}; }, false,
     {"Frame rate: 30 frames per second\n", "Size: Unknown size\n"}, {}},
    {"avi odd custom size, chosen pcm, no sound", 0,
     [](ProductionSettings& s) {
         // Mode 2 takes the custom width and height, and the odd numbers must come through
         // unrounded.
         s.output.format.sizeMode = 2;
         s.output.format.customWidth = 321;
         s.output.format.customHeight = 241;
         s.output.format.audioFormatName = "PCM";
         // Sound off wins over the PCM format chosen above: the sound line says so, and the format
         // and interleave lines disappear.
         s.output.format.includeAudio = 0;
         s.output.format.videoCodecHandler = FourCC("MJPG");
     },
     true, {"Compressor: Motion JPEG\n", "Size: 321 x 241\n", "Sound: No sound\n"}, {"Interleave", "Sound format"}},
    {"avi uncompressed pcm with interleave", 0,
     [](ProductionSettings& s) {
         // The code needs exactly four characters, hence the trailing blank.
         s.output.format.videoCodecHandler = FourCC("DIB ");
         // The expected 43 kB/s is 22,050 samples * 2 bytes * 1 channel = 44,100 bytes per second,
         // divided by 1024 and rounded.
         s.output.format.audioFormatName = "PCM";
         s.output.format.interleaveEnabled = 1;
         s.output.format.interleaveInterval = 3;
     },
     true,
     {"Compressor: Uncompressed frames\n", "Sound: PCM (uncompressed)\n", "22.05 kHz, 16 bit, mono, 43 kB/s",
      "Interleave: every 3 frames\n"},
     {}},
    {"avi of a compressor this program lacks", 0,
     [](ProductionSettings& s) { s.output.format.videoCodecHandler = FourCC("ABCD"); }, true,
     {"Compressor: No details can be read from this file.\n"}, {}},
    {"profile", 4,
     [](ProductionSettings& s) {
         s.smallOptions.wmProfileName = "Web video (500 kbit/s)";
         // Mode 1 takes the size from the preset that sizePresetIndex selects, not from the custom
         // width and height.
         s.output.format.sizeMode = 1;
         s.output.format.sizePresetIndex = 1;
     },
     true, {"Size: 640 x 480\n", "Profile: Web video (500 kbit/s)\n"}, {}},
    {"gif at rate 0/0 shows the source rate, colour format 1 nothing", 5,
     [](ProductionSettings& s) {
         // Nothing divided by nothing means the source's rate, so the job's 25 is expected.
         s.optionsA.frameExportRate = {0, 0, 1};
         // This format has no text of its own, but its line stays with an empty value.
         s.optionsA.frameExportColourFormat = 1;
     },
     true, {"Colours: \nFrame rate: 25 frames per second\n", "Key frames: automatic\n"}, {}},
    {"gif at 10 fps looping", 5,
     [](ProductionSettings& s) {
         // Numerator and denominator: 10/1 is shown as 10 frames per second.
         s.optionsA.frameExportRate = {10, 1, 1};
         s.optionsA.frameExportColourFormat = 8;
         s.optionsA.frameExportOption347 = 1;
     },
     true, {"Colours: 2 colours\n", "Frame rate: 10 frames per second\n", "Playback: in a loop"}, {}},
    {"screen codec at 7 fps shows 7", 6, [](ProductionSettings& s) { s.screenCodec.screenFrameRate = {7, 1, 1}; },
     true, {"Frame rate: 7 frames per second\n"}, {}},
    {"screen codec as the project shows the source's 25", 6,
     [](ProductionSettings& s) { s.screenCodec.screenFrameRate = {0, 0, 1}; }, true,
     {"Frame rate: 25 frames per second\n"}, {}},
    {"movie with grey depth and no sound", 7,
     [](ProductionSettings& s) {
         // QuickTime adds 32 to the bit depth for greys: 36 - 32 = 4 bits, which gives 16 greys.
         s.quickTime.qtDepth = 36;
         s.quickTime.qtIncludeAudio = 0;
         // The rate is a 16.16 fixed-point number, with the whole frames in the upper half.
         s.quickTime.qtFrameRate = 15 << 16;
     },
     true, {"Colours: 16 greys (greys)\n", "Frame rate: 15 frames per second\n", "Sound: No sound\n"}, {}},
    {"mpeg-4 clamps a fast render rate to 30; the wide variant keeps the picture's aspect", 12,
     [](ProductionSettings& s) {
         // This variant is 320 high here, and the width follows the 640 x 480 picture: 320 * 640 /
         // 480 = 426.67, rounded to 427. The rate comes from the renderer's 60, limited to 30.
         s.output.format.mpeg4Variant = 3;
         s.output.format.sizeMode = 2;
     },
     true, {"Frame rate: 30\n", "Size: 427 x 320\n"}, {}},
    {"mpeg-4 of a record that asks for the project's size keeps it", 12, [](ProductionSettings&) {}, true,
     {"Size: 640 x 480\n"}, {}},
    {"sound only", 13, [](ProductionSettings& s) { s.output.extraAudioRow = 6; }, true,
     {"Sound: 44.1 kHz stereo, 96 kbit/s\n"}, {}},
    {"player over mpeg-4 at 0/0 shows the source rate", 14,
     [](ProductionSettings& s) {
         s.output.format.videoFrameRate = {0, 0, 1};
         // Unlike the avi and movie summaries, which say "No sound", the player's leaves the sound
         // line out.
         s.output.format.includeAudio = 0;
     },
     true, {"Frame rate: 25 frames per second\n"}, {"Sound"}},
    {"flash player with its own rate", 9, [](ProductionSettings& s) { s.output.format.videoFrameRate = {12, 1, 1}; },
     true, {"Compressor: Flash video\n", "Frame rate: 12 frames per second\n"}, {}},
};

} // namespace

// Runs each row against the same job but with settings of its own.
TEST(WizardSummaryWriters, EachOutputTypeDescribesItsSettings)
{
    FakeExportJob job;
    job.frameWidth = 640;
    job.frameHeight = 480;
    job.frameRate = 25.0;
    // Differs from the source's 25, so a summary shows which of the two rates it used.
    job.rendererFrameRate = 60.0;
    job.geometry = {640, 480, 25.0, 32};
    for (const SummaryCase& summary : kCases) {
        ProductionSettings settings;
        // The type is both stored in the settings and passed to SummaryOfType; the two have to
        // agree.
        settings.output.format.outputType = summary.type;
        summary.set(settings);
        // A null job stands for having no export job; the size is then unknown and the rate falls
        // back to 30.
        const wxString text = SummaryOfType(summary.type, settings, summary.withJob ? &job : nullptr);
        for (const char* line : summary.present)
            EXPECT_TRUE(text.Contains(line)) << summary.name << ": no \"" << line << "\" in\n" << text;
        for (const char* line : summary.absent)
            EXPECT_FALSE(text.Contains(line)) << summary.name << ": \"" << line << "\" in\n" << text;
    }
}

TEST(WizardSummaryWriters, AVeryLowRenderRateStillShowsOneFrame)
{
    FakeExportJob job;
    // 0.2 would round to 0, but at least 1 is shown. The line break in the expected text rules out
    // 10 or 15.
    job.rendererFrameRate = 0.2;
    ProductionSettings settings;
    EXPECT_TRUE(SummaryOfType(12, settings, &job).Contains("Frame rate: 1\n"));
}
