// lexdump: writes the reference dump of a sample, the text of each line with its runs
// named by attribute ("{ReservedWord}while{Space} {Symbol}(").
//
//   lexdump FILE...            dump to standard output
//   lexdump --update FILE...   write FILE.dump.new beside each file, to review and rename
//   lexdump --lang N FILE      use catalogue language N instead of the file's extension
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "syntax/Catalogue.h"
#include "syntax/Dump.h"
#include "syntax/Highlighter.h"

int main(int argc, char** argv)
{
    bool update = false;
    int language = -1;
    std::vector<const char*> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--update") == 0)
            update = true;
        else if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc)
            language = std::atoi(argv[++i]);
        else
            files.push_back(argv[i]);
    }
    if (files.empty()) {
        std::fputs("usage: lexdump [--update] [--lang N] FILE...\n", stderr);
        return 2;
    }
    int status = 0;
    for (const char* name : files) {
        QFile file(QString::fromLocal8Bit(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "lexdump: cannot read %s\n", name);
            status = 1;
            continue;
        }
        const QByteArray bytes = file.readAll();
        const int lang =
            language >= 0 ? language : syntax::languageByExtension(syntax::fileExtension(file.fileName()));
        const syntax::Lexer& lexer = syntax::Lexer::of(syntax::languageAt(lang));
        const std::string dump =
            syntax::dumpText(lexer, std::string_view(bytes.constData(), size_t(bytes.size())));
        if (!update) {
            std::fwrite(dump.data(), 1, dump.size(), stdout);
            continue;
        }
        QFile out(file.fileName() + QStringLiteral(".dump.new"));
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(dump.data(), qint64(dump.size())) != qint64(dump.size())) {
            std::fprintf(stderr, "lexdump: cannot write %s.dump.new\n", name);
            status = 1;
        }
    }
    return status;
}
