/*
 * Splits a review into two steps: the first answers an error text when there is no store page, and
 * the second asks the player and opens the page on a yes.
 */
#include "platform/desktop/StoreReviewPrompt.h"

#include "platform/desktop/IDesktopContent.h"
#include "platform/desktop/Prompt.h"
#include "platform/ports/IDevice.h"

void StoreReviewPrompt::RequestReviewFlow(Done done)
{
    done(_storePage.isEmpty() ? "StoreNotFound" : "");
}

void StoreReviewPrompt::LaunchReviewFlow(Done done)
{
    const auto& content = Resolve<IDesktopContent>();
    Prompt* prompt = Prompt::Show({
        {"objectName", "ReviewPrompt"},
        {"icon", "rate"},
        {"heading", content.Text("review_title")},
        {"message", content.Text("review_message")},
        {"accept", content.Text("review_accept")},
        {"decline", content.Text("review_decline")},
    });
    prompt->Answered.Subscribe(this, [this](bool isAccepted) {
        if (isAccepted)
            Resolve<IDevice>().OpenUrl(_storePage);
    });
    // The flow ends with the prompt's closing, not with its answer, so the result is empty for a
    // yes and a no alike.
    prompt->Closed.Subscribe(this, [done] { done({}); });
}
