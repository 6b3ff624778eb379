#include "html/MapiMessage.h"

void CMapiMessage::SetSubject(const CString& strSubject)
{
    m_strSubject = strSubject;
    m_bSubject = TRUE;
}

void CMapiMessage::SetSubjectAndText(const CString& strSubject, const CString& strText)
{
    SetSubject(strSubject);
    m_strText = strText;
    m_bText = TRUE;
}

void CMapiMessage::SetAttachment(const CString& strFolder, const CString& strFile)
{
    m_strPathName = strFolder + strFile;
    m_strFileName = strFile;
}
