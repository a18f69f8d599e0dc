/*
 * Stores three record lists of the model's renderer in the project file and loads them back: zoom
 * keyframes, markers and annotation elements. For each list, the save and load functions give
 * ListSection a lambda that handles one record, while ListSection walks the elements, replaces
 * repeated ids on loading and swaps in the finished list. Annotation elements nest deeper: their
 * own values come first, then an options block, then sub-records with lines, rows and options of
 * their own. Values are read by name through a cursor that moves along the element, so each reader
 * asks for them in the order its writer wrote them.
 */
#include "document/sections/ModelListSections.h"

#include "document/sections/ListSection.h"
#include "document/markup/MarkupDocument.h"
#include "document/project/ProjectFormat.h"
#include "model/overlays/AnnotationElement.h"
#include "model/timeline/RendererSurface.h"
#include "model/markers/TimelineMarker.h"
#include "model/timeline/TimelineModel.h"
#include "model/overlays/ZoomKeyframe.h"

#include <array>
#include <utility>

using namespace ProjectFormat;

namespace {

// These names are part of the stored format. Writer and reader share each constant, so changing
// its text would leave the values of existing files unfound.
const wxString ZoomKeyframeElement = wxT("zoom");
const wxString MarkerElement = wxT("marker");
const wxString AnnotationElementName = wxT("annotation");
const wxString SubRecordElement = wxT("subRecord");
const wxString LineValue = wxT("line");
const wxString RowElement = wxT("row");
const wxString TextValue = wxT("text");
// The element's own texts, named apart from its sub-records' texts.
const wxString FieldValue = wxT("field");
const wxString LengthValue = wxT("length");
const wxString LeftValue = wxT("left");
const wxString TopValue = wxT("top");
const wxString RightValue = wxT("right");
const wxString BottomValue = wxT("bottom");
const wxString DurationValue = wxT("duration");
const wxString ParameterValue = wxT("parameter");
const wxString RelativeValue = wxT("relative");
const wxString OwnerValue = wxT("owner");
// Used for values of different types: texts in a row, 32-bit colours in an options block and
// 64-bit values in a zoom keyframe. They don't collide because each of these is read from an
// element of its own.
const wxString FirstValue = wxT("first");
const wxString SecondValue = wxT("second");
const wxString LockedValue = wxT("locked");
const wxString TimeValue = wxT("time");
const wxString DescriptionValue = wxT("description");
// Written several times in a row under the same name, so only the order tells one word from the
// next.
const wxString WordValue = wxT("word");
const wxString PositionXValue = wxT("positionX");
const wxString PositionYValue = wxT("positionY");
const wxString CountValue = wxT("count");
const wxString KindValue = wxT("kind");
const wxString MarksValue = wxT("marks");
const wxString SharedOptionsValue = wxT("sharedOptions");
const wxString OptionsElement = wxT("options");
const wxString ElementOptionsElement = wxT("elementOptions");

constexpr MarkupValueType Int32 = MarkupValueType::Int32;
constexpr MarkupValueType Int64 = MarkupValueType::Int64;

// A texts count or list length read from a file; anything beyond the text's own size
// cannot be real.
bool IsPlausibleCount(int count, const MarkupDocument& element)
{
    // The sign is tested before the cast, which would turn -1 into a huge number. With an element
    // text of 300 characters, a count of 300 still passes, while 301 and -1 do not. This is a
    // cheap upper bound, not an exact check, so the reading loop must still cope with fewer
    // entries than counted.
    return count >= 0 && static_cast<size_t>(count) <= element.Text().size();
}

// Callers rely on a missing value leaving the field as it was: they set the default first and then
// read over it.
void ReadInt(const MarkupDocument& element, const wxString& name, int& field, int& cursor)
{
    element.ReadTypedInt(name, field, cursor, Int32);
}

// The seven texts of an annotation element, in stored order.
template <class Element>
auto TextsOf(Element& element)
{
    // Element is deduced as const when writing and as non-const when reading, so one list yields
    // pointers of the right kind for both. The seven texts share one value name, so their order
    // here is the file format: swapping two entries would swap those texts in existing files.
    return std::array{&element.text,     &element.title, &element.description, &element.link,
                      &element.category, &element.style, &element.note};
}

// The options' values in stored order.
template <class Options>
auto OptionTextsOf(Options& options)
{
    return std::array{&options.firstText,     &options.secondText,      &options.thirdText,
                      &options.markedRowText, &options.unmarkedRowText, &options.variantRowText};
}
// Ten numbers that share one value name, so a new entry in the middle would shift the later ones
// when an existing file is read. The pointers refer into the options passed in, which must outlive
// the array.
template <class Options>
auto OptionWordsOf(Options& options)
{
    return std::array{&options.percentValue, &options.resetWord, &options.firstValue, &options.secondValue,
                      &options.timeMode,     &options.choice,    &options.variant,    &options.sourceFlag,
                      &options.rowTextFlag,  &options.lastValue};
}

// The caller chooses the element name, because an annotation element and its sub-records keep
// their options under different names while the content is the same.
void WriteOptions(MarkupDocument& out, const wxString& elementName, const AnnotationOptions& options)
{
    out.BeginElement(elementName);
    for (const wxString* text : OptionTextsOf(options))
        out.WriteText(TextValue, *text);
    for (const int* word : OptionWordsOf(options))
        out.WriteValue(WordValue, Int32, *word);
    // The time is written with 64 bits and the colours with 32; ReadOptions reads them with the
    // matching widths.
    out.WriteValue(TimeValue, Int64, options.time);
    out.WriteValue(FirstValue, Int32, options.colour1);
    out.WriteValue(SecondValue, Int32, options.colour2);
    out.EndElement(elementName);
}

void ReadOptions(const MarkupDocument& stored, AnnotationOptions& options)
{
    // The options have an element to themselves, so the cursor starts at its beginning,
    // independent of the caller's position in the parent.
    int cursor = 0;
    for (wxString* text : OptionTextsOf(options))
        stored.ReadText(TextValue, *text, cursor);
    for (int* word : OptionWordsOf(options))
        ReadInt(stored, WordValue, *word, cursor);
    stored.ReadValue64(TimeValue, options.time, cursor);
    stored.ReadValue(FirstValue, options.colour1, cursor, Int32);
    stored.ReadValue(SecondValue, options.colour2, cursor, Int32);
}

// Writes the sub-record as an element of its own. ReadSubRecord follows the same sequence with a
// single cursor, so a value added here needs its counterpart at the same place there.
void WriteSubRecord(MarkupDocument& out, const AnnotationSubRecord& record)
{
    out.BeginElement(SubRecordElement);
    for (const wxString& text : record.texts)
        out.WriteText(TextValue, text);
    // The count goes ahead of the lines because they are plain values in a row, and the reader has
    // to know how many to take. Rows need no count: each is an element, and the reader goes on
    // until it finds no more.
    out.WriteValue(CountValue, Int32, static_cast<int64_t>(record.lines.size()));
    for (const wxString& line : record.lines)
        out.WriteText(LineValue, line);
    for (const ThreeStrings& row : record.rows) {
        out.BeginElement(RowElement);
        out.WriteText(FirstValue, row.first);
        out.WriteText(SecondValue, row.second);
        out.WriteText(TextValue, row.third);
        out.EndElement(RowElement);
    }
    out.WriteValue(KindValue, Int32, record.kind);
    out.WriteValue(MarksValue, Int32, record.marks);
    out.WriteValue(SharedOptionsValue, Int32, record.usesElementOptions);
    WriteOptions(out, OptionsElement, record.options);
    out.EndElement(SubRecordElement);
}

// Builds the sub-record from defaults and overwrites what the file holds, so a damaged or
// shortened element still yields a usable record instead of an error.
AnnotationSubRecord ReadSubRecord(const MarkupDocument& element)
{
    AnnotationSubRecord record;
    int cursor = 0;
    for (wxString& text : record.texts)
        element.ReadText(TextValue, text, cursor);
    // Starts at zero so that a missing count means no lines.
    int lines = 0;
    ReadInt(element, CountValue, lines, cursor);
    // An implausible count is dropped rather than cut down: 5000 in an element of 300 characters
    // gives no lines, and reading goes on with the rows.
    if (!IsPlausibleCount(lines, element))
        lines = 0;
    for (int index = 0; index < lines; ++index) {
        wxString line;
        // Stops at the first line that is not there. A count of 5 followed by three lines yields
        // those three, without adding empty ones.
        if (!element.ReadText(LineValue, line, cursor))
            break;
        record.lines.push_back(line);
    }
    // The search shares the sub-record's cursor, so it carries on from the lines and the values
    // after the rows are read from where it ends. Each row has a cursor of its own for its three
    // texts.
    MarkupDocument row;
    while (element.FindChild(RowElement, row, cursor)) {
        ThreeStrings texts;
        int at = 0;
        row.ReadText(FirstValue, texts.first, at);
        row.ReadText(SecondValue, texts.second, at);
        row.ReadText(TextValue, texts.third, at);
        record.rows.push_back(texts);
    }
    // Sub-records stored before they had kinds keep the defaults.
    ReadInt(element, KindValue, record.kind, cursor);
    element.ReadValue(MarksValue, record.marks, cursor, Int32);
    ReadInt(element, SharedOptionsValue, record.usesElementOptions, cursor);
    MarkupDocument options;
    // Without an options block the record keeps the options it was constructed with.
    if (element.FindChild(OptionsElement, options, cursor))
        ReadOptions(options, record.options);
    return record;
}

} // namespace

