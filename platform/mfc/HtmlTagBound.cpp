#include "platform/mfc/HtmlTagBound.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <unordered_map>
#include <vector>

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

bool IsLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

enum : unsigned {
    // Tags that hold nothing; tags that open no element of their own (the
    // parser adds their attributes to the one it made at the start); tags
    // whose text is text up to their own end tag.
    kVoid = 1u << 0, kMerged = 1u << 1, kRawText = 1u << 2,
    // The formatting elements the parser opens again after an element that
    // held them closes (each one left open costs an element at each later
    // tag); the elements the parser treats as special.
    kFormatting = 1u << 3, kSpecial = 1u << 4,
    // Where a search of the open elements stops: an end tag's or an implied
    // end's, one for a table's open part, one for an open list item.
    kScope = 1u << 5, kTableScope = 1u << 6, kListScope = 1u << 7,
    // A table's parts, and among them its sections and its rows.
    kTablePart = 1u << 8, kSection = 1u << 9, kRow = 1u << 10,
    // Start tags that end an open paragraph.
    kClosesParagraph = 1u << 11,
};

unsigned FlagsOf(std::string_view name)
{
    static const std::unordered_map<std::string_view, unsigned> s_flags = [] {
        std::unordered_map<std::string_view, unsigned> flags;
        auto add = [&flags](unsigned nFlag, std::initializer_list<std::string_view> names) {
            for (std::string_view name : names)
                flags[name] |= nFlag;
        };
        add(kVoid, {"area", "base", "br", "col", "embed", "hr", "img", "input", "keygen", "link", "meta", "param",
            "source", "track", "wbr", "basefont", "bgsound", "frame", "image"});
        add(kMerged, {"html", "head", "body"});
        add(kRawText, {"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes", "plaintext"});
        add(kFormatting, {"a", "b", "big", "code", "em", "font", "i", "nobr", "s", "small", "strike", "strong", "tt",
            "u"});
        add(kSpecial, {"address", "applet", "area", "article", "aside", "base", "basefont", "bgsound", "blockquote",
            "body", "br", "button", "caption", "center", "col", "colgroup", "dd", "details", "dir", "div", "dl", "dt",
            "embed", "fieldset", "figcaption", "figure", "footer", "form", "frame", "frameset", "h1", "h2", "h3", "h4",
            "h5", "h6", "head", "header", "hgroup", "hr", "html", "iframe", "img", "input", "keygen", "li", "link",
            "listing", "main", "marquee", "menu", "meta", "nav", "noembed", "noframes", "noscript", "object", "ol", "p",
            "param", "plaintext", "pre", "script", "section", "select", "source", "style", "summary", "table", "tbody",
            "td", "template", "textarea", "tfoot", "th", "thead", "title", "tr", "track", "ul", "wbr"});
        add(kScope, {"applet", "caption", "html", "table", "td", "th", "marquee", "object", "template", "button"});
        add(kTablePart, {"table", "tbody", "thead", "tfoot", "tr", "td", "th", "caption"});
        add(kTableScope, {"html", "table", "template"});
        add(kListScope, {"ol", "ul"});
        add(kSection, {"tbody", "thead", "tfoot"});
        add(kRow, {"tr"});
        add(kClosesParagraph, {"address", "article", "aside", "blockquote", "center", "details", "dialog", "dir", "div",
            "dl", "fieldset", "figcaption", "figure", "footer", "header", "hgroup", "main", "menu", "nav", "ol", "p",
            "section", "summary", "ul", "h1", "h2", "h3", "h4", "h5", "h6", "pre", "listing", "form", "plaintext",
            "table", "hr", "xmp", "li"});
        return flags;
    }();
    const auto found = s_flags.find(name);
    return found == s_flags.end() ? 0 : found->second;
}

struct CTag {
    std::string strName;
    std::string strText;  // as written again, attributes bounded
    bool bEnd = false;
};

class CTagBound {
public:
    explicit CTagBound(std::string_view page) : m_page(page) { m_strOut.reserve(page.size()); }

