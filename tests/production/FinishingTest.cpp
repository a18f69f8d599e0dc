#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "document/output/OutputTypeTable.h"
#include "document/output/ChapterOutputs.h"
#include "document/output/OutputFileSet.h"
#include "document/output/OutputNaming.h"
#include "document/preferences/PathList.h"
#include "document/assets/PictureImage.h"
#include "document/settings/SettingsArchive.h"
#include "model/items/StreamType.h"
#include "model/overlays/AnnotationElement.h"
#include "model/timeline/TimelineModel.h"
#include "platform/profile/ProfileStore.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "platform/thread/UiDispatcher.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/finishing/ChapterDocuments.h"
#include "production/finishing/FinishingIds.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionSession.h"
#include "production/session/SessionRoles.h"
#include "resources/StringTable.h"
#include "tests/production/OneClipProject.h"
#include "tests/support/PackedFiles.h"
#include "tests/support/TempDir.h"
#include "tests/support/TimeUnits.h"
#include "ui/toolkit/core/FileSizeText.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

namespace fs = std::filesystem;
using testfiles::Read;
using testfiles::Text;

void WriteBytes(const fs::path& path, size_t count) { std::ofstream(path, std::ios::binary) << std::string(count, 'x'); }

void DrainDispatcher()
{
    while (GetUiDispatcher().RunOnePending()) {
    }
}

// A session producing the one-clip project into its temporary folder.
struct Finishing : OneClipProject {
    explicit Finishing(uint32_t type, int frames = 25) : OneClipProject(frames)
    {
        Bind();
        settings.output.format.outputType = type;
        settings.output.format.outputFolder = Text(dir.Path());
        SetUserPrompt(&prompt);
        output = dir / ("out." + OutputExtension(type).utf8_string());
        session = std::make_unique<ProductionSession>(Text(output), &model, &job, &settings);
        session->progressDialog = &list;
    }
    ~Finishing() { SetUserPrompt(nullptr); }

    // Chapters at the given seconds, one output file per chapter.
    void SplitAt(std::initializer_list<std::pair<double, const char*>> chapters)
    {
        for (const auto& [seconds, title] : chapters)
            job.Renderer()->chapters.push_back({wxString::FromUTF8(title), {}, static_cast<int64_t>(seconds * Sec), 0});
        SetFilePerSegment(settings, true);
        settings.outputList.chapterOption1522 = 1; // segment chapters
    }

    ProgressTaskList list{&job};
    ProductionSettings settings;
    ScriptedPrompt prompt;
    fs::path output;
    std::unique_ptr<ProductionSession> session;
};

// The report's tail for default settings: flags off, no preset line.
std::string DefaultTail(bool subFolderLine)
{
    std::string text = "\nSettings:\nOwn output folder: No\n";
    if (subFolderLine)
        text += "Sub-folder: Yes\n";
    return text + "Segment chapters: No\nPublished in the output list: No";
}

std::string FileSetHead(const Finishing& f, const std::vector<std::string>& names)
{
    std::string text = "Folder: " + f.dir.Path().string() + "/\nThe production writes these files:\n";
    for (const std::string& name : names)
        text += "    " + name + "\n";
    return text;
}