void ModelListSections::SaveZoomKeyframes(const TimelineModel& model, MarkupDocument& out)
{
    ListSection::SaveRendererList(model, &RendererSurface::zoomKeyframes, out, ModelSection1Element,
                                  ZoomKeyframeElement, [](MarkupDocument& out, const ZoomKeyframe& keyframe) {
        // The sequence of these values is matched one for one by LoadZoomKeyframes.
        out.WriteValue(ItemIdValue, Int32, keyframe.id);
        out.WriteValue(OwnerValue, Int32, keyframe.ownerItemId);
        out.WriteValue(StartValue, Int64, keyframe.start);
        out.WriteValue(EndValue, Int64, keyframe.end);
        out.WriteValue(LengthValue, Int64, keyframe.length);
        out.WriteValue(LeftValue, Int32, keyframe.left);
        out.WriteValue(TopValue, Int32, keyframe.top);
        out.WriteValue(RightValue, Int32, keyframe.right);
        out.WriteValue(BottomValue, Int32, keyframe.bottom);
        out.WriteReal(DurationValue, keyframe.durationSeconds);
        out.WriteReal(ParameterValue, keyframe.parameter);
        out.WriteValue(FlagsValue, Int32, keyframe.flags);
        out.WriteValue(RelativeValue, Int32, keyframe.relativeTime);
        out.WriteText(TextValue, keyframe.text);
        out.WriteValue(FirstValue, Int64, keyframe.values[0]);
        out.WriteValue(SecondValue, Int64, keyframe.values[1]);
    });
}

