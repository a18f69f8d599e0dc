/*
 * Checks the text summaries of production settings, the output size they are based on and the
 * removal of source files. A recording set of writers replaces the real ones and leaves short tags
 * in the text, so the tests can see which writer ran, in what order and with which settings group.
 * Headings come from the string table on both sides of a comparison. The last test works on real
 * files in a temporary environment.
 */
#include "document/output/ProductionSummaries.h"

#include <gtest/gtest.h>

#include "document/DocumentIds.h"
#include "document/output/OutputSize.h"
#include "document/output/ProductionEngine.h"
#include "document/settings/ProductionSettings.h"
#include "document/output/SettingsSummary.h"
#include "document/output/SummaryWriters.h"
#include "resources/StringTable.h"
#include "tests/document/FakeExportJob.h"
#include "tests/document/OutputTestEnvironment.h"

namespace {

// Writes which writer ran, with which groups: "[7]", "[player main]", "[player14 companion]".
class RecordingWriters : public SummaryWriters {
public:
    // The settings are held by reference, so changes a test makes after building the writers count
    // when a tag is written.
    explicit RecordingWriters(const ProductionSettings& settings) : m_settings(settings) {}
    void WriteTypeSummary(uint32_t type, wxString& text, const ProductionSettings&, const ExportJob*) override
    {
        text << "[" << type << "]";
    }
    void WritePlayerSummary(wxString& text, const OutputSettings& output, const PlayerPageSettings&,
                            const PackageSettings&, const ExportJob*, bool companion) override
    {
        // The group and the companion argument are recorded separately, so passing the right group
        // with the wrong flag would still show.
        text << "[player " << Owner(output) << (companion ? " flag" : "") << "]";
    }
    void WritePlayer14Summary(wxString& text, const SectionGroupE8&, const PlayerPageSettings&,
                              const OutputSettings& output, const ExportJob*) override
    {
        text << "[player14 " << Owner(output) << "]";
    }

private:
    // Which group was handed over, told by its output type.
    wxString Owner(const OutputSettings& output) const
    {
        // Only the output types are compared, so a test that reads this tag must give the two
        // groups different types. With equal types the main group would also be reported as the
        // companion.
        return output.format.outputType == m_settings.companion.output.format.outputType ? "companion" : "main";
    }
    const ProductionSettings& m_settings;
};

wxString S(int id)
{
    return LoadResourceString(id);
}

TEST(OutputSize, SizeModes)
{
    FakeExportJob job;
    job.frameWidth = 1366;
    job.frameHeight = 768;
    struct Case {
        int mode;
        int index;
        const ExportJob* job;
        FrameSize expected;
    };
    // Index 99 and index -1 both lie outside the presets and give 0 by 0. Mode 7 behaves like mode
    // 0: both take the frame size of the job, and mode 0 without a job gives 0 by 0.
    const Case cases[] = {
        {1, 1, nullptr, {640, 480}}, {1, 99, nullptr, {0, 0}},     {1, -1, nullptr, {0, 0}},
        {2, 0, nullptr, {0, 0}},     {3, 2, nullptr, {480, 320}},  {0, 0, nullptr, {0, 0}},
        {0, 0, &job, {1366, 768}},   {7, 0, &job, {1366, 768}},
    };
    for (const Case& c : cases) {
        OutputFormatRecord format;
        format.sizeMode = c.mode;
        // Preset and template modes read different index fields, so both get the same number and
        // one table column serves either mode.
        format.sizePresetIndex = c.index;
        format.sizeTemplateIndex = c.index;
        format.customWidth = 0;
        format.customHeight = 0;
        // Starting from -1 makes a result of 0 distinguishable from a value that was never
        // written.
        int width = -1, height = -1;
        ComputeOutputSize(format, c.job, &width, &height);
        EXPECT_EQ(width, c.expected.width) << "mode " << c.mode << " index " << c.index;
        EXPECT_EQ(height, c.expected.height) << "mode " << c.mode << " index " << c.index;
    }
    OutputFormatRecord custom;
    custom.sizeMode = 2;
    custom.customWidth = 321;
    custom.customHeight = 241;
    int width = -1, height = -1;
    ComputeOutputSize(custom, nullptr, &width, &height);
    EXPECT_EQ(width, 321);
    EXPECT_EQ(height, 241);
    ComputeOutputSize(custom, nullptr, &width, nullptr); // nothing happens
    EXPECT_EQ(width, 321);
}

TEST(ProductionSummaries, SummaryByTypeAndCompanionBlock)
{
    ProductionSettings settings;
    // Type 9 differs from every main type in the table below, which the writers need to name the
    // group.
    settings.companion.output.format.outputType = 9;
    RecordingWriters writers(settings);
    struct Case {
        uint32_t type;
        bool companion;
        wxString expected;
    };
    // Type 2 adds no text at all. With the companion switched on, its block comes first under its
    // own heading, and only then does the main block get a heading too.
    const Case cases[] = {
        {7, false, "[7]"},
        {2, false, ""},
        {8, false, "[player main]"},
        {8, true, S(kStrSummaryCompanionHeading) + "[player companion flag]\n" + S(kStrSummaryMainHeading) +
                      "[player main]"},
        {14, false, "[player14 main]"},
    };
    for (const Case& c : cases) {
        settings.output.format.outputType = c.type;
        settings.general.layoutFlagA = c.companion;
        // The writers append to the text, so each case needs an empty one.
        wxString text;
        WriteSummaryByType(text, settings, nullptr, writers);
        EXPECT_EQ(text, c.expected) << c.type;
    }

    settings.output.format.outputType = 8;
    settings.general.layoutFlagA = 1;
    // The companion is routed by its own type, 14, while the main output stays at 8.
    settings.companion.output.format.outputType = 14;
    wxString text;
    WriteSummaryByType(text, settings, nullptr, writers);
    EXPECT_TRUE(text.StartsWith(S(kStrSummaryCompanionHeading) + "[player14 companion]")) << text;
}

TEST(ProductionSummaries, ExtraOutputs)
{
    ProductionSettings settings;
    RecordingWriters writers(settings);
    wxString text;
    // With both extras off nothing is added, not even the leading line break, so the same text can
    // be used again below.
    WriteExtraOutputsSummary(text, settings, nullptr, writers);
    EXPECT_EQ(text, "");
    settings.output.renderExtraOutput = 1;
    settings.output.mpeg4ExtraOutput = 1;
    WriteExtraOutputsSummary(text, settings, nullptr, writers);
    EXPECT_EQ(text, "\n" + S(kStrExtraAudioSummary) + "[13]" + S(kStrExtraMpeg4Summary) + "[12]");
}

TEST(SettingsSummary, TitleWriterAndGoalByType)
{
    ProductionSettings settings;
    settings.output.format.keepAspectRatio = 0;
    settings.output.format.includeAudio = 0;
    RecordingWriters writers(settings);

    settings.output.format.outputType = 10;
    // The 5 is a leftover that the summary must overwrite. Output type 10 is summarised as type 0,
    // which appears both in the tag and in the stored goal, so the call changes the settings it is
    // given.
    settings.tailOptions.goalOutputType = 5;
    wxString text;
    ProductionSettingsSummary(text, settings, writers, nullptr);
    EXPECT_TRUE(text.StartsWith(S(kStrSummaryTitleOther) + " " + S(kStrSummaryVideoWord) + ":\n[0]")) << text;
    EXPECT_EQ(settings.tailOptions.goalOutputType, 0);
    EXPECT_TRUE(text.Contains(S(kStrSummaryLabelListing) + S(kStrSummaryNo)));

    settings.output.format.outputType = 8;
    settings.general.layoutFlagA = 1;
    // Type 13 makes the companion write the same tag as the extra audio output, and gives its
    // heading the audio word.
    settings.companion.output.format.outputType = 13;
    settings.output.renderExtraOutput = 1;
    settings.output.format.includeAudio = 1;
    text.clear();
    ProductionSettingsSummary(text, settings, writers, nullptr);
    EXPECT_EQ(settings.tailOptions.goalOutputType, 8);
    // The main block comes before the companion here, the reverse of the order in
    // WriteSummaryByType.
    const size_t main = text.find("[player main]");
    const size_t companion = text.find(S(kStrSummaryCompanionHeading) + S(kStrSummaryAudioWord) + ":\n[13]");
    const size_t note = text.find(S(kStrSummaryNoteC));
    // The companion has already written this tag, so the search runs from the end. If the extra
    // output were missing, it would find the companion's tag, which lies before the note, and the
    // last check would fail.
    const size_t extra = text.rfind("[13]");
    EXPECT_TRUE(text.StartsWith(S(kStrSummaryMainHeading))) << text;
    EXPECT_NE(main, wxString::npos) << text;
    EXPECT_NE(companion, wxString::npos) << text;
    EXPECT_LT(main, companion);
    EXPECT_LT(companion, note);
    EXPECT_LT(note, extra);
}

using DeleteSourceFilesTest = OutputTestEnvironment;

TEST_F(DeleteSourceFilesTest, DeletesTheListedFilesThatExist)
{
    WriteFile(m_home / "a.part", "a");
    WriteFile(m_home / "b.part", "b");
    // The missing file must not cause a failure, and b.part stays because it is not in the list.
    DeleteSourceFiles({Text(m_home / "a.part"), Text(m_home / "missing.part")});
    EXPECT_FALSE(std::filesystem::exists(m_home / "a.part"));
    EXPECT_TRUE(std::filesystem::exists(m_home / "b.part"));
}

} // namespace
