#include <regex>

#include "base/Text.h"
#include "drive/Samples.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "support/e2e/DriveTest.h"
#include "support/e2e/ServerDriveTest.h"
#include "support/e2e/TermUses.h"

namespace glintfall {
namespace {

/// A text that the code fills with one of several terms, of which a sample shows only one.
struct Box {
    const char* templatePath;
    const char* node;
    /// A regular expression.
    const char* terms;
};

constexpr Box Boxes[] = {
    {"Menu/GameplayScreen", "boosterTitle", "booster_ingame_.*_title"},
    {"Menu/GameplayScreen", "boosterText", "booster_ingame_[a-z]*"},
    {"Menu/BoosterShopPopup", "headerText", "booster_ingame_.*_title"},
    {"Menu/BoosterShopPopup", "description", "booster_ingame_.*_detail"},
    {"Menu/LevelStartBoosterShopPopup", "headerText", "booster_start_.*_title"},
    {"Menu/LevelStartBoosterShopPopup", "description", "booster_start_.*_detail"},
    {"Menu/NewBoosterPopup", "newBoosterInfo", "booster_ingame_.*_detail"},
    {"Menu/EraScrollPopup", "title", "title_pergament_.*"},
    {"Menu/EraScrollPopup", "message", "pergament_[0-9]+"},
    {"Menu/IntroLayoutPopup", "description", "level_info_[0-9]"},
    {"Menu/LostPopup", "headerText", "you_lost|out_of_.*"},
    {"Menu/LostPopup", "addMovedButtonDescription", "get_[0-9]+_.*"},
    {"Menu/LevelChestPopup", "levelChestInfo", "buckets_info_ready"},
    {"Menu/ChallengeRewardPopup", "message", "choose_treasure.*"},
    {"Menu/DailyBonusPopup", "timeToNextBonus", "daily_bonus_ready"},
    {"Menu/GeneralQuestionPopup", "message", ".*_question|disable_ad_hint"},
    {"Menu/DailyBonusPopup", "message", "daily_bonus_(coins|booster)"},
    {"Menu/MatchResultPopup", "matchResultText", "you_won|you_lost|draw|well_done"},
    {"Versus/HistoryItem", "middleTextElement", ".*_result|you_lost_aborted"},
    {"Versus/HistoryItem", "bottomTextElement", "result_(complete|draw)_.*|(me|opponent)_aborted"},
    {"Rewards/ChallengeItem", "description", "destroy_.*|booster_used|vs_played"},
    {"Shared/ListNotice", "notice", "no_friends|no_games|no_players_.*|min_2_chars"},
    {"Shared/ListNoticeUnderRows", "notice", "no_friends|no_games|no_players_.*|min_2_chars"},
};

/// Hidden texts too: they are the other states of a popup.
void ExpectFit(Node& node) {
    if (auto* const text = dynamic_cast<Text*>(&node); text && !text->GetText().empty()) {
        text->EditStyle().cuts = false;  // that is for long names, not for long translations
        EXPECT_FALSE(text->Overflows()) << text->Place() << ": " << text->GetText();
    }
    for (Node& child : node.Children()) {
        ExpectFit(child);
    }
}

/// A list's notice tells why it holds nothing else, so the whole of it is seen before any scrolling, also
/// below the rows that it does hold.
void ExpectNoticesInView(Node& node) {
    if (node.Name() == "notice" && node.IsActiveInHierarchy()) {
        const Node& row = *node.Parent();
        const Node* view = &row;
        while (view && !dynamic_cast<const ScrollView*>(view)) {
            view = view->Parent();
        }
        ASSERT_TRUE(view) << row.Place() << " is in no list";
        const Rect seen = view->WorldRect();
        const Rect notice = row.WorldRect();
        EXPECT_TRUE(notice.Intersection(seen) == notice)
            << row.Place() << " from " << seen.max.y - notice.max.y << " to " << seen.max.y - notice.min.y
            << " below the top of its list, which shows " << seen.Size().y;
    }
    for (Node& child : node.Children()) {
        ExpectNoticesInView(child);
    }
}

/// One game in one language.
class EveryLanguage : public DriveTest, public testing::WithParamInterface<std::string> {
protected:
    EveryLanguage() { options.language = GetParam(); }

