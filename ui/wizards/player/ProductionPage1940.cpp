/*
 * Runs the wizard page on which a packaged player's template, colour scheme and size are chosen,
 * writing each choice into the wizard's settings as it is made. Template changes flow from
 * ApplyTemplate through RebuildSizes to SelectRow; ApplySize then stores the size and refreshes
 * the size texts and the preview from the settings. The size comes from a listed row, from
 * m_customLayout after the size dialog, or from typed fields when there is no export job. Next and
 * Finish ask about content the player would hide before committing, while OnKillActive commits
 * without questions.
 */
#include "ui/wizards/player/ProductionPage1940.h"

#include <wx/bmpcbox.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/TimelineRenderer.h"
#include "platform/prompt/UserPrompt.h"
#include "playback/view/FrameImage.h"
#include "production/session/ProductionExportJob.h"
#include "resources/StringTable.h"
#include "ui/dialogs/OutputSizeDialog.h"
#include "ui/dialogs/PlayerPreviewFrame.h"
#include "ui/dialogs/TemplatePicture.h"
#include "ui/dialogs/core/PlayerPreviewFile.h"
#include "ui/dialogs/core/PlayerPreviewTimeline.h"
#include "ui/dialogs/core/PlayerTemplateCatalog.h"
#include "ui/toolkit/controls/ReadOnlyBitmapComboBox.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/player/PlayerOptionsSheet.h"
#include "ui/wizards/player/PlayerSchemeCombo.h"
#include "ui/wizards/player/PlayerSizeEditor.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/productionwizard/StartMarker.h"
#include "ui/wizards/core/GoalRoadIds.h"
#include "ui/wizards/core/PlayerContentChecks.h"
#include "ui/wizards/core/PlayerFrameLimit.h"
#include "ui/wizards/core/PlayerPageIds.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {

// In device-independent pixels, like the preview minimums below; FromDIP scales them for the
// display where they are used.
constexpr int kTemplatePictureSide = 48;
// The page's own preview: room for a player at a glance, as much as the page leaves.
constexpr int kPreviewMinWidth = 360;
constexpr int kPreviewMinHeight = 200;

// Used for every size label on the page, so they all share one format string.
wxString SizeText(FrameSize size)
{
    return FormatResourceString(PlayerPageText::SizeFormat, size.width, size.height);
}

} // namespace

ProductionPage1940::ProductionPage1940(ProductionWizard* wizard)
    : ProductionWizardPage(wizard, WizardPage::Player, PlayerPageText::Title, PlayerPageText::Subtitle,
                           kPlayerPageHelp)
{
}

// Defined here, where TimelineModel is a complete type: the header only forward-declares it, and
// the unique_ptr member needs the full type to delete it.
ProductionPage1940::~ProductionPage1940() = default;

