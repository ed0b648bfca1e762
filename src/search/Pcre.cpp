/*
 * Compiles one pattern with PCRE2 and matches it under fixed limits. The constructor leaves either
 * everything matching needs or just an error text and offset, so ok() must hold before match() is
 * called. Each match() overwrites the offsets that ovector() points to.
 */
#include "search/Pcre.h"

namespace search {

Pcre::Pcre(std::string_view pattern, uint32_t flags)
{
    int code = 0;
    PCRE2_SIZE offset = 0;
    // Unicode properties for \w, \b and the like; a literal pattern has none and refuses the flag.
    const uint32_t ucp = (flags & PCRE2_LITERAL) ? 0 : PCRE2_UCP;
    // An empty view may carry a null pointer, which PCRE2 can refuse even at length zero, so ""
    // stands in for it.
    m_code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data() ? pattern.data() : ""), pattern.size(),
                           flags | PCRE2_UTF | ucp | PCRE2_MATCH_INVALID_UTF, &code, &offset, nullptr);
    if (!m_code) {
        PCRE2_UCHAR buffer[256];
        pcre2_get_error_message(code, buffer, sizeof buffer);
        m_error = QString::fromUtf8(reinterpret_cast<const char*>(buffer));
        m_errorOffset = offset;
        return;
    }
    // Without JIT (some platforms) the interpreter runs under the same limits.
    if (pcre2_jit_compile(m_code, PCRE2_JIT_COMPLETE) == 0) {
        m_jitStack = pcre2_jit_stack_create(32 * 1024, 4 * 1024 * 1024, nullptr);
    }
    m_context = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(m_context, kMatchLimit);
    pcre2_set_depth_limit(m_context, kDepthLimit);
    pcre2_set_heap_limit(m_context, kHeapLimitKiB);
    if (m_jitStack) pcre2_jit_stack_assign(m_context, nullptr, m_jitStack);
    m_data = pcre2_match_data_create_from_pattern(m_code, nullptr);
    m_ovector = pcre2_get_ovector_pointer(m_data);
}

Pcre::~Pcre()
{
    // After a failed compile these are still null, which the PCRE2 free functions accept.
    pcre2_match_data_free(m_data);
    pcre2_match_context_free(m_context);
    pcre2_jit_stack_free(m_jitStack);
    pcre2_code_free(m_code);
}

int Pcre::captureCount() const
{
    uint32_t n = 0;
    if (m_code) pcre2_pattern_info(m_code, PCRE2_INFO_CAPTURECOUNT, &n);
    return int(n);
}

bool Pcre::match(std::string_view subject, std::size_t from, uint32_t options)
{
    const int rc = pcre2_match(m_code, reinterpret_cast<PCRE2_SPTR>(subject.data() ? subject.data() : ""),
                               subject.size(), from, options, m_data, m_context);
    // A positive result is the highest group set plus one: (a)|(b) matching "a" gives 2 pairs,
    // fewer than captureCount() + 1. No match and exceeded limits are negative.
    m_pairs = rc > 0 ? rc : 0;
    return rc > 0;
}

}  // namespace search
