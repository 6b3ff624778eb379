#include "connector/BrokerFormBuilder.h"

#include "connector/TextList.h"
#include "connector/UrlCoding.h"
#include "connector/XMLParser.h"

void CBrokerFormBuilder::SetLists(const CStringArray& listA, const CStringArray& listB, LPCTSTR lpszTextC)
{
    m_listA.Copy(listA);
    m_listB.Copy(listB);
    m_strTextC = lpszTextC != NULL ? lpszTextC : "";
}

void CBrokerFormBuilder::AddField(LPCTSTR lpszName, LPCTSTR lpszValue, BOOL bEncode)
{
    if (lpszName == NULL || *lpszName == '\0' || lpszValue == NULL)
        return;
    if (m_form.GetLength() != 0)
        m_form.AppendByte('&');
    m_form.Append(lpszName, -1);
    m_form.AppendByte('=');
    if (bEncode)
        m_form.Append(UrlEncode(lpszValue));
    else
        m_form.Append(lpszValue, -1);
}

void CBrokerFormBuilder::AddIntField(LPCTSTR lpszName, int nValue)
{
    CString value;
    value.Format("%d", nValue);
    AddField(lpszName, value, FALSE);
}

void CBrokerFormBuilder::AddCharField(LPCTSTR lpszName, char chValue)
{
    char value[2] = { chValue, '\0' };
    AddField(lpszName, value, FALSE);
}

BOOL CBrokerFormBuilder::AddAccountTail(const TSAccount& last, const CString& u0, BOOL bPassword, BOOL bToken)
{
    CString password;
    if (bPassword && !CXMLParser::EncipherPassword(last.m_strPassword, password))
        return FALSE;
    CString stamp;
    CString token;
    if (bToken && !CXMLParser::MakeTimeStamp(u0, stamp, token))
        return FALSE;
    AddField("u0", u0, TRUE);
    AddField("u1", last.m_strUserId, TRUE);
    AddField("u3", last.m_strBranch, TRUE);
    if (bPassword)
        AddField("u4", password, TRUE);
    AddField("u5", JoinText(m_listA, ','), TRUE);
    if (!last.m_strType.IsEmpty())
        AddField("u6", last.m_strType, TRUE);
    else
        AddCharField("u6", '5');
    AddField("u7", m_strU7.IsEmpty() ? CString("0") : m_strU7, TRUE);
    AddField("u8", JoinText(m_listB, ','), TRUE);
    AddField("u9", m_strTextC, TRUE);
    if (bToken) {
        AddField("t0", stamp, TRUE);
        AddField("t1", token, TRUE);
    }
    return TRUE;
}

BOOL CBrokerFormBuilder::AddAccountFields(const TSAccountList* pAccounts, BOOL bPassword, BOOL bNoToken)
{
    if (pAccounts == NULL || pAccounts->GetSize() == 0)
        return FALSE;
    const TSAccount& first = pAccounts->GetAt(0);
    return AddAccountTail(first, first.m_strAccount, bPassword, !bNoToken);
}

BOOL CBrokerFormBuilder::AddAccountListFields(const TSAccountList* pAccounts, BOOL bPassword)
{
    if (pAccounts == NULL || pAccounts->GetSize() == 0)
        return FALSE;
    CStringArray accounts;
    for (INT_PTR i = 0; i < pAccounts->GetSize(); ++i)
        accounts.Add(pAccounts->GetAt(i).m_strAccount);
    return AddAccountTail(pAccounts->GetAt(pAccounts->GetSize() - 1), JoinText(accounts, ','), bPassword, TRUE);
}

void CBrokerFormBuilder::AddCertificateFields(const TSCertificate& certificate)
{
    AddField("ca0", certificate.m_strCa0, TRUE);
    AddField("ca1", certificate.m_strCa1, TRUE);
    AddField("ca2", certificate.m_strCa2, TRUE);
    AddField("ca3", certificate.m_strCa3, TRUE);
    AddField("ca5", certificate.m_strCa5, TRUE);
}

BOOL CBrokerFormBuilder::AddRowFields(const CStringArray* pRow)
{
    if (pRow == NULL)
        return FALSE;
    for (INT_PTR i = 0; i < pRow->GetSize(); ++i) {
        CString name;
        name.Format("p%d", static_cast<int>(i));
        AddField(name, pRow->GetAt(i), TRUE);
    }
    return TRUE;
}

BOOL CBrokerFormBuilder::AddJoinedRowField(LPCTSTR lpszName, const CStringArray* pRow)
{
    if (pRow == NULL)
        return FALSE;
    for (INT_PTR i = 0; i < pRow->GetSize(); ++i)
        if (pRow->GetAt(i).Find('|') >= 0)
            return FALSE;
    AddField(lpszName, JoinText(*pRow, '|'), TRUE);
    return TRUE;
}