    std::string Run()
    {
        while (m_nAt < m_page.size()) {
            const size_t nLt = m_page.find('<', m_nAt);
            if (nLt == std::string_view::npos) {
                m_strOut.append(m_page.substr(m_nAt));
                break;
            }
            m_strOut.append(m_page.substr(m_nAt, nLt - m_nAt));
            m_nAt = nLt;
            Markup();
        }
        return std::move(m_strOut);
    }

    int Cut() const { return m_nCut; }

private:
    char At(size_t n) const { return n < m_page.size() ? m_page[n] : '\0'; }

    void Markup()
    {
        const char c = At(m_nAt + 1);
        if (m_page.substr(m_nAt, 4) == "<!--") {
            SkipComment();
        } else if (c == '!' || c == '?' || (c == '/' && !IsLetter(At(m_nAt + 2)))) {
            // A declaration or a bogus comment, to its '>': the parser reads no tag in it.
            const size_t nGt = m_page.find('>', m_nAt);
            const size_t nEnd = nGt == std::string_view::npos ? m_page.size() : nGt + 1;
            if (c == '!')
                m_strOut.append(m_page.substr(m_nAt, nEnd - m_nAt));
            m_nAt = nEnd;
        } else if (IsLetter(c) || c == '/') {
            CTag tag;
            if (ReadTag(tag))
                tag.bEnd ? EndTag(tag) : StartTag(tag);
        } else {
            m_strOut += '<';
            ++m_nAt;
        }
    }

    // Comments are no part of what the view shows.
    void SkipComment()
    {
        size_t n = m_nAt + 4;
        if (At(n) == '>') {
            m_nAt = n + 1;
            return;
        }
        if (At(n) == '-' && At(n + 1) == '>') {
            m_nAt = n + 2;
            return;
        }
        for (; n < m_page.size(); ++n) {
            if (m_page.substr(n, 3) == "-->") {
                m_nAt = n + 3;
                return;
            }
            if (m_page.substr(n, 4) == "--!>") {
                m_nAt = n + 4;
                return;
            }
        }
        m_nAt = m_page.size();
    }

    // The tag at m_nAt as the parser's tokenizer reads it; false when the page
    // ends inside it, which the parser drops.
    bool ReadTag(CTag& tag)
    {
        size_t n = m_nAt + 1;
        tag.bEnd = At(n) == '/';
        n += tag.bEnd ? 1 : 0;
        const size_t nName = n;
        while (n < m_page.size() && !IsSpace(m_page[n]) && m_page[n] != '/' && m_page[n] != '>')
            ++n;
        for (size_t i = nName; i < n; ++i)
            tag.strName += static_cast<char>(std::tolower(static_cast<unsigned char>(m_page[i])));
        tag.strText = tag.bEnd ? "</" + tag.strName : "<" + tag.strName;
        int nAttributes = 0;
        bool bSelfClosing = false;
        while (n < m_page.size()) {
            const char c = m_page[n];
            if (c == '>') {
                if (bSelfClosing && !tag.bEnd)
                    tag.strText += '/';
                tag.strText += '>';
                m_nAt = n + 1;
                return true;
            }
            bSelfClosing = c == '/';
            if (IsSpace(c) || c == '/') {
                ++n;
                continue;
            }
            const size_t nAttribute = n++;
            while (n < m_page.size() && !IsSpace(m_page[n]) && m_page[n] != '/' && m_page[n] != '>' && m_page[n] != '=')
                ++n;
            const std::string_view name = m_page.substr(nAttribute, n - nAttribute);
            size_t nAfter = n;
            while (nAfter < m_page.size() && IsSpace(m_page[nAfter]))
                ++nAfter;
            std::string_view value;
            bool bValue = false;
            if (At(nAfter) == '=') {
                bValue = true;
                n = nAfter + 1;
                while (n < m_page.size() && IsSpace(m_page[n]))
                    ++n;
                const char cQuote = At(n);
                if (cQuote == '"' || cQuote == '\'') {
                    const size_t nClose = m_page.find(cQuote, n + 1);
                    if (nClose == std::string_view::npos)
                        break;
                    value = m_page.substr(n + 1, nClose - n - 1);
                    n = nClose + 1;
                } else {
                    const size_t nValue = n;
                    while (n < m_page.size() && !IsSpace(m_page[n]) && m_page[n] != '>')
                        ++n;
                    value = m_page.substr(nValue, n - nValue);
                }
            }
            if (!tag.bEnd && ++nAttributes > kHtmlAttributeLimit)
                ++m_nCut;
            if (tag.bEnd || nAttributes > kHtmlAttributeLimit)
                continue;
            tag.strText += ' ';
            tag.strText.append(name);
            if (bValue) {
                tag.strText += "=\"";
                for (const char v : value)
                    tag.strText += v == '"' ? std::string_view("&quot;") : std::string_view(&v, 1);
                tag.strText += '"';
            }
        }
        m_nAt = m_page.size();
        return false;
    }

