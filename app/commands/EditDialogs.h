#pragma once
// The small questions of the editing commands: a number within limits, a name, and
// a notice or question the user may turn off. The frame uses the dialogs of WxEditDialogs; tests answer
// them in code.
#include <cstdint>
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
    // A length of time in seconds (caption string id, limits in 100-ns units, start
    // value); none on Cancel. Asked as a number unless the time dialog asks it.
    virtual std::optional<double> AskSeconds(int captionId, int64_t lower, int64_t upper, double seconds)
    {
        return AskNumber(captionId, static_cast<double>(lower) / kUnitsPerSecond,
                         static_cast<double>(upper) / kUnitsPerSecond, seconds);
    }
    // An overlay object's new name; none on Cancel. Asked as a name unless the name
    // dialog of its own asks it.
    virtual std::optional<wxString> AskObjectName(const wxString& name) { return AskName(kStrObjectName, name); }
    // A Yes/No question with a check box that turns it off.
    struct OptionalAnswer {
        bool yes = false;
        bool turnOff = false;
    };
    virtual OptionalAnswer AskOptionalQuestion(int captionId, int textId) = 0;
    // A clip's speed in percent (1 to 999; the present one given, and the clip's length
    // at 100 percent in 100-ns units, shown at the present and the new speed); none on
    // Cancel. Asked as a number unless a dialog of its own shows the lengths.
    virtual std::optional<unsigned> AskPercent(int captionId, unsigned percent, int64_t length)
    {
        (void)length;
        const std::optional<double> number = AskNumber(captionId, 1.0, kMaxPercent, percent);
        return number ? std::optional<unsigned>(static_cast<unsigned>(*number + 0.5)) : std::nullopt;
    }
    static constexpr double kMaxPercent = 999.0;
    static constexpr double kUnitsPerSecond = 10'000'000.0;
    static constexpr int kStrObjectName = 1423;
};
