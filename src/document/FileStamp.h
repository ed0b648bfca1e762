#pragma once
#include <QString>
#include <ctime>

namespace document {

// A file's last-write time in local time, packed as FAT packs it: date in the high 16 bits
// (years since 1980, month, day), time in the low 16 (hours, minutes, seconds / 2).
// -1 when the file does not exist, is a folder, cannot be examined or lies outside the
// years 1980..2107 that the packing can hold.
qint32 fileStamp(const QString& path);
qint32 packFatTime(const std::tm& local);

// True when the file exists and its owner-write permission bit is clear.
bool isReadOnlyFile(const QString& path);
// Sets or clears the owner-write bit; false with errno when the mode cannot be changed.
bool setReadOnlyFile(const QString& path, bool readOnly);

}  // namespace document
