/*
 * Gathers the file pairs of overlay objects when a package is saved and puts them into the object
 * folder when one is opened. Collecting derives the companion path from the key, so an object has
 * to supply no more than its key. Installing joins bare names to the folders it is given and
 * treats each pair on its own: one that is declined or fails does not stop the next.
 */
#include "document/package/PackageObjectFiles.h"

#include <algorithm>

#include "document/output/FileNameText.h"
#include "document/package/FileTransfer.h"
#include "document/assets/ObjectRecordFile.h"
#include "document/package/PackageIds.h"
#include "model/overlays/OverlayObjectA.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "resources/AskUser.h"

std::vector<ObjectFilePair> CollectObjectFilePairs(const TimelineModel& model)
{
    std::vector<ObjectFilePair> pairs;
    for (const auto& [id, item] : model.GetItemMap()) {
        OverlayObject* object = nullptr;
        // The stream is tested first, so a reference is looked up as an overlay object just for
        // items of that stream.
        if (item->stream != StreamOverlayObject || Failed(model.GetOverlayObject(item->reference, &object)) ||
            object == nullptr || object->GetTypeName() != OverlayObjectA::TypeName)
            continue;
        const wxString key = object->GetKey();
        // Several items may share a key; the first of them decides the pair's place in the order.
        const bool listed = std::any_of(pairs.begin(), pairs.end(),
                                        [&](const ObjectFilePair& pair) { return pair.keyPath == key; });
        if (!key.empty() && !listed)
            pairs.push_back({key, SetFileExtension(key, ObjectCompanionExtension)});
    }
    return pairs;
}

std::vector<wxString> InstallObjectFiles(const std::vector<std::pair<wxString, wxString>>& pairs,
                                         const wxString& unpackFolder, const wxString& objectFolder,
                                         const wxString& defaultMediaFolder)
{
    std::vector<wxString> failed;
    for (const auto& [key, companion] : pairs) {
        // Called without a buffer, the read serves as a test that a record is there.
        if (ReadObjectRecordFile(WithTrailingSeparator(defaultMediaFolder) + key, nullptr, 0) ||
            ReadObjectRecordFile(WithTrailingSeparator(objectFolder) + key, nullptr, 0))
            continue;
        if (AskUser(PromptYesNo | PromptIconQuestion, kStrInstallPackageObject, key) != AnswerYes)
            continue;
        // Both names are gathered before asking, so one answer covers the pair. A refusal is not
        // counted as a failure.
        wxString existing;
        for (const wxString& name : {key, companion}) {
            if (FileExists(WithTrailingSeparator(objectFolder) + name))
                existing += name + wxT("\n");
        }
        if (!existing.empty() && AskUser(PromptYesNo | PromptIconQuestion, kStrPackageReplaceFiles, objectFolder,
                                         existing) != AnswerYes)
            continue;
        for (const wxString& name : {key, companion}) {
            // Each file is moved and reported by itself; a failed key file does not hold back its
            // companion.
            if (!MoveFileTo(WithTrailingSeparator(unpackFolder) + name, WithTrailingSeparator(objectFolder) + name,
                            true))
                failed.push_back(name);
        }
    }
    return failed;
}
