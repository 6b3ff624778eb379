#include "platform/mfc/HtmlSanitize.h"
#include "platform/mfc/HtmlStyleBound.h"
#include "platform/mfc/HtmlTagBound.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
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

// The attribute as the view may have it, its lengths, faces and styles
// bounded by STYLE; empty when it is left out.
std::string CheckedAttribute(
    const GumboAttribute& attribute, int nSpanCap, int nRowSpanCap, CHtmlStyleBound& style, CHtmlStyleRoom* pRoom)
{
    static const char* const s_apszText[] = {"class", "id", "align", "valign", "dir", "title", "bgcolor", "color",
        "name", "href", "src", "alt", "type", "rel", "nowrap"};
    static const char* const s_apszLengths[] = {"width", "height"};
    static const char* const s_apszRoom[] = {"border", "cellspacing", "cellpadding"};
    static const char* const s_apszCounts[] = {"start", "value"};
    const char* pszName = attribute.name;
    const char* pszValue = attribute.value;
    auto named = [pszName](const auto& names) {
        return std::any_of(std::begin(names), std::end(names), [pszName](const char* p) { return std::strcmp(p, pszName) == 0; });
    };
    std::string strValue;
    if (std::strlen(pszValue) > static_cast<size_t>(kHtmlAttributeValueLimit))
        return std::string();
    if (named(s_apszText))
        strValue = pszValue;
    else if (std::strcmp(pszName, "style") == 0)
        strValue = style.Declarations(pszValue, pRoom);
    else if (std::strcmp(pszName, "face") == 0)
        strValue = style.Faces(pszValue);
    else if (named(s_apszLengths))
        strValue = style.Length(pszValue);
    else if (named(s_apszRoom) && IsAllDigits(pszValue, false))
        strValue = style.Length(pszValue);
    else if (named(s_apszCounts) && IsAllDigits(pszValue, false) && std::strlen(pszValue) <= 6)
        strValue = pszValue;
    else if (std::strcmp(pszName, "size") == 0 && IsAllDigits(pszValue, true) && std::strlen(pszValue) <= 3)
        strValue = pszValue;
    else if ((std::strcmp(pszName, "colspan") == 0 || std::strcmp(pszName, "rowspan") == 0) && IsAllDigits(pszValue, false))
        strValue = std::to_string(std::clamp(std::strlen(pszValue) > 6 ? kHtmlSpanLimit : std::atoi(pszValue), 1,
            std::strcmp(pszName, "rowspan") == 0 ? nRowSpanCap : nSpanCap));
    if (strValue.empty() && !named(s_apszText))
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

// A span as written: digits, capped.
int SpanOf(const GumboNode* pCell, const char* pszName, int nCap)
{
    const GumboAttribute* pAttribute = gumbo_get_attribute(&pCell->v.element.attributes, pszName);
    if (pAttribute == nullptr || !IsAllDigits(pAttribute->value, false))
        return 1;
    return std::clamp(std::strlen(pAttribute->value) > 6 ? kHtmlSpanLimit : std::atoi(pAttribute->value), 1, nCap);
}

// A table as the layout will grid it: its rows, each a list of cells.
class CTableShape {
public:
    explicit CTableShape(const GumboNode* pTable)
    {
        const GumboVector& children = pTable->v.element.children;
        for (unsigned i = 0; i < children.length; ++i) {
            const auto* pChild = static_cast<const GumboNode*>(children.data[i]);
            if (IsElement(pChild, GUMBO_TAG_TR)) {
                AddRow(pChild);
            } else if (pChild->type == GUMBO_NODE_ELEMENT && KindOf(pChild) == Kind::Section) {
                const GumboVector& rows = pChild->v.element.children;
                for (unsigned j = 0; j < rows.length; ++j)
                    if (IsElement(static_cast<const GumboNode*>(rows.data[j]), GUMBO_TAG_TR))
                        AddRow(static_cast<const GumboNode*>(rows.data[j]));
            }
        }
        for (const auto& row : m_rows)
            m_nColumns = std::max(m_nColumns, static_cast<int>(row.size()));
        m_nColumns = std::min(std::max(m_nColumns, 1), kHtmlSpanLimit);
    }

    int Rows() const { return std::max(1, static_cast<int>(m_rows.size())); }
    int Columns() const { return m_nColumns; }
    int Cells() const { return m_nCells; }

    // The grid's cells as the spans (capped as written) place them; past
    // the bound the count stops.
    long long GridCells(bool bSpans) const
    {
        std::vector<int> covered;
        long long nWidth = 0;
        const int nRows = static_cast<int>(m_rows.size());
        for (int nRow = 0; nRow < nRows; ++nRow) {
            size_t nColumn = 0;
            for (const GumboNode* pCell : m_rows[static_cast<size_t>(nRow)]) {
                while (nColumn < covered.size() && covered[nColumn] > 0)
                    ++nColumn;
                const int nColSpan = bSpans ? SpanOf(pCell, "colspan", m_nColumns) : 1;
                const int nRowSpan = bSpans ? SpanOf(pCell, "rowspan", nRows - nRow) : 1;
                if (nColumn + static_cast<size_t>(nColSpan) > static_cast<size_t>(kHtmlGridLimit))
                    return kHtmlGridLimit + 1LL;
                if (covered.size() < nColumn + static_cast<size_t>(nColSpan))
                    covered.resize(nColumn + static_cast<size_t>(nColSpan), 0);
                std::fill_n(covered.begin() + static_cast<std::ptrdiff_t>(nColumn), nColSpan, nRowSpan);
                nColumn += static_cast<size_t>(nColSpan);
            }
            nWidth = std::max(nWidth, static_cast<long long>(covered.size()));
            if (nWidth * (nRow + 1) > kHtmlGridLimit)
                return kHtmlGridLimit + 1LL;
            for (int& n : covered)
                n = std::max(0, n - 1);
        }
        return nWidth * std::max(1, nRows);
    }

private:
    void AddRow(const GumboNode* pRow)
    {
        std::vector<const GumboNode*> cells;
        const GumboVector& children = pRow->v.element.children;
        for (unsigned i = 0; i < children.length; ++i) {
            const auto* pCell = static_cast<const GumboNode*>(children.data[i]);
            if (IsElement(pCell, GUMBO_TAG_TD) || IsElement(pCell, GUMBO_TAG_TH))
                cells.push_back(pCell);
        }
        m_nCells += static_cast<int>(cells.size());
        m_rows.push_back(std::move(cells));
    }

    std::vector<std::vector<const GumboNode*>> m_rows;
    int m_nColumns = 1;
    int m_nCells = 0;
};

// A cut image's name: its alternative text, else its file's.
std::string ImageName(const GumboNode* pImage)
{
    const GumboAttribute* pAlt = gumbo_get_attribute(&pImage->v.element.attributes, "alt");
    std::string strName = pAlt != nullptr ? pAlt->value : "";
    if (strName.empty()) {
        const GumboAttribute* pSrc = gumbo_get_attribute(&pImage->v.element.attributes, "src");
        strName = pSrc != nullptr ? pSrc->value : "";
        const size_t nSlash = strName.find_last_of('/');
        if (nSlash != std::string::npos)
            strName = strName.substr(nSlash + 1);
    }
    if (strName.size() > 64) {
        strName.resize(64);
        while (!strName.empty() && (static_cast<unsigned char>(strName.back()) & 0xC0) == 0x80)
            strName.pop_back();
        if (!strName.empty() && (static_cast<unsigned char>(strName.back()) & 0x80) != 0)
            strName.pop_back();
    }
    return strName;
}

// A line's end counts as this many lines: kept as written, it makes a block
// of its own, which lays out as slowly as that many lines of one block.
constexpr long long kLineEndLines = 3;

// The lines TEXT may take, up to NMAX: each character one, whatever its
// script and however long its run, as a one-pixel cell wraps at every
// character; where the text past them starts goes to *PNEND.
long long LinesOf(const std::string& strText, long long nMax, size_t* pnEnd)
{
    long long nLines = 0;
    for (size_t i = 0; i < strText.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(strText[i]);
        const bool bBlank = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
        const long long nStarts = bBlank ? (c == '\n' ? kLineEndLines : 0) : (c & 0xC0) != 0x80;
        if (nLines + nStarts > nMax) {
            *pnEnd = i;
            return nLines;
        }
        nLines += nStarts;
    }
    *pnEnd = strText.size();
    return nLines;
}

// The line of the font a tag asks for; 0 when it asks for none.
int TagLine(const GumboNode* pNode)
{
    static const int s_anFontPixels[] = {10, 13, 16, 18, 24, 32, 48};
    switch (pNode->v.element.tag) {
    case GUMBO_TAG_H1:
        return CHtmlStyleBound::LineOf(32);
    case GUMBO_TAG_H2:
        return CHtmlStyleBound::LineOf(24);
    case GUMBO_TAG_H3:
    case GUMBO_TAG_BIG:
        return CHtmlStyleBound::LineOf(19);
    case GUMBO_TAG_FONT: {
        const GumboAttribute* pSize = gumbo_get_attribute(&pNode->v.element.attributes, "size");
        if (pSize == nullptr || !IsAllDigits(pSize->value, true) || std::strlen(pSize->value) > 3)
            return 0;
        const int nSize = std::atoi(pSize->value) + (*pSize->value == '+' || *pSize->value == '-' ? 3 : 0);
        return CHtmlStyleBound::LineOf(s_anFontPixels[std::clamp(nSize, 1, 7) - 1]);
    }
    default:
        return 0;
    }
}

// A length attribute as pixels for the page's height, within the bound.
int PixelsOf(const GumboNode* pNode, const char* pszName)
{
    const GumboAttribute* pAttribute = gumbo_get_attribute(&pNode->v.element.attributes, pszName);
    if (pAttribute == nullptr || !std::isdigit(static_cast<unsigned char>(*pAttribute->value)))
        return 0;
    const double dValue = std::strtod(pAttribute->value, nullptr) * (std::strchr(pAttribute->value, '%') != nullptr ? 8 : 1);
    return static_cast<int>(std::clamp(dValue, 0.0, static_cast<double>(kHtmlLengthLimit)));
}

class CRebuild {
public:
    CRebuild(CHtmlCuts& cuts, const std::vector<std::string>& sheets) : m_cuts(cuts), m_sheets(sheets) {}

    std::string Run(const GumboNode* pRoot)
    {
        ReckonSheets(pRoot);
        Push(pRoot);
        while (!m_stack.empty() && !m_bFull) {
            CFrame& frame = m_stack.back();
            const GumboVector& children = frame.pNode->v.element.children;
            if (frame.nNext < children.length) {
                const auto* pChild = static_cast<const GumboNode*>(children.data[frame.nNext++]);
                Visit(pChild, frame.bRaw);
                continue;
            }
            Pop();
        }
        if (m_bFull) {
            while (!m_stack.empty())
                Pop();
            m_strOut += "<p>\xE2\x80\xA6</p>";
            m_cuts.bEnded = true;
        }
        m_cuts.nStyles = m_style.Cuts();
        m_cuts.nHeight = m_nHeight;
        return m_strOut;
    }

private:
    struct CFrame {
        const GumboNode* pNode = nullptr;
        unsigned nNext = 0;
        std::string strClose;
        bool bTable = false;
        bool bBlock = false;
        bool bInline = false;
        bool bRaw = false;
        bool bBreaks = false;
        // A table or a part of one past a bound: its cells are parted by a
        // blank, its rows are blocks.
        std::string strAfter;
        // The line of its font, and its line's height as a per cent of that.
        int nFontLine = 0;
        int nLinePercent = 100;

        long long Line() const { return static_cast<long long>(nFontLine) * nLinePercent / 100; }
    };

    // The table being written: how far its spans may reach, and whether it
    // is written at all or as lines of text.
    struct CTable {
        int nColumns = 1;
        int nRows = 1;
        int nRow = -1;
        bool bSpans = true;
        bool bFlat = false;
        // What each of its rows adds to the page's height past its lines.
        int nRowRoom = 0;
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
                AppendText(pNode->v.text.text);
            return;
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE:
            Push(pNode);
            return;
        default:
            return;
        }
    }

    // Past the bound on text the page ends, with what fits of this text.
    void AppendText(const char* psz)
    {
        size_t nLength = std::strlen(psz);
        const size_t nRoom = static_cast<size_t>(kHtmlTextLimit) - m_nText;
        const bool bPast = nLength > nRoom;
        if (bPast) {
            nLength = nRoom;
            while (nLength > 0 && (static_cast<unsigned char>(psz[nLength]) & 0xC0) == 0x80)
                --nLength;
        }
        m_nText += nLength;
        std::string strText = BreakableRuns(std::string_view(psz, nLength));
        const long long nLine = std::max(1LL, (m_stack.empty() ? m_root : m_stack.back()).Line());
        size_t nEnd = 0;
        const long long nLines = LinesOf(strText, (kHtmlHeightLimit - m_nHeight) / nLine, &nEnd);
        const bool bCut = nEnd < strText.size();
        strText.resize(nEnd);
        AppendEscaped(m_strOut, strText.c_str(), false);
        if (!Charge(nLines * nLine) || bCut || bPast)
            m_bFull = true;
    }

    // Adds to the page's height; past its bound the page ends.
    bool Charge(long long nPixels)
    {
        m_nHeight += nPixels;
        if (m_nHeight <= kHtmlHeightLimit)
            return true;
        m_bFull = true;
        return false;
    }

    // What the page's style sheets add to each element, whichever they match.
    void ReckonSheets(const GumboNode* pRoot)
    {
        CHtmlStyleBound sheets(kHtmlSheetLimit);
        size_t nStyle = 0;
        std::vector<const GumboNode*> nodes = {pRoot};
        while (!nodes.empty()) {
            const GumboNode* pNode = nodes.back();
            nodes.pop_back();
            if (pNode->type != GUMBO_NODE_ELEMENT || KindOf(pNode) == Kind::Drop)
                continue;
            const GumboVector& children = pNode->v.element.children;
            for (unsigned i = children.length; i-- > 0;) {
                const auto* pChild = static_cast<const GumboNode*>(children.data[i]);
                if (IsElement(pNode, GUMBO_TAG_STYLE) && pChild->type == GUMBO_NODE_TEXT) {
                    nStyle += std::strlen(pChild->v.text.text);
                    if (nStyle <= static_cast<size_t>(kHtmlStyleLimit))
                        (void)sheets.Sheet(pChild->v.text.text);
                } else {
                    nodes.push_back(pChild);
                }
            }
        }
        for (const std::string& strSheet : m_sheets)
            (void)sheets.Sheet(strSheet);
        m_sheetRoom = sheets.SheetRoom();
        // The page's elements start from the default font, as the sheets may grow it.
        m_root.nFontLine = std::max(CHtmlStyleBound::LineOf(kHtmlFontPixels), m_sheetRoom.nLine);
        m_root.nLinePercent = std::max(100, m_sheetRoom.nLinePercent);
    }

    // The text with a zero-width space in each run of characters without a
    // blank at every kHtmlRunLimit characters: the layout breaks a word wider
    // than its line in a time that grows with the square of the word.
    std::string BreakableRuns(std::string_view text)
    {
        std::string strOut;
        for (const char ch : text) {
            const unsigned char c = static_cast<unsigned char>(ch);
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
                m_nRun = 0;
            } else if ((c & 0xC0) != 0x80 && ++m_nRun > kHtmlRunLimit) {
                strOut += "\xE2\x80\x8B";
                m_nRun = 1;
            }
            strOut += ch;
        }
        return strOut;
    }

    // Style text as it stands, except a '<', which no style needs and which
    // could end the element early or open another; past its bound it goes.
    void AppendRaw(const char* psz)
    {
        const size_t nLength = std::strlen(psz);
        if (m_nStyle + nLength > static_cast<size_t>(kHtmlStyleLimit)) {
            ++m_cuts.nAttributes;
            return;
        }
        m_nStyle += nLength;
        m_strOut += m_style.Sheet(psz);
    }

    // A table's own frame: whether it is written as a table, and with spans.
    CTable TableOf(const GumboNode* pNode)
    {
        const CTableShape shape(pNode);
        CTable table;
        table.nColumns = shape.Columns();
        table.nRows = shape.Rows();
        table.bFlat = m_nTableDepth > kHtmlTableDepthLimit || m_nCells + shape.Cells() > kHtmlCellLimit;
        if (!table.bFlat && shape.GridCells(true) > kHtmlGridLimit) {
            table.bSpans = false;
            ++m_cuts.nSpans;
            table.bFlat = shape.GridCells(false) > kHtmlGridLimit;
        }
        if (table.bFlat) {
            ++m_cuts.nTables;
        } else {
            m_nCells += shape.Cells();
        }
        return table;
    }

    void Push(const GumboNode* pNode)
    {
        const Kind kind = pNode->type == GUMBO_NODE_ELEMENT ? KindOf(pNode) : Kind::Drop;
        if (kind == Kind::Drop)
            return;
        // A block, a cell or a line's end starts the text after it on a line of its own.
        if (kind != Kind::Inline && kind != Kind::Flatten)
            m_nRun = 0;
        const CFrame& parent = m_stack.empty() ? m_root : m_stack.back();
        CFrame frame;
        frame.pNode = pNode;
        frame.nFontLine = parent.nFontLine;
        frame.nLinePercent = parent.nLinePercent;
        frame.bBreaks = kind != Kind::Inline && kind != Kind::Flatten;
        const GumboTag tag = pNode->v.element.tag;
        const bool bTablePart = kind == Kind::Table || kind == Kind::Section || kind == Kind::Row || kind == Kind::Cell;
        bool bWritten = kind != Kind::Flatten;
        if (kind == Kind::Table) {
            ++m_nTableDepth;
            frame.bTable = true;
            m_tables.push_back(m_tables.empty() || !m_tables.back().bFlat ? TableOf(pNode) : CTable{1, 1, -1, false, true});
        }
        if (kind == Kind::Row && !m_tables.empty())
            ++m_tables.back().nRow;
        if (bTablePart && (m_tables.empty() || m_tables.back().bFlat)) {
            // Each row a block of its own: one block of many lines lays out slowly.
            bWritten = false;
            if ((kind == Kind::Row || kind == Kind::Cell) && ++m_nElements > kHtmlElementLimit) {
                m_bFull = true;
                return;
            }
            if (kind == Kind::Row) {
                frame.bBlock = true;
                if (!Charge(frame.Line() + kBlockRoom))
                    return;
                if (Within(++m_nBlockDepth, kHtmlBlockDepthLimit)) {
                    m_strOut += "<div>";
                    frame.strClose = "</div>";
                }
            }
            frame.strAfter = kind == Kind::Cell ? " " : "";
        }
        if (kind == Kind::Block && tag != GUMBO_TAG_HTML && tag != GUMBO_TAG_BODY) {
            frame.bBlock = true;
            ++m_nBlockDepth;
            bWritten = bWritten && Within(m_nBlockDepth, kHtmlBlockDepthLimit);
        }
        if (kind == Kind::Inline && tag != GUMBO_TAG_HEAD) {
            frame.bInline = true;
            ++m_nInlineDepth;
            bWritten = bWritten && Within(m_nInlineDepth, kHtmlInlineDepthLimit);
        }
        if (tag == GUMBO_TAG_IMG && m_nImages++ >= kHtmlImageLimit) {
            ++m_cuts.nImages;
            m_strOut += "[";
            AppendEscaped(m_strOut, ImageName(pNode).c_str(), false);
            m_strOut += "]";
            return;
        }
        if (bWritten && ++m_nElements > kHtmlElementLimit) {
            m_bFull = true;
            return;
        }
        if (tag == GUMBO_TAG_LINK && !m_style.TakeSheet())
            return;
        if (bWritten) {
            const char* pszName = gumbo_normalized_tagname(tag);
            const bool bCell = tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH;
            const CTable* pTable = bCell && !m_tables.empty() && m_tables.back().bSpans ? &m_tables.back() : nullptr;
            const GumboVector& attributes = pNode->v.element.attributes;
            std::string strAttributes;
            CHtmlStyleRoom room;
            for (unsigned i = 0; i < attributes.length; ++i) {
                const auto& attribute = *static_cast<const GumboAttribute*>(attributes.data[i]);
                const std::string strAttribute = CheckedAttribute(attribute, pTable != nullptr ? pTable->nColumns : 1,
                    pTable != nullptr ? std::max(1, pTable->nRows - std::max(0, pTable->nRow)) : 1, m_style, &room);
                m_cuts.nAttributes += strAttribute.empty()
                    && std::strlen(attribute.value) > static_cast<size_t>(kHtmlAttributeValueLimit);
                strAttributes += strAttribute;
            }
            frame.nFontLine = std::max({frame.nFontLine, room.nLine, TagLine(pNode)});
            frame.nLinePercent = std::max(frame.nLinePercent, room.nLinePercent);
            if (!Charge(HeightOf(pNode, kind, frame, room)))
                return;
            m_strOut += '<';
            m_strOut += pszName;
            m_strOut += strAttributes;
            m_strOut += '>';
            if (kind == Kind::Void)
                return;
            frame.strClose = std::string("</") + pszName + ">";
        }
        frame.bRaw = kind == Kind::Raw;
        m_stack.push_back(std::move(frame));
    }

    // What a written element adds to the page's height: its line when it
    // starts one (a table's cells stand side by side), its room, its rows'
    // and its image's.
    long long HeightOf(const GumboNode* pNode, Kind kind, const CFrame& frame, const CHtmlStyleRoom& room)
    {
        const GumboTag tag = pNode->v.element.tag;
        const bool bLine = kind == Kind::Block || kind == Kind::Table || kind == Kind::Row || tag == GUMBO_TAG_BR
            || tag == GUMBO_TAG_HR;
        long long nHeight = m_sheetRoom.nHeight + room.nHeight + (bLine ? frame.Line() + kBlockRoom : 0);
        switch (tag) {
        case GUMBO_TAG_IMG:
            // Else its height comes from its picture, which the view keeps no
            // taller than four widths nor past a length's bound.
            if (const int nImage = PixelsOf(pNode, "height"); nImage > 0)
                return nHeight + nImage;
            if (const int nWidth = PixelsOf(pNode, "width"); nWidth > 0)
                return nHeight + 4LL * nWidth;
            return nHeight + kHtmlLengthLimit;
        case GUMBO_TAG_TABLE: {
            const int nBorder = PixelsOf(pNode, "border");
            const int nSpacing = PixelsOf(pNode, "cellspacing");
            m_tables.back().nRowRoom = 2 * PixelsOf(pNode, "cellpadding") + nSpacing + 2 * nBorder;
            return nHeight + PixelsOf(pNode, "height") + 2 * nBorder + nSpacing;
        }
        default:
            return nHeight + (kind == Kind::Row && !m_tables.empty() ? m_tables.back().nRowRoom : 0);
        }
    }

    bool Within(int nDepth, int nLimit)
    {
        if (nDepth <= nLimit)
            return true;
        ++m_cuts.nNesting;
        return false;
    }

    void Pop()
    {
        const CFrame& frame = m_stack.back();
        m_strOut += frame.strClose;
        m_strOut += frame.strAfter;
        if (frame.bTable) {
            --m_nTableDepth;
            m_tables.pop_back();
        }
        if (frame.bBlock)
            --m_nBlockDepth;
        if (frame.bInline)
            --m_nInlineDepth;
        if (frame.bBreaks)
            m_nRun = 0;
        m_stack.pop_back();
    }

    // The margins Qt gives a block of its own.
    static constexpr int kBlockRoom = 24;

    CHtmlCuts& m_cuts;
    const std::vector<std::string>& m_sheets;
    CHtmlStyleBound m_style{kHtmlSheetLimit};
    CHtmlStyleRoom m_sheetRoom;
    CFrame m_root;
    long long m_nHeight = 0;
    std::string m_strOut;
    std::vector<CFrame> m_stack;
    std::vector<CTable> m_tables;
    int m_nTableDepth = 0;
    int m_nBlockDepth = 0;
    int m_nInlineDepth = 0;
    int m_nImages = 0;
    int m_nElements = 0;
    int m_nCells = 0;
    size_t m_nText = 0;
    int m_nRun = 0;
    size_t m_nStyle = 0;
    bool m_bFull = false;
};

} // namespace

