// The rows of a production description that come straight from the settings: the
// page names, the sizes of the extra outputs, the player's colours and pages, and the
// options of the output list, the output and the player page the player reads.
#include "production/player/ProductionDescription.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <wx/datetime.h>

#include "document/markup/MarkupDocument.h"
#include "document/output/OutputFileNames.h"
#include "document/output/OutputNaming.h"
#include "document/settings/PlayerPageSettings.h"
#include "document/settings/PropertyDefinitions.h"
#include "document/settings/PropertyLocations.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/RendererOutputSettings.h"
#include "platform/files/PathHelpers.h"
#include "production/player/DescriptionPageNames.h"
#include "production/finishing/FinishingIds.h"
#include "production/player/PlayerArea.h"
#include "production/player/PlayerPageTexts.h"
#include "production/session/ProductionSession.h"
#include "production/session/SessionRoles.h"
#include "resources/StringTable.h"
#include "ui/toolkit/core/FileSizeText.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

using Type = MarkupValueType;

// The player's background when none was chosen; the player then keeps its own.
constexpr uint32_t kDefaultPlayerColour = 0xC0C0C0;
// Shared by the three size rows of the head, so that they are formatted alike.
constexpr int kSizeDigits = 1;

// A path the player page can refer to: an existing absolute file as a file address.
wxString PathAddress(const wxString& path)
{
    // An empty, relative or missing path gives an empty text, so the row is still written but
    // holds no address. The slash is tested before the file, which keeps a relative path from
    // being looked up in whatever folder the process runs in.
    if (path.empty() || !path.StartsWith("/") || !FileExists(path))
        return {};
    return CanonicalizeUrl("file://" + path);
}

// What the rows read from the renderer's settings say when there is no renderer.
const RendererOutputSettings& WithoutRenderer()
{
    // Built once, at the first call, and kept for the life of the program, so the reference handed
    // out stays valid. Fields not set here keep the defaults of RendererOutputSettings; the font
    // name is cleared so that the CaptionFont row comes out empty.
    static const RendererOutputSettings none = [] {
        RendererOutputSettings settings;
        settings.captionLineCount = 0;
        settings.captionFontName.clear();
        return settings;
    }();
    return none;
}

} // namespace

// Takes the names and sizes from the settings and from outputPath, which must be the final path of
// the output: the names of the extra files are derived from it.
void ProductionDescription::WriteHeadRows(MarkupDocument& doc, const wxString& outputPath) const
{
    const ProductionSettings& s = *m_session.settings;
    const DescriptionPageNames pages = ChooseDescriptionPageNames(s);
    doc.WriteText("PageNameA", pages.a);
    doc.WriteText("PageNameC", pages.c);
    doc.WriteText("PageNameB", pages.b);
    doc.WriteText("OutputPath", outputPath);
    doc.WriteText("Writer", FormatResourceString(IDS_DESCRIPTION_WRITER, WriterName, WriterFormat));
    wxString folder, prefix;
    // Two splits are needed: the first gives the folder alone, the second the prefix that the
    // settings put before the names. A null pointer stands for a part that is not wanted.
    SplitFolderAndName(outputPath, &folder, nullptr);
    SplitOutputPath(outputPath, nullptr, &prefix, &s);
    // From here on folder is the start of a path rather than a folder: the separator comes first,
    // then the prefix, and the names below are simply appended to it.
    folder = WithTrailingSeparator(folder) + prefix;
    // The size rows are written whether or not the settings ask for these outputs. The flags
    // ExtraMpeg4Output, ExtraAudioOutput and ExtraFile in WriteOptions tell a reader which of them
    // count.
    doc.WriteText("ExtraMpeg4Size", FormatFileSizeUnits(folder + MakeSuffixedName(outputPath, &s), kSizeDigits));
    doc.WriteText("ExtraAudioSize", FormatFileSizeUnits(folder + MakeAudioCompanionName(outputPath, &s), kSizeDigits));
    doc.WriteText("ExtraFileSize", FormatFileSizeUnits(s.output.extraFilePath, kSizeDigits));
}

// Writes the colours as text and the page names as they follow from the output's title.
// WriteOptions writes the same two colours again as numbers.
void ProductionDescription::WritePlayerPageRows(MarkupDocument& doc, const wxString& outputPath) const
{
    const ProductionSettings& s = *m_session.settings;
    const PlayerPageSettings& page = s.playerPage;
    // Either condition is enough to leave the background row empty: the colour is the default
    // grey, or text51 still has its default. A colour such as 0x102030 is therefore written only
    // when text51 has been changed too.
    const bool defaultColour =
        page.colour1991 == kDefaultPlayerColour || page.text51 == PlayerPageSettings().text51;
    doc.WriteText("BackgroundColour", defaultColour ? wxString() : PlayerColourText(page.colour1991));
    doc.WriteText("TextColour", PlayerColourText(page.colour25));
    wxString title;
    SplitOutputPath(outputPath, &title, nullptr, &s);
    // Both page names start with the same title, taken from outputPath under the current settings,
    // and differ in their suffix alone.
    doc.WriteText("ConfigPage", title + OutputNames::kPageSuffixB);
    doc.WriteText("PlayerPageFile", title + OutputNames::kPageSuffixA);
    wxString target;
    DescribeOutputTarget(&target, nullptr, outputPath, &s);
    doc.WriteText("LinkTarget", target);
}

