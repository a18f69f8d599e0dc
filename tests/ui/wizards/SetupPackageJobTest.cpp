// The set-up wizard's package job: what it asks of the engine for each source kind
// (a fake engine that records its calls), the player's parameter text, and runs of
// the real archive engine on small files, with progress, cancellation and failure.
#include <fstream>

#include <gtest/gtest.h>

#include "document/package/ModalProgressRun.h"
#include "platform/archive/ArchiveApi.h"
#include "resources/StringTable.h"
#include "tests/support/StoppedProgressRun.h"
#include "tests/support/TempDir.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "tests/support/PathText.h"
#include "ui/wizards/setup/SetupPackageJob.h"
#include "ui/wizards/setup/SetupPlayerOptionsText.h"

namespace {

class RecordingEngine : public SetupPackageEngine {
public:
    explicit RecordingEngine(std::vector<wxString>& calls, int result = ArchiveOk) : m_calls(calls), m_result(result) {}

    void SetOutputFile(const wxString& path) override { m_calls.push_back("output " + path); }
    void SetNumber(int slot, int value) override { m_calls.push_back(wxString::Format("number %d %d", slot, value)); }
    void SetText(int slot, const wxString& text) override { m_calls.push_back(wxString::Format("text %d ", slot) + text); }
    void SetPathSetting(const wxString& path) override { m_calls.push_back("path " + path); }
    void AddFile(const wxString& path) override { m_calls.push_back("add " + path); }
    void AddCommandEntry(const wxString& target, const wxString& parameters) override
    {
        // The separator is written even for empty parameters, so such a line ends in " | " and
        // expected lists must include it.
        m_calls.push_back("command " + target + " | " + parameters);
    }
    void SetIndexedText(int index, const wxString& text) override
    {
        m_calls.push_back(wxString::Format("indexed %d ", index) + text);
    }
    // Neither this call nor GetText is recorded, so they do not appear in the expected lists.
    void SetCallback(ArchiveCallback callback) override { m_callback = std::move(callback); }
    int Run() override
    {
        m_calls.push_back("run");
        // Progress is reported from inside Run, which gives the job the chance to call Cancel
        // before Run returns.
        for (int percent : {0, 50, 100})
            if (m_callback)
                m_callback(ArchiveEventProgress, ArchiveEventInfo{nullptr, percent, {}, 0});
        // The result is fixed on construction: a call to Cancel is recorded but does not change
        // it.
        return m_result;
    }
    // The text repeats its arguments, so a test can see in the message which kind and code the job
    // asked about.
    wxString GetText(int kind, int code) override { return wxString::Format("text of %d/%d", kind, code); }
    void Cancel() override { m_calls.push_back("cancel"); }

private:
    // The list belongs to the caller, because the job owns the engine and the lines are read after
    // the job has ended.
    std::vector<wxString>& m_calls;
    int m_result;
    ArchiveCallback m_callback;
};

// The calls that add files and commands, in order.
std::vector<wxString> Contents(const std::vector<wxString>& calls)
{
    std::vector<wxString> contents;
    for (const wxString& call : calls)
        if (call.StartsWith("add ") || call.StartsWith("command "))
            contents.push_back(call);
    return contents;
}

class SetupPackageJobTest : public WxServicesTest {
protected:
    // Fills in the companion, the related files and both further files whatever the kind, so a
    // test shows what each kind leaves out as well as what it takes. The recording engine opens
    // none of these paths.
    SetupPackageRequest Request(SetupSourceKind kind)
    {
        SetupPackageRequest request;
        request.kind = kind;
        request.source = "/m/talk.swf";
        request.packagePath = "/out/talk.fwx";
        request.companion = "/m/talk.html";
        // Two files, so that the order in which they are added can be seen.
        request.relatedFiles = {"/m/talk-config.xml", "/m/player.js"};
        request.firstExtra = "/m/notes.txt";
        request.secondExtra = "/m/notes.wmv";
        request.player.usePlayer = false;
        request.outputFolderText = "/work";
        request.dataFolder = "/data";
        return request;
    }
    std::vector<wxString> Run(const SetupPackageRequest& request, int result = ArchiveOk, bool* built = nullptr)
    {
        std::vector<wxString> calls;
        const bool ok = RunSetupPackageJob(request, [&](const char* name) {
            // Recorded before the engine exists, so the kind of engine asked for heads the list.
            calls.push_back(wxString("create ") + name);
            return std::make_unique<RecordingEngine>(calls, result);
        });
        if (built)
            *built = ok;
        return calls;
    }
};

} // namespace

