/*
 * Carries out the edits of overlay objects by id, looking the object up in the document's current
 * model each time. Changes to the project run inside UndoableEdit, after the checks that can
 * refuse them, so a refused edit starts no undo step. Copy fills a clipboard held here, outside
 * the project, and Paste places a further clone of it, so one copy can be pasted repeatedly.
 */
#include "app/commands/OverlayEdits.h"

#include <algorithm>

#include "app/commands/UndoableEdit.h"
#include "document/project/ProjectDocument.h"
#include "model/overlays/OverlayObject.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "resources/AskUser.h"

namespace {

constexpr int kStrNoSuchObject = 936;
constexpr int kStrPasteObjectUndo = 27706;
constexpr int kStrDeleteObjectUndo = 27707;
constexpr int kStrRenameObjectUndo = 1424;
constexpr int kStrObjectLaneUndo = 27708;
constexpr int kStrResetLanesUndo = 1287;

} // namespace

OverlayEdits::OverlayEdits(ProjectDocument& document, UndoableEdit& undo) : m_document(document), m_undo(undo) {}

OverlayEdits::~OverlayEdits() = default;

TimelineModel* OverlayEdits::Model() const
{
    return m_document.GetModel();
}

// Null both for an unknown id and when the document has no model, so a found object also proves
// that a model exists.
OverlayObject* OverlayEdits::Find(int objectId) const
{
    OverlayObject* object = nullptr;
    if (const TimelineModel* model = Model(); model && Succeeded(model->GetOverlayObject(objectId, &object)))
        return object;
    return nullptr;
}

std::vector<OverlayObject*> OverlayEdits::Objects() const
{
    std::vector<OverlayObject*> objects;
    const TimelineModel* model = Model();
    // ~0 has every type bit set, so no type is filtered out. Without a model the count is 0 and
    // the loop never reaches the null pointer.
    const int count = model ? model->CountOverlayObjectsOfType(~0) : 0;
    for (int index = 0; index < count; ++index) {
        OverlayObject* object = nullptr;
        if (Succeeded(model->GetOverlayObjectAt(index, &object)))
            objects.push_back(object);
    }
    return objects;
}

bool OverlayEdits::Copy(int objectId)
{
    // Emptied before the lookup, so a failed copy leaves nothing to paste instead of the previous
    // object.
    m_clipboard.reset();
    const OverlayObject* object = Find(objectId);
    if (!object) {
        AskUser(PromptOk, kStrNoSuchObject);
        return false;
    }
    // Paste works out both ends from its own time and this length.
    m_clipboardLength = object->GetEnd() - object->GetStart();
    m_clipboard = object->Clone();
    m_clipboard->host = nullptr;
    m_clipboard->ownerItemId = -1;
    return true;
}

bool OverlayEdits::Paste(int64_t time)
{
    TimelineModel* model = Model();
    if (!model || !m_clipboard)
        return false;
    std::unique_ptr<OverlayObject> copy = model->CloneOverlayObjectAt(time, *m_clipboard);
    TimelineItem* clip = nullptr;
    // The clip under the pasted copy supplies the bounds used below; without it there is nothing
    // to attach the copy to.
    if (!copy || !model->FindItem(copy->ownerItemId, &clip))
        return false;
    return m_undo.Run(kStrPasteObjectUndo, [&] {
        // Set relative to the clip's start, held inside the clip.
        copy->host = model;
        copy->SetStart(time - clip->start);
        // For a clip from 100 to 200, pasting a length of 50 at 170 gives a start of 70 and an end
        // of 100: the copy is cut to 30 where the clip ends.
        copy->SetEnd(std::min(time + m_clipboardLength, clip->end) - clip->start);
        return model->AddOverlayObjectWithItem(std::move(copy)) != nullptr;
    });
}

bool OverlayEdits::Delete(int objectId)
{
    TimelineModel* model = Model();
    // This also guards the model used in the edit below, since Find succeeds only when there is
    // one.
    if (!Find(objectId))
        return false;
    return m_undo.Run(kStrDeleteObjectUndo, [&] { return Succeeded(model->RemoveOverlayObject(objectId)); });
}

wxString OverlayEdits::GetName(int objectId) const
{
    const OverlayObject* object = Find(objectId);
    return object ? object->name : wxString();
}

bool OverlayEdits::Rename(int objectId, const wxString& name)
{
    OverlayObject* object = Find(objectId);
    if (!object || name.empty() || name == object->name)
        return false;
    return m_undo.Run(kStrRenameObjectUndo, [&] {
        object->name = name;
        return true;
    });
}

bool OverlayEdits::MoveToNewLane(int objectId)
{
    TimelineModel* model = Model();
    if (!Find(objectId))
        return false;
    int lanes = 0;
    for (const OverlayObject* object : Objects()) {
        // The object itself is left out, so one already alone after the others does not drift
        // further. Others on lanes 0 and 1 give lane 2; the default lane -1 adds up to 0 and
        // reserves nothing.
        if (object->id != objectId)
            lanes = std::max(lanes, object->lane + 1);
    }
    return m_undo.Run(kStrObjectLaneUndo, [&] {
        model->SetOverlayObjectLane(objectId, lanes);
        return true;
    });
}

bool OverlayEdits::ResetLanes()
{
    TimelineModel* model = Model();
    if (!model)
        return false;
    return m_undo.Run(kStrResetLanesUndo, [&] {
        for (OverlayObject* object : Objects()) {
            // Objects without this bit keep the lane they have.
            if (object->kind & OverlayObject::KindOwned)
                object->lane = -1;
        }
        return true;
    });
}
