// What a project file keeps beside the timeline, with the program's own renderer: the
// dimensions from the settings host, the production information texts of the output
// group the renderer was given, the renderer option, captions and the media search
// lists, the timeline's layout; and what a load does afterwards with changed media and
// older projects.
#include "document/DocumentIds.h"
#include "document/markup/MarkupFiles.h"
#include "document/settings/ProductionSettings.h"
#include "document/project/ProjectDocument.h"
#include "document/project/ProjectDocumentListener.h"
#include "document/project/ProjectFormat.h"
#include "document/project/ProjectProperties.h"
#include "document/project/ProjectSettingsHost.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "playback/renderer/TimelineRendererFactory.h"
#include "resources/StringTable.h"
#include "tests/support/TempDir.h"
#include "tests/document/RealRendererTest.h"

#include <algorithm>

#include <wx/datetime.h>

#include <gtest/gtest.h>

namespace {

// Hands out a pointer it does not own, null until a test sets it, so the settings must outlive the
// saves that use the host.
struct SettingsHost : ProjectSettingsHost {
    ProductionSettings* settings = nullptr;
    ProductionSettings* GetProjectSettings() override { return settings; }
};

// A host with a timeline: it hands over a layout to keep and records what comes back.
struct LayoutHost : SettingsHost {
    MarkupDocument layout;
    std::vector<MarkupDocument> restored;
    bool SavePaneLayout(MarkupDocument* out) override
    {
        *out = layout;
        return true;
    }
    void RestorePaneLayout(const MarkupDocument& read) override { restored.push_back(read); }
};

// Adds 1 for the value 0 and 100 for another value, so a single number checks both: one correct
// call gives 1, while one wrong call more would give 101.
struct CountingListener : ProjectDocumentListener {
    int calls = 0;
    void OnMediaSegmentItem(int value) override { calls += value == 0 ? 1 : 100; }
};

class ProjectFileRoundTripTest : public RealRendererTest {
protected:
    wxString PathOf(const char* name) const { return wxString::FromUTF8((m_folder / name).string()); }
    // A media file of the projects: a real file, so that opening a project finds it.
    wxString MediaPath(const char* name) const
    {
        return wxString::FromUTF8(m_folder.MakeFile(std::string("media/") + name).string());
    }

    TempDir m_folder;
};

// Adds a bare item one second long, with no segments. Ids count up from 0 in the order of the
// calls, which the tests rely on when they look items up by number.
void AddItem(TimelineModel& model, int stream, int64_t start, const wxString& path)
{
    auto item = std::make_unique<TimelineItem>();
    item->stream = stream;
    item->start = start;
    item->end = start + 10'000'000LL;
    item->path = path;
    model.InsertItem(std::move(item));
}

// Gives the first entry with the key, or null when there is none. The pointer leads into the list
// itself, so it must not be used after the list has changed.
const PropertyValue* FindKey(const PropertyValueList& list, int key)
{
    const auto& entries = list.Entries();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const PropertyValue& e) { return e.key == key; });
    return found == entries.end() ? nullptr : &*found;
}

// Uses the program's own date format from the string table, so the expected text follows that
// format if it is changed.
wxString Today()
{
    return wxDateTime::Now().Format(LoadResourceString(IDS_PROJECT_DATE_FORMAT));
}

} // namespace

