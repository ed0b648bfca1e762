/*
 * Owns the clipboard, text and insert handlers, gives all three the same window, and passes one
 * command table to each for binding.
 */
#include "editing/EditController.h"

namespace editing {

EditController::EditController(app::WindowServices& window, InsertSources sources, QObject* parent)
    : Controller(window, parent), m_clipboard(window), m_text(window), m_insert(window, std::move(sources))
{
}

void EditController::bindCommands(app::Commands& commands)
{
    m_clipboard.bind(commands);
    m_text.bind(commands);
    m_insert.bind(commands);
}

}  // namespace editing
