#include <gtest/gtest.h>

#include <QKeySequence>
#include <QString>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/Enabling.h"
#include "app/MenuTable.h"

namespace {

using app::MenuRow;

std::vector<const MenuRow*> allRows()
{
    std::vector<const MenuRow*> rows;
    for (const MenuRow& r : app::menuBarRows()) rows.push_back(&r);
    for (const MenuRow& r : app::popupRows()) rows.push_back(&r);
    return rows;
}

const MenuRow* find(const char* id)
{
    for (const MenuRow* r : allRows())
        if (std::string(r->id) == id) return r;
    return nullptr;
}

TEST(MenuTable, ComponentIdsAreUniqueAcrossBothMenus)
{
    std::set<std::string> seen;
    for (const MenuRow* r : allRows()) {
        ASSERT_NE(r->id, nullptr);
        EXPECT_TRUE(seen.insert(r->id).second) << r->id << " appears twice";
    }
}

TEST(MenuTable, MenusInOrder)
{
    std::vector<std::string> top;
    for (const MenuRow& r : app::menuBarRows())
        if (r.depth == 0) top.push_back(r.id);
    EXPECT_EQ(top, (std::vector<std::string>{"N1", "N10", "N36", "N77", "N101", "N49"}));
}

TEST(MenuTable, ShortcutsParseAndNoKeyRunsTwoItems)
{
    std::map<QKeySequence, std::string> owner;
    for (const MenuRow* r : allRows()) {
        if (!r->shortcut) continue;
        const QString text = QString::fromLatin1(r->shortcut);
        const QKeySequence key = QKeySequence::fromString(text, QKeySequence::PortableText);
        ASSERT_EQ(key.count(), 1) << r->id << ": " << r->shortcut;
        EXPECT_NE(key[0].key(), Qt::Key_unknown) << r->id << ": " << r->shortcut;
        // Spelled as Qt spells it, so the shortcut shown in the menu reads as written here.
        EXPECT_EQ(key.toString(QKeySequence::PortableText), text) << r->id;
        const auto [it, fresh] = owner.emplace(key, r->id);
        EXPECT_TRUE(fresh) << r->shortcut << " is on both " << it->second << " and " << r->id;
    }
    for (const MenuRow& r : app::popupRows()) EXPECT_EQ(r.shortcut, nullptr) << r.id;
}

void checkNesting(std::span<const MenuRow> rows, int firstDepth, const char* table)
{
    ASSERT_FALSE(rows.empty()) << table;
    EXPECT_EQ(rows[0].depth, firstDepth) << table;
    for (size_t i = 0; i < rows.size(); ++i) {
        const MenuRow& r = rows[i];
        EXPECT_GE(r.depth, firstDepth == 0 ? 0 : 1) << r.id;
        if (i > 0) {
            const MenuRow& prev = rows[i - 1];
            EXPECT_LE(r.depth, prev.depth + 1) << r.id << " jumps in depth";
            if (r.depth == prev.depth + 1) {
                EXPECT_TRUE(prev.flags & app::Submenu) << r.id << " is deeper than a plain item";
            }
        }
        if (r.depth == 0) {
            EXPECT_TRUE(r.flags & app::Submenu) << r.id << ": the menu bar holds menus only";
        }
        if (r.flags & app::Submenu) {
            const bool hasItems = i + 1 < rows.size() && rows[i + 1].depth == r.depth + 1;
            EXPECT_TRUE(hasItems || (r.flags & app::Dynamic)) << r.id << " is an empty submenu";
        }
    }
}

TEST(MenuTable, DepthNestsOneLevelAtATime)
{
    checkNesting(app::menuBarRows(), 0, "menu bar");
    checkNesting(app::popupRows(), 1, "context menu");
    for (const MenuRow& r : app::popupRows()) {
        EXPECT_EQ(r.depth, 1) << r.id;
        EXPECT_FALSE(r.flags & app::Submenu) << r.id;
    }
}

TEST(MenuTable, RowKindsAreConsistent)
{
    for (const MenuRow* r : allRows()) {
        const bool separator = r->flags & app::Separator;
        EXPECT_EQ(separator, r->caption == nullptr) << r->id << ": caption iff not a separator";
        if (separator || (r->flags & app::Submenu)) {
            EXPECT_EQ(r->shortcut, nullptr) << r->id;
        }
        if (r->flags & app::Radio) {
            EXPECT_NE(r->group, app::NoGroup) << r->id << ": radio without group";
        } else if (!(r->flags & app::Dynamic)) {
            EXPECT_EQ(r->group, app::NoGroup) << r->id;
        }
    }
}

TEST(MenuTable, EachRadioGroupSitsInOneSubmenuWithOneItemMarked)
{
    std::map<int, std::set<std::string>> parents;
    std::map<int, int> marked;
    std::vector<const MenuRow*> open;
    for (const MenuRow& r : app::menuBarRows()) {
        open.resize(r.depth);
        if (r.flags & app::Radio) {
            ASSERT_FALSE(open.empty());
            const MenuRow* parent = open.back();
            parents[r.group].insert(parent->id);
            if (parent->flags & app::Dynamic) {
                EXPECT_EQ(parent->group, r.group) << r.id << ": run-time items would join another group";
            }
            if (r.flags & app::Checked) ++marked[r.group];
        }
        if (r.flags & app::Submenu) open.push_back(&r);
    }
    EXPECT_EQ(parents[app::SelectionGroup], std::set<std::string>{"N40"});
    EXPECT_EQ(parents[app::LanguageGroup], std::set<std::string>{"N117"});
    EXPECT_EQ(marked[app::SelectionGroup], 1);
    EXPECT_EQ(marked[app::LanguageGroup], 1);
    const MenuRow* syntax = find("N74");
    ASSERT_NE(syntax, nullptr);
    EXPECT_EQ(syntax->group, app::SyntaxGroup);
}

TEST(MenuTable, ContextMenuItemsMirrorTheirEditTwins)
{
    const std::pair<const char*, const char*> kTwins[] = {
        {"N19", "N11"}, {"N20", "N12"},  {"N22", "N17"}, {"N23", "N15"}, {"N45", "N39"},
        {"N55", "N30"}, {"N171", "N78"}, {"N24", "N16"}, {"N65", "N56"}, {"N85", "N59"},
        {"N95", "N57"}, {"N96", "N46"},  {"N25", "N14"}};
    for (const auto& [item, twin] : kTwins) {
        const MenuRow* a = find(item);
        const MenuRow* b = find(twin);
        ASSERT_TRUE(a && b) << item << " / " << twin;
        EXPECT_STREQ(a->caption, b->caption) << item;
        EXPECT_STREQ(a->twin, twin) << item;
    }
    for (const MenuRow& r : app::popupRows())
        EXPECT_EQ(r.twin == nullptr, bool(r.flags & app::Separator)) << r.id << ": every item has a twin";
}

TEST(MenuTable, EveryEnablingRuleNamesAnItem)
{
    for (const app::ItemEnabled& rule : app::enablingRules({})) {
        const MenuRow* r = find(rule.name);
        ASSERT_NE(r, nullptr) << rule.name;
        EXPECT_FALSE(r->flags & app::Separator) << rule.name;
    }
}

}  // namespace
