#pragma once
// The decisions around the open document, as functions of its state: what follows the
// save-changes question, and what the change watch asks about the file on disk.
#include "document/DocumentState.h"

namespace document {

// The user's answer to "Save changes?".
enum class SaveChangesAnswer { Yes, No, Cancel };

enum class SaveChangesStep {
    Proceed,  // nothing to save, or the user threw the changes away
    Cancel,   // stop the command that asked
    Save,     // save under the document's own name, then proceed only if that worked
    SaveAs,   // ask for a name first (no file on disk yet)
};

// `answer` counts only while the document is modified; fileOnDisk: its name is a file.
SaveChangesStep saveChangesStep(bool modified, SaveChangesAnswer answer, bool fileOnDisk);

enum class WatchQuestion {
    None,
    Reload,  // the file changed on disk since we read or wrote it: offer to read it again
    Save,    // the file is gone: offer to write it again (asked once in a window's life)
};

// fileOnDisk and stampOnDisk describe the document's file now. Until a stamp was recorded
// (the document was never read or written) there is nothing to compare with.
WatchQuestion watchQuestion(const DocumentState& state, bool fileOnDisk, const FileStamp& stampOnDisk);

}  // namespace document
