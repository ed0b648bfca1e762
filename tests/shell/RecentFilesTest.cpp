/*
 * Walks one list of capacity three through adding, overflowing, shrinking and removing, each step
 * building on the last.
 */
#include <gtest/gtest.h>

#include "shell/RecentFiles.h"

TEST(RecentFiles, NewestFirstCapacityAndDuplicatesKeepTheirPlace)
{
    shell::RecentFiles recent(3);
    recent.add("/a");
    recent.add("/b");
    recent.add("/c");
    EXPECT_EQ(recent.files(), QStringList({"/c", "/b", "/a"}));
    recent.add("/A");  // already there, compared without case: keeps its place
    EXPECT_EQ(recent.files(), QStringList({"/c", "/b", "/a"}));
    recent.add("/d");  // the oldest falls out
    EXPECT_EQ(recent.files(), QStringList({"/d", "/c", "/b"}));
    // Shrinking cuts at once, from the old end: "/b" goes without waiting for the next add().
    recent.setCapacity(2);
    EXPECT_EQ(recent.files(), QStringList({"/d", "/c"}));
    // Removal ignores case just as adding does, so "/D" takes out "/d".
    recent.remove("/D");
    EXPECT_EQ(recent.files(), QStringList({"/c"}));
}
