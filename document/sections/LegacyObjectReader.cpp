/*
 * Converts the overlay objects and records of earlier project files into objects of the current
 * model. Both readers look up main-video clips by time, so the items have to be loaded before
 * them. They read an entry's values in stored order, passing over those that have no place in the
 * new object, move the times into the clip's media time where a clip carries the object, and hand
 * the result to AddToModel. That last step decides between an object tied to an item and a free
 * one, and adds nothing when the model has no renderer.
 */
#include "document/sections/LegacyObjectReader.h"

#include "document/DocumentIds.h"
#include "document/assets/StyleFiles.h"
#include "document/richtext/RichTextToRtf.h"
#include "document/sections/LegacyClipTimes.h"
#include "document/markup/MarkupDocument.h"
#include "document/markup/ValueCursor.h"
#include "model/media/MediaFolders.h"
#include "model/overlays/OverlayObjectA.h"
#include "model/overlays/OverlayObjectC.h"
#include "model/overlays/OverlayObjectG.h"
#include "model/overlays/OverlayObjectH.h"
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "platform/media/probe/MediaProbe.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include <wx/strconv.h>

namespace Legacy = LegacyObjectFormat;

namespace {

// Coordinates beyond this are not pictures of any real frame; keeping them this small
// also keeps x + width inside an int.
constexpr int kCoordinateLimit = 1 << 24;
// A font height beyond this is ignored rather than cut down, so the object keeps the size it was
// made with.
constexpr int kLargestFontPixels = 1000;
// A picture record shows for this long.
constexpr int64_t kRecordLength = 100 * UnitsPerMillisecond;

enum class LegacyKind { Note, Text, Title, Picture };

// A kind that matches none of the names gives no value, and the caller skips the entry.
std::optional<LegacyKind> KindOf(const wxString& text)
{
    if (text == Legacy::NoteKind)
        return LegacyKind::Note;
    if (text == Legacy::TextKind)
        return LegacyKind::Text;
    if (text == Legacy::TitleKind)
        return LegacyKind::Title;
    if (text == Legacy::PictureKind)
        return LegacyKind::Picture;
    return std::nullopt;
}

// No clip is known yet, so the kinds that take an owner start with -1; ReadProjectClipObject fills
// it in once it has found the clip.
std::unique_ptr<OverlayObject> MakeObject(LegacyKind kind, TimelineModel& model)
{
    switch (kind) {
    case LegacyKind::Note:
        return std::make_unique<OverlayObjectG>();
    case LegacyKind::Text:
        return std::make_unique<OverlayObjectC>(&model, -1);
    case LegacyKind::Title:
        return std::make_unique<OverlayObjectH>();
    case LegacyKind::Picture:
        return std::make_unique<OverlayObjectA>(&model, -1);
    }
    return nullptr;
}

// A stored real as a pixel coordinate: the fraction dropped, kept to a sane range.
int Coordinate(float value)
{
    // NaN and infinity are caught first, because NaN passes through std::clamp and converting it
    // to int is undefined.
    if (!std::isfinite(value))
        return 0;
    // The cast drops the fraction towards zero: 12.9 becomes 12 and -3.7 becomes -3. The limit is
    // a power of two, so its float form is exact.
    return static_cast<int>(std::clamp(value, static_cast<float>(-kCoordinateLimit), static_cast<float>(kCoordinateLimit)));
}

// A stored COLORREF (0x00BBGGRR) as an opaque ARGB colour.
uint32_t ArgbFromColorRef(uint32_t colorRef)
{
    // Red and blue change places and the stored top byte is dropped: 0x00123456 becomes
    // 0xFF563412.
    return 0xFF000000u | ((colorRef & 0xFF) << 16) | (colorRef & 0xFF00) | ((colorRef >> 16) & 0xFF);
}

// The font record's face name and pixel height go to the text object's font.
void ApplyFontRecord(const std::array<uint8_t, Legacy::FontRecordSize>& record, OverlayObjectC& text)
{
    int32_t height = 0;
    std::memcpy(&height, record.data(), sizeof height); // little-endian, as stored
    // The sign is dropped, so -24 and 24 both give 24 pixels, and 0 leaves the size alone.
    // INT32_MIN has to be excluded before std::abs, which cannot represent its positive value.
    if (height != 0 && height != INT32_MIN && std::abs(height) <= kLargestFontPixels)
        text.fontSizePixels = std::abs(height);
    constexpr size_t faceOffset = 28, faceUnits = 32;
    size_t length = 0;
    // The name ends at the first unit whose two bytes are both 0, or after 32 units when the field
    // is full and has no terminator. Testing one byte would not do: the letter A is stored as 41
    // 00.
    while (length < faceUnits && (record[faceOffset + 2 * length] | record[faceOffset + 2 * length + 1]) != 0)
        ++length;
    // The length is in bytes, two per unit: a name of five letters takes 10.
    const wxString face(reinterpret_cast<const char*>(record.data() + faceOffset), wxMBConvUTF16LE(), 2 * length);
    if (!face.empty())
        text.fontFamily = face;
}

// Fills a note, text or title from its style block; an entry without the block leaves the object
// as it was made. The kind must not be Picture, since the object is cast to OverlayObjectC without
// a check.
void ReadTextBlock(const MarkupDocument& entry, int& entryCursor, LegacyKind kind, OverlayObject& object)
{
    const wxString& name = kind == LegacyKind::Note   ? Legacy::NoteStyleElement
                           : kind == LegacyKind::Text ? Legacy::TextStyleElement
                                                      : Legacy::TitleStyleElement;
    MarkupDocument block;
    if (!entry.FindChild(name, block, entryCursor))
        return;
    auto& text = static_cast<OverlayObjectC&>(object);
    // Null unless the object is an OverlayObjectG; the colours and the alignment below apply to
    // that class alone.
    auto* note = dynamic_cast<OverlayObjectG*>(&object);
    ValueCursor values(block);
    uint32_t colour = 0;
    // The read comes before the test of note, so the value is taken from the block for every kind
    // and the reads that follow keep their order.
    if (values.Word(Legacy::TextColourValue, colour) && note)
        note->textColour = ArgbFromColorRef(colour);
    if (values.Word(Legacy::FillColourValue, colour) && note)
        note->fillColour = ArgbFromColorRef(colour);
    // -1 stands for no stored alignment and leaves the object's own; 1 centres the text, and 0, 2
    // or more do not.
    const int alignment = values.IntValue(Legacy::AlignmentValue, -1);
    if (note && alignment >= 0)
        note->centred = alignment == 1;
    // The values from here to the text area are read for their place in the sequence; their
    // results are not kept.
    values.Word(Legacy::OutlineColourValue, colour);
    values.Word(Legacy::ShadowColourValue, colour);
    values.TextValue(Legacy::BorderWidthValue);
    values.Skip(Legacy::MarginValue, 4);
    // Titles are read without these four values.
    if (kind != LegacyKind::Title) {
        for (int i = 0; i < 4; ++i)
            values.FloatValue(Legacy::TextAreaValue);
    }
    std::array<uint8_t, Legacy::FontRecordSize> font{};
    // Without a font record the object keeps its own font.
    if (values.Block(Legacy::FontValue, font))
        ApplyFontRecord(font, text);
    text.text = values.TextValue(Legacy::TextValue);
}

// What the picture block names: the picture and the part of it that keeps its size.
struct LegacyPicture {
    wxString path; // empty when the block has none
    SliceMargins edges; // picture pixels
};

// Without a picture block the path stays empty, which ReadPictureSize refuses, so the caller drops
// the entry with a warning.
LegacyPicture ReadPictureBlock(const MarkupDocument& entry, int& entryCursor)
{
    LegacyPicture picture;
    MarkupDocument block;
    if (!entry.FindChild(Legacy::PictureStyleElement, block, entryCursor))
        return picture;
    ValueCursor values(block);
    MarkupDocument source;
    if (values.Child(Legacy::PictureSourceElement, source)) {
        // The source element gets a cursor of its own, so reading it does not disturb the position
        // in the surrounding block.
        ValueCursor sourceValues(source);
        uint32_t flags = 0;
        sourceValues.Word(Legacy::SourceFlagsValue, flags);
        // The first four of the ten are the picture's edges, in the object's order.
        for (int* edge : {&picture.edges.top, &picture.edges.left, &picture.edges.right, &picture.edges.bottom})
            *edge = std::clamp(sourceValues.IntValue(Legacy::CropValue), 0, kCoordinateLimit);
    }
    uint32_t word = 0;
    values.Word(Legacy::BorderColourValue, word);
    // These four are passed over; the path after them is what is wanted.
    values.IntValue(Legacy::FitValue, 2);
    values.IntValue(Legacy::ScaleValue, 100);
    values.IntValue(Legacy::MarginXValue, 4);
    values.IntValue(Legacy::MarginYValue, 4);
    picture.path = values.TextValue(Legacy::PicturePathValue);
    return picture;
}

// The picture's size; false when it cannot be read as a picture.
bool ReadPictureSize(const wxString& path, int* width, int* height)
{
    MediaProbe probe;
    // The facts are looked at only after a successful open. Refusing sizes of 0 or less matters
    // beyond this function: FitPicture divides by them.
    if (path.empty() || Failed(probe.Open(path)) || probe.Facts().width <= 0 || probe.Facts().height <= 0)
        return false;
    *width = probe.Facts().width;
    *height = probe.Facts().height;
    return true;
}

int ScaledEdge(int edge, int rectangleSide, int pictureSide)
{
    // The product is taken in 64 bits, as both factors can reach 1 << 24. An edge of 20 in a
    // picture 200 wide, drawn 50 wide, becomes 5. FitPicture calls this only for a rectangle
    // smaller than the picture, so the result never exceeds the edge.
    return static_cast<int>(static_cast<int64_t>(edge) * rectangleSide / pictureSide);
}

// Fits the picture to the object's rectangle: drawn into a rectangle narrower or lower
// than itself, its edges shrink with it; a rectangle larger than the project's frame
// is held to the frame.
void FitPicture(OverlayObject& object, const LegacyPicture& picture, int pictureWidth, int pictureHeight,
                const TimelineModel& model)
{
    SliceMargins edges = picture.edges;
    const int width = static_cast<int>(object.placement.width);
    const int height = static_cast<int>(object.placement.height);
    // The two directions are scaled separately, from the rectangle as stored, before it is held to
    // the frame further down.
    if (width < pictureWidth) {
        edges.left = ScaledEdge(edges.left, width, pictureWidth);
        edges.right = ScaledEdge(edges.right, width, pictureWidth);
    }
    if (height < pictureHeight) {
        edges.top = ScaledEdge(edges.top, height, pictureHeight);
        edges.bottom = ScaledEdge(edges.bottom, height, pictureHeight);
    }
    object.slice = edges;
    object.defaultWidth = pictureWidth;
    object.defaultHeight = pictureHeight;
    int frameWidth = 0, frameHeight = 0;
    model.GetFrameSize(&frameWidth, &frameHeight);
    // A frame size that is not known leaves the rectangle alone. The limit changes the size only;
    // the position stays, even if part of the object then lies outside the frame.
    if (frameWidth > 0 && frameHeight > 0) {
        object.placement.width = std::min(object.placement.width, static_cast<float>(frameWidth));
        object.placement.height = std::min(object.placement.height, static_cast<float>(frameHeight));
    }
}

// The display name of the style whose picture is key, among the styles of the default
// media folder; empty when none has it.
wxString StyleNameOf(const std::vector<OverlayObjectRecord>& styles, const wxString& key)
{
    // Keys are compared exactly, and the first match wins.
    for (const OverlayObjectRecord& style : styles)
        if (style.key == key)
            return style.displayName;
    return wxString();
}

} // namespace

