// CBrokerFormBuilder: the url-encoded form of one endpoint request.
#pragma once

#include "connector/GrowBuffer.h"
#include "outside/ZKProxy2/include/TSAccount.h"
#include "outside/ZKProxy2/include/TSCertificate.h"
#include "platform/afx.h"

class CBrokerFormBuilder {
public:
    CBrokerFormBuilder() : m_form(1024, 1024) {}
    CBrokerFormBuilder(const CBrokerFormBuilder&) = delete;
    CBrokerFormBuilder& operator=(const CBrokerFormBuilder&) = delete;

    void SetRequestTag(LPCTSTR lpszTag) { m_strU7 = lpszTag != NULL ? lpszTag : ""; }
    void SetLists(const CStringArray& listA, const CStringArray& listB, LPCTSTR lpszTextC);

    void AddField(LPCTSTR lpszName, LPCTSTR lpszValue, BOOL bEncode);
    void AddIntField(LPCTSTR lpszName, int nValue);
    void AddCharField(LPCTSTR lpszName, char chValue);
    // The account block of the first account. FALSE for a missing or empty
    // list, and when the password or the stamp cannot be made (then the
    // form must not be sent).
    BOOL AddAccountFields(const TSAccountList* pAccounts, BOOL bPassword, BOOL bNoToken);
    BOOL AddAccountListFields(const TSAccountList* pAccounts, BOOL bPassword);
    void AddCertificateFields(const TSCertificate& certificate);
    BOOL AddRowFields(const CStringArray* pRow);
    // Cells joined with "|"; FALSE for a missing row or a cell that holds
    // "|" itself, which would shift the columns after it.
    BOOL AddJoinedRowField(LPCTSTR lpszName, const CStringArray* pRow);

    CString GetText() { return CString(m_form.GetText(), m_form.GetLength()); }

private:
    BOOL AddAccountTail(const TSAccount& last, const CString& u0, BOOL bPassword, BOOL bToken);

    CGrowBuffer m_form;
    CString m_strU7;
    CStringArray m_listA;
    CStringArray m_listB;
    CString m_strTextC;
};
