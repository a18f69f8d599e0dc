/*
 * Writes the renderer's overlay objects to the project file and builds them again from it.
 * ListSection walks the list in both directions and calls back here for one object at a time.
 * Saving writes the kind's name, the common fields, the editor fields and last the kind's own
 * fields. Loading creates the object from the name, fills the same groups in the same order and
 * then ties the object to its model. The write and read sequences have to stay in step, because
 * several values share a name and are told apart by their order alone.
 */
#include "document/sections/OverlayObjectSection.h"

#include "document/sections/ListSection.h"
#include "document/markup/MarkupDocument.h"
#include "document/sections/OverlayKindFields.h"
#include "document/project/ProjectFormat.h"
#include "model/timeline/RendererSurface.h"
#include "model/timeline/TimelineModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace ProjectFormat;

namespace {

// Each object is one element whose first value names its kind, as the renderer's kind
// table does. The values are named apart from the kinds' own fields (OverlayKindFields), which are read from the
// start of the element.
const wxString OverlayElement = wxT("overlay");
const wxString OwnerValue = wxT("owner");
const wxString ObjectKindValue = wxT("objectKind");
// Stands twice in an element, for anchors[0] and then anchors[1].
const wxString AnchorValue = wxT("anchor");
const wxString KeyValue = wxT("key");
const wxString MarkValue = wxT("mark");
const wxString LockedValue = wxT("locked");
const wxString TimingModeValue = wxT("timingMode");
const wxString MarkerIdValue = wxT("markerId");
const wxString MarkerTimeValue = wxT("markerTime");
// Stands four times in an element: x, y, width, height.
const wxString PlacementValue = wxT("placement");
// What the object editor edits, after the placement.
const wxString RichTextValue = wxT("richText");
const wxString StyleNameValue = wxT("styleName");
const wxString ColourAValue = wxT("colourA");
const wxString ColourBValue = wxT("colourB");
const wxString ObjectOpacityValue = wxT("objectOpacity");
const wxString OrientationValue = wxT("orientation");
const wxString TextPlacementValue = wxT("textPlacement");
const wxString TextOptionValue = wxT("textOption");
const wxString KeepAspectValue = wxT("keepAspect");
const wxString SizeFromContentValue = wxT("sizeFromContent");
const wxString SmoothEdgesValue = wxT("smoothEdges");
const wxString RecolourValue = wxT("recolour");
const wxString ShapeFlagValue = wxT("shapeFlag");
// Stands four times, in the order top, left, right, bottom. Margins of 4, 8, 6 and 2 are stored as
// four slice values 4, 8, 6, 2, so swapping two entries in one of the loops below would swap
// margins in existing files.
const wxString SliceValue = wxT("slice");
const wxString DefaultSizeValue = wxT("defaultSize");
const wxString AnchorTextValue = wxT("anchorText");
// Holds fixedTime and then fixedTime2. The marker times differ: markTime and markTime2 have a name
// each.
const wxString AnchorTimeValue = wxT("anchorTime");
const wxString MarkerTime2Value = wxT("markerTime2");
const wxString AnchorFlagValue = wxT("anchorFlag");

constexpr MarkupValueType Int32 = MarkupValueType::Int32;
constexpr MarkupValueType Int64 = MarkupValueType::Int64;

// Writes the fields in the order ReadEditorFields asks for them. They follow the placement
// directly, and the reader carries on there with the cursor of the common fields.
void WriteEditorFields(const OverlayObject& object, MarkupDocument& out)
{
    out.WriteUtf8Text(RichTextValue, object.richText);
    out.WriteText(StyleNameValue, object.styleName);
    out.WriteValue(ColourAValue, MarkupValueType::Word, object.colourA);
    out.WriteValue(ColourBValue, MarkupValueType::Word, object.colourB);
    out.WriteReal(ObjectOpacityValue, object.opacity);
    // The first pair is spelled out because it fixes the element type, a name pointer and an int,
    // which the bare braces after it convert to. Flags become 1 or 0 to fit that type.
    for (const auto& [name, value] : {std::pair{&OrientationValue, object.orientation},
                                      {&TextPlacementValue, object.textPlacement},
                                      {&TextOptionValue, object.textOption},
                                      {&KeepAspectValue, object.keepAspect ? 1 : 0},
                                      {&SizeFromContentValue, object.sizeFromContent ? 1 : 0},
                                      {&SmoothEdgesValue, object.smoothEdges ? 1 : 0},
                                      {&RecolourValue, object.recolour ? 1 : 0},
                                      {&ShapeFlagValue, object.shapeFlags[0]},
                                      {&ShapeFlagValue, object.shapeFlags[1]},
                                      {&SliceValue, object.slice.top},
                                      {&SliceValue, object.slice.left},
                                      {&SliceValue, object.slice.right},
                                      {&SliceValue, object.slice.bottom},
                                      {&DefaultSizeValue, object.defaultWidth},
                                      {&DefaultSizeValue, object.defaultHeight}})
        out.WriteValue(*name, Int32, value);
    out.WriteText(AnchorTextValue, object.anchor.text);
    out.WriteValue(AnchorTimeValue, Int64, object.anchor.fixedTime);
    out.WriteValue(AnchorTimeValue, Int64, object.anchor.fixedTime2);
    out.WriteValue(MarkerTime2Value, Int64, object.anchor.markTime2);
    out.WriteValue(AnchorFlagValue, Int32, object.anchor.flagA);
    out.WriteValue(AnchorFlagValue, Int32, object.anchor.flagB);
}

// Values outside their ranges are put back in them; a file of an earlier version has
// none of these and leaves the object's defaults.
void ReadEditorFields(const MarkupDocument& element, OverlayObject& object, int& cursor)
{
    // The view does not own its bytes, so the object takes a copy. If the value is missing, the
    // rich text stays as it was.
    std::string_view rtf;
    if (element.ReadUtf8Text(RichTextValue, rtf, cursor))
        object.richText.assign(rtf);
    element.ReadText(StyleNameValue, object.styleName, cursor);
    element.ReadValue(ColourAValue, object.colourA, cursor, MarkupValueType::Word);
    element.ReadValue(ColourBValue, object.colourB, cursor, MarkupValueType::Word);
    element.ReadValueEx(ObjectOpacityValue, object.opacity, cursor);
    // This test has to come before the clamp: comparisons with NaN are false, so std::clamp would
    // hand it back unchanged. Infinities also become 1 here, while finite values are limited
    // below, 1.5 to 1 and -0.2 to 0.
    if (!std::isfinite(object.opacity))
        object.opacity = 1.0f;
    object.opacity = std::clamp(object.opacity, 0.0f, 1.0f);
    // The loop below fills ints through pointers, which cannot point at the flags themselves.
    // Starting from the object's own settings means that a missing value leaves its flag
    // unchanged.
    int keepAspect = object.keepAspect, sizeFromContent = object.sizeFromContent, smooth = object.smoothEdges,
        recolour = object.recolour;
    // Same names in the same order as in WriteEditorFields. Where a name repeats, the shared
    // cursor decides which stored value goes to which field.
    for (const auto& [name, value] : {std::pair{&OrientationValue, &object.orientation},
                                      {&TextPlacementValue, &object.textPlacement},
                                      {&TextOptionValue, &object.textOption},
                                      {&KeepAspectValue, &keepAspect},
                                      {&SizeFromContentValue, &sizeFromContent},
                                      {&SmoothEdgesValue, &smooth},
                                      {&RecolourValue, &recolour},
                                      {&ShapeFlagValue, &object.shapeFlags[0]},
                                      {&ShapeFlagValue, &object.shapeFlags[1]},
                                      {&SliceValue, &object.slice.top},
                                      {&SliceValue, &object.slice.left},
                                      {&SliceValue, &object.slice.right},
                                      {&SliceValue, &object.slice.bottom},
                                      {&DefaultSizeValue, &object.defaultWidth},
                                      {&DefaultSizeValue, &object.defaultHeight}})
        element.ReadTypedInt(*name, *value, cursor, Int32);
    object.keepAspect = keepAspect != 0;
    object.sizeFromContent = sizeFromContent != 0;
    object.smoothEdges = smooth != 0;
    object.recolour = recolour != 0;
    // An orientation of 9 becomes 7 and one of -1 becomes 0.
    object.orientation = std::clamp(object.orientation, 0, 7);
    object.textPlacement = std::clamp(object.textPlacement, 0, 2);
    // Negative margins become 0; no upper limit is set here, as nothing is compared with the
    // picture's size.
    for (int* margin : {&object.slice.top, &object.slice.left, &object.slice.right, &object.slice.bottom})
        *margin = std::max(*margin, 0);
    element.ReadText(AnchorTextValue, object.anchor.text, cursor);
    element.ReadValue64(AnchorTimeValue, object.anchor.fixedTime, cursor);
    element.ReadValue64(AnchorTimeValue, object.anchor.fixedTime2, cursor);
    element.ReadValue64(MarkerTime2Value, object.anchor.markTime2, cursor);
    element.ReadTypedInt(AnchorFlagValue, object.anchor.flagA, cursor, Int32);
    element.ReadTypedInt(AnchorFlagValue, object.anchor.flagB, cursor, Int32);
    // The mode itself was read earlier, by ReadCommonFields under the timing mode name, and is
    // brought into range here with the other limits. A caller that skips this function gets the
    // mode as stored.
    object.anchor.mode = std::clamp(object.anchor.mode, 0, 3);
}

// Fills everything that does not depend on the kind, with one cursor running from the front of the
// element through the editor fields. Values that are missing leave the new object's defaults in
// place.
void ReadCommonFields(const MarkupDocument& element, OverlayObject& object)
{
    int cursor = 0;
    wxString kindName;
    // Load has already made the object from this name, so the text is dropped; it is read here
    // because it is the first value of the element.
    element.ReadText(TypeNameValue, kindName, cursor);
    element.ReadTypedInt(ItemIdValue, object.id, cursor, Int32);
    element.ReadTypedInt(OwnerValue, object.ownerItemId, cursor, Int32);
    element.ReadTypedInt(LaneValue, object.lane, cursor, Int32);
    element.ReadTypedInt(ObjectKindValue, object.kind, cursor, Int32);
    element.ReadText(DisplayNameValue, object.name, cursor);
    element.ReadValue64(StartValue, object.coreStart, cursor);
    element.ReadValue64(EndValue, object.coreEnd, cursor);
    element.ReadValue64(AnchorValue, object.anchors[0], cursor);
    element.ReadValue64(AnchorValue, object.anchors[1], cursor);
    element.ReadText(KeyValue, object.key, cursor);
    element.ReadValue64(LeadInValue, object.leadIn, cursor);
    element.ReadValue64(TailValue, object.tailLength, cursor);
    element.ReadTypedInt(MarkValue, object.mark, cursor, Int32);
    element.ReadTypedInt(LockedValue, object.locked, cursor, Int32);
    element.ReadTypedInt(TimingModeValue, object.anchor.mode, cursor, Int32);
    element.ReadTypedInt(MarkerIdValue, object.anchor.markId, cursor, Int32);
    element.ReadValue64(MarkerTimeValue, object.anchor.markTime, cursor);
    RectF& placement = object.placement;
    // The four values are read by pointer into the rectangle, in the order Save writes them.
    for (float* value : {&placement.x, &placement.y, &placement.width, &placement.height})
        element.ReadValueEx(PlacementValue, *value, cursor);
    // A placement the frame cannot hold is no placement.
    for (const float value : {placement.x, placement.y, placement.width, placement.height}) {
        // One bad number clears the whole rectangle: x 10, y 20 and a NaN width give RectF(), not
        // a half-kept placement. The loop runs over copies of the four values, so the reset does
        // not disturb it.
        if (!std::isfinite(value))
            placement = RectF();
    }
    ReadEditorFields(element, object, cursor);
}

} // namespace

