#pragma once
// The small questions of the editing commands: a number within limits, and a notice
// the user may turn off. The frame uses the dialogs of WxEditDialogs; tests answer
// them in code.
#include <optional>

class EditDialogs {
public:
    virtual ~EditDialogs() = default;
    // The number chosen (caption string id, limits, start value); none on Cancel.
    virtual std::optional<double> AskNumber(int captionId, double minimum, double maximum, double value) = 0;
    // Shows the notice text with a check box that turns it off; whether it was ticked.
    virtual bool ShowOptionalNotice(int captionId, int textId) = 0;
};