TEST_F(ProjectFileRoundTripTest, SettingsPropertiesCaptionsPathsAndRendererOptionSurviveSaveAndOpen)
{
    ProductionSettings written;
    written.dimensions.name = wxT("Wide");
    written.dimensions.width = 1280;
    written.dimensions.height = 720;
    written.dimensions.gatherMode = 1;
    written.dimensions.isCustom = 0;
    written.dimensions.confirmed = 5;
    written.dimensions.projectFolder = wxT("/projects/wide");
    written.dimensions.presetIndex = 2;
    written.dimensions.mode = 1;
    // The third value decides what is saved: entries with 0 travel with the project, and the one
    // with 1 stays with the program. Key 14 must therefore be missing after the opening, while 1
    // and 8 arrive.
    written.output.format.valueList.Entries() = {
        {1, wxT("My film"), 0}, {14, wxT("not kept with the project"), 1}, {8, wxT("2024-03-05"), 0}};
    SettingsHost host;
    host.settings = &written;

    ProjectDocument document;
    document.SetSettingsHost(&host);
    TimelineModel& model = *document.GetModel();
    RendererSurface& renderer = *model.GetRenderer();
    renderer.outputSettingsBlock = &written.output; // as a load with these settings leaves it
    AddItem(model, 0, 0, MediaPath("a.mp4"));
    AddItem(model, 2, 0, MediaPath("b.wav"));
    CaptionRecord first(&model), second(&model);
    first.time = 1'000'000;
    // The angle brackets and the ampersand have a meaning in markup and the last letter is not
    // ASCII, so this text survives only if writing and reading both treat them properly.
    first.text = wxT("Hello <world> & \u00e9");
    second.time = 30'000'000;
    second.text = wxT("Bye");
    model.AddCaption(first);
    model.AddCaption(second);
    model.SetRendererOption(7);
    model.AddReplacedPath(wxT("/old/a.avi"), wxT("/media/a.avi"));
    model.AddSearchFolder(wxT("/media/extra"));
    const wxString path = PathOf("full.fwp");
    ASSERT_TRUE(document.SaveToFile(path, true, nullptr, true, false));

    ProductionSettings read;
    // The first entry stays whatever its flag; a stale entry of an earlier file goes,
    // the program's own entries stay.
    read.output.format.valueList.Entries() = {
        {3, wxT("first stays"), 0}, {2, wxT("from an earlier file"), 0}, {15, wxT("/program/out"), 1}};
    ProjectDocument reopened;
    ASSERT_TRUE(reopened.OpenFile(path, &read, {.fullLoad = true, .queueReflow = false}));
    EXPECT_EQ(read.dimensions, written.dimensions);
    EXPECT_EQ(read.output.format.currentWidth, 1280) << "the stored size becomes the output size";

    // The list held the keys 3, 2 and 15 before the opening. Key 3 stays as the first entry, 2
    // goes because its flag is 0, 15 stays because its flag is 1, and 1 and 8 come from the file.
    const PropertyValueList& properties = read.output.format.valueList;
    ASSERT_NE(FindKey(properties, 1), nullptr);
    EXPECT_EQ(FindKey(properties, 1)->text, wxT("My film"));
    ASSERT_NE(FindKey(properties, 8), nullptr);
    EXPECT_EQ(FindKey(properties, 8)->text, wxT("2024-03-05"));
    EXPECT_EQ(FindKey(properties, 14), nullptr) << "entries that stay with the program are not written";
    EXPECT_EQ(FindKey(properties, 2), nullptr);
    ASSERT_NE(FindKey(properties, 3), nullptr);
    ASSERT_NE(FindKey(properties, 15), nullptr);
    EXPECT_EQ(FindKey(properties, 15)->text, wxT("/program/out"));

    TimelineModel& loaded = *reopened.GetModel();
    const RendererSurface& loadedRenderer = *loaded.GetRenderer();
    // The renderer points into the settings passed to OpenFile and holds no copy, so those
    // settings have to live as long as the renderer may use them.
    EXPECT_EQ(loadedRenderer.outputSettingsBlock, &read.output);
    EXPECT_EQ(loadedRenderer.outputTypeWord, &read.output.format.outputType);
    EXPECT_EQ(loadedRenderer.secondSavedValue, 7);
    ASSERT_EQ(loaded.GetCaptionCount(), 2);
    for (int index = 0; index < 2; ++index) {
        EXPECT_EQ(loaded.GetCaptionAt(index)->time, model.GetCaptionAt(index)->time);
        EXPECT_EQ(loaded.GetCaptionAt(index)->text, model.GetCaptionAt(index)->text);
    }
    EXPECT_EQ(loaded.GetReplacedPaths(), model.GetReplacedPaths());
    EXPECT_EQ(loaded.GetReplacementPaths(), model.GetReplacementPaths());
    const std::vector<wxString>& folders = loaded.GetSearchFolders();
    ASSERT_EQ(folders.size(), 2u) << "the project's folder, then the stored one";
    EXPECT_TRUE(folders[1].StartsWith(wxT("/media/extra")));

    // Saved again, the project writes what it read.
    const wxString again = PathOf("again.fwp");
    // The reopened document has no settings host until now; opening took its settings as an
    // argument, but saving asks the host for them.
    reopened.SetSettingsHost(&host);
    ASSERT_TRUE(reopened.SaveToFile(again, true, nullptr, true, false));
    ProductionSettings readAgain;
    ProjectDocument third;
    ASSERT_TRUE(third.OpenFile(again, &readAgain, {.fullLoad = true, .queueReflow = false}));
    // Opening adds the project's own folder to the search folders. Both files lie in the same
    // folder and the second already lists it, so the count stays at 2 instead of growing with each
    // save and opening.
    EXPECT_EQ(third.GetModel()->GetSearchFolders().size(), 2u) << "folders are not repeated";
    EXPECT_EQ(third.GetModel()->GetRenderer()->secondSavedValue, 7);
}

