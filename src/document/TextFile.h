#pragma once
// Moving a document between a file and the editor's text (UTF-8, line breaks as read, the
// final one held beside the text), streaming in chunks so that a large file is never held
// twice in memory.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "document/codec/LineModel.h"

namespace document {

// Receives the converted text in pieces; false stops the read (out of memory).
using TextSink = std::function<bool(const char* utf8, qint64 size)>;

struct ReadResult {
    bool ok = false;
    QString error;             // the system's reason when !ok
    int code = 0;              // encoding code the file was read with
    qint64 size = 0;           // length of the file, byte-order mark included
    codec::LineBreaks breaks;  // the final one is not among the text the sink got
    bool lossy = false;        // some bytes could not be decoded faithfully
    QString lossDescription;
    QString interruptedSaveBackup;  // the old bytes an interrupted save kept, if any
};

// Reads path with the given encoding code, or with automatic detection when none. Only a
// regular file is read; a pipe or a device fails with the reason and never blocks.
// begin(sizeHint) is called once the file is open, before the first piece.
ReadResult readTextFile(const QString& path, std::optional<int> code, const std::string& ansiCharset,
                        const std::function<bool(qint64 sizeHint)>& begin, const TextSink& sink);

struct WriteResult {
    bool ok = false;
    QString error;
    qint64 size = 0;  // bytes written, byte-order mark included
};

// How many characters of the text the encoding cannot represent; writing puts the
// converter's substitutes in their place, so the user is asked first.
qint64 unrepresentableCount(std::string_view text, int code, const std::string& ansiCharset);

// Writes the editor's text and then closingBreak, the break after its last line; the
// encoding's byte-order mark first. The old file stays intact when anything fails.
WriteResult writeTextFile(const QString& path, int code, std::string_view text, std::string_view closingBreak,
                          const std::string& ansiCharset);

}  // namespace document
