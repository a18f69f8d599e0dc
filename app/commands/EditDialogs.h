#pragma once
// The small questions of the editing commands: a number within limits, a name, and
// a notice or question the user may turn off. The frame uses the dialogs of WxEditDialogs; tests answer
// them in code.
#include <optional>

#include <wx/string.h>

class EditDialogs {
public:
    virtual ~EditDialogs() = default;
    // The number chosen (caption string id, limits, start value); none on Cancel.
    virtual std::optional<double> AskNumber(int captionId, double minimum, double maximum, double value) = 0;
    // Shows the notice text with a check box that turns it off; whether it was ticked.
    virtual bool ShowOptionalNotice(int captionId, int textId) = 0;
    // The name entered (caption string id, the present name); none on Cancel.
    virtual std::optional<wxString> AskName(int captionId, const wxString& name) = 0;
    // A Yes/No question with a check box that turns it off.
    struct OptionalAnswer {
        bool yes = false;
        bool turnOff = false;
    };
    virtual OptionalAnswer AskOptionalQuestion(int captionId, int textId) = 0;
};
