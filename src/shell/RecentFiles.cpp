/*
 * Keeps paths newest first, matched without regard to case, and drops the oldest beyond the
 * capacity.
 */
#include "shell/RecentFiles.h"

namespace shell {

int RecentFiles::indexOf(const QString& path) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].compare(path, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void RecentFiles::add(const QString& path)
{
    if (path.isEmpty() || indexOf(path) >= 0) return;
    m_items.prepend(path);
    // Setting the same capacity again trims the list; at capacity 0 the new path leaves at once.
    setCapacity(m_capacity);
}

void RecentFiles::remove(const QString& path)
{
    const int i = indexOf(path);
    if (i >= 0) m_items.removeAt(i);
}

void RecentFiles::setCapacity(int capacity)
{
    m_capacity = std::max(capacity, 0);
    while (m_items.size() > m_capacity) m_items.removeLast();
}

}  // namespace shell
