#pragma once
// A SearchDocument over a string of its own, for tests and benchmarks of the engine.
#include <string>
#include <vector>

#include "search/SearchDocument.h"

namespace search {

class TextDocument final : public SearchDocument {
public:
    explicit TextDocument(std::string text = {});

    const std::string& text() const { return m_text; }
    Pos anchor() const { return m_anchor; }
    Pos caret() const { return m_caret; }
    int replaceCalls() const { return m_replaceCalls; }

    Pos length() const override { return Pos(m_text.size()); }
    std::string_view bytes(Pos from, Pos to) override;
    Pos lineStart(Pos pos) const override;
    Pos lineEnd(Pos pos) const override;
    void replace(Pos from, Pos to, std::string_view utf8) override;
    void select(Pos anchor, Pos caret) override;

private:
    void index();

    std::string m_text;
    std::vector<Pos> m_starts;  // where each line begins
    Pos m_anchor = 0, m_caret = 0;
    int m_replaceCalls = 0;
};

}  // namespace search
