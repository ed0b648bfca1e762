/*
 * Holds the texts in two tables: a constant English one and a run-time array that starts as its
 * copy and takes the replacements. The key is the index in both, which a static_assert proves at
 * build time, so no lookup has to search. setMsg and resetMessages change only the run-time array,
 * while englishMsg and isMessageText read only the constant table. The functions that take a key
 * check its range first: reading an unknown key gives a null QString, and writing to one does
 * nothing.
 */
#include "settings/MessageTable.h"

#include <array>

namespace settings {
namespace {

// The kind cannot be told from the text: "Open" is a caption as key 2 and a message as key 135,
// and "Printer setup" is a caption as 97 and a message as 173.
enum Kind { kCaption, kMessage };
struct Entry {
    // Repeats the entry's position in the table, so that keysAreIndices can check the order.
    int key;
    // UTF-8; the functions below decode it with fromUtf8, so a text may go beyond ASCII.
    const char* english;
    Kind kind;
};

// The header fixes the size, so one entry too many does not compile, and one too few leaves a
// zeroed entry at the end, whose key 0 fails the check below. A new text goes at the end with a
// name in OwnMsg, and kMessageCount must then be counted from that name. Placeholders such as %1
// are filled by the caller with arg(), as for key 164, so a translation has to keep them.
constexpr Entry kEnglish[kMessageCount] = {
    {0, "File", kCaption},
    {1, "Exit", kCaption},
    {2, "Open", kCaption},
    {3, "Save", kCaption},
    {4, "Save as...", kCaption},
    {5, "Print preview", kCaption},
    {6, "Print", kCaption},
    {7, "Edit", kCaption},
    {8, "Undo", kCaption},
    {9, "Redo", kCaption},
    {10, "Select all", kCaption},
    {11, "Copy", kCaption},
    {12, "Paste", kCaption},
    {13, "Cut", kCaption},
    {14, "TB", kMessage},
    {15, "Command...", kCaption},
    {16, "Copy add", kCaption},
    {17, "Dublicate selection", kCaption},
    {18, "Replace next", kCaption},
    {19, "Copy all", kCaption},
    {20, "Normal", kCaption},
    {21, "Clear clipboard", kCaption},
    {22, "Selection", kCaption},
    {23, "Color under cursor (RGB)", kCaption},
    {24, "Help", kCaption},
    {25, "About...", kCaption},
    {26, "Swap", kCaption},
    {27, "Clear all", kCaption},
    {28, "Clear", kCaption},
    {29, "Uppercase", kCaption},
    {30, "Convert", kCaption},
    {31, "Lowercase", kCaption},
    {32, "Title case", kCaption},
    {33, "Invert case", kCaption},
    {34, "Sentence case", kCaption},
    {35, "Insert", kCaption},
    {36, "Filename", kCaption},
    {37, "Cannot open file.", kMessage},
    {38, "Open with...", kCaption},
    {39, "Indent", kCaption},
    {40, "Unindent", kCaption},
    {41, "Block", kCaption},
    {42, "Enclose selection", kCaption},
    {43, "Line", kCaption},
    {44, "Time/Date", kCaption},
    {45, "Options", kCaption},
    {46, "Text not found.", kMessage},
    {47, "Revert", kCaption},
    {48, "New", kCaption},
    {49, "Column", kCaption},
    {50, "Search", kCaption},
    {51, "Find mathing brace", kCaption},
    {52, "Properties", kCaption},
    {53, "Font...", kCaption},
    {54, "Language", kCaption},
    {55, "Confirm replace", kMessage},
    {56, "New window", kCaption},
    {57, "Operations", kCaption},
    {58, "Empty window", kCaption},
    {59, "Execute document", kCaption},
    {60, "Internal", kCaption},
    {61, "Recent files", kCaption},
    {62, "Delete non-existent", kCaption},
    {63, "Clear list", kCaption},
    {64, "Filename and path", kCaption},
    {65, "Replace previous", kCaption},
    {66, "File has \"read-only\" attribute.\r\nSave changes to file?", kMessage},
    {67, "Find...", kCaption},
    {68, "Find next", kCaption},
    {69, "Replace this occurence of \"%s\"?", kMessage},
    {70, "Untitled", kMessage},
    {71, "GB", kMessage},
    {72, "MB", kMessage},
    {73, "KB", kMessage},
    {74, "Byte(s)", kMessage},
    {75, "Yes", kMessage},
    {76, "No", kMessage},
    {77, "Cancel", kMessage},
    {78, "Yes to all", kMessage},
    {79, "Find previous", kCaption},
    {80, "Replace...", kCaption},
    {81, "Go to...", kCaption},
    {82, "Current file has changed in other program.\r\nReopen the file?", kMessage},
    {83, "File is no more exists.\r\nSave the file?", kMessage},
    {84, "Encoding", kCaption},
    {85, "File has changed.\r\nSave the file?", kMessage},
    {86, "Settings", kCaption},
    {87, "Auto", kCaption},
    {88, "Syntax", kCaption},
    {89, "Default", kCaption},
    {90, "Quote selection", kCaption},
    {91, "Dequote selection", kCaption},
    {92, "Select to matching brace", kCaption},
    {93, "Read only", kCaption},
    {94, "read only", kMessage},
    {95, "Open in Explorer", kCaption},
    {96, "Page setup", kCaption},
    {97, "Printer setup", kCaption},
    {98, "Data", kCaption},
    {99, "Computer name", kCaption},
    {100, "User name", kCaption},
    {101, "Copy filepath", kCaption},
    {102, "Encoding identifier", kCaption},
    {103, "Associations", kCaption},
    {104, "Word wrap", kCaption},
    {105, "Open all", kCaption},
    {106, "Files", kCaption},
    {107, "Folder contents", kCaption},
    {108, "Files", kCaption},
    {109, "Folders", kCaption},
    {110, "Folders and files", kCaption},
    {111, "Please specify a directory", kMessage},
    {112, "Cannot save file.", kMessage},
    {113, "Not enough memory to hold the file.", kMessage},
    {114, "The file cannot be shown exactly in %1.", kMessage},
    {115, "Saving it will not give back the same bytes.", kMessage},
    {116, "A save of this file was interrupted. Its earlier contents were kept in", kMessage},
    {117, "Restore the earlier contents?", kMessage},
    {118, "Cannot restore the file.", kMessage},
    {119, "%1 character(s) cannot be written in %2 and will be replaced.", kMessage},
    {120, "Save anyway?", kMessage},
    {121, "%1 already exists.", kMessage},
    {122, "Do you want to replace it?", kMessage},
    {123, "The last byte of the file is a lone byte of UTF-16.", kMessage},
    {124, "1 byte sequence is not valid %1.", kMessage},
    {125, "%1 byte sequences are not valid %2.", kMessage},
    {126, "Some characters would be written back in %1 as other bytes.", kMessage},
    {127, "It is a named pipe, not a regular file.", kMessage},
    {128, "It is a device, not a regular file.", kMessage},
    {129, "It is a socket, not a regular file.", kMessage},
    {130, "It is not a regular file.", kMessage},
    {131, "Another program is writing this file at the moment.", kMessage},
    {132, "The name is a link in a shared folder, made by another user; it is not followed.", kMessage},
    {133, "No backup copy of the file could be kept: %1", kMessage},
    {134, "Save as", kMessage},
    {135, "Open", kMessage},
    {136, "Encoding:", kMessage},
    {137, "Properties", kMessage},
    {138, "Name:", kMessage},
    {139, "Folder:", kMessage},
    {140, "Size:", kMessage},
    {141, "%1 bytes", kMessage},
    {142, "Modified:", kMessage},
    {143, "Owner:", kMessage},
    {144, "Permissions:", kMessage},
    {145, "The regular expression is not valid.", kMessage},
    {146, "%1 (at character %2)", kMessage},
    {147, "Replacing...", kMessage},
    {148, "Searching...", kMessage},
    {149, "%1 is a desktop launcher and will start the program it names.", kMessage},
    {150, "Run it?", kMessage},
    {151, "The launcher %1 could not be started.", kMessage},
    {152, "%1 could not be started.", kMessage},
    {153, "No application is set to open %1.", kMessage},
    {154, "No file manager is available to show %1.", kMessage},
    {155, "The command has an unclosed quotation mark.", kMessage},
    {156, "The file associations could not be saved.", kMessage},
    {157, "The desktop knows %1 files as %2, which is not text, so they cannot be opened here by default.",
     kMessage},
    {158, "moves together with %1", kMessage},
    {159, "Open with", kMessage},
    {160, "Open %1 with:", kMessage},
    {161, "or a command; the file is added at its end", kMessage},
    {162, "Run a command", kMessage},
    {163, "Type a command to start; it runs in the document's folder.", kMessage},
    {164, "Unable to write to %1", kMessage},
    {165, "Font", kMessage},
    {166, "Current", kMessage},
    {167, "Color:", kMessage},
    {168, "The printer could not be started.", kMessage},
    {169, "The printer did not take another page.", kMessage},
    {170, "The printer did not finish the job.", kMessage},
    {171, "The printer reported an error.", kMessage},
    {172, "Page: %1/%2", kMessage},
    {173, "Printer setup", kMessage},
    {174, "Printing...", kMessage},
    {175, "Printing page %1 of %2...", kMessage},
    {176, "The document could not be printed.", kMessage},
    {177, "OK", kMessage},
};

// Runs at compile time. If entries 5 and 6 changed places, kEnglish[5].key would be 6 and the
// build would stop.
constexpr bool keysAreIndices()
{
    for (int i = 0; i < kMessageCount; ++i)
        if (kEnglish[i].key != i) return false;
    return true;
}
// msg and its companions index by key without comparing it, so a gap or a swap would show the
// wrong text at run time.
static_assert(keysAreIndices(), "the English table lists every key once, in order");

// The run-time texts, handed out by reference so that setMsg can write into them. Being a local
// static, the array is built on the first call, so it is ready even when another file's static
// initialiser asks for a text.
std::array<QString, kMessageCount>& current()
{
    static std::array<QString, kMessageCount> texts = [] {
        std::array<QString, kMessageCount> t;
        for (const Entry& e : kEnglish) t[e.key] = QString::fromUtf8(e.english);
        return t;
    }();
    return texts;
}

// Keys arrive as plain int and operator[] checks nothing, so each access by a caller's key passes
// here first. With MsgOk = 177 the count is 178: keys 0 to 177 pass, -1 and 178 do not.
bool valid(int key)
{
    return key >= 0 && key < kMessageCount;
}

}  // namespace

// Returns a copy: a text fetched before setMsg or resetMessages stays as it was, and whoever shows
// it has to fetch it again after a language change.
QString msg(int key)
{
    return valid(key) ? current()[key] : QString();
}

// Decoded anew from the constant table on each call, so setMsg has no effect on it.
QString englishMsg(int key)
{
    return valid(key) ? QString::fromUtf8(kEnglish[key].english) : QString();
}

// An unknown key gives false too, so false alone does not prove that the key is a menu caption.
bool isMessageText(int key)
{
    return valid(key) && kEnglish[key].kind == kMessage;
}

// The text is stored as given: an empty one replaces the entry and does not bring the English
// back. An unknown key, for example from a longer language file, is ignored.
void setMsg(int key, const QString& text)
{
    if (valid(key)) current()[key] = text;
}

// Covers all keys, the program's own from 112 on included. Applying a second language without this
// call would leave the first one's texts wherever the second has none.
void resetMessages()
{
    for (const Entry& e : kEnglish) current()[e.key] = QString::fromUtf8(e.english);
}

}  // namespace settings
