#pragma once
// Edits of the overlay objects on the timeline: copy and paste through the frame's
// object clipboard, delete, rename and their lanes. Each change is one undo step,
// kept only when the project changed.
#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

class OverlayObject;
class ProjectDocument;
class TimelineModel;
class UndoableEdit;

class OverlayEdits {
public:
    OverlayEdits(ProjectDocument& document, UndoableEdit& undo);
    ~OverlayEdits();

    // Keeps a copy of the object; false, after telling the user, for an unknown one.
    bool Copy(int objectId);
    bool HasClipboard() const { return m_clipboard != nullptr; }
    // Places a copy of the clipboard object on the clip at time, as long as the
    // original while the clip is long enough.
    bool Paste(int64_t time);
    bool Delete(int objectId);
    // An empty name or the present one changes nothing.
    bool Rename(int objectId, const wxString& name);
    wxString GetName(int objectId) const;
    // Puts the object on a lane of its own after the lanes in use.
    bool MoveToNewLane(int objectId);
    // Every owned object goes back to the default lane.
    bool ResetLanes();

private:
    TimelineModel* Model() const;
    OverlayObject* Find(int objectId) const;
    std::vector<OverlayObject*> Objects() const;

    ProjectDocument& m_document;
    UndoableEdit& m_undo;
    // Kept without host or owner, so that it outlives the project it came from.
    std::unique_ptr<OverlayObject> m_clipboard;
    int64_t m_clipboardLength = 0;
};