// Builds the controls and their handlers without filling the lists; OnInitDialog loads the
// templates and OnSetActive fills the lists on each visit.
void ProductionPage1940::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    // wx tabs through sibling windows in the order they are created, so these come in the order
    // they stand on the page.
    m_templateList = new ReadOnlyBitmapComboBox(this, IDC_PLAYER_TEMPLATE);
    m_schemeList = new PlayerSchemeCombo(this, IDC_PLAYER_SCHEME);
    m_sizeList = new wxChoice(this, IDC_PLAYER_SIZE);
    m_customSize = new wxButton(this, IDC_PLAYER_CUSTOM_SIZE, LoadResourceString(PlayerPageText::CustomSize));
    m_noTemplates = new wxStaticText(this, wxID_ANY, LoadResourceString(PlayerPageText::NoTemplates));
    m_noTemplates->Hide();

    auto* choices = new wxFlexGridSizer(3, wxSize(8, 6));
    // Only the field column takes up extra width; labels and the button beside the size list keep
    // their own.
    choices->AddGrowableCol(1);
    // Each row has to fill all three grid cells. Without the spacer, the next row's label would
    // slide into the empty third cell and shift everything after it.
    const auto addRow = [&](int labelId, wxWindow* field, wxWindow* after) {
        choices->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(labelId)), 0, wxALIGN_CENTER_VERTICAL);
        choices->Add(field, 1, wxEXPAND);
        if (after)
            choices->Add(after, 0, wxALIGN_CENTER_VERTICAL);
        else
            choices->AddSpacer(0);
    };
    addRow(PlayerPageText::TemplateLabel, m_templateList, nullptr);
    addRow(PlayerPageText::SchemeLabel, m_schemeList, nullptr);
    addRow(PlayerPageText::SizeLabel, m_sizeList, m_customSize);
    top->Add(m_noTemplates, 0, wxBOTTOM, 6);
    top->Add(choices, 0, wxEXPAND | wxBOTTOM, 8);

    // Four columns hold two label and value pairs per line: video and second area on the first,
    // bar and total on the second.
    auto* texts = new wxFlexGridSizer(4, wxSize(10, 2));
    const auto addText = [&](int labelId, int id) {
        texts->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(labelId)));
        auto* text = new wxStaticText(this, id, wxString());
        texts->Add(text);
        return text;
    };
    m_videoSize = addText(PlayerPageText::VideoLabel, IDC_PLAYER_VIDEO_SIZE);
    m_secondSize = addText(PlayerPageText::SecondLabel, IDC_PLAYER_SECOND_SIZE);
    m_barSize = addText(PlayerPageText::BarLabel, IDC_PLAYER_BAR_SIZE);
    m_totalSize = addText(PlayerPageText::TotalLabel, IDC_PLAYER_TOTAL_SIZE);
    m_totalSize->SetFont(m_totalSize->GetFont().Bold());
    top->Add(texts, 0, wxBOTTOM, 8);
    // The editor gets a way to fetch the settings rather than a copy, and reports changes through
    // OnSizeWayChanged, which keeps the size list in step with it.
    m_sizeEditor = new PlayerSizeEditor(
        this, [this]() -> ProductionSettings& { return Settings(); }, [this] { OnSizeWayChanged(); });
    top->Add(m_sizeEditor, 0, wxBOTTOM, 8);

    auto* optionsLink = new wxHyperlinkCtrl(this, IDC_PLAYER_OPTIONS, LoadResourceString(PlayerPageText::OptionsLink),
                                            wxString(), wxDefaultPosition, wxDefaultSize, wxHL_ALIGN_LEFT | wxNO_BORDER);
    optionsLink->Bind(wxEVT_HYPERLINK, [this](wxHyperlinkEvent&) { OpenPlayerOptions(0); });
    m_optionsLink = optionsLink;
    auto* chaptersLink = new wxHyperlinkCtrl(this, IDC_PLAYER_CHAPTERS, LoadResourceString(PlayerPageText::ChaptersLink),
                                             wxString(), wxDefaultPosition, wxDefaultSize,
                                             wxHL_ALIGN_LEFT | wxNO_BORDER);
    // Opens the same sheet as the options link, but at the contents page by kind, so the link does
    // not depend on that page's position.
    chaptersLink->Bind(wxEVT_HYPERLINK,
                       [this](wxHyperlinkEvent&) { OpenPlayerOptions(0, PlayerOptionsPageKind::Contents); });
    m_chaptersLink = chaptersLink;
    auto* links = new wxBoxSizer(wxHORIZONTAL);
    links->Add(optionsLink, 0, wxRIGHT, 16);
    links->Add(chaptersLink, 0);
    top->Add(links, 0, wxBOTTOM, 8);

    m_preview = new PlayerPreviewFrame(this, IDC_PLAYER_PREVIEW, Settings(), m_template, m_previewLayout);
    m_preview->SetMinSize(FromDIP(wxSize(kPreviewMinWidth, kPreviewMinHeight)));
    top->Add(m_preview, 1, wxEXPAND);
    SetSizer(top);

    m_templateList->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnTemplateChanged(); });
    // The scheme is stored by its name, not its row, and OnSetActive selects it again by that
    // name.
    m_schemeList->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
        if (const int row = m_schemeList->GetSelection(); row != wxNOT_FOUND)
            Settings().playerPage.layoutName = m_schemeList->GetString(static_cast<unsigned>(row));
        UpdatePreview();
    });
    // Picking a listed row drops the dialog's layout first; otherwise ApplySize would go on
    // preferring m_customLayout and ignore the new row.
    m_sizeList->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        m_customLayout.reset();
        ApplySize();
    });
    m_customSize->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCustomSize(); });
    // Skip lets the normal size handling go on. The update is deferred until the event has been
    // handled, so UpdatePreview measures the client area after the resize.
    m_preview->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        CallAfter([this] { UpdatePreview(); });
    });
}

