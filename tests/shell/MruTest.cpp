#include <gtest/gtest.h>

#include "shell/TJvMRUManager.h"

TEST(Recent, NewestFirstCapacityAndDuplicatesKeepTheirPlace)
{
    shell::TJvMRUManager mru(3);
    mru.Add("/a");
    mru.Add("/b");
    mru.Add("/c");
    EXPECT_EQ(mru.Strings(), QStringList({"/c", "/b", "/a"}));
    mru.Add("/A");  // already there, compared without case: keeps its place
    EXPECT_EQ(mru.Strings(), QStringList({"/c", "/b", "/a"}));
    mru.Add("/d");  // the oldest falls out
    EXPECT_EQ(mru.Strings(), QStringList({"/d", "/c", "/b"}));
    mru.SetCapacity(2);
    EXPECT_EQ(mru.Strings(), QStringList({"/d", "/c"}));
    mru.Remove("/D");
    EXPECT_EQ(mru.Strings(), QStringList({"/c"}));
}
