#include "base/ModuleMgr.h"
#include "charts/tools/ToolRecord.h"

#include "base/FieldJoiner.h"
#include "base/TextUtil.h"
#include "base/Base64Text.h"

#include <cstdio>
#include <cstdlib>

namespace {

const int kCommentTool = 19;

std::vector<CString> Split(const CString& strText, char chSeparator)
{
    CStringArray arr;
    SplitStringKeepEmpty(strText, arr, chSeparator);
    std::vector<CString> parts;
    for (INT_PTR i = 0; i < arr.GetSize(); ++i)
        parts.push_back(arr[i]);
    return parts;
}

// The separators of the text would cut such a name apart.
BOOL IsStorableName(const CString& strName)
{
    return strName.FindOneOf("[]|:") < 0;
}

int FindRecord(const CString& strKey, const CString& strText)
{
    return strText.Find("[" + strKey + "]");
}

// Where the record after the one at nStart begins; the text's length when none follows.
int RecordEnd(const CString& strKey, const CString& strText, int nStart)
{
    const int nNext = strText.Find('[', nStart + strKey.GetLength() + 2);
    return nNext < 0 ? strText.GetLength() : nNext;
}

void ReadAnchor(const CString& strGroup, CToolAnchor& anchor)
{
    const std::vector<CString> p = Split(strGroup, '#');
    if (p.size() != 3 && p.size() != 4)
        return;
    anchor.nDate = static_cast<int>(std::atol(p[0]));
    anchor.nTime = static_cast<int>(std::atol(p[1]));
    anchor.dValue = std::atof(p[2]);
    if (p.size() == 4)
        anchor.nBarIndex = static_cast<int>(std::atof(p[3]));
    else
        anchor.nBarIndex = anchor.dValue != 0 && anchor.nDate != 0 ? -1 : 0;
}

} // namespace

void IModuleMgr::ParseToolData(const CString& strKey, const CString& strText, std::vector<CToolRecord>& list)
{
    const int nStart = FindRecord(strKey, strText);
    if (nStart < 0)
        return;
    const int nBody = nStart + strKey.GetLength() + 2;
    const CString strBody = strText.Mid(nBody, RecordEnd(strKey, strText, nStart) - nBody);
    for (const CString& strEntry : Split(strBody, '|')) {
        CToolRecord rec;
        ParseToolEntry(strEntry, &rec);
        list.push_back(rec);
    }
}

CString IModuleMgr::FormatToolList(const std::vector<CToolRecord>& list)
{
    CFieldJoiner body('|');
    for (const CToolRecord& rec : list) {
        const CString strEntry = FormatToolEntry(rec);
        if (!strEntry.IsEmpty())
            body.AddString(strEntry);
    }
    return body.GetText();
}

CString IModuleMgr::MergeToolData(const CString& strKey, const CString& strText, const CString& strBody)
{
    if (!IsStorableName(strKey)) {
        std::fprintf(stderr, "MergeToolData: the key \"%s\" holds a separator; its tools are not stored\n",
            strKey.GetString());
        return strText;
    }
    const CString strRecord = strBody.IsEmpty() ? CString() : "[" + strKey + "]" + strBody;
    const int nStart = FindRecord(strKey, strText);
    if (nStart < 0)
        return strText + strRecord;
    return strText.Left(nStart) + strRecord + strText.Mid(RecordEnd(strKey, strText, nStart));
}

void IModuleMgr::ParseToolEntry(const CString& strEntry, CToolRecord* pRec)
{
    if (pRec == NULL)
        return;
    const std::vector<CString> f = Split(strEntry, ':');
    const size_t n = f.size();
    if (n > 0)
        pRec->nToolID = std::atoi(f[0]);
    if (n > 1)
        pRec->strSubChart = f[1];
    if (n > 2)
        pRec->nFrequency = std::atoi(f[2]);
    if (n > 3)
        pRec->bWholeChart = std::atoi(f[3]) != 0 ? 1 : 0;
    if (n > 4) {
        const std::vector<CString> groups = Split(f[4], ';');
        // The record holds three anchors; further groups have no place.
        for (size_t i = 0; i < groups.size() && i < pRec->anchors.size(); ++i)
            ReadAnchor(groups[i], pRec->anchors[i]);
    }
    if (n > 5)
        pRec->nReserved = std::atoi(f[5]);
    if (n <= 6)
        return;
    // A short group gives the parts it has; the rest keep their defaults.
    if (pRec->nToolID == kCommentTool) {
        const std::vector<CString> p = Split(f[6], '?');
        CToolTextStyle& text = pRec->text;
        if (p.size() > 0)
            text.nStyle = std::atoi(p[0]);
        if (p.size() > 1)
            text.nAlign = std::atoi(p[1]);
        if (p.size() > 2)
            text.crText = static_cast<int>(std::atol(p[2]));
        if (p.size() > 3 && !DecodeBase64Text(p[3], text.strText))
            text.strText.Empty();
        if (p.size() > 4)
            text.nSize = std::atoi(p[4]);
    } else {
        const std::vector<CString> p = Split(f[6], '#');
        CToolLineStyle& style = pRec->style;
        if (p.size() > 0)
            style.nPenStyle = std::atoi(p[0]);
        if (p.size() > 1)
            style.nWidth = std::atoi(p[1]);
        if (p.size() > 2)
            style.crFill = static_cast<int>(std::atol(p[2]));
        if (p.size() > 3)
            style.crLine = static_cast<int>(std::atol(p[3]));
    }
}

CString IModuleMgr::FormatToolEntry(const CToolRecord& rec)
{
    if (!IsStorableName(rec.strSubChart)) {
        std::fprintf(stderr, "FormatToolEntry: the sub-chart name \"%s\" holds a separator; the tool is not stored\n",
            rec.strSubChart.GetString());
        return CString();
    }
    CFieldJoiner entry(':');
    entry.AddInt(rec.nToolID);
    entry.AddString(rec.strSubChart);
    entry.AddInt(rec.nFrequency);
    entry.AddInt(rec.bWholeChart != 0 ? 1 : 0);
    CFieldJoiner anchors(';', '#');
    for (const CToolAnchor& anchor : rec.anchors) {
        anchors.AddInt(anchor.nDate);
        anchors.AddInt(anchor.nTime);
        anchors.AddDouble(anchor.dValue);
        anchors.AddInt(anchor.nBarIndex);
    }
    entry.AddString(anchors.GetText());
    entry.AddInt(rec.nReserved);
    if (rec.nToolID == kCommentTool) {
        CFieldJoiner text('?');
        text.AddInt(rec.text.nStyle);
        text.AddInt(rec.text.nAlign);
        text.AddInt(rec.text.crText);
        text.AddString(EncodeBase64Text(rec.text.strText));
        text.AddInt(rec.text.nSize);
        entry.AddString(text.GetText());
    } else {
        CFieldJoiner style(';', '#');
        style.AddInt(rec.style.nPenStyle);
        style.AddInt(rec.style.nWidth);
        style.AddInt(rec.style.crFill);
        style.AddInt(rec.style.crLine);
        entry.AddString(style.GetText());
    }
    return entry.GetText();
}
