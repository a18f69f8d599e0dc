#pragma once
// Edits of the timeline's records: markers, and the annotations (zoom regions) that
// clips own. Each change is one undo step, kept only when the project changed;
// refusals tell the user why.
#include <cstdint>

#include <wx/string.h>

class ProjectDocument;
class TimelineModel;
class UndoableEdit;

class RecordEdits {
public:
    RecordEdits(ProjectDocument& document, UndoableEdit& undo);

    // A marker named name at time on the main clip there; false, after telling the
    // user (unless quiet), when no clip lies there or another marker is too close.
    bool AddMarker(int64_t time, const wxString& name, bool quiet = false);
    bool RenameMarker(int index, const wxString& name);
    // The index of the marker at time (or one unit before it), -1 when none.
    int FindMarkerAt(int64_t time) const;
    // A name for a new marker that no marker has yet.
    wxString NewMarkerName() const;

    // An annotation at time on the clip there, as large as the clip's picture.
    bool AddAnnotationAt(int64_t time);
    bool DeleteAnnotation(int id);
    // Deletes every annotation of the clip, after asking.
    bool DeleteClipAnnotations(int clipId);
    int CountClipAnnotations(int clipId) const;

private:
    TimelineModel* Model() const;

    ProjectDocument& m_document;
    UndoableEdit& m_undo;
};
