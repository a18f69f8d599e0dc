#pragma once
// Puts a string-table question to the user from any thread: on the UI thread at once,
// from a worker through the UI dispatcher, waiting for the answer (the UI thread keeps
// running posted work while a production runs, so the answer comes).
#include "platform/prompt/UserPrompt.h"

PromptAnswer AskUserOnUiThread(unsigned style, int stringId);
