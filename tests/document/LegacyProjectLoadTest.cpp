// Project files of earlier versions: their object lists become overlay objects on the
// right clips with clip-relative times, region keyframes move onto their clips, object
// items of second-version files are bound to object ids, and the kinds that only older
// files brought in (notes and titles) survive the current format.
#include "document/assets/StyleFiles.h"
#include "document/richtext/RtfToRichText.h"
#include "document/sections/LegacyObjectReader.h"
#include "model/media/MediaFolders.h"
#include "document/sections/LegacyProjectLoad.h"
#include "document/markup/MarkupDocument.h"
#include "document/sections/ModelListSections.h"
#include "document/markup/NumberText.h"
#include "document/assets/PictureImage.h"
#include "document/project/ProjectDocument.h"
#include "document/project/ProjectFormat.h"
#include "model/items/ItemFlags.h"
#include "model/items/ItemSegment.h"
#include "model/overlays/OverlayObjectA.h"
#include "model/overlays/OverlayObjectB.h"
#include "model/overlays/OverlayObjectC.h"
#include "model/overlays/OverlayObjectG.h"
#include "model/overlays/OverlayObjectH.h"
#include "model/timeline/RendererSurface.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "playback/renderer/TimelineRendererFactory.h"
#include "tests/support/TempDir.h"
#include "tests/document/RealRendererTest.h"
#include "tests/support/TimeUnits.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <limits>
#include <set>
#include <typeinfo>

#include <gtest/gtest.h>