void ProductionPage1940::OnInitDialog()
{
    // A wizard without a model counts as having no second video.
    const bool secondVideo = Wizard().model && Wizard().model->GetItemCount(StreamSecondVideo) > 0;
    // Loaded once per page; FillTemplateList filters this list again on every visit, because the
    // settings that decide what is offered may have changed.
    m_installed = LoadPlayerTemplates(PlayerLayoutFolder(), secondVideo);
    m_preview->Start();
    // Only the preset wizard, with no project to size the player from, types a size.
    m_sizeEditor->Show(!Wizard().exportJob);
}

// True for every goal but the custom road. The answer picks which stored template id is read back,
// and it is passed along when a template or size is applied, so both sides must use the same test.
bool ProductionPage1940::KeptSize() const
{
    // A size chosen for a goal is kept apart from the packaged player's own settings.
    return Settings().tailOptions.productionGoal != kCustomRoadGoal;
}

// Without an export job the frame height keeps its default and only the bar height is filled in.
// The width is fetched because the call returns both, then dropped.
PlayerFrameFacts ProductionPage1940::FrameFacts() const
{
    PlayerFrameFacts facts;
    facts.barHeight = PlayerBarHeight(&Settings());
    int width = 0;
    if (Wizard().exportJob)
        Wizard().exportJob->GetFrameSize(&width, &facts.frameHeight);
    return facts;
}

// Returns a default FrameSize when there is no job or the job has no renderer; the rate and bit
// depth are only there to satisfy the call.
FrameSize ProductionPage1940::LargestSecondClip() const
{
    FrameSize size;
    TimelineRenderer* renderer = Wizard().exportJob ? Wizard().exportJob->Renderer() : nullptr;
    double rate = 0.0;
    int bits = 0;
    if (renderer)
        renderer->GetLargestClipSize(StreamSecondVideo, &size.width, &size.height, &rate, &bits, false);
    return size;
}

// Refreshes the page on every visit, since earlier pages can change the goal and the settings. The
// order matters: the template is chosen before its sizes are built, and the rows exist before one
// is selected.
void ProductionPage1940::OnSetActive()
{
    Sheet().SetWizardButtons(Wizard().formatPagesFinish ? WizardBackFinish : WizardBackNext);
    FillTemplateList();
    const bool none = m_offered.empty();
    m_noTemplates->Show(none);
    // With no template to offer, the choices are disabled and the rest is skipped, so m_template
    // and the settings stay as they were.
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_templateList, m_schemeList, m_sizeList, m_customSize})
        window->Enable(!none);
    Layout();
    if (none)
        return;
    const ProductionSettings& settings = Settings();
    const int kept = KeptSize() ? settings.tailOptions.keptTemplateId : settings.general.layoutTemplateId;
    const TimelineRenderer* renderer = Wizard().exportJob ? Wizard().exportJob->Renderer() : nullptr;
    // A single chapter does not count; two or more are needed before the template choice takes
    // chapters into account.
    const bool chapters = renderer && renderer->chapters.size() > 1;
    // A negative answer falls back to row 0, which exists because the empty case has returned
    // above. SetSelection sends no event, so ApplyTemplate is called directly below.
    m_templateList->SetSelection(std::max(ChoosePlayerTemplate(m_offered, kept, settings, chapters), 0));
    m_schemeList->SelectScheme(settings.playerPage.layoutName);
    ApplyTemplate();
    RebuildSizes();
    SelectRow(SelectPlayerSizeRow(m_rows, Settings(), KeptSize()));
    ShowSizeEditor();
    // Deferred so that activation finishes before the timelines are built. If the page is
    // activated twice before this runs, the check inside TakePreviewPictures still lets the work
    // happen only once.
    if (!m_picturesTaken)
        CallAfter([this] { TakePreviewPictures(); });
}