// Returns S_FALSE and leaves the section unread when the model has no renderer. A keyframe is
// returned by value, so every element found gives a record, even one with values missing.
HResult ModelListSections::LoadZoomKeyframes(TimelineModel& model, const MarkupDocument& section)
{
    return ListSection::LoadRendererList(model, &RendererSurface::zoomKeyframes, section, ZoomKeyframeElement,
                                         [](const MarkupDocument& element, int& cursor) {
        ZoomKeyframe keyframe;
        ReadInt(element, ItemIdValue, keyframe.id, cursor);
        ReadInt(element, OwnerValue, keyframe.ownerItemId, cursor);
        // Times are taken as stored. In files older than the item-list format they are timeline
        // times, which LegacyProjectLoad::ReanchorZoomKeyframes moves into the media time of the
        // clip they start in.
        element.ReadValue64(StartValue, keyframe.start, cursor);
        element.ReadValue64(EndValue, keyframe.end, cursor);
        element.ReadValue64(LengthValue, keyframe.length, cursor);
        ReadInt(element, LeftValue, keyframe.left, cursor);
        ReadInt(element, TopValue, keyframe.top, cursor);
        ReadInt(element, RightValue, keyframe.right, cursor);
        ReadInt(element, BottomValue, keyframe.bottom, cursor);
        element.ReadValueEx(DurationValue, keyframe.durationSeconds, cursor);
        element.ReadValueEx(ParameterValue, keyframe.parameter, cursor);
        ReadInt(element, FlagsValue, keyframe.flags, cursor);
        ReadInt(element, RelativeValue, keyframe.relativeTime, cursor);
        element.ReadText(TextValue, keyframe.text, cursor);
        element.ReadValue64(FirstValue, keyframe.values[0], cursor);
        element.ReadValue64(SecondValue, keyframe.values[1], cursor);
        return keyframe;
    });
}

void ModelListSections::SaveMarkers(const TimelineModel& model, MarkupDocument& out)
{
    // The list owns its markers through pointers, and the lambda dereferences each one unchecked,
    // so the list must hold no null entry.
    ListSection::SaveRendererList(model, &RendererSurface::markers, out, ModelSection2Element, MarkerElement,
                                  [](MarkupDocument& out, const std::unique_ptr<TimelineMarker>& marker) {
        out.WriteValue(ItemIdValue, Int32, marker->id);
        out.WriteValue(OwnerValue, Int32, marker->ownerItemId);
        out.WriteValue(TimeValue, Int64, marker->time);
        out.WriteValue(FlagsValue, Int32, marker->flag);
        out.WriteValue(LockedValue, Int32, marker->locked);
        out.WriteText(DisplayNameValue, marker->name);
        out.WriteText(DescriptionValue, marker->description);
    });
}

