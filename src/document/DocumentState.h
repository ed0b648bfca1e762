#pragma once
// The open document as the window knows it, apart from its text (which lives in the editor).
#include <QString>

#include "document/FileStamp.h"

namespace document {

struct DocumentState {
    QString fileName;       // full path; empty while untitled
    int code = 0;           // encoding code 0..5 (document/codec/Encoding.h)
    qint64 size = 0;        // bytes of the file as last read or written
    FileStamp stamp;        // document::fileStamp() of the file when last read or written
    bool vanished = false;  // the file's disappearance was already reported

    bool untitled() const { return fileName.isEmpty(); }
};

}  // namespace document