// m_offered and the list are filled together, so list row n is m_offered[n]; ApplyTemplate relies
// on this. Sorting or skipping in only one of them would apply the wrong template.
void ProductionPage1940::FillTemplateList()
{
    m_offered.clear();
    m_templateList->Clear();
    for (const PlayerLayoutTemplate& t : m_installed)
        if (PlayerTemplateOffered(t, Settings())) {
            m_offered.push_back(t);
            const int side = FromDIP(kTemplatePictureSide);
            m_templateList->Append(t.name, wxBitmap(DrawTemplatePicture(t, side, side)));
        }
}

// Takes the selected template into the page and the settings. Without a valid row it changes
// nothing and the previous template stays in force.
void ProductionPage1940::ApplyTemplate()
{
    const int row = m_templateList->GetSelection();
    if (row < 0 || row >= int(m_offered.size()))
        return;
    // A copy, so it outlives m_offered, which is cleared and refilled on the next visit.
    m_template = m_offered[row];
    ApplyPlayerTemplate(Settings(), m_template, KeptSize());
    // Colours belong to players with a bar of their own and no page of annotations.
    m_schemeList->Enable(!m_template.noControlBar && !m_template.ownPage);
    // The chapters link needs a model, an export job and a template with a contents page; Layout
    // then closes or opens the gap.
    m_chaptersLink->Show(Wizard().model && Wizard().exportJob && OffersContentsPage(m_template));
    Layout();
}

// Switches template while keeping the kind of size the user had, as far as the new template's list
// offers it.
void ProductionPage1940::OnTemplateChanged()
{
    const OutputSizeLayout* old = SelectedRow();
    // Copied, because the pointer leads into m_rows and RebuildSizes replaces those rows.
    const OutputSizeLayout before = old ? *old : OutputSizeLayout();
    ApplyTemplate();
    RebuildSizes();
    int row = -1;
    // The first match wins. A custom size looks for the custom row, the project size for the
    // project row, and others for the same total width: a 640 wide choice takes the first
    // non-project row 640 wide, whatever its height. With no match, row stays -1 and the list
    // shows no selection.
    for (int n = 0; n < int(m_rows.size()) && row < 0; ++n) {
        const OutputSizeLayout& candidate = *m_rows[n];
        if (before.isCustomSize ? candidate.isCustomSize != 0
            : before.isProjectSize ? candidate.isProjectSize != 0
                                   : !candidate.isProjectSize && candidate.totalWidth == before.totalWidth)
            row = n;
    }
    // The dialog's layout was made for the old template, so the custom row just built for the new
    // one takes its place.
    if (before.isCustomSize && m_customLayout && row >= 0)
        m_customLayout = *m_rows[row];
    SelectRow(row);
    ShowSizeEditor();
}

