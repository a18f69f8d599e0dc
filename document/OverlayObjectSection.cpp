/*
 * Saves and loads the renderer's overlay objects, one element for each. Save writes the kind name
 * first, then the common fields, then the kind's own. Load goes the same way: the name creates the
 * object, ReadCommonFields fills the shared fields and ReadOverlayKindFields the rest. ListSection
 * is given the list and the lambdas here that handle one object.
 */
#include "document/OverlayObjectSection.h"

#include "document/ListSection.h"
#include "document/MarkupDocument.h"
#include "document/OverlayKindFields.h"
#include "document/ProjectFormat.h"
#include "model/RendererSurface.h"
#include "model/TimelineModel.h"

#include <cmath>

using namespace ProjectFormat;

namespace {

// Each object is one element whose first value names its kind, as the renderer's kind
// table does. The values are named apart from the kinds' own fields (OverlayKindFields), which are read from the
// start of the element.
const wxString OverlayElement = wxT("overlay");
// These names are the stored form: changing one cuts off the fields in documents already saved.
const wxString OwnerValue = wxT("owner");
const wxString ObjectKindValue = wxT("objectKind");
const wxString AnchorValue = wxT("anchor");
const wxString KeyValue = wxT("key");
const wxString MarkValue = wxT("mark");
const wxString LockedValue = wxT("locked");
const wxString TimingModeValue = wxT("timingMode");
const wxString MarkerIdValue = wxT("markerId");
const wxString MarkerTimeValue = wxT("markerTime");
const wxString PlacementValue = wxT("placement");

constexpr MarkupValueType Int32 = MarkupValueType::Int32;
constexpr MarkupValueType Int64 = MarkupValueType::Int64;

// The reads follow the order in which Save writes and share one cursor. Keep both lists in step
// when adding a field, with the same type on either side.
void ReadCommonFields(const MarkupDocument& element, OverlayObject& object)
{
    int cursor = 0;
    wxString kindName;
    // Load has already used the name; it is read again because this cursor starts at the beginning
    // of the element.
    element.ReadText(TypeNameValue, kindName, cursor);
    element.ReadTypedInt(ItemIdValue, object.id, cursor, Int32);
    element.ReadTypedInt(OwnerValue, object.ownerItemId, cursor, Int32);
    element.ReadTypedInt(LaneValue, object.lane, cursor, Int32);
    element.ReadTypedInt(ObjectKindValue, object.kind, cursor, Int32);
    element.ReadText(DisplayNameValue, object.name, cursor);
    element.ReadValue64(StartValue, object.coreStart, cursor);
    element.ReadValue64(EndValue, object.coreEnd, cursor);
    // Both anchors have one name, so only their order tells them apart: first anchors[0], then
    // anchors[1].
    element.ReadValue64(AnchorValue, object.anchors[0], cursor);
    element.ReadValue64(AnchorValue, object.anchors[1], cursor);
    element.ReadText(KeyValue, object.key, cursor);
    element.ReadValue64(LeadInValue, object.leadIn, cursor);
    element.ReadValue64(TailValue, object.tailLength, cursor);
    element.ReadTypedInt(MarkValue, object.mark, cursor, Int32);
    element.ReadTypedInt(LockedValue, object.locked, cursor, Int32);
    element.ReadTypedInt(TimingModeValue, object.timingMode, cursor, Int32);
    element.ReadTypedInt(MarkerIdValue, object.markerId, cursor, Int32);
    element.ReadValue64(MarkerTimeValue, object.markerTime, cursor);
    RectF& placement = object.placement;
    // Four values under one name, in the order x, y, width, height that Save uses.
    for (float* value : {&placement.x, &placement.y, &placement.width, &placement.height})
        element.ReadValueEx(PlacementValue, *value, cursor);
    // A placement the frame cannot hold is no placement.
    for (const float value : {placement.x, placement.y, placement.width, placement.height}) {
        // One bad number clears all four. The loop goes over copies, so with a NaN width placement
        // is reset in the third pass and the fourth still tests the height as read.
        if (!std::isfinite(value))
            placement = RectF();
    }
}

} // namespace

void OverlayObjectSection::Save(const TimelineModel& model, MarkupDocument& out)
{
    const RendererSurface* renderer = model.GetRenderer();
    ListSection::SaveRendererList(model, &RendererSurface::overlayObjects, out, ObjectSectionElement, OverlayElement,
                                  [renderer](MarkupDocument& out, const std::unique_ptr<OverlayObject>& stored) {
        const OverlayObject& object = *stored;
        wxString name;
        // The renderer's element name comes first; the type name serves when it reports none.
        if (!renderer->GetObjectElementName(object, &name))
            name = object.GetTypeName();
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
        out.WriteValue(TimingModeValue, Int32, object.timingMode);
        out.WriteValue(MarkerIdValue, Int32, object.markerId);
        out.WriteValue(MarkerTimeValue, Int64, object.markerTime);
        const RectF& placement = object.placement;
        for (const float value : {placement.x, placement.y, placement.width, placement.height})
            out.WriteReal(PlacementValue, value);
        WriteOverlayKindFields(object, out);
    });
}

HResult OverlayObjectSection::Load(TimelineModel& model, const MarkupDocument& section)
{
    RendererSurface* renderer = model.GetRenderer();
    return ListSection::LoadRendererList(model, &RendererSurface::overlayObjects, section, OverlayElement,
                                         [&model, renderer](const MarkupDocument& element, int& cursor) {
        wxString kindName;
        // Read before anything else, since CreateObjectByName needs it to make the object that the
        // other fields go into.
        element.ReadText(TypeNameValue, kindName, cursor);
        std::unique_ptr<OverlayObject> object = renderer->CreateObjectByName(kindName);
        // Without an object nothing more is read, and the null pointer goes back to
        // LoadRendererList.
        if (object) {
            ReadCommonFields(element, *object);
            ReadOverlayKindFields(element, *object);
            // The host is not among the fields Save writes here, so it is set by hand; the object
            // now refers to model and must not outlive it.
            object->host = &model;
        }
        return object;
    });
}
