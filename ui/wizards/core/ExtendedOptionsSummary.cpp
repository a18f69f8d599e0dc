/*
 * Puts the summary together from resource strings: a heading, the part for the first option group
 * that is on, and a closing line that every path adds for ownFolderOption6.
 */
#include "ui/wizards/core/ExtendedOptionsSummary.h"

#include "document/settings/OutputListSettings.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {
const wxString kBreak = "\n";
const wxString kBlank = " ";
const wxString kEllipsis = "...";
// Texts this long or longer are cut to kShownLength characters and the ellipsis.
constexpr size_t kCutLength = 31;
constexpr size_t kShownLength = 27;
} // namespace

wxString DescribeExtendedOptions(const OutputListSettings& options)
{
    using namespace WizardText;
    wxString text = LoadResourceString(ExtendedSummaryHead) + kBreak;
    // The branches exclude each other, so ownFolderOption2 hides outputInOwnFolder, which in turn
    // hides ownFolderOption5, even when several are set.
    if (options.ownFolderOption2) {
        text += LoadResourceString(ExtendedSummaryText) + kBreak + LoadResourceString(ExtendedSummaryTextIs) + kBlank;
        const wxString& own = options.ownFolderText;
        // A text of 30 characters is shown whole with a blank after it; one of 31 becomes 27
        // characters plus three dots, 30 in all, so a cut text is never longer than the longest
        // uncut one.
        text += own.length() >= kCutLength ? own.Left(kShownLength) + kEllipsis : own + kBlank;
        text += LoadResourceString(options.ownFolderOption3 ? ExtendedSummarySubOn : ExtendedSummarySubOff);
    } else if (options.outputInOwnFolder) {
        text += LoadResourceString(ExtendedSummaryOwnFolder) + kBreak;
        // A value outside 0 to 2 adds no listing text; the own-folder line stands alone.
        switch (options.dialog1989LastFlag) {
        case 0: text += LoadResourceString(ExtendedSummaryListing0); break;
        case 1: text += LoadResourceString(ExtendedSummaryListing1); break;
        case 2: text += LoadResourceString(ExtendedSummaryListing2); break;
        default: break;
        }
    } else if (options.ownFolderOption5) {
        text += LoadResourceString(ExtendedSummaryOption3) + kBreak;
    } else {
        text += LoadResourceString(ExtendedSummaryNone);
    }
    return text + kBreak + LoadResourceString(options.ownFolderOption6 ? ExtendedSummaryOption6On
                                                                        : ExtendedSummaryOption6Off);
}