// Rebuilds the rows and the visible list in the same order, so a list index is also an index into
// m_rows. Pointers from SelectedRow are invalid afterwards, and the caller has to select a row
// again.
void ProductionPage1940::RebuildSizes()
{
    PlayerSizeListInput input;
    input.hasExportJob = Wizard().exportJob != nullptr;
    const ProjectDimensions& dimensions = Settings().dimensions;
    input.projectSize = {int(dimensions.width), int(dimensions.height)};
    // If either stored dimension is missing, both are taken from the job: a stored 0 x 720 is
    // replaced as a whole, never mixed with the job's width.
    if (Wizard().exportJob && (input.projectSize.width <= 0 || input.projectSize.height <= 0))
        Wizard().exportJob->GetFrameSize(&input.projectSize.width, &input.projectSize.height);
    input.largestSecondClip = LargestSecondClip();
    m_rows = BuildPlayerSizeList(m_template, Settings(), input);
    m_sizeList->Clear();
    for (const auto& row : m_rows)
        m_sizeList->Append(row->FormatDescription());
}

// Null when nothing is selected or the index is outside m_rows. The row remains owned by m_rows,
// so the pointer lasts only until the next RebuildSizes.
const OutputSizeLayout* ProductionPage1940::SelectedRow() const
{
    const int row = m_sizeList ? m_sizeList->GetSelection() : -1;
    return row >= 0 && row < int(m_rows.size()) ? m_rows[row].get() : nullptr;
}

// Setting the selection from code sends no choice event, so the size is applied explicitly. A row
// of -1 clears the selection.
void ProductionPage1940::SelectRow(int row)
{
    m_sizeList->SetSelection(row);
    ApplySize();
}

void ProductionPage1940::ShowSizeEditor()
{
    if (Wizard().exportJob)
        return;
    m_sizeEditor->ShowFor(m_template);
    // The list and the typed fields are alternatives, so the list is disabled while a size is
    // typed.
    m_sizeList->Enable(!m_sizeEditor->Typed());
    UpdateSizeTexts();
    UpdatePreview();
}

void ProductionPage1940::OnSizeWayChanged()
{
    m_sizeList->Enable(!m_sizeEditor->Typed());
    ApplySize();
}

// The export job is tested first: with a job the editor is hidden, and its state must not count.
bool ProductionPage1940::SizeTyped() const
{
    return !Wizard().exportJob && m_sizeEditor->Typed();
}

// Answers in order of precedence: typed fields, the dialog's layout, the listed row. Empty when
// none gives a size, which the commit methods treat as nothing to store.
std::optional<OutputSizeLayout> ProductionPage1940::ChosenLayout() const
{
    if (SizeTyped())
        return m_sizeEditor->TypedLayout();
    const OutputSizeLayout* row = m_customLayout ? &*m_customLayout : SelectedRow();
    return row ? std::optional(*row) : std::nullopt;
}

// Writes the chosen size into the settings, then redraws what depends on it. A typed size is not
// overwritten here, though the texts and preview are still refreshed.
void ProductionPage1940::ApplySize()
{
    const OutputSizeLayout* row = m_customLayout ? &*m_customLayout : SelectedRow();
    if (row && !SizeTyped())
        ApplyPlayerSize(Settings(), *row, FrameFacts(), KeptSize());
    UpdateSizeTexts();
    UpdatePreview();
}

// Reads the sizes back from the settings, so a new size has to be applied before this is called.
void ProductionPage1940::UpdateSizeTexts()
{
    const ProductionSettings& settings = Settings();
    const OutputFormatRecord& format = settings.output.format;
    const OutputFormatRecord& companion = settings.companion.output.format;
    const FrameSize video{format.customWidth, format.customHeight};
    // The second area widens the player only when it stands beside the video; an inset one lies
    // within the video and adds nothing.
    const bool beside = m_template.besideVideo || (m_template.secondArea && !SecondAreaInset(&settings));
    const int bar = m_template.noControlBar ? 0 : PlayerBarHeight(&settings);
    m_videoSize->SetLabel(SizeText(video));
    m_secondSize->SetLabel(m_template.besideVideo || m_template.secondArea
                               ? SizeText({companion.customWidth, companion.customHeight})
                               : LoadResourceString(PlayerPageText::NotApplicable));
    m_barSize->SetLabel(bar > 0 ? SizeText({video.width, bar}) : LoadResourceString(PlayerPageText::NotApplicable));
    // With a 640 x 480 video, a bar of 30 and a second area 200 wide beside it, the total is 840 x
    // 510; with the area inset it is 640 x 510.
    m_totalSize->SetLabel(SizeText({video.width + (beside ? companion.customWidth : 0), video.height + bar}));
    Layout();
}

