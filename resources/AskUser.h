#pragma once
// Puts a string-table text, formatted with args, to the user through the process's
// UserPrompt; the answer chosen.
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"

template <typename... Args>
PromptAnswer AskUser(unsigned style, int stringId, Args... args)
{
    if constexpr (sizeof...(Args) == 0)
        return GetUserPrompt().Ask(LoadResourceString(stringId), style);
    else
        return GetUserPrompt().Ask(FormatResourceString(stringId, args...), style);
}

// As AskUser, under the caption of captionId.
inline PromptAnswer AskUserWithCaption(unsigned style, int captionId, int stringId)
{
    return GetUserPrompt().AskWithCaption(LoadResourceString(captionId), LoadResourceString(stringId), style);
}
