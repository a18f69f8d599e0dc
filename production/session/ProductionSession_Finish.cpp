// ProductionSession::Finish: what a production does after its last entry.
#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include <pugixml.hpp>

#include "document/output/FileNameText.h"
#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "document/output/OutputFileNames.h"
#include "document/output/OutputNaming.h"
#include "document/output/OutputPackager.h"
#include "document/output/ProductionResult.h"
#include "document/settings/SettingsArchive.h"
#include "document/settings/SettingsRoles.h"
#include "document/preferences/PathList.h"
#include "platform/archive/ArchiveEntryName.h"
#include "platform/files/PathHelpers.h"
#include "production/addins/AddInHostCallbacks.h"
#include "production/finishing/ChapterDocuments.h"
#include "production/player/DescriptionTransform.h"
#include "production/finishing/FinishingIds.h"
#include "production/encoding/FittedImage.h"
#include "production/player/PageTemplate.h"
#include "production/player/ProductionDescription.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionSession.h"
#include "production/finishing/SegmentOutputs.h"
#include "production/session/SessionRoles.h"
#include "production/format/MetadataNumbers.h"
#include "resources/StringTable.h"

namespace {

// The output list of a list-publishing folder, and the kind of its file entries.
constexpr const char* kOutputListFileName = "outputs.xml";
// The script of a listing's file list.
constexpr const char* kListingListScript = "var outputs = [%s];\n";
constexpr const char* kFileKind = "file";
constexpr const char* kFolderKind = "folder";
// Produced files whose script data carries rates in bits per second, stated in kilobits.
constexpr const char* kMetadataExtension = "flv";
constexpr const char* kMetadataNames[2] = {"videodatarate", "audiodatarate"};
// The divisor is 1024, not 1000: a rate of 512000 bits per second becomes 500, not 512.
constexpr double kMetadataDivisor = 1024.0;

// The digit in a page value is the argument its writer gets. None stands for a type without a
// document, so callers can pass on a lookup result unchecked.
enum class ChapterDocument { None, List, ListWithCaptions, Page0, Page1, PageWithCaptions0, PageWithCaptions1 };

// The chapter document of an output type with segment chapters and one file per
// segment, and the one with the caption track on (types 0 to 12).
ChapterDocument SegmentDocument(uint32_t type)
{
    switch (type) {
    case 0: case 4: return ChapterDocument::List;
    case 3: case 6: return ChapterDocument::Page0;
    case 7: case 14: return ChapterDocument::Page1;
    default: return ChapterDocument::None;
    }
}

// Not the same table as SegmentDocument: type 12 has a document only here and type 14 only there,
// while type 7 has one in both.
ChapterDocument CaptionDocument(uint32_t type)
{
    switch (type) {
    case 0: case 4: return ChapterDocument::ListWithCaptions;
    case 3: case 6: return ChapterDocument::PageWithCaptions0;
    case 7: case 12: return ChapterDocument::PageWithCaptions1;
    default: return ChapterDocument::None;
    }
}

void WriteChapterDocument(ChapterDocuments& documents, ChapterDocument which)
{
    switch (which) {
    case ChapterDocument::List: documents.WriteChapterList(); break;
    case ChapterDocument::ListWithCaptions: documents.WriteChapterListWithCaptions(); break;
    case ChapterDocument::Page0: documents.WriteChapterPage(0); break;
    case ChapterDocument::Page1: documents.WriteChapterPage(1); break;
    case ChapterDocument::PageWithCaptions0: documents.WriteChapterPageWithCaptions(0); break;
    case ChapterDocument::PageWithCaptions1: documents.WriteChapterPageWithCaptions(1); break;
    case ChapterDocument::None: break;
    }
}

bool SameFile(const wxString& a, const wxString& b)
{
    // A file that does not exist yet makes this false, by the result or by the error, so CopyOver
    // goes on to create a new target.
    std::error_code error;
    return std::filesystem::equivalent(ToFsPath(a), ToFsPath(b), error) && !error;
}

void CopyOver(const wxString& source, const wxString& target)
{
    // The chosen file may already lie in the output folder; copy_file reports an error when both
    // paths name one file, so that case is left out beforehand.
    if (!FileExists(source) || SameFile(source, target))
        return;
    std::error_code error; // a failed copy leaves the production as it is
    std::filesystem::copy_file(ToFsPath(source), ToFsPath(target), std::filesystem::copy_options::overwrite_existing,
                               error);
}

// A name from the output list is used only when it stays inside the list's folder.
bool IsListName(const wxString& name) { return !name.empty() && IsSafeArchiveEntryName(name); }

} // namespace

