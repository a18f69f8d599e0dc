#pragma once
// Which page follows which on the goal road: from the goal choice through its
// options, the size and sound pages to the output location and finish pages, and
// from the hand-off page after the production to the destination page of the goal.
// Pure functions of the answers so far; a page the sheet lacks is passed over to
// where that page itself would lead.
namespace GoalRoadFlow {

// The goals of the goal choice page.
enum Goal : int {
    GoalWeb = 0,       // a page of the web with its player
    GoalMail = 1,      // a file small enough to send by mail
    GoalDisc = 2,      // a file to keep or burn, at full quality
    GoalShare = 3,     // a file to share on a network
    GoalStream = 4,    // a stream for a server
    GoalNone = 5,      // no goal chosen: the custom road
    GoalMovie = 6,     // an MPEG-4 movie for a device
};

struct RoadState {
    int goal = GoalNone;
    int goalOutputType = 0;
    bool timelineHasAudio = true;
    bool companionRequested = false;
    bool annotationsEnabled = false;
    bool presetInUse = false;
    // Pages that come to the sheet later.
    bool playerPage = false;
    bool featurePage = false;
};

// The goal of the checked goal button of the choice page; GoalNone when none is.
int GoalChoiceNext(int goal, const RoadState& state);
int SizeNext(const RoadState& state);
int AudioNext(const RoadState& state);
int FeatureNext();
int FeatureBack(const RoadState& state);
int LocationBack(const RoadState& state);
// The destination page of a goal, after the production.
int DestinationPageOf(int goal);

} // namespace GoalRoadFlow