// Writes the rows in a fixed sequence, mixing stored fields with answers worked out from several
// settings by helpers such as OutputTypeOf. captionSettings may be null; the caption rows are then
// filled from WithoutRenderer, so the set of rows stays the same.
void ProductionDescription::WriteOptions(MarkupDocument& doc, const RendererOutputSettings* captionSettings) const
{
    // The production options the player page reads.
    const ProductionSettings& s = *m_session.settings;
    const OutputListSettings& list = s.outputList;
    const PlayerPageSettings& page = s.playerPage;
    // Several options exist twice in the settings, and this decides which copy is written:
    // option2304 or option1874, option1880Alt or option1880, option1875Alt or option1875. It also
    // affects PlayerPage, PlayerText1868 and PictureEnabled.
    const bool pageOn = PlayerPageOn(s);
    // These three helpers fix the type a row is stored with. A row written with number keeps the
    // stored value as it is, while flag reduces its condition to 1 or 0.
    const auto number = [&](const char* name, int64_t value) { doc.WriteValue(name, Type::Int32, value); };
    const auto flag = [&](const char* name, bool on) { number(name, on ? 1 : 0); };
    const auto word = [&](const char* name, uint32_t value) { doc.WriteValue(name, Type::Word, value); };
    const RendererOutputSettings& captions = captionSettings ? *captionSettings : WithoutRenderer();

    // These answers come from functions over the whole settings. WritePlayerAreaRows uses the same
    // CompanionVideoOn, ExcludeSecondVideoOn and SinglePageOn, so the flags agree with the sizes
    // written there.
    flag("CompanionVideo", CompanionVideoOn(s));
    flag("ExcludeSecondVideo", ExcludeSecondVideoOn(s));
    flag("SinglePage", SinglePageOn(s));
    flag("PerItemNames", PerItemNamesOn(s));
    doc.WriteText("TemplateName", ChooseDescriptionPageNames(s).templateName);
    number("KeepAspectRatio", s.output.format.keepAspectRatio);
    // The output list.
    for (const auto& [name, value] : {std::pair{"OwnFolder", list.outputInOwnFolder},
                                      {"DescriptionOptionA", list.descriptionOption1463},
                                      {"DescriptionOptionB", list.descriptionOption1464},
                                      {"SegmentChapters", list.chapterOption1522},
                                      {"CompanionRequested", list.companionRequested},
                                      {"ListOption25", list.option25},
                                      {"OwnFolderOption6", list.ownFolderOption6},
                                      {"OwnFolderOption2", list.ownFolderOption2},
                                      {"OwnFolderOption3", list.ownFolderOption3},
                                      {"OwnFolderOption5", list.ownFolderOption5}})
        number(name, value);
    // A constant that no setting changes.
    number("DescriptionFormat", 1);
    number("IndexFileVariant", IndexFileVariant(s));
    doc.WriteText("InfoText1", list.infoText1);
    doc.WriteText("InfoText2", list.infoText2);
    // The local date at the moment of writing, as year-month-day, so the same production described
    // on two days differs in this row.
    doc.WriteText("ProducedOn", wxDateTime::Now().FormatISODate());
    // The digit in a row's name matches the field it is read from, not its place in the sequence:
    // 4 comes before 3.
    doc.WriteText("InfoText4", list.infoText4);
    doc.WriteText("InfoText3", list.infoText3);
    doc.WriteText("InfoText5", list.infoText5);
    number("ListingKind", ListingKind(s));
    doc.WriteText("InfoText6", list.infoText6);
    number("OutputType", OutputTypeOf(s));
    // The output's own texts, as its properties hold them.
    for (const auto& [name, property] : {std::pair{"OutputTitleText", PropertyName::kTitle},
                                         {"OutputAuthor", PropertyName::kAuthor},
                                         {"OutputCopyright", PropertyName::kCopyright},
                                         {"OutputDescription", PropertyName::kDescription}})
        doc.WriteText(name, GetFolderLocation(property, &s.output.format));
    number("ListingMode", ListingMode(s));
    // The captions and the label of the second video, as the renderer shows them.
    doc.WriteText("SecondVideoLabel", captions.secondVideoLabel);
    // Reduces the height to a yes or no: 0 gives 0 and 60 gives 1. The height itself is not among
    // these rows.
    flag("CaptionArea", captions.captionAreaHeight > 0);
    // Any non-zero value becomes 1 here, whereas CaptionInsidePicture in the next row passes on
    // the stored number.
    flag("CaptionsOn", captions.captionsEnabled != 0);
    number("CaptionInsidePicture", captions.captionInsidePicture);
    doc.WriteText("CaptionFont", captions.captionFontName);
    flag("ExtraMpeg4Output", ExtraMpeg4OutputOn(s));
    flag("ExtraAudioOutput", ExtraAudioOutputOn(s));
    flag("ExtraFile", ExtraFileOn(s));
    doc.WriteText("ExtraFilePath", s.output.extraFilePath);
    number("AudioIncluded", s.output.format.includeAudio);
    // Just the rate member of the frame rate goes out, as an unsigned number; the companion's rate
    // further down is treated the same way.
    doc.WriteValue("OutputRateNumerator", Type::UInt32, s.output.format.videoFrameRate.rate);
    number("PackageBitRate", s.package.bitRate);
    number("CompanionPlayerStyle", s.companion.playerPage.playerStyle);
    doc.WriteValue("CompanionRateNumerator", Type::UInt32, s.companion.output.format.videoFrameRate.rate);
    // The player page.
    number("PageStyle", PageStyle(s));
    // The same text51 that WritePlayerPageRows compares with its default when it decides on the
    // background colour.
    doc.WriteText("PlayerText", page.text51);
    number("PlayerStyle", page.playerStyle);
    number("PlayerOption383", page.option383);
    // Both fields answer the same question for the reader, so the row has one name, and the state
    // of the player page picks the source.
    number("RelativeAddress", pageOn ? page.option2304 : page.option1874);
    flag("ExtraPage", ExtraPageOn(s));
    // Needs both conditions: with the page switched on but an output type that is not a player
    // type, the row is 0.
    flag("PlayerPage", IsPlayerOutputType(OutputTypeOf(s)) && pageOn);
    number("PlayerValue386", page.value386);
    number("PlayerValue387", page.value387);
    // Unlike BackgroundColour, this row is not emptied for the default: 0xC0C0C0 is written as
    // 12632256.
    word("PlayerColour", page.colour1991);
    number("PlayerOption1863", page.option1863);
    // Left empty only when the page is on and the picture is off. With the page off the text is
    // written whatever pictureEnabled says.
    doc.WriteText("PlayerText1868", s.output.pictureEnabled == 0 && pageOn ? wxString() : page.text1868);
    doc.WriteText("PlayerText1869", page.text1869);
    doc.WriteText("ChapterHeading", s.output.chapterHeading);
    doc.WriteText("PlayerText3129", page.text3129);
    number("BoxWidth", page.boxWidth);
    number("BoxHeight", page.boxHeight);
    number("PlayerOption2289Inverse", page.option2289Inverse);
    doc.WriteText("PlayerChoice1872", page.choice1872);
    number("PlayerOption1880", pageOn ? page.option1880Alt : page.option1880);
    // With the page off this is 0 even if the stored setting is on, so it cannot be read as the
    // plain setting.
    number("PictureEnabled", pageOn ? s.output.pictureEnabled : 0);
    number("PlayerOption1875", pageOn ? page.option1875Alt : page.option1875);
    number("AudioLevel", page.audioLevel);
    number("FullWindow", page.option1882);
    number("OverlayOption", captions.overlayOption);
    doc.WriteText("PlayerKind", PlayerKind);
    number("PlayerOption1870", page.option1870);
    number("PlayerOption1871", page.option1871);
    doc.WriteText("PlayerText24", page.text24);
    // The same colour25 as the TextColour row, here as a number instead of text.
    word("TextColourWord", page.colour25);
    number("PlayerChoice1876", page.choice1876);
    doc.WriteText("PlayerText1879", page.text1879);
    number("PlayerChoice2316", page.choice2316);
    number("PlayerOption2398", page.option2398);
    // Written with 64 bits, unlike the number rows around it, so a reader has to expect the wider
    // type.
    doc.WriteValue("PlayerRunValue", Type::Int64, page.runValueA);
    number("PackageStream", page.option1883);
    number("AutoPlay", page.option2399);
    number("Loop", page.option2400);
    word("PlayerColour2334", page.colour2334);
    number("Controls", page.option2388);
    doc.WriteText("Skin", PlayerSkinText(s));
    number("PlayerValue2319", page.value2319);
    // The start box: a picture (0) or a text (1), and its link text.
    number("StartBoxSource", s.output.sourceChoice3118);
    // Comes from the output's own text3129Alt, not from the page's text3129, which went into
    // PlayerText3129 above.
    doc.WriteText("StartBoxLinkText", s.output.text3129Alt);
    // The output's picture and file paths, as addresses the page can use.
    for (const auto& [name, path] : {std::pair{"ExtraFileAddress", &s.output.extraFilePath},
                                     {"PictureAddress", &s.output.pictureFile},
                                     {"Picture1952Address", &s.output.picture1952},
                                     {"ChapterPictureAddress", &s.output.chapterPictureFile},
                                     {"Picture2260Address", &s.output.picture2260},
                                     {"StartBoxPictureAddress", &s.output.picture2296},
                                     {"StartBoxBackgroundAddress", &s.output.picture1952Alt}})
        doc.WriteText(name, PathAddress(*path));
}