TEST(Finishing, ProducedRunWritesCaptionListAndReportsWhatItMade)
{
    Finishing f(0);
    f.job.Renderer()->outputSettings->captionsEnabled = 1;
    CaptionRecord caption;
    caption.time = 2 * Sec / 10;
    caption.lines = {"Hello"};
    f.job.Renderer()->captions.push_back(caption);

    ASSERT_EQ(f.session->Run(true), 1) << f.job.FailureText();
    DrainDispatcher();

    // One output file: the caption document and a list of one entry naming both.
    ASSERT_TRUE(fs::exists(f.dir / "out.captions.xml"));
    EXPECT_NE(Read(f.dir / "out.captions.xml").find("Hello"), std::string::npos);
    EXPECT_EQ(Read(f.dir / "out.chapters.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<chapters>\n  <title>out</title>\n"
              "  <chapter>\n    <name>out.avi</name>\n    <file>out.avi</file>\n"
              "    <captions>out.captions.xml</captions>\n  </chapter>\n</chapters>\n");
    // A one-second clip: 0:00:01, the produced file's size.
    const std::string size = FormatFileSize(Text(f.output)).utf8_string();
    EXPECT_EQ(f.session->resultReport.utf8_string(),
              FileSetHead(f, {"out.avi"}) + "Duration: 0:00:01\nSize: " + size + "\n" + DefaultTail(true));
}

TEST(Finishing, PerSegmentDocumentsListKeptSegmentsEscapedAndTimed)
{
    Finishing f(6, 50); // two seconds
    f.SplitAt({{0.0, "Intro"}, {0.5, "A <script>&"}, {1.2, "End"}});
    f.settings.general.rangeStart = Sec * 6 / 10; // the first two segments start before it
    f.settings.general.rangeEnd = Sec * 18 / 10;
    f.job.SetRange(f.settings.general.rangeStart, f.settings.general.rangeEnd);
    f.session->ComputeOutputPaths(false);

    ChapterDocuments documents(*f.session);
    documents.WriteChapterList();
    // Segment 1 (0.5 s) lies before the range start and gets no entry; the kept ones are
    // numbered without gaps.
    EXPECT_EQ(Read(f.dir / "out.chapters.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<chapters>\n  <title>out</title>\n"
              "  <chapter>\n    <name>Intro</name>\n    <file>out_0.avi</file>\n  </chapter>\n"
              "  <chapter>\n    <name>End</name>\n    <file>out_1.avi</file>\n  </chapter>\n</chapters>\n");

    // Timed entries: the last segment ends at the render length, cut to the range end on
    // the page, uncut on the page with captions.
    documents.WriteChapterPage(0);
    const std::string page = Read(f.dir / "out.chapters.html");
    EXPECT_NE(page.find("<li data-length=\"0.600\"><video src=\"out_1.avi\">"), std::string::npos) << page;
    documents.WriteChapterPageWithCaptions(0);
    const std::string captioned = Read(f.dir / "out.chapters.html");
    EXPECT_NE(captioned.find("<li data-length=\"0.500\"><video src=\"out_0.avi\">"), std::string::npos) << captioned;
    EXPECT_NE(captioned.find("<li data-length=\"0.800\"><video src=\"out_1.avi\">"), std::string::npos) << captioned;

    // Names are escaped on pages as in lists.
    f.settings.general.rangeStart = f.settings.general.rangeEnd = -1;
    documents.WriteChapterPage(1);
    const std::string named = Read(f.dir / "out.chapters.html");
    EXPECT_NE(named.find("<a href=\"out_1.avi\">A &lt;script&gt;&amp;</a>"), std::string::npos) << named;
    EXPECT_EQ(named.find("<script>"), std::string::npos);
}

// One block per kept segment, numbered without gaps.
TEST(Finishing, PerSegmentPlainReportHasABlockPerKeptSegment)
{
    Finishing f(0, 50);
    f.SplitAt({{0.0, "Intro"}, {0.5, "Skipped"}, {1.2, "End"}});
    f.settings.general.rangeStart = Sec * 6 / 10;
    f.settings.general.rangeEnd = Sec * 18 / 10;
    f.session->ComputeOutputPaths(false);
    WriteBytes(f.dir / "out_0.avi", 10);
    WriteBytes(f.dir / "out_1.avi", 20);
    f.session->Finish();
    EXPECT_EQ(f.session->resultReport.utf8_string(),
              FileSetHead(f, {"out_0.avi", "out_1.avi"}) +
                  "out_0.avi: 0:00:00\nout_0.avi: 10 bytes\nout_1.avi: 0:00:00\nout_1.avi: 20 bytes\n" +
                  "\nSettings:\nOwn output folder: No\nSub-folder: Yes\nSegment chapters: Yes\n"
                  "Published in the output list: No");
}

// The compression and package reports from fake outputs of known sizes.
TEST(Finishing, CompressionAndPackageReports)
{
    {
        Finishing f(6);
        WriteBytes(f.output, 3000);
        WriteBytes(f.dir / "out.wav", 1000);
        f.session->useCompressionValues = true;
        f.session->separateAudio = true;
        f.session->totalDurationMs = 3'725'000; // 1:02:05
        f.session->statisticsRecords = {{7, 9}};
        f.session->Finish();
        EXPECT_EQ(f.session->resultReport.utf8_string(),
                  FileSetHead(f, {"out.avi", "out.txt"}) +
                      "Duration: 1:02:05\nSize: 3.90 KB (video 2.92 KB, audio 1000 bytes).\n"
                      "Compression: 7 / 9\nThe outputs were compressed with the screen codec.\n" +
                      DefaultTail(true));
    }
    {
        Finishing f(9);
        WriteBytes(f.output, 4000);
        WriteBytes(f.dir / "out.html", 1000);
        f.session->Finish();
        // Only a first page: the breakdown ends after it.
        EXPECT_EQ(f.session->resultReport.utf8_string(),
                  FileSetHead(f, {"out.flv", "out.html", "out_player.html", "description.xml"}) +
                      "Duration: 0:00:01\nSize: 4.88 KB in total; 3.90 KB movie; 1000 bytes first page;\n"
                      "Output size: 640 x 480\nPlayer size: 640 x 480\n" +
                      DefaultTail(false));
    }
}

// A preset that was removed since the settings named it gives no line, not a failure.
TEST(Finishing, StalePresetIndexLeavesThePresetLineOut)
{
    Finishing f(0);
    WriteBytes(f.output, 10);
    f.session->callerValue = true;
    f.settings.output.format.presetIndex = 100000;
    EXPECT_NO_THROW(f.session->Finish());
    EXPECT_EQ(f.session->resultReport.Find(LoadResourceString(IDS_REPORT_PRESET)), wxNOT_FOUND);
}

} // namespace

namespace {

fs::path WritePicture(const fs::path& path, int width, int height)
{
    const std::vector<uint8_t> bytes = PictureImage::Filled(width, height, 0x00FF00).ToPngBytes();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
}

TEST(Finishing, PackagePictureIsFittedOrCopiedUnchanged)
{
    Finishing f(0);
    f.settings.general.runAddInOption = 1;
    f.settings.output.format.customWidth = 40;
    f.settings.output.format.customHeight = 40;
    f.settings.output.format.backgroundColour = 0x0000FF;
    const fs::path target = f.dir / BuildPathFromPattern(Text(f.output), &f.settings).utf8_string();

    // A wide picture: fitted across, centred, the rest the background colour.
    f.settings.output.pictureFile = Text(WritePicture(f.dir / "wide.png", 80, 20));
    f.session->Finish();
    std::optional<PictureImage> fitted = PictureImage::FromFile(Text(target));
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->Width(), 40);
    EXPECT_EQ(fitted->Height(), 40);
    EXPECT_EQ(fitted->PixelAt(0, 0), 0xFF0000FFu);
    EXPECT_EQ(fitted->PixelAt(20, 20), 0xFF00FF00u);

    // A picture of the target size is copied byte for byte.
    f.settings.output.pictureFile = Text(WritePicture(f.dir / "same.png", 40, 40));
    f.session->Finish();
    EXPECT_EQ(Read(target), Read(f.dir / "same.png"));

    // The choice that takes the picture from the video writes nothing here.
    fs::remove(target);
    f.settings.output.pictureFile = LoadResourceString(IDS_PICTURE_FROM_VIDEO);
    f.session->Finish();
    EXPECT_FALSE(fs::exists(target));
}

// The add-in's template file goes beside the outputs only while the add-in asks for it.
TEST(Finishing, TemplateFileIsCopiedBesideTheOutputsWhenTheAddInAsks)
{
    TempDir source;
    const fs::path templ = source / "page-template.html";
    std::ofstream(templ) << "<html></html>";
    for (const int tailSwitch : {1, 0}) {
        SCOPED_TRACE(tailSwitch);
        Finishing f(0);
        f.settings.general.runAddInOption = 1;
        f.settings.tailOptions.addInFileEnabled = tailSwitch;
        f.settings.tailOptions.addInSettingsName = Text(templ);
        f.session->Finish();
        EXPECT_EQ(Read(f.dir / "page-template.html") == "<html></html>", tailSwitch == 1);
    }
}

PathList RecentOutputs()
{
    PathList recent(ProductionSession::kRecentOutputsMaximum);
    SettingsArchive read(ArchiveMode::ReadProfile, ProductionSession::kRecentOutputsSection);
    read.VisitStringArray(ProductionSession::kRecentOutputsKey, recent, wxString(), nullptr);
    return recent;
}

// A playable output goes to the head of the recent outputs; other types leave the
// list as it was.
TEST(Finishing, PlayableOutputsGoToTheHeadOfTheRecentOutputs)
{
    const std::unique_ptr<ProfileStore> profile = CreateMemoryProfile();
    SetProfile(profile.get());
    PathList earlier(ProductionSession::kRecentOutputsMaximum);
    earlier.Add(wxT("/old/one.mp4"));
    {
        SettingsArchive write(ArchiveMode::WriteProfile, ProductionSession::kRecentOutputsSection);
        write.VisitStringArray(ProductionSession::kRecentOutputsKey, earlier, wxString(), nullptr);
    }
    for (const uint32_t type : {0u, 12u}) {
        SCOPED_TRACE(type);
        Finishing f(type);
        f.session->Finish();
        const std::vector<wxString> entries = RecentOutputs().Entries();
        if (type == 0) {
            EXPECT_EQ(entries, earlier.Entries());
            continue;
        }
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0], Text(f.output));
        EXPECT_EQ(entries[1], wxT("/old/one.mp4"));
    }
    SetProfile(nullptr);
}

