#pragma once
// The highlighters: one class per catalogue row (TSynCppSyn ...), each owning its
// language's attributes with their colours and styles, read from the language's attribute
// file. The editor-facing part (styling Scintilla) lives in SynStyler.h; a highlighter
// only keeps the binding so that freeing it detaches it from the editor.
#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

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
    };

    virtual ~TSynCustomHighlighter();
    TSynCustomHighlighter(const TSynCustomHighlighter&) = delete;
    TSynCustomHighlighter& operator=(const TSynCustomHighlighter&) = delete;

    virtual const char* ClassName() const = 0;
    int LanguageIndex() const { return m_index; }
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

protected:
    explicit TSynCustomHighlighter(int languageIndex);

private:
    int m_index;
    const Lexer& m_lexer;
    std::vector<TSynHighlighterAttributes> m_attributes;
    std::unique_ptr<Binding> m_binding;
};

// The language of catalogue row 0..51 (another index gives row 0).
const Language& languageAt(int index);

// A new highlighter of the catalogue row's class; null for an index outside 0..51.
std::unique_ptr<TSynCustomHighlighter> createHighlighter(int index);

#define NORVANE_HIGHLIGHTER(Class, index)                         \
    class Class final : public TSynCustomHighlighter {            \
    public:                                                       \
        Class() : TSynCustomHighlighter(index) {}                 \
        const char* ClassName() const override { return #Class; } \
    };

NORVANE_HIGHLIGHTER(TSynGeneralSyn, 0)
NORVANE_HIGHLIGHTER(TSynCppSyn, 1)
NORVANE_HIGHLIGHTER(TSynEiffelSyn, 2)
NORVANE_HIGHLIGHTER(TSynFortranSyn, 3)
NORVANE_HIGHLIGHTER(TSynJavaSyn, 4)
NORVANE_HIGHLIGHTER(TSynM3Syn, 5)
NORVANE_HIGHLIGHTER(TSynPasSyn, 6)
NORVANE_HIGHLIGHTER(TSynVBSyn, 7)
NORVANE_HIGHLIGHTER(TSynCobolSyn, 8)
NORVANE_HIGHLIGHTER(TSynCSSyn, 9)
NORVANE_HIGHLIGHTER(TSynCssSyn, 10)
NORVANE_HIGHLIGHTER(TSynHTMLSyn, 11)
NORVANE_HIGHLIGHTER(TSynJScriptSyn, 12)
NORVANE_HIGHLIGHTER(TSynPHPSyn, 13)
NORVANE_HIGHLIGHTER(TSynVBScriptSyn, 14)
NORVANE_HIGHLIGHTER(TSynXMLSyn, 15)
NORVANE_HIGHLIGHTER(TSynVrml97Syn, 16)
NORVANE_HIGHLIGHTER(TSynAWKSyn, 17)
NORVANE_HIGHLIGHTER(TSynBatSyn, 18)
NORVANE_HIGHLIGHTER(TSynKixSyn, 19)
NORVANE_HIGHLIGHTER(TSynPerlSyn, 20)
NORVANE_HIGHLIGHTER(TSynPythonSyn, 21)
NORVANE_HIGHLIGHTER(TSynTclTkSyn, 22)
NORVANE_HIGHLIGHTER(TSynGWScriptSyn, 23)
NORVANE_HIGHLIGHTER(TSynRubySyn, 24)
NORVANE_HIGHLIGHTER(TSynUNIXShellScriptSyn, 25)
NORVANE_HIGHLIGHTER(TSynCACSyn, 26)
NORVANE_HIGHLIGHTER(TSynCacheSyn, 27)
NORVANE_HIGHLIGHTER(TSynFoxproSyn, 28)
NORVANE_HIGHLIGHTER(TSynSQLSyn, 29)
NORVANE_HIGHLIGHTER(TSynSDDSyn, 30)
NORVANE_HIGHLIGHTER(TSynADSP21xxSyn, 31)
NORVANE_HIGHLIGHTER(TSynAsmSyn, 32)
NORVANE_HIGHLIGHTER(TSynHC11Syn, 33)
NORVANE_HIGHLIGHTER(TSynSTSyn, 34)
NORVANE_HIGHLIGHTER(TSynDmlSyn, 35)
NORVANE_HIGHLIGHTER(TSynModelicaSyn, 36)
NORVANE_HIGHLIGHTER(TSynSMLSyn, 37)
NORVANE_HIGHLIGHTER(TSynDfmSyn, 38)
NORVANE_HIGHLIGHTER(TSynIniSyn, 39)
NORVANE_HIGHLIGHTER(TSynInnoSyn, 40)
NORVANE_HIGHLIGHTER(TSynBaanSyn, 41)
NORVANE_HIGHLIGHTER(TSynGalaxySyn, 42)
NORVANE_HIGHLIGHTER(TSynProgressSyn, 43)
NORVANE_HIGHLIGHTER(TSynMsgSyn, 44)
NORVANE_HIGHLIGHTER(TSynIdlSyn, 45)
NORVANE_HIGHLIGHTER(TSynCPMSyn, 46)
NORVANE_HIGHLIGHTER(TSynTeXSyn, 47)
NORVANE_HIGHLIGHTER(TSynHaskellSyn, 48)
NORVANE_HIGHLIGHTER(TSynLDRSyn, 49)
NORVANE_HIGHLIGHTER(TSynDOTSyn, 50)
NORVANE_HIGHLIGHTER(TSynRCSyn, 51)

#undef NORVANE_HIGHLIGHTER

}  // namespace syntax