HResult ModelListSections::LoadMarkers(TimelineModel& model, const MarkupDocument& section)
{
    return ListSection::LoadRendererList(model, &RendererSurface::markers, section, MarkerElement,
                                         [&model](const MarkupDocument& element, int& cursor) {
        auto marker = std::make_unique<TimelineMarker>();
        // The id is provisional here: once the whole section is read, LoadRendererList gives a
        // fresh one to a marker whose id repeats or is unusable.
        ReadInt(element, ItemIdValue, marker->id, cursor);
        ReadInt(element, OwnerValue, marker->ownerItemId, cursor);
        element.ReadValue64(TimeValue, marker->time, cursor);
        ReadInt(element, FlagsValue, marker->flag, cursor);
        ReadInt(element, LockedValue, marker->locked, cursor);
        element.ReadText(DisplayNameValue, marker->name, cursor);
        element.ReadText(DescriptionValue, marker->description, cursor);
        // The host is not stored in the file, so it has to be set to the model being loaded.
        marker->host = &model;
        return marker;
    });
}

void ModelListSections::SaveAnnotationElements(const TimelineModel& model, MarkupDocument& out)
{
    ListSection::SaveRendererList(model, &RendererSurface::annotationElements, out, ModelSection4Element,
                                  AnnotationElementName,
                                  [](MarkupDocument& out, const std::unique_ptr<AnnotationElement>& stored) {
        WriteAnnotationValues(out, *stored);
    });
}

// Writes values only and opens no element for the annotation itself; the caller must have begun
// one and must end it afterwards.
void ModelListSections::WriteAnnotationValues(MarkupDocument& out, const AnnotationElement& element)
{
    out.WriteValue(ItemIdValue, Int32, element.id);
    out.WriteValue(OwnerValue, Int32, element.ownerItemId);
    out.WriteValue(TimeValue, Int64, element.time);
    out.WriteValue(LockedValue, Int32, element.locked);
    out.WriteValue(WordValue, Int32, element.words[0]);
    out.WriteValue(WordValue, Int32, element.words[1]);
    out.WriteValue(PositionXValue, Int32, element.positionX);
    out.WriteValue(PositionYValue, Int32, element.positionY);
    for (const wxString* text : TextsOf(element))
        out.WriteText(FieldValue, *text);
    // The block has a name different from that of the sub-records' options, which keeps the two
    // kinds apart in the file.
    WriteOptions(out, ElementOptionsElement, element.options);
    for (const AnnotationSubRecord& record : element.subRecords)
        WriteSubRecord(out, record);
}

// Fills an element the caller has created. Sub-records are appended, not replaced, so the element
// should come in without any. On return the cursor stands after the texts, as the nested blocks
// are searched with copies of it.
void ModelListSections::ReadAnnotationValues(const MarkupDocument& stored, int& cursor, AnnotationElement& element)
{
    ReadInt(stored, ItemIdValue, element.id, cursor);
    ReadInt(stored, OwnerValue, element.ownerItemId, cursor);
    stored.ReadValue64(TimeValue, element.time, cursor);
    ReadInt(stored, LockedValue, element.locked, cursor);
    ReadInt(stored, WordValue, element.words[0], cursor);
    ReadInt(stored, WordValue, element.words[1], cursor);
    // Files from before placement have no position: their elements stay centred.
    for (auto [name, field] : {std::pair{&PositionXValue, &element.positionX}, {&PositionYValue, &element.positionY}}) {
        // Read into a local first, so that a stored position reaches the field only after
        // clamping.
        int position = kAnnotationCentred;
        ReadInt(stored, *name, position, cursor);
        *field = ClampAnnotationPosition(position);
    }
    for (wxString* text : TextsOf(element))
        stored.ReadText(FieldValue, *text, cursor);
    MarkupDocument record;
    // Options and sub-records are each searched from the end of the texts with a separate cursor,
    // so a file without an options block still gives up its sub-records.
    int optionsCursor = cursor;
    if (stored.FindChild(ElementOptionsElement, record, optionsCursor))
        ReadOptions(record, element.options);
    int recordCursor = cursor;
    while (stored.FindChild(SubRecordElement, record, recordCursor))
        element.subRecords.push_back(ReadSubRecord(record));
}

HResult ModelListSections::LoadAnnotationElements(TimelineModel& model, const MarkupDocument& section)
{
    return ListSection::LoadRendererList(model, &RendererSurface::annotationElements, section, AnnotationElementName,
                                         [&model](const MarkupDocument& stored, int& cursor) {
        auto element = std::make_unique<AnnotationElement>();
        ReadAnnotationValues(stored, cursor, *element);
        // Set after the values are read, since ReadAnnotationValues knows nothing of the model.
        element->host = &model;
        return element;
    });
}
