/*
 * Checks which menu items are on for a given state of document, selection, clipboard and printer.
 * The rules are a function from one state to a list of named results, so no window is needed.
 * Small helpers turn that list, and space-separated strings of ids, into sets and maps that can be
 * compared. The tests go from coarse to fine: the full list of ids, three whole-menu states,
 * single conditions that are easily confused, and finally each combination of flags for items that
 * appear twice.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <string>

#include "app/Enabling.h"

namespace {

using app::EnableState;

// Indexes the rules by item id. A repeated id would silently overwrite the earlier result here,
// which is why the test for duplicates reads the rule list directly.
std::map<std::string, bool> run(const EnableState& s)
{
    std::map<std::string, bool> out;
    for (const app::ItemEnabled& item : app::enablingRules(s)) out[item.name] = item.enabled;
    return out;
}

// Keeps only the ids that are on, so a whole menu can be compared with one list; an id with no
// rule looks the same as one that is off.
std::set<std::string> enabledNames(const EnableState& s)
{
    std::set<std::string> on;
    for (const auto& [name, enabled] : run(s))
        if (enabled) on.insert(name);
    return on;
}

// Splits a list of ids at spaces into a set, so the order in which a test writes them does not
// matter.
std::set<std::string> names(const char* list)
{
    std::set<std::string> out;
    for (const QString& n : QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.insert(n.toStdString());
    return out;
}

// The most permissive state: readOnly is the one flag left false, because it takes items away
// instead of adding them.
const EnableState kAll{.printer = true,
                       .fileOnDisk = true,
                       .hasText = true,
                       .hasSelection = true,
                       .canPaste = true,
                       .canUndo = true,
                       .canRedo = true,
                       .modified = true,
                       .readOnly = false,
                       .hasSearchText = true,
                       .hasReplaceText = true,
                       .hasRecentFiles = true};

// The ids the rules must cover, no more and no fewer. The pieces are joined into one string, so
// each line but the last needs its closing space; without it N39 and N45 would merge into N39N45.
const char* const kEveryItem =
    "N4 N7 N11 N19 N12 N20 N14 N25 N15 N23 N16 N24 N17 N22 N18 N33 N27 N28 N29 N30 N55 N36 N37 N39 "
    "N45 N44 N46 N96 N56 N65 N57 N95 N59 N85 N66 N71 N72 N76 N77 N78 N171 N80 N88 N90 N100 N102 "
    "N104 N114 N119 N124 N127 N163 N166 N167 N168";

// A multiset keeps repeats, so an item with two rules fails here just like a missing or surplus
// one.
TEST(Enabling, EachItemOnceAndNoOther)
{
    std::multiset<std::string> seen;
    for (const app::ItemEnabled& item : app::enablingRules(kAll)) seen.insert(item.name);
    const std::set<std::string> expected = names(kEveryItem);
    EXPECT_EQ(seen, std::multiset<std::string>(expected.begin(), expected.end()));
}

TEST(Enabling, WholeMenuInThreeStates)
{
    EXPECT_EQ(enabledNames(kAll), names(kEveryItem)) << "everything holds: every item is on";
    EXPECT_EQ(enabledNames({}), names("N29 N77 N88"))
        << "nothing holds: only what needs just a writable document stays on";
    // Only readOnly differs from kAll, so whatever drops out of the list below does so for that
    // reason alone.
    EnableState ro = kAll;
    ro.readOnly = true;
    EXPECT_EQ(enabledNames(ro),
              names("N7 N14 N25 N15 N23 N27 N28 N30 N55 N36 N37 N39 N45 N44 N46 N96 N78 N171 N80 N90 "
                    "N100 N102 N104 N114 N119 N124 N127 N163 N166 N167 N168"))
        << "read-only with everything else holding: every writing item is off, reading ones stay";
}

// One state with the ids that must be on and those that must be off in it. Ids in neither list are
// not checked, so a row can name just the items it is about.
struct Case {
    const char* name;
    EnableState state;
    const char* on;
    const char* off;
};

// Neighbouring rows change one condition at a time. N4 needs a file on disk, a modified text and
// no write protection: the first four rows leave out the file, then the modification, then
// nothing, then add readOnly, and only the third turns it on.
const Case kCases[] = {
    {"untitled modified document: Save needs the file on disk",
     {.hasText = true, .modified = true},
     "",
     "N4"},
    {"file on disk but unmodified: Save off, file items on",
     {.fileOnDisk = true},
     "N104 N114 N44 N78 N171 N80 N100 N102 N119 N124 N163",
     "N4"},
    {"modified file on disk: Save on", {.fileOnDisk = true, .modified = true}, "N4", ""},
    {"modified file on disk, read-only: Save off",
     {.fileOnDisk = true, .modified = true, .readOnly = true},
     "",
     "N4"},
    {"text without a printer: Print and preview off",
     {.hasText = true},
     "N14 N25 N36 N39 N45",
     "N7 N168 N166 N167"},
    {"printer without text: setup on, Print and preview off", {.printer = true}, "N166 N167", "N7 N168"},
    {"replace text alone enables Replace next/previous, not Find next",
     {.hasReplaceText = true},
     "N18 N33",
     "N27 N28"},
    {"search text alone enables Find next/previous, not Replace next",
     {.hasSearchText = true},
     "N27 N28",
     "N18 N33"},
    {"read-only: Replace next off despite replace text, Find next stays",
     {.readOnly = true, .hasSearchText = true, .hasReplaceText = true},
     "N27 N28",
     "N18 N33 N29"},
    {"selection without clipboard: Copy add and Swap off",
     {.hasSelection = true},
     "N15 N23 N37 N90 N17 N22",
     "N30 N55 N56 N65 N16 N24"},
    {"clipboard without selection: Copy add and Swap off",
     {.canPaste = true},
     "N16 N24 N46 N96",
     "N30 N55 N56 N65 N15 N23"},
    {"selection and clipboard: Copy add and Swap on",
     {.hasSelection = true, .canPaste = true},
     "N30 N55 N56 N65",
     ""},
    {"read-only selection and clipboard: Swap off, Copy add and Clear clipboard stay",
     {.hasSelection = true, .canPaste = true, .readOnly = true},
     "N30 N55 N46 N96 N15 N23",
     "N56 N65 N16 N24 N17 N22"},
    {"read-only selection: Cut, Quote, Dequote, Sentence case off; Dublicate, Enclose stay",
     {.hasSelection = true, .readOnly = true},
     "N15 N23 N37 N90",
     "N17 N22 N71 N72 N76"},
    {"undo and redo possible", {.canUndo = true, .canRedo = true}, "N11 N19 N12 N20", ""},
    {"read-only blocks Undo and Redo whatever the editor says",
     {.canUndo = true, .canRedo = true, .readOnly = true},
     "",
     "N11 N19 N12 N20"},
    {"read-only text: Search menu, Select all, Copy all stay; Clear, Clear all, Convert off",
     {.hasText = true, .readOnly = true},
     "N36 N14 N25 N39 N45",
     "N59 N85 N57 N95 N66 N77 N88"},
    {"empty text: Clear off, so Del does nothing",
     {.fileOnDisk = true, .modified = true},
     "",
     "N59 N85 N57 N95 N66 N36"},
    {"recent list alone enables Recent files", {.hasRecentFiles = true}, "N127", "N44"},
    {"a file on disk does not enable Recent files", {.fileOnDisk = true}, "", "N127"},
};

TEST(Enabling, Traps)
{
    for (const Case& c : kCases) {
        const auto result = run(c.state);
        for (const std::string& n : names(c.on)) {
            // Without this check a mistyped id would make at() throw, and the message would not
            // say which row or id was wrong.
            ASSERT_TRUE(result.count(n)) << c.name << ": no rule for " << n;
            EXPECT_TRUE(result.at(n)) << c.name << ": " << n << " should be on";
        }
        for (const std::string& n : names(c.off)) {
            ASSERT_TRUE(result.count(n)) << c.name << ": no rule for " << n;
            EXPECT_FALSE(result.at(n)) << c.name << ": " << n << " should be off";
        }
    }
}

// Both entries of a pair do the same thing, so a rule changed for one must be changed for the
// other. Trying all states finds a difference that no hand-picked row would show.
TEST(Enabling, ContextMenuTwinFollowsItsItemInEveryState)
{
    const std::pair<const char*, const char*> kTwins[] = {
        {"N11", "N19"}, {"N12", "N20"}, {"N14", "N25"}, {"N15", "N23"}, {"N16", "N24"},
        {"N17", "N22"}, {"N30", "N55"}, {"N39", "N45"}, {"N46", "N96"}, {"N56", "N65"},
        {"N57", "N95"}, {"N59", "N85"}, {"N78", "N171"}};
    // Each number from 0 to 4095 is one combination of the twelve flags; 5, binary 101, sets the
    // first and the third.
    for (unsigned bits = 0; bits < (1u << 12); ++bits) {
        auto b = [bits](int i) { return bool(bits & (1u << i)); };
        // The flags are filled by position, so a further field in EnableState would need another
        // b(i) and a wider loop to be covered.
        const EnableState s{b(0), b(1), b(2), b(3), b(4), b(5), b(6), b(7), b(8), b(9), b(10), b(11)};
        const auto result = run(s);
        for (const auto& [item, twin] : kTwins)
            ASSERT_EQ(result.at(item), result.at(twin)) << item << " / " << twin << " state bits " << bits;
    }
}

}  // namespace
