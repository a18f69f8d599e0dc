#pragma once
// The styles the object editor knows, in the order of its style list: the shipped
// styles, then the user's own. Objects refer to their style by key (the path of the
// style's picture); a key written on another machine still finds a shipped or user
// style of the same picture name. Lookups that find nothing give a default record.
#include <utility>
#include <vector>

#include <wx/string.h>

#include "model/overlays/OverlayObjectRecord.h"

class OverlayObject;

class OverlayStyleRecords {
public:
    // The folder part of keys that match by picture name alone (M1).
    static const wxString kStyleFolderMarker;

    // Whether an object's key names the record's style: the same text, or the same
    // picture name with both keys in a style folder.
    static bool KeysMatch(const wxString& objectKey, const wxString& recordKey);
    // Where a style's picture is found here (a project from another machine refers to
    // its own style folders).
    static wxString ResolveStylePath(const wxString& path);
    // Whether the record is one of the user's own styles (in UserStyleFolder()).
    static bool IsInUserFolder(const OverlayObjectRecord& record);

    // Loads the styles of folder (the shipped styles when empty) and of the user's
    // style folder, replacing what was loaded.
    void Load(const wxString& folder);
    // Appends the style of the object's key from its definition, unless a record
    // matches it already; its index, or 0 when it cannot be read.
    int Ensure(const OverlayObject& object);

    int FindRecordIndex(const OverlayObject* object) const;
    const OverlayObjectRecord& GetRecordForObject(const OverlayObject* object) const;
    const OverlayObjectRecord& GetRecordAt(int index) const;
    // The style's default size, the object's own where the style gives -1; (0, 0)
    // without an object.
    std::pair<int, int> GetDefaultSize(const OverlayObject* object) const;
    // Whether the object's style makes player-only objects (N1).
    bool IsSpecialImage(const OverlayObject* object) const;

    // Removes the records marked for removal, with their definitions and the files
    // that belong to them, deleting only files inside one of allowedFolders.
    void PurgeRemoved(const std::vector<wxString>& allowedFolders);

    int Count() const { return static_cast<int>(m_records.size()); }
    std::vector<OverlayObjectRecord>& Records() { return m_records; }
    const std::vector<OverlayObjectRecord>& Records() const { return m_records; }

private:
    std::vector<OverlayObjectRecord> m_records;
};
