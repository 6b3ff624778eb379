#include "platform/mfc/HtmlSanitize.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum class Kind {
    Drop,     // left out with all it holds
    Flatten,  // its content stays, the tag goes
    Inline,
    Block,
    Table,
    Section,  // thead, tbody, tfoot
    Row,
    Cell,
    Void,
    Raw,      // style: its text as it stands
};

Kind KindOf(const GumboNode* pNode)
{
    const GumboElement& element = pNode->v.element;
    if (element.tag_namespace != GUMBO_NAMESPACE_HTML)
        return Kind::Drop;
    switch (element.tag) {
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_OBJECT:
    case GUMBO_TAG_EMBED:
    case GUMBO_TAG_APPLET:
    case GUMBO_TAG_NOEMBED:
    case GUMBO_TAG_SELECT:
    case GUMBO_TAG_META:
    case GUMBO_TAG_BASE:
        return Kind::Drop;
    case GUMBO_TAG_HTML:
    case GUMBO_TAG_BODY:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_P:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_UL:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_DL:
    case GUMBO_TAG_DT:
    case GUMBO_TAG_DD:
    case GUMBO_TAG_CENTER:
    case GUMBO_TAG_PRE:
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
    case GUMBO_TAG_ADDRESS:
        return Kind::Block;
    case GUMBO_TAG_A:
    case GUMBO_TAG_B:
    case GUMBO_TAG_I:
    case GUMBO_TAG_U:
    case GUMBO_TAG_S:
    case GUMBO_TAG_STRIKE:
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_EM:
    case GUMBO_TAG_SMALL:
    case GUMBO_TAG_BIG:
    case GUMBO_TAG_SUB:
    case GUMBO_TAG_SUP:
    case GUMBO_TAG_CODE:
    case GUMBO_TAG_TT:
    case GUMBO_TAG_KBD:
    case GUMBO_TAG_SAMP:
    case GUMBO_TAG_VAR:
    case GUMBO_TAG_CITE:
    case GUMBO_TAG_DFN:
    case GUMBO_TAG_NOBR:
    case GUMBO_TAG_SPAN:
    case GUMBO_TAG_FONT:
    case GUMBO_TAG_HEAD:
    case GUMBO_TAG_TITLE:
        return Kind::Inline;
    case GUMBO_TAG_TABLE:
        return Kind::Table;
    case GUMBO_TAG_THEAD:
    case GUMBO_TAG_TBODY:
    case GUMBO_TAG_TFOOT:
        return Kind::Section;
    case GUMBO_TAG_TR:
        return Kind::Row;
    case GUMBO_TAG_TD:
    case GUMBO_TAG_TH:
        return Kind::Cell;
    case GUMBO_TAG_BR:
    case GUMBO_TAG_HR:
    case GUMBO_TAG_IMG:
    case GUMBO_TAG_LINK:
        return Kind::Void;
    case GUMBO_TAG_STYLE:
        return Kind::Raw;
    default:
        return Kind::Flatten;
    }
}

bool IsAllDigits(const char* psz, bool bSign)
{
    if (bSign && (*psz == '+' || *psz == '-'))
        ++psz;
    if (*psz == '\0')
        return false;
    for (; *psz != '\0'; ++psz)
        if (!std::isdigit(static_cast<unsigned char>(*psz)))
            return false;
    return true;
}

// A length: digits, with a fraction or a per cent sign, as a browser reads one.
bool IsLength(const char* psz)
{
    std::string strText(psz);
    if (!strText.empty() && strText.back() == '%')
        strText.pop_back();
    const size_t nDot = strText.find('.');
    const std::string strWhole = strText.substr(0, nDot);
    const std::string strFraction = nDot == std::string::npos ? std::string("0") : strText.substr(nDot + 1);
    return strWhole.size() <= 6 && IsAllDigits(strWhole.c_str(), false) && IsAllDigits(strFraction.c_str(), false);
}

void AppendEscaped(std::string& strOut, const char* psz, bool bAttribute)
{
    for (; *psz != '\0'; ++psz) {
        switch (*psz) {
        case '&':
            strOut += "&amp;";
            break;
        case '<':
            strOut += "&lt;";
            break;
        case '>':
            strOut += "&gt;";
            break;
        case '"':
            strOut += bAttribute ? "&quot;" : "\"";
            break;
        default:
            strOut += *psz;
        }
    }
}

