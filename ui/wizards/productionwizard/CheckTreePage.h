#pragma once
// The chapter page: which chapter markers of the timeline become entries of a table
// of contents, at which depth, and how the table looks. The markers are lines of a
// check-tree list (checked: listed; indent: depth); around it the page offers the
// per-chapter video, the contents options, the placement, a heading and a picture.
// Edits go to the settings record of the sheet and to the markers of the export
// job's renderer copy. The goal road's feature page derives from it.
#include <vector>

#include "ui/wizards/productionwizard/ProductionWizardPage.h"
#include "ui/wizards/core/ChapterTreeRules.h"

class CheckTreeListBox;
class ImageWnd;
class TimelineMarker;
class TimelineRenderer;
class wxButton;
class wxCheckBox;
class wxComboBox;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

inline constexpr int IDC_CHAPTER_CONFIRMED = 1520, IDC_CHAPTER_REQUESTED = 1517, IDC_CHAPTER_OPTION1521 = 1521,
                     IDC_CHAPTER_OPTION1522 = 1522, IDC_CHAPTER_LIST = 2021, IDC_CHAPTER_INDENT = 2022,
                     IDC_CHAPTER_OUTDENT = 2023, IDC_CHAPTER_TEXT = 2024, IDC_CHAPTER_PREVIEW = 2025,
                     IDC_CHAPTER_HEADING = 2224, IDC_CHAPTER_PICTURE = 2264, IDC_CHAPTER_BROWSE = 2265,
                     IDC_CHAPTER_PLACE2 = 2266, IDC_CHAPTER_PLACE3 = 2267, IDC_CHAPTER_PLACE1 = 2268;

class CheckTreePage : public ProductionWizardPage {
public:
    CheckTreePage(ProductionWizard* wizard, int templateId);

    void OnSetActive() override;
    bool OnKillActive() override { return Commit(); }
    // On the output type road: after the options page, before the output file page.
    int OnWizardNext() override;
    int OnWizardBack() override;
    // Writes the page into the settings and the renderer copy's chapters; always true.
    bool Commit() override;

    CheckTreeListBox* ChapterList() const { return m_list; }
    wxButton* IndentButton() const { return m_indent; }
    wxButton* OutdentButton() const { return m_outdent; }
    wxCheckBox* ConfirmedCheck() const { return m_confirmed; }
    wxCheckBox* RequestedCheck() const { return m_requested; }
    wxCheckBox* Option1521Check() const { return m_option1521; }
    wxCheckBox* Option1522Check() const { return m_option1522; }
    wxRadioButton* PlacementRadio(int mode) const;
    wxTextCtrl* HeadingField() const { return m_heading; }
    wxComboBox* PictureField() const { return m_picture; }
    wxStaticText* ExplanationText() const { return m_text; }

    // Rebuilds the renderer copy's chapter list from its listed markers; the
    // per-chapter video needs two listed chapters.
    static void ApplyChapters(ProductionSettings& settings, TimelineRenderer* renderer);

protected:
    // A chapter page inside another window (the player options sheet).
    CheckTreePage(ProductionWizard* wizard, wxWindow* parent, int templateId);
    // Fills the list from the markers and shows the controls of the output.
    void ShowChapters();
    void CreateControls() override;
    void OnInitDialog() override;
    // Chooses the control variant for the output and shows it.
    virtual void ShowControlsForOutput();
    void FillTree(int variant);
    bool IsPlayerOutputChosen() const { return ChapterTreeRules::IsPlayerOutputChosen(Settings()); }
    TimelineRenderer* Renderer() const;

private:
    // The renderer copy's markers in time order, opened by the start marker when no
    // marker of the project lies at 0.
    std::vector<TimelineMarker*> FetchMarkers();
    void FillChapterList();
    TimelineMarker* MarkerOfLine(int line) const;
    void UpdateIndentButtons();
    // A newly selected line shows its chapter's picture in the main window's preview.
    void OnSelectionChanged();
    void OnItemChecked(int line);
    void OnLevelsChanged();
    void OnItemRenamed(int line, const wxString& name);
    void OnCompanionRequested();
    void OnCompanionConfirmed();
    void OnBrowsePicture();
    void OnPictureFieldLeft();
    bool AnyExtraOutput() const;

    CheckTreeListBox* m_list = nullptr;
    wxButton* m_indent = nullptr;
    wxButton* m_outdent = nullptr;
    wxCheckBox* m_confirmed = nullptr;
    wxCheckBox* m_requested = nullptr;
    wxCheckBox* m_option1521 = nullptr;
    wxCheckBox* m_option1522 = nullptr;
    wxRadioButton* m_place[3] = {}; // modes 1, 2 and 3
    wxComboBox* m_picture = nullptr;
    wxButton* m_browse = nullptr;
    ImageWnd* m_preview = nullptr;
    wxTextCtrl* m_heading = nullptr;
    wxStaticText* m_headingLabel = nullptr;
    wxStaticText* m_pictureLabel = nullptr;
    wxStaticText* m_text = nullptr;
    std::vector<TimelineMarker*> m_lineMarkers; // the marker of each line
    bool m_renaming = false;
    int m_lastSelection = -1; // the line the preview was last moved to
};
