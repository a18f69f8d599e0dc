#pragma once
// The production wizard's first page: the saved presets, a row for choosing by what
// the video is for (the goal road), a row for the project's own settings (the output
// type road), a row that opens the preset manager and, when the separately installed
// component is present, a row that produces through it. A preset puts the wizard in
// preset mode and goes straight to the output location page.
#include "platform/base/FrameSize.h"
#include "ui/wizards/productionwizard/ProductionWizardPage.h"
#include "ui/wizards/core/GoalRoadIds.h"

class OutputFormatRecord;
class wxListBox;
class wxStaticText;

class ProductionPage34014 : public ProductionWizardPage {
public:
    explicit ProductionPage34014(ProductionWizard* wizard);

    void OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override { return WizardPage::Stay; }

    wxListBox* Rows() const { return m_rows; }
    wxWindow* DirectProductionLink() const { return m_directLink; }
    int PresetCount() const;
    int GoalRow() const { return PresetCount(); }
    int ProjectRow() const { return PresetCount() + 1; }
    int ManagerRow() const { return PresetCount() + 2; }
    // -1 without the component.
    int ComponentRow() const { return m_componentPresent ? PresetCount() + 3 : -1; }

protected:
    void CreateControls() override;
    void OnInitDialog() override;

private:
    void FillRows();
    void ShowRow(int row);
    void OnRowChosen(int row);
    // Produces with the project's settings without going on through the wizard.
    void ProduceDirectly();
    bool StartPresetMode(int index);
    // A player of size leaves the project's annotations readable; false after saying
    // what size they need.
    bool AnnotationsFit(FrameSize size) const;
    // The frame size a preset's output has by its size mode (0 x 0 when not known).
    FrameSize PresetFrameSize(const OutputFormatRecord& format) const;

    wxListBox* m_rows = nullptr;
    wxStaticText* m_size = nullptr;
    wxStaticText* m_type = nullptr;
    wxStaticText* m_description = nullptr;
    wxWindow* m_directLink = nullptr;
    bool m_componentPresent = false;
    int m_lastSelection = 0;
};