void ProductionSession::WriteChapterDocuments()
{
    const uint32_t type = OutputTypeOf(*settings);
    ChapterDocuments documents(*this);
    // Both documents can come from one run: type 0 with segment chapters, a file per segment and
    // captions on writes the plain list here and the list with captions below.
    if (SegmentChaptersOn(*settings) && FilePerSegmentOn(*settings))
        WriteChapterDocument(documents, SegmentDocument(type));
    const TimelineRenderer* renderer = exportJob->Renderer();
    // A missing renderer or missing output settings count as captions off.
    if (type <= 12 && renderer && renderer->outputSettings && renderer->outputSettings->captionsEnabled)
        WriteChapterDocument(documents, CaptionDocument(type));
}

void ProductionSession::WriteDescriptions()
{
    // Player outputs and outputs in a sub-folder of their own ship with a description;
    // other productions write none beside the user's files.
    if (!WritesDescription(settings))
        return;
    ProductionDescription description(*this);
    MarkupDocument document;
    DescriptionRequest request;
    request.renderer = exportJob->Renderer();
    request.option10 = 160;
    request.save = true;
    const std::vector<SegmentOutput> segments = CollectSegmentOutputs(*this);
    // Without segment chapters each segment gets a description of its own. The file number is the
    // position in the list, from 0, while the chapter comes from the segment, so the two may
    // differ.
    if (!segments.empty() && !SegmentChaptersOn(*settings)) {
        for (size_t n = 0; n < segments.size(); ++n) {
            request.outputPath = MakeNumberedName(outputPath, static_cast<int>(n), true);
            request.chapterIndex = segments[n].chapter;
            description.Write(&document, request);
        }
        // Productions described segment by segment end here and get neither the listing page nor
        // the listing files.
        return;
    }
    request.outputPath = outputPath;
    // Write has to come before the two listing calls, which build their pages from the document it
    // fills.
    description.Write(&document, request);
    if (WritesListingPage(settings, !segments.empty()))
        WriteListingPage(document, outputPath);
    WriteListingFiles(document);
}

wxString ProductionSession::ListingPageOf(const MarkupDocument& description, const wxString& pagePath,
                                         const wxString& folder) const
{
    // The page lies in the output folder, the files in the listing's sub-folder.
    wxString pageFolder;
    SplitFolderAndName(pagePath, &pageFolder, nullptr);
    const wxString filesFolder = WithTrailingSeparator(subfolderName);
    // Finish calls PublishToOutputList only later, so a list found at this path now does not yet
    // hold this production's new entry.
    const wxString page = DescriptionTransform::ListingPage(description, folder + kOutputListFileName,
                                                            GetPlayerTemplatePath(settings), GetPlayerTemplateFolder(),
                                                            filesFolder);
    wxString target;
    // This uses effectiveOutputPath as it was before Finish may reassign it, because the
    // descriptions are written earlier in that method.
    DescribeOutputTarget(&target, nullptr, effectiveOutputPath, settings);
    const wxString data = wxString::Format(OutputNames::kDataFileFormat, outputTitle);
    return PageTemplate::Fill(page, {{"target", target}, {"prefix", filesFolder}},
                              {{"player_page", PageTemplate::EscapeRelativeAddress(filesFolder + outputFileName)},
                               {"config_page", PageTemplate::EscapeRelativeAddress(filesFolder + data)}});
}