// Fits the player at its current sizes into the room the preview control has, then places it at
// the resulting total. It has to run after a change of size, template, scheme, options or control
// size.
void ProductionPage1940::UpdatePreview()
{
    if (!m_preview)
        return;
    const ProductionSettings& settings = Settings();
    PlayerPreviewRequest request;
    request.settings = &settings;
    request.playerTemplate = &m_template;
    const wxSize room = m_preview->GetClientSize();
    request.controlSize = {room.x, room.y};
    request = FitPreviewRequest(
        request, {settings.output.format.customWidth, settings.output.format.customHeight},
        {settings.companion.output.format.customWidth, settings.companion.output.format.customHeight});
    m_previewLayout = PreviewLayoutOf(FillPreviewDefaults(request));
    m_preview->PlacePlayer(m_previewLayout.totalWidth, m_previewLayout.totalHeight);
}

// Captures one picture from the video and, if there is one, from the second video for the preview
// to show. The same timeline member and picture buffer serve both passes in turn.
void ProductionPage1940::TakePreviewPictures()
{
    if (m_picturesTaken || !Wizard().model)
        return;
    // Set before the captures, so a failed one is not tried again on later visits. Without a model
    // the flag stays false, and the next visit may try again.
    m_picturesTaken = true;
    RgbFrame picture;
    BuildPreviewTimeline(m_previewTimeline, *Wizard().model, m_template, PreviewPass::Video);
    if (CapturePreviewPicture(*m_previewTimeline, picture))
        m_preview->SaveVideoImage(ImageOfFrame(picture));
    if (Wizard().model->GetItemCount(StreamSecondVideo) > 0) {
        BuildPreviewTimeline(m_previewTimeline, *Wizard().model, m_template, PreviewPass::Second);
        if (CapturePreviewPicture(*m_previewTimeline, picture))
            m_preview->SaveSecondImage(ImageOfFrame(picture));
    }
    // Released only after the last capture, which still reads it; the preview keeps its own images
    // from here on.
    m_previewTimeline.reset();
    m_preview->MarkDirty();
}

// The preview is refreshed only when the sheet reports true.
void ProductionPage1940::OpenPlayerOptions(int startPage, std::optional<PlayerOptionsPageKind> startKind)
{
    PlayerOptionsOpening opening;
    opening.startPage = startPage;
    opening.startKind = startKind;
    opening.wizard = &Wizard();
    if (ShowPlayerOptionsSheet(this, Settings(), m_template, Wizard().model, opening))
        UpdatePreview();
}

