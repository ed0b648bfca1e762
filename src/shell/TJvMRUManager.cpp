/*
 * Keeps the list within its capacity and free of entries that differ only in case, dropping from
 * the old end.
 */
#include "shell/TJvMRUManager.h"

namespace shell {

int TJvMRUManager::indexOf(const QString& path) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].compare(path, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void TJvMRUManager::Add(const QString& path)
{
    if (path.isEmpty() || indexOf(path) >= 0) return;
    m_items.prepend(path);
    // Drops the oldest entry once the prepend overfills the list; at capacity 0 that is the new
    // path itself.
    SetCapacity(m_capacity);
}

void TJvMRUManager::Remove(const QString& path)
{
    const int i = indexOf(path);
    if (i >= 0) m_items.removeAt(i);
}

void TJvMRUManager::SetCapacity(int capacity)
{
    m_capacity = std::max(capacity, 0);
    while (m_items.size() > m_capacity) m_items.removeLast();
}

}  // namespace shell