    void StartTag(const CTag& tag)
    {
        const std::string& name = tag.strName;
        const unsigned nFlags = FlagsOf(name);
        if ((nFlags & (kVoid | kMerged)) != 0) {
            if (m_nTags++ < kHtmlTagLimit)
                m_strOut += tag.strText;
            else
                ++m_nCut;
            return;
        }
        CloseImplied(name, nFlags);
        if (m_nTags >= kHtmlTagLimit || static_cast<int>(m_open.size()) >= kHtmlOpenLimit) {
            // The tag goes, its text stays; a script's or a style's goes with it.
            ++m_nCut;
            if ((nFlags & kRawText) != 0)
                SkipRawText(name, false);
            return;
        }
        ++m_nTags;
        m_strOut += tag.strText;
        if ((nFlags & kRawText) != 0) {
            SkipRawText(name, true);
            return;
        }
        m_open.push_back({name, nFlags});
    }

    void EndTag(const CTag& tag)
    {
        const std::string& name = tag.strName;
        const unsigned nFlags = FlagsOf(name);
        if ((nFlags & kMerged) != 0) {
            // It places the text after it; the element itself stays open.
            m_strOut += "</" + name + ">";
            return;
        }
        const size_t nFound = Find(name, EndBounds(name, nFlags));
        if (nFound != std::string::npos) {
            PopFrom(nFound);
        } else if ((nFlags & kFormatting) != 0 && m_orphans[name] > 0) {
            --m_orphans[name];
            --m_nOrphans;
        } else if ((nFlags & kFormatting) != 0 && Find(name, kScope) != std::string::npos) {
            // The parser moves the elements after it; the nesting stays.
        } else if (name != "p" && name != "br") {
            // An end tag of nothing open: the parser would only look for it.
            return;
        } else if (m_nTags++ >= kHtmlTagLimit) {
            return;
        }
        m_strOut += "</" + name + ">";
    }

    static unsigned EndBounds(const std::string& name, unsigned nFlags)
    {
        if ((nFlags & kFormatting) != 0 || (nFlags & kSpecial) == 0)
            return kSpecial;
        if ((nFlags & kTablePart) != 0)
            return name == "table" ? kMerged : kTableScope;
        return name == "li" ? kScope | kListScope : kScope;
    }

    // Where the nearest open NAME is; npos when an element with one of
    // NBOUNDS comes first.
    size_t Find(std::string_view name, unsigned nBounds) const
    {
        for (size_t i = m_open.size(); i-- > 0;) {
            if (m_open[i].strName == name)
                return i;
            if ((m_open[i].nFlags & nBounds) != 0)
                break;
        }
        return std::string::npos;
    }

    // Where the nearest open element of NAMES is; npos when an element with
    // one of NBOUNDS comes first, other than address, div and p.
    size_t FindItem(std::initializer_list<std::string_view> names, unsigned nBounds) const
    {
        for (size_t i = m_open.size(); i-- > 0;) {
            const std::string& strName = m_open[i].strName;
            if (std::find(names.begin(), names.end(), strName) != names.end())
                return i;
            if ((m_open[i].nFlags & nBounds) != 0 && strName != "address" && strName != "div" && strName != "p")
                break;
        }
        return std::string::npos;
    }