// A listed production packs what it made, where it made it, into a package beside it:
// every file of its entry in the output list, unpacking to the same bytes. Entries of
// other productions in the list and names that leave its folder are never packed,
// moved or deleted; without its main file there is no package, and the user is told.
TEST(Finishing, AListedProductionPacksItsOwnFilesBesideThem)
{
    Finishing f(14, 50);
    WriteBytes(f.dir / "secret.txt", 5);
    WriteBytes(f.dir / "old.mp4", 7);
    f.settings.outputList.outputListOption1487 = 1; // list publishing
    f.settings.outputList.dialog1989LastFlag = 2;   // a package beside the files
    std::ofstream(f.dir / "outputs.xml")
        << "<outputs><entry main=\"../secret.txt\"/><entry main=\"old.mp4\"><file kind=\"file\">../secret.txt</file>"
           "<file kind=\"file\">/etc/hostname</file></entry></outputs>";
    ASSERT_EQ(f.session->Run(true), 1) << f.job.FailureText();
    DrainDispatcher();

    std::vector<wxString> listed;
    f.session->fileSet->GetOutputFiles(&listed);
    ASSERT_FALSE(listed.empty());
    const std::map<std::string, std::string> packed = UnpackedFiles(f.dir / "out.zip", f.dir / "unpacked");
    std::map<std::string, std::string> expected;
    for (const wxString& name : listed) {
        ASSERT_TRUE(fs::exists(f.dir / name.utf8_string())) << name << " is listed and written";
        expected[name.utf8_string()] = Read(f.dir / name.utf8_string());
    }
    EXPECT_EQ(packed, expected) << "the package holds every listed file, byte for byte";
    EXPECT_TRUE(fs::exists(f.output)) << "the files stay beside the package";
    EXPECT_TRUE(fs::exists(f.dir / "secret.txt"));
    EXPECT_TRUE(fs::exists(f.dir / "old.mp4"));
    EXPECT_TRUE(f.prompt.Questions().empty());
    const std::string list = Read(f.dir / "outputs.xml");
    EXPECT_NE(list.find("main=\"out.mp4\""), std::string::npos) << list;
    EXPECT_NE(list.find("main=\"old.mp4\""), std::string::npos) << list;

    // The package alone: the loose files go once they are packed.
    f.settings.outputList.dialog1989LastFlag = 0;
    ASSERT_EQ(f.session->Run(true), 1) << f.job.FailureText();
    DrainDispatcher();
    EXPECT_EQ(UnpackedFiles(f.dir / "out.zip", f.dir / "unpacked again").size(), expected.size());
    EXPECT_FALSE(fs::exists(f.output));
    EXPECT_TRUE(fs::exists(f.dir / "old.mp4"));

    // A main file that is not there makes no package and is told.
    fs::remove(f.dir / "out.zip");
    f.session->Finish();
    DrainDispatcher();
    EXPECT_FALSE(fs::exists(f.dir / "out.zip"));
    ASSERT_FALSE(f.prompt.Questions().empty());
    EXPECT_TRUE(f.prompt.Questions().back().text.Contains("packed")) << f.prompt.Questions().back().text;
}

