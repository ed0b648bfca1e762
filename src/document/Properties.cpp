// File > Properties: the file manager's property sheet, or our own small one where no
// file manager answers on the session bus.
#include "document/Properties.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "document/codec/Encoding.h"
#include "settings/MessageTable.h"

namespace document {
namespace {

// Nine characters as ls prints them, without the leading file type: mode 0640 gives rw-r-----.
QString permissionText(QFile::Permissions p)
{
    auto bits = [p](QFile::Permission r, QFile::Permission w, QFile::Permission x) {
        return QString(p & r ? u'r' : u'-') + QString(p & w ? u'w' : u'-') + QString(p & x ? u'x' : u'-');
    };
    return bits(QFile::ReadOwner, QFile::WriteOwner, QFile::ExeOwner) +
           bits(QFile::ReadGroup, QFile::WriteGroup, QFile::ExeGroup) +
           bits(QFile::ReadOther, QFile::WriteOther, QFile::ExeOther);
}

void showOwnProperties(QWidget* parent, const QString& path, int code)
{
    const QFileInfo info(path);
    auto* dialog = new QDialog(parent);
    // No pointer to the sheet is kept, so closing it must free it; if the parent goes first, it
    // takes the sheet along.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(settings::msg(settings::MsgPropertiesTitle));
    auto* form = new QFormLayout;
    const QLocale locale;
    auto add = [&](int label, const QString& value) {
        auto* field = new QLabel(value, dialog);
        field->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The form has no parent until it is added to the dialog's layout below; the value labels
        // belong to the dialog from the start.
        form->addRow(settings::msg(label), field);
    };
    using namespace settings;
    add(MsgNameLabel, info.fileName());
    add(MsgFolderLabel, QDir::toNativeSeparators(info.absolutePath()));
    add(MsgSizeLabel, msg(MsgByteCount).arg(locale.toString(info.size())));
    add(MsgModifiedLabel, locale.toString(info.lastModified(), QLocale::LongFormat));
    add(MsgOwnerLabel, info.owner() + u':' + info.group());
    add(MsgPermissionsLabel, permissionText(info.permissions()));
    add(MsgEncodingLabel, document::codec::encodingName(code));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(settings::msg(settings::MsgOk));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    dialog->show();  // the command does not wait for the sheet
}

}  // namespace

// Asks the file manager over D-Bus without waiting and falls back to our own sheet when there is
// no session bus or the call fails. The code is needed only for the fallback, which shows the
// encoding.
void showFileProperties(QWidget& parent, const QString& path, int code)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItemProperties"));
    // The D-Bus method takes a list of URIs, not paths, and a startup id, so even a single file
    // travels as a list of one.
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        showOwnProperties(&parent, path, code);
        return;
    }
    // Waiting for the answer here would freeze the window for up to the 5000 ms limit. The watcher
    // is a child of the parent window, which is also the connection's context: once the window is
    // gone the handler no longer runs, so its captured pointer is not used after that.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000), &parent);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &parent,
                     [parent = &parent, path, code](QDBusPendingCallWatcher* w) {
                         // A timeout, an absent service and an unknown method all arrive as an
                         // error. A successful reply carries nothing we need.
                         if (QDBusPendingReply<>(*w).isError()) showOwnProperties(parent, path, code);
                         // Deleted later because the watcher is still emitting the signal that
                         // runs this handler.
                         w->deleteLater();
                     });
}

}  // namespace document
