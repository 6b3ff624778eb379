#include "connector/RecordBuilder.h"

#include <algorithm>

#include "connector/RowAttributes.h"
#include "outside/MULog/MULog.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

const CMULog s_log(MULOG_CHANNEL_MU);

void StoreAt(CStringArray& list, int nIndex, LPCTSTR lpszText)
{
    if (nIndex >= list.GetSize())
        list.SetSize(nIndex + 1);
    list[nIndex] = lpszText != NULL ? lpszText : "";
}

CString ItemAt(const CStringArray& list, int nIndex)
{
    return nIndex >= 0 && nIndex < list.GetSize() ? list[nIndex] : CString();
}

// The escape of XmlEscape, done while appending.
LPCTSTR Entity(char c)
{
    switch (c) {
    case '&':
        return "&amp;";
    case '>':
        return "&gt;";
    case '<':
        return "&lt;";
    case '"':
        return "&quot;";
    default:
        return "&apos;";
    }
}

// Written straight into the buffer: formatting an escaped copy of every field
// was most of the cost of a reply.
void AppendField(CGrowBuffer& buffer, int nIndex, LPCTSTR lpszText)
{
    char number[16];
    std::to_chars_result end = std::to_chars(number, number + sizeof(number), nIndex);
    buffer.AppendByte('F');
    buffer.Append(number, static_cast<int>(end.ptr - number));
    buffer.Append("='", 2);
    for (LPCTSTR p = lpszText != NULL ? lpszText : ""; *p != '\0';) {
        size_t nPlain = std::strcspn(p, "&<>\"'");
        buffer.Append(p, static_cast<int>(nPlain));
        p += nPlain;
        if (*p != '\0')
            buffer.Append(Entity(*p++), -1);
    }
    buffer.Append("' ", 2);
}

} // namespace

CRecordBuilder::CRecordBuilder(BOOL bText)
    : m_bText(bText)
    , m_text(1024, 1024)
    , m_row(1024, 1024)
    , m_detail(1024, 1024)
{
}

void CRecordBuilder::SetField(int nIndex, LPCTSTR lpszText)
{
    if (nIndex < 0)
        return;
    StoreAt(m_rowFields, nIndex, lpszText);
    if (m_bText)
        AppendField(m_row, nIndex, lpszText);
}

CString CRecordBuilder::GetField(int nIndex) const
{
    return ItemAt(m_rowFields, nIndex);
}

CString CRecordBuilder::GetExtra(int nIndex) const
{
    return ItemAt(m_rowExtras, nIndex);
}

void CRecordBuilder::SetDetailField(int nIndex, LPCTSTR lpszText)
{
    if (nIndex < 0)
        return;
    StoreAt(m_detailFields, nIndex, lpszText);
    if (m_bText)
        AppendField(m_detail, nIndex, lpszText);
}

CString CRecordBuilder::GetDetailField(int nIndex) const
{
    return ItemAt(m_detailFields, nIndex);
}

CString CRecordBuilder::GetDetailExtra(int nIndex) const
{
    return ItemAt(m_detailExtras, nIndex);
}

void CRecordBuilder::Log(int nLevel, LPCTSTR lpszFormat, ...) const
{
    char line[2048];
    va_list args;
    va_start(args, lpszFormat);
    std::vsnprintf(line, sizeof(line), lpszFormat, args);
    va_end(args);
    s_log(nLevel).Write("%s", line);
}

void CRecordBuilder::CopyFields(CStringArray& list) const
{
    for (INT_PTR i = 0; i < m_rowFields.GetSize(); ++i)
        list.Add(m_rowFields[i]);
}

void CRecordBuilder::SetSort(IRowComparator* pComparator, BOOL bSort, int nOrder)
{
    m_pComparator = pComparator;
    m_bSort = bSort;
    m_nOrder = nOrder;
}

void CRecordBuilder::HighestIndexes(const FieldMapEntry* pMap, int& nRecord, int& nExtra)
{
    nRecord = -1;
    nExtra = -1;
    for (const FieldMapEntry* p = pMap; p->name[0] != '\0'; ++p) {
        if (p->recordIndex > nRecord)
            nRecord = p->recordIndex;
        if (p->extraIndex > nExtra)
            nExtra = p->extraIndex;
    }
}