void ProductionSession::WriteListingFiles(const MarkupDocument& description)
{
    // The listing of an output that is not a player's: the page that shows it, its data
    // and the list of its files, each where the file list names it.
    const uint32_t type = OutputTypeOf(*settings);
    if (!ListingOn(*settings) || IsPlayerOutputType(type) || ListingMode(*settings) != 0)
        return;
    std::vector<wxString> names;
    fileSet->GetOutputFiles(&names);
    const wxString folder = NormalizePath(WithTrailingSeparator(OutputFolderOf(*settings)));
    // Builds a quoted, comma-separated list of bare file names. Produced files out/a.mp4 and
    // out/b.mp4 give "a.mp4", "b.mp4", and the script then reads var outputs = ["a.mp4", "b.mp4"];
    // with an empty list the brackets stay empty.
    wxString outputs;
    for (const wxString& name : producedFiles)
        outputs += (outputs.empty() ? "" : ", ") + wxString("\"") + GetFileNameOfPath(name) + "\"";
    // The names' endings, from their formats with an empty title.
    const wxString dataEnding = wxString::Format(OutputNames::kDataFileFormat, wxString());
    // Matching by ending works only while the title comes first in both formats; any text in front
    // of it would become part of the ending and no name would match.
    const wxString listEnding = wxString::Format(OutputNames::kDataListFormat, wxString());
    // The file set decides what is written: a data file, list or page it does not name is not
    // made, and names that fit none of the three branches are left alone.
    for (const wxString& name : names) {
        const wxString path = folder + name;
        if (name.EndsWith(dataEnding))
            WriteFileText(path, description.Text());
        else if (name.EndsWith(listEnding))
            WriteFileText(path, wxString::Format(kListingListScript, outputs));
        else if (name == MakePageFileName(outputTitle, settings))
            WriteFileText(path, ListingPageOf(description, path, folder));
    }
}

void ProductionSession::WriteListingPage(const MarkupDocument& description, const wxString& path)
{
    wxString folder, title, prefix;
    SplitFolderAndName(path, &folder, nullptr);
    SplitOutputPath(path, &title, &prefix, settings);
    // The sub-folder name is joined as it is, and file names follow directly, so it must be empty
    // or end in a separator for the pages to land inside it.
    const wxString pageFolder = NormalizePath(WithTrailingSeparator(folder)) + subfolderName;
    const wxString playerPage = pageFolder + ListingPageName(title);
    // Only the player page is written here. This path serves to give that page the name of its
    // neighbour.
    const wxString configPage = pageFolder + title + OutputNames::kPageSuffixB;
    const wxString page = DescriptionTransform::ListingPage(description, outputFolder + subfolderName + kOutputListFileName,
                                                            GetPlayerTemplatePath(settings), GetPlayerTemplateFolder());
    wxString target;
    DescribeOutputTarget(&target, nullptr, path, settings);
    // The two pages lie side by side: each names the other by file name alone.
    WriteFileText(playerPage, PageTemplate::Fill(page, {{"target", target}, {"prefix", prefix}},
                                                 {{"player_page", PageTemplate::EscapeAddress(GetFileNameOfPath(playerPage))},
                                                  {"config_page", PageTemplate::EscapeAddress(GetFileNameOfPath(configPage))}}));
}

// Returns the description of the whole production as UTF-8 text. Unlike WriteDescriptions it does
// not set the save flag and does not split by segment.
std::string ProductionSession::PlayerDescriptionText() const
{
    MarkupDocument document;
    DescriptionRequest request;
    request.outputPath = outputPath;
    request.renderer = exportJob->Renderer();
    request.option10 = 160;
    ProductionDescription(*this).Write(&document, request);
    return document.Utf8Text();
}

