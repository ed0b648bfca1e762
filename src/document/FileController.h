#pragma once
// The document's life: New, Open, Revert, Save, Save as, reopening in another encoding,
// Properties, the save-changes question and the watch over the file on disk.
#include <optional>
#include <string>

#include "app/services/Controller.h"
#include "app/services/WindowServices.h"

namespace document {

class FileController : public app::Controller, public app::DocumentActions {
    Q_OBJECT
public:
    explicit FileController(app::WindowServices& window, QObject* parent = nullptr);
    void bindCommands(app::Commands& commands) override;

    // DocumentActions
    void openFile(const QString& path, int filterIndex = 1) override;
    bool askSaveChanges() override;
    void newDocument() override;  // File > New: the question, then an empty untitled document

    // Reads the file into the editor: code empty = detect the encoding. A failure leaves an
    // empty untitled document and says why.
    void open(const QString& name, std::optional<int> code, int filterIndex);
    // Writes the document (asking first about a read-only file); false when nothing was
    // written.
    bool save(const QString& name, int code, int filterIndex);
    // The Save As dialog, then save; false when cancelled.
    bool saveAs();
    void revert();
    void reopenInEncoding(int position);  // File > Encoding: 0 = Auto, then the codes
    void insertEncodingName();            // Insert > Encoding identifier
    void showProperties();

    // One run of the change watch: the file changed or vanished behind our back.
    void watchFile();

    // The charset that stands for "Ansi": the locale's codeset (tests set others).
    void setAnsiCharset(std::string charset) { m_ansiCharset = std::move(charset); }

signals:
    // After each load or save of a name, succeeded or not: the document's language may change.
    void fileNameSettled(const QString& path, int filterIndex, bool succeeded);

private:
    bool read(const QString& path, std::optional<int> code, QString* error);
    // Offers the copy an interrupted save left; true when the file got it back.
    bool offerRestore(const QString& path, const QString& backup);
    bool write(const QString& path, int code, QString* error, bool* declined);
    bool writeFile(const QString& path, int code, int filterIndex);
    QString fullPath(const QString& name) const;
    void showSize();

    std::string m_ansiCharset;
};

}  // namespace document
