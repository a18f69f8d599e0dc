// What a player template leaves out of a project, and the least video for annotations.
#include <gtest/gtest.h>

#include "ui/dialogs/core/PlayerLayoutTemplate.h"
#include "ui/wizards/core/PlayerContentChecks.h"

namespace {

TEST(PlayerContentChecks, EachQuestionFollowsTheTemplateAndTheProject)
{
    // Every template but the plain one has a companion page, so a row that differs from "withPage"
    // does so because of its one extra flag.
    PlayerLayoutTemplate plain, withPage, beside, inside, bare;
    withPage.companionPage = true;
    beside.besideVideo = beside.companionPage = true;
    inside.secondStream = inside.companionPage = true;
    bare.noControlBar = bare.companionPage = true;
    const PlayerProjectContent nothing;
    PlayerProjectContent marked, annotated, second, annotatedJob;
    marked.markedObjects = true;
    annotated.annotations = true;
    second.secondVideo = true;
    annotatedJob.annotations = annotatedJob.exportJob = true;
    // The rows refer to the templates and contents declared above and do not copy them, so those
    // objects must outlive the table. A temporary in their place would not last beyond the table's
    // initialization.
    struct Case {
        const char* what;
        const PlayerLayoutTemplate& layout;
        const PlayerProjectContent& content;
        bool leavesOut, hidesSecond, hidesAnnotations;
    };
    // Three separate questions are answered per row. Marked objects or annotations are left out
    // when there is no companion page. A second video is hidden unless the template shows it
    // beside or inside the main one; a companion page alone does not help. Annotations are hidden
    // when the control bar is missing and the project is an export job, so the same bare template
    // passes for a preset.
    const Case cases[] = {
        {"plain, nothing", plain, nothing, false, false, false},
        {"plain, marked objects", plain, marked, true, false, false},
        {"plain, annotations", plain, annotated, true, false, false},
        {"page, annotations", withPage, annotated, false, false, false},
        {"plain, second video", plain, second, false, true, false},
        {"page, second video", withPage, second, false, true, false},
        {"beside, second video", beside, second, false, false, false},
        {"inside, second video", inside, second, false, false, false},
        {"bare, annotations of a preset", bare, annotated, false, false, false},
        {"bare, annotations produced", bare, annotatedJob, false, false, true},
        {"page, annotations produced", withPage, annotatedJob, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LeavesOutPlayerContent(c.layout, c.content), c.leavesOut) << c.what;
        EXPECT_EQ(HidesSecondVideo(c.layout, c.content), c.hidesSecond) << c.what;
        EXPECT_EQ(HidesAnnotations(c.layout, c.content), c.hidesAnnotations) << c.what;
    }
    EXPECT_TRUE(FitsAnnotations(kAnnotationMinimumSize));
    // The minimum itself fits, and taking one off a single side is enough to be refused, whatever
    // the other side offers.
    EXPECT_FALSE(FitsAnnotations({kAnnotationMinimumSize.width - 1, 1000}));
    EXPECT_FALSE(FitsAnnotations({1000, kAnnotationMinimumSize.height - 1}));
}

} // namespace
