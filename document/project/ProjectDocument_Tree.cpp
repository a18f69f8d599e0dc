// Writing and reading the project tree.
#include "document/package/BareMediaPaths.h"
#include "document/sections/ChapterListSection.h"
#include "document/DocumentIds.h"
#include "document/sections/ItemListReader.h"
#include "document/sections/ItemListWriter.h"
#include "document/sections/LegacyProjectLoad.h"
#include "document/package/MediaNameMap.h"
#include "document/project/MediaSearchLists.h"
#include "document/markup/NumberText.h"
#include "document/settings/ProductionSettings.h"
#include "document/project/ProjectDocument.h"
#include "document/project/ProjectFormat.h"
#include "document/sections/ProjectNotesSection.h"
#include "document/sections/RegionItemSection.h"
#include "document/sections/ModelListSections.h"
#include "document/sections/OverlayObjectSection.h"
#include "document/sections/PathListSection.h"
#include "document/project/ProjectProperties.h"
#include "document/project/ProjectSettingsHost.h"
#include "document/project/StoredMediaPath.h"
#include "document/project/WorkingCopies.h"
#include "model/media/RecordingNumber.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"

#include <optional>

#include <wx/filename.h>

using namespace ProjectFormat;

// What a load reads before it replaces the open project.
struct ProjectDocument::LoadedProject {
    // Created inside the read step and moved into m_model at the swap. When the load is refused or
    // stopped, it is destroyed with this struct.
    std::unique_ptr<TimelineModel> model;
    std::vector<wxString> fileList;
    std::vector<ChapterEntry> chapters;
    // Set by a full load that found a chapter list. While it is false, LoadWith leaves m_chapters
    // alone, which is how an undo step keeps the chapters.
    bool chaptersRead = false;
    std::vector<SortedListEntry> notes;
    ProjectDimensions dimensions;
    bool dimensionsRead = false;
    wxString workingCopyPath;
    bool singleMedia = false;
    wxString singleMediaPath;
    int previewOption = 1;
    // Remembers that the file had the value at all, so that WriteTree leaves it out again for a
    // project saved without one.
    bool previewOptionPresent = false;
    int rendererMark = 1;
    int rendererOption = 0;
    // Empty when the file has no answer, which differs from a stored 0.
    std::optional<int> secondVideoChoice;
    // The folders and replacements gathered so far. Relinking, the media list and the segments
    // share them, so that a file found once need not be asked for again.
    MediaSearchLists lists;
    std::vector<PropertyValue> properties;
    bool propertiesRead = false;
    // Kept until after the swap, because RefreshChangedMedia edits the open model and talks to the
    // user.
    MarkupDocument changedMedia;
    bool changedMediaFound = false;
    std::optional<MarkupDocument> paneLayout;
};

namespace {

void AppendSection(MarkupDocument& out, const MarkupDocument& section)
{
    out.AppendDocument(section);
    out.AppendText(wxT("\n"));
}

void WriteInt(MarkupDocument& out, const wxString& name, int value)
{
    out.WriteValue(name, MarkupValueType::Int32, value);
    out.AppendText(wxT("\n"));
}

} // namespace

// Compares the path exactly as stored and walks all items for each call. The model must exist.
bool ProjectDocument::IsFileUsed(const wxString& path) const
{
    for (const auto& [id, item] : m_model->GetItemMap()) {
        if (item->path == path)
            return true;
    }
    return false;
}

// Writes m_fileList in its own order. Unless writeAllMedia is set, a file that no item uses is
// left out, with recordings as the exception.
void ProjectDocument::WriteMediaList(MarkupDocument& out, bool fullPaths, MediaNameMap* nameMap,
                                     bool writeAllMedia) const
{
    out.BeginElement(MediaListElement);
    for (const wxString& path : m_fileList) {
        if (!writeAllMedia && !IsRecordingFilePath(path) && !IsFileUsed(path))
            continue;
        out.BeginElement(MediaEntryElement);
        out.WriteText(MediaPathValue, PathAsStored(path, fullPaths, nameMap));
        out.EndElement(MediaEntryElement);
    }
    out.EndElement(MediaListElement);
}

