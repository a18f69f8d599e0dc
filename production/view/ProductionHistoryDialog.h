#pragma once
// The production history: one row per recorded production with the columns the user
// chose, a filter by output name, the details of the selected production, and commands
// to open their results, delete them with their folders, compare two of them or take
// one's settings over into the wizard. The column set and order, the sort and the
// window's place are kept in the wizard's settings.
#include <functional>
#include <vector>

#include "production/history/HistoryColumns.h"
#include "ui/toolkit/dialogs/DialogBase.h"

class HistoryListStore;
class ProductionCompareDialog;
class ProductionHistory;
class ProductionSettings;
class wxComboBox;
class wxDataViewEvent;
class wxDataViewListCtrl;
class wxTextCtrl;
struct ProductionRecord;

class ProductionHistoryDialog : public DialogBase {
public:
    ProductionHistoryDialog(wxWindow* parent, ProductionSettings& settings, ProductionHistory& history,
                            const wxString& initialName);
    ~ProductionHistoryDialog() override;

    // Set when the user took a production's settings over.
    bool SettingsApplied() const { return m_settingsApplied; }

    // Which recorded productions the caller can take over: audio-only ones and the
    // others. One that does not fit is refused with a message.
    bool acceptsAudioOnly = true;
    bool acceptsOtherOutputs = true;

    // How results are opened and comparisons shown; tests replace them.
    std::function<void(const wxString& path, const ProductionSettings& settings)> openResult;
    std::function<void(ProductionCompareDialog& dialog)> showCompare;

    // ----- Commands (buttons, keys and the header's menu) -----
    void OnOpenResults();
    void OnApplySettings();
    void OnCompare();
    void OnDelete();
    // Shows or hides the column with this id.
    void ToggleColumn(int columnId);
    // Sorts by the column at position (-1: the current one).
    void SortBy(int position, bool ascending);

    wxDataViewListCtrl* List() const { return m_list; }
    wxComboBox* NameFilter() const { return m_nameFilter; }
    wxTextCtrl* Details() const { return m_details; }
    const std::vector<HistoryColumn>& Columns() const { return m_columns; }
    // The record index shown in row.
    size_t RecordOfRow(int row) const;

private:
    void ChooseColumns();
    void BuildColumns();
    void FillNameFilter(const wxString& chosen);
    void FillRows();
    void OnSelectionChanged();
    void OnSorted(wxDataViewEvent& event);
    void ShowColumnMenu();
    std::vector<size_t> SelectedRecords() const;
    int CompareRecords(size_t a, size_t b, unsigned column) const;
    void SaveLayout();
    void EnableCommands(int selected);

    ProductionSettings& m_settings;
    ProductionHistory& m_history;
    wxDataViewListCtrl* m_list;
    HistoryListStore* m_store; // owned by m_list
    wxComboBox* m_nameFilter;
    wxTextCtrl* m_details;
    std::vector<HistoryColumn> m_columns; // visible, in display order
    bool m_settingsApplied = false;
    bool m_sortAscending = true;
    int m_sortPosition = 0;
};