// The attribute as the view may have it; empty when it is left out.
std::string CheckedAttribute(const GumboAttribute& attribute, int nSpanCap)
{
    static const char* const s_apszText[] = {"style", "class", "id", "align", "valign", "dir", "title", "bgcolor",
        "color", "name", "href", "src", "alt", "face", "type", "rel", "nowrap"};
    static const char* const s_apszLengths[] = {"width", "height"};
    static const char* const s_apszCounts[] = {"border", "cellspacing", "cellpadding", "start", "value"};
    const char* pszName = attribute.name;
    const char* pszValue = attribute.value;
    auto named = [pszName](const auto& names) {
        return std::any_of(std::begin(names), std::end(names), [pszName](const char* p) { return std::strcmp(p, pszName) == 0; });
    };
    std::string strValue;
    if (named(s_apszText))
        strValue = pszValue;
    else if (named(s_apszLengths) && IsLength(pszValue))
        strValue = pszValue;
    else if (named(s_apszCounts) && IsAllDigits(pszValue, false) && std::strlen(pszValue) <= 6)
        strValue = pszValue;
    else if (std::strcmp(pszName, "size") == 0 && IsAllDigits(pszValue, true) && std::strlen(pszValue) <= 3)
        strValue = pszValue;
    else if ((std::strcmp(pszName, "colspan") == 0 || std::strcmp(pszName, "rowspan") == 0) && IsAllDigits(pszValue, false))
        strValue = std::to_string(std::clamp(std::strlen(pszValue) > 6 ? kHtmlSpanLimit : std::atoi(pszValue), 1, nSpanCap));
    else
        return std::string();
    std::string strOut = " ";
    strOut += pszName;
    strOut += "=\"";
    AppendEscaped(strOut, strValue.c_str(), true);
    strOut += '"';
    return strOut;
}

bool IsElement(const GumboNode* pNode, GumboTag tag)
{
    return pNode->type == GUMBO_NODE_ELEMENT && pNode->v.element.tag == tag;
}

// A table's own columns (its widest row's cells) and rows, as spans may reach.
struct CTableSize {
    int nColumns = 1;
    int nRows = 1;
};

CTableSize SizeOf(const GumboNode* pTable)
{
    CTableSize size;
    int nRows = 0;
    auto row = [&](const GumboNode* pRow) {
        ++nRows;
        int nCells = 0;
        const GumboVector& cells = pRow->v.element.children;
        for (unsigned i = 0; i < cells.length; ++i) {
            const auto* pCell = static_cast<const GumboNode*>(cells.data[i]);
            nCells += IsElement(pCell, GUMBO_TAG_TD) || IsElement(pCell, GUMBO_TAG_TH);
        }
        size.nColumns = std::max(size.nColumns, nCells);
    };
    const GumboVector& children = pTable->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto* pChild = static_cast<const GumboNode*>(children.data[i]);
        if (IsElement(pChild, GUMBO_TAG_TR)) {
            row(pChild);
        } else if (pChild->type == GUMBO_NODE_ELEMENT && KindOf(pChild) == Kind::Section) {
            const GumboVector& rows = pChild->v.element.children;
            for (unsigned j = 0; j < rows.length; ++j)
                if (IsElement(static_cast<const GumboNode*>(rows.data[j]), GUMBO_TAG_TR))
                    row(static_cast<const GumboNode*>(rows.data[j]));
        }
    }
    size.nRows = std::max(1, nRows);
    return size;
}

class CRebuild {
public:
    std::string Run(const GumboNode* pRoot)
    {
        Push(pRoot);
        while (!m_stack.empty()) {
            CFrame& frame = m_stack.back();
            const GumboVector& children = frame.pNode->v.element.children;
            if (frame.nNext < children.length) {
                const auto* pChild = static_cast<const GumboNode*>(children.data[frame.nNext++]);
                Visit(pChild, frame.bRaw);
                continue;
            }
            Pop();
        }
        return m_strOut;
    }

private:
    struct CFrame {
        const GumboNode* pNode = nullptr;
        unsigned nNext = 0;
        std::string strClose;
        bool bTable = false;
        bool bBlock = false;
        bool bRaw = false;
        // A table or a part of one past the depth bound: its cells and rows
        // are parted by a blank and a line break.
        std::string strAfter;
    };

