// UNIX shell scripts (sh, bash): words, quoting with expansions inside double quotes,
// variables and parameter expansions, comments only at the start of a word, and here-
// documents, whose end line is recognised by a hash of its word kept in the state.
#include <string>

#include "syntax/Lexer.h"
#include "syntax/LineState.h"
#include "syntax/Quoting.h"
#include "syntax/WordTable.h"
#include "syntax/lexers/LexChars.h"

namespace syntax::lexers {
namespace {

using namespace chars;

// Colours shell scripts by hand, without a rule table: lexShell builds a Shell for one line, and
// run walks it from left to right, adding runs to out. What outlasts the line goes into the State:
// an open quote, or a pending here-document with its end word. run deals with that first and only
// then reads words, using commandPosition to decide which may be keywords. quoted, singleQuoted
// and hereDocOperator return the position to go on from, while variable returns a length.
enum A {
    Comment,
    Identifier,
    ReservedWord,
    SecondReservedWord,
    Number,
    Space,
    String,
    Symbol,
    Variable,
    kAttrCount
};

constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Identifier"},
    {"ReservedWord", kNavy, Bold},
    {"SecondReservedWord", kDarkCyan},
    {"Number", kBlue},
    {"Space"},
    {"String", kMaroon},
    {"Symbol"},
    {"Variable", kPurple},
};
// Compares the counts only. The table must also keep the order of the enum, whose values serve as
// style indices.
static_assert(std::size(kAttrs) == kAttrCount);

constexpr std::string_view kReserved =
    "if then else elif fi case esac for select while until do done in function time coproc";

constexpr std::string_view kSecond =
    "alias bg bind break builtin caller cd command compgen complete continue declare dirs disown echo "
    "enable eval exec exit export false fc fg getopts hash help history jobs kill let local logout "
    "mapfile popd printf pushd pwd read readarray readonly return set shift shopt source suspend test "
    "times trap true type typeset ulimit umask unalias unset wait "
    "awk basename cat chmod chown cp curl cut date dirname env find grep gzip head ln ls mkdir mktemp mv "
    "rm rmdir sed sleep sort stat tail tar tee touch tr uniq wc wget xargs";

// State: bits 0-1 an open quote (1 double, 2 single, 3 backquote); bit 2 inside a
// here-document, bit 3 its end line may be indented by tabs ("<<-"), bit 4 its word was
// quoted (no expansions), and the word as the context's text.
constexpr State kQuoteMask = 3, kHereDoc = 1 << 2, kStripTabs = 1 << 3, kLiteral = 1 << 4;

bool nameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool nameChar(unsigned char c)
{
    return nameStart(c) || (c >= '0' && c <= '9');
}
// Characters that end a word.
bool meta(char c)
{
    // "#" and the backslash are absent: "a#b" stays one word with no comment in it, and run
    // handles escapes itself.
    return blank(c) || c == ';' || c == '&' || c == '|' || c == '(' || c == ')' || c == '<' || c == '>' ||
           c == '"' || c == '\'' || c == '`' || c == '$' || c == '=' || c == '{' || c == '}' || c == '[' ||
           c == ']' || c == '!';
}

struct Shell {
    std::string_view line;
    Runs& out;
    // Must be declared after line, since its initialiser reads it.
    std::size_t n = line.size();
    int quote = 0;
    State hereDoc = 0;  // a here-document starting on the next line, ended by `endWord`
    std::string endWord{};

    // $name $1 $@ ${...} $(( and $( are left to the caller's symbols.
    std::size_t variable(std::size_t p) const
    {
        const std::size_t q = p + 1;
        if (q >= n) return 0;
        const auto c = static_cast<unsigned char>(line[q]);
        if (c == '{') {
            const std::size_t close = line.find('}', q);
            return (close == std::string_view::npos ? n : close + 1) - p;
        }
        if (nameStart(c)) {
            std::size_t e = q + 1;
            while (e < n && nameChar(static_cast<unsigned char>(line[e]))) ++e;
            return e - p;
        }
        // One character only: "$10" is "$1" followed by a 0, as the shell reads it.
        if ((c >= '0' && c <= '9') || std::string_view("@#?$!*-_").find(char(c)) != std::string_view::npos)
            return 2;
        return 0;
    }