    /// A copy in the smallest portrait area.
    Node& Instantiate(std::string_view templatePath) {
        Node& area = Game().GetScene().Backstage().Add();
        area.SetSize(Scene::ReferenceSize);
        Node& node = area.Instantiate(templatePath);
        node.UpdateLayout();
        return node;
    }

    void ExpectTermFits(Text& box, std::string_view term) {
        box.SetText(FormatText(Term(term), "Marigold", "Marigold", "Marigold"));
        ExpectFit(box);
    }

    void ReturnToMap(const Popup& map) {
        MenuNavigationController& navigation = Game().App().navigation;
        navigation.HideOverlay();
        while (navigation.GetCurrentPopup()) {
            navigation.HidePopup(true, false);
        }
        if (navigation.CurrentMenuScreen() != &map) {
            navigation.PopMenuScreen(true, true);
        }
        Run("frames 2");
    }
};

TEST_P(EveryLanguage, EachSampleOpensWithItsNodesBoundAndItsTextsFitting) {
    PrepareLevel(301);  // numbers of three digits
    GoToMap();
    MenuNavigationController& navigation = Game().App().navigation;
    const Popup& map = *navigation.CurrentMenuScreen();
    for (const std::string_view className : SampleClasses()) {
        Run(fmt::format("open {0}; until {0}", className));
        ExpectFit(navigation.Topmost()->GetNode());
        ExpectNoticesInView(navigation.Topmost()->GetNode());
        ReturnToMap(map);
    }
}

// This reaches what no sample shows, such as the loading tips, the sheets and the rows of lists.
TEST_P(EveryLanguage, EachTemplateLoadsWithoutAFaultAndItsCaptionsFit) {
    const std::vector<std::string> paths = ShippedTemplates();
    ASSERT_THAT(paths, testing::Contains("Map/LoadingScreen"));
    for (const std::string& path : paths) {
        ExpectFit(Instantiate(path));
    }
}

TEST_P(EveryLanguage, EachTextFitsTheBoxThatTheCodePutsItIn) {
    Text& hint = Instantiate("Menu/GameplayScreen").Bind<Text>("tutorialMessageText");
    for (const auto& [term, level] : TermsInLevels()) {
        ExpectTermFits(hint, term);
    }

    // Errors and notices are not told from the code's other terms, so the dialog must hold them all.
    const TermPlaces termsInCode = TermsInCode();
    Text& message = Instantiate("Menu/GeneralMessagePopup").Bind<Text>("message");
    for (const auto& [term, file] : termsInCode) {
        ExpectTermFits(message, term);
    }

    for (const Box& box : Boxes) {
        Text& text = Instantiate(box.templatePath).Bind<Text>(box.node);
        text.SetText("");
        const std::regex pattern(box.terms);
        for (const auto& [term, file] : termsInCode) {
            if (std::regex_match(term, pattern)) {
                ExpectTermFits(text, term);
            }
        }
        EXPECT_NE(text.GetText(), "") << "the code uses no term like " << box.terms;
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryLanguage, testing::ValuesIn(ShippedLanguages()),
                         [](const auto& language) { return language.param; });

/// One game in one language, with other players on the server.
class EveryLanguageWithOthers : public ServerDriveTest, public testing::WithParamInterface<std::string> {
protected:
    EveryLanguageWithOthers() { options.language = GetParam(); }
};

// The friends list is the one that puts its notice below other rows.
TEST_P(EveryLanguageWithOthers, TheFriendsListFitsWithRequestsAndNoFriends) {
    const Account me = Me();
    std::vector<std::string> rows = {Term("incoming_requests"), Term("friends"), Term("no_friends")};
    for (const char* requester : {"Marigold", "Bartholomew"}) {
        Ask(AddPlayer(requester), me);
        rows.insert(rows.end() - 2, requester);
        Run("open FriendsPopup; until FriendsPopup");
        ASSERT_THAT(Rows(), testing::ElementsAreArray(rows));
        Node& popup = Game().App().navigation.Topmost()->GetNode();
        ExpectFit(popup);
        ExpectNoticesInView(popup);
        Run("tap closeButton; until MapScreen");
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryLanguageWithOthers, testing::ValuesIn(ShippedLanguages()),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace glintfall