void CRecordBuilder::SizeAndEmpty(CStringArray& list, int nHighest)
{
    list.SetSize(nHighest + 1);
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        list[i].Empty();
}

BOOL CRecordBuilder::Parse(pugi::xml_node root, const FieldMapEntry* pMap, IRowCallback* pCallback, int nMode,
    const FieldMapEntry* pDetailMap)
{
    if (!root || pMap == NULL)
        return FALSE;
    pugi::xml_node data = root.select_node("/Result/Data").node();
    if (!data)
        return TRUE;
    return ParseNode(data, pMap, pCallback, 0, nMode, pDetailMap);
}

BOOL CRecordBuilder::ParseNode(pugi::xml_node node, const FieldMapEntry* pMap, IRowCallback* pCallback, int nContext,
    int nMode, const FieldMapEntry* pDetailMap)
{
    if (!node || pMap == NULL || pCallback == NULL)
        return FALSE;
    std::vector<pugi::xml_node> rows;
    for (pugi::xml_node row = node.child("Row"); row; row = row.next_sibling("Row"))
        rows.push_back(row);
    if (rows.empty())
        return TRUE;
    if (m_bSort && m_pComparator != NULL && (m_nOrder == 1 || m_nOrder == -1))
        Sort(rows, nContext);
    int nRecord = -1;
    int nExtra = -1;
    HighestIndexes(pMap, nRecord, nExtra);
    SizeAndEmpty(m_rowFields, nRecord);
    SizeAndEmpty(m_rowExtras, nExtra);
    if (m_bText)
        m_text.Reset();
    CRowAttributes values(pMap);
    CRowAttributes detailValues(pDetailMap);
    switch (nMode) {
    case RECORDBUILDER_MODE_RECORDS:
        return Rows(rows, pMap, values, pCallback, nContext, pDetailMap, detailValues);
    case RECORDBUILDER_MODE_SUMMARY:
        return Summary(rows, pMap, values, pCallback, nContext);
    case RECORDBUILDER_MODE_NONE:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CRecordBuilder::Rows(const std::vector<pugi::xml_node>& rows, const FieldMapEntry* pMap, CRowAttributes& values,
    IRowCallback* pCallback, int nContext, const FieldMapEntry* pDetailMap, CRowAttributes& detailValues)
{
    if (m_bText)
        m_text.Append("<Records>", -1);
    try {
        for (size_t i = 0; i < rows.size(); ++i) {
            m_row.Reset();
            m_bNoDetailYet = TRUE;
            m_row.Append("<Record ", -1);
            if (OneRow(rows[i], pMap, values, pCallback, nContext, static_cast<int>(i), pDetailMap, &detailValues)
                && m_bText) {
                m_row.Append(m_bNoDetailYet ? " />" : "</Record>", -1);
                m_text.Append(m_row.GetText(), m_row.GetLength());
            }
        }
    } catch (...) {
        return FALSE;
    }
    if (m_bText)
        m_text.Append("</Records>", -1);
    return TRUE;
}

BOOL CRecordBuilder::Summary(const std::vector<pugi::xml_node>& rows, const FieldMapEntry* pMap,
    CRowAttributes& values, IRowCallback* pCallback, int nContext)
{
    if (rows.size() != 1)
        return TRUE;
    try {
        m_row.Reset();
        m_row.Append("<Summary ", -1);
        if (!OneRow(rows[0], pMap, values, pCallback, nContext, 0, NULL, NULL))
            return FALSE;
        if (m_bText) {
            m_row.Append(" />", -1);
            m_text.Append(m_row.GetText(), m_row.GetLength());
        }
    } catch (...) {
        return FALSE;
    }
    return TRUE;
}

BOOL CRecordBuilder::OneRow(pugi::xml_node row, const FieldMapEntry* pMap, CRowAttributes& values,
    IRowCallback* pCallback, int nContext, int nRow, const FieldMapEntry* pDetailMap, CRowAttributes* pDetailValues)
{
    // What a row does not write reads as empty, never as the previous row's.
    SizeAndEmpty(m_rowFields, static_cast<int>(m_rowFields.GetSize()) - 1);
    SizeAndEmpty(m_rowExtras, static_cast<int>(m_rowExtras.GetSize()) - 1);
    if (!pCallback->OnRowBegin(row, nContext, nRow, *this))
        return FALSE;
    values.Read(row);
    for (const FieldMapEntry* p = pMap; p->name[0] != '\0'; ++p) {
        LPCTSTR lpszValue = values.GetValue(static_cast<size_t>(p - pMap));
        if (lpszValue == NULL && p->optional == 0 && !pCallback->OnRowFieldMissing(row, *p, nContext, nRow, *this))
            return FALSE;
        if (lpszValue == NULL)
            lpszValue = "";
        if (p->recordIndex >= 0)
            SetField(p->recordIndex, lpszValue);
        else if (p->extraIndex >= 0)
            StoreAt(m_rowExtras, p->extraIndex, lpszValue);
    }
    if (!pCallback->OnRowEnd(row, nContext, nRow, *this))
        return FALSE;
    if (pDetailMap != NULL && pDetailValues != NULL)
        Details(row, pCallback, nContext, nRow, pDetailMap, *pDetailValues);
    return TRUE;
}

void CRecordBuilder::Details(pugi::xml_node row, IRowCallback* pCallback, int nContext, int nRow,
    const FieldMapEntry* pDetailMap, CRowAttributes& detailValues)
{
    int nRecord = -1;
    int nExtra = -1;
    HighestIndexes(pDetailMap, nRecord, nExtra);
    SizeAndEmpty(m_detailFields, nRecord);
    SizeAndEmpty(m_detailExtras, nExtra);
    pugi::xpath_node_set subrows = row.select_nodes("Detail/Subrow");
    for (size_t i = 0; i < subrows.size(); ++i) {
        pugi::xml_node subrow = subrows[i].node();
        int nDetail = static_cast<int>(i);
        try {
            m_detail.Reset();
            m_detail.Append("<Detail ", -1);
            if (!pCallback->OnDetailBegin(subrow, nContext, nRow, nDetail, *this))
                continue;
            bool bRefused = false;
            detailValues.Read(subrow);
            for (const FieldMapEntry* p = pDetailMap; p->name[0] != '\0' && !bRefused; ++p) {
                LPCTSTR lpszValue = detailValues.GetValue(static_cast<size_t>(p - pDetailMap));
                if (lpszValue == NULL && p->optional == 0
                    && !pCallback->OnDetailFieldMissing(subrow, *p, nContext, nRow, nDetail, *this)) {
                    bRefused = true;
                    break;
                }
                if (lpszValue == NULL)
                    lpszValue = "";
                if (p->recordIndex >= 0)
                    SetDetailField(p->recordIndex, lpszValue);
                else if (p->extraIndex >= 0)
                    StoreAt(m_detailExtras, p->extraIndex, lpszValue);
            }
            if (bRefused || !pCallback->OnDetailEnd(subrow, nContext, nRow, nDetail, *this))
                continue;
            if (m_bText) {
                if (m_bNoDetailYet)
                    m_row.Append(" >", -1);
                m_detail.Append(" />", -1);
                m_bNoDetailYet = FALSE;
                m_row.Append(m_detail.GetText(), m_detail.GetLength());
            }
        } catch (...) {
            continue;
        }
    }
}

void CRecordBuilder::Sort(std::vector<pugi::xml_node>& rows, int nContext)
{
    // Stable: rows of equal keys keep the service's order, and a reply
    // already in order (the usual one) costs n log n compares, not n².
    std::stable_sort(rows.begin(), rows.end(), [this, nContext](pugi::xml_node first, pugi::xml_node second) {
        int nCopy = nContext;
        const int cmp = m_pComparator->CompareRows(&nCopy, first, second);
        return m_nOrder == 1 ? cmp < 0 : cmp > 0;
    });
}
