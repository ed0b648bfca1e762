#include "document/FileStamp.h"

#include <sys/stat.h>

#include <QFile>

namespace document {

qint32 packFatTime(const std::tm& t)
{
    const int year = t.tm_year + 1900;
    if (year < 1980 || year > 2107) return -1;
    const quint32 date = quint32(year - 1980) << 9 | quint32(t.tm_mon + 1) << 5 | quint32(t.tm_mday);
    const quint32 time = quint32(t.tm_hour) << 11 | quint32(t.tm_min) << 5 | quint32(t.tm_sec / 2);
    return qint32(date << 16 | time);
}

qint32 fileStamp(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    if (S_ISDIR(st.st_mode)) return -1;
    std::tm local{};
    const time_t mtime = st.st_mtim.tv_sec;
    if (!localtime_r(&mtime, &local)) return -1;
    return packFatTime(local);
}

bool isReadOnlyFile(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    return !(st.st_mode & S_IWUSR);
}

bool setReadOnlyFile(const QString& path, bool readOnly)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) return false;
    mode_t mode = st.st_mode & 07777;
    mode = readOnly ? (mode & ~mode_t(S_IWUSR)) : (mode | S_IWUSR);
    return ::chmod(name.constData(), mode) == 0;
}

}  // namespace document
