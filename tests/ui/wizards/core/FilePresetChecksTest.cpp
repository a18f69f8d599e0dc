// The file-list wizard's check of the presets before a batch: which problems are
// told, in which order, and which files are passed over.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/FilePresetChecks.h"

namespace {

ProductionSettings PresetOfType(uint32_t type, bool extraSound = false, const wxString& picture = wxString())
{
    ProductionSettings preset;
    preset.output.format.outputType = type;
    preset.output.renderExtraOutput = extraSound ? 1 : 0;
    preset.output.pictureEnabled = picture.empty() ? 0 : 1;
    preset.output.pictureFile = picture;
    return preset;
}

// Files by name: "quiet" ones carry no sound, "broken" ones cannot be read; pictures
// named "gone" do not exist.
PresetCheckServices FakeFiles(std::set<wxString>* soundAsked = nullptr)
{
    PresetCheckServices services;
    services.hasSound = [soundAsked](const wxString& path) -> std::optional<bool> {
        if (soundAsked)
            soundAsked->insert(path);
        if (path.Contains("broken"))
            return std::nullopt;
        return !path.Contains("quiet");
    };
    services.fileExists = [](const wxString& path) { return !path.Contains("gone"); };
    return services;
}

} // namespace

// Each preset problem on its own: what is said, whether it is a question, and which
// files it names.
TEST(FilePresetChecks, EachProblemIsToldWithTheFilesItConcerns)
{
    const ProductionSettings avi = PresetOfType(0), sound = PresetOfType(13), extraSound = PresetOfType(0, true),
                             pictured = PresetOfType(0, false, "/p/gone.png"),
                             pictureThere = PresetOfType(0, false, "/p/logo.png");
    ProductionSettings pictureless = PresetOfType(0);
    pictureless.output.pictureEnabled = 1;
    struct Case {
        const char* what;
        std::vector<PresetCheckFile> files;
        bool perFile;
        std::vector<PresetCheckMessage> expected; // texts are matched by a part
    };
    const Case cases[] = {
        {"usable presets", {{"/m/a.mkv", "A", &avi}, {"/m/quiet.mkv", "A", &avi}}, false, {}},
        {"a picture switched on without a file", {{"/m/a.mkv", "N", &pictureless}}, false, {}},
        {"a gone preset", {{"/m/a.mkv", "A", &avi}, {"/m/b.mkv", "Gone", nullptr}}, true,
         {{"/m/b.mkv", false}}},
        {"sound alone from a silent file", {{"/m/quiet.mkv", "S", &sound}, {"/m/a.mkv", "S", &sound}}, false,
         {{"/m/quiet.mkv", false}}},
        {"an extra sound file from a silent file", {{"/m/quiet.mkv", "E", &extraSound}}, true,
         {{"/m/quiet.mkv", false}}},
        {"a missing picture, one preset for all", {{"/m/a.mkv", "Logo", &pictured}, {"/m/b.mkv", "Logo", &pictured}},
         false, {{"/p/gone.png", true}}},
        {"missing pictures per file, each preset once",
         {{"/m/a.mkv", "Logo", &pictured}, {"/m/b.mkv", "Logo", &pictured}, {"/m/c.mkv", "Fine", &pictureThere}},
         true, {{"Logo", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<PresetCheckMessage> messages = CheckFilePresets(c.files, c.perFile, FakeFiles());
        ASSERT_EQ(messages.size(), c.expected.size());
        for (size_t i = 0; i < messages.size(); ++i) {
            EXPECT_TRUE(messages[i].text.Contains(c.expected[i].text)) << messages[i].text;
            EXPECT_EQ(messages[i].question, c.expected[i].question);
        }
    }
    // The per-file picture question names the preset once, and no file.
    const wxString perFile = CheckFilePresets(cases[6].files, true, FakeFiles())[0].text;
    EXPECT_EQ(perFile.Freq('\n') - LoadResourceString(309).Freq('\n'), 1) << perFile;
    EXPECT_FALSE(perFile.Contains("/m/")) << perFile;
}

// Every problem at once comes in order: gone presets, silent files, then the picture
// question; files left out by the file check and files that cannot be read are not
// held against their presets, and the check goes on past them.
TEST(FilePresetChecks, ProblemsComeInOrderAndUnreadableOrMarkedFilesAreSkipped)
{
    const ProductionSettings sound = PresetOfType(13, false, "/p/gone.png");
    std::set<wxString> soundAsked;
    const std::vector<PresetCheckFile> files = {
        {"/m/broken.fwp", "S", &sound},
        {"/m/left-out-quiet.mkv", "S", &sound, true},
        {"/m/quiet.mkv", "S", &sound},
        {"/m/x.mkv", "Gone", nullptr},
    };
    const std::vector<PresetCheckMessage> messages = CheckFilePresets(files, true, FakeFiles(&soundAsked));
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_TRUE(messages[0].text.Contains("/m/x.mkv") && !messages[0].question) << messages[0].text;
    EXPECT_TRUE(messages[1].text.Contains("/m/quiet.mkv") && !messages[1].text.Contains("broken")) << messages[1].text;
    EXPECT_TRUE(messages[2].question);
    EXPECT_EQ(soundAsked, (std::set<wxString>{"/m/broken.fwp", "/m/quiet.mkv"})) << "a left-out file is not read";
}

// A movie or an MPEG-4 file, as the output or beside it, needs the movie writer: when
// it cannot be used its own reason stops the batch, for one preset before its picture
// question, for a list of presets after it; other outputs never ask for it.
TEST(FilePresetChecks, MoviesNeedTheMovieWriter)
{
    ProductionSettings movie = PresetOfType(7, false, "/p/gone.png"), mpeg4 = PresetOfType(12), avi = PresetOfType(0);
    ProductionSettings extraMpeg4 = PresetOfType(0);
    extraMpeg4.output.mpeg4ExtraOutput = 1;
    int asked = 0;
    PresetCheckServices services = FakeFiles();
    services.movieWriterProblem = [&asked]() -> std::optional<wxString> {
        ++asked;
        return wxString("no movie writer");
    };
    for (const ProductionSettings* preset : {&mpeg4, &extraMpeg4}) {
        const std::vector<PresetCheckMessage> messages = CheckFilePresets({{"/m/a.mkv", "M", preset}}, false, services);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], (PresetCheckMessage{"no movie writer", false}));
    }
    const std::vector<PresetCheckMessage> single = CheckFilePresets({{"/m/a.mkv", "M", &movie}}, false, services);
    ASSERT_EQ(single.size(), 2u);
    EXPECT_EQ(single[0].text, "no movie writer");
    EXPECT_TRUE(single[1].question) << "the picture question comes after";
    const std::vector<PresetCheckMessage> perFile = CheckFilePresets({{"/m/a.mkv", "M", &movie}}, true, services);
    ASSERT_EQ(perFile.size(), 2u);
    EXPECT_TRUE(perFile[0].question);
    EXPECT_EQ(perFile[1].text, "no movie writer");
    asked = 0;
    EXPECT_TRUE(CheckFilePresets({{"/m/a.mkv", "A", &avi}}, false, services).empty());
    EXPECT_EQ(asked, 0) << "an AVI does not start the movie writer";
    services.movieWriterProblem = [] { return std::optional<wxString>(); };
    EXPECT_TRUE(CheckFilePresets({{"/m/a.mkv", "M", &mpeg4}}, false, services).empty());
}
