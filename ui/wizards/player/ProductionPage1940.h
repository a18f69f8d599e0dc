#pragma once
// The player page of the packaged player outputs: the player template, its colour
// scheme and the output size (a listed size, the project's own, or one chosen in the
// output size dialog), with the player previewed as it will look.
#include <memory>
#include <optional>
#include <vector>

#include "ui/dialogs/core/PlayerSizeChoice.h"
#include "ui/wizards/productionwizard/ProductionWizardPage.h"
#include "ui/wizards/core/PlayerContentChecks.h"
#include "ui/wizards/core/PlayerOptionsRules.h"

class PlayerPreviewFrame;
class PlayerSchemeCombo;
class PlayerSizeEditor;
class TimelineModel;
class wxBitmapComboBox;
class wxButton;
class wxChoice;
class wxStaticText;

class ProductionPage1940 : public ProductionWizardPage {
public:
    explicit ProductionPage1940(ProductionWizard* wizard);
    ~ProductionPage1940() override;

    void OnSetActive() override;
    bool OnKillActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;
    FinishAnswer OnWizardFinish() override;
    bool Commit() override;

    wxBitmapComboBox* TemplateList() const { return m_templateList; }
    PlayerSchemeCombo* SchemeList() const { return m_schemeList; }
    wxChoice* SizeList() const { return m_sizeList; }
    wxButton* CustomSizeButton() const { return m_customSize; }
    wxWindow* OptionsLink() const { return m_optionsLink; }
    // Opens the options sheet on its chapter page; shown while the template has one.
    wxWindow* ChaptersLink() const { return m_chaptersLink; }
    PlayerPreviewFrame* Preview() const { return m_preview; }
    PlayerSizeEditor* SizeEditor() const { return m_sizeEditor; }
    const PlayerLayoutTemplate& CurrentTemplate() const { return m_template; }
    // The layout the preview shows the player at.
    const OutputSizeLayout& PreviewLayout() const { return m_previewLayout; }
    const OutputSizeLayout* SelectedRow() const;
    const OutputSizeLayoutList& Rows() const { return m_rows; }

    void OnCustomSize();
    // Runs the player's options sheet over the wizard's settings, from its page of
    // startPage or, when given, of startKind.
    void OpenPlayerOptions(int startPage, std::optional<PlayerOptionsPageKind> startKind = std::nullopt);

protected:
    void CreateControls() override;
    void OnInitDialog() override;

private:
    bool KeptSize() const;
    // The commit of Next and Finish: first what the template leaves out is asked, and
    // the annotations' least size checked; false keeps the page.
    bool CommitAfterQuestions();
    // Without an export job: the size editor shows the settings' size for the template.
    void ShowSizeEditor();
    void OnSizeWayChanged();
    bool SizeTyped() const;
    // The typed size, the size dialog's, or the listed row.
    std::optional<OutputSizeLayout> ChosenLayout() const;
    PlayerProjectContent ProjectContent() const;
    static bool Agrees(const wxString& question);
    // The packaged movie's frame count; false after saying what rate would fit.
    bool FrameCountFits() const;
    PlayerFrameFacts FrameFacts() const;
    FrameSize LargestSecondClip() const;
    void FillTemplateList();
    void OnTemplateChanged();
    void ApplyTemplate();
    void RebuildSizes();
    void SelectRow(int row);
    void ApplySize();
    void UpdateSizeTexts();
    void UpdatePreview();
    void TakePreviewPictures();

    std::vector<PlayerLayoutTemplate> m_installed;
    std::vector<PlayerLayoutTemplate> m_offered;
    PlayerLayoutTemplate m_template;
    OutputSizeLayoutList m_rows;
    std::optional<OutputSizeLayout> m_customLayout;
    OutputSizeLayout m_previewLayout;
    std::unique_ptr<TimelineModel> m_previewTimeline;
    bool m_picturesTaken = false;

    wxBitmapComboBox* m_templateList = nullptr;
    PlayerSizeEditor* m_sizeEditor = nullptr;
    PlayerSchemeCombo* m_schemeList = nullptr;
    wxChoice* m_sizeList = nullptr;
    wxButton* m_customSize = nullptr;
    wxWindow* m_optionsLink = nullptr;
    wxWindow* m_chaptersLink = nullptr;
    wxStaticText* m_videoSize = nullptr;
    wxStaticText* m_secondSize = nullptr;
    wxStaticText* m_barSize = nullptr;
    wxStaticText* m_totalSize = nullptr;
    wxStaticText* m_noTemplates = nullptr;
    PlayerPreviewFrame* m_preview = nullptr;
};
