/*
 * Turns a symbol's drawings into one line of text and back. ListText writes each record as
 * comma-separated fields ended by a semicolon, MakeCommand puts the symbol and a bar in front, and
 * LoadTools checks that symbol before parsing the records. FormatTool and ParseTool must agree on
 * the number and order of fields. The free texts are Base64, so a comma or semicolon typed by the
 * user cannot split a record.
 */
#include "charts/tools/ToolDataFile.h"

#include "app/util/Base64Text.h"

#include <cstdlib>

namespace {

const char kSymbolEnd = '|';
// Kind, frequency, flag, reserved, pen (4), text style (4), text, sub-chart.
const int kHeadFields = 14;
const int kAnchorFields = 4;

// Every field, empty ones too: an empty text is a field of its own.
std::vector<CString> SplitFields(const CString& strText, char cSeparator)
{
    std::vector<CString> fields;
    int nStart = 0;
    // For example "a,,b" gives "a", "" and "b", and an empty string gives one empty field.
    for (int nAt = strText.Find(cSeparator); nAt >= 0; nAt = strText.Find(cSeparator, nStart)) {
        fields.push_back(strText.Mid(nStart, nAt - nStart));
        nStart = nAt + 1;
    }
    fields.push_back(strText.Mid(nStart));
    return fields;
}

CString FormatTool(const CToolRecord& tool)
{
    CString strTool;
    strTool.Format("%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%s,%s", tool.nToolID, tool.nFrequency, tool.bWholeChart,
        tool.nReserved, tool.style.nPenStyle, tool.style.nWidth, tool.style.crFill, tool.style.crLine,
        tool.text.nStyle, tool.text.nAlign, tool.text.crText, tool.text.nSize,
        EncodeBase64Text(tool.text.strText).GetString(), EncodeBase64Text(tool.strSubChart).GetString());
    for (const CToolAnchor& anchor : tool.anchors) {
        CString strAnchor;
        // Seventeen significant digits are enough for strtod to give back the same double.
        strAnchor.Format(",%d,%d,%.17g,%d", anchor.nDate, anchor.nTime, anchor.dValue, anchor.nBarIndex);
        strTool += strAnchor;
    }
    return strTool;
}

BOOL ParseTool(const CString& strTool, CToolRecord* pTool)
{
    const std::vector<CString> f = SplitFields(strTool, ',');
    // The count is checked before any field is indexed, so a record with too few or too many
    // anchors is refused whole.
    if (f.size() != static_cast<size_t>(kHeadFields + kAnchorFields * CToolRecord::ANCHOR_COUNT))
        return FALSE;
    auto number = [&](size_t i) { return std::atoi(f[i]); };
    CToolRecord& tool = *pTool;
    tool.nToolID = number(0);
    tool.nFrequency = number(1);
    tool.bWholeChart = number(2) != 0 ? 1 : 0;
    tool.nReserved = number(3);
    tool.style = {number(4), number(5), number(6), number(7)};
    tool.text.nStyle = number(8);
    tool.text.nAlign = number(9);
    tool.text.crText = number(10);
    tool.text.nSize = number(11);
    // The record may be half filled when this fails; LoadTools then drops it.
    if (!DecodeBase64Text(f[12], tool.text.strText) || !DecodeBase64Text(f[13], tool.strSubChart))
        return FALSE;
    for (size_t a = 0; a < tool.anchors.size(); ++a) {
        // Anchor 1, for example, starts at field 14 + 1 * 4 = 18.
        const size_t i = kHeadFields + a * kAnchorFields;
        tool.anchors[a] = {number(i), number(i + 1), std::strtod(f[i + 2], NULL), number(i + 3)};
    }
    return TRUE;
}

} // namespace

CString CToolDataFile::ListText(const std::vector<CToolRecord>& tools)
{
    CString strText;
    for (const CToolRecord& tool : tools)
        strText += FormatTool(tool) + ";";
    return strText;
}

CString CToolDataFile::MakeCommand(const CString& strSymbol, const CString&, const CString& strListText)
{
    // An empty list gives an empty command, not a symbol with nothing after its bar.
    if (strSymbol.IsEmpty() || strListText.IsEmpty())
        return CString();
    return strSymbol + kSymbolEnd + strListText;
}

BOOL CToolDataFile::LoadTools(const CString& strSymbol, const CString& strCommand, std::vector<CToolRecord>& tools)
{
    tools.clear();
    const int nEnd = strCommand.Find(kSymbolEnd);
    // The symbol is compared without regard to case. For "ABC|..." the bar is at 3, so Left(3) is
    // "ABC" and the records start at 4.
    if (strSymbol.IsEmpty() || nEnd < 0 || strCommand.Left(nEnd).CompareNoCase(strSymbol) != 0)
        return FALSE;
    // ListText ends every record with a semicolon, so the last piece of the split is empty and is
    // skipped below.
    for (const CString& strTool : SplitFields(strCommand.Mid(nEnd + 1), ';')) {
        CToolRecord tool;
        // A damaged record is left out; the others still load.
        if (!strTool.IsEmpty() && ParseTool(strTool, &tool))
            tools.push_back(tool);
    }
    return !tools.empty();
}
