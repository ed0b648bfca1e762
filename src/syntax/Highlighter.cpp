/*
 * Copies a language's built-in attributes into a list of its own and lets an attribute file
 * override their colours and font styles. The lexer is only referenced, while the attributes and
 * the editor binding belong to the highlighter. File sections are matched to attributes by name,
 * and questions about a style number go to the lexer.
 */
#include "syntax/Highlighter.h"

#include <optional>

#include "platform/ini/IniFile.h"
#include "syntax/Catalogue.h"

namespace syntax {

TSynCustomHighlighter::TSynCustomHighlighter(const Language& language) : m_lexer(Lexer::of(language))
{
    for (const syntax::Attribute& a : m_lexer.language().attributes) {
        TSynHighlighterAttributes attr;
        attr.Name = QString::fromLatin1(a.name);
        attr.Foreground = a.foreground;
        attr.Background = a.background;
        attr.Style = a.style;
        m_attributes.push_back(attr);
    }
}

TSynCustomHighlighter::~TSynCustomHighlighter()
{
    m_binding.reset();  // the editor lets go of us while we still exist
}

void TSynCustomHighlighter::SetBinding(std::unique_ptr<Binding> binding)
{
    // The new binding is stored before the old one is destroyed, so both exist while the old one's
    // destructor runs. Null just detaches.
    m_binding = std::move(binding);
}

// The list is filled only in the constructor, so the returned pointer stays valid as long as the
// highlighter; null when no name matches.
TSynHighlighterAttributes* TSynCustomHighlighter::AttributeByName(QStringView name)
{
    for (TSynHighlighterAttributes& a : m_attributes)
        if (a.Name.compare(name, Qt::CaseInsensitive) == 0) return &a;
    return nullptr;
}

bool TSynCustomHighlighter::IsCommentStyle(int style) const
{
    // The range test also turns the -1 of Binding::styleAt() into a plain false.
    return style >= 0 && style < m_lexer.styleCount() && m_lexer.style(style).comment;
}

bool TSynCustomHighlighter::IsStringStyle(int style) const
{
    return style >= 0 && style < m_lexer.styleCount() && m_lexer.style(style).string;
}

namespace {

// A key's value when it reads as a 32-bit integer; anything else leaves the property alone.
std::optional<qint32> integerValue(const platform::IniFile& ini, const QString& section, const QString& key)
{
    if (!ini.valueExists(section, key)) return std::nullopt;
    return platform::parseProfileInteger(ini.readString(section, key, QString()).trimmed());
}

// A number that is none of the colour forms leaves the colour alone too.
std::optional<qint32> colorValue(const platform::IniFile& ini, const QString& section, const QString& key)
{
    const auto v = integerValue(ini, section, key);
    return v && platform::editor::isColor(*v) ? v : std::nullopt;
}

}  // namespace

// Values are laid over the current ones, not over the built-in ones: a key absent from a second
// file keeps what the first one set, its FromFile flag included. False means either that loading
// failed or that a section was missing.
bool TSynCustomHighlighter::LoadFromFile(const QString& path)
{
    platform::IniFile ini(path);
    if (!ini.load()) return false;
    static const QString foreground = QStringLiteral("Foreground"), background = QStringLiteral("Background"),
                         style = QStringLiteral("Style");
    bool everySection = true;
    for (TSynHighlighterAttributes& a : m_attributes) {
        if (!ini.sectionExists(a.Name)) {
            // The other attributes are still read, so a partial file applies as far as it goes.
            everySection = false;
            continue;
        }
        if (const auto v = colorValue(ini, a.Name, foreground)) {
            a.Foreground = *v;
            a.ForegroundFromFile = true;
        }
        if (const auto v = colorValue(ini, a.Name, background)) {
            a.Background = *v;
            a.BackgroundFromFile = true;
        }
        // Only the low four bits are kept: 19 (0x13) gives 3, and -1 sets all four.
        if (const auto v = integerValue(ini, a.Name, style)) a.Style = std::uint8_t(*v & 0x0F);
    }
    return everySection;
}

std::unique_ptr<TSynCustomHighlighter> createHighlighter(int index)
{
    if (index < 0 || index >= kLanguageCount) return nullptr;
    return std::make_unique<TSynCustomHighlighter>(languageAt(index));
}

}  // namespace syntax
