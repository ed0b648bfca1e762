#pragma once
// The Insert menu: computer and user name, the colour under the mouse pointer, date and
// time, the document's file name, and folder listings.
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

#include "editing/FolderListing.h"

namespace app {
class Commands;
class WindowServices;
}  // namespace app

namespace editing {

// What the commands ask of the system; tests put their own answers in.
struct InsertSources {
    std::function<QString()> computerName;
    std::function<QString()> userName;
    // 0xRRGGBB of the screen pixel under the mouse pointer; nullopt where the screen cannot
    // be read (Wayland does not let a program read it).
    std::function<std::optional<unsigned>()> colourUnderMouse;
    std::function<QDateTime()> now;
    FolderReader readFolder;

    static InsertSources system();
};

class InsertCommands {
public:
    explicit InsertCommands(app::WindowServices& window, InsertSources sources = InsertSources::system())
        : m_window(window), m_sources(std::move(sources))
    {
    }
    void bind(app::Commands& commands);

    void computerName();
    void userName();
    void colourUnderMouse();
    void dateTime();
    void fileName();
    void filePath();
    // By the item's position in the Folder contents submenu: files, folders, both.
    void folderContents(int position);

private:
    app::WindowServices& m_window;
    InsertSources m_sources;
};

}  // namespace editing