    // The ends the parser implies before a start tag of NAME. Where the model
    // here is less sure than the parser, it closes less: the nesting it counts
    // is never below the parser's.
    void CloseImplied(const std::string& name, unsigned nFlags)
    {
        size_t nFound = std::string::npos;
        if (name == "li")
            nFound = FindItem({"li"}, kSpecial);
        else if (name == "dd" || name == "dt")
            nFound = FindItem({"dd", "dt"}, kSpecial);
        else if (name == "td" || name == "th")
            nFound = FindItem({"td", "th"}, kTableScope | kSection | kRow);
        else if (name == "tr")
            nFound = FindItem({"tr"}, kTableScope | kSection);
        else if (name == "tbody" || name == "thead" || name == "tfoot")
            nFound = FindItem({"tbody", "thead", "tfoot"}, kTableScope);
        else if ((name == "option" || name == "optgroup") && !m_open.empty() && m_open.back().strName == "option")
            nFound = m_open.size() - 1;
        else if (name == "a" || name == "nobr")
            nFound = Find(name, kSpecial);
        else if (name == "button")
            nFound = Find(name, kScope);
        if (nFound == std::string::npos && (nFlags & kClosesParagraph) != 0)
            nFound = Find("p", kScope);
        if (nFound != std::string::npos)
            PopFrom(nFound);
    }

    // The open elements from N up close. A formatting element among them
    // stays with the parser, to be opened again at each later tag: past the
    // bound of those, the elements are closed by their own end tags first.
    void PopFrom(size_t n)
    {
        int nFormatting = 0;
        for (size_t i = n + 1; i < m_open.size(); ++i)
            nFormatting += (m_open[i].nFlags & kFormatting) != 0 ? 1 : 0;
        const bool bClose = m_nOrphans + nFormatting > kHtmlFormattingLimit;
        for (size_t i = m_open.size(); i-- > n + 1;) {
            if (bClose) {
                m_strOut += "</" + m_open[i].strName + ">";
            } else if ((m_open[i].nFlags & kFormatting) != 0) {
                ++m_orphans[m_open[i].strName];
                ++m_nOrphans;
            }
        }
        m_open.resize(n);
    }

    // A raw-text element's text to its end tag, any '<' in it no tag's start;
    // the end tag written again.
    void SkipRawText(const std::string& name, bool bKeep)
    {
        size_t nEnd = m_page.size();
        size_t nAfter = m_page.size();
        if (name != "plaintext") {
            for (size_t n = m_page.find("</", m_nAt); n != std::string_view::npos; n = m_page.find("</", n + 1)) {
                const std::string_view candidate = m_page.substr(n + 2, name.size());
                const char cNext = At(n + 2 + name.size());
                const bool bSame = candidate.size() == name.size()
                    && std::equal(candidate.begin(), candidate.end(), name.begin(),
                        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
                if (bSame && (IsSpace(cNext) || cNext == '/' || cNext == '>' || cNext == '\0')) {
                    nEnd = n;
                    const size_t nGt = m_page.find('>', n);
                    nAfter = nGt == std::string_view::npos ? m_page.size() : nGt + 1;
                    break;
                }
            }
        }
        if (bKeep) {
            for (size_t n = m_nAt; n < nEnd; ++n) {
                const char cNext = At(n + 1);
                const bool bTagStart = m_page[n] == '<' && (IsLetter(cNext) || cNext == '/' || cNext == '!' || cNext == '?');
                if (bTagStart)
                    m_strOut += "&lt;";
                else
                    m_strOut += m_page[n];
            }
            m_strOut += "</" + name + ">";
        }
        m_nAt = nAfter;
    }

    std::string_view m_page;
    size_t m_nAt = 0;
    std::string m_strOut;
    struct COpen {
        std::string strName;
        unsigned nFlags = 0;
    };
    std::vector<COpen> m_open;
    std::map<std::string, int> m_orphans;
    int m_nOrphans = 0;
    int m_nTags = 0;
    int m_nCut = 0;
};

} // namespace

std::string ZulBoundHtmlTags(std::string_view page, int* pnCut)
{
    CTagBound bound(page);
    std::string strOut = bound.Run();
    if (pnCut != nullptr)
        *pnCut += bound.Cut();
    return strOut;
}
