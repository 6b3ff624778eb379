#include "connector/XMLParser.h"

#include "connector/BrokerCall.h"
#include "connector/BrokerCrypto.h"
#include "connector/BrokerFormBuilder.h"
#include "connector/BrokerTransport.h"
#include "connector/ConnectorStrings.h"
#include "connector/ServerClock.h"
#include "connector/TradeResult.h"
#include "connector/XmlUtil.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

// Decimal integer at the start of the text; 0 when it starts otherwise.
int Number(LPCTSTR lpszText)
{
    return lpszText != NULL ? static_cast<int>(std::strtol(lpszText, NULL, 10)) : 0;
}

int FittingQuantity(long long n)
{
    if (n < INT_MIN || n > INT_MAX)
        throw std::out_of_range("a quantity beyond the int of its field");
    return static_cast<int>(n);
}

CString IntText(int n)
{
    CString text;
    text.Format("%d", n);
    return text;
}

bool IsYes(LPCTSTR lpszText)
{
    return lpszText != NULL && (lpszText[0] == 'Y' || lpszText[0] == 'y') && lpszText[1] == '\0';
}

// Cells of an order-block row go inside single-quoted attributes.
CString BlockText(const CString& text)
{
    return XmlEscapedCopy(text);
}

} // namespace

BOOL CXMLParser::OnRowBegin(pugi::xml_node, int, int, CRecordBuilder&)
{
    return TRUE;
}

BOOL CXMLParser::OnRowFieldMissing(pugi::xml_node, const FieldMapEntry&, int, int, CRecordBuilder&)
{
    return FALSE;
}

BOOL CXMLParser::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder&)
{
    return TRUE;
}

BOOL CXMLParser::OnDetailBegin(pugi::xml_node, int, int, int, CRecordBuilder&)
{
    return TRUE;
}

BOOL CXMLParser::OnDetailFieldMissing(pugi::xml_node, const FieldMapEntry&, int, int, int, CRecordBuilder&)
{
    return FALSE;
}

BOOL CXMLParser::OnDetailEnd(pugi::xml_node, int, int, int, CRecordBuilder&)
{
    return TRUE;
}

CXMLParser::~CXMLParser() = default;

BOOL CXMLParser::Prepare(int nPwdLevel, LPCTSTR lpszServer, const TSAccountList* pAccounts,
    const TSCertificate* pCertificate, TSParamRows* pRows, CTradeResult* pResult)
{
    m_strURL = CString(lpszServer != NULL ? lpszServer : "") + GetPage();
    return BuildParams(nPwdLevel, pAccounts, pCertificate, pRows, pResult, FALSE, m_strBody);
}

BOOL CXMLParser::AddAccounts(CBrokerFormBuilder& form, int nPwdLevel, const TSAccountList* pAccounts,
    BOOL bStamp) const
{
    INT_PTR nAccounts = pAccounts != NULL ? pAccounts->GetSize() : 0;
    BOOL bPassword = WantsPassword(nPwdLevel);
    if (nAccounts == 1)
        return form.AddAccountFields(pAccounts, bPassword, !bStamp);
    if (nAccounts > 1 && AllowsMultiAccount())
        return form.AddAccountListFields(pAccounts, bPassword);
    return TRUE;
}

void CXMLParser::FailRequest(CTradeResult* pResult, LPCTSTR lpszText) const
{
    if (pResult == NULL)
        return;
    pResult->SetCode(XMLPARSER_ERROR_REQUEST, 1);
    pResult->SetErrCodeNumber(XMLPARSER_ERROR_REQUEST);
    pResult->SetDesc(lpszText);
}

void CXMLParser::FailRequestId(CTradeResult* pResult, UINT nStringId) const
{
    FailRequest(pResult, LoadConnectorString(nStringId));
}