namespace {

namespace pf = ProjectFormat;
namespace lf = LegacyObjectFormat;

constexpr MarkupValueType Int32 = MarkupValueType::Int32;

// Gives the run-time type, so a comparison matches the exact class, where a dynamic_cast would
// also accept a derived one. The pointer must not be null; the callers check the list size first.
const std::type_info& KindOf(const std::unique_ptr<OverlayObject>& object)
{
    const OverlayObject& held = *object;
    return typeid(held);
}

// An item of the legacy list: it fills [start, end) on the timeline and begins playing at media
// time outerIn. Equal mediaIn and mediaOut, as in the defaults, stand for "no stored media range".
struct Clip {
    int id;
    int stream;
    int64_t start, end, outerIn;
    int64_t mediaIn = 0, mediaOut = 0;
};

// Times are 64-bit, so they go out as formatted text rather than as an Int32 value.
void WriteTime(MarkupDocument& out, const wxString& name, int64_t value)
{
    out.WriteText(name, FormatTime64Text(value));
}

// Each clip's id is written twice, as the media reference and as the item id, so a test can look
// up the loaded item with the number it gave here.
void WriteItems(MarkupDocument& out, const wxString& listName, const std::vector<Clip>& clips)
{
    out.BeginElement(listName);
    for (const Clip& clip : clips) {
        out.BeginElement(pf::ItemElement);
        out.WriteValue(pf::StreamValue, Int32, clip.stream);
        out.WriteValue(pf::ReferenceValue, Int32, clip.id);
        out.WriteValue(pf::FlagsValue, Int32, ItemFlagAsIs);
        WriteTime(out, pf::StartValue, clip.start);
        WriteTime(out, pf::EndValue, clip.end);
        WriteTime(out, pf::OuterInValue, clip.outerIn);
        // An item without a media range leaves both elements out instead of writing zeros. The
        // shared clips take this path; the test of the stored media range takes the other.
        if (clip.mediaIn != clip.mediaOut) {
            WriteTime(out, pf::MediaInValue, clip.mediaIn);
            WriteTime(out, pf::MediaOutValue, clip.mediaOut);
        }
        out.WriteValue(pf::ItemIdValue, Int32, clip.id);
        out.EndElement(pf::ItemElement);
    }
    out.EndElement(listName);
}

// Builds a font block by hand: the height in the first four bytes, the face name from byte 28 in
// two-byte units with the low byte first. "Serif" fills bytes 28, 30, 32, 34 and 36. The rest
// stays zero, which also ends the name. The face must be plain ASCII and short enough to fit
// behind byte 28.
std::array<uint8_t, lf::FontRecordSize> FontRecord(int32_t height, const char* face)
{
    std::array<uint8_t, lf::FontRecordSize> record{};
    std::memcpy(record.data(), &height, sizeof height);
    for (size_t i = 0; face[i]; ++i)
        record[28 + 2 * i] = static_cast<uint8_t>(face[i]);
    return record;
}

// One entry of the object section of an older file.
struct Entry {
    wxString kind;
    int64_t start = 0, end = 0;
    wxString picture;     // pictures only
    int discarded = 0;
    wxString text;        // notes, texts and titles
    // The fractions are there to show that positions and sizes are cut, not rounded: 10.7 is
    // expected back as 10 and 100.9 as 100.
    RectF rect{10.7f, 20.2f, 100.9f, 3.0e30f}; // the height far beyond any frame
    // Four different values, so that a reader mixing up two edges would show.
    std::array<int, 4> edges{0, 1, 2, 3}; // pictures: top, left, right, bottom
};

// Fills what the kinds have in common. The rectangle and edges keep their defaults and the picture
// path stays empty, so pictures go through PictureAt instead.
Entry Shown(const wxString& kind, int64_t start, int64_t end, const wxString& text, int discarded = 0)
{
    Entry entry;
    entry.kind = kind;
    entry.start = start;
    entry.end = end;
    entry.text = text;
    entry.discarded = discarded;
    return entry;
}

// Start and end are timeline times, as for the other entries; the picture kind makes WriteEntry
// take its picture branch.
Entry PictureAt(int64_t start, int64_t end, const wxString& path)
{
    Entry entry = Shown(LegacyObjectFormat::PictureKind, start, end, wxString());
    entry.picture = path;
    return entry;
}

// Writes one object with its fields in a fixed order. Several names repeat (nine settings, ten
// crop values, four margins), and such values can be told apart by their order alone, so keep the
// sequence when changing this.
void WriteEntry(MarkupDocument& out, const Entry& entry)
{
    out.BeginElement(lf::ClipObjectElement);
    out.WriteText(lf::ObjectKindValue, entry.kind);
    for (const wxString& name : {lf::LaneValue, lf::MarkValue, lf::LockedValue, lf::TimingModeValue, lf::MarkerIdValue})
        out.WriteValue(name, Int32, 1);
    out.WriteValue(lf::ColourKeyValue, MarkupValueType::Word, 0x00FF00);
    out.WriteValue(lf::DiscardValue, Int32, entry.discarded);
    out.WriteReal(lf::OpacityValue, 0.5f);
    for (int i = 0; i < 9; ++i)
        out.WriteValue(lf::SettingValue, Int32, 7);
    // The name is built from the kind, for example "note object", and is what ObjectNamed later
    // searches for.
    out.WriteText(lf::NameValue, entry.kind + wxT(" object"));
    out.WriteReal(lf::XValue, entry.rect.x);
    out.WriteReal(lf::YValue, entry.rect.y);
    out.WriteReal(lf::WidthValue, entry.rect.width);
    out.WriteReal(lf::HeightValue, entry.rect.height);
    // Start and end are timeline times here, whichever clip lies beneath; turning them into
    // clip-relative times is the loader's work under test.
    WriteTime(out, lf::StartValue, entry.start);
    WriteTime(out, lf::EndValue, entry.end);
    WriteTime(out, lf::FirstAnchorValue, 5);
    WriteTime(out, lf::SecondAnchorValue, 6);
    out.WriteText(lf::KeyValue, wxT("old key"));
    if (entry.kind == lf::PictureKind) {
        out.BeginElement(lf::PictureStyleElement);
        out.BeginElement(lf::PictureSourceElement);
        out.WriteValue(lf::SourceFlagsValue, MarkupValueType::Word, 0);
        // The first four crop values carry the edges in the order top, left, right, bottom. The
        // other six just hold their own index, 4 to 9.
        for (int i = 0; i < 10; ++i)
            out.WriteValue(lf::CropValue, Int32, i < 4 ? entry.edges[static_cast<size_t>(i)] : i);
        out.WriteText(lf::SourceNameValue, wxT("source"));
        out.EndElement(lf::PictureSourceElement);
        out.WriteText(lf::PicturePathValue, entry.picture);
        out.WriteText(lf::PictureTitleValue, wxT("title"));
        out.EndElement(lf::PictureStyleElement);
    } else {
        // Whatever is neither note nor text gets the title style, including the made-up kind
        // "sparkle", so an unknown kind still carries a well-formed body for the loader to skip.
        const wxString style = entry.kind == lf::NoteKind   ? lf::NoteStyleElement
                               : entry.kind == lf::TextKind ? lf::TextStyleElement
                                                            : lf::TitleStyleElement;
        out.BeginElement(style);
        out.WriteValue(lf::TextColourValue, MarkupValueType::Word, 0x0000FF); // red as a COLORREF
        out.WriteValue(lf::FillColourValue, MarkupValueType::Word, 0xFF0000); // blue
        out.WriteValue(lf::AlignmentValue, Int32, 1);
        out.WriteText(lf::BorderWidthValue, wxT("2"));
        for (int i = 0; i < 4; ++i)
            out.WriteValue(lf::MarginValue, Int32, 3);
        // The height is negative on purpose: the loaded object is expected to have the positive
        // pixel size, 18.
        const auto font = FontRecord(-18, "Serif");
        out.WriteBlock(lf::FontValue, font);
        out.WriteText(lf::TextValue, entry.text);
        out.EndElement(style);
    }
    out.EndElement(lf::ClipObjectElement);
}

// A record has one time and no end; the loaded object is expected to last 100 ms.
struct Record {
    int64_t time;
    wxString caption = wxT("caption");
};

// Records live in an element of their own, beside the object section, and have neither kind nor
// clip id. The loader has to find the clip from the time.
void WriteRecords(MarkupDocument& out, const std::vector<Record>& records)
{
    out.BeginElement(pf::LegacyObjectElement);
    for (const Record& record : records) {
        out.BeginElement(lf::RecordElement);
        out.WriteText(lf::RecordNameValue, wxT("record"));
        out.WriteText(lf::RecordNoteValue, wxT("unused"));
        out.WriteText(lf::RecordCaptionValue, record.caption);
        // Top comes before left here, while RectF starts with x. Top 10 and left 20 must therefore
        // load as a placement of {20, 10, 30, 40}.
        out.WriteValue(lf::RecordTopValue, Int32, 10);
        out.WriteValue(lf::RecordLeftValue, Int32, 20);
        out.WriteValue(lf::RecordWidthValue, Int32, 30);
        out.WriteValue(lf::RecordHeightValue, Int32, 40);
        WriteTime(out, lf::RecordValueText, 77);
        WriteTime(out, lf::RecordTimeText, record.time);
        out.WriteValue(lf::RecordFirstValue, Int32, 3);
        out.WriteValue(lf::RecordSecondValue, Int32, 4);
        out.EndElement(lf::RecordElement);
    }
    out.EndElement(pf::LegacyObjectElement);
}

class LegacyProjectLoadTest : public RealRendererTest {
protected:
    // The picture has to be a real PNG on disk because loading a picture object reads the file.
    // The base class is set up first.
    void SetUp() override
    {
        RealRendererTest::SetUp();
        m_picture = (m_folder / "logo.png").string();
        // The size of 8 x 6 matters: the test of whole files works out its expected slice margins
        // from it.
        const std::vector<uint8_t> png = PictureImage::Filled(8, 6, 0xFF0000).ToPngBytes();
        std::ofstream(m_picture.ToStdString(), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    // A project of the given version with the legacy item list and object lists.
    static wxString LegacyProject(const wxString& version, const std::vector<Clip>& clips,
                                  const std::vector<ZoomKeyframe>& keyframes, const std::vector<Entry>& entries,
                                  const std::vector<Record>& records, const wxString& itemEdits = {})
    {
        // Puts the file together in order: header, version line, then the project element with an
        // empty media list, items, zoom keyframes, objects, records and edits. The version is just
        // text here; the caller must choose sections and time units that suit it.
        MarkupDocument tree = MarkupDocument::FromText(pf::Header + wxT("\n"));
        tree.AppendText(MarkupDocument::FormatHeaderLine(pf::FormatVersionValue, version) + wxT("\n"));
        tree.BeginElement(pf::ProjectElement);
        tree.BeginElement(pf::MediaListElement);
        tree.EndElement(pf::MediaListElement);
        WriteItems(tree, pf::LegacyItemListElement, clips);
        // The keyframes are written by the current saving code, which takes them from a model, so
        // a throwaway model carries them. Its output is then appended as text.
        TimelineModel keyframeModel(true);
        keyframeModel.GetRenderer()->zoomKeyframes = keyframes;
        MarkupDocument zoom;
        ModelListSections::SaveZoomKeyframes(keyframeModel, zoom);
        tree.AppendText(zoom.Text());
        tree.BeginElement(pf::ObjectSectionElement);
        for (const Entry& entry : entries)
            WriteEntry(tree, entry);
        tree.EndElement(pf::ObjectSectionElement);
        // Without records the whole element is left out, so files that never had one are covered
        // as well.
        if (!records.empty())
            WriteRecords(tree, records);
        tree.BeginElement(pf::SegmentListElement);
        // The edits arrive as finished markup and are inserted as they are; the caller must pass
        // balanced elements or an empty string.
        tree.AppendText(itemEdits);
        tree.EndElement(pf::SegmentListElement);
        tree.EndElement(pf::ProjectElement);
        return tree.Text();
    }

    // Returns the first object of that name, or null. Two pictures share one name, so tests with
    // several of a kind walk the list themselves. The model owns the object, so the pointer must
    // not outlive it.
    static const OverlayObject* ObjectNamed(const TimelineModel& model, const wxString& name)
    {
        for (const auto& object : model.GetRenderer()->overlayObjects)
            if (object->name == name)
                return object.get();
        return nullptr;
    }

    TempDir m_folder;
    // Path of the PNG made in SetUp. It is also the key expected on a loaded picture object.
    wxString m_picture;
};

// Clip 0 plays [0 s, 10 s) from media time 2 s, clip 1 plays [10 s, 20 s) from 30 s.
const std::vector<Clip> kClips = {{0, StreamMainVideo, 0, 10 * Sec, 2 * Sec},
                                  {1, StreamMainVideo, 10 * Sec, 20 * Sec, 30 * Sec}};

// The times are picked so that each object's clip is known in advance. A clip-relative time is the
// timeline time minus the clip's start plus its outer in: 11 s on clip 1 becomes 11 - 10 + 30 = 31
// s.
TEST_F(LegacyProjectLoadTest, OlderObjectListsBecomeOverlayObjectsOnTheirClips)
{
    // One keyframe lies inside clip 1, the other begins at 25 s, after the last clip has ended at
    // 20 s. The second must survive without an owner.
    ZoomKeyframe onClip, pastEveryClip;
    onClip.id = 1;
    onClip.start = 12 * Sec;
    onClip.end = 14 * Sec;
    pastEveryClip.id = 2;
    pastEveryClip.start = 25 * Sec;
    pastEveryClip.end = 26 * Sec;
    const std::vector<Entry> entries = {
        Shown(lf::NoteKind, 1 * Sec, 3 * Sec, wxT("a note")),
        Shown(lf::TextKind, 11 * Sec, 13 * Sec, wxT("a text")),
        Shown(lf::TitleKind, 4 * Sec, 5 * Sec, wxT("a title")),
        PictureAt(4 * Sec, 6 * Sec, m_picture),
        Shown(wxT("sparkle"), 0, Sec, wxT("?")), // a kind this program never had
        Shown(lf::TextKind, 2 * Sec, 3 * Sec, wxT("gone"), 1), // discarded
    };
    // The second record, at 19.99 s, is closer to the end of clip 1 than the 100 ms a record
    // lasts, so it has to be moved back to 19.9 s.
    const wxString text = LegacyProject(wxT("1.6"), kClips, {onClip, pastEveryClip}, entries,
                                        {{15 * Sec}, {19 * Sec + 99 * Sec / 100}});

    ProjectDocument document;
    wxString error;
    ASSERT_EQ(document.LoadFromTree(MarkupDocument::FromText(text), nullptr, {.queueReflow = false}, &error),
              S_OK)
        << error;
    const TimelineModel& model = *document.GetModel();
    const RendererSurface& renderer = *model.GetRenderer();
    ASSERT_EQ(renderer.overlayObjects.size(), 6u) << "four entries and two records";
    // The unknown kind and the discarded entry are dropped silently: neither may raise a prompt.
    EXPECT_TRUE(m_prompt.Questions().empty());

    const auto* note = dynamic_cast<const OverlayObjectG*>(ObjectNamed(model, wxT("note object")));
    ASSERT_NE(note, nullptr);
    // The cast above would also accept a class derived from the note type; this pins the exact
    // one.
    EXPECT_EQ(typeid(*note), typeid(OverlayObjectG));
    EXPECT_EQ(note->ownerItemId, -1) << "notes keep timeline times";
    EXPECT_EQ(note->GetStart(), 1 * Sec);
    EXPECT_EQ(note->GetEnd(), 3 * Sec);
    EXPECT_EQ(note->text, wxT("a note"));
    EXPECT_EQ(note->fontFamily, wxT("Serif"));
    EXPECT_EQ(note->fontSizePixels, 18);
    // A COLORREF has red in its lowest byte, so the channels are swapped and full alpha is added:
    // 0x0000FF becomes 0xFFFF0000 and 0xFF0000 becomes 0xFF0000FF.
    EXPECT_EQ(note->textColour, 0xFFFF0000u);
    EXPECT_EQ(note->fillColour, 0xFF0000FFu);
    // The stored alignment value 1 is read as centred.
    EXPECT_TRUE(note->centred);
    EXPECT_FLOAT_EQ(note->opacity, 0.5f);
    EXPECT_EQ(note->placement.x, 10);
    EXPECT_EQ(note->placement.y, 20);
    EXPECT_EQ(note->placement.width, 100);
    EXPECT_EQ(note->placement.height, 1 << 24) << "a huge size is bounded";
    EXPECT_EQ(note->anchors[0], 5);
    EXPECT_EQ(note->key, wxT("old key"));
    // The owned bit has to agree with the owner id of -1 checked above.
    EXPECT_EQ(note->kind & OverlayObject::KindOwned, 0);
    EXPECT_NE(dynamic_cast<const OverlayObjectH*>(ObjectNamed(model, wxT("title object"))), nullptr);

    const OverlayObject* textObject = ObjectNamed(model, wxT("text object"));
    ASSERT_NE(textObject, nullptr);
    EXPECT_EQ(typeid(*textObject), typeid(OverlayObjectC));
    EXPECT_EQ(static_cast<const OverlayObjectC*>(textObject)->text, wxT("a text"));
    // 11 s falls into [10 s, 20 s), hence clip 1. Unlike notes, texts are tied to a clip.
    EXPECT_EQ(textObject->ownerItemId, 1);
    EXPECT_EQ(textObject->coreStart, 31 * Sec) << "clip 1's media time";
    // Start and end are worked out back through the owner, so they still give the timeline times
    // although the stored core start is 31 s.
    EXPECT_EQ(textObject->GetStart(), 11 * Sec);
    EXPECT_EQ(textObject->GetEnd(), 13 * Sec);

    const OverlayObject* picture = ObjectNamed(model, wxT("picture object"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(typeid(*picture), typeid(OverlayObjectA));
    EXPECT_EQ(picture->ownerItemId, 0);
    // Clip 0 starts at 0 s and plays from media time 2 s, so 4 s on the timeline is stored as 6 s.
    EXPECT_EQ(picture->coreStart, 6 * Sec);
    EXPECT_EQ(picture->key, m_picture);

    // Records: on clip 1, 5 s in; the one at the clip's end is kept 100 ms inside it.
    std::vector<const OverlayObject*> records;
    // Both records have the same name, so they are gathered in list order; the checks below expect
    // the order in which the file held them.
    for (const auto& object : renderer.overlayObjects)
        if (object->name == wxT("record"))
            records.push_back(object.get());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->ownerItemId, 1);
    EXPECT_EQ(records[0]->GetStart(), 15 * Sec);
    EXPECT_EQ(records[0]->GetEnd(), 15 * Sec + Sec / 10);
    EXPECT_EQ(records[1]->GetStart(), 20 * Sec - Sec / 10);
    EXPECT_EQ(records[1]->GetEnd(), 20 * Sec);
    EXPECT_NE(records[0]->kind & OverlayObject::KindMarkerTimed, 0);
    EXPECT_EQ(records[0]->placement, (RectF{20, 10, 30, 40}));

    // Every object has an id of its own; those on a clip have their object item.
    std::set<int> ids;
    for (const auto& object : renderer.overlayObjects) {
        // insert reports false for an id already seen, which catches two objects sharing one.
        EXPECT_TRUE(ids.insert(object->id).second) << object->name;
        int items = 0;
        for (const auto& [id, item] : model.GetItemMap())
            items += item->stream == StreamOverlayObject && item->reference == object->id;
        // An object without an owner must have no object item at all, and an owned one exactly
        // one, so duplicates fail as well as gaps.
        EXPECT_EQ(items, object->ownerItemId >= 0 ? 1 : 0) << object->name;
    }

    ASSERT_EQ(renderer.zoomKeyframes.size(), 2u);
    EXPECT_EQ(renderer.zoomKeyframes[0].ownerItemId, 1);
    // The same shift as for objects: 12 - 10 + 30 = 32 s, and 14 s becomes 34 s.
    EXPECT_EQ(renderer.zoomKeyframes[0].start, 32 * Sec);
    EXPECT_EQ(renderer.zoomKeyframes[0].end, 34 * Sec);
    EXPECT_EQ(renderer.zoomKeyframes[1].start, 25 * Sec) << "inside no clip: unchanged";
    EXPECT_EQ(renderer.zoomKeyframes[1].ownerItemId, -1);
}

TEST_F(LegacyProjectLoadTest, StoredMediaRangeKeepsTheClipsMediaWhileTheFileIsRead)
{
    // The renderer's editing timeline is only filled after the whole file was read, so
    // the edit sets the outer range and leaves the media range as the item list had it.
    const std::vector<Clip> clips = {{0, StreamMainVideo, 0, 10 * Sec, 0, 2 * Sec, 12 * Sec}};
    // An edit of kind 2 aimed at item 0 by reference and stream. Its 1 s and 3 s differ from each
    // bound of the stored media range, 2 s to 12 s, so the checks can tell which source filled
    // which field.
    MarkupDocument edits;
    edits.BeginElement(pf::LegacyEditElement);
    edits.WriteValue(pf::KindValue, Int32, 2);
    edits.WriteValue(pf::OwnerReferenceValue, Int32, 0);
    edits.WriteValue(pf::OwnerStreamValue, Int32, StreamMainVideo);
    WriteTime(edits, pf::StartValue, Sec);
    WriteTime(edits, pf::EndValue, 3 * Sec);
    edits.EndElement(pf::LegacyEditElement);

    ProjectDocument document;
    wxString error;
    ASSERT_EQ(document.LoadFromTree(MarkupDocument::FromText(LegacyProject(wxT("1.6"), clips, {}, {}, {}, edits.Text())),
                                    nullptr, {.queueReflow = false}, &error),
              S_OK)
        << error;
    TimelineItem* clip = nullptr;
    ASSERT_TRUE(document.GetModel()->FindItem(0, &clip));
    // The edit's start and end have become the outer range, replacing the outer in of 0 from the
    // item list.
    EXPECT_EQ(clip->outerIn, Sec);
    EXPECT_EQ(clip->outerOut, 3 * Sec);
    EXPECT_EQ(clip->mediaIn, 2 * Sec);
    EXPECT_EQ(clip->mediaOut, 12 * Sec);
}

// Two ways to fail are covered: a file that does not exist, and one that exists but does not
// decode. Loading still returns S_OK, and the text entry after them must still be read.
TEST_F(LegacyProjectLoadTest, PictureThatCannotBeReadIsReportedAndOnlyItsObjectLeftOut)
{
    const wxString missing = (m_folder / "gone.png").string();
    const wxString notAPicture = (m_folder / "notes.png").string();
    std::ofstream(notAPicture.ToStdString()) << "not a picture";
    const std::vector<Entry> entries = {PictureAt(1 * Sec, 2 * Sec, missing),
                                        PictureAt(1 * Sec, 2 * Sec, notAPicture),
                                        Shown(lf::TextKind, 1 * Sec, 2 * Sec, wxT("kept"))};
    ProjectDocument document;
    ASSERT_EQ(document.LoadFromTree(MarkupDocument::FromText(LegacyProject(wxT("1.0"), kClips, {}, entries, {})),
                                    nullptr, {.queueReflow = false}),
              S_OK);
    const auto& objects = document.GetModel()->GetRenderer()->overlayObjects;
    ASSERT_EQ(objects.size(), 1u);
    // The cast relies on the text entry being the survivor; both other entries are pictures.
    EXPECT_EQ(static_cast<const OverlayObjectC&>(*objects[0]).text, wxT("kept"));
    // One prompt per unreadable picture, in the order of the entries, each naming the path so that
    // the user can tell which file is meant.
    ASSERT_EQ(m_prompt.Questions().size(), 2u);
    EXPECT_NE(m_prompt.Questions()[0].text.Find(missing), wxNOT_FOUND);
    EXPECT_NE(m_prompt.Questions()[1].text.Find(notAPicture), wxNOT_FOUND);
}

// Calls the two conversion steps directly on a hand-made model, so the extreme values reach them
// without going through a whole project file.
TEST_F(LegacyProjectLoadTest, TimesFromTheFileSaturateInsteadOfOverflowing)
{
    constexpr int64_t Max = std::numeric_limits<int64_t>::max();
    constexpr int64_t Min = std::numeric_limits<int64_t>::min();
    TimelineModel model(true);
    auto clip = std::make_unique<TimelineItem>();
    clip->stream = StreamMainVideo;
    // Nearly the whole 64-bit range, so that the times used below fall inside this clip. Min + 1
    // also makes the distance to the outer in about twice the largest value.
    clip->start = Min + 1;
    clip->end = Max;
    clip->outerIn = Max - 1; // outer in - start does not fit in 64 bits
    // The id is fixed because the keyframe's owner is compared with it at the end.
    model.InsertItemWithId(0, std::move(clip));
    ZoomKeyframe far;
    far.start = Max - 2;
    far.end = Max - 1;
    model.GetRenderer()->zoomKeyframes.push_back(far);

    MarkupDocument section;
    section.BeginElement(pf::ObjectSectionElement);
    WriteEntry(section, Shown(lf::TextKind, 0, 0, wxT("far")));
    section.EndElement(pf::ObjectSectionElement);
    LegacyObjectReader::ReadProjectClipObject(model, section);
    LegacyProjectLoad::ReanchorZoomKeyframes(model);

    // The object's times saturate at the far end, where it has no length left: an
    // object without a length is not placed.
    EXPECT_TRUE(model.GetRenderer()->overlayObjects.empty());
    // A keyframe, unlike an object, is kept even when both of its times meet at the limit. Max - 2
    // minus the clip start already exceeds the range, so start and end both stop at Max.
    const ZoomKeyframe& keyframe = model.GetRenderer()->zoomKeyframes[0];
    EXPECT_EQ(keyframe.ownerItemId, 0);
    EXPECT_EQ(keyframe.start, Max);
    EXPECT_EQ(keyframe.end, Max);
}

TEST_F(LegacyProjectLoadTest, SecondVersionObjectItemsAreBoundToObjectIds)
{
    TimelineModel model(true);
    auto& objects = model.GetRenderer()->overlayObjects;
    // Ids 7 and 9 stand at positions 0 and 1. As they differ from the positions, a reference left
    // unconverted cannot pass by chance.
    for (const int id : {7, 9}) {
        objects.push_back(std::make_unique<OverlayObjectC>(&model, -1));
        objects.back()->id = id;
    }
    // Object items name positions 1, 0 and 5 (no such object).
    for (const int position : {1, 0, 5}) {
        auto item = std::make_unique<TimelineItem>();
        item->stream = StreamOverlayObject;
        // Before binding, the reference is a place in the object list; afterwards it must be an
        // object id. Position 1 should turn into 9 and position 0 into 7.
        item->reference = position;
        model.InsertItem(std::move(item));
    }
    // Main-video items: 10 s long on 12 s of media with a 2 s cut (matching), and one
    // 6 units longer than its media.
    struct Main {
        int64_t length, mediaOut, cut;
        bool flagged;
    };
    // The flag depends on comparing the length with the media minus its cuts. 12 s less a 2 s cut
    // gives exactly 10 s: not flagged. 6 units too long is flagged, while 5 units too short is
    // not.
    const Main mains[] = {{10 * Sec, 12 * Sec, 2 * Sec, false}, {Sec + 6, Sec, 0, true}, {Sec - 5, Sec, 0, false}};
    std::vector<int> mainIds;
    for (const Main& main : mains) {
        auto item = std::make_unique<TimelineItem>();
        item->stream = StreamMainVideo;
        item->end = main.length;
        item->mediaOut = main.mediaOut;
        if (main.cut)
            item->segments.push_back(std::make_unique<CutSegment>(0, main.cut));
        mainIds.push_back(model.InsertItem(std::move(item)));
    }

    // No sections are passed, so what changes below comes from the version alone acting on items
    // already in the model.
    ASSERT_EQ(LegacyProjectLoad::LoadSections(model, {}, 2.2f), S_OK);
    std::vector<int> references;
    for (const auto& [id, item] : model.GetItemMap())
        if (item->stream == StreamOverlayObject)
            references.push_back(item->reference);
    EXPECT_EQ(references, (std::vector<int>{9, 7})) << "the orphan item is removed";
    for (size_t i = 0; i < mainIds.size(); ++i) {
        TimelineItem* item = nullptr;
        ASSERT_TRUE(model.FindItem(mainIds[i], &item));
        EXPECT_EQ((item->flags & ItemFlagAsIsUnbound) != 0, mains[i].flagged) << i;
    }

    // At the object-item version nothing is bound again.
    TimelineModel current(true);
    auto item = std::make_unique<TimelineItem>();
    item->stream = StreamOverlayObject;
    // 42 matches no object. If binding ran here, this item would be removed as an orphan, so
    // finding it unchanged proves that the step was skipped.
    item->reference = 42;
    const int id = current.InsertItem(std::move(item));
    ASSERT_EQ(LegacyProjectLoad::LoadSections(current, {}, pf::ObjectItemVersion), S_OK);
    TimelineItem* kept = nullptr;
    ASSERT_TRUE(current.FindItem(id, &kept));
    EXPECT_EQ(kept->reference, 42);
}

TEST_F(LegacyProjectLoadTest, ItemExtrasAreReadForCurrentFilesAndTheObjectSectionOnlyForOlderOnes)
{
    TimelineModel model(true);
    auto clip = std::make_unique<TimelineItem>();
    clip->stream = StreamMainVideo;
    clip->end = 10 * Sec;
    // The extras written below name their owner by item id, so the item has to be in the model
    // before they can be built.
    const int owner = model.InsertItem(std::move(clip));
    MarkupDocument extras;
    extras.BeginElement(pf::ItemExtrasElement);
    extras.BeginElement(pf::LegacyObjectEntry);
    extras.WriteValue(pf::ItemIdValue, Int32, owner);
    WriteTime(extras, pf::StartValue, Sec);
    WriteTime(extras, pf::EndValue, 2 * Sec);
    extras.EndElement(pf::LegacyObjectEntry);
    extras.EndElement(pf::ItemExtrasElement);
    MarkupDocument objects;
    objects.BeginElement(pf::ObjectSectionElement);
    WriteEntry(objects, Shown(lf::NoteKind, 0, Sec, wxT("older only")));
    objects.EndElement(pf::ObjectSectionElement);

    // Both sections are supplied on purpose. At the current version the note in the object section
    // must be ignored and the extras entry read, which leaves one object.
    const LegacyProjectSections sections{nullptr, &objects, nullptr, &extras};
    ASSERT_EQ(LegacyProjectLoad::LoadSections(model, sections, pf::CurrentProjectVersion), S_OK);
    const auto& loaded = model.GetRenderer()->overlayObjects;
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(KindOf(loaded[0]), typeid(OverlayObjectB));
    EXPECT_EQ(loaded[0]->ownerItemId, owner);
    EXPECT_GE(loaded[0]->id, 0) << "an id of its own, with its object item";
    int objectItems = 0;
    for (const auto& [id, item] : model.GetItemMap())
        objectItems += item->stream == StreamOverlayObject && item->reference == loaded[0]->id;
    EXPECT_EQ(objectItems, 1);

    // The same element at the end of a current project file.
    ProjectDocument source;
    TimelineItem* ownerItem = nullptr;
    ASSERT_TRUE(model.FindItem(owner, &ownerItem));
    // The item goes into the second project under the same id, because the extras text refers to
    // that number. Its overlay object is not copied, so the one found after reopening can come
    // from the inserted extras alone.
    source.GetModel()->InsertItemWithId(owner, std::make_unique<TimelineItem>(*ownerItem));
    MarkupDocument tree;
    ASSERT_TRUE(source.WriteTree(&tree));
    wxString text = tree.Text();
    // The last "</" in the text begins the closing tag of the outermost element, so the extras
    // become its final child.
    text.insert(text.rfind(wxT("</")), extras.Text());
    ProjectDocument reopened;
    ASSERT_EQ(reopened.LoadFromTree(MarkupDocument::FromText(text), nullptr, {.queueReflow = false}), S_OK);
    const auto& reread = reopened.GetModel()->GetRenderer()->overlayObjects;
    ASSERT_EQ(reread.size(), 1u);
    EXPECT_EQ(KindOf(reread[0]), typeid(OverlayObjectB));
}

TEST_F(LegacyProjectLoadTest, NotesAndTitlesRoundTripThroughTheCurrentFormat)
{
    ProjectDocument source;
    auto& objects = source.GetModel()->GetRenderer()->overlayObjects;
    auto note = std::make_unique<OverlayObjectG>();
    note->id = 3;
    note->text = wxT("note text");
    note->fontFamily = wxT("Serif");
    note->fontSizePixels = 30;
    note->placement = RectF{5, 6, 70, 80};
    note->textColour = 0xFF112233;
    // The alpha is neither clear nor opaque, so a writer or reader that drops it would be noticed.
    note->fillColour = 0x80445566;
    note->opacity = 0.25f;
    note->centred = true;
    note->coreStart = 2 * Sec;
    note->coreEnd = 4 * Sec;
    // The note is handed over here; its pointer is empty afterwards, so set its fields before this
    // line.
    objects.push_back(std::move(note));
    auto title = std::make_unique<OverlayObjectH>();
    title->id = 4;
    // A title gets just an id and a text, which leaves its other fields to the type's own
    // defaults.
    title->text = wxT("title text");
    objects.push_back(std::move(title));

    MarkupDocument tree;
    ASSERT_TRUE(source.WriteTree(&tree));
    ProjectDocument target;
    ASSERT_EQ(target.LoadFromTree(tree, nullptr, {.queueReflow = false}), S_OK);
    const auto& loaded = target.GetModel()->GetRenderer()->overlayObjects;
    ASSERT_EQ(loaded.size(), 2u);
    // These must be fatal checks: the static casts below are valid only if the types match.
    ASSERT_EQ(KindOf(loaded[0]), typeid(OverlayObjectG));
    ASSERT_EQ(KindOf(loaded[1]), typeid(OverlayObjectH));
    const auto& readNote = static_cast<const OverlayObjectG&>(*loaded[0]);
    EXPECT_EQ(readNote.id, 3);
    EXPECT_EQ(readNote.text, wxT("note text"));
    EXPECT_EQ(readNote.fontFamily, wxT("Serif"));
    EXPECT_EQ(readNote.fontSizePixels, 30);
    EXPECT_EQ(readNote.placement.x, 5);
    EXPECT_EQ(readNote.placement.y, 6);
    EXPECT_EQ(readNote.placement.width, 70);
    EXPECT_EQ(readNote.placement.height, 80);
    EXPECT_EQ(readNote.textColour, 0xFF112233u);
    EXPECT_EQ(readNote.fillColour, 0x80445566u);
    EXPECT_FLOAT_EQ(readNote.opacity, 0.25f);
    EXPECT_TRUE(readNote.centred);
    EXPECT_EQ(readNote.GetStart(), 2 * Sec);
    EXPECT_EQ(readNote.GetEnd(), 4 * Sec);
    const auto& readTitle = static_cast<const OverlayObjectH&>(*loaded[1]);
    EXPECT_EQ(readTitle.text, wxT("title text"));
    // The test set neither value: a title has to come back centred and with a fully transparent
    // fill.
    EXPECT_TRUE(readTitle.centred);
    EXPECT_EQ(readTitle.fillColour, 0u);
}

// Keeps the user's folders inside the test: home and configuration point into folder.
class ScopedHome {
public:
    // Saves each old value before overwriting it. The environment belongs to the whole process, so
    // code running meanwhile on other threads would see the change too.
    explicit ScopedHome(const std::filesystem::path& folder)
    {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // Copied into a string because the pointer from getenv may not outlive the setenv
            // below. An unset variable is stored as nullopt, which keeps it distinct from one set
            // to an empty value.
            m_saved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
            setenv(name, folder.c_str(), 1);
        }
    }
    ~ScopedHome()
    {
        // The saved values are matched to the names by index, so both loops must run over kNames
        // in the same order.
        for (size_t i = 0; i < std::size(kNames); ++i) {
            if (m_saved[i])
                setenv(kNames[i], m_saved[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }

private:
    // Both are needed: when XDG_CONFIG_HOME is set, it takes precedence over the configuration
    // folder below HOME.
    static constexpr const char* kNames[] = {"HOME", "XDG_CONFIG_HOME"};
    std::vector<std::optional<std::string>> m_saved;
};

// Files of each older version, made whole from the record layouts and opened from disk:
// the edits keep their times (milliseconds below the time-text version), a picture drawn
// smaller than itself keeps its edges in proportion, and a picture record keeps its
// caption and the name of the style it names in the default media folder.
TEST_F(LegacyProjectLoadTest, OlderProjectFilesOpenWholeWithTheirEditsTextsAndStyles)
{
    // Declared before scopedHome so that it is destroyed after it: the variables point back to the
    // real folders before this one goes.
    const TempDir home;
    const ScopedHome scopedHome(home.Path());
    // Ask for the folder only after scopedHome exists, or the style would be written to the user's
    // own folder.
    const wxString mediaFolder = GetDefaultMediaFolder();
    std::filesystem::create_directories(mediaFolder.utf8_string());
    OverlayObjectRecord style;
    style.key = mediaFolder + lf::RecordKeyName;
    style.displayName = wxT("Marker style");
    // The style has to be on disk before any project is opened, since the loaded record is
    // expected to show its display name.
    ASSERT_TRUE(WriteStyle(StyleDefinitionPath(style.key), m_picture, style));

    struct Version {
        const char* text;
        bool milliseconds; // edit times as whole milliseconds
    };
    // 1.4 and 1.5 lie on either side of the change in edit times; the others extend the check on
    // each side.
    const Version versions[] = {{"1.0", true}, {"1.4", true}, {"1.5", false}, {"1.9", false}};
    for (const Version& version : versions) {
        SCOPED_TRACE(version.text);
        // A level ramp over [1 s, 2 s) of clip 0.
        MarkupDocument edits;
        edits.BeginElement(pf::LegacyEditElement);
        edits.WriteValue(pf::KindValue, Int32, 1);
        edits.WriteValue(pf::OwnerReferenceValue, Int32, 0);
        edits.WriteValue(pf::PositionValue, Int32, 0);
        edits.WriteValue(pf::OwnerStreamValue, Int32, StreamMainVideo);
        // Dividing by Sec / 1000 turns 1 s and 2 s into 1000 and 2000; dividing by 1 leaves them
        // in full units. This applies to the edit alone: object and record times are written in
        // full units for each version.
        const int64_t timeUnit = version.milliseconds ? Sec / 1000 : 1;
        WriteTime(edits, pf::StartValue, Sec / timeUnit);
        WriteTime(edits, pf::EndValue, 2 * Sec / timeUnit);
        edits.WriteReal(pf::StartLevelValue, 0.25f);
        edits.WriteReal(pf::EndLevelValue, 1.0f);
        edits.EndElement(pf::LegacyEditElement);
        // The 8 x 6 picture drawn into 4 x 3 pixels, and one drawn larger than itself.
        Entry small = PictureAt(1 * Sec, 2 * Sec, m_picture);
        small.rect = RectF{5, 5, 4, 3};
        // Top 2, left 4, right 2 and bottom 1, measured on the picture at its own size. The larger
        // entry uses the same edges, so the rectangle alone makes the difference.
        small.edges = {2, 4, 2, 1};
        Entry large = PictureAt(3 * Sec, 4 * Sec, m_picture);
        large.rect = RectF{5, 5, 80, 60};
        large.edges = {2, 4, 2, 1};
        const std::vector<Entry> entries = {Shown(lf::NoteKind, 0, Sec, wxT("a note")), small, large,
                                            Shown(lf::TitleKind, Sec, 2 * Sec, wxT("a title"))};
        const std::filesystem::path file = m_folder / (std::string("older-") + version.text + ".fwp");
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before OpenFile reads it.
        std::ofstream(file, std::ios::binary)
            << LegacyProject(version.text, kClips, {}, entries, {{15 * Sec, wxT("Look here")}}, edits.Text())
                   .utf8_string();

        ProjectDocument document;
        ASSERT_TRUE(document.OpenFile(wxString::FromUTF8(file.string()), nullptr,
                                      {.fullLoad = true, .queueReflow = false, .offerConvertedCopy = false}))
            << (m_prompt.QuestionTexts().empty() ? std::string() : m_prompt.QuestionTexts().back().utf8_string());
        const TimelineModel& model = *document.GetModel();
        TimelineItem* clip = nullptr;
        ASSERT_TRUE(model.FindItem(0, &clip));
        ASSERT_EQ(clip->segments.size(), 1u);
        EXPECT_EQ(clip->segments[0]->type, SegmentLevelRamp);
        // The same result is expected for each version, whether the file said 1000 or the full
        // number of units.
        EXPECT_EQ(clip->segments[0]->start, Sec);
        EXPECT_EQ(clip->segments[0]->end, 2 * Sec);

        // The note, two pictures, the title and one record.
        ASSERT_EQ(model.GetRenderer()->overlayObjects.size(), 5u);
        const auto* note = dynamic_cast<const OverlayObjectG*>(ObjectNamed(model, wxT("note object")));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text, wxT("a note"));
        const auto* title = dynamic_cast<const OverlayObjectH*>(ObjectNamed(model, wxT("title object")));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text, wxT("a title"));
        std::vector<const OverlayObject*> pictures;
        for (const auto& object : model.GetRenderer()->overlayObjects)
            if (object->name == wxT("picture object"))
                pictures.push_back(object.get());
        ASSERT_EQ(pictures.size(), 2u);
        // Sorted by start, so index 0 is the small picture at 1 s and index 1 the large one at 3
        // s, whatever order the loader left them in.
        std::sort(pictures.begin(), pictures.end(),
                  [](const OverlayObject* a, const OverlayObject* b) { return a->GetStart() < b->GetStart(); });
        // 8 x 6 drawn as 4 x 3 is a scale of one half: 2, 4, 2, 1 become 1, 2, 1, 0, the last
        // because half a pixel is cut to nothing.
        EXPECT_EQ(pictures[0]->slice, (SliceMargins{1, 2, 1, 0})) << "edges shrink with the rectangle";
        EXPECT_EQ(pictures[0]->placement, (RectF{5, 5, 4, 3}));
        EXPECT_EQ(pictures[1]->slice, (SliceMargins{2, 4, 2, 1})) << "a larger rectangle keeps them";
        const OverlayObject* record = ObjectNamed(model, wxT("record"));
        ASSERT_NE(record, nullptr);
        // The record in the file holds no style path; it gets the key of the style saved in the
        // default media folder.
        EXPECT_EQ(record->key, style.key);
        EXPECT_EQ(record->styleName, wxT("Marker style"));
        // The caption is kept as rich text, so it is turned back into plain text for the
        // comparison.
        EXPECT_EQ(RtfToPlainText(record->richText), wxT("Look here"));
        // Checked inside the loop, so a prompt raised by one version is reported together with
        // that version's trace.
        EXPECT_TRUE(m_prompt.Questions().empty());
    }
}

} // namespace