// A player whose project has annotations inside the range lists their script beside
// its page, before the production (as the wizard names the files) and after it, and
// writes it; one without any inside the range lists none and writes none.
TEST(Finishing, APlayerListsItsAnnotationsScriptWhenItWritesOne)
{
    for (const bool inside : {true, false}) {
        SCOPED_TRACE(inside ? "inside the range" : "outside the range");
        Finishing f(14, 50);
        auto element = std::make_unique<AnnotationElement>();
        element->time = Sec / 2;
        f.job.Renderer()->annotationElements.push_back(std::move(element));
        if (!inside) {
            f.settings.general.rangeStart = Sec;
            f.settings.general.rangeEnd = 2 * Sec;
        }
        OutputFileSet before;
        PrepareOutputFileSet(Text(f.output), &f.settings, &f.job, &before);
        before.RecomputeFiles();
        ASSERT_EQ(f.session->Run(true), 1) << f.job.FailureText();
        std::vector<wxString> after;
        f.session->fileSet->GetOutputFiles(&after);
        const auto lists = [](const std::vector<wxString>& files) {
            return std::find(files.begin(), files.end(), "out.annotations.js") != files.end();
        };
        EXPECT_EQ(lists(before.Files()), inside);
        EXPECT_EQ(lists(after), inside);
        EXPECT_EQ(fs::exists(f.dir / "out.annotations.js"), inside);
    }
}

} // namespace
