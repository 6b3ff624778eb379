#include "platform/core/ArchiveException.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

CArchiveException::CArchiveException(int cause, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName)
{
}

BOOL CArchiveException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    static const char* const texts[] = {
        "No error occurred.",
        "An unexpected error occurred while reading %1.",
        "An attempt was made to write to %1 while it was being read.",
        "An unexpected end of file was found while reading %1.",
        "An attempt was made to read from %1 while it was being written.",
        "%1 has an incorrect format.",
        "%1 contains an unexpected object.",
        "%1 contains an incorrect schema.",
    };
    int cause = (m_cause >= none && m_cause <= badSchema) ? m_cause : genericException;
    CString message(texts[cause]);
    message.Replace("%1", m_strFileName.IsEmpty() ? "the archive" : m_strFileName.GetString());
    return AfxCopyErrorMessage(message, lpszError, nMaxError);
}

void AFXAPI AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName)
{
    throw new CArchiveException(cause, lpszArchiveName);
}