TEST_F(SetupPackageJobTest, SetsUpTheEngineInItsOrder)
{
    SetupPackageRequest request = Request(SetupSourceKind::ScreenCodecOutput);
    request.source = "/m/shot.avi";
    bool built = false;
    const std::vector<wxString> calls = Run(request, ArchiveFinishedWithWarnings, &built);
    // The whole sequence is compared, so an added, missing or moved call fails. The request's
    // companion, related and further files do not appear, as this kind packs the source alone. The
    // indexed texts are set even when empty, and not in numeric order: 0 and 6 come before 3.
    const std::vector<wxString> expected = {
        "create zip", "output /out/talk.fwx", "number 1 0", "text 1 /work", "path /data/setup/package-info.txt",
        "number 2 1", "text 2 framewright set-up package", "number 3 2", "add /m/shot.avi",
        "command \"package:/shot.avi\" | ", "indexed 0 ", "indexed 6 ", "indexed 3 ", "indexed 4 ", "indexed 5 ",
        "indexed 7 ", "indexed 8 ", "indexed 9 ", "indexed 10 ", "indexed 11 ", "indexed 12 ", "run"};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(built) << "finished with warnings counts as built";
    EXPECT_TRUE(m_prompt.Questions().empty());
}

TEST_F(SetupPackageJobTest, AddsWhatBelongsWithEachKind)
{
    // Player output: the output, its page, the related files last to first; the page runs.
    EXPECT_EQ(Contents(Run(Request(SetupSourceKind::PlayerOutput))),
              (std::vector<wxString>{"add /m/talk.swf", "add /m/talk.html", "add /m/player.js",
                                     "add /m/talk-config.xml", "command \"package:/talk.html\" | "}));
    SetupPackageRequest page = Request(SetupSourceKind::PlayerOutput);
    // Without related files the page is still added and is still what the command opens.
    page.relatedFiles.clear();
    EXPECT_EQ(Contents(Run(page)), (std::vector<wxString>{"add /m/talk.swf", "add /m/talk.html",
                                                          "command \"package:/talk.html\" | "}));

    // Other file: the second further file only when asked for, even when filled in.
    SetupPackageRequest other = Request(SetupSourceKind::OtherFile);
    // The source is packed, but the command opens the first further file: notes.txt, not
    // notes.doc.
    other.source = "/m/notes.doc";
    EXPECT_EQ(Contents(Run(other)), (std::vector<wxString>{"add /m/notes.doc", "add /m/notes.txt",
                                                           "command \"package:/notes.txt\" | "}));
    // The second further file is just packed; the command stays the same.
    other.includeSecond = true;
    EXPECT_EQ(Contents(Run(other)), (std::vector<wxString>{"add /m/notes.doc", "add /m/notes.txt",
                                                           "add /m/notes.wmv", "command \"package:/notes.txt\" | "}));

    // Screen video without the player but with the extra file: two commands, the extra file's first.
    SetupPackageRequest screen = Request(SetupSourceKind::ScreenVideo);
    screen.source = "/m/shot.avi";
    // The extra file comes from the data folder, not from beside the video, and its command is the
    // bare name, without quotes or the package:/ prefix.
    screen.addExtraFile = true;
    EXPECT_EQ(Contents(Run(screen)),
              (std::vector<wxString>{"add /m/shot.avi", "add /data/setup/screen-codec.txt", "command screen-codec.txt | ",
                                     "command \"package:/shot.avi\" | "}));

    // Any video with the player: the player file and its parameters; no extra file then.
    screen.player.usePlayer = true;
    // Index 0 is option 1, which turns autostart=0 into autostart=1.
    screen.player.option[0] = true;
    screen.kind = SetupSourceKind::OtherVideo;
    EXPECT_EQ(Contents(Run(screen)),
              (std::vector<wxString>{"add /m/shot.avi", "add /data/setup/package-player.html",
                                     "command package:/package-player.html | autostart=1;file=\"shot.avi\""}));
}