// Needs both a selected row, as the dialog's starting layout, and an export job, for the frame's
// proportions; otherwise it does nothing.
void ProductionPage1940::OnCustomSize()
{
    const OutputSizeLayout* selected = SelectedRow();
    if (!selected || !Wizard().exportJob)
        return;
    const PlayerFrameFacts facts = FrameFacts();
    int frameWidth = 0, frameHeight = 0;
    Wizard().exportJob->GetFrameSize(&frameWidth, &frameHeight);
    const ProductionSettings& settings = Settings();
    const FrameSize base = PlayerBaseSize({frameWidth, frameHeight});
    const FrameSize second = PlayerSecondSize(m_template, settings, base, LargestSecondClip());

    OutputSizeDialogArgs args;
    args.layoutTemplate = m_template;
    args.layout = *selected;
    args.entryVideo = selected->Video();
    // The bar's height is counted into the proportions: a 640 x 480 frame with a bar of 30 gives
    // 640 x 510.
    args.videoAspect = {frameWidth, frameHeight + facts.barHeight};
    // Without a usable second size, 4:3 stands in, so the dialog never gets a zero side to work
    // with.
    args.secondAspect = second.width > 0 && second.height > 0 ? second : FrameSize{4, 3};
    if (m_preview->VideoImage().IsOk())
        args.videoPicture = m_preview->VideoImage();
    if (m_preview->SecondImage().IsOk())
        args.secondPicture = m_preview->SecondImage();
    OutputSizeDialog dialog(this, args, settings);
    if (dialog.ShowModal() == wxID_OK) {
        OutputSizeLayout chosen = dialog.Layout();
        // A listed row with the same total is selected if there is one. Otherwise the last row, if
        // it is the custom one, is rewritten to show the chosen size.
        int row = -1;
        for (int n = 0; n < int(m_rows.size()) && row < 0; ++n)
            if (m_rows[n]->Total() == chosen.Total())
                row = n;
        if (row < 0 && !m_rows.empty() && m_rows.back()->isCustomSize) {
            row = int(m_rows.size()) - 1;
            OutputSizeLayout& custom = *m_rows[row];
            chosen.isCustomSize = 1;
            chosen.isProjectSize = 0;
            // Taken over from the row before the assignment below overwrites it.
            chosen.labelOnly = custom.labelOnly;
            custom = chosen;
            m_sizeList->SetString(row, custom.FormatDescription());
        }
        // Marked as custom even when it matches a listed row; from here m_customLayout outranks
        // the list until another row is picked.
        chosen.isCustomSize = 1;
        m_customLayout = chosen;
        m_sizeList->SetSelection(row);
    }
    // Also runs after a cancel, when it applies the choice that was already in force.
    ApplySize();
}

// Stores the choice without asking anything. False means only that the typed fields were not
// accepted; having no template or size to store counts as success, so the user can still leave the
// page.
bool ProductionPage1940::Commit()
{
    if (SizeTyped() && !m_sizeEditor->TakeFields())
        return false;
    const std::optional<OutputSizeLayout> row = ChosenLayout();
    if (m_offered.empty() || !row)
        return true;
    CommitPlayerChoice(Settings(), *row, m_template);
    // Comes after CommitPlayerChoice, so the chapters are prepared with the new template and size
    // already in the settings.
    StartMarker::PrepareChapters(Wizard());
    return true;
}

bool ProductionPage1940::CommitAfterQuestions()
{
    if (SizeTyped() && !m_sizeEditor->TakeFields())
        return false;
    const std::optional<OutputSizeLayout> row = ChosenLayout();
    if (m_offered.empty() || !row)
        return true;
    const PlayerProjectContent content = ProjectContent();
    // The user may go on without what the template leaves out; the choice is kept
    // either way, but No stays on the page.
    bool goOn = true;
    // The first No ends the questions and skips the annotation size check, yet the choice is still
    // stored below before false is returned.
    if (HidesSecondVideo(m_template, content))
        goOn = Agrees(LoadResourceString(PlayerPageText::SecondVideoLeftOut));
    if (goOn && HidesAnnotations(m_template, content))
        goOn = Agrees(LoadResourceString(PlayerPageText::AnnotationsUnreachable));
    // This is a warning, not a question: a video below the minimum returns here, before anything
    // is committed.
    if (goOn && Wizard().hasAnnotations && !FitsAnnotations(row->Video())) {
        GetUserPrompt().Ask(FormatResourceString(PlayerPageText::TooSmallForAnnotations, kAnnotationMinimumSize.width,
                                                 kAnnotationMinimumSize.height),
                            PromptOk | PromptIconWarning);
        return false;
    }
    CommitPlayerChoice(Settings(), *row, m_template);
    return goOn;
}

