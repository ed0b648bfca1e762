/*
 * Pure decision functions: they turn the document's state and the user's answer into the next
 * step, leaving prompts and file access to the caller.
 */
#include "document/DocumentRules.h"

namespace document {

SaveChangesStep saveChangesStep(bool modified, SaveChangesAnswer answer, bool fileOnDisk)
{
    // An unmodified document proceeds whatever answer is passed, even Cancel, so this test comes
    // first.
    if (!modified || answer == SaveChangesAnswer::No) return SaveChangesStep::Proceed;
    if (answer == SaveChangesAnswer::Cancel) return SaveChangesStep::Cancel;
    return fileOnDisk ? SaveChangesStep::Save : SaveChangesStep::SaveAs;
}

WatchQuestion watchQuestion(const DocumentState& state, bool fileOnDisk, const FileStamp& stampOnDisk)
{
    if (fileOnDisk)
        return state.stamp.recorded() && stampOnDisk != state.stamp ? WatchQuestion::Reload
                                                                    : WatchQuestion::None;
    return !state.vanished && !state.untitled() ? WatchQuestion::Save : WatchQuestion::None;
}

}  // namespace document
