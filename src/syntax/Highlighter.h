#pragma once

namespace syntax {

// A language's highlighter: owns its attributes and styles the editor's text.
class TSynCustomHighlighter {
public:
    virtual ~TSynCustomHighlighter() = default;
};

}  // namespace syntax
