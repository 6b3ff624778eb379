#include "connector/TradeResult.h"

#include "connector/XmlUtil.h"

#include <cstdlib>
#include <new>

CTradeResult::Record::~Record()
{
    for (INT_PTR i = 0; i < details.GetSize(); ++i)
        delete static_cast<CStringArray*>(details[i]);
}

CTradeResult::OrderBlock::~OrderBlock()
{
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        delete static_cast<Record*>(records[i]);
}

CTradeResult::~CTradeResult()
{
    DeleteRecords();
    DeleteBlocks();
}

void CTradeResult::SetCode(int nCode, int nClientError)
{
    m_nCode = nCode;
    m_nClientError = nClientError;
    if (m_pMirror != NULL) {
        m_pMirror->m_strCode.Format("%d", nCode);
        m_pMirror->m_strClientError.Format("%d", nClientError);
    }
}

void CTradeResult::SetErrCodeNumber(int nErrCode)
{
    CString text;
    text.Format("%d", nErrCode);
    SetErrCode(text);
}

void CTradeResult::SetErrCode(LPCTSTR lpszErrCode)
{
    m_strErrCode = XmlEscapedCopy(lpszErrCode);
    if (m_pMirror != NULL)
        m_pMirror->m_strErrCode = m_strErrCode;
}

void CTradeResult::SetDesc(LPCTSTR lpszDesc)
{
    m_strDesc = XmlEscapedCopy(lpszDesc);
    if (m_pMirror != NULL)
        m_pMirror->m_strDesc = m_strDesc;
}

void CTradeResult::SetServerTime(LPCTSTR lpszServerTime)
{
    m_strServerTime = lpszServerTime;
    if (m_pMirror != NULL)
        m_pMirror->m_strServerTime = m_strServerTime;
}

void CTradeResult::SetResetParts(LPCTSTR lpszFirst, LPCTSTR lpszSecond)
{
    m_strResetFirst = lpszFirst;
    m_strResetSecond = lpszSecond;
    if (m_pMirror != NULL) {
        m_pMirror->m_strResetFirst = m_strResetFirst;
        m_pMirror->m_strResetSecond = m_strResetSecond;
    }
}

void CTradeResult::AddRecordFromList(const CStringArray& fields)
{
    Record* pRecord = new Record;
    pRecord->fields.Copy(fields);
    m_records.Add(pRecord);
}

void CTradeResult::AddRecord(Record* pRecord)
{
    if (pRecord != NULL)
        m_records.Add(pRecord);
}

int CTradeResult::AddOrderBlock(LPCTSTR lpszId, LPCTSTR lpszMarket)
{
    OrderBlock* pBlock = new (std::nothrow) OrderBlock;
    if (pBlock == NULL)
        return 0;
    pBlock->id = lpszId;
    pBlock->market = lpszMarket;
    m_blocks.Add(pBlock);
    return 1;
}

CPtrArray* CTradeResult::CurrentBlockRecords()
{
    if (m_blocks.IsEmpty())
        return NULL;
    return &static_cast<OrderBlock*>(m_blocks[m_blocks.GetUpperBound()])->records;
}

int CTradeResult::AddMirrorBlock()
{
    if (m_pMirror == NULL)
        return 0;
    MirrorBlock* pBlock = new (std::nothrow) MirrorBlock;
    if (pBlock == NULL)
        return 0;
    m_pMirror->m_blocks.Add(pBlock);
    return 1;
}

MirrorBlock* CTradeResult::GetMirrorBlock(INT_PTR nIndex) const
{
    if (m_pMirror == NULL || m_pMirror->m_blocks.IsEmpty())
        return NULL;
    const CPtrArray& blocks = m_pMirror->m_blocks;
    if (nIndex < 0 || nIndex >= blocks.GetSize())
        nIndex = blocks.GetUpperBound();
    return static_cast<MirrorBlock*>(blocks[nIndex]);
}

void CTradeResult::SetEcho(int nCode, const CStringArray& echo)
{
    SetCode(nCode, 0);
    m_echo.Copy(echo);
}

CMirrorRecord* CTradeResult::GetMirrorItem(INT_PTR nIndex) const
{
    if (m_pMirror == NULL || m_pMirror->m_records.IsEmpty())
        return NULL;
    const CPtrArray& records = m_pMirror->m_records;
    if (nIndex < 0 || nIndex >= records.GetSize())
        nIndex = records.GetUpperBound();
    return static_cast<CMirrorRecord*>(records[nIndex]);
}

void CTradeResult::Reset()
{
    m_nCode = 0;
    m_nClientError = 0;
    m_strErrCode.Empty();
    m_strDesc.Empty();
    m_strServerTime.Empty();
    m_strInfo.Empty();
    m_summary.RemoveAll();
    DeleteRecords();
    DeleteBlocks();
}

int CTradeResult::ReturnValue() const
{
    if (m_nCode == 0)
        return 1;
    return m_nCode == 100 ? 2 : 0;
}

void CTradeResult::DeleteRecords()
{
    for (INT_PTR i = 0; i < m_records.GetSize(); ++i)
        delete static_cast<Record*>(m_records[i]);
    m_records.RemoveAll();
}

void CTradeResult::DeleteBlocks()
{
    for (INT_PTR i = 0; i < m_blocks.GetSize(); ++i)
        delete static_cast<OrderBlock*>(m_blocks[i]);
    m_blocks.RemoveAll();
}