void OverlayObjectSection::Save(const TimelineModel& model, MarkupDocument& out)
{
    // Not tested here, because it is used only in the callback, which gets its objects from the
    // renderer's own list.
    const RendererSurface* renderer = model.GetRenderer();
    ListSection::SaveRendererList(model, &RendererSurface::overlayObjects, out, ObjectSectionElement, OverlayElement,
                                  [renderer](MarkupDocument& out, const std::unique_ptr<OverlayObject>& stored) {
        const OverlayObject& object = *stored;
        wxString name;
        // The renderer's table is asked first because Load passes the stored name to
        // CreateObjectByName. The type name is the fallback, so that the element has a name in any
        // case; whether it can be loaded again depends on the renderer knowing it.
        if (!renderer->GetObjectElementName(object, &name))
            name = object.GetTypeName();
        // Must stay the first value: Load needs the name before there is an object to read the
        // rest into.
        out.WriteText(TypeNameValue, name);
        out.WriteValue(ItemIdValue, Int32, object.id);
        out.WriteValue(OwnerValue, Int32, object.ownerItemId);
        out.WriteValue(LaneValue, Int32, object.lane);
        out.WriteValue(ObjectKindValue, Int32, object.kind);
        out.WriteText(DisplayNameValue, object.name);
        out.WriteValue(StartValue, Int64, object.coreStart);
        out.WriteValue(EndValue, Int64, object.coreEnd);
        out.WriteValue(AnchorValue, Int64, object.anchors[0]);
        out.WriteValue(AnchorValue, Int64, object.anchors[1]);
        out.WriteText(KeyValue, object.key);
        out.WriteValue(LeadInValue, Int64, object.leadIn);
        out.WriteValue(TailValue, Int64, object.tailLength);
        out.WriteValue(MarkValue, Int32, object.mark);
        out.WriteValue(LockedValue, Int32, object.locked);
        out.WriteValue(TimingModeValue, Int32, object.anchor.mode);
        out.WriteValue(MarkerIdValue, Int32, object.anchor.markId);
        out.WriteValue(MarkerTimeValue, Int64, object.anchor.markTime);
        const RectF& placement = object.placement;
        for (const float value : {placement.x, placement.y, placement.width, placement.height})
            out.WriteReal(PlacementValue, value);
        // The kind's fields come last. Their reader does not continue from the editor fields but
        // searches from the front, so it depends on names and not on this position.
        WriteEditorFields(object, out);
        WriteOverlayKindFields(object, out);
    });
}

HResult OverlayObjectSection::Load(TimelineModel& model, const MarkupDocument& section)
{
    RendererSurface* renderer = model.GetRenderer();
    return ListSection::LoadRendererList(model, &RendererSurface::overlayObjects, section, OverlayElement,
                                         [&model, renderer](const MarkupDocument& element, int& cursor) {
        wxString kindName;
        // This cursor belongs to the list code and serves for the name alone. The two field
        // readers below each start a cursor of their own at 0.
        element.ReadText(TypeNameValue, kindName, cursor);
        // Null for a kind the renderer does not know. It is returned as it is, and the list code
        // passes over the element.
        std::unique_ptr<OverlayObject> object = renderer->CreateObjectByName(kindName);
        if (object) {
            ReadCommonFields(element, *object);
            ReadOverlayKindFields(element, *object);
            // The host is not part of the file, so it is set here, to the model being loaded.
            object->host = &model;
        }
        return object;
    });
}