TEST_F(SetupPackageJobTest, PlayerTextFollowsTheOptionOrder)
{
    SetupPlayerOptions player;
    // With everything off, just the autostart and file entries are written; the other options
    // leave no entry.
    EXPECT_EQ(BuildPlayerOptionsText(player, "a.avi"), "autostart=0;file=\"a.avi\"") << "option 1 always speaks";
    // Options are numbered from 1 but stored from index 0. Option 2 is left out because it would
    // override 3 and 4.
    for (int number : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
        player.option[static_cast<size_t>(number - 1)] = true;
    // Red is in the lowest byte: 0x01, 0x0A and 0x30 read upwards give background=1,10,48.
    player.colour = 0x00300A01; // red 1, green 10, blue 48
    // Eleven options are on but ten entries precede the file name, so options and entries do not
    // match one to one.
    EXPECT_EQ(BuildPlayerOptionsText(player, "a.avi"),
              "autostart=1;rewind=1;controls=none;fullscreen=1;mute=1;captions=1;chapters=1;scale=fit;keyboard=0;"
              "background=1,10,48;file=\"a.avi\"");
    player.option[1] = true; // option 2 wins over 3 and 4
    // loop=1 now stands where rewind=1 stood, with the options set before still on.
    EXPECT_TRUE(BuildPlayerOptionsText(player, "a.avi").StartsWith("autostart=1;loop=1;controls=none;"));
    // A name cannot close the quoted value or add a parameter.
    EXPECT_EQ(BuildPlayerOptionsText(SetupPlayerOptions{}, "a\";autostart=1;\\.avi"),
              "autostart=0;file=\"a\\\";autostart=1;\\\\.avi\"");
}

TEST_F(SetupPackageJobTest, FailuresAreReportedAndCancelStopsTheEngine)
{
    // Starts as true, so the first EXPECT_FALSE(built) shows that the job's result was really
    // passed on.
    bool built = true;
    std::vector<wxString> calls;
    // The factory returns no engine: the job must report that and return false rather than use the
    // null pointer.
    EXPECT_FALSE(RunSetupPackageJob(Request(SetupSourceKind::OtherFile), [](const char*) { return nullptr; }));
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_EQ(m_prompt.Questions()[0].text, LoadResourceString(195));

    Run(Request(SetupSourceKind::OtherFile), ArchiveWriteFailed, &built);
    EXPECT_FALSE(built);
    ASSERT_EQ(m_prompt.Questions().size(), 2u);
    EXPECT_TRUE(m_prompt.Questions()[1].text.Contains(wxString::Format("%d", int(ArchiveWriteFailed))));
    // The message carries the engine's own text, asked for with kind 0 and the code that Run
    // returned.
    EXPECT_TRUE(m_prompt.Questions()[1].text.Contains(wxString::Format("text of 0/%d", int(ArchiveWriteFailed))));

    Run(Request(SetupSourceKind::OtherFile), ArchiveCancelled, &built);
    EXPECT_FALSE(built);
    EXPECT_EQ(m_prompt.Questions().size(), 2u) << "a cancelled run is not reported";

    // The user's stop reaches the engine at its next progress event.
    SetModalProgressRunFactory([] { return std::make_unique<StoppedProgressRun>(); });
    // The recording engine would return ArchiveCancelled either way; the proof is the "cancel"
    // line, recorded while Run is reporting progress.
    calls = Run(Request(SetupSourceKind::OtherFile), ArchiveCancelled, &built);
    // An empty factory brings back the normal progress run; otherwise later tests would be stopped
    // as well.
    SetModalProgressRunFactory({});
    EXPECT_NE(std::find(calls.begin(), calls.end(), wxString("cancel")), calls.end());
}

TEST_F(SetupPackageJobTest, TheArchiveEngineWritesAPackageTheReaderLists)
{
    TempDir dir;
    SetupPackageRequest request;
    request.kind = SetupSourceKind::OtherFile;
    request.source = PathText(dir.MakeFile("media/notes.doc", "the notes"));
    request.firstExtra = PathText(dir.MakeFile("media/notes.txt", "read me"));
    request.packagePath = PathText(dir / "notes.fwx");
    request.dataFolder = PathText(dir / "data");
    // The job gives the engine setup/package-info.txt under the data folder, so the real engine
    // needs the file there; it turns up in the package listing below.
    dir.MakeFile("data/setup/package-info.txt", "about");
    // The run's display once it has ended: its title and the progress the engine reported.
    static ProgressDisplay shown;
    class WatchedRun : public ModalProgressRun {
    public:
        ProgressTaskList& Tasks() override { return m_inner->Tasks(); }
        void RunModal() override
        {
            m_inner->RunModal();
            // Copied after the inner run has returned, since the job owns the run and its task
            // list is gone once the job lets go of it.
            shown = m_inner->Tasks().CurrentDisplay();
        }

    private:
        std::unique_ptr<ModalProgressRun> m_inner = [] {
            // The factory is cleared before the inner run is created; otherwise
            // CreateModalProgressRun would make another WatchedRun, and so on without end.
            SetModalProgressRunFactory({});
            return CreateModalProgressRun();
        }();
    };
    SetModalProgressRunFactory([] { return std::make_unique<WatchedRun>(); });
    ASSERT_TRUE(RunSetupPackageJob(request, CreateArchiveSetupPackageEngine));
    SetModalProgressRunFactory({});
    EXPECT_TRUE(m_prompt.Questions().empty());
    EXPECT_EQ(shown.title, LoadResourceString(192));
    EXPECT_DOUBLE_EQ(shown.overallPercent, 100.0);
    EXPECT_TRUE(shown.detailLine.Contains("100")) << shown.detailLine;

    ArchiveHandle reader = ArchiveCreate(ArchiveEngine::ZipEngineName);
    ArchiveSetPath(reader, request.packagePath);
    ArchiveListing listing;
    ASSERT_EQ(ArchiveOpenEntries(reader, listing), ArchiveOk);
    std::vector<wxString> names;
    PackageEntryInfo info;
    // An empty listing makes ArchiveFirstEntry return false, so the loop body is skipped and names
    // stays empty.
    for (bool more = ArchiveFirstEntry(listing, info); more; more = ArchiveNextEntry(listing, info))
        names.push_back(info.name);
    ArchiveCloseEntries(listing);
    // Sorted because the order of entries in the package is not what is checked here.
    std::sort(names.begin(), names.end());
    // Entries carry the file name without its folder, so media/notes.doc is listed as notes.doc.
    // package.commands holds what the job passed as command entries.
    EXPECT_EQ(names, (std::vector<wxString>{"notes.doc", "notes.txt", "package-info.txt", "package.commands"}));

    // Unpacked, the command entry names the file the package opens.
    ArchiveSetExtractFolder(reader, PathText(dir / "unpacked"));
    EXPECT_EQ(ArchiveExtract(reader), ArchiveOk);
    ArchiveDestroy(reader);
    std::ifstream commands(dir / "unpacked" / "package.commands");
    std::string line;
    std::getline(commands, line);
    // A line is the quoted target, a tab and the parameters, which are empty here, so it ends with
    // the tab.
    EXPECT_EQ(line, "\"package:/notes.txt\"\t");

    // A cancelled run leaves the earlier package as it was, and nothing beside it.
    const auto before = std::filesystem::file_size(dir / "notes.fwx");
    // The request now names different content, so a package written over the old one would show in
    // its size. The new file goes into media and does not add to the count below.
    request.firstExtra = PathText(dir.MakeFile("media/longer.txt", std::string(100000, 'x')));
    SetModalProgressRunFactory([] { return std::make_unique<StoppedProgressRun>(); });
    EXPECT_FALSE(RunSetupPackageJob(request, CreateArchiveSetupPackageEngine));
    SetModalProgressRunFactory({});
    EXPECT_EQ(std::filesystem::file_size(dir / "notes.fwx"), before);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        ++files;
    // The iterator does not enter subfolders, so it counts three folders and one package; a partly
    // written file left beside the package would make it 5.
    EXPECT_EQ(files, 4) << "media, data, unpacked and the package";
}
