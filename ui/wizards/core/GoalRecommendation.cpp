/*
 * Decides which output type suits the user's goal and writes that decision into the production
 * settings. GoalAnswersOf takes the stored answers out of the settings, RecommendOutputType
 * combines them with the timeline facts into a type, an explanation and a listing flag, and
 * StoreRecommendation puts the result back along with a set of option resets. IsHighDataRate works
 * out one of those facts from media size and duration.
 */
#include "ui/wizards/core/GoalRecommendation.h"

#include "document/output/OutputType.h"
#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/GoalRoadFlow.h"
#include "ui/wizards/core/GoalRoadTexts.h"

using namespace GoalRoadFlow;

// The answers are a copy: later changes to the settings do not reach them. Any nonzero stored
// option counts as set.
GoalAnswers GoalAnswersOf(const ProductionSettings& settings)
{
    const TailOptionSettings& tail = settings.tailOptions;
    GoalAnswers answers;
    answers.goal = tail.productionGoal;
    answers.option1 = tail.goalOption1 != 0;
    answers.option2 = tail.goalOption2 != 0;
    answers.option3 = tail.goalOption3 != 0;
    answers.option4 = tail.goalOption4 != 0;
    answers.option5 = tail.goalOption5 != 0;
    answers.layoutFlagA = settings.general.layoutFlagA != 0;
    return answers;
}

wxString GoalText(int goal)
{
    switch (goal) {
    case GoalWeb: return LoadResourceString(GoalRoadText::GoalWeb);
    case GoalMail: return LoadResourceString(GoalRoadText::GoalMail);
    case GoalDisc: return LoadResourceString(GoalRoadText::GoalDisc);
    case GoalShare: return LoadResourceString(GoalRoadText::GoalShare);
    case GoalStream: return LoadResourceString(GoalRoadText::GoalStream);
    case GoalMovie: return LoadResourceString(GoalRoadText::GoalMovie);
    default: return {};
    }
}

// The order of the branches carries the rules: movie and web are settled before player-only
// content is looked at, and disc is exempt from that test, so it renders even with such content.
// The movie branch leaves the explanation empty.
GoalRecommendationResult RecommendOutputType(const GoalAnswers& answers, const TimelineFacts& facts,
                                             const wxString& name)
{
    // True only when option1 stands alone; adding option2 or option3 moves the choice to the
    // MPEG-4 player or the encoder.
    const bool webOnly = answers.option1 && !answers.option2 && !answers.option3;
    const wxString goalText = GoalText(answers.goal);
    GoalRecommendationResult result;
    if (answers.goal == GoalMovie) {
        result.outputType = OutputType::Mpeg4;
    } else if (answers.goal == GoalWeb) {
        // A second video rules out the plain player unless layoutFlagA is set, and a high data
        // rate rules it out in any case.
        const bool playerWithOwnMovie =
            webOnly && !facts.highDataRate && (!facts.hasSecondVideo || answers.layoutFlagA);
        result.outputType = playerWithOwnMovie ? OutputType::Player : OutputType::PlayerMpeg4;
        result.withListing = true;
        result.explanation = LoadResourceString(GoalRoadText::WebExplanation);
        if (facts.playerOnlyContent)
            result.explanation += FormatResourceString(GoalRoadText::WebPlayerContent, name);
        result.explanation += GoalRoadText::ExplanationSeparator;
    } else if (facts.playerOnlyContent && answers.goal != GoalDisc) {
        if (answers.goal == GoalStream) {
            result.outputType = OutputType::TimelineEncoder;
            result.explanation = FormatResourceString(GoalRoadText::EncodedExplanation, goalText);
        } else {
            // Reached by mail, share and the custom road when the content needs a player. No
            // explanation is set here.
            result.outputType = webOnly ? OutputType::Player : OutputType::PlayerMpeg4;
            result.withListing = true;
        }
    } else if (answers.goal == GoalStream) {
        result.outputType = OutputType::TimelineEncoder;
        result.explanation = FormatResourceString(GoalRoadText::EncodedExplanation, goalText);
    } else if (answers.goal == GoalMail || answers.goal == GoalShare) {
        result.outputType = webOnly ? OutputType::Render : OutputType::TimelineEncoder;
        result.explanation = FormatResourceString(webOnly ? GoalRoadText::RenderExplanation
                                                          : GoalRoadText::EncodedSmallExplanation,
                                                  goalText);
    } else if (answers.goal == GoalDisc) {
        result.outputType = OutputType::Render;
        result.explanation = FormatResourceString(GoalRoadText::DiscExplanation, goalText, goalText, goalText);
    } else {
        // The custom road and unknown goals end here; goalText is then empty in the formatted
        // explanation.
        result.outputType = OutputType::TimelineEncoder;
        result.explanation = FormatResourceString(GoalRoadText::EncodedSmallExplanation, goalText);
    }
    return result;
}

// Overwrites the options below on each call, so choices the user made in them earlier are lost.
void StoreRecommendation(ProductionSettings& settings, int goal, const GoalRecommendationResult& result)
{
    TailOptionSettings& tail = settings.tailOptions;
    OutputListSettings& list = settings.outputList;
    tail.goalOutputType = static_cast<int>(result.outputType);
    tail.recommendationText = result.explanation;
    // Must come before the listing flag is applied, since both write outputListOption1487.
    if (goal == GoalMovie) {
        settings.output.format.mpeg4Variant = 2;
        list.outputListOption1487 = 0;
        list.companionRequested = 0;
        settings.output.mpeg4ExtraOutput = 0;
    }
    // Only switches the option on. Without a listing the stored value stays as it was, apart from
    // the movie goal, which has just cleared it.
    if (result.withListing)
        list.outputListOption1487 = 1;
    settings.output.pictureEnabled = 0;
    tail.sizeOption1224 = 0;
    tail.sizeOption1223 = 0;
    list.outputInOwnFolder = 0;
    list.ownFolderOption2 = 0;
    list.ownFolderOption3 = 0;
    list.ownFolderOption5 = 0;
    list.ownFolderText.clear();
    list.ownFolderOption6 = 1;
    list.chapterOption1521 = 1;
    if (result.outputType == OutputType::Player || result.outputType == OutputType::PlayerStream)
        settings.playerPage.playerStyle = 8;
}

// The product divided by the ticks is bytes per 100 ticks, and the division drops the fraction, so
// the limit is really reached at 8. For 10 seconds, or 100000000 ticks, 8000000 bytes give 8 and
// count as high, while 7999999 bytes give 7 and do not.
bool IsHighDataRate(uint64_t mediaBytes, int64_t durationTicks)
{
    if (durationTicks <= 0)
        return false;
    // Media so large that the product would not fit in 64 bits is surely too much.
    if (mediaBytes > UINT64_MAX / 100)
        return true;
    return mediaBytes * 100 / static_cast<uint64_t>(durationTicks) > 7;
}