// Works out how the player, the companion and the list share the page. Sizes that need the second
// area or a list beside the player apply to a single page; otherwise the companion area and the
// rest height are 0.
void ProductionDescription::WritePlayerAreaRows(MarkupDocument& doc, int outputHeight, int companionWidth,
                                                int companionHeight, const DescriptionRequest& request) const
{
    const ProductionSettings& s = *m_session.settings;
    const int playerHeight = GetPlayerAreaHeight(s.playerPage);
    const bool singlePage = SinglePageOn(s);
    const bool companion = CompanionVideoOn(s);
    // With an extra of 20 and a companion 240 high this is 260. If either the single page or the
    // companion is off it is 0, whatever height was passed in.
    const int companionArea = singlePage && companion ? GetPlayerAreaExtra(s.playerPage) + companionHeight : 0;
    // The page is as wide as the wider of the player and the list beside it; -1 asks
    // for the companion's width.
    const int playerWidth = request.option5 == -1 ? companionWidth : request.option5;
    // On a single page with option5 at -1, a companion width of 320 and option10 at 640, the
    // result is 640; with option10 at 200 it is 320. Off a single page, option10 and the
    // companion's width play no part.
    const int pageWidth = singlePage ? std::max(request.option10, playerWidth) : request.option5;
    // What the page has left beside a player taller than its video is nothing, never
    // a negative height.
    const int pageRest = singlePage ? std::max(0, outputHeight - playerHeight - (companion ? companionArea : 0)) : 0;
    // Without a companion of its own, a second video is shown in the player.
    bool secondVideo = false;
    // Without a model the items cannot be counted, and a second video is assumed. With a model, at
    // least one item on that stream is needed.
    if (!companion && !ExcludeSecondVideoOn(s))
        secondVideo = !m_session.model || m_session.model->GetItemCount(StreamSecondVideo) > 0;
    const auto number = [&](const char* name, int value) { doc.WriteValue(name, MarkupValueType::Int32, value); };
    number("PlayerAreaHeight", playerHeight);
    number("MinimumPlayerWidth", MinimumPlayerWidth);
    number("PlayerLeft", PlayerLeft);
    number("CompanionAreaHeight", companionArea);
    number("PageWidth", pageWidth);
    // For an output height of 720, a player of 400 and a companion area of 260 this is 60. At an
    // output height of 600 the difference is -60 and 0 is written.
    number("PageRestHeight", pageRest);
    number("SecondVideo", secondVideo ? 1 : 0);
}