// Without a host or settings the whole element is left out; ReadTree then falls back to mode 2.
void ProjectDocument::WriteDimensions(MarkupDocument& tree)
{
    const ProductionSettings* settings = m_settingsHost ? m_settingsHost->GetProjectSettings() : nullptr;
    if (!settings)
        return;
    MarkupDocument values, dimensions;
    settings->dimensions.WriteElement(&values);
    dimensions.BeginElement(DimensionsElement);
    dimensions.AppendDocument(values);
    dimensions.EndElement(DimensionsElement);
    AppendSection(tree, dimensions);
}

// The production information texts live in the output group the renderer was given.
void ProjectDocument::WriteProperties(MarkupDocument& tree) const
{
    const RendererSurface* renderer = m_model->GetRenderer();
    MarkupDocument properties;
    // Without a renderer or its settings block an empty list is written, so the section is there
    // in either case.
    ProjectProperties::Write(renderer && renderer->outputSettingsBlock ? renderer->outputSettingsBlock->format.valueList
                                                                       : PropertyValueList(),
                             properties);
    AppendSection(tree, properties);
}

// Holds m_lock from start to end, and std::mutex is not recursive, so it must not be called with
// the lock held. The model must exist. The order of the sections is part of the format: ReadTree
// looks for the media list, items, first model section, objects and segments in sequence and
// refuses a tree that lacks one it needs.
bool ProjectDocument::WriteTree(MarkupDocument* out, const ProjectWriteOptions& options)
{
    std::lock_guard lock(m_lock);
    // Written into out itself, which may hand its text on to a file as it grows.
    MarkupDocument& tree = *out;
    tree = MarkupDocument::FromText(Header + wxT("\n"));
    // The version written is the current one, even for a project opened from an older file, since
    // the sections below are written in the current format.
    tree.AppendText(MarkupDocument::FormatHeaderLine(FormatVersionValue, FormatRealText(CurrentProjectVersion)));
    tree.AppendText(wxT("\n"));
    tree.BeginElement(ProjectElement);
    WriteDimensions(tree);
    MarkupDocument pane, layout;
    // The element is written even when there is no layout to put in it; ReadTree takes a blank one
    // as no layout.
    pane.BeginElement(TimelinePaneElement);
    if (m_settingsHost && m_settingsHost->SavePaneLayout(&layout))
        pane.AppendDocument(layout);
    pane.EndElement(TimelinePaneElement);
    AppendSection(tree, pane);

    // Writing a tree, even for an undo snapshot, also brings the remembered path up to date. A
    // peekOnly load reads this value back without building a model.
    m_storedWorkingCopyPath = GetWorkingCopyPath();
    tree.WriteText(WorkingCopyValue, m_storedWorkingCopyPath);
    tree.AppendText(wxT("\n"));
    WriteInt(tree, SingleMediaFlagValue, m_singleMedia ? 1 : 0);
    tree.WriteText(SingleMediaPathValue, m_singleMediaPath);
    tree.AppendText(wxT("\n"));
    if (m_previewOptionPresent)
        WriteInt(tree, PreviewOptionValue, m_previewOption);
    RendererSurface* renderer = m_model->GetRenderer();
    // The mark is written as 0 when there is no renderer, while the option below is left out.
    WriteInt(tree, RendererMarkValue, renderer ? renderer->secondVideoMark : 0);
    if (renderer)
        WriteInt(tree, RendererOptionValue, static_cast<int>(renderer->secondSavedValue));
    if (m_secondVideoChoice)
        WriteInt(tree, SecondVideoChoiceValue, *m_secondVideoChoice);
    // Undo snapshots switch the list off. Such a tree cannot be opened with fullLoad, which
    // demands the list.
    if (options.writeMediaList) {
        MarkupDocument list;
        WriteMediaList(list, options.fullPaths, options.nameMap, options.writeAllMedia);
        AppendSection(tree, list);
    }
    // Collects failures without stopping. Each call stands to the left of "&& ok", so a section is
    // still written after an earlier one failed.
    bool ok = true;
    // The two sections that grow with the items are written in place.
    tree.AppendSection([&](MarkupDocument& items) {
        ok = ItemListWriter::SaveItemList(*m_model, items, options.fullPaths, options.nameMap) == 0 && ok;
    });
    tree.AppendText(wxT("\n"));
    // Media records depend on the renderer and may be missing, so ReadTree searches for them with
    // a cursor of its own.
    if (renderer) {
        MarkupDocument records;
        records.BeginElement(MediaRecordsElement);
        ok = m_model->SaveMediaRecords(records) == S_OK && ok;
        records.EndElement(MediaRecordsElement);
        AppendSection(tree, records);
    }
    using SectionWriter = void (*)(const TimelineModel&, MarkupDocument&);
    // The order matters for the first two: ReadTree looks for the keyframes' section and then the
    // objects, both ahead of the segments.
    for (SectionWriter write : {&ModelListSections::SaveZoomKeyframes, &OverlayObjectSection::Save,
                                &ModelListSections::SaveMarkers, &ModelListSections::SaveAnnotationElements}) {
        MarkupDocument section;
        write(*m_model, section);
        AppendSection(tree, section);
    }
    tree.AppendSection([&](MarkupDocument& segments) { ok = ItemListWriter::SaveItemSegments(*m_model, segments) == 0 && ok; });
    tree.AppendText(wxT("\n"));
    MarkupDocument paths;
    PathListSection::Save(*m_model, paths, options.fullPaths, options.nameMap);
    AppendSection(tree, paths);
    if (renderer) {
        MarkupDocument state;
        state.BeginElement(RendererStateElement);
        ok = m_model->SaveRendererState(state) == S_OK && ok;
        state.EndElement(RendererStateElement);
        AppendSection(tree, state);
        MarkupDocument records;
        // The element is written whether or not the records are wanted; the option goes on to the
        // model as 1 or 0.
        records.BeginElement(RendererRecordsElement);
        ok = m_model->SaveRendererRecords(records, options.includeRendererRecords ? 1 : 0) == S_OK && ok;
        records.EndElement(RendererRecordsElement);
        AppendSection(tree, records);
    }
    MarkupDocument chapters;
    ChapterListSection::Save(chapters, m_chapters);
    AppendSection(tree, chapters);
    // Leaving out an empty list loses nothing: a full load that finds no notes replaces the old
    // ones with none.
    if (!m_notes.empty()) {
        MarkupDocument notes;
        ProjectNotesSection::Save(notes, m_notes);
        AppendSection(tree, notes);
    }
    if (m_model->GetRegionItems().GetItemCount() > 0) {
        MarkupDocument regions;
        RegionItemSection::Save(*m_model, regions);
        AppendSection(tree, regions);
    }
    WriteProperties(tree);
    tree.EndElement(ProjectElement);
    // False means that at least one section failed; out still holds everything that was written.
    return ok;
}

