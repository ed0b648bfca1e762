#pragma once
// The program's translatable texts: menu captions and message texts, keys 0 to 111, and the
// program's own texts after them.
// Each starts as its English text; a language file may replace it, and "Internal" puts the
// English text back.
#include <QString>

namespace settings {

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
    MsgYes = 75,
    MsgNo = 76,
    MsgCancel = 77,
    MsgChangedOutside = 82,
    MsgVanished = 83,
    MsgEncoding = 84,
    MsgSaveChanges = 85,
    MsgAuto = 87,
    MsgSyntax = 88,
    MsgDefault = 89,
    MsgReadOnlyCaption = 94,
};

// The program's own texts beyond those: messages, reasons and its own small dialogs, numbered
// on from 112 so that language files keep the numbers above. None of them turns "\n" into a
// line break; a message of two lines is two keys.
enum OwnMsg : int {
    MsgCannotSave = 112,
    MsgNoMemory = 113,
    MsgLossyOpen = 114,
    MsgLossyOpenDetail = 115,
    MsgInterruptedSave = 116,
    MsgRestoreQuestion = 117,
    MsgCannotRestore = 118,
    MsgLossySave = 119,
    MsgSaveAnyway = 120,
    MsgAlreadyExists = 121,
    MsgReplaceIt = 122,
    MsgLoneByte = 123,
    MsgOneInvalidSequence = 124,
    MsgInvalidSequences = 125,
    MsgRoundTripDiffers = 126,
    MsgNamedPipe = 127,
    MsgDevice = 128,
    MsgSocket = 129,
    MsgNotRegular = 130,
    MsgBeingWritten = 131,
    MsgForeignLink = 132,
    MsgNoBackup = 133,
    MsgSaveAsTitle = 134,
    MsgOpenTitle = 135,
    MsgEncodingLabel = 136,
    MsgPropertiesTitle = 137,
    MsgNameLabel = 138,
    MsgFolderLabel = 139,
    MsgSizeLabel = 140,
    MsgByteCount = 141,
    MsgModifiedLabel = 142,
    MsgOwnerLabel = 143,
    MsgPermissionsLabel = 144,
    MsgBadRegex = 145,
    MsgRegexErrorAt = 146,
    MsgReplacing = 147,
    MsgSearching = 148,
    MsgLauncherQuestion = 149,
    MsgRunIt = 150,
    MsgLauncherFailed = 151,
    MsgCannotStart = 152,
    MsgNoApplication = 153,
    MsgNoFileManager = 154,
    MsgUnclosedQuote = 155,
    MsgAssociationsNotSaved = 156,
    MsgNotTextType = 157,
    MsgMovesWith = 158,
    MsgOpenWithTitle = 159,
    MsgOpenFileWith = 160,
    MsgCustomCommand = 161,
    MsgRunTitle = 162,
    MsgRunHint = 163,
    MsgUnableToWrite = 164,
    MsgFontTitle = 165,
    MsgCurrentColor = 166,
    MsgColorLabel = 167,
    MsgPrinterNotStarted = 168,
    MsgPrinterNoPage = 169,
    MsgPrinterUnfinished = 170,
    MsgPrinterError = 171,
    MsgPageOf = 172,
    MsgPrinterSetupTitle = 173,
    MsgPrinting = 174,
    MsgPrintingPage = 175,
    MsgNotPrinted = 176,
    MsgOk = 177,
};

constexpr int kFirstOwnKey = MsgCannotSave;
constexpr int kMessageCount = MsgOk + 1;  // keys 0 to kMessageCount - 1, no gaps

// The current text of a key (English until a language is applied).
QString msg(int key);
// English text of a key, whatever language is applied.
QString englishMsg(int key);
// True when the key is a message text rather than a menu caption.
bool isMessageText(int key);
void setMsg(int key, const QString& text);
void resetMessages();  // back to English

}  // namespace settings