BOOL CXMLParser::CheckRows(const TSParamRows* pRows, INT_PTR nCount, CTradeResult* pResult) const
{
    for (INT_PTR i = 0; i < nCount; ++i) {
        CString refusal = RefuseRow(pRows->GetRow(i));
        if (!refusal.IsEmpty()) {
            FailRequest(pResult, refusal);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CXMLParser::BuildParams(int nPwdLevel, const TSAccountList* pAccounts, const TSCertificate* pCertificate,
    TSParamRows* pRows, CTradeResult* pResult, BOOL bNoStamp, CString& strBody)
{
    strBody.Empty();
    CBrokerFormBuilder form;
    form.SetRequestTag(m_strRequestTag);
    form.SetLists(m_listA, m_listB, m_strTextC);
    if (!AddAccounts(form, nPwdLevel, pAccounts, !bNoStamp)) {
        FailRequestId(pResult, IDS_TS_ENCRYPT_ERROR);
        return FALSE;
    }
    if (UsesCASign() && pCertificate != NULL && !pCertificate->m_strCa1.IsEmpty())
        form.AddCertificateFields(*pCertificate);
    INT_PTR nRows = pRows != NULL ? pRows->GetSize() : 0;
    if (!CheckRows(pRows, SendsRowList() ? nRows : nRows == 1 ? 1 : 0, pResult))
        return FALSE;
    if (SendsRowList()) {
        form.AddIntField("p0", static_cast<int>(nRows));
        for (INT_PTR i = 0; i < nRows; ++i) {
            SelectRow(static_cast<int>(i));
            CStringArray& row = pRows->GetRow(i);
            ConvertRow(row, pAccounts, pResult);
            CString name;
            name.Format("p%d", static_cast<int>(i) + 1);
            if (!form.AddJoinedRowField(name, &row)) {
                FailRequest(pResult, XMLPARSER_TEXT_SEPARATOR_IN_CELL);
                return FALSE;
            }
        }
    } else if (nRows == 1) {
        SelectRow(0);
        CStringArray& row = pRows->GetRow(0);
        ConvertRow(row, pAccounts, pResult);
        form.AddRowFields(&row);
    }
    strBody = form.GetText();
    return TRUE;
}

BOOL CXMLParser::PrepareBlocks(int nPwdLevel, LPCTSTR lpszServer, const TSAccountList* pAccounts, TSParamRows* pRows,
    TSBlockMap* pBlocks, CTradeResult* pResult)
{
    m_strURL = CString(lpszServer != NULL ? lpszServer : "") + GetPage();
    m_strBody.Empty();
    CBrokerFormBuilder form;
    form.SetRequestTag(m_strRequestTag);
    form.SetLists(m_listA, m_listB, m_strTextC);
    if (!AddAccounts(form, nPwdLevel, pAccounts, TRUE)) {
        FailRequestId(pResult, IDS_TS_ENCRYPT_ERROR);
        return FALSE;
    }
    if (m_strBlockMode.IsEmpty()) {
        CGrowBuffer data(1024, 1024);
        int nBlocks = pBlocks != NULL ? static_cast<int>(pBlocks->GetCount()) : 0;
        for (int i = 0; i < nBlocks; ++i) {
            TSBlock* pBlock = pBlocks->Lookup(i);
            if (pBlock == NULL)
                continue;
            if (!CheckRows(&pBlock->m_rows, pBlock->m_rows.GetSize(), pResult))
                return FALSE;
            SetRowExtras(&pBlock->m_extras);
            if (pResult != NULL)
                pResult->AddMirrorBlock();
            CGrowBuffer rows(1024, 1024);
            for (INT_PTR r = 0; r < pBlock->m_rows.GetSize(); ++r) {
                SelectRow(static_cast<int>(r));
                CStringArray& row = pBlock->m_rows.GetRow(r);
                ConvertRow(row, &pBlock->m_orders, pResult);
                CString cells;
                for (INT_PTR k = 1; k < row.GetSize(); ++k)
                    cells.AppendFormat(" p%d='%s'", static_cast<int>(k) - 1, BlockText(row[k]).GetString());
                rows.AppendFormat("<Row aid='%s' %s />", BlockText(row.GetSize() > 0 ? row[0] : CString()).GetString(),
                    cells.GetString());
            }
            const TSCertificate& ca = pBlock->m_certificate;
            rows.AppendFormat("<CA0>%s</CA0><CA1>%s</CA1><CA2>%s</CA2><CA3>%s</CA3><CA5>%s</CA5>",
                BlockText(ca.m_strCa0).GetString(), BlockText(ca.m_strCa1).GetString(),
                BlockText(ca.m_strCa2).GetString(), BlockText(ca.m_strCa3).GetString(),
                BlockText(ca.m_strCa5).GetString());
            CString id;
            CString market = "F";
            if (pBlock->m_orders.GetSize() > 0) {
                id = pBlock->m_orders[0].m_strOrderId;
                if (pBlock->m_orders[0].m_nKind == 1)
                    market = "S";
            }
            data.AppendFormat("<Data id='%s' mk='%s'>", BlockText(id).GetString(), market.GetString());
            data.Append(rows.GetText(), rows.GetLength());
            data.Append("</Data>", -1);
        }
        CString result = "<Result>" + CString(data.GetText(), data.GetLength()) + "</Result>";
        form.AddField("p0", result, TRUE);
    } else if (pRows != NULL && pRows->GetSize() == 1) {
        if (!CheckRows(pRows, 1, pResult))
            return FALSE;
        SelectRow(0);
        CStringArray& row = pRows->GetRow(0);
        ConvertRow(row, pAccounts, pResult);
        form.AddRowFields(&row);
    }
    m_strBody = form.GetText();
    return TRUE;
}

BOOL CXMLParser::ParseHeader(LPCTSTR)
{
    return FALSE;
}

BOOL CXMLParser::ParseBody(CTradeResult*)
{
    return FALSE;
}

CString CXMLParser::GetPage() const
{
    return CString();
}

CString CXMLParser::GetApiName() const
{
    return CString();
}

CString CXMLParser::GetLoggedBody() const
{
    return CBrokerTransport::LogForm(m_strBody);
}

BOOL CXMLParser::WantsPassword(int nPwdLevel) const
{
    return nPwdLevel == 1;
}

BOOL CXMLParser::AllowsMultiAccount() const
{
    return FALSE;
}

BOOL CXMLParser::SendsRowList() const
{
    return FALSE;
}

BOOL CXMLParser::UsesCASign() const
{
    return FALSE;
}

BOOL CXMLParser::GetEncodeFlag() const
{
    return TRUE;
}

BOOL CXMLParser::IsTrade() const
{
    return FALSE;
}

BOOL CXMLParser::IsReplyLogged() const
{
    return TRUE;
}

CString CXMLParser::RefuseRow(const CStringArray&) const
{
    return CString();
}

void CXMLParser::ConvertRow(CStringArray&, const TSAccountList*, CTradeResult*) {}

void CXMLParser::ResetReply()
{
    m_strErrCode.Empty();
    m_strErrMsg.Empty();
    m_strReplyText3.Empty();
    m_strServerTime.Empty();
}

BOOL CXMLParser::IsXmlReply() const
{
    return FALSE;
}

BOOL CXMLParser::ParseReply(LPCTSTR lpszReply, CTradeResult* pResult)
{
    if (pResult == NULL)
        return FALSE;
    pugi::xml_document document;
    if (!LoadXmlDocument(lpszReply, document)) {
        SetErrorId(pResult, BROKER_ERROR_TRANSPORT, IDS_TS_BAD_FORMAT);
        return FALSE;
    }
    if (ReadResultError(document)) {
        ReportError(pResult, BROKER_ERROR_TRANSPORT);
        return FALSE;
    }
    pugi::xml_node result = document.child("Result");
    if (!result) {
        if (!IsOrder())
            return TRUE;
        SetErrorId(pResult, BROKER_ERROR_TRANSPORT, IDS_TS_UNEXPECTED_FORMAT);
        return FALSE;
    }
    ReadServerTime(result);
    pResult->SetServerTime(m_strServerTime);
    ReadResetTime(result.child("Data"));
    pResult->SetResetParts(m_strResetFirst, m_strResetSecond);
    try {
        if (!ParseData(result, pResult)) {
            SetErrorId(pResult, BROKER_ERROR_TRANSPORT, IDS_TS_UNEXPECTED_FORMAT);
            return FALSE;
        }
    } catch (int nStringId) {
        SetErrorId(pResult, BROKER_ERROR_TRANSPORT, static_cast<UINT>(nStringId));
        return FALSE;
    } catch (...) {
        SetErrorId(pResult, BROKER_ERROR_TRANSPORT, IDS_TS_UNEXPECTED_FORMAT);
        return FALSE;
    }
    return TRUE;
}

BOOL CXMLParser::ParseData(pugi::xml_node, CTradeResult*)
{
    return TRUE;
}

BOOL CXMLParser::IsOrder() const
{
    return FALSE;
}

int CXMLParser::CompareRows(const int*, pugi::xml_node, pugi::xml_node)
{
    return 0;
}

BOOL CXMLParser::SetRowExtras(CStringArray* pExtras)
{
    if (pExtras == NULL)
        return FALSE;
    m_pRowExtras = pExtras;
    return TRUE;
}

void CXMLParser::SetLists(const CStringArray& listA, const CStringArray& listB, LPCTSTR lpszTextC)
{
    m_listA.Copy(listA);
    m_listB.Copy(listB);
    m_strTextC = lpszTextC != NULL ? lpszTextC : "";
}

BOOL CXMLParser::HandleReply(CBrokerCall* pCall, CTradeResult* pResult)
{
    if (pCall == NULL || pResult == NULL)
        return FALSE;
    ResetReply();
    if (IsXmlReply()) {
        if (ParseReply(pCall->m_strReply, pResult))
            return TRUE;
        pCall->m_nErrorCode = pResult->GetCode();
        return FALSE;
    }
    BOOL bHeader = ParseHeader(pCall->m_strReply);
    if (bHeader && (!m_strErrCode.IsEmpty() || !m_strErrMsg.IsEmpty())) {
        pCall->m_nErrorCode = BROKER_ERROR_TRANSPORT;
        ReportError(pResult, BROKER_ERROR_TRANSPORT);
        return FALSE;
    }
    if (bHeader && ParseBody(pResult))
        return TRUE;
    pCall->m_nErrorCode = BROKER_ERROR_TRANSPORT;
    pCall->m_strErrorText = LoadConnectorString(bHeader ? IDS_TS_UNEXPECTED_FORMAT : IDS_TS_BAD_FORMAT);
    SetError(pResult, BROKER_ERROR_TRANSPORT, pCall->m_strErrorText);
    return FALSE;
}

BOOL CXMLParser::WantsReplyLogged(int nLogLevel) const
{
    return ((nLogLevel & 1) && IsTrade()) || ((nLogLevel & 2) && UsesCASign()) || ((nLogLevel & 4) && IsReplyLogged());
}

BOOL CXMLParser::EncipherPassword(LPCTSTR lpszPassword, CString& strOut)
{
    strOut.Empty();
    const CBrokerCrypto* pCrypto = GetBrokerCrypto();
    if (pCrypto == NULL || !pCrypto->GetKeys().HasPasswordKey())
        return FALSE;
    if (lpszPassword == NULL || *lpszPassword == '\0')
        return TRUE;
    CString key;
    return pCrypto->DeriveKeyText(pCrypto->GetKeys().GetPasswordKey(), key) == S_OK
        && pCrypto->EncryptToBase64(key, lpszPassword, strOut) == S_OK;
}

BOOL CXMLParser::MakeTimeStamp(LPCTSTR lpszAccounts, CString& strStamp, CString& strToken)
{
    strStamp.Empty();
    strToken.Empty();
    const CBrokerCrypto* pCrypto = GetBrokerCrypto();
    if (pCrypto == NULL || !pCrypto->GetKeys().HasCheckSalt())
        return FALSE;
    CTime now = GetServerNow();
    strStamp.Format("%04d%02d%02d%02d%02d", now.GetYear(), now.GetMonth(), now.GetDay(), now.GetHour(),
        now.GetMinute());
    CString digest;
    CString text = CString(lpszAccounts != NULL ? lpszAccounts : "") + strStamp + pCrypto->GetKeys().GetCheckSalt();
    if (pCrypto->HashSha1Base64(text, digest) != S_OK)
        return FALSE;
    strToken = digest.Left(16);
    return TRUE;
}

BOOL CXMLParser::SelectRow(int nIndex)
{
    if (m_pRowExtras == NULL)
        return FALSE;
    if (nIndex < 0 || nIndex >= m_pRowExtras->GetSize()) {
        m_nSelectedRow = -1;
        return FALSE;
    }
    m_nSelectedRow = nIndex;
    return TRUE;
}

const CString* CXMLParser::GetRowExtra(int nIndex) const
{
    int i = nIndex == -1 ? m_nSelectedRow : nIndex;
    if (m_pRowExtras == NULL || i < 0 || i >= m_pRowExtras->GetSize())
        return NULL;
    return &m_pRowExtras->GetAt(i);
}

void CXMLParser::SetError(CTradeResult* pResult, int nCode, LPCTSTR lpszText)
{
    m_strErrCode.Format("%d", nCode);
    m_strErrMsg = lpszText != NULL ? lpszText : "";
    ReportError(pResult, nCode);
}

void CXMLParser::SetErrorId(CTradeResult* pResult, int nCode, UINT nStringId)
{
    SetError(pResult, nCode, LoadConnectorString(nStringId));
}

void CXMLParser::ReportError(CTradeResult* pResult, int nCode)
{
    if (pResult == NULL)
        return;
    pResult->SetCode(nCode, 0);
    pResult->SetErrCode(m_strErrCode);
    pResult->SetDesc(m_strErrMsg);
}

CString CXMLParser::GetServiceName() const
{
    return LoadConnectorString(IDS_TS_SERVICE_NAME);
}

int CXMLParser::GetLotSize(LPCTSTR lpszSymbol, int* pFound) const
{
    if (m_pLotSizeProvider == NULL || pFound == NULL)
        return 1000;
    *pFound = 0;
    return m_pLotSizeProvider->GetLotSize(lpszSymbol != NULL ? lpszSymbol : "", pFound);
}

CString CXMLParser::SplitLots(LPCTSTR a, LPCTSTR b, LPCTSTR c, LPCTSTR d, LPCTSTR e, LPCTSTR f, LPCTSTR lpszSymbol,
    BOOL bOdd) const
{
    int nFound = 0;
    int nLot = m_pLotSizeProvider != NULL ? GetLotSize(lpszSymbol, &nFound) : 0;
    long long first = static_cast<long long>(ReadQuantity(a)) + ReadQuantity(b) - ReadQuantity(c);
    long long second = static_cast<long long>(ReadQuantity(d)) + ReadQuantity(e) - ReadQuantity(f);
    long long answer;
    if (nFound != 0 && nLot != 0) {
        long long total = first + second;
        long long lot = nLot;
        long long quotient = total / lot;
        if ((total % lot != 0) && ((total < 0) != (lot < 0)))
            --quotient;
        long long whole = lot * quotient;
        answer = bOdd ? total - whole : whole;
    } else
        answer = bOdd ? second : first;
    return QuantityText(answer);
}

CString CXMLParser::SideToCode(LPCTSTR lpszText)
{
    static const char* const kSides[] = { "B", "S", "MB", "MS", "OB", "OS" };
    for (int i = 0; i < 6; ++i)
        if (lpszText != NULL && std::strcmp(lpszText, kSides[i]) == 0)
            return IntText(i + 1);
    return CString();
}

CString CXMLParser::CodeToSide(LPCTSTR lpszText)
{
    static const char* const kSides[] = { "B", "S", "MB", "MS", "OB", "OS" };
    int n = Number(lpszText);
    return n >= 1 && n <= 6 ? CString(kSides[n - 1]) : CString();
}

CString CXMLParser::PriceTypeToCode(LPCTSTR lpszText)
{
    char c = lpszText != NULL ? lpszText[0] : '\0';
    if (c == 'F')
        return "1";
    if (c == 'I')
        return "2";
    if (c == 'R')
        return "0";
    return "99";
}

CString CXMLParser::CodeToPriceType(LPCTSTR lpszText)
{
    if (lpszText == NULL || *lpszText == '\0')
        return CString();
    switch (Number(lpszText)) {
    case 0:
        return "R";
    case 1:
        return "F";
    case 2:
        return "I";
    default:
        return CString();
    }
}

CString CXMLParser::KindToLetter(LPCTSTR lpszText)
{
    // A cell without digits reads as 0, as the service takes it.
    switch (Number(lpszText)) {
    case 0:
        return "S";
    case 1:
        return "F";
    default:
        return CString();
    }
}

CString CXMLParser::HighStateFlag(LPCTSTR lpszText)
{
    if (lpszText != NULL && lpszText[0] >= 'A' && lpszText[0] <= 'Z')
        return "0";
    int n = Number(lpszText);
    return n > 90 && n != 97 && n != 98 && n != 99 ? "1" : "0";
}

CString CXMLParser::UnlistedStateFlag(LPCTSTR lpszText)
{
    switch (Number(lpszText)) {
    case 0:
    case 10:
    case 15:
    case 20:
    case 25:
    case 30:
    case 50:
        return "0";
    default:
        return "1";
    }
}

int CXMLParser::ReadQuantity(LPCTSTR lpszText)
{
    return FittingQuantity(lpszText != NULL ? std::strtoll(lpszText, NULL, 10) : 0);
}

CString CXMLParser::QuantityText(long long nQuantity)
{
    return IntText(FittingQuantity(nQuantity));
}

CString CXMLParser::Difference(LPCTSTR a, LPCTSTR b)
{
    return QuantityText(static_cast<long long>(ReadQuantity(a)) - ReadQuantity(b));
}

CString CXMLParser::QtyByStateA(LPCTSTR a, LPCTSTR b, LPCTSTR c, LPCTSTR lpszState)
{
    int state = Number(lpszState);
    if (state >= 90 && !(state >= 96 && state <= 99))
        return "0";
    return Difference(a, state < 30 ? b : c);
}

CString CXMLParser::QtyByStateB(LPCTSTR a, LPCTSTR b, LPCTSTR lpszState)
{
    int state = Number(lpszState);
    return state >= 90 && !(state >= 96 && state <= 99) ? CString("0") : Difference(a, b);
}

CString CXMLParser::SumMinus(LPCTSTR a, LPCTSTR b, LPCTSTR c)
{
    return QuantityText(static_cast<long long>(ReadQuantity(a)) + ReadQuantity(b) - ReadQuantity(c));
}

CString CXMLParser::Product(LPCTSTR a, LPCTSTR b)
{
    double x = a != NULL ? std::strtod(a, NULL) : 0.0;
    double y = b != NULL ? std::strtod(b, NULL) : 0.0;
    CString text;
    text.Format("%.2f", x * y);
    return text;
}

CString CXMLParser::YesMask2(LPCTSTR a, LPCTSTR b)
{
    return IntText((IsYes(a) ? 1 : 0) | (IsYes(b) ? 2 : 0));
}

CString CXMLParser::YesMask3(LPCTSTR a, LPCTSTR b, LPCTSTR c)
{
    return IntText((IsYes(a) ? 1 : 0) | (IsYes(b) ? 2 : 0) | (IsYes(c) ? 4 : 0));
}

CString CXMLParser::YesMask4(LPCTSTR a, LPCTSTR b, LPCTSTR c, LPCTSTR d)
{
    return IntText((IsYes(a) ? 1 : 0) | (IsYes(b) ? 2 : 0) | (IsYes(c) ? 4 : 0) | (IsYes(d) ? 8 : 0));
}

BOOL CXMLParser::CheckStateCode(CString& text)
{
    static const int kCodes[] = { 0, 1, 3, 4, 5, 6, 9, 11, 31, 39, 41, 49, 61, 69 };
    if (!text.IsEmpty()) {
        int n = Number(text);
        for (int code : kCodes)
            if (n == code)
                return TRUE;
    }
    text = "99";
    return FALSE;
}

BOOL CXMLParser::SplitDateTime(LPCTSTR lpszText, CString& strDate, CString& strTime)
{
    CString text(lpszText != NULL ? lpszText : "");
    if (text.GetLength() == 18)
        text = text.Left(15);
    if (text.GetLength() != 15 || text[8] != ' ')
        return FALSE;
    strDate = text.Left(8);
    strTime = text.Mid(9);
    return TRUE;
}

BOOL CXMLParser::SplitDateTimeMs(LPCTSTR lpszText, CString& strDate, CString& strTime)
{
    CString text(lpszText != NULL ? lpszText : "");
    if (text.GetLength() == 15)
        text += "000";
    if (text.GetLength() != 18 || text[8] != ' ')
        return FALSE;
    strDate = text.Left(8);
    strTime = text.Mid(9);
    strTime.Insert(6, '.');
    return TRUE;
}

BOOL CXMLParser::ReadResultError(pugi::xml_node root)
{
    pugi::xml_node error = root.child("Result").child("Error");
    m_strErrCode = GetAttrOr(error, "Code", "");
    m_strErrMsg = GetAttrOr(error, "Msg", "");
    return !m_strErrCode.IsEmpty() || !m_strErrMsg.IsEmpty();
}

BOOL CXMLParser::ReadErrorAttributes(pugi::xml_node node, CString& strCode, CString& strMessage)
{
    strCode = GetAttrOr(node, "ErrCode", "");
    strMessage = GetAttrOr(node, "ErrMsg", "");
    return !strCode.IsEmpty() || !strMessage.IsEmpty();
}

BOOL CXMLParser::ReadServerTime(pugi::xml_node node)
{
    return GetAttrText(node, "ServerTime", m_strServerTime);
}

BOOL CXMLParser::ReadResetTime(pugi::xml_node node)
{
    m_strResetFirst.Empty();
    m_strResetSecond.Empty();
    CString text;
    if (!GetAttrText(node, "ResetTime", text) || text.GetLength() != 13 || text[6] != '-')
        return FALSE;
    m_strResetFirst = text.Left(6);
    m_strResetSecond = text.Mid(7, 6);
    return TRUE;
}