void CTradeResult::WriteFields(CGrowBuffer& buffer, const CStringArray& fields) const
{
    for (INT_PTR i = 0; i < fields.GetSize(); ++i)
        buffer.AppendFormat(" F%d='%s' ", static_cast<int>(i), XmlEscapedCopy(fields[i]));
}

void CTradeResult::WriteErrorPart(CGrowBuffer& buffer) const
{
    buffer.Append("\t<Error>\r\n", -1);
    buffer.AppendFormat("\t\t<ErrCode>%s</ErrCode>\r\n", m_strErrCode);
    buffer.AppendFormat("\t\t<Desc>%s</Desc>\r\n", m_strDesc);
    buffer.AppendFormat("\t\t<ClientError>%d</ClientError>\r\n", m_nClientError);
    buffer.Append("\t</Error>\r\n", -1);
}

// Texts that come from the service (server time, block ids) are escaped here:
// written as they came they could break the document the proxy parses.
void CTradeResult::WriteDataPart(CGrowBuffer& buffer) const
{
    buffer.Append("\t<Data>\r\n", -1);
    buffer.AppendFormat("\t\t<ServerTime>%s</ServerTime>\r\n", XmlEscapedCopy(m_strServerTime));
    if (!m_strRawInfo.IsEmpty())
        buffer.Append(m_strRawInfo);
    else if (!m_strInfo.IsEmpty())
        buffer.AppendFormat("\t\t<Info>%s</Info>\r\n", m_strInfo);

    if (!m_strRawSummary.IsEmpty()) {
        buffer.Append(m_strRawSummary);
    } else if (!m_summary.IsEmpty()) {
        buffer.Append("\t\t<Summary  ", -1);
        WriteFields(buffer, m_summary);
        buffer.Append(" />\r\n", -1);
    }

    if (!m_strRawRecords.IsEmpty()) {
        buffer.Append(m_strRawRecords);
    } else if (!m_records.IsEmpty()) {
        buffer.Append("\t\t<Records>\r\n", -1);
        for (INT_PTR i = 0; i < m_records.GetSize(); ++i) {
            const Record* pRecord = static_cast<const Record*>(m_records[i]);
            buffer.Append("\t\t\t<Record  ", -1);
            WriteFields(buffer, pRecord->fields);
            if (pRecord->details.IsEmpty()) {
                buffer.Append(" />\r\n", -1);
                continue;
            }
            buffer.Append(" >\r\n", -1);
            for (INT_PTR d = 0; d < pRecord->details.GetSize(); ++d) {
                buffer.Append("\t\t\t\t<Detail ", -1);
                WriteFields(buffer, *static_cast<const CStringArray*>(pRecord->details[d]));
                buffer.Append(" />\r\n", -1);
            }
            buffer.Append("\t\t\t</Record>\r\n", -1);
        }
        buffer.Append("\t\t</Records>\r\n", -1);
    }

    if (!m_blocks.IsEmpty()) {
        buffer.Append("<OrderBlocks>\r\n", -1);
        for (INT_PTR b = 0; b < m_blocks.GetSize(); ++b) {
            const OrderBlock* pBlock = static_cast<const OrderBlock*>(m_blocks[b]);
            if (pBlock->records.IsEmpty())
                continue;
            buffer.AppendFormat(
                "<OrderBlock id='%s' mk='%s'>\r\n", XmlEscapedCopy(pBlock->id), XmlEscapedCopy(pBlock->market));
            for (INT_PTR r = 0; r < pBlock->records.GetSize(); ++r) {
                buffer.Append("<Record ", -1);
                WriteFields(buffer, static_cast<const Record*>(pBlock->records[r])->fields);
                buffer.Append(" />\r\n", -1);
            }
            buffer.Append("</OrderBlock>\r\n", -1);
        }
        buffer.Append("</OrderBlocks>\r\n", -1);
    }
    buffer.Append("\t</Data>\r\n", -1);
}

void CTradeResult::WriteEcho(CGrowBuffer& buffer) const
{
    int nCmd = m_echo.GetSize() > 0 ? std::atoi(m_echo[0]) : 0;
    int nSubCmd = m_echo.GetSize() > 1 ? std::atoi(m_echo[1]) : 0;
    int nParams = m_echo.GetSize() > 2 ? static_cast<int>(m_echo.GetSize()) - 2 : 0;
    buffer.AppendFormat("<Request Cmd='%d' SubCmd= '%d'>\r\n", nCmd, nSubCmd);
    buffer.AppendFormat("\t<ParametersArray Count='%d'>\r\n", 1);
    buffer.AppendFormat("\t\t<Parameters Count='%d'>\r\n", nParams);
    for (int i = 0; i < nParams; ++i)
        buffer.AppendFormat("\t\t\t<P%d>%s</P%d>\r\n", i, XmlEscapedCopy(m_echo[i + 2]), i);
    buffer.Append("\t\t</Parameters>\r\n", -1);
    buffer.Append("\t</ParametersArray>\r\n", -1);
    buffer.Append("</Request>\r\n", -1);
}

void CTradeResult::WriteXml(CGrowBuffer& buffer) const
{
    if (m_nCode == 100) {
        WriteEcho(buffer);
        return;
    }
    buffer.AppendFormat("<?xml version='1.0' encoding='big5' ?>\r\n<Result Code='%d'>\r\n", m_nCode);
    if (m_nCode != 0)
        WriteErrorPart(buffer);
    WriteDataPart(buffer);
    buffer.Append("</Result>", -1);
}

CString CTradeResult::GetXml() const
{
    CGrowBuffer buffer(1024, 1024);
    WriteXml(buffer);
    return CString(buffer.GetText(), buffer.GetLength());
}
