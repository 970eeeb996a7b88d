// Relations news: the sentence of a diplomatic action and its status, as the addressee (the human)
// and as anyone else reads it, with the older texts and the English fallback behind them.
#include "texts/relations_news.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_fixture.h"

namespace gridfront::testing_texts {
namespace {

// The order of the names counts: the test language writes placeholders in the order listed, and
// Filled must be given its values in that same order.
const std::vector<std::string_view> kNames = {"{primaryCountry}", "{targetCountry}"};
const std::vector<std::string_view> kAddressee = {"{primaryCountry}"};

// Each text is listed with the placeholders its composer fills. The addressee's texts name only
// the sender, since the human is spoken to directly; a demand adds the third country, and the
// observer's texts name both sides. Three texts also carry the sum of money.
TextFills RelationsFills() {
    TextFills fills;
    for (int id = 11737; id <= 11760; ++id) fills.push_back({id, kAddressee});
    for (int id : {11762, 11764, 11765}) fills.push_back({id, kAddressee});
    for (int id : {11734, 11735, 11736}) fills.push_back({id, {"{primaryCountry}", "{thirdCountry}"}});
    for (int id : {11714, 11715, 11717, 11718, 11720, 11721, 11723, 11724, 11726, 11727, 11729, 11730, 11732, 11733,
                   10347, 10348, 10349, 10352, 10357, 10365, 10371, 10372})
        fills.push_back({id, kNames});
    for (int id : {10377, 10378}) fills.push_back({id, {"{primaryCountry}", "{targetCountry}", "{thirdCountry}"}});
    for (int id : {10382, 10383, 10366}) fills.push_back({id, {"{primaryCountry}", "{targetCountry}", "{aidMoney}"}});
    return fills;
}

class RelationsNews : public RecordTest {
protected:
    RelationsNews() : RecordTest(RelationsFills()) {}
};

// Who acts towards whom; the third country of a demand to declare war is the one not taking part.
enum class View { ToHuman, BetweenRivals, FromHuman };

// The values follow the order of the text's placeholders, which is not always sender then target:
// action 16 between rivals names the target first.
struct Case {
    View view;
    int news, status;
    int text;  // 0 the empty text, -1 the English sentence
    std::vector<std::string_view> values;
};

// Stands for the fallback sentence, which has no text id; 0 is already taken for the empty text.
constexpr int kEnglish = -1;

TEST_F(RelationsNews, EachActionAndStatusReadsAsItsAddresseeOrAnObserverSeesIt) {
    using enum View;
    // A row reads as view, action, status and result: {ToHuman, 1, 300, 11740, {"Norland"}} means
    // that Norland's action 1 towards Kestria at status 300 gives "[11740 Norland]". The
    // addressee's texts come in threes for 300, 100 and 200, and another status, such as 0 or 150,
    // gives the empty text. An observer gets one text for 100 and a second for the rest, so 300
    // and 0 both read 11715; action 17 differs, as its 300 ends in the English sentence.
    const std::vector<Case> cases = {
        // The human is asked, then answers; an action without an answer to him says nothing.
        {ToHuman, 1, 300, 11740, {"Norland"}},
        {ToHuman, 1, 100, 11741, {"Norland"}},
        {ToHuman, 1, 200, 11742, {"Norland"}},
        {ToHuman, 1, 0, 0, {}},
        {ToHuman, 3, 300, 11743, {"Norland"}},
        {ToHuman, 3, 100, 11744, {"Norland"}},
        {ToHuman, 3, 200, 11745, {"Norland"}},
        {ToHuman, 5, 300, 11746, {"Norland"}},
        {ToHuman, 5, 100, 11747, {"Norland"}},
        {ToHuman, 5, 200, 11748, {"Norland"}},
        {ToHuman, 6, 300, 11749, {"Norland"}},
        {ToHuman, 6, 100, 11750, {"Norland"}},
        {ToHuman, 6, 200, 11751, {"Norland"}},
        {ToHuman, 8, 300, 11752, {"Norland"}},
        {ToHuman, 8, 100, 11753, {"Norland"}},
        {ToHuman, 8, 200, 11754, {"Norland"}},
        {ToHuman, 11, 300, 11755, {"Norland"}},
        {ToHuman, 11, 100, 11756, {"Norland"}},
        {ToHuman, 11, 200, 11757, {"Norland"}},
        {ToHuman, 12, 300, 11758, {"Norland"}},
        {ToHuman, 12, 100, 11759, {"Norland"}},
        {ToHuman, 12, 200, 11760, {"Norland"}},
        {ToHuman, 15, 300, 11734, {"Norland", "Ostmark"}},
        {ToHuman, 15, 100, 11735, {"Norland", "Ostmark"}},
        {ToHuman, 15, 200, 11736, {"Norland", "Ostmark"}},
        {ToHuman, 16, 300, 11737, {"Norland"}},
        {ToHuman, 16, 100, 11738, {"Norland"}},
        {ToHuman, 16, 200, 11739, {"Norland"}},
        {ToHuman, 16, 0, 0, {}},
        {ToHuman, 17, 300, 11762, {"Norland"}},
        {ToHuman, 17, 100, 11764, {"Norland"}},
        {ToHuman, 17, 200, 11765, {"Norland"}},
        {ToHuman, 17, 150, 0, {}},
        // What takes effect at once reads the older texts, whatever the status.
        {ToHuman, 2, 0, 10349, {"Norland", "Kestria"}},
        {ToHuman, 4, 100, 10352, {"Norland", "Kestria"}},
        {ToHuman, 7, 0, 10357, {"Norland", "Kestria"}},
        {ToHuman, 9, 0, 10366, {"Norland", "Kestria", "250,000"}},
        {ToHuman, 10, 200, 10365, {"Norland", "Kestria"}},
        {ToHuman, 13, 100, kEnglish, {"Norland", "Kestria"}},
        {ToHuman, 14, 0, kEnglish, {"Norland", "Kestria"}},
        {ToHuman, 22, 300, kEnglish, {"Norland", "Kestria"}},
        // Between two computer countries: accepted, or anything else.
        {BetweenRivals, 1, 100, 11714, {"Norland", "Ostmark"}},
        {BetweenRivals, 1, 200, 11715, {"Norland", "Ostmark"}},
        {BetweenRivals, 1, 300, 11715, {"Norland", "Ostmark"}},
        {BetweenRivals, 1, 0, 11715, {"Norland", "Ostmark"}},
        {BetweenRivals, 3, 100, 11717, {"Norland", "Ostmark"}},
        {BetweenRivals, 3, 200, 11718, {"Norland", "Ostmark"}},
        {BetweenRivals, 5, 100, 11720, {"Norland", "Ostmark"}},
        {BetweenRivals, 5, 200, 11721, {"Norland", "Ostmark"}},
        {BetweenRivals, 6, 100, 11723, {"Norland", "Ostmark"}},
        {BetweenRivals, 6, 200, 11724, {"Norland", "Ostmark"}},
        {BetweenRivals, 8, 100, 11726, {"Norland", "Ostmark"}},
        {BetweenRivals, 8, 200, 11727, {"Norland", "Ostmark"}},
        {BetweenRivals, 11, 100, 11729, {"Norland", "Ostmark"}},
        {BetweenRivals, 11, 200, 11730, {"Norland", "Ostmark"}},
        {BetweenRivals, 12, 100, 11732, {"Norland", "Ostmark"}},
        {BetweenRivals, 12, 200, 11733, {"Norland", "Ostmark"}},
        {BetweenRivals, 15, 100, 10377, {"Norland", "Ostmark", "Kestria"}},
        {BetweenRivals, 15, 200, 10378, {"Norland", "Ostmark", "Kestria"}},
        // A call for help is told from the side of the country that was asked.
        {BetweenRivals, 16, 100, 10382, {"Ostmark", "Norland", "250,000"}},
        {BetweenRivals, 16, 200, 10383, {"Ostmark", "Norland", "250,000"}},
        {BetweenRivals, 17, 100, 10371, {"Norland", "Ostmark"}},
        {BetweenRivals, 17, 200, 10372, {"Norland", "Ostmark"}},
        {BetweenRivals, 17, 300, kEnglish, {"Norland", "Ostmark"}},
        {BetweenRivals, 2, 300, 10349, {"Norland", "Ostmark"}},
        {BetweenRivals, 9, 0, 10366, {"Norland", "Ostmark", "250,000"}},
        {BetweenRivals, 10, 0, 10365, {"Norland", "Ostmark"}},
        {BetweenRivals, 13, 100, kEnglish, {"Norland", "Ostmark"}},
        {BetweenRivals, 0, 100, kEnglish, {"Norland", "Ostmark"}},
        // The human's own actions are reported as between two countries.
        {FromHuman, 1, 300, 11715, {"Kestria", "Norland"}},
        {FromHuman, 6, 100, 11723, {"Kestria", "Norland"}},
        {FromHuman, 16, 100, 10382, {"Norland", "Kestria", "250,000"}},
        {FromHuman, 10, 0, 10365, {"Kestria", "Norland"}},
    };
    // All cases share one state, so every field a text may read is written anew for each row;
    // otherwise a name or sum from the row before could slip through.
    for (const Case& c : cases) {
        const bool fromHuman = c.view == View::FromHuman;
        const bool toHuman = c.view == View::ToHuman;
        // Country 1 is the human. The pairs are 2 to 1 for ToHuman, 2 to 3 for BetweenRivals and 1
        // to 2 for FromHuman, and the ids must agree with the names set beside them.
        S().relationsSenderCountryID = fromHuman ? 1 : 2;
        S().relationsSenderName = fromHuman ? "Kestria" : "Norland";
        S().relationsTargetCountryID = toHuman ? 1 : fromHuman ? 2 : 3;
        S().relationsTargetName = toHuman ? "Kestria" : fromHuman ? "Norland" : "Ostmark";
        // A plain number here; the texts are expected to show it grouped, as "250,000".
        S().relationsDataA = 250000;
        // The third country must be neither sender nor target: Kestria between the two rivals,
        // Ostmark in both other views.
        S().relationsDataB = c.view == View::BetweenRivals ? 1 : 3;
        // The English sentence is spelled out from the first two values, so such rows must list
        // sender and target even though no numbered text is filled.
        const std::string expected = c.text == 0          ? ""
                                     : c.text == kEnglish ? "A diplomatic event occurred between " +
                                                                std::string(c.values[0]) + " and " +
                                                                std::string(c.values[1]) + "."
                                                          : Filled(c.text, c.values);
        // The message names view, action and status, because a failure in a loop would not
        // otherwise tell which row it came from.
        EXPECT_EQ(News::RelationsNewsText(S(), c.news, c.status), expected)
            << "view " << static_cast<int>(c.view) << ", action " << c.news << ", status " << c.status;
    }
}

TEST_F(RelationsNews, ADemandWithoutAThirdCountryNamesNone) {
    S().relationsSenderName = "Norland";
    S().relationsTargetName = "Kestria";
    // The target's id decides whether the addressee's or the observer's text is used, so this test
    // switches it back and forth between 1 and 3.
    S().relationsTargetCountryID = 1;
    for (int third : {0, -2, 9}) {  // none, and an id with no country behind it
        S().relationsDataB = third;
        // The placeholder is still filled, with an empty name, which leaves a space before the
        // bracket: "[11734 Norland ]". A placeholder left standing would fail here.
        EXPECT_EQ(News::RelationsNewsText(S(), 15, 300), Filled(11734, {"Norland", ""})) << third;
        // The same demand seen by an observer, at status 100, takes the older text with all three
        // names.
        S().relationsTargetCountryID = 3;
        S().relationsTargetName = "Ostmark";
        EXPECT_EQ(News::RelationsNewsText(S(), 15, 100), Filled(10377, {"Norland", "Ostmark", ""})) << third;
        // Makes the human the addressee again for the next id in the loop.
        S().relationsTargetCountryID = 1;
        S().relationsTargetName = "Kestria";
    }
}

TEST_F(RelationsNews, TheOlderTextsCalledByThemselvesFallBackToTheEnglishSentence) {
    S().relationsSenderName = "Norland";
    S().relationsTargetName = "Ostmark";
    // A negative sum shows that the sign is kept in front of the grouped digits, as "-1,500".
    S().relationsDataA = -1500;
    // Called directly, the older texts know action 1 only at status 100 and 200.
    EXPECT_EQ(News::OriginalRelationsNewsText(S(), 1, 100), Filled(10347, {"Norland", "Ostmark"}));
    EXPECT_EQ(News::OriginalRelationsNewsText(S(), 1, 200), Filled(10348, {"Norland", "Ostmark"}));
    // Action 9 has a single text, used here at 300 and in the table above at 0.
    EXPECT_EQ(News::OriginalRelationsNewsText(S(), 9, 300), Filled(10366, {"Norland", "Ostmark", "-1,500"}));
    // At 300 there is no older text for action 1, so the sentence appears; through
    // RelationsNewsText the same action and status between rivals gives 11715 instead.
    EXPECT_EQ(News::OriginalRelationsNewsText(S(), 1, 300), "A diplomatic event occurred between Norland and Ostmark.");
    EXPECT_EQ(News::OriginalRelationsNewsText(S(), 17, 0), "A diplomatic event occurred between Norland and Ostmark.");
}

TEST_F(RelationsNews, WrittenLineBreaksAreLeftToTheCaller) {
    // The text holds a backslash and the letter n, not a line break. Both must come through
    // unchanged, unlike in the information views, which convert them; the name is still filled in.
    language.Set(11740, "{primaryCountry}\\nasks");
    S().relationsSenderName = "Norland";
    S().relationsTargetCountryID = 1;
    EXPECT_EQ(News::RelationsNewsText(S(), 1, 300), "Norland\\nasks");
}

// The observer's, addressee's and older texts are checked together, so a placeholder missing from
// the English wording, or one that no composer fills, is reported with its text id.
TEST(RelationsNewsEnglish, EveryTextHoldsExactlyThePlaceholdersFilledIntoIt) {
    EXPECT_EQ(EnglishTextFaults(RelationsFills()), std::vector<std::string>{});
}

}  // namespace
}  // namespace gridfront::testing_texts
