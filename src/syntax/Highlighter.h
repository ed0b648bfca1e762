#pragma once
// The highlighter: one class over any language's data, owning the language's attributes
// with their colours and styles, read from the language's attribute file. The catalogue's
// class names (TSynCppSyn ...) are the languages' data (`ClassName`). The editor-facing
// part (styling Scintilla) lives in SynStyler.h; a highlighter only keeps the binding so
// that freeing it detaches it from the editor.
#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

#include "syntax/Catalogue.h"
#include "syntax/Language.h"
#include "syntax/Lexer.h"

namespace syntax {

struct TSynHighlighterAttributes {
    QString Name;  // storage name, the attribute file's section
    TColor Foreground = clNone;
    TColor Background = clNone;
    std::uint8_t Style = Plain;  // FontStyle bits
    // Set when the attribute file gave the value: built-in colours alone adapt to dark palettes.
    bool ForegroundFromFile = false;
    bool BackgroundFromFile = false;
};

class TSynCustomHighlighter {
public:
    // Whatever ties the highlighter to an editor; released before the highlighter goes.
    class Binding {
    public:
        virtual ~Binding() = default;
        // The lexer style at a document position (bytes), styling up to it first; -1 when
        // the binding cannot tell.
        virtual int styleAt(long /*position*/) { return -1; }
    };

    explicit TSynCustomHighlighter(const Language& language);
    ~TSynCustomHighlighter();
    TSynCustomHighlighter(const TSynCustomHighlighter&) = delete;
    TSynCustomHighlighter& operator=(const TSynCustomHighlighter&) = delete;

    const char* ClassName() const { return language().className; }
    int LanguageIndex() const { return language().index; }
    const Language& language() const { return m_lexer.language(); }
    const Lexer& lexer() const { return m_lexer; }

    int AttrCount() const { return int(m_attributes.size()); }
    const TSynHighlighterAttributes& Attribute(int i) const { return m_attributes[std::size_t(i)]; }
    TSynHighlighterAttributes* AttributeByName(QStringView name);  // case-insensitive

    // Reads the attribute file into the attributes (see AttributeFile.cpp). True when every
    // attribute found a non-empty section; the program ignores the answer.
    bool LoadFromFile(const QString& path);

    // Whether a lexer style is one of the language's comment or string kinds (for looking up
    // brackets outside them); styles of embedded languages count by their own language.
    bool IsCommentStyle(int style) const;
    bool IsStringStyle(int style) const;

    void SetBinding(std::unique_ptr<Binding> binding);
    Binding* binding() const { return m_binding.get(); }

private:
    const Lexer& m_lexer;
    std::vector<TSynHighlighterAttributes> m_attributes;
    std::unique_ptr<Binding> m_binding;
};

// A new highlighter for the catalogue row's language; null for an index outside the catalogue.
std::unique_ptr<TSynCustomHighlighter> createHighlighter(int index);

}  // namespace syntax
