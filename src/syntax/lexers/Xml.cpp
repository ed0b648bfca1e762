// XML: elements and attributes (namespace declarations apart), entity references,
// comments, CDATA sections, processing instructions and the DOCTYPE with its internal
// subset, any of which may run over lines.
#include "syntax/Lexer.h"
#include "syntax/Markup.h"
#include "syntax/lexers/LexChars.h"

namespace syntax::lexers {
namespace {

using namespace chars;

// Indexes into kAttrs, in the same order. The code below colors by these numbers alone, so a value
// out of place would give another entry's color.
enum A {
    ElementName,
    Text,
    Whitespace,
    EntityReference,
    ProcessingInstruction,
    CData,
    Comment,
    Doctype,
    AttributeName,
    NamespaceAttributeName,
    AttributeValue,
    NamespaceAttributeValue,
    Symbol,
    kAttrCount
};

// The names differ from the enumerators in places, such as "CDATA-Section" for CData, and the
// language record must use the names given here.
constexpr Attribute kAttrs[] = {
    {"ElementName", kNavy, Bold},
    {"Text"},
    {"Whitespace"},
    {"EntityReference", kFuchsia},
    {"ProcessingInstruction", kTeal},
    {"CDATA-Section", kOlive},
    {"Comment", kGreen, Italic},
    {"DOCTYPE-Section", kGray},
    {"AttributeName", kPurple},
    {"NamespaceAttributeName", kRed},
    {"AttributeValue", kBlue},
    {"NamespaceAttributeValue", kRed},
    {"Symbol", kNavy},
};
static_assert(std::size(kAttrs) == kAttrCount);

// State: bits 0-3 the mode, bit 4 the attribute being read declares a namespace, bit 5
// inside the DOCTYPE's internal subset, bits 6-7 an open quote inside the DOCTYPE.
enum Mode : State { kText, kComment, kCData, kPI, kDoctype, kTag, kValueDQ, kValueSQ, kAfterEquals };
// Mode values go up to 8 and fit in the low four bits, leaving the flags at 16 and 32 and the
// quote in the two bits above.
constexpr State kModeMask = 0xF, kNamespace = 1 << 4, kSubset = 1 << 5;
constexpr int kQuoteShift = 6;

// Bytes from 0x80 up count as letters, so names in UTF-8 stay whole without being decoded. The
// parameter is unsigned because a plain char may be negative there and would fail the test.
bool nameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}
bool nameChar(unsigned char c)
{
    return nameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// &amp; &#60; &#x3C;
constexpr markup::ReferenceForm kReferences{.nameChar = nameChar, .longest = 64};

// Reads one line. The state is unpacked into these members by run(), changed by the methods as
// constructs open and close, and packed again at the end.
struct Xml {
    std::string_view line;
    Runs& out;
    std::size_t n = line.size();
    State mode = kText;
    bool ns = false, subset = false;
    char quote = 0;

    // For sections that end at a fixed mark. The caller sets mode beforehand, and it returns to
    // kText only if the mark is found, so an open section lasts into the next line.
    std::size_t until(std::size_t p, std::string_view end, int attr)
    {
        const markup::Section s = markup::until(line, p, p, end, attr, out);
        if (s.closed) mode = kText;
        return s.pos;
    }

    std::size_t name(std::size_t p) const
    {
        while (p < n && nameChar(static_cast<unsigned char>(line[p]))) ++p;
        return p;
    }

    // Goes character by character because a ">" ends the DOCTYPE only outside quotes and outside
    // the subset. In <!DOCTYPE a [<!ENTITY b ">">]> the first ">" is quoted, the second is inside
    // the brackets, and the third closes.
    std::size_t doctype(std::size_t p)
    {
        while (p < n) {
            const char c = line[p];
            // Tested first, so that brackets, ">" and the other kind of quote are plain text
            // within a quoted part.
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                subset = true;
            } else if (c == ']') {
                subset = false;
            } else if (c == '>' && !subset) {
                out.add(p, 1, Doctype);
                mode = kText;
                return p + 1;
            }
            out.add(p, 1, Doctype);
            ++p;
        }
        return n;
    }

    // start is where the run begins and p where the search for the closing quote begins. They
    // differ when the value opens on this line, as the search must pass the opening quote; on a
    // continued line both are 0.
    std::size_t value(std::size_t start, std::size_t p, char q)
    {
        const int attr = ns ? NamespaceAttributeValue : AttributeValue;
        const markup::Section s = markup::until(line, start, p, std::string_view(&q, 1), attr, out);
        if (!s.closed) {
            mode = q == '"' ? kValueDQ : kValueSQ;
            return s.pos;
        }
        mode = kTag;
        // Cleared only once the value closes, so a namespace value spread over lines keeps its
        // color throughout.
        ns = false;
        return s.pos;
    }

    std::size_t text(std::size_t p)
    {
        const char c = line[p];
        if (blank(c)) return blankRun(line, p, Whitespace, out);
        if (c == '&') return markup::ampersand(line, p, kReferences, EntityReference, Text, out);
        if (c == '<') {
            const std::string_view rest = line.substr(p);
            // The longer openers must come before "<!", which would otherwise take comments and
            // CDATA sections for a DOCTYPE.
            if (rest.starts_with("<!--")) {
                mode = kComment;
                out.add(p, 4, Comment);
                // The search starts after the opener, so the dashes of "<!--" can't serve as part
                // of "-->".
                return until(p + 4, "-->", Comment);
            }
            if (rest.starts_with("<![CDATA[")) {
                mode = kCData;
                return until(p, "]]>", CData);
            }
            if (rest.starts_with("<?")) {
                mode = kPI;
                return until(p, "?>", ProcessingInstruction);
            }
            if (rest.starts_with("<!")) {
                mode = kDoctype;
                out.add(p, 2, Doctype);
                return doctype(p + 2);
            }
            // A result of 0 means no tag begins here, and the "<" is then left to markup::text()
            // below. Otherwise it is the length of the opener, and the element name follows it.
            if (const std::size_t open = markup::tagOpen(line, p, nameStart)) {
                const std::size_t nameAt = p + open;
                out.add(p, open, Symbol);
                const std::size_t e = name(nameAt);
                out.add(nameAt, e - nameAt, ElementName);
                mode = kTag;
                return e;
            }
        }
        return markup::text(line, p, Text, out);
    }

    std::size_t tag(std::size_t p)
    {
        const char c = line[p];
        if (blank(c)) return blankRun(line, p, Whitespace, out);
        if (const std::size_t len = markup::tagClose(line, p, true)) {
            out.add(p, len, Symbol);
            mode = kText;
            // An attribute that never got a value, as in <a xmlns>, would otherwise pass its
            // namespace flag on.
            ns = false;
            return p + len;
        }
        if (c == '=') {
            out.add(p, 1, Symbol);
            mode = kAfterEquals;
            return p + 1;
        }
        if (c == '"' || c == '\'') return value(p, p + 1, c);
        if (nameStart(static_cast<unsigned char>(c))) {
            const std::size_t e = name(p);
            const std::string_view attr = line.substr(p, e - p);
            // Matches xmlns itself and prefixed forms such as xmlns:xs, but not a name like
            // xmlnsfoo. The flag then waits for value(), which may run on a later line.
            ns = attr == "xmlns" || attr.starts_with("xmlns:");
            out.add(p, e - p, ns ? NamespaceAttributeName : AttributeName);
            mode = kTag;
            return e;
        }
        // Any other character is taken singly as a symbol, so reading advances even in a malformed
        // tag.
        out.add(p, 1, Symbol);
        return p + 1;
    }

    State run(State state)
    {
        mode = state & kModeMask;
        ns = state & kNamespace;
        subset = state & kSubset;
        // Index 0 gives no quote, 1 the double and 2 the single one; index 3 reaches the literal's
        // closing null and again means none.
        quote = "\0\"'"[(state >> kQuoteShift) & 3];
        std::size_t p = 0;
        // Finishes what the previous line left open before the loop starts. Text and tags need no
        // such step, as the loop picks them up by mode.
        switch (mode) {
            case kComment:
                p = until(0, "-->", Comment);
                break;
            case kCData:
                p = until(0, "]]>", CData);
                break;
            case kPI:
                p = until(0, "?>", ProcessingInstruction);
                break;
            case kDoctype:
                p = doctype(0);
                break;
            case kValueDQ:
                p = value(0, 0, '"');
                break;
            case kValueSQ:
                p = value(0, 0, '\'');
                break;
            default:
                break;
        }
        while (p < n) {
            // Both modes are read by tag(), so blanks or a line break between "=" and the value
            // change nothing.
            if (mode == kTag || mode == kAfterEquals)
                p = tag(p);
            else if (mode == kDoctype)
                p = doctype(p);
            else
                p = text(p);
        }
        // The inverse of the lookup at the top of run(). An open single quote in the subset gives
        // 4 | 32 | 128 = 164.
        const State q = quote == '"' ? 1 : quote == '\'' ? 2 : 0;
        return mode | (ns ? kNamespace : 0) | (subset ? kSubset : 0) |
               (mode == kDoctype ? q << kQuoteShift : 0);
    }
};

// The lexer argument has no name because no rule table is consulted here.
State lexXml(const Lexer&, std::string_view line, State state, Runs& out)
{
    return Xml{line, out}.run(state);
}

}  // namespace

// There is no "Identifier" or "Space" entry in kAttrs, so .identifier and .space name "Text" and
// "Whitespace" in their place.
extern const Language Xml{
    .index = 15,
    .name = "XML",
    .className = "TSynXMLSyn",
    .attributeFile = "syn/xml.ini",
    .filterName = "XML files",
    .filterExtensions = ".xml .xsd .xsl .xslt .dtd",
    .attributes = kAttrs,
    .identifier = "Text",
    .space = "Whitespace",
    .comments = "Comment",
    .strings = "AttributeValue NamespaceAttributeValue CDATA-Section",
    .custom = lexXml,
};

}  // namespace syntax::lexers
