#include "settings/FontDialog.h"

#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <cmath>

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
    dialog.setWindowTitle(QStringLiteral("Font"));
    auto* fonts = new QFontDialog(&dialog);
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog |
                      QFontDialog::MonospacedFonts);
    QFont start = current.ToQFont();
    start.setPointSize(std::max(1, current.Size));
    fonts->setCurrentFont(start);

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
        colors->insertItem(0, swatch(platform::ResolveColor(current.Color, pal)), QStringLiteral("Current"),
                           current.Color);
        colors->setCurrentIndex(0);
    }
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(new QLabel(QStringLiteral("Color:"), &dialog));
    colorRow->addWidget(colors, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return fontFromChoice(fonts->currentFont(), colors->currentData().toInt(), current);
}

}  // namespace settings
