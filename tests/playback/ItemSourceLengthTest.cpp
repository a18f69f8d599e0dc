// The editing timeline's answer to how long an item's sources play, and the older
// project files' media ranges that depend on it.
#include <gtest/gtest.h>

#include "document/sections/LegacyItemEditReader.h"
#include "document/markup/MarkupDocument.h"
#include "document/markup/NumberText.h"
#include "document/project/ProjectFormat.h"
#include "model/items/StreamType.h"
#include "tests/playback/PlaybackFixtures.h"

namespace {

// Asks the renderer for one item's source length and checks the result code against the expected
// one. The check is non-fatal and prints the item's id, so the caller goes on. The length starts
// at −1, so a success that leaves it unset cannot pass for a real length; callers expecting a
// failure ignore the value.
int64_t SourceLength(RenderedModel& project, int id, HResult expected)
{
    int64_t length = -1;
    EXPECT_EQ(project.renderer->GetItemSourceLength(id, ItemOf(project.model, id), &length), expected) << id;
    return length;
}

TEST(RendererItemSources, MainVideoItemsAnswerWhatTheirTrackPlays)
{
    RenderedModel project;
    const wxString clip = SolidClip(kRed);
    const int first = AddItem(project.model, StreamMainVideo, 0, 2 * Sec, clip, 0);
    const int second = AddItem(project.model, StreamMainVideo, 2 * Sec, 3 * Sec, clip, 1);
    const int music = AddItem(project.model, StreamAudio, 0, Sec, clip);
    ItemOf(project.model, music).hasAudio = 1;

    // Nothing is mirrored yet, as while a project file is being read.
    SourceLength(project, first, E_FAIL);

    // Update mirrors the model into the renderer, so the question that failed above is answered
    // from here on.
    ASSERT_EQ(project.renderer->Update(0), S_OK);
    EXPECT_EQ(SourceLength(project, first, S_OK), 2 * Sec);
    EXPECT_EQ(SourceLength(project, second, S_OK), Sec);
    SourceLength(project, music, E_FAIL); // only the main video's tracks count

    // A cut inside leaves a source either side; together they play less than the item.
    ASSERT_EQ(project.renderer->CutItemRange(first, ItemOf(project.model, first), Sec / 2, Sec, {}), S_OK);
    // Of the 2 s, the cut takes 0.5 s to 1 s: 0.5 s before it and 1 s after it remain, 1.5 s in
    // all.
    EXPECT_EQ(SourceLength(project, first, S_OK), 3 * Sec / 2);
}

TEST(RendererItemSources, OlderMediaRangeIsFittedOnlyToAClipPlayedWhole)
{
    RenderedModel project;
    const wxString clip = SolidClip(kBlue);
    const int whole = AddItem(project.model, StreamMainVideo, 0, 2 * Sec, clip, 0);
    const int cut = AddItem(project.model, StreamMainVideo, 2 * Sec, 4 * Sec, clip, 1);
    for (const int id : {whole, cut}) {
        // Differs from the range in the older section below, so a range left alone can be told
        // from one that was fitted.
        ItemOf(project.model, id).mediaIn = Sec / 10;
        ItemOf(project.model, id).mediaOut = 2 * Sec;
    }
    ASSERT_EQ(project.renderer->Update(0), S_OK);
    // The range is counted inside the item: the item starts at 2 s on the timeline, yet 0.5 s to 1
    // s is cut from it.
    ASSERT_EQ(project.renderer->CutItemRange(cut, ItemOf(project.model, cut), Sec / 2, Sec, {}), S_OK);

    MarkupDocument section;
    section.BeginElement(ProjectFormat::SegmentListElement);
    // One edit for each item, with the same times; the references 0 and 1 match the last numbers
    // given to AddItem.
    for (const int reference : {0, 1}) {
        section.BeginElement(ProjectFormat::LegacyEditElement);
        section.WriteValue(ProjectFormat::KindValue, MarkupValueType::Int32, 2);
        section.WriteValue(ProjectFormat::OwnerReferenceValue, MarkupValueType::Int32, reference);
        section.WriteValue(ProjectFormat::OwnerStreamValue, MarkupValueType::Int32, StreamMainVideo);
        section.WriteText(ProjectFormat::StartValue, FormatTime64Text(Sec / 5));
        section.WriteText(ProjectFormat::EndValue, FormatTime64Text(Sec / 2));
        section.EndElement(ProjectFormat::LegacyEditElement);
    }
    section.EndElement(ProjectFormat::SegmentListElement);
    ASSERT_EQ(LegacyItemEditReader::LoadLegacyItemEdits(project.model, section, ProjectFormat::TimeTextVersion), S_OK);

    // The start is taken as it stands, while the end value is an amount taken off the 2 s source:
    // 2 − 0.5 = 1.5 s.
    EXPECT_EQ(ItemOf(project.model, whole).mediaIn, Sec / 5);
    EXPECT_EQ(ItemOf(project.model, whole).mediaOut, 2 * Sec - Sec / 2);
    // The cut item keeps its media range, and the section's start goes to outerIn instead.
    EXPECT_EQ(ItemOf(project.model, cut).mediaIn, Sec / 10);
    EXPECT_EQ(ItemOf(project.model, cut).mediaOut, 2 * Sec);
    EXPECT_EQ(ItemOf(project.model, cut).outerIn, Sec / 5);
}

} // namespace
