#pragma once
// The program's translatable texts: menu captions and message texts, keys 0 to 111.
// Each starts as its English text; a language file may replace it, and "Internal" puts the
// English text back.
#include <QString>

namespace settings {

constexpr int kMessageCount = 112;

// Message keys used by name in the code.
enum Msg : int {
    MsgTB = 14,
    MsgCannotOpen = 37,
    MsgReadOnlyAttr = 66,
    MsgUntitled = 70,
    MsgGB = 71,
    MsgMB = 72,
    MsgKB = 73,
    MsgBytes = 74,
    MsgChangedOutside = 82,
    MsgVanished = 83,
    MsgEncoding = 84,
    MsgSaveChanges = 85,
    MsgAuto = 87,
    MsgSyntax = 88,
    MsgDefault = 89,
    MsgReadOnlyCaption = 94,
};

// The current text of a key (English until a language is applied).
QString msg(int key);
// English text of a key, whatever language is applied.
QString englishMsg(int key);
// True when the key is a message text rather than a menu caption.
bool isMessageText(int key);
void setMsg(int key, const QString& text);
void resetMessages();  // back to English

}  // namespace settings