void LegacyObjectReader::AddToModel(TimelineModel& model, std::unique_ptr<OverlayObject> object)
{
    // Without a renderer the object is destroyed on return, and the caller is not told.
    if (!model.GetRenderer())
        return;
    // An object with an owner and a host is added together with its item. Anything else becomes a
    // free object: the owned bit is cleared and a new id is set before it joins the model's list.
    if (object->ownerItemId >= 0 && object->host) {
        model.AddOverlayObjectWithItem(std::move(object));
        return;
    }
    object->kind &= ~OverlayObject::KindOwned;
    object->id = model.NextOverlayObjectId();
    model.AppendOverlayObject(std::move(object));
}

void LegacyObjectReader::ReadProjectClipObject(TimelineModel& model, const MarkupDocument& section)
{
    int sectionCursor = 0;
    MarkupDocument entry;
    while (section.FindChild(Legacy::ClipObjectElement, entry, sectionCursor)) {
        ValueCursor values(entry);
        const std::optional<LegacyKind> kind = KindOf(values.TextValue(Legacy::ObjectKindValue));
        // An unknown kind skips the entry without a message; the rest of the section is still
        // read.
        if (!kind)
            continue;
        std::unique_ptr<OverlayObject> object = MakeObject(*kind, model);
        // The object's present lane is the fallback, so a missing value does not change it. The
        // marker id below works the same way.
        object->lane = values.IntValue(Legacy::LaneValue, object->lane);
        object->mark = values.IntValue(Legacy::MarkValue);
        object->locked = values.IntValue(Legacy::LockedValue);
        object->anchor.mode = values.IntValue(Legacy::TimingModeValue);
        object->anchor.markId = values.IntValue(Legacy::MarkerIdValue, object->anchor.markId);
        uint32_t colourKey = 0;
        values.Word(Legacy::ColourKeyValue, colourKey);
        // An entry marked to be discarded ends here, and the object made for it is freed.
        if (values.IntValue(Legacy::DiscardValue) != 0)
            continue;
        // Held back until the class of the object is tested below, because the value has to be
        // read at this point in the sequence.
        const float opacity = values.FloatValue(Legacy::OpacityValue);
        values.Skip(Legacy::SettingValue, 9);
        object->name = values.TextValue(Legacy::NameValue);
        // Each value is read in a statement of its own: inside one call the order of the reads
        // would not be fixed, and the cursor depends on it.
        const int x = Coordinate(values.FloatValue(Legacy::XValue));
        const int y = Coordinate(values.FloatValue(Legacy::YValue));
        const int width = std::max(0, Coordinate(values.FloatValue(Legacy::WidthValue)));
        const int height = std::max(0, Coordinate(values.FloatValue(Legacy::HeightValue)));
        const int64_t start = values.TimeValue(Legacy::StartValue);
        // A reversed span becomes an empty one: start 500 with end 300 gives 500 and 500.
        const int64_t end = std::max(start, values.TimeValue(Legacy::EndValue));
        object->anchors[0] = values.TimeValue(Legacy::FirstAnchorValue);
        object->anchors[1] = values.TimeValue(Legacy::SecondAnchorValue);
        object->key = values.TextValue(Legacy::KeyValue);
        object->placement = RectF{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                  static_cast<float>(height)};
        if (auto* note = dynamic_cast<OverlayObjectG*>(object.get())) {
            // A value that is not finite leaves the object's own opacity; others are held to the
            // range, so 1.7 becomes 1.
            if (std::isfinite(opacity))
                note->opacity = std::clamp(opacity, 0.0f, 1.0f);
        }

        // The style blocks are child elements, searched from the beginning with a cursor separate
        // from the one for the values.
        int blockCursor = 0;
        if (*kind == LegacyKind::Picture) {
            const LegacyPicture picture = ReadPictureBlock(entry, blockCursor);
            int pictureWidth = 0, pictureHeight = 0;
            // The user is told which picture failed, then the entry is dropped and the loop goes
            // on with the next.
            if (!ReadPictureSize(picture.path, &pictureWidth, &pictureHeight)) {
                GetUserPrompt().Ask(FormatResourceString(IDS_LEGACY_PICTURE_UNREADABLE, picture.path),
                                    PromptOk | PromptIconWarning);
                continue;
            }
            // Replaces the key read from the entry above.
            object->key = picture.path; // the picture the object shows
            FitPicture(*object, picture, pictureWidth, pictureHeight, model);
        } else {
            ReadTextBlock(entry, blockCursor, *kind, *object);
        }

        // Timeline times to begin with; they stay so for notes and titles, and where no clip lies
        // at the start.
        object->coreStart = start;
        object->coreEnd = end;
        // Texts and pictures move onto the clip they start in, into its media time.
        if (*kind == LegacyKind::Text || *kind == LegacyKind::Picture) {
            TimelineItem* clip = nullptr;
            const int clipId = model.FindItemAtTime(StreamMainVideo, start);
            if (model.FindItem(clipId, &clip)) {
                // With a clip starting at 1000 whose outer in is 200, the shift is -800, and an
                // object from 1500 to 1700 is kept as 700 to 900. The end moves by the same
                // amount, so the length is unchanged unless a sum saturates.
                const int64_t shift = LegacyClipTimes::ClipShift(*clip);
                object->ownerItemId = clipId;
                object->coreStart = AddSaturated(start, shift);
                object->coreEnd = AddSaturated(end, shift);
            }
        }
        AddToModel(model, std::move(object));
    }
}

