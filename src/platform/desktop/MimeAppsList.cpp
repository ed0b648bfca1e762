/*
 * Holds a mimeapps.list as plain lines, answers lookups by scanning them and writes the same lines
 * back. fromBytes cuts the text at line feeds and toBytes joins it again, with m_finalBreak
 * recording whether the last line ended in one. A lookup finds the group's header first, then the
 * key's line inside that group; an edit replaces, inserts or removes lines in the same list.
 * Nothing is cached, so each call sees the edits made before it.
 */
#include "platform/desktop/MimeAppsList.h"

namespace platform::desktop {
namespace {

const QString kDefaults = QStringLiteral("Default Applications");

bool isHeader(const QString& line)
{
    return line.trimmed().startsWith(u'[');
}

// A header without its closing bracket yields an empty name, so it ends the group before it but
// never matches kDefaults.
QString headerName(const QString& line)
{
    const QString t = line.trimmed();
    const qsizetype end = t.indexOf(u']');
    return end < 0 ? QString() : t.mid(1, end - 1);
}

// The key of a "key=value" line (spaces around it allowed), or empty for comments and blanks.
QString lineKey(const QString& line)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u'#')) return {};
    const qsizetype eq = t.indexOf(u'=');
    return eq < 0 ? QString() : t.left(eq).trimmed();
}

}  // namespace

QString firstDesktopFile(const QString& rawValue)
{
    // Blank parts are passed over: "; a.desktop;b.desktop;" gives "a.desktop".
    for (const QString& part : rawValue.split(u';', Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty()) return part.trimmed();
    return {};
}

MimeAppsList MimeAppsList::fromBytes(const QByteArray& bytes)
{
    MimeAppsList list;
    QString text = QString::fromUtf8(bytes);
    // An empty file counts as ending in a break, so the first lines added to it are written with
    // one.
    list.m_finalBreak = text.isEmpty() || text.endsWith(u'\n');
    if (text.endsWith(u'\n')) text.chop(1);
    if (!text.isEmpty()) list.m_lines = text.split(u'\n');
    return list;
}

QByteArray MimeAppsList::toBytes() const
{
    QString text = m_lines.join(u'\n');
    if (!m_lines.isEmpty() && m_finalBreak) text += u'\n';
    return text.toUtf8();
}

qsizetype MimeAppsList::groupStart(const QString& group) const
{
    // The first group with the name wins; a second one of the same name is not searched.
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if (isHeader(m_lines[i]) && headerName(m_lines[i]) == group) return i;
    return -1;
}

qsizetype MimeAppsList::groupEnd(qsizetype headerLine) const
{
    qsizetype i = headerLine + 1;
    while (i < m_lines.size() && !isHeader(m_lines[i])) ++i;
    return i;
}

qsizetype MimeAppsList::keyLine(const QString& group, const QString& key) const
{
    const qsizetype start = groupStart(group);
    if (start < 0) return -1;
    const qsizetype end = groupEnd(start);
    for (qsizetype i = start + 1; i < end; ++i)
        if (lineKey(m_lines[i]) == key) return i;
    return -1;
}

std::optional<QString> MimeAppsList::defaultApplications(const QString& mimeType) const
{
    const qsizetype i = keyLine(kDefaults, mimeType);
    if (i < 0) return std::nullopt;
    const QString& line = m_lines[i];
    // Cuts at the first equals sign, so a later one stays part of the value.
    return line.mid(line.indexOf(u'=') + 1).trimmed();
}

QString MimeAppsList::defaultApplication(const QString& mimeType) const
{
    return firstDesktopFile(defaultApplications(mimeType).value_or(QString()));
}

void MimeAppsList::setDefaultApplications(const QString& mimeType, const QString& rawValue)
{
    const QString line = mimeType + u'=' + rawValue;
    // A key that exists keeps its place in the group; only its line is rewritten.
    if (const qsizetype i = keyLine(kDefaults, mimeType); i >= 0) {
        m_lines[i] = line;
        return;
    }
    qsizetype start = groupStart(kDefaults);
    if (start < 0) {
        // A new group is set off from the text above by one blank line, unless there already is
        // one.
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty()) m_lines << QString();
        m_lines << u'[' + kDefaults + u']';
        start = m_lines.size() - 1;
    }
    // After the group's last key, before any blank lines or comments that close it.
    qsizetype at = groupEnd(start);
    while (at > start + 1 && lineKey(m_lines[at - 1]).isEmpty()) --at;
    m_lines.insert(at, line);
}

void MimeAppsList::removeDefaultApplications(const QString& mimeType)
{
    if (const qsizetype i = keyLine(kDefaults, mimeType); i >= 0) m_lines.removeAt(i);
}

}  // namespace platform::desktop
