#include "settings/FontDialog.h"

#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "settings/MessageTable.h"

namespace settings {
namespace {

// The sixteen colours of the classic font dialog, as 0x00BBGGRR.
struct Named {
    const char* name;
    platform::TColor color;
};
constexpr Named kColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x000080},  {"Green", 0x008000}, {"Olive", 0x008080},
    {"Navy", 0x800000},   {"Purple", 0x800080},  {"Teal", 0x808000},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},     {"Lime", 0x00FF00},  {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},  {"White", 0xFFFFFF},
};

QIcon swatch(const QColor& c)
{
    QPixmap pm(16, 12);
    pm.fill(c);
    return QIcon(pm);
}

// The face the dialog starts on: the one the editor draws with, when the dialog lists it
// (fixed-pitch faces only); else the system's fixed face, else the first fixed face.
QString shownFamily(const QFont& font)
{
    const QString drawn = QFontInfo(font).family();
    if (QFontDatabase::isFixedPitch(drawn)) return drawn;
    const QString system = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
    if (QFontDatabase::isFixedPitch(system)) return system;
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(family) && !QFontDatabase::isPrivateFamily(family)) return family;
    return drawn;
}

// The family's own name for the font's weight and slant ("Book", "Oblique" ...): the dialog
// selects a style by that name and falls back to its first entry, which may be any.
QString styleNameFor(const QString& family, const QFont& font)
{
    const int wanted = font.bold() ? QFont::Bold : QFont::Normal;
    QString best;
    int bestDistance = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(family)) {
        // QFontDatabase::italic() is false for an oblique face; the face's own font knows.
        const QFont face = QFontDatabase::font(family, style, 10);
        if ((face.style() != QFont::StyleNormal) != font.italic()) continue;
        const int distance = std::abs(face.weight() - wanted);
        if (distance < bestDistance) {
            best = style;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

platform::TFont fontFromChoice(const QFont& chosen, platform::TColor color, const platform::TFont& current)
{
    platform::TFont t = current;
    t.Name = chosen.family();
    const double points = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : chosen.pixelSize() * 72.0 / 96.0;
    t.SetSize(int(std::lround(points)));
    t.Pitch = 2;  // only fixed-pitch faces are offered
    t.Style = (chosen.bold() ? 1 : 0) | (chosen.italic() ? 2 : 0) | (chosen.underline() ? 4 : 0) |
              (chosen.strikeOut() ? 8 : 0);
    t.Color = color;
    return t;
}

std::optional<platform::TFont> chooseFixedFont(QWidget* parent, const platform::TFont& current, bool printers)
{
    Q_UNUSED(printers);
    QDialog dialog(parent);
    dialog.setWindowTitle(msg(MsgFontTitle));
    auto* fonts = new QFontDialog(&dialog);
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog |
                      QFontDialog::MonospacedFonts);
    // What the editor draws with (the installed face that stands in for a missing one), in
    // that face's own style name.
    QFont start = current.ToQFont();
    start.setFamily(shownFamily(start));
    start.setPointSize(std::max(1, current.Size));
    start.setStyleName(styleNameFor(start.family(), start));
    fonts->setCurrentFont(start);
    const QFont shown = fonts->currentFont();

    auto* colors = new QComboBox(&dialog);
    const QPalette& pal = dialog.palette();
    bool found = false;
    for (const Named& n : kColors) {
        colors->addItem(swatch(platform::ResolveColor(n.color, pal)), QString::fromLatin1(n.name), n.color);
        if (n.color == current.Color) {
            colors->setCurrentIndex(colors->count() - 1);
            found = true;
        }
    }
    if (!found) {
        // A system or custom colour keeps its place at the top of the list.
        colors->insertItem(0, swatch(platform::ResolveColor(current.Color, pal)), msg(MsgCurrentColor),
                           current.Color);
        colors->setCurrentIndex(0);
    }
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(new QLabel(msg(MsgColorLabel), &dialog));
    colorRow->addWidget(colors, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(msg(MsgOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(msg(MsgCancel));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
    const int shownColor = colors->currentIndex();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // OK with nothing touched keeps the font exactly, also where the dialog cannot show it
    // (a face it does not list, a pixel height between two point sizes).
    if (fonts->currentFont() == shown && colors->currentIndex() == shownColor) return current;
    return fontFromChoice(fonts->currentFont(), colors->currentData().toInt(), current);
}

}  // namespace settings
