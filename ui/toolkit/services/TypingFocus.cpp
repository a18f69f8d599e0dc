#include "ui/toolkit/services/TypingFocus.h"

// wx/textentry.h needs what wx/window.h brings in first.
#include <wx/window.h>
#include <wx/textentry.h>

bool TakesTyping(const wxWindow* window)
{
    const auto* entry = dynamic_cast<const wxTextEntryBase*>(window);
    return entry && entry->IsEditable();
}
