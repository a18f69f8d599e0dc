/*
 * Asks at once on the UI thread; from elsewhere it posts the question and blocks the caller until
 * the answer is in.
 */
#include "production/session/AskUserOnUiThread.h"

#include <memory>

#include "platform/thread/Event.h"
#include "platform/thread/UiDispatcher.h"
#include "resources/AskUser.h"

PromptAnswer AskUserOnUiThread(unsigned style, int stringId)
{
    UiDispatcher& dispatcher = GetUiDispatcher();
    if (dispatcher.IsUiThread())
        return AskUser(style, stringId);
    struct Reply {
        Event answered{Event::ResetMode::Manual};
        PromptAnswer answer = AnswerCancel;
    };
    // Shared with the posted call, so the event still exists while Set finishes, even if the
    // waiter has already returned.
    auto reply = std::make_shared<Reply>();
    dispatcher.Post([reply, style, stringId] {
        reply->answer = AskUser(style, stringId);
        reply->answered.Set();
    });
    reply->answered.Wait();
    return reply->answer;
}
