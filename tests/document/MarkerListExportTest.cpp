/*
 * Exports timeline markers to a markup file and reads it back to check which markers are chosen,
 * how their times are written and how a failed write is reported. FakeMarkers supplies the
 * markers, ExportMarkerList writes the file, and the fixture's Read parses the bytes into name and
 * time pairs. Prompts are inspected through m_prompt of the shared test environment. The last test
 * covers a separate look-up, that of the registered component folder.
 */
#include "document/output/MarkerListExport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <utility>

#include "document/markup/MarkupDocument.h"
#include "document/output/OutputNaming.h"
#include "model/markers/TimelineMarker.h"
#include "model/markers/TimelineMarkers.h"
#include "tests/document/OutputTestEnvironment.h"

namespace {

// In-memory marker list that owns its markers. Only Add, the count and GetMarkerAt carry data; the
// remaining overrides return fixed answers that satisfy the interface.
class FakeMarkers : public TimelineMarkers {
public:
    // Whatever the interface answers for a removal; the export never removes.
    using RemoveResult = decltype(std::declval<TimelineMarkers&>().RemoveMarkerAt(0));

    void Add(const wxString& name, int64_t time)
    {
        auto marker = std::make_unique<TimelineMarker>();
        marker->name = name;
        marker->time = time;
        m_markers.push_back(std::move(marker));
    }
    int GetMarkerCount() const override { return static_cast<int>(m_markers.size()); }
    // The pointer stays owned by the list, and an index out of range throws instead of returning
    // null.
    TimelineMarker* GetMarkerAt(int index) const override { return m_markers.at(index).get(); }
    TimelineMarker* FindMarker(int) const override { return nullptr; }
    RemoveResult RemoveMarkerAt(int) override { return RemoveResult(); }
    void MapRange(int64_t*, int64_t*) const override {}
    int64_t GetDuration() const override { return 0; }
    int FindItemAtTime(int, int64_t) const override { return -1; }
    int FindItemAtOrEndingAt(int64_t, int) const override { return -1; }

private:
    std::vector<std::unique_ptr<TimelineMarker>> m_markers;
};

using Markers = std::vector<std::pair<wxString, wxString>>;

class MarkerListExportTest : public OutputTestEnvironment {
protected:
    std::string Bytes(const std::filesystem::path& path)
    {
        // Binary mode keeps the bytes as stored, without line-end conversion; a file that can't be
        // opened gives an empty string.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    Markers Read(const std::filesystem::path& path)
    {
        const MarkupDocument document = MarkupDocument::ConstructFromText(Bytes(path));
        Markers markers;
        MarkupDocument marker;
        int cursor = 0;
        // FindChild moves the cursor past each marker it finds, which is what ends the loop.
        while (document.FindChild("Marker", marker, cursor)) {
            wxString name, time;
            // One cursor serves both reads, so Name has to come before Time within a marker.
            int inner = 0;
            marker.ReadText("Name", name, inner);
            marker.ReadText("Time", time, inner);
            markers.emplace_back(name, time);
        }
        return markers;
    }

    FakeMarkers m_markers;
};

TEST_F(MarkerListExportTest, MarkersInsideTheRangeWithTimesFromItsStart)
{
    const wxString unicodeName = wxString::FromUTF8("Kapitel \xC3\xA9 <eins> & \xE2\x9C\x93");
    m_markers.Add("before", 10'000'000);
    m_markers.Add("at start", 20'000'000);
    m_markers.Add(unicodeName, 25'000'000);
    m_markers.Add("at end", 40'000'000);
    m_markers.Add("after", 40'000'001);
    const std::filesystem::path path = m_home / "markers.xml";

    // Both ends of the range are included, and 10,000,000 units make a second: 25,000,000 -
    // 20,000,000 = 5,000,000 gives "0.500". The marker at 40,000,001 is one unit too late.
    ASSERT_TRUE(ExportMarkerList(m_markers, Text(path), 20'000'000, 40'000'000));
    EXPECT_EQ(Read(path), (Markers{{"at start", "0.000"}, {unicodeName, "0.500"}, {"at end", "2.000"}}));
    // Other programs read the file as UTF-8.
    EXPECT_NE(Bytes(path).find("Kapitel \xC3\xA9"), std::string::npos);
    EXPECT_NE(Bytes(path).find("encoding=\"UTF-8\""), std::string::npos);

    // Unset range: every marker at its absolute time.
    ASSERT_TRUE(ExportMarkerList(m_markers, Text(path), -1, 40'000'000));
    // With a start of -1 the end has no effect either: the marker at 40,000,001 is among the five.
    EXPECT_EQ(Read(path).size(), 5u);
    EXPECT_EQ(Read(path)[0], (std::pair<wxString, wxString>{"before", "1.000"}));
    EXPECT_TRUE(m_prompt.Questions().empty());
}

TEST_F(MarkerListExportTest, UnwritableFileIsTold)
{
    m_markers.Add("one", 0);
    // The folder "missing" is never created, so the file can't be opened for writing.
    const std::filesystem::path missingFolder = m_home / "missing" / "markers.xml";
    EXPECT_FALSE(ExportMarkerList(m_markers, Text(missingFolder), -1, -1));
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_TRUE(m_prompt.Questions()[0].text.Contains("markers.xml"));
    // The style combines several settings in one number; the mask isolates the icon part.
    EXPECT_EQ(m_prompt.Questions()[0].style & PromptIconMask, PromptIconError);
}

TEST_F(MarkerListExportTest, ComponentFolderNeedsItsConfirmingFile)
{
    wxString folder;
    EXPECT_FALSE(FindRegisteredComponentFolder(&folder));
    const std::filesystem::path component = m_home / "component";
    GetProfile().WriteString(kComponentsSection, kComponentFolderEntry, Text(component));
    std::filesystem::create_directories(component);
    // The entry and the folder both exist by now, yet the folder only counts once the confirming
    // file is in it.
    EXPECT_FALSE(FindRegisteredComponentFolder(&folder));
    WriteFile(component / kComponentConfirmFile, "");
    EXPECT_TRUE(FindRegisteredComponentFolder(&folder));
    // The entry was stored without a trailing slash; the look-up adds it.
    EXPECT_EQ(folder, Text(component) + "/");
}

} // namespace
