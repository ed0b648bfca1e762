#pragma once
// The editor control as the search engine's document: its bytes, its line index, its edits
// and its selection.
#include "search/SearchDocument.h"

namespace platform {
class TSynEdit;
}

namespace search {

class EditorDocument final : public SearchDocument {
public:
    explicit EditorDocument(platform::TSynEdit& editor) : m_editor(editor) {}

    Pos length() const override;
    std::string_view bytes(Pos from, Pos to) override;
    Pos lineStart(Pos pos) const override;
    Pos lineEnd(Pos pos) const override;
    void replace(Pos from, Pos to, std::string_view utf8) override;
    void select(Pos anchor, Pos caret) override;

private:
    platform::TSynEdit& m_editor;
};

}  // namespace search
