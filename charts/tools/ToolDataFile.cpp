#include "charts/tools/ToolDataFile.h"

#include <cstdlib>

namespace {

const char kSymbolEnd = '|';

} // namespace

CString CToolDataFile::ListText(const std::vector<CToolRecord>& tools)
{
    CString strText;
    for (const CToolRecord& tool : tools) {
        CString strTool;
        strTool.Format("%d,%d,%lu,%d", tool.nType, tool.nFrequency, static_cast<unsigned long>(tool.crColor),
            tool.nStyle);
        for (double d : tool.points) {
            CString strPoint;
            strPoint.Format(",%.17g", d);
            strTool += strPoint;
        }
        strText += strTool + ";";
    }
    return strText;
}

CString CToolDataFile::MakeCommand(const CString& strSymbol, const CString&, const CString& strListText)
{
    if (strSymbol.IsEmpty() || strListText.IsEmpty())
        return CString();
    return strSymbol + kSymbolEnd + strListText;
}

BOOL CToolDataFile::LoadTools(const CString& strSymbol, const CString& strCommand, std::vector<CToolRecord>& tools)
{
    tools.clear();
    const int nEnd = strCommand.Find(kSymbolEnd);
    if (strSymbol.IsEmpty() || nEnd < 0 || strCommand.Left(nEnd).CompareNoCase(strSymbol) != 0)
        return FALSE;
    const CString strList = strCommand.Mid(nEnd + 1);
    int nPos = 0;
    for (CString strTool = strList.Tokenize(";", nPos); !strTool.IsEmpty(); strTool = strList.Tokenize(";", nPos)) {
        std::vector<double> values;
        int nField = 0;
        for (CString strValue = strTool.Tokenize(",", nField); !strValue.IsEmpty();
             strValue = strTool.Tokenize(",", nField))
            values.push_back(std::strtod(strValue, NULL));
        if (values.size() < 4)
            continue;
        CToolRecord tool;
        tool.nType = static_cast<int>(values[0]);
        tool.nFrequency = static_cast<int>(values[1]);
        tool.crColor = static_cast<COLORREF>(values[2]);
        tool.nStyle = static_cast<int>(values[3]);
        tool.strSymbol = strSymbol;
        tool.points.assign(values.begin() + 4, values.end());
        tools.push_back(tool);
    }
    return !tools.empty();
}