TEST_F(ProjectFileRoundTripTest, ProjectDateIsKeptWhenItReadsAsADateElseToday)
{
    struct Case {
        const char* stored;
        wxString expected;
    };
    const Case cases[] = {{"2024-03-05", wxT("2024-03-05")}, {"no date at all", Today()}, {"", Today()}};
    for (const Case& entry : cases) {
        OutputFormatRecord format;
        // Works on an empty record, so the date found afterwards can come only from this call. A
        // text that is no date and an empty one both give today's date.
        ProjectProperties::Apply(format, {{8, wxString::FromUTF8(entry.stored), 0}});
        const PropertyValue* date = FindKey(format.valueList, 8);
        ASSERT_NE(date, nullptr) << entry.stored;
        EXPECT_EQ(date->text, entry.expected) << entry.stored;
    }
}

TEST_F(ProjectFileRoundTripTest, ChangedMediaAreTakenOutAndNamed)
{
    // Records as a file lists them: the first stream-2 item, one past the stream's end,
    // and one whose path is not absolute (passed over without a word).
    wxString changed = wxT("<e n=\"changedMedia\">");
    const struct {
        int index;
        const char* path;
    } records[] = {{0, "/gone/one.wav"}, {5, "/gone/five.wav"}, {1, "../two.wav"}};
    // Builds the markup by hand, since no save here produces such records. The stream is 2 in
    // each; the index counts within that stream, so 5 lies past the end of the two items used
    // below.
    for (const auto& record : records) {
        changed += wxString::Format(wxT("<e n=\"changed\"><v n=\"stream\" t=\"2\">2</v><v n=\"index\" t=\"2\">%d</v>"
                                        "<v n=\"start\" t=\"17\">0</v><v n=\"end\" t=\"17\">10000000</v>"
                                        "<v n=\"path\" t=\"1\">%s</v></e>"),
                                    record.index, record.path);
    }
    changed += wxT("</e>");
    const MarkupDocument element = MarkupDocument::FromText(changed);
    // Collects the named files in the order in which they were told, starting at the question
    // number given, so that messages from earlier rounds are not counted again.
    auto namedMedia = [&](size_t from) {
        std::vector<wxString> named;
        for (size_t index = from; index < m_prompt.Questions().size(); ++index) {
            for (const char* path : {"/gone/one.wav", "/gone/five.wav", "../two.wav"}) {
                if (m_prompt.Questions()[index].text == FormatResourceString(IDS_CHANGED_MEDIA_REINSERTED, path))
                    named.push_back(path);
            }
        }
        return named;
    };
    const std::vector<wxString> expectedNames = {wxT("/gone/one.wav"), wxT("/gone/five.wav")};

    struct Case {
        float version;
        size_t itemsLeft; // the first record's file cannot be read, so it is not put back
    };
    // From 2.0 on, the item at index 0 is taken out and one of the two is left. At 1.5 both stay,
    // though the same two files are named.
    for (const Case& entry : {Case{3.0f, 1u}, Case{2.0f, 1u}, Case{1.5f, 2u}}) {
        ProjectDocument document;
        AddItem(*document.GetModel(), 2, 0, wxT("/media/one.wav"));
        AddItem(*document.GetModel(), 2, 10'000'000, wxT("/media/two.wav"));
        const size_t asked = m_prompt.Questions().size();
        EXPECT_TRUE(document.RefreshChangedMedia(entry.version, 0, &element));
        EXPECT_EQ(namedMedia(asked), expectedNames) << entry.version;
        EXPECT_EQ(document.GetModel()->GetItemMap().size(), entry.itemsLeft) << entry.version;
    }

    // A load asked to refresh changed media does so once the project is in place.
    ProjectDocument source;
    AddItem(*source.GetModel(), 2, 0, MediaPath("one.wav"));
    MarkupDocument tree;
    ASSERT_TRUE(source.WriteTree(&tree, {.writeMediaList = false, .includeRendererRecords = false}));
    wxString text = tree.Text();
    // Cuts the text at its last closing tag, which belongs to the root, and puts the records in
    // front of a new one. They become a child of the root beside the project's other elements.
    text = text.Left(text.rfind(wxT("</e>"))) + changed + wxT("\n</e>");
    ProjectDocument loaded;
    const size_t asked = m_prompt.Questions().size();
    ASSERT_EQ(loaded.LoadFromTree(MarkupDocument::FromText(text), nullptr,
                                  {.queueReflow = false, .refreshChangedMedia = true}),
              S_OK);
    EXPECT_EQ(namedMedia(asked), expectedNames);
    // The project's single clip is the one at index 0. It is taken out, and its replacement cannot
    // be read, so nothing is left.
    EXPECT_TRUE(loaded.GetModel()->GetItemMap().empty());
}

