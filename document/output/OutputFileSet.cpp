/*
 * Keeps the list of files one production writes and turns it into texts for the user. Init binds
 * the set to an output, a folder and the settings; ComputeFiles then fills m_files, and the
 * overwrite question, the report and the names text are each built from that list. These three
 * share m_files and m_text and start both afresh, so each call discards the previous text and the
 * names added by hand. Without settings they do nothing and give 0 or an empty text.
 */
#include "document/output/OutputFileSet.h"

#include <stdexcept>

#include "document/DocumentIds.h"
#include "document/output/FileNameText.h"
#include "document/output/OutputFileNames.h"
#include "document/output/OutputNaming.h"
#include "document/settings/SettingsRoles.h"
#include "platform/files/PathHelpers.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"

using namespace OutputNames;

void OutputFileSet::Init(const wxString& outputName, const wxString& folder, const MediaItemSource* mediaSource,
                         const ProductionSettings* settings, const std::vector<wxString>* itemNames)
{
    m_outputName = outputName;
    m_folder = folder;
    // The media source and settings are kept as pointers, not copied, so they must outlive the use
    // of this set.
    m_mediaSource = mediaSource;
    m_settings = settings;
    m_existingFound = false;
    m_ignoreSharedFiles = false;
    m_splitPerChapter = false;
    m_playerAnnotations = false;
    // The names are taken over only with the per-item switch on; otherwise m_itemNames stays as it
    // was, and GetCount and GetOutputName do not look at it.
    if (settings && PerItemNamesOn(*settings) && itemNames && itemNames != &m_itemNames)
        m_itemNames = *itemNames;
}

void OutputFileSet::AddSourceNames(const std::vector<wxString>* names)
{
    // Inserting a vector's own range into itself is undefined, so the set's own list is refused
    // here and in AddOutputNames.
    if (names && names != &m_itemNames)
        m_itemNames.insert(m_itemNames.end(), names->begin(), names->end());
}

void OutputFileSet::AddOutputNames(const std::vector<wxString>* names)
{
    if (names && names != &m_files)
        m_files.insert(m_files.end(), names->begin(), names->end());
}

void OutputFileSet::AddOutputFile(const wxString& name)
{
    m_files.push_back(name);
}

int OutputFileSet::GetCount() const
{
    if (!m_settings)
        return 0;
    return PerItemNamesOn(*m_settings) ? static_cast<int>(m_itemNames.size()) : 1;
}

wxString OutputFileSet::GetOutputName(int index) const
{
    if (!m_settings)
        return wxString();
    // With the switch off there is one output, and the index is ignored.
    if (!PerItemNamesOn(*m_settings))
        return GetFileNameOfPath(m_outputName);
    if (index < 0 || static_cast<size_t>(index) >= m_itemNames.size())
        throw std::invalid_argument("output item index outside the item names");
    return m_itemNames[index];
}

void OutputFileSet::GetOutputFiles(std::vector<wxString>* out)
{
    if (!out)
        return;
    // Computed only while the list is empty: after a change of settings the old list is returned
    // until RecomputeFiles is called, and names added beforehand keep the computation from
    // running.
    if (m_files.empty())
        ComputeFiles();
    *out = m_files;
}

void OutputFileSet::RecomputeFiles()
{
    m_files.clear();
    ComputeFiles();
}

void OutputFileSet::FindExistingFiles()
{
    for (const wxString& entry : m_files) {
        // Folder and entry are joined as they are, so m_folder has to end in a separator.
        if (!FileExists(m_folder + entry))
            continue;
        m_text << kExistingLinePrefix << entry << "\n";
        // With m_ignoreSharedFiles set, an existing shared support file is still listed in the
        // text but does not by itself cause the question.
        if (!m_ignoreSharedFiles || !IsSharedSupportFile(entry))
            m_existingFound = true;
    }
}

void OutputFileSet::AppendFileLines(const char* linePrefix)
{
    for (const wxString& entry : m_files)
        m_text << linePrefix << entry << "\n";
}

// Returns 0 to go on and 1 when files exist and the user has not agreed to replace them. With
// noQuestion nobody is asked, and 1 just reports that such files exist.
int OutputFileSet::ConfirmOverwrite(bool noQuestion)
{
    if (!m_settings)
        return 0;
    m_files.clear();
    // FindExistingFiles only ever sets this flag, so a result from an earlier call has to be
    // cleared first.
    m_existingFound = false;
    m_text = LoadResourceString(kStrOverwriteIntro) + LoadResourceString(kStrFilesFolderHeading) + m_folder +
             kFolderSeparator + LoadResourceString(kStrFilesListHeading);
    ComputeFiles();
    // Appends the existing files to m_text, so it must run after the headings are set and before
    // the question is added.
    FindExistingFiles();
    m_text += LoadResourceString(kStrOverwriteQuestion);
    if (noQuestion)
        return m_existingFound ? 1 : 0;
    if (m_existingFound && GetUserPrompt().Ask(m_text, PromptYesNo | PromptIconQuestion) != AnswerYes)
        return 1;
    return 0;
}

namespace {

// A folder inside the packed sub-folder reports the folder the package goes to.
wxString ReportedFolder(const wxString& folder)
{
    const wxString packed = kPackedSubFolderName;
    wxString shown = folder;
    // "…/packed/" (one character after the name) counts like "…/packed".
    if (!shown.EndsWith(packed) && shown.Left(shown.length() - 1).EndsWith(packed))
        shown.RemoveLast();
    if (!shown.EndsWith(packed))
        return folder;
    // Both /out/packed and /out/packed/ give /out/ here; a bare "packed" has no slash and gives an
    // empty text.
    const size_t slash = shown.rfind('/');
    return slash == wxString::npos ? wxString() : shown.Left(slash + 1);
}

} // namespace

wxString OutputFileSet::BuildReport()
{
    if (!m_settings)
        return wxString();
    m_files.clear();
    m_text = LoadResourceString(kStrFilesFolderHeading) + ReportedFolder(m_folder) + kFolderSeparator +
             LoadResourceString(kStrFilesReportHeading) + "\n";
    ComputeFiles();
    // Lists every computed file, whether or not it exists on disk, unlike the overwrite text.
    AppendFileLines(kReportLinePrefix);
    return m_text;
}

wxString OutputFileSet::PrepareNames()
{
    if (!m_settings)
        return wxString();
    m_files.clear();
    m_text = LoadResourceString(kStrNamesHeading) + LoadResourceString(kStrNamesFolderWord) + kHeadingSeparator +
             NormalizePath(m_folder);
    if (TitleInReportOn(*m_settings)) {
        wxString title;
        SplitOutputPath(m_outputName, &title, nullptr, m_settings);
        m_text << title << kTitleSeparator;
    }
    m_text << "\n" << LoadResourceString(kStrNamesFilesHeading);
    // Runs after the headings are in place, since AppendFileLines adds the computed names to the
    // end of m_text.
    ComputeFiles();
    AppendFileLines(kReportLinePrefix);
    return m_text;
}
