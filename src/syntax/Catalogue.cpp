#include "syntax/Catalogue.h"

#include <QHash>

namespace syntax {

const std::array<const char*, kLanguageCount> SynFilters = {
    "All files (*.*)|*.*",
    "|C/C++ files "
    "(*.c;*.cpp;*.cc;*.h;*.hpp;*.hh;*.cxx;*.hxx;*.cu)|*.c;*.cpp;*.cc;*.h;*.hpp;*.hh;*.cxx;*.hxx;*.cu",
    "|Eiffel (*.e;*.ace)|*.e;*.ace",
    "|Fortran files (*.for)|*.for",
    "|Java files (*.java)|*.java",
    "|Modula-3 files (*.m3)|*.m3",
    "|Pascal files (*.pas;*.pp;*.dpr;*.dpk;*.inc)|*.pas;*.pp;*.dpr;*.dpk;*.inc",
    "|Visual Basic files (*.bas)|*.bas",
    "|COBOL files (*.cbl;*.cob)|*.cbl;*.cob",
    "|C# files (*.cs)|*.cs",
    "|Cascading Stylesheets (*.css)|*.css",
    "|HTML Documents (*.htm;*.html)|*.htm;*.html",
    "|Javascript files (*.js)|*.js",
    "|PHP files (*.php;*.php3;*.phtml;*.inc)|*.php;*.php3;*.phtml;*.inc",
    "|VBScript files (*.vbs)|*.vbs",
    "|XML files (*.xml;*.xsd;*.xsl;*.xslt;*.dtd)|*.xml;*.xsd;*.xsl;*.xslt;*.dtd",
    "|Vrml97/X3D World (*.wrl;*.wrml;*.vrl;*.vrml;*.x3d)|*.wrl;*.wrml;*.vrl;*.vrml;*.x3d",
    "|AWK Scripts (*.awk)|*.awk",
    "|MS-DOS Batch files (*.bat;*.cmd)|*.bat;*.cmd",
    "|KiXtart Scripts (*.kix)|*.kix",
    "|Perl files (*.pl;*.pm;*.cgi)|*.pl;*.pm;*.cgi",
    "|Python files (*.py)|*.py",
    "|Tcl/Tk files (*.tcl)|*.tcl",
    "|GW-TEL Scripts (*.gws)|*.gws",
    "|Ruby files (*.rb;*.rbw)|*.rb;*.rbw",
    "|UNIX Shell Scripts (*.sh)|*.sh",
    "|CA-Clipper files (*.prg;*.ch;*.inc)|*.prg;*.ch;*.inc",
    "|Cache files (*.mac;*.inc;*.int)|*.mac;*.inc;*.int",
    "|Foxpro files (*.prg)|*.prg",
    "|SQL files (*.sql)|*.sql",
    "|Semanta DD files (*.sdd)|*.sdd",
    "|DSP files (*.dsp;*.inc)|*.dsp;*.inc",
    "|x86 Assembly files (*.asm)|*.asm",
    "|68HC11 Assembler files (*.hc11;*.asm;*.asc)|*.hc11;*.asm;*.asc",
    "|Structured Text files (*.st)|*.st",
    "|GEMBASE files (*.dml;*.gem)|*.dml;*.gem",
    "|Modelica files (*.mo)|*.mo",
    "|Standard ML files (*.sml)|*.sml",
    "|Borland Form files (*.dfm;*.xfm)|*.dfm;*.xfm",
    "|INI files (*.ini)|*.ini",
    "|Inno Setup Scripts (*.iss)|*.iss",
    "|Baan 4GL files (*.cln)|*.cln",
    "|Galaxy files (*.gtv;*.galrep;*.txt)|*.gtv;*.galrep;*.txt",
    "|Progress files (*.w;*.p;*.i)|*.w;*.p;*.i",
    "|Msg files (*.msg)|*.msg",
    "|CORBA IDL files (*.idl)|*.idl",
    "|CPM Reports (*.rdf;*.rif;*.rmf;*.rxf)|*.rdf;*.rif;*.rmf;*.rxf",
    "|TeX files (*.tex)|*.tex",
    "|Haskell files (*.hs;*.lhs)|*.hs;*.lhs",
    "|LEGO LDraw files (*.ldr)|*.ldr",
    "|DOT Graph Drawing Description (*.dot)|*.dot",
    "|Resource files (*.rc)|*.rc",
};

const std::array<const char*, 92> AssocExts = {
    ".ace", ".asc",  ".asm",  ".awk", ".bas",    ".bat", ".c",   ".cbl",  ".cc",  ".cgi",  ".ch",   ".cln",
    ".cmd", ".cob",  ".cpp",  ".cs",  ".css",    ".cu",  ".cxx", ".dfm",  ".dml", ".dot",  ".dpk",  ".dpr",
    ".dsp", ".dtd",  ".e",    ".for", ".galrep", ".gem", ".gtv", ".gws",  ".h",   ".hc11", ".hh",   ".hpp",
    ".hs",  ".htm",  ".html", ".hxx", ".i",      ".idl", ".inc", ".ini",  ".int", ".iss",  ".java", ".js",
    ".kix", ".ldr",  ".lhs",  ".m3",  ".mac",    ".mo",  ".msg", ".p",    ".pas", ".php",  ".php3", ".phtml",
    ".pl",  ".pm",   ".pp",   ".prg", ".py",     ".rb",  ".rbw", ".rc",   ".rdf", ".rif",  ".rmf",  ".rxf",
    ".sdd", ".sh",   ".sml",  ".sql", ".st",     ".tcl", ".tex", ".txt",  ".vbs", ".vrl",  ".vrml", ".w",
    ".wrl", ".wrml", ".x3d",  ".xfm", ".xml",    ".xsd", ".xsl", ".xslt",
};

namespace {

// Extensions are each listed under one language only: ".inc" goes to Pascal, ".prg" to
// Foxpro, ".asm" to x86 Assembly, and ".txt" (only in Galaxy's filter) to none at all.
constexpr CatalogueRow kRows[kLanguageCount] = {
    {0, "Default", "TSynGeneralSyn", "syn/default.ini", ""},
    {1, "C/C++", "TSynCppSyn", "syn/cpp.ini", ".c .h .cc .hh .cu .cpp .hpp .cxx .hxx"},
    {2, "Eiffel", "TSynEiffelSyn", "syn/eiffel.ini", ".e .ace"},
    {3, "Fortran", "TSynFortranSyn", "syn/fortran.ini", ".for"},
    {4, "Java", "TSynJavaSyn", "syn/java.ini", ".java"},
    {5, "Modula-3", "TSynM3Syn", "syn/modula.ini", ".m3"},
    {6, "Pascal", "TSynPasSyn", "syn/pascal.ini", ".pas .pp .dpr .dpk .inc"},
    {7, "Visual Basic", "TSynVBSyn", "syn/vbasic.ini", ".bas"},
    {8, "COBOL", "TSynCobolSyn", "syn/cobol.ini", ".cbl .cob"},
    {9, "C#", "TSynCSSyn", "syn/cs.ini", ".cs"},
    {10, "Cascading Stylesheets", "TSynCssSyn", "syn/css.ini", ".css"},
    {11, "HTML Document", "TSynHTMLSyn", "syn/html.ini", ".htm .html"},
    {12, "Javascript", "TSynJScriptSyn", "syn/jscript.ini", ".js"},
    {13, "PHP", "TSynPHPSyn", "syn/php.ini", ".php .php3 .phtml"},
    {14, "VBScript", "TSynVBScriptSyn", "syn/vbscript.ini", ".vbs"},
    {15, "XML", "TSynXMLSyn", "syn/xml.ini", ".xml .xsd .xsl .xslt .dtd"},
    {16, "Vrml97/X3D World", "TSynVrml97Syn", "syn/vrml.ini", ".wrl .wrml .vrl .vrml .x3d"},
    {17, "AWK Script", "TSynAWKSyn", "syn/awk.ini", ".awk"},
    {18, "MS-DOS Batch", "TSynBatSyn", "syn/bat.ini", ".bat .cmd"},
    {19, "KiXtart Script", "TSynKixSyn", "syn/kixtart.ini", ".kix"},
    {20, "Perl", "TSynPerlSyn", "syn/perl.ini", ".pl .pm .cgi"},
    {21, "Python", "TSynPythonSyn", "syn/python.ini", ".py"},
    {22, "Tcl/Tk", "TSynTclTkSyn", "syn/tcltk.ini", ".tcl"},
    {23, "GW-TEL Script", "TSynGWScriptSyn", "syn/gwtel.ini", ".gws"},
    {24, "Ruby", "TSynRubySyn", "syn/ruby.ini", ".rb .rbw"},
    {25, "UNIX Shell Script", "TSynUNIXShellScriptSyn", "syn/ushell.ini", ".sh"},
    {26, "CA-Clipper", "TSynCACSyn", "syn/caclpr.ini", ".ch"},
    {27, "Cache", "TSynCacheSyn", "syn/cache.ini", ".mac .int"},
    {28, "Foxpro", "TSynFoxproSyn", "syn/foxpro.ini", ".prg"},
    {29, "SQL", "TSynSQLSyn", "syn/sql.ini", ".sql"},
    {30, "Semanta DD", "TSynSDDSyn", "syn/sdd.ini", ".sdd"},
    {31, "DSP", "TSynADSP21xxSyn", "syn/dsp.ini", ".dsp"},
    {32, "x86 Assembly", "TSynAsmSyn", "syn/asm.ini", ".asm"},
    {33, "68HC11 Assembler", "TSynHC11Syn", "syn/hc11asm.ini", ".hc11 .asc"},
    {34, "Structured Text", "TSynSTSyn", "syn/stext.ini", ".st"},
    {35, "GEMBASE", "TSynDmlSyn", "syn/gembase.ini", ".dml .gem"},
    {36, "Modelica", "TSynModelicaSyn", "syn/modelic.ini", ".mo"},
    {37, "Standard ML", "TSynSMLSyn", "syn/sml.ini", ".sml"},
    {38, "Borland Form", "TSynDfmSyn", "syn/dfm.ini", ".dfm .xfm"},
    {39, "INI", "TSynIniSyn", "syn/ini.ini", ".ini"},
    {40, "Inno Setup Script", "TSynInnoSyn", "syn/inno.ini", ".iss"},
    {41, "Baan 4GL", "TSynBaanSyn", "syn/baan.ini", ".cln"},
    {42, "Galaxy", "TSynGalaxySyn", "syn/galaxy.ini", ".gtv .galrep"},
    {43, "Progress", "TSynProgressSyn", "syn/progress.ini", ".w .p .i"},
    {44, "Msg", "TSynMsgSyn", "syn/msg.ini", ".msg"},
    {45, "CORBA IDL", "TSynIdlSyn", "syn/corba.ini", ".idl"},
    {46, "CPM Report", "TSynCPMSyn", "syn/cpmrep.ini", ".rdf .rif .rmf .rxf"},
    {47, "TeX", "TSynTeXSyn", "syn/tex.ini", ".tex"},
    {48, "Haskell", "TSynHaskellSyn", "syn/haskell.ini", ".hs .lhs"},
    {49, "LEGO LDraw", "TSynLDRSyn", "syn/legoldr.ini", ".ldr"},
    {50, "DOT Graph Drawing Description", "TSynDOTSyn", "syn/dotgraph.ini", ".dot"},
    {51, "Resource", "TSynRCSyn", "syn/res.ini", ".rc"},
};

QHash<QString, int> buildExtensionMap()
{
    QHash<QString, int> map;
    for (const CatalogueRow& row : kRows) {
        const QString list = QString::fromLatin1(row.extensions.data(), row.extensions.size());
        for (const QString& ext : list.split(u' ', Qt::SkipEmptyParts)) map.insert(ext, row.index);
    }
    return map;
}

}  // namespace

const CatalogueRow& catalogueRow(int index)
{
    return index >= 0 && index < kLanguageCount ? kRows[index] : kRows[0];
}

QString dialogFilterText()
{
    QString text;
    for (const char* entry : SynFilters) text += QLatin1String(entry);
    return text;
}

int languageByExtension(QStringView ext)
{
    static const QHash<QString, int> map = buildExtensionMap();
    // Full Unicode lower-casing: the Kelvin sign in ".\u212Aix" reads as ".kix".
    return map.value(ext.toString().toLower(), 0);
}

QStringList filterExtensions(int language)
{
    if (language < 0 || language >= kLanguageCount) return {};
    const QString entry = QLatin1String(SynFilters[language]);
    QStringList exts = entry.mid(entry.lastIndexOf(u'|') + 1).split(u';', Qt::SkipEmptyParts);
    for (QString& ext : exts) ext.remove(u'*');
    return exts;
}

QString fileExtension(const QString& fileName)
{
    const qsizetype nameStart = fileName.lastIndexOf(u'/') + 1;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot >= nameStart ? fileName.mid(dot) : QString();
}

QString defaultExt(int filterIndex, const QString& fileName)
{
    if (filterIndex < 2 || filterIndex > kLanguageCount) return fileName;
    const QStringList exts = filterExtensions(filterIndex - 1);
    return exts.contains(fileExtension(fileName).toLower()) ? fileName : fileName + exts.first();
}

}  // namespace syntax