TEST_F(ProjectFileRoundTripTest, OwnerHearsOfMediaSegmentClipsWhileStreamOneFollowsTheVideo)
{
    ProjectDocument document;
    CountingListener listener;
    document.SetOwnerListener(&listener);
    TimelineModel& model = *document.GetModel();
    AddItem(model, 0, 0, wxT("/media/a.avi"));
    AddItem(model, 0, 10'000'000, wxT("/media/b.avi"));
    AddItem(model, 2, 0, wxT("/media/c.wav"));
    // One clip in stream 0 and one in stream 2 get the same kind of segment, while clip 1 gets
    // none. This tells whether the notice depends on the stream and not on the segment alone.
    for (int id : {0, 2})
        model.GetItemMap().Find(id)->segments.push_back(
            std::make_unique<MediaSegment>(0, 1000, wxT("/media/seg.wav"), 0, 1000));
    // The same clips are tried with the switch off and then on, so the switch is the one thing
    // that can make the difference between no call and one.
    model.SetStream1AsVideo(false);
    document.NotifySegmentType4(&model);
    EXPECT_EQ(listener.calls, 0);
    model.SetStream1AsVideo(true);
    document.NotifySegmentType4(&model);
    EXPECT_EQ(listener.calls, 1) << "once for the main-video clip, not for the audio one";
}

TEST_F(ProjectFileRoundTripTest, NotesTravelWithTheProjectAndOnlyAProjectWithNotesWritesThem)
{
    ProjectDocument document;
    const wxString plain = PathOf("plain.fwp");
    ASSERT_TRUE(document.SaveToFile(plain, false, nullptr, false, false));
    wxString text;
    ASSERT_TRUE(ReadFileText(plain, text));
    EXPECT_FALSE(text.Contains(ProjectFormat::NoteListElement));

    // The second note has no body and equal times, so an empty text must come back as a note of
    // its own and not be dropped.
    document.Notes() = {{"Intro", "Cut the first second", 100, 200}, {"Music", "", 300, 300}};
    const wxString path = PathOf("notes.fwp");
    ASSERT_TRUE(document.SaveToFile(path, false, nullptr, false, false));
    ProjectDocument reopened;
    ProductionSettings settings;
    ASSERT_TRUE(reopened.OpenFile(path, &settings, {.fullLoad = true}));
    ASSERT_EQ(reopened.Notes().size(), 2u);
    EXPECT_EQ(reopened.Notes()[0].firstText, "Intro");
    EXPECT_EQ(reopened.Notes()[0].secondText, "Cut the first second");
    EXPECT_EQ(reopened.Notes()[0].created, 100);
    EXPECT_EQ(reopened.Notes()[1].changed, 300);
    // Notes belong to one project, so starting a new one must not carry them over.
    reopened.StartNew();
    EXPECT_TRUE(reopened.Notes().empty());
}