// Runs before anything else is read. A tree without the version value is refused here without a
// prompt, while a version outside the range is explained to the user first.
bool ProjectDocument::CheckFileVersion(const MarkupDocument& tree, float* version) const
{
    wxString text;
    int cursor = 0;
    if (!tree.ReadHeaderValue(FormatVersionValue, text, cursor))
        return false;
    const double read = ParseRealText(NormalizeNumberText(text));
    *version = static_cast<float>(read);
    // Written as a negated comparison so that a value that is not a number is refused too: a NaN
    // fails every ordered comparison, and "read < OldestVersion" would let it through.
    if (!(read >= OldestVersion)) {
        GetUserPrompt().Ask(LoadResourceString(IDS_PROJECT_VERSION_TOO_OLD), PromptOk | PromptIconError);
        return false;
    }
    if (*version > CurrentProjectVersion) {
        GetUserPrompt().Ask(LoadResourceString(IDS_PROJECT_VERSION_TOO_NEW), PromptOk | PromptIconError);
        return false;
    }
    return true;
}

// Resolves each stored path and, when the file is gone, tries known replacements, then the search
// folders, then the user. Paths that pass go into both loaded.fileList and the new model. False
// ends the whole load; a skipped entry does not.
bool ProjectDocument::ReadMediaList(const MarkupDocument& list, LoadedProject& loaded, const wxString& projectPath,
                                    wxString* error)
{
    int cursor = 0;
    MarkupDocument entry;
    while (list.FindChild(MediaEntryElement, entry, cursor)) {
        wxString stored;
        int at = 0;
        entry.ReadText(MediaPathValue, stored, at);
        wxString path = ResolveStoredMediaPath(stored, projectPath);
        // A path that cannot be resolved refuses the project and names the stored text, unlike a
        // missing file, which can still be located.
        if (path.empty()) {
            *error = FormatResourceString(IDS_PROJECT_BAD_MEDIA_PATH, stored);
            return false;
        }
        // A recording's path is accepted even when no file is there, so the user is not asked
        // about it.
        if (!FileExists(path) && !IsRecordingFilePath(path)) {
            wxString found = loaded.lists.ReplacementOf(path);
            if (found.empty())
                found = loaded.lists.SearchFolders(path);
            if (found.empty()) {
                UserPrompt& prompt = GetUserPrompt();
                const PromptAnswer answer =
                    prompt.Ask(FormatResourceString(IDS_MEDIA_LIST_MISSING, path), PromptYesNoCancel | PromptIconWarning);
                // Cancel gives up the load. No drops this one entry and goes on with the next.
                if (answer == AnswerCancel)
                    return false;
                if (answer != AnswerYes)
                    continue;
                FileChoice choice;
                choice.filter = LoadResourceString(IDS_MEDIA_LIST_FILTER);
                choice.title = FormatResourceString(IDS_MEDIA_LIST_LOCATE_TITLE, path);
                choice.folder = wxFileName(path).GetPath();
                const std::optional<wxString> chosen = prompt.ChooseFile(choice);
                // Closing the file dialog, or naming a file that does not exist, counts like No.
                if (!chosen || !FileExists(*chosen))
                    continue;
                // Remembers the folder as well as the file. If /old/a.mov was found in /new, a
                // missing /old/b.mov can then be looked for in /new before the user is asked.
                loaded.lists.AddFolder(wxFileName(*chosen).GetPath());
                loaded.lists.AddReplacement(path, *chosen);
                found = *chosen;
            }
            path = found;
        }
        // Applied after any replacement, so that the list and the model get the same final path.
        path = WithCurrentRecordingExtension(path);
        loaded.fileList.push_back(path);
        loaded.model->AddMediaPath(path);
    }
    return true;
}