void ProductionSession::WriteTransformedDescription()
{
    // The session's own hostCallbacks may be null, since SetAddInManager creates it only when told
    // to give callbacks; a local object answers the lookups in either case.
    const AddInHostCallbacks host(this, fileSet.get());
    const int packagePage = AddInHostCallbacks::KindCodeOf(wxT("description"));
    // The file set decides whether the page is due; without a description entry there is no path
    // to write to.
    if (!host.IsKindPresent(packagePage))
        return;
    const MarkupDocument document = MarkupDocument::FromUtf8(PlayerDescriptionText());
    WriteFileText(host.KindFilePath(packagePage, 0), DescriptionTransform::PackagePage(document, GetPlayerTemplateFolder()));
}

namespace {

// Whether the run gives the player a picture of its own: an add-in asks for one, or
// the player goes in a package of its own.
bool WantsPlayerPicture(const ProductionSettings& settings)
{
    const uint32_t type = OutputTypeOf(settings);
    // Both switches must be on, and type 8 also needs one file per segment: type 9 qualifies with
    // the two switches alone, type 8 with a single file does not.
    const bool packaged = SubFolderSwitchOn(settings) && PackageStreamOn(settings) &&
                          (type == 9 || type == 14 || (type == 8 && FilePerSegmentOn(settings)));
    return settings.general.runAddInOption || packaged;
}

} // namespace

void ProductionSession::WritePictureFromVideo()
{
    if (!WantsPlayerPicture(*settings) || !exportJob->Renderer())
        return;
    // The choice is stored as this text and not as a flag, so a setting matches only while the
    // resource string reads the same as when it was saved.
    const wxString fromVideo = LoadResourceString(IDS_PICTURE_FROM_VIDEO);
    // The tail path can ask for the frame too, but it counts only with the add-in option on and
    // the tail switch at 1, the same conditions CopyTemplateFile checks.
    const bool fromTail = settings->general.runAddInOption && TailSwitch(*settings) == 1 &&
                          NormalizePath(TailPath(*settings)) == fromVideo;
    if (settings->output.pictureFile != fromVideo && !fromTail)
        return;
    // A picture that cannot be made leaves the player without one; the run goes on.
    const int64_t start = std::max<int64_t>(0, settings->general.rangeStart);
    exportJob->Renderer()->SaveFrameAsImage(start, outputFolder + OutputNames::kDefaultSkinName, false);
}

void ProductionSession::WritePackagePicture()
{
    if (!WantsPlayerPicture(*settings))
        return;
    const wxString& picture = settings->output.pictureFile;
    // The choice that takes the picture from the video is handled by the run.
    if (picture.empty() || picture == LoadResourceString(IDS_PICTURE_FROM_VIDEO) || !FileExists(picture))
        return;
    // Keeps the low 24 bits of the colour and sets the top byte to FF, whatever the setting held
    // there: 0x12345678 becomes 0xFF345678.
    const uint32_t background = 0xFF000000u | (settings->output.format.backgroundColour & 0xFFFFFFu);
    WriteFittedImage(picture, outputFolder + BuildPathFromPattern(outputPath, settings),
                     settings->output.format.customWidth, settings->output.format.customHeight, background);
}

void ProductionSession::CopyChosenFile()
{
    const wxString& path = settings->output.extraFilePath;
    if (!ExtraFileOn(*settings) || path.empty())
        return;
    // The sub-folder is used only with its switch on; subfolderName alone does not decide it.
    const wxString folder = SubFolderSwitchOn(*settings) ? outputFolder + subfolderName : outputFolder;
    CopyOver(path, WithTrailingSeparator(folder) + GetFileNameOfPath(path));
}

void ProductionSession::CopyTemplateFile()
{
    if (!settings->general.runAddInOption || TailSwitch(*settings) != 1)
        return;
    // The path may hold the picture-from-video text instead of a file. CopyOver then finds no file
    // of that name and does nothing.
    const wxString path = NormalizePath(TailPath(*settings));
    if (!path.empty())
        CopyOver(path, outputFolder + GetFileNameOfPath(path));
}

