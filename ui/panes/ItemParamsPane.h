#pragma once
// The switchable pane that edits the project's sound processing, kept by the timeline
// renderer: a noise filter for a kind of noise whose floor is learned while the project
// plays (from a quiet stretch a worker finds in the sound, or from the time selection),
// with its strength; a cut of low rumble; a level compressor with three presets and a
// custom set (ratio, threshold and gain, each on a slider and in an entry box); and a
// peak limiter with its level. Every change goes to the renderer at once, so the
// preview plays it and productions write it. Esc closes the pane and undoes its
// changes, Ctrl+Enter closes it and keeps them; Enter checks the entry box it is in.
#include "model/TimeSelectionListener.h"
#include "ui/panes/NoiseLearningWorker.h"
#include "ui/panes/core/SoundSettingsMapping.h"
#include "ui/toolkit/panels/PaneFormView.h"

class ItemParamsHost;
class TimelineModel;
class TimelineRenderer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxGauge;
class wxRadioButton;
class wxSlider;
class wxStaticText;
class wxTextCtrl;

class ItemParamsPane : public PaneFormView, private TimeSelectionListener {
public:
    // Window ids of the controls.
    enum : int {
        IdDenoise = 1918,
        IdLearn = 2096,
        IdStrength = 2017,
        IdNoiseStatus = 2100,
        IdCompress = 2009,
        IdPreset = 2025,
        IdRatioSlider = 2018,
        IdThresholdSlider = 2019,
        IdGainSlider = 2020,
        IdRatioEdit = 2021,
        IdThresholdEdit = 2022,
        IdGainEdit = 2023,
    };

    explicit ItemParamsPane(wxWindow* parent);
    ~ItemParamsPane() override;

    void SetHost(ItemParamsHost* host) { m_host = host; }
    void SetModel(TimelineModel* model) { m_model = model; }
    // Fills every control from the renderer's settings.
    void LoadFromItem();
    // Whether the noise is being learned (looked for or played), and the worker runs.
    bool IsLearning() const { return m_learning != Learning::Idle; }
    bool IsWorkerRunning() const { return m_worker.IsRunning(); }

private:
    TimelineRenderer* Renderer() const;
    // Writes settings into the renderer (the preview takes them up from there).
    void Apply(const SoundProcessing& settings);
    SoundProcessing Current() const;
    void ShowCompressorValues(const soundmapping::CompressorValues& values);
    void ShowNoiseStatus(const SoundProcessing& settings);
    void EnableControls(const SoundProcessing& settings);
    void StoreCustom(const soundmapping::CompressorValues& values);

    // ----- Learning the noise (ItemParamsPane_Learning.cpp) -----
    enum class Learning { Idle, Looking, Playing };
    void OnLearn();
    void StartLearningFromStretch();
    void StartLearningFromSelection();
    void OnStretchFound(const QuietStretch& stretch);
    void OnLearningTick();
    // The stretch has played (to the play position): its noise is learned from it.
    void FinishLearning();
    // Ends a run without learning, stopping the preview when it plays the stretch.
    void CancelLearning(int statusId);
    // Back to idle: the worker joined, the controls as before the run.
    void EndRun();
    void ShowLearningControls();
    // TimeSelectionListener
    void OnSelectionChanged(int64_t, int64_t, int) override {}
    void OnPositionChanged(int64_t) override {}
    bool QueryTime(int64_t*) override { return false; }
    void OnModeChanged(int mode) override;
    void OnShown(wxShowEvent& event);

    void BuildFurtherFilters(wxWindow* parent, wxSizer* column);
    void OnPresetChosen();
    void OnSlider(wxCommandEvent& event);
    // Checks one entry box (dirty ones only); false when its value had to be held to
    // its bounds.
    bool ValidateEdit(int id);
    bool ValidateAll();
    void OnCharHook(wxKeyEvent& event);

    ItemParamsHost* m_host = nullptr;
    TimelineModel* m_model = nullptr;
    wxCheckBox* m_denoise;
    wxButton* m_learn;
    wxRadioButton* m_findQuiet;
    wxRadioButton* m_learnSelection;
    wxGauge* m_progress;
    wxStaticText* m_learnStatus;
    wxRadioButton* m_noiseKinds[3];  // steady hiss, crackle, old recording
    wxCheckBox* m_cutRumble;
    wxCheckBox* m_limitPeaks;
    wxSlider* m_peakLevel;
    Learning m_learning = Learning::Idle;
    NoiseLearningWorker m_worker;
    wxSlider* m_strength;
    wxStaticText* m_noiseStatus;
    wxCheckBox* m_compress;
    wxChoice* m_preset;
    wxSlider* m_ratioSlider;
    wxSlider* m_thresholdSlider;
    wxSlider* m_gainSlider;
    wxTextCtrl* m_ratioEdit;
    wxTextCtrl* m_thresholdEdit;
    wxTextCtrl* m_gainEdit;
    bool m_dirty[3] = {false, false, false}; // ratio, threshold, gain entry boxes
    bool m_filling = false;
    bool m_noiseLearned = false;
    soundmapping::CompressorValues m_custom;
};