// Finds all sections first and returns E_FAIL for a missing required one before the model is
// filled. Then it loads them in dependency order: items, media paths, what hangs on the items, and
// the total length last. Results go into loaded, so giving up halfway costs the open project
// nothing.
HResult ProjectDocument::ReadTree(const MarkupDocument& tree, ProductionSettings* settings, bool fullLoad,
                                  const wxString& projectPath, float version, LoadedProject& loaded, wxString* error)
{
    int cursor = 0;
    MarkupDocument dimensions, mediaList, items, records, section1, objects, segments, state, rendererRecords,
        chapters, legacyObjects;
    // The single values are searched from the start of the tree each time, so their order among
    // themselves does not matter.
    int at = 0;
    loaded.dimensionsRead = tree.FindChild(DimensionsElement, dimensions, at);
    // The timeline pane's layout is optional on read as on write; the empty element of
    // a project written without a timeline leaves the rows as they are.
    at = 0;
    if (MarkupDocument layout; fullLoad && tree.FindChild(TimelinePaneElement, layout, at) &&
                               layout.Utf8Text().find_first_not_of(" \t\r\n") != std::string::npos)
        loaded.paneLayout = std::move(layout);
    at = 0;
    tree.ReadText(SingleMediaPathValue, loaded.singleMediaPath, at);
    int value = 0;
    at = 0;
    if (tree.ReadTypedInt(SingleMediaFlagValue, value, at, MarkupValueType::Int32))
        loaded.singleMedia = value != 0;
    at = 0;
    loaded.previewOptionPresent = tree.ReadTypedInt(PreviewOptionValue, loaded.previewOption, at, MarkupValueType::Int32);
    at = 0;
    tree.ReadTypedInt(RendererMarkValue, loaded.rendererMark, at, MarkupValueType::Int32);
    at = 0;
    tree.ReadTypedInt(RendererOptionValue, loaded.rendererOption, at, MarkupValueType::Int32);
    at = 0;
    // Any stored number other than 0 is read as 1, which keeps the choice to its two meanings.
    if (int choice = 0; tree.ReadTypedInt(SecondVideoChoiceValue, choice, at, MarkupValueType::Int32))
        loaded.secondVideoChoice = choice == 0 ? 0 : 1;

    cursor = 0;
    // Required for a full load alone, since undo trees are written without it. In that case the
    // cursor stays at 0 and the item search begins at the top.
    if (fullLoad && !tree.FindChild(MediaListElement, mediaList, cursor))
        return E_FAIL;
    // Older files keep their items under another element name; the same flag later decides who
    // reads the segments and objects.
    const bool current = version >= ItemListFormatVersion;
    if (!tree.FindChild(current ? ItemListElement : LegacyItemListElement, items, cursor))
        return E_FAIL;
    // The media records lie between the items and the first model section. Their search starts
    // from this saved place and leaves the main cursor alone, so a tree without them still reads
    // on.
    const int afterItems = cursor;
    if (!tree.FindChild(ModelSection1Element, section1, cursor) || !tree.FindChild(ObjectSectionElement, objects, cursor))
        return E_FAIL;
    int recordsCursor = afterItems;
    const bool hasMediaRecords = tree.FindChild(MediaRecordsElement, records, recordsCursor);
    int legacyCursor = cursor;
    const bool hasLegacyObjects = tree.FindChild(LegacyObjectElement, legacyObjects, legacyCursor);
    MarkupDocument markers, annotations;
    // Assigning to at hands FindChild a copy of the position. A missing optional section therefore
    // does not disturb the search for the segments, which goes on from cursor.
    const bool hasMarkers = tree.FindChild(ModelSection2Element, markers, at = cursor);
    const bool hasAnnotations = tree.FindChild(ModelSection4Element, annotations, at = cursor);
    // The last required section. The optional ones below are searched from just after it, each
    // from the same place, so their order does not matter.
    if (!tree.FindChild(SegmentListElement, segments, cursor))
        return E_FAIL;
    const bool hasState = tree.FindChild(RendererStateElement, state, at = cursor);
    const bool hasRecords = tree.FindChild(RendererRecordsElement, rendererRecords, at = cursor);
    MarkupDocument paths, properties;
    const bool hasPaths = tree.FindChild(PathSectionElement, paths, at = cursor);
    const bool hasChapters = tree.FindChild(ChapterListElement, chapters, at = cursor);
    loaded.propertiesRead = tree.FindChild(PropertyListElement, properties, at = cursor);
    loaded.changedMediaFound = tree.FindChild(ChangedMediaElement, loaded.changedMedia, at = cursor);
    MarkupDocument itemExtras;
    const bool hasItemExtras = tree.FindChild(ItemExtrasElement, itemExtras, at = cursor);
    MarkupDocument notes;
    if (fullLoad && tree.FindChild(NoteListElement, notes, at = cursor))
        loaded.notes = ProjectNotesSection::Read(notes);
    MarkupDocument regionItems;
    const bool hasRegionItems = tree.FindChild(RegionItemListElement, regionItems, at = cursor);

    TimelineModel& model = *loaded.model;
    // The renderer works with the project's settings from here on.
    if (RendererSurface* renderer = model.GetRenderer()) {
        // The renderer gets pointers into settings, not copies, so settings must outlive its use
        // of them. Null settings clear both pointers.
        renderer->outputTypeWord = settings ? &settings->output.format.outputType : nullptr;
        renderer->outputSettingsBlock = settings ? &settings->output : nullptr;
    }
    model.SetRendererOption(loaded.rendererOption);
    // Empty for a load without a path, such as an undo step; no folder is then searched or used
    // for bare names.
    const wxString projectFolder = projectPath.empty() ? wxString() : wxFileName(projectPath).GetPath();
    if (!projectFolder.empty()) {
        loaded.lists.AddFolder(projectFolder);
        model.AddSearchFolder(projectFolder);
    }
    // The items come first because the segments, paths and renderer data that follow belong to
    // them.
    if (ItemListReader::LoadItemList(model, items, error) != S_OK)
        return E_FAIL;
    // Bare names (an unpacked package's) name files in the project's folder.
    if (!projectFolder.empty())
        PointBareMediaPathsAt(model, projectFolder);
    if (current) {
        // Items whose media moved are found again (the project's folder first) or the
        // user is asked; the media list then finds the same replacements without asking.
        const HResult relinked = model.RelinkMissingMedia(1, nullptr);
        // Passed on unchanged, so that the caller can tell the user's own stop from a failure.
        if (relinked != S_OK)
            return relinked;
        loaded.lists.TakeReplacementsFrom(model);
    }
    if (fullLoad && !ReadMediaList(mediaList, loaded, projectPath, error))
        return E_FAIL;
    // The two lists run in parallel: entry 2 of replacements stands for entry 2 of missingPaths.
    // This runs after the media list, so that files the user has just located reach the model too.
    for (size_t index = 0; index < loaded.lists.missingPaths.size(); ++index)
        model.AddReplacedPath(loaded.lists.missingPaths[index], loaded.lists.replacements[index]);
    for (const wxString& folder : loaded.lists.searchFolders)
        model.AddSearchFolder(folder);
    if (hasMediaRecords && model.GetRenderer())
        model.LoadMediaRecords(records);
    ModelListSections::LoadZoomKeyframes(model, section1);
    // For older files the segments and objects are not read here but handed to LegacyProjectLoad
    // below.
    if (current) {
        if (ItemListReader::LoadItemSegments(model, segments, true, loaded.lists) != S_OK)
            return E_FAIL;
        OverlayObjectSection::Load(model, objects);
    }
    // Holds pointers to the local sections, so it must not be kept past this call. Null stands for
    // an optional section the file does not have.
    const LegacyProjectSections older{&segments, &objects, hasLegacyObjects ? &legacyObjects : nullptr,
                                      hasItemExtras ? &itemExtras : nullptr};
    if (LegacyProjectLoad::LoadSections(model, older, version) != S_OK)
        return E_FAIL;
    model.FitLengthsToSpeeds();
    if (hasMarkers)
        ModelListSections::LoadMarkers(model, markers);
    if (hasRegionItems && !RegionItemSection::Load(model, regionItems, error))
        return E_FAIL;
    if (hasPaths) {
        // A bad path list refuses the project. The renderer is refreshed once the paths are in,
        // ahead of its state and records.
        if (!PathListSection::Load(model, paths, projectPath, error))
            return E_FAIL;
        if (RendererSurface* renderer = model.GetRenderer())
            renderer->Refresh();
    }
    // State and records need a renderer to receive them; without one they are passed over and the
    // load still succeeds.
    if (hasState && model.GetRenderer())
        model.LoadRendererState(state);
    if (hasRecords && model.GetRenderer())
        model.LoadRendererRecords(rendererRecords);
    // The dimensions' read starts from the settings' own values; a file without them
    // only changes the mode.
    if (settings)
        loaded.dimensions = settings->dimensions;
    if (loaded.dimensionsRead)
        loaded.dimensions.ReadElement(dimensions);
    else
        loaded.dimensions.mode = 2;
    if (hasAnnotations)
        ModelListSections::LoadAnnotationElements(model, annotations);
    // An undo step skips the chapters even though its tree contains them, so chapters edited since
    // then are kept.
    if (fullLoad && hasChapters) {
        loaded.chapters = ChapterListSection::Read(chapters);
        loaded.chaptersRead = true;
    }
    if (fullLoad && loaded.propertiesRead)
        loaded.properties = ProjectProperties::Read(properties);
    model.RefreshAsIsItemFrameSizes();
    if (RendererSurface* renderer = model.GetRenderer()) {
        // The flag is the reverse of the stored option: a stored 0 sets it to 1, while a stored 1
        // or a missing value gives 0.
        renderer->previewOptionFlag = loaded.previewOptionPresent && loaded.previewOption == 0 ? 1 : 0;
        renderer->secondVideoMark = loaded.rendererMark;
    }
    // Comes after the steps that can change items or their lengths.
    model.UpdateDuration();
    return S_OK;
}

