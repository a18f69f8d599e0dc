/*
 * Keeps the loaded styles in one vector and finds the style of an object by comparing keys. Load
 * replaces the whole list, Ensure appends a single style, and PurgeRemoved drops the flagged ones
 * with their files. Lookups end in GetRecordAt, which hands out a shared default record for an
 * index outside the list. Indexes and references point into the vector, so they hold only until
 * one of those three calls changes it.
 */
#include "ui/editors/core/OverlayStyleRecords.h"

#include <algorithm>

#include "document/package/FileTransfer.h"
#include "document/assets/StyleFiles.h"
#include "model/overlays/OverlayObject.h"
#include "platform/files/PathHelpers.h"
#include "ui/editors/core/OverlayObjectKinds.h"

namespace {

const OverlayObjectRecord& DefaultRecord()
{
    static const OverlayObjectRecord record;
    return record;
}

// Whether path lies inside folder (both made absolute, without following links).
bool IsInsideFolder(const wxString& path, const wxString& folder)
{
    if (folder.empty())
        return false;
    const std::filesystem::path file = ToFsPath(path).lexically_normal();
    const std::filesystem::path root = ToFsPath(WithTrailingSeparator(folder)).lexically_normal();
    // The relative path starts with .. when the file lies elsewhere and is . for the folder
    // itself. With root /a/styles/, /a/styles/x.png gives x.png and passes, while
    // /a/styles-old/x.png gives ../styles-old/x.png and fails.
    const std::filesystem::path relative = file.lexically_relative(root);
    return file.is_absolute() && !relative.empty() && *relative.begin() != ".." && relative != ".";
}

} // namespace

const wxString OverlayStyleRecords::kStyleFolderMarker = wxT("/styles/");

bool OverlayStyleRecords::KeysMatch(const wxString& objectKey, const wxString& recordKey)
{
    if (objectKey == recordKey)
        return true;
    // /home/a/styles/box.png and /opt/b/styles/box.png match here, though their folders differ. An
    // empty object key matches only an empty record key, through the test above.
    return !objectKey.empty() && GetFileNameOfPath(objectKey) == GetFileNameOfPath(recordKey) &&
           objectKey.Contains(kStyleFolderMarker) && recordKey.Contains(kStyleFolderMarker);
}

wxString OverlayStyleRecords::ResolveStylePath(const wxString& path)
{
    return LocateStylePicture(path);
}

bool OverlayStyleRecords::IsInUserFolder(const OverlayObjectRecord& record)
{
    return GetFolderOfPath(record.key) == UserStyleFolder();
}

void OverlayStyleRecords::Load(const wxString& folder)
{
    m_records.clear();
    LoadStyleRecords(m_records, folder.empty() ? ShippedStyleFolder() : folder, UserStyleFolder());
}

int OverlayStyleRecords::Ensure(const OverlayObject& object)
{
    const int found = FindRecordIndex(&object);
    if (found >= 0)
        return found;
    OverlayObjectRecord record;
    // 0 is also the index of the first record; on an empty list GetRecordAt(0) still gives the
    // default record.
    if (!LoadStyleRecord(record, ResolveStylePath(object.key)))
        return 0;
    m_records.push_back(std::move(record));
    return Count() - 1;
}

int OverlayStyleRecords::FindRecordIndex(const OverlayObject* object) const
{
    if (!object)
        return -1;
    for (int index = 0; index < Count(); ++index)
        if (KeysMatch(object->key, m_records[static_cast<size_t>(index)].key))
            return index;
    return -1;
}

const OverlayObjectRecord& OverlayStyleRecords::GetRecordForObject(const OverlayObject* object) const
{
    return GetRecordAt(FindRecordIndex(object));
}

const OverlayObjectRecord& OverlayStyleRecords::GetRecordAt(int index) const
{
    return index >= 0 && index < Count() ? m_records[static_cast<size_t>(index)] : DefaultRecord();
}

std::pair<int, int> OverlayStyleRecords::GetDefaultSize(const OverlayObject* object) const
{
    if (!object)
        return {0, 0};
    const OverlayObjectRecord& record = GetRecordForObject(object);
    // A single -1 gives up both numbers: a style of 200 by -1 takes width and height from the
    // object, not a mix of the two.
    if (record.defaultWidth == -1 || record.defaultHeight == -1)
        return {object->defaultWidth, object->defaultHeight};
    return {record.defaultWidth, record.defaultHeight};
}

bool OverlayStyleRecords::IsSpecialImage(const OverlayObject* object) const
{
    return GetFileNameOfPath(GetRecordForObject(object).key).CmpNoCase(ObjectKind::PlayerOnlyPicture) == 0;
}

void OverlayStyleRecords::PurgeRemoved(const std::vector<wxString>& allowedFolders)
{
    const auto removeAllowed = [&allowedFolders](const wxString& path) {
        if (path.empty() || !FileExists(path))
            return;
        if (std::any_of(allowedFolders.begin(), allowedFolders.end(),
                        [&path](const wxString& folder) { return IsInsideFolder(path, folder); }))
            RemoveFileIfPresent(path);
    };
    for (size_t index = 0; index < m_records.size();) {
        // A copy, since the erase below destroys the element while its key is still needed for the
        // definition path.
        const OverlayObjectRecord record = m_records[index];
        if (!record.removeFlag) {
            ++index;
            continue;
        }
        removeAllowed(record.resource.file);
        // The next record moves to this index, so the index stays put; advancing it would skip
        // that record.
        m_records.erase(m_records.begin() + static_cast<ptrdiff_t>(index));
        removeAllowed(StyleDefinitionPath(record.key));
    }
}
