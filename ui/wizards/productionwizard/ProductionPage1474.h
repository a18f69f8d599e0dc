#pragma once
// The production options page: the listing of the outputs and their own folder with
// the production information and extended options, how the description is written,
// and a picture laid over the production's video, with its preview.
#include "ui/wizards/productionwizard/ProductionWizardPage.h"

class ImageWnd;
class wxButton;
class wxCheckBox;
class wxStaticText;

class ProductionPage1474 : public ProductionWizardPage {
public:
    explicit ProductionPage1474(ProductionWizard* wizard);

    void OnSetActive() override;
    bool OnKillActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;
    bool Commit() override;

    void OnProductionInfo();
    void OnDescriptionOptions();
    void OnExtendedOptions();
    void OnChoosePicture();
    // The picture and its placement over the video, in their dialog.
    void OnPictureOptions();
    wxCheckBox* ListBox() const { return m_list; }
    wxCheckBox* OwnFolderBox() const { return m_ownFolder; }
    wxCheckBox* PictureBox() const { return m_picture; }
    // The table of contents of a listed output and the source of its chapters.
    wxCheckBox* ContentsBox() const { return m_companion; }
    wxCheckBox* MarkerChaptersBox() const { return m_chapters1521; }
    wxButton* PictureOptionsButton() const { return m_pictureOptions; }

protected:
    void CreateControls() override;

private:
    bool IsPlayerWithoutAnnotations() const;
    bool CompanionSupported() const;
    void OnListClicked();
    void OnOwnFolderClicked();
    void OnCompanionClicked();
    void ShowPicturePreview();
    // The picture file must be a picture this program reads; false after saying so.
    bool PictureReadable() const;
    void UpdateDurationText(int mode);

    wxCheckBox* m_list = nullptr;
    wxCheckBox* m_ownFolder = nullptr;
    wxButton* m_info = nullptr;
    wxButton* m_extended = nullptr;
    wxStaticText* m_extendedText = nullptr;
    wxButton* m_description = nullptr;
    wxCheckBox* m_companion = nullptr;
    wxCheckBox* m_chapters1521 = nullptr;
    wxCheckBox* m_chapters1522 = nullptr;
    wxCheckBox* m_picture = nullptr;
    wxButton* m_pictureBrowse = nullptr;
    wxButton* m_pictureOptions = nullptr;
    wxStaticText* m_picturePath = nullptr;
    ImageWnd* m_preview = nullptr;
};