void LegacyObjectReader::ReadLegacyObjects(TimelineModel& model, const MarkupDocument& element)
{
    // Every record names the same style, so the styles are read once.
    std::vector<OverlayObjectRecord> styles;
    // A flag rather than a test for an empty list: a folder without styles would otherwise be read
    // again for every record.
    bool stylesRead = false;
    const wxString key = GetDefaultMediaFolder() + Legacy::RecordKeyName;
    int cursor = 0;
    MarkupDocument record;
    while (element.FindChild(Legacy::RecordElement, record, cursor)) {
        ValueCursor values(record);
        const wxString name = values.TextValue(Legacy::RecordNameValue);
        values.TextValue(Legacy::RecordNoteValue);
        const wxString caption = values.TextValue(Legacy::RecordCaptionValue);
        // Top is stored before left, the reverse of the order RectF takes below.
        const int top = values.IntValue(Legacy::RecordTopValue);
        const int left = values.IntValue(Legacy::RecordLeftValue);
        const int width = std::max(0, values.IntValue(Legacy::RecordWidthValue));
        const int height = std::max(0, values.IntValue(Legacy::RecordHeightValue));
        const int64_t value = values.TimeValue(Legacy::RecordValueText);
        const int64_t time = values.TimeValue(Legacy::RecordTimeText);
        const int first = values.IntValue(Legacy::RecordFirstValue);

        const int clipId = model.FindItemAtOrEndingAt(time, StreamMainVideo);
        TimelineItem* clip = nullptr;
        // A record without a clip is dropped, unlike a text or picture entry above, which is then
        // added without one.
        if (!model.FindItem(clipId, &clip))
            continue;
        auto object = std::make_unique<OverlayObjectA>(&model, clipId);
        object->key = key;
        object->name = name;
        if (!caption.empty())
            object->richText = RichTextToRtf(RichText::FromPlainText(caption));
        // Put off until a record has found its clip, so a section with no usable record does not
        // touch the style folder.
        if (!stylesRead)
            LoadStyleRecords(styles, GetDefaultMediaFolder(), wxString());
        stylesRead = true;
        object->styleName = StyleNameOf(styles, key);
        object->anchors[0] = value;
        object->mark = first;
        object->placement = RectF{static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                                  static_cast<float>(height)};
        // The record shows for a moment from its time, and never past its clip's end.
        const int64_t clipLength = SubtractSaturated(clip->end, clip->start);
        // The last offset at which a whole record fits: 900 ms in a clip of 1000 ms, so a record
        // at 950 ms is shown from 900 to 1000. A clip shorter than the record gives 0 instead of a
        // negative bound, which std::clamp could not take.
        const int64_t latest = std::max<int64_t>(0, SubtractSaturated(clipLength, kRecordLength));
        const int64_t start = std::clamp<int64_t>(SubtractSaturated(time, clip->start), 0, latest);
        // The offset within the clip is counted from its outer in, which makes it a media time
        // like those of the entries above.
        object->coreStart = AddSaturated(clip->outerIn, start);
        object->coreEnd = AddSaturated(object->coreStart, kRecordLength);
        // Added to the kind bits already set; AddToModel clears the owned bit at most, so this one
        // survives.
        object->kind |= OverlayObject::KindMarkerTimed;
        AddToModel(model, std::move(object));
    }
}
