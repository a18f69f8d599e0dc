#pragma once
// A real number typed or stepped in tenths between an inclusive minimum and maximum.
// The spin button works on whole tenths in 16 bits, so the bounds lie in 0 .. 3276.7.
#include <optional>
#include <utility>

#include <wx/string.h>

#include "platform/base/FrameSize.h"

class NumberEntry {
public:
    static constexpr int StepsPerUnit = 10;
    static constexpr int MaximumSteps = 32767;

    NumberEntry(double minimum, double maximum, double value);

    double Minimum() const { return m_minimum; }
    double Maximum() const { return m_maximum; }
    double Value() const { return m_value; }

    // The spin range and position in tenths.
    std::pair<int, int> SpinRange() const;
    int SpinPosition() const;
    // A spin position becomes the value.
    void SetSpinPosition(int tenths);
    // The value as the edit shows it, with one decimal.
    wxString Text() const;

    // Takes a typed text: the number when it is one and inside the range, kept as the
    // value; nothing (and the value unchanged) otherwise.
    std::optional<double> Accept(const wxString& text);
    // The message for a refused text.
    wxString RangeMessage() const;

private:
    double m_minimum;
    double m_maximum;
    double m_value;
};

// A frame size preset written "width x height"; zero and negative sizes are refused.
std::optional<FrameSize> ParseSizePreset(const wxString& text);
