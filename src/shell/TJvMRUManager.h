#pragma once
// The recent-files list: newest first, a capacity, and a file already in the list (compared
// without regard to case) keeps its place instead of being added again.
#include <QStringList>

namespace shell {

class TJvMRUManager {
public:
    explicit TJvMRUManager(int capacity = 10) : m_capacity(capacity) {}
    void Add(const QString& path);
    void Remove(const QString& path);
    void Clear() { m_items.clear(); }
    int Capacity() const { return m_capacity; }
    void SetCapacity(int capacity);
    const QStringList& Strings() const { return m_items; }
    int Count() const { return int(m_items.size()); }

private:
    int indexOf(const QString& path) const;
    int m_capacity;
    QStringList m_items;
};

}  // namespace shell
