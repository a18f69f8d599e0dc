/*
 * Checks how two production texts are compared and how a production record becomes column text.
 * The comparison half runs DifferingValueRanges in both directions, since its ranges index into
 * the first argument. The column half fills one record, reads text and sort key for a set of
 * captions, then changes the same record step by step for the special cases, so the order of those
 * steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "production/history/HistoryColumns.h"
#include "production/history/HistoryIds.h"
#include "production/history/HistoryTexts.h"
#include "production/history/ProductionRecord.h"
#include "resources/StringTable.h"

namespace {

// The parts of a text that DifferingValueRanges marks.
std::vector<wxString> Marked(const wxString& text, const wxString& other)
{
    // Each range is a half-open pair of positions in text, not in other, while Mid wants a length,
    // hence end - start.
    std::vector<wxString> marked;
    for (const auto& [start, end] : DifferingValueRanges(text, other))
        marked.push_back(text.Mid(start, end - start));
    return marked;
}

TEST(HistoryTexts, MarksOnlyValuesBothTextsHaveWithAnotherValue)
{
    // The note has no separator and the "Only here" key is missing from the other text, so neither
    // may be marked although both differ.
    const wxString left = "Type: MP4\nA note without separator\nSize: 10 MB\nOnly here: x\n"
                          "== Output: Video ==\nFile: a.mp4\n== Output: Audio ==\nFile: a.wav\n";
    const wxString right = "Type: MP4\nAnother note\nSize: 12 MB\n"
                           "== Output: Video ==\nFile: a.mp4\n== Output: Audio ==\nFile: b.wav\n";
    // Lines under different headings are different keys: only the audio file differs.
    EXPECT_EQ(Marked(left, right), (std::vector<wxString>{" 10 MB", " a.wav"}));
    EXPECT_EQ(Marked(right, left), (std::vector<wxString>{" 12 MB", " b.wav"}));
    EXPECT_TRUE(Marked(left, left).empty());
}

TEST(HistoryTexts, ColumnTextsAndSortKeys)
{
    ProductionRecord record;
    record.displayName = "clip";
    record.settings.output.format.outputType = 0;
    record.settings.output.format.sizeMode = 2;
    record.settings.output.format.customWidth = 640;
    record.settings.output.format.customHeight = 480;
    record.settings.output.format.videoFrameRate.Assign(25);
    record.settings.output.format.colourDepth = 24;
    // Two files show which columns add up: 61'000 + 1'000 gives 62'000 ms, shown as 0:01:02, and
    // 2048 + 1024 gives 3072. The equal 600'000'000 values are not added, as the last case expects
    // one minute.
    record.files = {{"Video", "/p/a.avi", 600'000'000, 2048, 61'000, 4096, 3'723'000},
                    {"Audio", "/p/a.wav", 600'000'000, 1024, 1'000, 2048, 0}};
    struct Case {
        int caption;
        wxString text;
        int64_t key;
    };
    const Case cases[] = {
        {3086, "clip", 0},
        {3090, "640 x 480", 640 * 480},
        {3091, "25 fps", 25},
        {3093, LoadResourceString(IDS_DEPTH_24), 0},
        {3094, "0:01:02", 62'000},   // elapsed of all files
        {3088, "1:02:03", 3'723'000}, // estimated elapsed of all files
        {3095, "", 3072},
        {3097, "0:01:00", 600'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Starting at -1 proves that the key is written even where 0 is expected.
        int64_t key = -1;
        const wxString text = HistoryColumnText(c.caption, record, &key);
        // An empty text in the table means only the key is checked.
        if (!c.text.empty()) {
            EXPECT_EQ(text, c.text);
        }
        EXPECT_EQ(key, c.key);
    }
    // Audio-only outputs have no frame size or rate; a zero side has no size.
    record.settings.output.format.outputType = 13;
    EXPECT_EQ(HistoryColumnText(3090, record), LoadResourceString(IDS_AUDIO_ONLY));
    EXPECT_EQ(HistoryColumnText(3091, record), LoadResourceString(IDS_NOT_APPLICABLE));
    record.settings.output.format.outputType = 0;
    record.settings.output.format.customHeight = 0;
    EXPECT_EQ(HistoryColumnText(3090, record), LoadResourceString(IDS_UNKNOWN_SIZE));
    // The first six columns are the defaults, and every caption has a column.
    ASSERT_EQ(HistoryColumnTable().size(), 12u);
    // Counting instead of finding makes a caption with two columns fail as well as one with none.
    for (int caption = IDS_HISTORY_COLUMN_FIRST; caption <= IDS_HISTORY_COLUMN_LAST; ++caption)
        EXPECT_EQ(std::count_if(HistoryColumnTable().begin(), HistoryColumnTable().end(),
                                [caption](const HistoryColumn& column) { return column.captionId == caption; }),
                  1);
}

} // namespace
