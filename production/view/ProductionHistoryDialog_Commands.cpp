// The history dialog's commands: open, take over, compare and delete.
#include <wx/combobox.h>
#include <wx/dataview.h>
#include <wx/textctrl.h>

#include "platform/prompt/UserPrompt.h"
#include "production/history/HistoryIds.h"
#include "production/history/HistoryTexts.h"
#include "production/history/ProductionHistory.h"
#include "production/view/ProductionCompareDialog.h"
#include "production/view/ProductionHistoryDialog.h"
#include "resources/StringTable.h"

namespace {

// The style joins the buttons and the icon in one value, as in PromptYesNo | PromptIconQuestion.
PromptAnswer Ask(int stringId, unsigned style) { return GetUserPrompt().Ask(LoadResourceString(stringId), style); }

// Takes the groups of a recorded production that describe its output over into the
// wizard's settings: the output group, the tail options unless the production ran at
// the add-in stage, the companion groups when it had a companion, and its type's group.
void TakeOverSettings(const ProductionSettings& from, ProductionSettings& to)
{
    // This copy must come first, because type 13 below changes a field inside the copied group.
    to.output = from.output;
    // With goal 5 the wizard keeps the tail options it already has.
    if (from.tailOptions.productionGoal != 5)
        to.tailOptions = from.tailOptions;
    if (from.general.layoutFlagA != 0)
        to.companion = from.companion;
    // Only the group of the recorded type is replaced: type 6 brings its screenCodec and leaves
    // the wizard's quickTime as it was. Types not listed bring nothing beyond the groups above.
    switch (from.output.format.outputType) {
    case 3: to.encoderDll = from.encoderDll; break;
    case 4: to.smallOptions = from.smallOptions; break;
    case 5: to.optionsA = from.optionsA; break;
    case 6: to.screenCodec = from.screenCodec; break;
    case 7:
    case 12: to.quickTime = from.quickTime; break;
    case 8: to.playerPage = from.playerPage; break;
    case 9: to.package = from.package; break;
    case 13: to.output.renderExtraOutput = 0; break;
    case 14: to.sectionE8 = from.sectionE8; break;
    default: break;
    }
}

} // namespace

// Opens the results one after another in the order the list reports them, each with the settings
// recorded for it.
void ProductionHistoryDialog::OnOpenResults()
{
    wxDataViewItemArray items;
    m_list->GetSelections(items);
    for (const wxDataViewItem& item : items) {
        const ProductionRecord& record = m_history.GetRecord(RecordOfRow(m_list->ItemToRow(item)));
        if (openResult)
            openResult(record.outputPath, record.settings);
    }
}

void ProductionHistoryDialog::OnApplySettings()
{
    wxDataViewItemArray items;
    m_list->GetSelections(items);
    // An empty selection ends here before the question is put.
    if (items.empty() || Ask(IDS_TAKE_OVER_SETTINGS, PromptYesNo | PromptIconQuestion) != AnswerYes)
        return;
    const ProductionRecord record = m_history.GetRecord(RecordOfRow(m_list->ItemToRow(items.front())));
    const bool audioOnly = record.settings.output.format.outputType == 13;
    // Type 13 is checked against acceptsAudioOnly and the other types against acceptsOtherOutputs.
    // A refusal leaves the wizard's settings unchanged and the dialog open.
    if (audioOnly ? !acceptsAudioOnly : !acceptsOtherOutputs) {
        Ask(audioOnly ? IDS_AUDIO_ONLY_REFUSED : IDS_ONLY_AUDIO_ACCEPTED, PromptOk | PromptIconWarning);
        return;
    }
    TakeOverSettings(record.settings, m_settings);
    // Set before the modal loop ends, so the caller finds it when ShowModal returns.
    m_settingsApplied = true;
    EndModal(wxID_OK);
}

void ProductionHistoryDialog::OnCompare()
{
    wxDataViewItemArray items;
    m_list->GetSelections(items);
    if (items.size() != 2) {
        Ask(IDS_COMPARE_NEEDS_TWO, PromptOk | PromptIconInformation);
        return;
    }
    // Left and right follow the order in which the list reports the selection, which need not be
    // the order of the records.
    const ProductionRecord& left = m_history.GetRecord(RecordOfRow(m_list->ItemToRow(items[0])));
    const ProductionRecord& right = m_history.GetRecord(RecordOfRow(m_list->ItemToRow(items[1])));
    ProductionCompareDialog dialog(this, left.displayName, ProductionSummaryText(left), right.displayName,
                                   ProductionSummaryText(right));
    if (showCompare)
        showCompare(dialog);
}

void ProductionHistoryDialog::OnDelete()
{
    const std::vector<size_t> selected = SelectedRecords(); // ascending
    if (selected.empty() || Ask(IDS_DELETE_PRODUCTIONS, PromptYesNo | PromptIconQuestion) != AnswerYes)
        return;
    // Read before FillNameFilter clears the box, so the same filter can be chosen again.
    const wxString chosen = m_nameFilter->GetSelection() > 0 ? m_nameFilter->GetStringSelection() : wxString();
    size_t removed = 0;
    // Each deletion moves the later records down by one, so the index is lowered by the number
    // already removed: 2, 5 and 7 are deleted as 2, 4 and 5. This works only with ascending
    // indexes.
    for (size_t index : selected)
        m_history.DeleteProduction(index - removed++);
    FillNameFilter(chosen); // a name without records left falls back to all productions
    FillRows();
    // FillRows adds the rows in record order, so the current sort is applied again; -1 keeps its
    // column.
    SortBy(-1, m_sortAscending);
    m_details->SetValue(LoadResourceString(IDS_SELECT_A_PRODUCTION));
}
