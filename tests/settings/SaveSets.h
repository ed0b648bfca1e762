/*
 * Derives a full Settings record and its lists from a small number, so that a file can be
 * recognised as the work of one id. Different ids give different values in the numbers, names and
 * list entries, and a file mixing two saves would match neither set. Both outputs are reset before
 * they are filled.
 */
#pragma once
// Two complete, different sets of settings, one per saving process of the concurrency test.
#include "settings/SettingsFile.h"

namespace savesets {

inline void fill(int id, settings::Settings& s, settings::Lists& lists)
{
    const QString tag = QString::number(id);
    s = settings::Settings();
    s.wndpos = {400 + id, 10 * id, 20 * id, 500 + id, false};
    s.acceptdrag = id % 2;
    s.statusbar = id % 2;
    s.recent = 10 + id;
    s.language = QStringLiteral("lang") + tag + QStringLiteral(".lng");
    s.tabwidth = 2 + id;
    s.rightedge = 70 + id;
    // Flips option bits from bit 5 upwards, so id 1 changes bit 5 and id 2 bit 6.
    s.options = settings::kDefaultEditorOptions ^ (id << 5);
    s.font.name = QStringLiteral("Font ") + tag;
    s.font.height = -10 - id;
    s.gutter.digitcount = 3 + id;
    s.print.colors = !(id % 2);
    s.printmargins = {1.5 * id, 2.5 * id, 3.5 * id, 4.5 * id};
    s.wrapglyph.copies = id;
    lists = {};
    for (int i = 0; i < 5; ++i) {
        lists.search +=
            QStringLiteral("find") + tag + QStringLiteral("-") + QString::number(i) + QStringLiteral("\r\n");
        lists.replace +=
            QStringLiteral("with") + tag + QStringLiteral("-") + QString::number(i) + QStringLiteral("\r\n");
        lists.recent << QStringLiteral("/home/user/doc") + tag + QStringLiteral("-") + QString::number(i) +
                            QStringLiteral(".txt");
    }
}

}  // namespace savesets