void ProductionSession::RememberRecentOutputs()
{
    const uint32_t type = OutputTypeOf(*settings);
    if (type != 7 && type != 8 && type != 9 && type != 12 && type != 14)
        return;
    // The stored list is read, extended and written back whole, so the reading has to come before
    // the first Add or the earlier entries would be lost.
    PathList recent(kRecentOutputsMaximum);
    SettingsArchive read(ArchiveMode::ReadProfile, kRecentOutputsSection);
    read.VisitStringArray(kRecentOutputsKey, recent, wxString(), nullptr);
    const AddInHostCallbacks outputs(this, fileSet.get());
    const int description = AddInHostCallbacks::KindCodeOf(wxT("description"));
    // A production with a description is remembered by that one file; its other outputs are added
    // only when there is none.
    if (outputs.IsKindPresent(description)) {
        recent.Add(outputs.KindFilePath(description, 0));
    } else {
        const std::vector<wxString> files = outputs.OutputFiles();
        // Goes from back to front, so that the first output file is the last one added.
        for (auto file = files.rbegin(); file != files.rend(); ++file)
            recent.Add(*file);
    }
    SettingsArchive write(ArchiveMode::WriteProfile, kRecentOutputsSection);
    write.VisitStringArray(kRecentOutputsKey, recent, wxString(), nullptr);
}

