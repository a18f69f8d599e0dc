// The output-type feature check: which types ask, what the user's answer changes,
// and that a No changes nothing.
#include <gtest/gtest.h>

#include "document/output/OutputType.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "ui/wizards/core/OutputTypeFeatureCheck.h"

namespace {

class FeatureCheckTest : public testing::Test {
protected:
    // The code under test asks through one shared prompt pointer, so the fixture puts its own
    // scripted prompt there. The destructor body runs before m_prompt is destroyed, so resetting
    // the pointer there leaves no dangling prompt for later tests.
    FeatureCheckTest() { SetUserPrompt(&m_prompt); }
    ~FeatureCheckTest() override { SetUserPrompt(nullptr); }

    // Builds a record with features switched on, so that a type which does ask has something to
    // ask about. The companion and annotation fields keep their defaults; tests that need them set
    // them afterwards.
    static FeatureCheckRecord AllFeatures(uint32_t type)
    {
        FeatureCheckRecord record;
        record.outputType = type;
        record.outputListOption1487 = record.outputInOwnFolder = record.ownFolderOption2 = 1;
        record.ownFolderOption5 = record.option1883 = record.layoutFlagA = 1;
        record.playerControlsMode = 2;
        return record;
    }

    ScriptedPrompt m_prompt;
};

} // namespace

TEST_F(FeatureCheckTest, MovieAndSoundOnlyTypesGoOnWithoutAQuestion)
{
    for (const uint32_t type : {OutputType::Mpeg4, OutputType::AudioOnly}) {
        FeatureCheckRecord record = AllFeatures(type);
        EXPECT_TRUE(CheckOutputTypeFeatures(record));
        EXPECT_EQ(record.outputListOption1487, 1) << "nothing cleared";
    }
    // Type 1 is refused outright, not put to the user. No answer is queued in this test, and the
    // empty question list covers the two accepted types above as well.
    FeatureCheckRecord copy = AllFeatures(1);
    EXPECT_FALSE(CheckOutputTypeFeatures(copy)) << "render copies cannot be produced this way";
    EXPECT_TRUE(m_prompt.Questions().empty());
}

TEST_F(FeatureCheckTest, AnAviBecomesThePlayerOnYesAndStaysOnNo)
{
    // The same record goes through both calls. The Yes half therefore starts from what No left
    // behind, and would fail if No had already changed the type or cleared the features.
    FeatureCheckRecord record = AllFeatures(OutputType::Render);
    m_prompt.QueueAnswer(AnswerNo);
    EXPECT_FALSE(CheckOutputTypeFeatures(record));
    EXPECT_EQ(record.outputType, OutputType::Render);

    m_prompt.QueueAnswer(AnswerYes);
    ASSERT_TRUE(CheckOutputTypeFeatures(record));
    EXPECT_EQ(record.outputType, OutputType::PlayerMpeg4);
    EXPECT_EQ(record.resetPlayerPage, 1);
    EXPECT_EQ(record.playerControlsMode, 0);
    // Adding the flags checks four of them at once: the sum is 0 when Yes has cleared them all.
    // option1883 is left out of the sum because it must survive the change of type, as the next
    // line checks.
    EXPECT_EQ(record.outputListOption1487 + record.outputInOwnFolder + record.ownFolderOption5 + record.layoutFlagA, 0);
    EXPECT_EQ(record.option1883, 1) << "types other than the players keep the second page";
    // Each call asked once, so index 1 is the question that was answered with Yes. The size is
    // asserted first because indexing a shorter list would be invalid.
    ASSERT_EQ(m_prompt.Questions().size(), 2u);
    EXPECT_TRUE(m_prompt.Questions()[1].text.StartsWith("an AVI video cannot carry"));
}

TEST_F(FeatureCheckTest, APlayerOfItemsIsAskedAboutThatFirst)
{
    FeatureCheckRecord record = AllFeatures(OutputType::Player);
    record.companionConfirmed = 1;
    // A single No is queued, because the question about the items must end the check. Its No also
    // leaves companionConfirmed set, so the record stays as the user had it.
    m_prompt.QueueAnswer(AnswerNo);
    EXPECT_FALSE(CheckOutputTypeFeatures(record));
    EXPECT_EQ(m_prompt.Questions().size(), 1u) << "no further question after No";
    EXPECT_EQ(record.companionConfirmed, 1);
}

TEST_F(FeatureCheckTest, AnAnnotatedPlayerWithoutFeaturesGoesOnSilently)
{
    // The record starts from its defaults instead of AllFeatures, which shows that
    // annotationsEnabled by itself is no reason to ask when the type is already a player.
    FeatureCheckRecord record;
    record.outputType = OutputType::PlayerMpeg4;
    record.annotationsEnabled = 1;
    EXPECT_TRUE(CheckOutputTypeFeatures(record));
    EXPECT_TRUE(m_prompt.Questions().empty());
}

TEST_F(FeatureCheckTest, ListsTheFeaturesInOrder)
{
    // The order is part of the expected text, and each feature ends with its own line break.
    // ComposeFeatureQuestion relies on that: after "List\n" a single further break makes the blank
    // line before the foot, while the head needs two.
    EXPECT_EQ(ListEnabledFeatures(AllFeatures(0)), "A companion video\nA second page\nA listing of the outputs\n"
                                                   "Outputs in folders of their own\nOutputs beside the listing\n"
                                                   "Outputs in a named folder\n");
    EXPECT_EQ(ComposeFeatureQuestion("Head", "List\n", "Foot"), "Head\n\nList\n\nFoot");
}
