// Graphviz DOT: graph keywords, the attribute names, and their values by what they set
// (shape=box, arrowhead=vee, rankdir=LR, any other value); compass points after a port;
// C and C++ comments and "#" lines, quoted strings over lines and <HTML> labels.
#include "syntax/Lexer.h"
#include "syntax/WordTable.h"

namespace syntax::lexers {
namespace {

// Colours a DOT line in two passes: the rule table cuts it into styled runs, then lexDot goes over
// the runs just added and restyles plain identifiers by the symbol and the name before them. Word
// lists decide whether a value counts as a shape, an arrow or a direction. The Language record at
// the end ties the tables and lexDot together. The enumerators are positions in kAttrs, so both
// lists must keep one order, or lexDot would compare and set the wrong styles.
enum A {
    ArrowHead,
    Attribute_,
    Comment,
    Directions,
    Identifier,
    ReservedWord,
    Shape,
    Space,
    String,
    Value,
    Symbol
};

constexpr Attribute kAttrs[] = {
    {"ArrowHead", kBrown},
    {"Attribute", kDarkCyan},
    {"Comment", kGreen, Italic},
    {"Directions", kOlive},
    {"Identifier"},
    {"ReservedWord", kNavy, Bold},
    {"Shape", kPurple},
    {"Space"},
    {"String", kMaroon},
    {"Value", kBlue},
    {"Symbol"},
};

// Matched with case, unlike the graph keywords, so "URL" counts only in capitals. lexDot reads the
// name before "=" only if it has this style: without "shape" in the list, shape=box would end as a
// plain Value.
constexpr std::string_view kAttributes =
    "arrowhead arrowsize arrowtail bgcolor center charset cluster color colorscheme comment compound "
    "concentrate constraint decorate dir distortion dpi fillcolor fixedsize fontcolor fontname "
    "fontpath fontsize forcelabels gradientangle group headlabel headport height href id image "
    "imagescale label labelangle labeldistance labelfloat labelfontcolor labelfontname labelfontsize "
    "labeljust labelloc landscape layer layers layout lhead ltail margin minlen mode model newrank "
    "nodesep nojustify normalize ordering orientation outputorder overlap pad page pagedir pencolor "
    "penwidth peripheries pos quantum rank rankdir ranksep ratio regular remincross rotate samehead "
    "sametail searchsize sep shape showboxes sides size skew sortv splines style stylesheet tailclip "
    "taillabel tailport target tooltip truecolor URL vertices viewport weight width xlabel xlp z";

// "box", "diamond" and "none" stand in kArrows too, so a word alone does not settle its style:
// shape=box gives Shape, arrowhead=box gives ArrowHead.
constexpr std::string_view kShapes =
    "box polygon ellipse oval circle point egg triangle plaintext plain diamond trapezium parallelogram "
    "house pentagon hexagon septagon octagon doublecircle doubleoctagon tripleoctagon invtriangle "
    "invtrapezium invhouse Mdiamond Msquare Mcircle rect rectangle square star none underline "
    "cylinder note tab folder box3d component promoter cds terminator utr primersite restrictionsite "
    "fivepoverhang threepoverhang noverhang assembly signature insulator ribosite rnastab "
    "proteasesite proteinstab rpromoter rarrow larrow lpromoter record Mrecord";

constexpr std::string_view kArrows =
    "normal inv dot invdot odot invodot none tee empty invempty diamond odiamond ediamond crow box "
    "obox open halfopen vee lnormal rnormal onormal olnormal ornormal linv rinv oinv ltee rtee lvee "
    "rvee ocrow lcrow rcrow lbox rbox olbox orbox curve icurve";

constexpr std::string_view kDirections = "TB LR BT RL forward back both none";
constexpr std::string_view kCompass = "n ne e se s sw w nw c _";

// Nested lets a label hold tags of its own: <<b>x</b>> ends at its last ">", not at the first.
// AtLineStart keeps a "#" further along a line from starting a comment.
constexpr Rule kRules[] = {
    lineComment("//", "Comment"),
    block("/*", "*/", "Comment"),
    lineComment("#", "Comment", AtLineStart),
    string("\"", "String", BackslashEscape | MultiLine),
    block("<", ">", "String", Nested),  // an HTML label; "<" means nothing else in DOT
    keywords("ReservedWord", "graph digraph subgraph node edge strict", IgnoreCase),
    keywords("Attribute", kAttributes),
};

// The rules, then what they cannot see: a value takes its kind from the attribute before
// "=", and a name after a port's ":" may be a compass point.
State lexDot(const Lexer& lexer, std::string_view line, State state, Runs& out)
{
    // Built on the first call and kept for all later lines.
    static const WordTable shapes(kShapes, false), arrows(kArrows, false), directions(kDirections, false),
        compass(kCompass, false);
    // Marks where this call's runs begin. Runs already in out are neither restyled nor taken for
    // an attribute name.
    const std::size_t first = out.size();
    // The state for the next line comes from the rules alone; the second pass changes styles only
    // and hands it on as it is.
    const State next = lexer.highlightRules(line, state, out);
    const auto& runs = out.items();
    // Runs hold starts moved by out.shift and styles raised by out.styleOffset. Both are taken off
    // again here, to index into line and to compare with the enumerators.
    auto text = [&](std::size_t i) { return line.substr(runs[i].start - out.shift, runs[i].length); };
    auto styleOf = [&](std::size_t i) { return int(runs[i].style) - out.styleOffset; };
    // Steps over one space run at most. The result can be runs.size(), so it must be checked
    // before use.
    auto skipSpace = [&](std::size_t i) { return i < runs.size() && styleOf(i) == Space ? i + 1 : i; };
    for (std::size_t i = first; i < runs.size(); ++i) {
        if (styleOf(i) != Symbol) continue;
        const std::string_view sym = text(i);
        const std::size_t v = skipSpace(i + 1);
        // Only plain identifiers are restyled: a quoted string or a keyword after "=" keeps its
        // style. A line that ends in "=" has no value here, as the next line is not looked at.
        if (v >= runs.size() || styleOf(v) != Identifier) continue;
        const std::string_view value = text(v);
        if (sym.back() == ':') {
            // In a:n the "n" is a compass point. In a:n:s another ":" follows it, so "n" is a port
            // name and only "s" is restyled.
            if (compass.contains(value) && (v + 1 >= runs.size() || text(v + 1)[0] != ':'))
                out.restyle(v, Directions);
            continue;
        }
        if (sym.back() != '=') continue;
        std::size_t a = i;
        // For "shape = box" the runs are name, space, "=", space, value: i is 2 and v is 4, a
        // drops to 1, and the name is run 0. The tests against first keep a - 1 inside this call's
        // runs.
        if (a > first && styleOf(a - 1) == Space) --a;
        const std::string_view name =
            a > first && styleOf(a - 1) == Attribute_ ? text(a - 1) : std::string_view{};
        // Holds for any attribute without a list, for a word its list lacks, and for a name that
        // is no known attribute, which arrives here empty.
        int style = Value;
        if (name == "shape" && shapes.contains(value))
            style = Shape;
        else if ((name == "arrowhead" || name == "arrowtail") && arrows.contains(value))
            style = ArrowHead;
        else if ((name == "rankdir" || name == "dir") && directions.contains(value))
            style = Directions;
        out.restyle(v, style);
    }
    return next;
}

}  // namespace

// Digits and "." may start an identifier, so the 0.5 of width=0.5 is one Identifier that lexDot
// can turn into a Value; there is no number rule. ":" and "=" must stay among the symbols, because
// lexDot looks for them in Symbol runs.
extern const Language Dot{
    .index = 50,
    .name = "DOT Graph Drawing Description",
    .className = "TSynDOTSyn",
    .attributeFile = "syn/dotgraph.ini",
    .filterName = "DOT Graph Drawing Description",
    .filterExtensions = ".dot",
    .attributes = kAttrs,
    .rules = kRules,
    .identStart = "A-Za-z0-9_.",
    .identChars = "A-Za-z0-9_.",
    .symbols = "!#$%&()*+,-/:;<=>?@[\\]^{|}~'",
    .comments = "Comment",
    .strings = "String",
    .custom = lexDot,
};

}  // namespace syntax::lexers
