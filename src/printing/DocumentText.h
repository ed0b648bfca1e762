#pragma once
// The text a print job prints: a copy of the document's UTF-8 bytes taken when the job
// starts, so that whatever happens to the editor meanwhile (a reload asked by the change
// watch while the preview is open) cannot pull the bytes away from under the job.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace printing {

class DocumentText {
public:
    DocumentText() = default;
    // Lines as the editor counts them: CR LF, LF and CR end a line, a break at the very end
    // starts no further line, and an empty text has no lines.
    explicit DocumentText(std::string bytes, int firstLineNumber = 1);

    int lineCount() const { return int(m_starts.size()); }
    std::string_view line(int index) const;  // without its break
    // The number printed beside line 0 (a selection printed alone keeps its own numbers).
    int firstLineNumber() const { return m_firstLineNumber; }
    std::size_t size() const { return m_bytes.size(); }

private:
    std::string m_bytes;
    std::vector<std::size_t> m_starts;
    int m_firstLineNumber = 1;
};

}  // namespace printing