// Reads on the calling thread with a runner that cannot be stopped. RestoreSnapshot comes in this
// way.
HResult ProjectDocument::LoadFromTree(MarkupDocument tree, ProductionSettings* settings,
                                      const ProjectLoadOptions& options, wxString* error)
{
    return LoadWith(std::move(tree), settings, options, error, [](const std::function<void()>& read) {
        read();
        return true;
    });
}

// Works in three stages: the version check, the reading through runRead, and the swap under the
// lock followed by the steps that need the open model. Up to the swap, a full reading changes
// neither the open project nor the values in settings.
HResult ProjectDocument::LoadWith(MarkupDocument tree, ProductionSettings* settings, const ProjectLoadOptions& options,
                                  wxString* error, const ReadRunner& runRead)
{
    wxString ignored;
    // Gives the readers below a place to write, so that they need not test for null.
    if (!error)
        error = &ignored;
    float version = 0.0f;
    if (!CheckFileVersion(tree, &version))
        return E_FAIL;
    // Takes just the working copy path from the tree and builds no model. A path that is not a
    // working copy's is stored as empty.
    if (options.peekOnly) {
        wxString workingCopy;
        int cursor = 0;
        tree.ReadText(WorkingCopyValue, workingCopy, cursor);
        std::lock_guard lock(m_lock);
        m_storedWorkingCopyPath = IsWorkingCopyPath(workingCopy) ? workingCopy : wxString();
        return S_OK;
    }
    LoadedProject loaded;
    // Starts as a failure, so a runner that returns without calling read is not taken for a
    // success.
    HResult result = E_FAIL;
    // The reading touches nothing of the open project, so it may run on another thread.
    const bool wanted = runRead([&] {
        loaded.model = std::make_unique<TimelineModel>(true);
        result = ReadTree(tree, settings, options.fullLoad, options.projectPath, version, loaded, error);
        int cursor = 0;
        if (result == S_OK)
            tree.ReadText(WorkingCopyValue, loaded.workingCopyPath, cursor);
        // The file's text and its parse go before the reflow, which needs memory of its own.
        tree = MarkupDocument();
    });
    // The user's stop comes before the result: even a project read to its end is dropped.
    if (!wanted)
        return S_FALSE;
    if (result != S_OK)
        return result;

    // Everything was read: the loaded project replaces the open one at once.
    std::unique_ptr<TimelineModel> previous;
    {
        // WriteTree takes the same lock, so it sees the old project or the new one but no mixture
        // of both.
        std::lock_guard lock(m_lock);
        previous = std::move(m_model);
        m_model = std::move(loaded.model);
        m_fileVersion = version;
        m_storedWorkingCopyPath = IsWorkingCopyPath(loaded.workingCopyPath) ? loaded.workingCopyPath : wxString();
        m_singleMedia = loaded.singleMedia;
        m_singleMediaPath = loaded.singleMediaPath;
        m_previewOption = loaded.previewOptionPresent ? loaded.previewOption : 1;
        m_previewOptionPresent = loaded.previewOptionPresent;
        // An undo step keeps the present media list, because its tree was written without one.
        if (options.fullLoad)
            m_fileList = std::move(loaded.fileList);
        if (loaded.chaptersRead)
            m_chapters = std::move(loaded.chapters);
        if (options.fullLoad) {
            // An undo step keeps the answer the project has now.
            m_secondVideoChoice = loaded.secondVideoChoice;
            m_notes = std::move(loaded.notes);
            // Waits here until RestorePaneState takes it, once the panes show the project.
            m_paneLayout = std::move(loaded.paneLayout);
        }
        if (settings) {
            // Settings values change just here, after the whole tree was read, so a refused file
            // leaves them as they were.
            settings->dimensions = loaded.dimensions;
            settings->ApplyStoredSize();
            if (options.fullLoad)
                ProjectProperties::Apply(settings->output.format, loaded.properties);
        }
        // Stays at the version of the loaded tree until SaveToFile raises it to the current one.
        // The modified flag is left to the caller.
        m_savedVersion = version;
    }
    // Told to the user, so outside the lock; the project is complete by now.
    if (options.refreshChangedMedia)
        RefreshChangedMedia(version, options.queueReflow, loaded.changedMediaFound ? &loaded.changedMedia : nullptr);
    if (version < CurrentProjectVersion)
        NotifySegmentType4(m_model.get());
    // The opened project counts in frames of its own first video.
    m_model->FollowFirstVideoRate();
    // The swapped-in model brings the editing timeline up to date like every edit does.
    m_model->UpdateDuration();
    // Comes last, since the changed media and the frame rate above both affect what has to be laid
    // out.
    m_model->ReflowTimeline({.queueUpdate = options.queueReflow, .refreshFormat = true});
    return S_OK;
}