    // Passed to scanQuote and hereDocBody to find variables inside text; an empty Inset means none
    // starts at p. It reads the member line, so p must be a position in that line.
    Inset expansion(std::string_view, std::size_t p) const
    {
        return line[p] == '$' ? Inset{variable(p), Variable} : Inset{};
    }

    // Inside double quotes or backquotes: up to the closing quote, variables picked out.
    std::size_t quoted(std::size_t start, std::size_t p, char q)
    {
        // start is where the coloured run begins and p where the search begins: they differ by the
        // opening quote, and are both 0 on a line that continues one. Only double quotes look for
        // expansions; backquoted text gets noInsets.
        const QuoteForm form{.close = static_cast<unsigned char>(q), .style = String};
        const QuoteEnd end =
            q == '"' ? scanQuote(line, start, p, 0, form, out,
                                 [this](std::string_view l, std::size_t at) { return expansion(l, at); })
                     : scanQuote(line, start, p, 0, form, out, noInsets);
        // Otherwise quote stays set, and run returns it as the state for the next line.
        if (end.closed) quote = 0;
        return end.pos;
    }

    std::size_t singleQuoted(std::size_t start, std::size_t p)
    {
        // Single quotes know no escapes, so the first one found closes the string. If there is
        // none, quote keeps the 2 it had on entry and the string goes on.
        const std::size_t e = line.find('\'', p);
        if (e == std::string_view::npos) {
            out.add(start, n - start, String);
            return n;
        }
        out.add(start, e + 1 - start, String);
        quote = 0;
        return e + 1;
    }

    // "<<", "<<-": the word that ends the document, quoted or not.
    std::size_t hereDocOperator(std::size_t p)
    {
        // For "cat <<-'END' | sort" this colours "<<-" and the quoted word, sets hereDoc to 4 + 8
        // + 16 = 28 and endWord to END, and returns the position of the blank, so the pipe is read
        // as usual.
        std::size_t e = p + 2;
        const bool strip = e < n && line[e] == '-';
        if (strip) ++e;
        out.add(p, e - p, Symbol);
        std::size_t w = e;
        while (w < n && blank(line[w])) ++w;
        out.add(e, w - e, Space);
        std::string word;
        bool literal = false;
        std::size_t k = w;
        while (k < n && !blank(line[k]) && line[k] != ';' && line[k] != '|' && line[k] != '&' &&
               line[k] != '<' && line[k] != '>' && line[k] != ')') {
            const char c = line[k];
            // Quoted parts join the word without their quotes, so E"O"F becomes EOF. Quoting even
            // one part switches expansions off for the whole document.
            if (c == '\'' || c == '"') {
                literal = true;
                const std::size_t close = line.find(c, k + 1);
                const std::size_t end = close == std::string_view::npos ? n : close;
                word.append(line.substr(k + 1, end - k - 1));
                k = end == n ? n : end + 1;
            } else if (c == '\\') {
                literal = true;
                if (k + 1 < n) word += line[k + 1];
                k += 2;
            } else {
                word += c;
                ++k;
            }
        }
        // A backslash at the line's end has moved k one past n.
        k = std::min(k, n);
        // Without a word there is no document to wait for, so hereDoc is left alone and reading
        // goes on from w.
        if (word.empty()) return w;
        out.add(w, k - w, String);
        hereDoc = kHereDoc | (strip ? kStripTabs : 0) | (literal ? kLiteral : 0);
        endWord = std::move(word);
        return k;
    }

    // One line of a here-document; true when it was the end line.
    bool hereDocLine(const Context& context)
    {
        // Leading tabs are accepted only with kStripTabs. The end line is coloured as String like
        // the body, and true makes run return to state 0.
        if (hereDocEnd(line, context.text, context.bits & kStripTabs ? "\t" : "") != std::string_view::npos) {
            out.add(0, n, String);
            return true;
        }
        hereDocBody(line, context.bits & kLiteral, String, out,
                    [this](std::string_view l, std::size_t at) { return expansion(l, at); });
        return false;
    }