void ProductionSession::PublishToOutputList()
{
    const wxString listPath = outputFolder + subfolderName + kOutputListFileName;
    pugi::xml_document list;
    wxString text;
    // A list that is missing or cannot be read leaves the document empty, and the root is then
    // created below.
    if (FileExists(listPath) && ReadFileText(listPath, text))
        list.load_string(text.utf8_str());
    pugi::xml_node root = list.child("outputs");
    if (!root)
        root = list.append_child("outputs");

    // This production's entry replaces an earlier one of the same main file.
    const std::string mainName = outputFileName.utf8_string();
    // The next entry is fetched before the removal, because a removed node can no longer lead to
    // its sibling. Publishing clip.mp4 twice leaves one entry for it, moved to the end of the
    // list.
    for (pugi::xml_node entry = root.child("entry"); entry;) {
        pugi::xml_node next = entry.next_sibling("entry");
        if (mainName == entry.attribute("main").as_string())
            root.remove_child(entry);
        entry = next;
    }
    pugi::xml_node own = root.append_child("entry");
    // pugixml copies the strings it is given, so the temporary UTF-8 buffers below need not
    // outlive their statements.
    own.append_attribute("main") = mainName.c_str();
    own.append_attribute("title") = outputTitle.utf8_string().c_str();
    std::vector<wxString> files;
    fileSet->GetOutputFiles(&files);
    for (const wxString& file : files) {
        // The main file is already named by the entry's main attribute and would otherwise be
        // listed twice.
        if (file == outputFileName)
            continue;
        pugi::xml_node node = own.append_child("file");
        node.append_attribute("kind") = kFileKind;
        node.text() = file.utf8_string().c_str();
    }
    if (!subfolderName.empty()) {
        pugi::xml_node node = own.append_child("file");
        node.append_attribute("kind") = kFolderKind;
        node.text() = subfolderName.utf8_string().c_str();
    }
    std::ostringstream merged;
    list.save(merged, "  ");
    WriteFileText(listPath, wxString::FromUTF8(merged.str()));

    // The package holds this production's outputs, which it made where they are.
    OutputPackager packager(outputFolder + outputFileName, settings, outputFolder);
    OutputDescriptionRecord record;
    // The record is read back from the entry just added, so the entries of other productions in
    // the list stay out of this package.
    record.mainFile = wxString::FromUTF8(own.attribute("main").as_string());
    record.secondText = wxString::FromUTF8(own.attribute("title").as_string());
    // A main name that fails the check leaves the packager without a record, but Run is still
    // called.
    if (IsListName(record.mainFile)) {
        for (pugi::xml_node file : own.children("file")) {
            const wxString name = wxString::FromUTF8(file.text().as_string());
            if (!IsListName(name))
                continue;
            // Any kind other than "file" is taken as a sub-folder.
            std::vector<wxString>& names =
                std::string(file.attribute("kind").as_string()) == kFileKind ? record.furtherFiles : record.subFolders;
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
        packager.outputs.push_back(std::move(record));
    }
    packager.Run();
}

// Runs the closing steps in a fixed order: documents and pictures first, then the output list and
// package, the report, the metadata and the recent files. Without settings or an export job it
// does nothing.
void ProductionSession::Finish()
{
    if (!settings || !exportJob)
        return;
    const uint32_t type = OutputTypeOf(*settings);
    WriteChapterDocuments();
    WriteDescriptions();
    if (!SubFolderSwitchOn(*settings))
        WriteTransformedDescription();
    CopyTemplateFile();
    WritePackagePicture();
    CopyChosenFile();
    if (ListingOn(*settings))
        PublishToOutputList();
    // Set before the report and the metadata loop, which takes its folder from this path. With
    // out/, clip/ and clip.mp4, a listing kind other than 0 gives out/clip/clip.mp4 and kind 0
    // gives out/clip.mp4. Other productions keep the path they had.
    if (ListingOn(*settings) && SubFolderSwitchOn(*settings))
        effectiveOutputPath = ListingKind(*settings) != 0 ? outputFolder + subfolderName + outputFileName
                                                         : outputFolder + outputFileName;

    ResultReport report(*this, summaryWriters);
    // With useCompressionValues off, the report gets no records, a duration of 0 and separate
    // audio as true, whatever the session holds in those fields.
    if (type == 6)
        resultReport = report.WriteCompressionReport(useCompressionValues ? &statisticsRecords : nullptr,
                                                     useCompressionValues ? separateAudio : true,
                                                     useCompressionValues ? totalDurationMs : 0);
    else if (type == 8 || type == 9 || type == 14)
        resultReport = report.WritePackageReport();
    else
        resultReport = report.WritePlainReport();

    std::vector<wxString> files;
    fileSet->GetOutputFiles(&files);
    wxString folder;
    SplitFolderAndName(effectiveOutputPath, &folder, nullptr);
    for (const wxString& file : files) {
        const wxString path = folder + file;
        // The extension is lowered first, so CLIP.FLV is handled like clip.flv. Names in the file
        // set that were not produced are passed over.
        if (GetFileExtension(file).Lower() == kMetadataExtension && FileExists(path))
            RescaleMetadataNumbers(path, kMetadataNames[0], kMetadataNames[1], kMetadataDivisor);
    }
    RememberRecentOutputs();
    // Add-ins run last, when the steps above have finished with the files an add-in may want to
    // use.
    RunFinishingAddIns();
}

// EndBatch calls this for a result of 1 with no add-in entry queued. The finishStage callback is
// optional and runs after Finish, even when Finish returned early.
void ProductionSession::RunFinishingStage()
{
    Finish();
    if (finishStage)
        finishStage();
}

void ProductionSession::ShowResult()
{
    if (!settings || !settings->general.showResult)
        return;
    const uint32_t type = OutputTypeOf(*settings);
    // A player output with neither a player page nor a page style has nothing to open.
    if (IsPlayerOutputType(type) && !PlayerPageOn(*settings) && PageStyle(*settings) == 0)
        return;
    // Outputs listed item by item on a second listing page have no one result to show.
    if (!SinglePageOn(*settings) && PerItemNamesOn(*settings) && SecondListingOn(*settings) &&
        ListingKind(*settings) == 0)
        return;
    // With both listings on, the main file in the output folder is shown instead of outputPath.
    const wxString path =
        ListingOn(*settings) && SecondListingOn(*settings) ? outputFolder + outputFileName : outputPath;
    // RecordOutput adds only the first target of an entry to outputFiles, so an entry with several
    // files is represented by one.
    ShowProductionResult(path, settings, outputFiles);
}
