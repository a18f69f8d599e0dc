#pragma once
// The goal road's answers turned into an output type: what the video is for, the
// five options and the facts of the timeline decide the type, and an explanation
// tells the user why. Pure: the facts come from the caller.
#include <cstdint>

#include <wx/string.h>

class ProductionSettings;

struct GoalAnswers {
    int goal = 5;
    bool option1 = false; // for the web
    bool option2 = false; // best quality
    bool option3 = false; // small file
    bool option4 = false; // speech only
    bool option5 = false; // stereo sound
    bool layoutFlagA = false;
};

struct TimelineFacts {
    // Overlay objects or annotations, which only a player output carries.
    bool playerOnlyContent = false;
    bool highDataRate = false;
    bool hasSecondVideo = false;
    bool hasAudio = true;
};

struct GoalRecommendationResult {
    uint32_t outputType = 0;
    wxString explanation;
    // The output carries a listing page of its outputs.
    bool withListing = false;
};

GoalAnswers GoalAnswersOf(const ProductionSettings& settings);

// The output type for answers, and its explanation; name is the output's name.
GoalRecommendationResult RecommendOutputType(const GoalAnswers& answers, const TimelineFacts& facts,
                                             const wxString& name);
// Stores the result in settings (goalOutputType, recommendationText) and resets the
// options the goal road leaves to their defaults.
void StoreRecommendation(ProductionSettings& settings, int goal, const GoalRecommendationResult& result);

// Whether mediaBytes of source media over a timeline of durationTicks (100 ns)
// come to more than seven bytes per 10 microseconds: too much for a small player
// file. A timeline without duration has no data rate.
bool IsHighDataRate(uint64_t mediaBytes, int64_t durationTicks);

// The text naming a goal (empty for the custom road).
wxString GoalText(int goal);