    State run(State state)
    {
        const Context context = unpackContext(state);
        // Nothing else applies inside a document: state is handed on unchanged until the end line,
        // which keeps its flags and word.
        if (context.bits & kHereDoc) return hereDocLine(context) ? 0 : state;
        quote = int(context.bits & kQuoteMask);
        std::size_t p = 0;
        if (quote == 1)
            p = quoted(0, 0, '"');
        else if (quote == 2)
            p = singleQuoted(0, 0);
        else if (quote == 3)
            p = quoted(0, 0, '`');
        static const WordTable reserved(kReserved, false);
        static const WordTable second(kSecond, false);
        bool commandPosition = true;  // keywords count where a command may start
        while (p < n) {
            const char c = line[p];
            if (blank(c)) {
                p = blankRun(line, p, Space, out);
            } else if (c == '#') {  // only reached at the start of a word
                out.add(p, n - p, Comment);
                p = n;
            } else if (c == '"' || c == '`') {
                quote = c == '"' ? 1 : 3;
                p = quoted(p, p + 1, c);
                commandPosition = false;
            } else if (c == '\'') {
                quote = 2;
                p = singleQuoted(p, p + 1);
                commandPosition = false;
            } else if (c == '$') {
                if (p + 1 < n && line[p + 1] == '\'') {  // $'...' with C escapes
                    // A backslash takes the next character along, so $'a\'b' is one string of 7.
                    // That step of 2 can pass the line's end, hence the min. quote isn't set, so
                    // this form doesn't continue on the next line.
                    std::size_t e = p + 2;
                    while (e < n && line[e] != '\'') e += line[e] == '\\' ? 2 : 1;
                    e = std::min(e + 1, n);
                    out.add(p, e - p, String);
                    p = e;
                } else if (const std::size_t len = std::min(variable(p), n - p)) {
                    out.add(p, len, Variable);
                    p += len;
                } else {
                    out.add(p++, 1, Symbol);
                }
                commandPosition = false;
            } else if (c == '<' && p + 1 < n && line[p + 1] == '<' && !(p + 2 < n && line[p + 2] == '<')) {
                p = hereDocOperator(p);
            } else if (meta(c)) {
                std::size_t e = p + 1;
                if ((c == '&' || c == '|' || c == ';' || c == '>' || c == '<') && e < n && line[e] == c) ++e;
                out.add(p, e - p, Symbol);
                // After these a new command may start; after the others, such as ">" or "=", an
                // operand follows.
                commandPosition = c == ';' || c == '&' || c == '|' || c == '(' || c == '{' || c == '!';
                p = e;
            } else {
                std::size_t e = p;
                while (e < n && !meta(line[e])) e += line[e] == '\\' && e + 1 < n ? 2 : 1;
                e = std::min(e, n);
                const std::string_view word = line.substr(p, e - p);
                bool digits = true;
                for (char d : word) digits = digits && d >= '0' && d <= '9';
                // Digits are tested first, then a name before "=", then the keyword tables. In
                // "echo if" the if is out of command position and stays an Identifier, but in, do
                // and then count anywhere.
                int attr = Identifier;
                if (digits)
                    attr = Number;
                else if (e < n && line[e] == '=' && nameStart(static_cast<unsigned char>(word[0])))
                    attr = Variable;
                else if (commandPosition && reserved.contains(word))
                    attr = ReservedWord;
                else if (reserved.contains(word) && (word == "in" || word == "do" || word == "then"))
                    attr = ReservedWord;
                else if (commandPosition && second.contains(word))
                    attr = SecondReservedWord;
                out.add(p, e - p, attr);
                // A keyword leads to another command, as in "while read", but in is followed by a
                // list and function by a name.
                commandPosition = attr == ReservedWord && word != "in" && word != "function";
                p = e;
            }
        }
        // quote is 1 to 3 here and fits bits 0-1, so it serves as the state directly.
        if (quote) return State(quote);
        return packContext(hereDoc, endWord);
    }
};

State lexShell(const Lexer&, std::string_view line, State state, Runs& out)
{
    return Shell{line, out}.run(state);
}

}  // namespace

extern const Language UnixShell{
    .index = 25,
    .name = "UNIX Shell Script",
    .className = "TSynUNIXShellScriptSyn",
    .attributeFile = "syn/ushell.ini",
    .filterName = "UNIX Shell Scripts",
    .filterExtensions = ".sh",
    .attributes = kAttrs,
    .comments = "Comment",
    .strings = "String",
    .custom = lexShell,
};

}  // namespace syntax::lexers