QString ZulSanitizeHtml(const QString& strHtml, CHtmlCuts* pCuts, const std::vector<QString>& sheets)
{
    CHtmlCuts cuts;
    const QByteArray utf8 = strHtml.left(kHtmlSizeLimit).toUtf8();
    const std::string strBounded
        = ZulBoundHtmlTags(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), &cuts.nNesting);
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    GumboOutput* pOutput = gumbo_parse_with_options(&options, strBounded.data(), strBounded.size());
    QString strPage;
    if (pOutput == nullptr) {
        strPage = strHtml.left(kHtmlSizeLimit).toHtmlEscaped();
    } else {
        std::vector<std::string> sheetTexts;
        for (const QString& strSheet : sheets)
            sheetTexts.push_back(strSheet.left(kHtmlStyleLimit).toStdString());
        strPage = QString::fromStdString(CRebuild(cuts, sheetTexts).Run(pOutput->root));
        gumbo_destroy_output(&options, pOutput);
    }
    if (strHtml.size() > kHtmlSizeLimit && !cuts.bEnded) {
        strPage += QString::fromUtf8("<p>\xE2\x80\xA6</p>");
        cuts.bEnded = true;
    }
    if (pCuts != nullptr)
        *pCuts = cuts;
    return strPage;
}

QString ZulSanitizeStyleSheet(const QString& strSheet)
{
    return QString::fromStdString(CHtmlStyleBound(0).Sheet(strSheet.left(kHtmlStyleLimit).toStdString()));
}

QString ZulBoundPlainText(const QString& strText)
{
    qsizetype nEnd = std::min<qsizetype>(strText.size(), kHtmlTextLimit);
    qsizetype nAt = -1;
    for (int nLines = 0; nLines < kHtmlPlainLineLimit; ++nLines) {
        nAt = strText.indexOf('\n', nAt + 1);
        if (nAt < 0 || nAt >= nEnd)
            break;
    }
    if (nAt >= 0 && nAt < nEnd)
        nEnd = nAt;
    if (nEnd == strText.size())
        return strText;
    if (nEnd > 0 && strText[nEnd - 1].isHighSurrogate())
        --nEnd;
    return strText.left(nEnd) + QString::fromUtf8("\n\xE2\x80\xA6");
}
