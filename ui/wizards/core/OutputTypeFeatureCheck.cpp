/*
 * Decides whether production can go on with the chosen output type, asking the user where features
 * would be lost or the type replaced. From copies the settings into a record,
 * CheckOutputTypeFeatures asks and edits that record, and ApplyTo writes it back. The settings
 * stay untouched during the questions, so a refusal needs no undo. The record may already be
 * partly changed when the check answers false, and must then be dropped.
 */
#include "ui/wizards/core/OutputTypeFeatureCheck.h"

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/EncoderProfileChoices.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {

using namespace WizardText;
const wxString kQuestionBreak = "\n";

// Only No refuses; Yes is the default button.
bool Agrees(const wxString& question)
{
    return GetUserPrompt().Ask(question, PromptYesNo | PromptIconQuestion) != AnswerNo;
}

int FooterOf(const FeatureCheckRecord& record)
{
    // Either switch is enough to select the other footer.
    return record.pageBeside == 1 || record.layoutFlagA == 1 ? FeatureFooterBeside : FeatureFooter;
}

// The production becomes the player over MPEG-4, which carries every feature.
void SwitchToPlayer(FeatureCheckRecord& record, bool clearSecondPage)
{
    // The reset flags take effect in ApplyTo, which replaces whole groups of settings before it
    // writes the record's own fields. The values set below therefore survive the reset.
    record.resetPlayerPage = 1;
    record.resetSectionGroup = 1;
    record.playerControlsMode = 0;
    record.outputType = OutputType::PlayerMpeg4;
    record.outputListOption1487 = 0;
    record.outputInOwnFolder = 0;
    record.ownFolderOption5 = 0;
    record.companionConfirmed = 0;
    record.layoutFlagA = 0;
    // Only the player types ask for this. For the others option1883 keeps its value and ApplyTo
    // carries it into the fresh player page.
    if (clearSecondPage)
        record.option1883 = 0;
}

// Leaves ownFolderOption2, ownFolderOption5 and option1883 as they are.
void ClearListing(FeatureCheckRecord& record)
{
    record.outputListOption1487 = 0;
    record.outputInOwnFolder = 0;
    record.companionConfirmed = 0;
    record.layoutFlagA = 0;
}

// Types 4 and 7: an encoder that carries the features keeps them once the user knows;
// any other loses them, and its own settings go back to their defaults.
bool CheckEncoderCarries(FeatureCheckRecord& record, bool carries, int none, int header, int carriedName,
                         int& reset)
{
    const wxString list = ListEnabledFeatures(record);
    if (carries) {
        // Nothing is switched on, so the user is not asked and the record stays unchanged.
        if (list.empty())
            return true;
        if (!Agrees(wxString::Format(LoadResourceString(FeatureCarried), LoadResourceString(carriedName))))
            return false;
        ClearListing(record);
        return true;
    }
    // An encoder that cannot carry the features asks even with an empty list, because agreeing
    // also resets its settings.
    const wxString question = list.empty() ? LoadResourceString(none)
                                           : ComposeFeatureQuestion(LoadResourceString(header), list,
                                                                    LoadResourceString(FooterOf(record)));
    if (!Agrees(question))
        return false;
    reset = 1;
    ClearListing(record);
    return true;
}

bool CheckPlayerTypes(FeatureCheckRecord& record)
{
    // This question comes before the one on the features, as companionConfirmed has no entry in
    // the feature list. If the user agrees here and refuses later, the record already holds the 0,
    // which is harmless only while the caller discards a refused record.
    if (record.companionConfirmed == 1) {
        if (!Agrees(LoadResourceString(FeatureOnePerItem)))
            return false;
        record.companionConfirmed = 0;
    }
    const wxString list = ListEnabledFeatures(record);
    // Without annotations the user is always asked, since agreeing changes the output to
    // PlayerMpeg4 and resets the player page. With annotations the output type and the page
    // settings stay, and an empty list needs no question.
    if (!record.annotationsEnabled) {
        const wxString question = list.empty() ? LoadResourceString(FeaturePlayerNone)
                                               : ComposeFeatureQuestion(LoadResourceString(FeaturePlayerHeader), list,
                                                                        LoadResourceString(FooterOf(record)));
        if (!Agrees(question))
            return false;
        SwitchToPlayer(record, true);
        return true;
    }
    if (!list.empty()) {
        const int footer = record.pageBeside == 1 || record.layoutFlagA == 1 ? FeatureAnnotatedFooterBeside
                                                                             : FeatureAnnotatedFooter;
        if (!Agrees(ComposeFeatureQuestion(LoadResourceString(FeatureAnnotatedHeader), list,
                                           LoadResourceString(footer))))
            return false;
    }
    // These switches are cleared even when the list was empty; ownFolderOption2 is left alone.
    record.outputListOption1487 = 0;
    record.outputInOwnFolder = 0;
    record.ownFolderOption5 = 0;
    record.option1883 = 0;
    record.layoutFlagA = 0;
    return true;
}

} // namespace