    void Visit(const GumboNode* pNode, bool bRawText)
    {
        switch (pNode->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA:
            if (bRawText)
                AppendRaw(pNode->v.text.text);
            else
                AppendEscaped(m_strOut, pNode->v.text.text, false);
            return;
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE:
            Push(pNode);
            return;
        default:
            return;
        }
    }

    // Style text as it stands, except a '<', which no style needs and which
    // could end the element early or open another.
    void AppendRaw(const char* psz)
    {
        for (; *psz != '\0'; ++psz)
            m_strOut += *psz == '<' ? ' ' : *psz;
    }

    void Push(const GumboNode* pNode)
    {
        const Kind kind = pNode->type == GUMBO_NODE_ELEMENT ? KindOf(pNode) : Kind::Drop;
        if (kind == Kind::Drop)
            return;
        CFrame frame;
        frame.pNode = pNode;
        const bool bTablePart = kind == Kind::Table || kind == Kind::Section || kind == Kind::Row || kind == Kind::Cell;
        bool bWritten = kind != Kind::Flatten;
        if (kind == Kind::Table) {
            ++m_nTableDepth;
            frame.bTable = true;
            const CTableSize size = SizeOf(pNode);
            m_spans.push_back({std::min(size.nColumns, kHtmlSpanLimit), std::min(size.nRows, kHtmlSpanLimit)});
        }
        if (bTablePart && m_nTableDepth > kHtmlTableDepthLimit) {
            bWritten = false;
            frame.strAfter = kind == Kind::Cell ? " " : kind == Kind::Row ? "<br>" : "";
        }
        if (kind == Kind::Block && pNode->v.element.tag != GUMBO_TAG_HTML && pNode->v.element.tag != GUMBO_TAG_BODY) {
            frame.bBlock = true;
            ++m_nBlockDepth;
            bWritten = bWritten && m_nBlockDepth <= kHtmlBlockDepthLimit;
        }
        if (bWritten) {
            const char* pszName = gumbo_normalized_tagname(pNode->v.element.tag);
            m_strOut += '<';
            m_strOut += pszName;
            const bool bRows = pNode->v.element.tag == GUMBO_TAG_TD || pNode->v.element.tag == GUMBO_TAG_TH;
            const GumboVector& attributes = pNode->v.element.attributes;
            for (unsigned i = 0; i < attributes.length; ++i) {
                const auto& attribute = *static_cast<const GumboAttribute*>(attributes.data[i]);
                const bool bRowSpan = std::strcmp(attribute.name, "rowspan") == 0;
                const int nCap = !bRows || m_spans.empty() ? 1 : bRowSpan ? m_spans.back().second : m_spans.back().first;
                m_strOut += CheckedAttribute(attribute, nCap);
            }
            m_strOut += '>';
            if (kind == Kind::Void)
                return;
            frame.strClose = std::string("</") + pszName + ">";
        }
        frame.bRaw = kind == Kind::Raw;
        m_stack.push_back(std::move(frame));
    }

    void Pop()
    {
        const CFrame& frame = m_stack.back();
        m_strOut += frame.strClose;
        m_strOut += frame.strAfter;
        if (frame.bTable) {
            --m_nTableDepth;
            m_spans.pop_back();
        }
        if (frame.bBlock)
            --m_nBlockDepth;
        m_stack.pop_back();
    }

    std::string m_strOut;
    std::vector<CFrame> m_stack;
    std::vector<std::pair<int, int>> m_spans;
    int m_nTableDepth = 0;
    int m_nBlockDepth = 0;
};

} // namespace

QString ZulSanitizeHtml(const QString& strHtml)
{
    const QByteArray utf8 = strHtml.left(kHtmlSizeLimit).toUtf8();
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    GumboOutput* pOutput = gumbo_parse_with_options(&options, utf8.constData(), static_cast<size_t>(utf8.size()));
    if (pOutput == nullptr)
        return strHtml.left(kHtmlSizeLimit).toHtmlEscaped();
    const std::string strPage = CRebuild().Run(pOutput->root);
    gumbo_destroy_output(&options, pOutput);
    return QString::fromStdString(strPage);
}
