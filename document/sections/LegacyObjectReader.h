#pragma once
// The overlay objects of project files older than the item-list format. Such files keep
// them in two lists of their own: the object section, whose entries name one of four
// kinds (note, text, title, picture), and in some files a list of picture records. Both
// become objects of the model with fresh ids; texts and pictures move onto the clip
// they lie in, with clip-relative times, while notes and titles keep timeline times.
// Every value is checked as it is read: times saturate, sizes are bounded, an entry
// that cannot be used is passed over and never fails the load.
#include <wx/string.h>

#include <memory>

class MarkupDocument;
class OverlayObject;
class TimelineModel;

// The names of the two lists, written once by the program that made those files and
// read here only.
namespace LegacyObjectFormat {

inline const wxString ClipObjectElement = wxT("clipObject");
inline const wxString ObjectKindValue = wxT("objectKind");
inline const wxString NoteKind = wxT("note");
inline const wxString TextKind = wxT("text");
inline const wxString TitleKind = wxT("title");
inline const wxString PictureKind = wxT("picture");
// Common block, in order.
inline const wxString LaneValue = wxT("lane");
inline const wxString MarkValue = wxT("mark");
inline const wxString LockedValue = wxT("locked");
inline const wxString TimingModeValue = wxT("timingMode");
inline const wxString MarkerIdValue = wxT("markerId");
inline const wxString ColourKeyValue = wxT("colourKey");
inline const wxString DiscardValue = wxT("discarded");
inline const wxString OpacityValue = wxT("opacity");
inline const wxString SettingValue = wxT("setting"); // nine of them
inline const wxString NameValue = wxT("name");
inline const wxString XValue = wxT("x");
inline const wxString YValue = wxT("y");
inline const wxString WidthValue = wxT("width");
inline const wxString HeightValue = wxT("height");
inline const wxString StartValue = wxT("start");
inline const wxString EndValue = wxT("end");
inline const wxString FirstAnchorValue = wxT("anchor1");
inline const wxString SecondAnchorValue = wxT("anchor2");
inline const wxString KeyValue = wxT("key");
// Kind block of notes, texts and titles: one element per kind.
inline const wxString NoteStyleElement = wxT("noteStyle");
inline const wxString TextStyleElement = wxT("textStyle");
inline const wxString TitleStyleElement = wxT("titleStyle");
inline const wxString TextColourValue = wxT("textColour");
inline const wxString FillColourValue = wxT("fillColour");
inline const wxString AlignmentValue = wxT("alignment"); // 1: centred
inline const wxString OutlineColourValue = wxT("outlineColour");
inline const wxString ShadowColourValue = wxT("shadowColour");
inline const wxString BorderWidthValue = wxT("borderWidth");
inline const wxString MarginValue = wxT("margin");     // four of them
inline const wxString TextAreaValue = wxT("textArea"); // four reals, notes and texts only
inline const wxString FontValue = wxT("font");         // the 92-byte font record
inline const wxString TextValue = wxT("text");
// Kind block of pictures.
inline const wxString PictureStyleElement = wxT("pictureStyle");
inline const wxString PictureSourceElement = wxT("source");
inline const wxString SourceFlagsValue = wxT("sourceFlags");
inline const wxString CropValue = wxT("crop"); // ten of them
inline const wxString SourceNameValue = wxT("sourceName");
inline const wxString BorderColourValue = wxT("borderColour");
inline const wxString FitValue = wxT("fit");
inline const wxString ScaleValue = wxT("scale");
inline const wxString MarginXValue = wxT("marginX");
inline const wxString MarginYValue = wxT("marginY");
inline const wxString PicturePathValue = wxT("picturePath");
inline const wxString PictureTitleValue = wxT("pictureTitle");

// The picture records.
inline const wxString RecordElement = wxT("legacyObject");
inline const wxString RecordNameValue = wxT("name");
inline const wxString RecordNoteValue = wxT("note");
inline const wxString RecordCaptionValue = wxT("caption");
inline const wxString RecordTopValue = wxT("top");
inline const wxString RecordLeftValue = wxT("left");
inline const wxString RecordWidthValue = wxT("width");
inline const wxString RecordHeightValue = wxT("height");
inline const wxString RecordValueText = wxT("value");
inline const wxString RecordTimeText = wxT("time");
inline const wxString RecordFirstValue = wxT("first");
inline const wxString RecordSecondValue = wxT("second");
// Appended to the default media folder to make a record's key text.
inline const wxString RecordKeyName = wxT("legacy-picture");

// Size of the stored font record: height, width, escapement, orientation and weight
// (32-bit each), eight style bytes and a face name of 32 UTF-16 units.
inline constexpr size_t FontRecordSize = 92;

} // namespace LegacyObjectFormat

class LegacyObjectReader {
public:
    // Reads the object section. An entry of an unknown kind or marked discarded is
    // passed over; a picture that cannot be read is reported to the user and its object
    // left out.
    static void ReadProjectClipObject(TimelineModel& model, const MarkupDocument& section);
    // Reads the picture records: each becomes a short picture object on the clip at
    // its time; a record at a time without a clip is passed over.
    static void ReadLegacyObjects(TimelineModel& model, const MarkupDocument& element);
    // Adds an object read from an older list: one on a clip joins with its timeline
    // item; any other is kept on its own, with an id of its own and no item.
    static void AddToModel(TimelineModel& model, std::unique_ptr<OverlayObject> object);
};
