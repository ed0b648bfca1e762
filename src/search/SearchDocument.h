#pragma once
// The text a search walks, as the search engine sees it: UTF-8 bytes addressed by their
// offset in the document, and the editor's own line index to find where a line begins and
// ends, so no search ever counts lines from the top. Lines end in CR LF, LF or CR.
#include <cstdint>
#include <string_view>

namespace search {

using Pos = std::int64_t;  // byte offset into the document

class SearchDocument {
public:
    virtual ~SearchDocument() = default;

    virtual Pos length() const = 0;
    // The bytes [from, to), contiguous; valid until the next replace().
    virtual std::string_view bytes(Pos from, Pos to) = 0;
    // The start of the line holding pos, and that line's end (before its break).
    virtual Pos lineStart(Pos pos) const = 0;
    virtual Pos lineEnd(Pos pos) const = 0;
    virtual void replace(Pos from, Pos to, std::string_view utf8) = 0;
    // Selects [anchor, caret] (the caret where the user sees it) and scrolls it into view.
    virtual void select(Pos anchor, Pos caret) = 0;
};

}  // namespace search