// The reset flags keep their default 0, so a record applied without a check resets no group.
// pageBeside comes from the caller because it belongs to the player template.
FeatureCheckRecord FeatureCheckRecord::From(const ProductionSettings& settings, int pageBeside)
{
    FeatureCheckRecord record;
    record.annotationsEnabled = AnnotationsEnabled(settings.playerPage);
    record.qtCodecName = settings.quickTime.qtCodecName;
    record.wmProfileFromFile = settings.smallOptions.wmProfileFromFile;
    record.wmProfileName = settings.smallOptions.wmProfileName;
    record.outputListOption1487 = settings.outputList.outputListOption1487;
    record.outputInOwnFolder = settings.outputList.outputInOwnFolder;
    record.ownFolderOption2 = settings.outputList.ownFolderOption2;
    record.ownFolderOption5 = settings.outputList.ownFolderOption5;
    record.companionConfirmed = settings.outputList.companionConfirmed;
    record.option1883 = settings.playerPage.option1883;
    record.layoutFlagA = settings.general.layoutFlagA;
    record.layoutFlagB = settings.general.layoutFlagB;
    record.pageBeside = pageBeside;
    record.playerControlsMode = PlayerControlsMode(settings.playerPage);
    record.outputType = OutputTypeOf(settings);
    return record;
}

void FeatureCheckRecord::ApplyTo(ProductionSettings& settings) const
{
    // Resets must come before the assignments below. In the other order, a fresh
    // PlayerPageSettings would wipe the annotation, controls and option1883 values just written.
    if (resetPlayerPage)
        settings.playerPage = PlayerPageSettings();
    if (resetSectionGroup)
        settings.sectionE8 = SectionGroupE8();
    if (resetQuickTime)
        settings.quickTime = QuickTimeExportSettings();
    if (resetSmallOptions)
        settings.smallOptions = SmallOptionSettings();
    // AnnotationsEnabled and PlayerControlsMode give access to the stored value itself, so they
    // can stand on the left of an assignment. The codec name, the profile fields and pageBeside
    // serve the check alone and are not written back.
    AnnotationsEnabled(settings.playerPage) = annotationsEnabled;
    settings.outputList.outputListOption1487 = outputListOption1487;
    settings.outputList.outputInOwnFolder = outputInOwnFolder;
    settings.outputList.ownFolderOption2 = ownFolderOption2;
    settings.outputList.ownFolderOption5 = ownFolderOption5;
    settings.outputList.companionConfirmed = companionConfirmed;
    settings.playerPage.option1883 = option1883;
    settings.general.layoutFlagA = layoutFlagA;
    settings.general.layoutFlagB = layoutFlagB;
    PlayerControlsMode(settings.playerPage) = playerControlsMode;
    settings.output.format.outputType = outputType;
}

// An empty result means that no feature is on, and callers test for exactly that. Each entry
// brings its own line break, so one enabled feature is enough to make the list non-empty.
wxString ListEnabledFeatures(const FeatureCheckRecord& record)
{
    const struct {
        bool on;
        // The first two switches count only at exactly 1, the others at any value except 0.
        int stringId;
    } tests[] = {
        {record.layoutFlagA == 1, FeatureCompanion},         {record.pageBeside == 1, FeaturePageBeside},
        {record.option1883 != 0, FeatureSecondPage},         {record.outputListOption1487 != 0, FeatureList},
        {record.outputInOwnFolder != 0, FeatureOwnFolder},   {record.ownFolderOption5 != 0, FeatureOption3},
        {record.ownFolderOption2 != 0, FeatureTextOption},
    };
    wxString list;
    for (const auto& test : tests)
        if (test.on)
            list += LoadResourceString(test.stringId) + kQuestionBreak;
    return list;
}

wxString ComposeFeatureQuestion(const wxString& header, const wxString& list, const wxString& footer)
{
    // The list already ends with a line break, so the one added after it leaves a blank line
    // before the footer.
    return header + kQuestionBreak + kQuestionBreak + list + kQuestionBreak + footer;
}

bool CheckOutputTypeFeatures(FeatureCheckRecord& record)
{
    switch (record.outputType) {
    case OutputType::Render:
    case OutputType::Encoder:
    case OutputType::FrameExport:
    case OutputType::ScreenCodec: {
        // Encoder and ScreenCodec share one name in the question.
        const int name = record.outputType == OutputType::Render ? FeatureNameAvi
                         : record.outputType == OutputType::FrameExport ? FeatureNameGif
                                                                        : FeatureNameEncoder;
        // These types are always offered the player, whether or not features are on; the list only
        // selects the wording.
        const int question = ListEnabledFeatures(record).empty() ? FeatureOfferPlayer : FeatureOfferPlayerWithList;
        if (!Agrees(wxString::Format(LoadResourceString(question), LoadResourceString(name))))
            return false;
        SwitchToPlayer(record, false);
        return true;
    }
    case OutputType::Mpeg4:
    // Both types go on without a question and leave the record as it is.
    case OutputType::AudioOnly:
        return true;
    case OutputType::Player:
    case OutputType::PlayerStream:
    case OutputType::PlayerMpeg4:
        return CheckPlayerTypes(record);
    case OutputType::TimelineEncoder: {
        const wxString description = DescribeEncoderProfile(record.wmProfileName, record.wmProfileFromFile != 0);
        bool carries = false;
        // One marker in the profile's description is enough. Contains is case-sensitive, so
        // "Chapters" alone would not match "chapters".
        for (const wxString& marker : kFeatureCarryingMarkers)
            carries = carries || description.Contains(marker);
        return CheckEncoderCarries(record, carries, FeatureProfileNone, FeatureProfileHeader, FeatureCarriedProfile,
                                   record.resetSmallOptions);
    }
    case OutputType::Movie:
        // The codec name must equal the exporter text in full; a longer name that merely contains
        // it does not count.
        return CheckEncoderCarries(record, record.qtCodecName == kFeatureCarryingExporter, FeatureMovieNone,
                                   FeatureMovieHeader, FeatureCarriedMovie, record.resetQuickTime);
    default:
        // Refused without a prompt, so a new output type needs its own case before it can pass.
        return false; // types 1, 2, 10, 11 and unknown types
    }
}
