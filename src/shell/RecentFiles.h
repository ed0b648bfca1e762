#pragma once
// The recent-files list: newest first, a capacity, and a file already in the list (compared
// without regard to case) keeps its place instead of being added again.
#include <QStringList>

namespace shell {

class RecentFiles {
public:
    explicit RecentFiles(int capacity = 10) : m_capacity(capacity) {}
    void add(const QString& path);
    void remove(const QString& path);
    void clear() { m_items.clear(); }
    int capacity() const { return m_capacity; }
    void setCapacity(int capacity);
    const QStringList& files() const { return m_items; }
    int count() const { return int(m_items.size()); }

private:
    int indexOf(const QString& path) const;
    int m_capacity;
    QStringList m_items;
};

}  // namespace shell
