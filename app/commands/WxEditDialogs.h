/*
 * Implements the EditDialogs interface with toolkit dialogs, so each override blocks its caller
 * until the user has closed the dialog.
 */
#pragma once
// The editing commands' questions as modal dialogs over the main window.
#include "app/commands/EditDialogs.h"

class wxWindow;

class WxEditDialogs : public EditDialogs {
public:
    explicit WxEditDialogs(wxWindow* parent) : m_parent(parent) {}

    std::optional<double> AskNumber(int captionId, double minimum, double maximum, double value) override;
    bool ShowOptionalNotice(int captionId, int textId) override;
    std::optional<wxString> AskName(int captionId, const wxString& name) override;
    OptionalAnswer AskOptionalQuestion(int captionId, int textId) override;
    std::optional<unsigned> AskPercent(int captionId, unsigned percent, int64_t length) override;
    std::optional<double> AskSeconds(int captionId, int64_t lower, int64_t upper, double seconds) override;
    std::optional<wxString> AskObjectName(const wxString& name) override;

private:
    // Not owned: it is only stored and handed to the dialogs as their parent, so it has to exist
    // whenever a question is asked.
    wxWindow* m_parent;
};