// The session may have no progress dialog. The same three rows are written then, with zeros, so a
// reader finds them in either case.
void ProductionDescription::WriteProgressRows(MarkupDocument& doc) const
{
    const ProgressTaskList* progress = m_session.progressDialog;
    doc.WriteValue("SessionOption", Type::Int32, progress ? progress->GetOptionValue() : 0);
    // The null test comes first in the condition, so the dialog is not asked for its length when
    // there is none.
    doc.WriteValue("FixedLength", Type::Int32, progress && progress->HasRecordedLength() ? 1 : 0);
    // The type of this row depends on the dialog: 64 bits with one, 32 bits without. With a dialog
    // the length is written even when FixedLength is 0, so that flag has to be read first.
    if (progress)
        doc.WriteValue("FixedLengthValue", Type::Int64, progress->GetRecordedLength());
    else
        doc.WriteValue("FixedLengthValue", Type::Int32, 0);
}

void ProductionDescription::WritePlayerLabels(MarkupDocument& doc)
{
    // Both ends are included, and the row number is the distance from the first id plus 1, so the
    // first label is PlayerLabel1. The ids must stay contiguous and in order: a string inserted in
    // the middle renumbers the rows after it.
    for (int id = IDS_PLAYER_LABEL_FIRST; id <= IDS_PLAYER_LABEL_LAST; ++id)
        doc.WriteText(wxString::Format("PlayerLabel%d", id - IDS_PLAYER_LABEL_FIRST + 1), LoadResourceString(id));
}