// Gathers what the project holds for the content checks; a missing model counts as no second
// video.
PlayerProjectContent ProductionPage1940::ProjectContent() const
{
    const ProductionWizard& wizard = Wizard();
    PlayerProjectContent content;
    content.markedObjects = wizard.hasMarkedObjects;
    content.annotations = wizard.hasAnnotations;
    content.secondVideo = wizard.model && wizard.model->GetItemCount(StreamSecondVideo) > 0;
    content.exportJob = wizard.exportJob != nullptr;
    return content;
}

bool ProductionPage1940::Agrees(const wxString& question)
{
    return GetUserPrompt().Ask(question, PromptYesNo | PromptIconQuestion) == AnswerYes;
}

bool ProductionPage1940::OnKillActive()
{
    return Commit();
}

// Without an export job there are no frames to count, so the check passes.
bool ProductionPage1940::FrameCountFits() const
{
    FrameLimitInput input;
    if (ProductionExportJob* job = Wizard().exportJob) {
        input.jobDuration = job->GetDuration();
        // The chapter start times go into the check along with the duration; a job without a
        // renderer gives none.
        if (const TimelineRenderer* renderer = job->Renderer())
            for (const ChapterEntry& chapter : renderer->chapters)
                input.chapterStarts.push_back(chapter.time);
    } else {
        return true;
    }
    const FrameLimitResult limit = CheckFrameLimit(Settings(), input);
    if (limit.passes)
        return true;
    // A best rate below 1 means there is no usable rate to suggest, so the message states only the
    // limit.
    GetUserPrompt().Ask(limit.bestRate < 1
                            ? FormatResourceString(PlayerPageText::FrameLimit, kPackagedMovieFrames)
                            : FormatResourceString(PlayerPageText::FrameLimitAtRate, kPackagedMovieFrames,
                                                   limit.bestRate),
                        PromptOk | PromptIconWarning);
    return false;
}

// Checks the frame limit first, so the user is not asked about content for a movie that cannot go
// ahead. The settings that choose the next page are read after the commit.
int ProductionPage1940::OnWizardNext()
{
    if (!FrameCountFits())
        return WizardPage::Stay;
    if (LeavesOutPlayerContent(m_template, ProjectContent())) {
        const wxString omitted = Wizard().DescribeOmittedContent();
        if (!Agrees(FormatResourceString(PlayerPageText::ContentLeftOut, omitted, omitted, m_template.name)))
            return WizardPage::Stay;
    }
    if (!CommitAfterQuestions())
        return WizardPage::Stay;
    const ProductionSettings& settings = Settings();
    if (settings.tailOptions.productionGoal == kCustomRoadGoal)
        return WizardPage::Options;
    const bool companion = settings.outputList.companionRequested != 0;
    // Only a requested companion with annotations off leads to GoalFeatures; every other case goes
    // to GoalLocation.
    return !companion || AnnotationsEnabled(settings.playerPage) ? WizardPage::GoalLocation
                                                                  : WizardPage::GoalFeatures;
}

// Retraces the road by goal and project: no export job leads back to the preset start on either
// road, and otherwise a project without audio skips the audio page.
int ProductionPage1940::OnWizardBack()
{
    if (Settings().tailOptions.productionGoal == kCustomRoadGoal)
        return Wizard().exportJob ? WizardPage::OutputType : WizardPage::PresetStart;
    if (!Wizard().exportJob)
        return WizardPage::PresetStart;
    return Wizard().model && Wizard().model->HasAudio() ? WizardPage::GoalAudio : WizardPage::GoalSize;
}

// A No to any question, a video too small for annotations or a rejected typed size keeps the
// wizard open.
WizardSheetPage::FinishAnswer ProductionPage1940::OnWizardFinish()
{
    return CommitAfterQuestions() ? FinishAnswer::Commit : FinishAnswer::Stay;
}
