// The language of each catalogue row. Each name is defined by one file of lexers/.
#include "syntax/Catalogue.h"
#include "syntax/Highlighter.h"

namespace syntax {

namespace lexers {
// The extern matters: a const object at namespace scope is otherwise private to its own source
// file, and the table below could not link to it.
extern const Language General, Cpp, Eiffel, Fortran, Java, Modula3, Pascal, VisualBasic, Cobol, CSharp, Css,
    Html, JScript, Php, VBScript, Xml, Vrml97, Awk, Batch, Kixtart, Perl, Python, TclTk, GWScript, Ruby,
    UnixShell, Clipper, Cache, Foxpro, Sql, SemantaDD, Dsp, X86Asm, Hc11, StructuredText, Gembase, Modelica,
    StandardML, BorlandForm, Ini, InnoSetup, Baan, Galaxy, Progress, Msg, CorbaIdl, CpmReport, TeX, Haskell,
    LDraw, Dot, Resource;
}  // namespace lexers

const Language& languageAt(int index)
{
    using namespace lexers;
    // Position is the language's index, so a new entry must go where its catalogue row is. A
    // surplus entry fails to compile, but a forgotten one leaves a null pointer at the end, which
    // the return below would dereference.
    static const Language* const table[kLanguageCount] = {
        &General,     &Cpp,      &Eiffel,     &Fortran,     &Java,      &Modula3,   &Pascal,
        &VisualBasic, &Cobol,    &CSharp,     &Css,         &Html,      &JScript,   &Php,
        &VBScript,    &Xml,      &Vrml97,     &Awk,         &Batch,     &Kixtart,   &Perl,
        &Python,      &TclTk,    &GWScript,   &Ruby,        &UnixShell, &Clipper,   &Cache,
        &Foxpro,      &Sql,      &SemantaDD,  &Dsp,         &X86Asm,    &Hc11,      &StructuredText,
        &Gembase,     &Modelica, &StandardML, &BorlandForm, &Ini,       &InnoSetup, &Baan,
        &Galaxy,      &Progress, &Msg,        &CorbaIdl,    &CpmReport, &TeX,       &Haskell,
        &LDraw,       &Dot,      &Resource,
    };
    // An index out of range, kNoLanguage (-1) included, gives entry 0, General.
    return *table[index >= 0 && index < kLanguageCount ? index : 0];
}

}  // namespace syntax