// A clip saved at another speed while its length was still its media's opens at the
// length that plays it at that speed, its sound with it and the next clip moved up; a
// clip saved at its speed's length opens as it was.
TEST_F(ProjectFileRoundTripTest, ClipsSavedAtTheirMediasLengthOpenAtTheirSpeedsLength)
{
    constexpr int64_t Sec = 10'000'000;
    ProjectDocument source;
    TimelineModel& model = *source.GetModel();
    const wxString path = MediaPath("a.mp4");
    // Builds three video clips of 10 seconds in a row, ids 0, 2 and 4. The first two have their
    // sound in stream 1, ids 1 and 3.
    for (const auto& [stream, start] : {std::pair{0, int64_t{0}}, std::pair{1, int64_t{0}}, std::pair{0, 10 * Sec},
                                       std::pair{1, 10 * Sec}, std::pair{0, 20 * Sec}}) {
        AddItem(model, stream, start, path);
        // The item just added has the highest id, which is the number of items less one, as ids
        // start at 0 and none has been taken out.
        TimelineItem& item = *model.GetItemMap().Find(static_cast<int>(model.GetItemMap().size()) - 1);
        item.end = start + 10 * Sec;
        item.mediaOut = 10 * Sec;
        item.hasAudio = stream == 1;
        // Ties a sound to the clip added just before it: for id 1 the map holds 2 items, and 2 - 2
        // = 0; for id 3 it holds 4, which gives 2. Clips without a partner get -1.
        item.lane = stream == 1 ? static_cast<int>(model.GetItemMap().size()) - 2 : -1;
        item.reference = static_cast<int>(start / (10 * Sec));
    }
    model.GetItemMap().Find(0)->speed = 2.0;              // saved before lengths followed speeds
    model.GetItemMap().Find(4)->speed = 0.5;              // saved at its speed's length:
    model.GetItemMap().Find(4)->mediaOut = 5 * Sec;       // 5 s of media over 10 s
    MarkupDocument tree;
    ASSERT_TRUE(source.WriteTree(&tree, {.writeMediaList = false, .includeRendererRecords = false}));

    ProjectDocument loaded;
    ASSERT_EQ(loaded.LoadFromTree(tree, nullptr, {.queueReflow = false}), S_OK);
    const ItemMap& items = loaded.GetModel()->GetItemMap();
    // Clip 0 plays 10 seconds of media at speed 2, so it shrinks to 5, and its sound with it. What
    // follows moves up by 5 seconds. Clip 4 plays 5 seconds at speed 0.5, which already takes 10,
    // so it keeps its length and only moves from 20 to 15.
    const std::pair<int64_t, int64_t> expected[] = {
        {0, 5 * Sec}, {0, 5 * Sec}, {5 * Sec, 15 * Sec}, {5 * Sec, 15 * Sec}, {15 * Sec, 25 * Sec}};
    for (int id = 0; id < 5; ++id) {
        EXPECT_EQ(items.Find(id)->start, expected[id].first) << id;
        EXPECT_EQ(items.Find(id)->end, expected[id].second) << id;
    }
    // Speed 2 was set on clip 0 alone before saving, so the sound can have it only from the load.
    EXPECT_EQ(items.Find(1)->speed, 2.0) << "the sound plays at its clip's speed";
}

TEST_F(ProjectFileRoundTripTest, TheTimelinesLayoutTravelsWithTheProjectAndComesBackOnce)
{
    LayoutHost writer;
    writer.layout.WriteValue(wxT("TrackShown8"), MarkupValueType::Int32, 1);
    ProjectDocument document;
    document.SetSettingsHost(&writer);
    const wxString path = PathOf("layout.fwp");
    ASSERT_TRUE(document.SaveToFile(path, false, nullptr, false, false));
    // Written without a timeline: an empty layout.
    const wxString bare = PathOf("bare.fwp");
    // This document has no settings host, so there is nobody to ask for a layout when it is saved.
    ASSERT_TRUE(ProjectDocument().SaveToFile(bare, false, nullptr, false, false));

    LayoutHost reader;
    ProjectDocument reopened;
    reopened.SetSettingsHost(&reader);
    ProductionSettings settings;
    ASSERT_TRUE(reopened.OpenFile(path, &settings, {.fullLoad = true}));
    EXPECT_TRUE(reader.restored.empty()) << "the panes show the project first";
    // Opening only keeps the layout ready; this separate call hands it to the host, so the caller
    // decides when the panes are prepared for it. The second call below finds nothing left to hand
    // over.
    reopened.RestorePaneState();
    ASSERT_EQ(reader.restored.size(), 1u);
    int32_t shown = 0;
    int cursor = 0;
    EXPECT_TRUE(reader.restored[0].ReadValue(wxT("TrackShown8"), shown, cursor, MarkupValueType::Int32));
    EXPECT_EQ(shown, 1);
    reopened.RestorePaneState();
    EXPECT_EQ(reader.restored.size(), 1u) << "handed over once";

    ASSERT_TRUE(reopened.OpenFile(bare, &settings, {.fullLoad = true}));
    // The count must stay at 1: an empty layout is not passed on, and the one from the project
    // opened before must not come back either.
    reopened.RestorePaneState();
    EXPECT_EQ(reader.restored.size(), 1u) << "a project without a layout leaves the rows as they are";
}
