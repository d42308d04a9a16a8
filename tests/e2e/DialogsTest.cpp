/*
 * Opens general popups over the map and ends them by taps and the back key, through scripts given
 * to Run. The tests check what a dialog answers, which popup stays on top and what text it shows.
 * The wait and until steps matter, because popups take time to come and go.
 */
#include "support/e2e/DriveTest.h"

namespace glintfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct GeneralDialogs : DriveTest, Owner {
    Dialogs& Show() { return Game().App().dialogs; }

    void SetUp() override { GoToMap(); }
};

TEST_F(GeneralDialogs, AQuestionEndsInExactlyOneAnswerOnceItHasSlidAway) {
    const std::pair<const char*, const char*> cases[] = {{"tap submitButton", "submit"},
                                                         {"tap cancelButton", "cancel"},
                                                         {"tap closeButton", "cancel"},
                                                         {"back", "cancel"}};
    for (const auto& [ending, expected] : cases) {
        std::string answers;
        GeneralQuestionPopup& question = Show().ShowQuestion("close_multiplayer");
        question.OnSubmitAction.Subscribe(*this, [&] { answers += "submit"; });
        question.OnCancelAction.Subscribe(*this, [&] { answers += "cancel"; });
        Run("until GeneralQuestionPopup");

        Run(ending);
        // The tap has started the slide, but the answer must wait for its end. The extra back key
        // falls into the slide and must not add a second answer.
        EXPECT_EQ(answers, "") << ending;
        Run("back; wait 0.2");
        EXPECT_EQ(answers, expected) << ending;
        EXPECT_EQ(Game().SoundsPlayed().back(), "sound/ButtonClick");
    }
}

TEST_F(GeneralDialogs, TheyStackAndTheBackKeyClosesOneAPress) {
    Run("open FirstStartPopup; open GeneralQuestionPopup; open GeneralMessagePopup; until "
        "GeneralMessagePopup");
    EXPECT_THAT(Controls(), ElementsAre("closeButton", "okayButton"));

    // The second press comes while the message is still closing, so it must not close the question
    // as well.
    Run("back; back; until GeneralQuestionPopup");
    EXPECT_THAT(Popups(), ElementsAre("FirstStartPopup", "GeneralQuestionPopup"));
    Run("back; until FirstStartPopup; tap okayButton");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(GeneralDialogs, NothingGetsPastTheBusyOverlay) {
    Run("open GeneralMessagePopup; open LoadingPopup; wait 1; back; wait 1");
    EXPECT_EQ(Overlay(), "LoadingPopup");
    EXPECT_THAT(Controls(), IsEmpty());

    Show().HideBusy();
    Run("until GeneralMessagePopup 1");
}

TEST_F(GeneralDialogs, AnErrorWithoutATranslationApologisesInGeneral) {
    Show().ShowError("username_length");
    EXPECT_EQ(TextOf("message"), Term("username_length"));
    // This text is no term, so the general apology replaces it under a general header.
    Show().ShowError("Could not resolve host");
    EXPECT_EQ(TextOf("message"), Term("oops_try_again"));
    EXPECT_EQ(TextOf("headerText"), Term("oops"));
}

}  // namespace
}  // namespace glintfall
