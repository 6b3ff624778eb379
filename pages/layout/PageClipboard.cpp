#include "pages/layout/PageClipboard.h"

#include "outside/muCommon/muCommon.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/layout/AttrSetPtr.h"
#include "pages/layout/PageLayout.h"
#include "platform/mfc.h"
#include "platform/user/Clipboard.h"
#include "platform/user/GlobalMemory.h"

#include <cstring>

namespace {
const UINT kErrClipboard = 20001;
const UINT kErrPaneText = 20003;
const int kRecordVersion = 100;
const BYTE kWideLength = 0xFF;
const WORD kLongLength = 0xFFFF;
const size_t kShortLimit = 255;
const size_t kWideLimit = 65534;

void AppendLittleEndian(std::string& strOut, unsigned long nValue, int nBytes)
{
    for (int i = 0; i < nBytes; ++i)
        strOut += static_cast<char>((nValue >> (8 * i)) & 0xFF);
}

unsigned long ReadLittleEndian(const BYTE* pData, int nBytes)
{
    unsigned long nValue = 0;
    for (int i = 0; i < nBytes; ++i)
        nValue |= static_cast<unsigned long>(pData[i]) << (8 * i);
    return nValue;
}

// The pane's record as the text of a "Page" root.
BOOL WritePaneText(const CPaneLayout* pEntry, CString& strText)
{
    CXmlDoc xml;
    if (!xml.LoadString("<Page/>"))
        return FALSE;
    CAttrSetPtr pRoot(CXmlAttrSet::Create(xml.GetRoot(), TRUE));
    if (!pRoot || !CPageLayout::SavePaneRecord(pRoot.get(), pEntry))
        return FALSE;
    strText = CXmlAttrSet::RawXmlOf(pRoot.get());
    return TRUE;
}

BOOL ReadPaneText(const CString& strText, CPaneLayout* pEntry)
{
    CXmlDoc xml;
    if (!xml.LoadString(strText))
        return FALSE;
    CAttrSetPtr pRoot(CXmlAttrSet::Create(xml.GetRoot(), FALSE));
    int nVersion = kRecordVersion;
    std::unique_ptr<CPaneLayout> pRead;
    if (!pRoot || !CPageLayout::LoadPaneRecord(pRoot.get(), nVersion, pRead) || pRead == NULL)
        return FALSE;
    *pEntry = *pRead;
    return TRUE;
}
} // namespace

UINT CPageClipboard::GetFormat()
{
    static const UINT s_nFormat = ::RegisterClipboardFormat(PAGECLIPBOARD_FORMAT_NAME);
    return s_nFormat;
}

std::string CPageClipboard::EncodeArchiveString(const CString& strText)
{
    const size_t nLength = static_cast<size_t>(strText.GetLength());
    std::string strOut;
    if (nLength < kShortLimit) {
        AppendLittleEndian(strOut, static_cast<unsigned long>(nLength), 1);
    } else {
        strOut += static_cast<char>(kWideLength);
        if (nLength < kWideLimit) {
            AppendLittleEndian(strOut, static_cast<unsigned long>(nLength), 2);
        } else {
            AppendLittleEndian(strOut, kLongLength, 2);
            AppendLittleEndian(strOut, static_cast<unsigned long>(nLength), 4);
        }
    }
    strOut.append(strText.GetString(), nLength);
    return strOut;
}

BOOL CPageClipboard::DecodeArchiveString(const BYTE* pData, size_t nSize, CString& strText)
{
    size_t nAt = 1;
    if (pData == NULL || nSize < nAt)
        return FALSE;
    size_t nLength = pData[0];
    if (nLength == kWideLength) {
        if (nSize < nAt + 2)
            return FALSE;
        nLength = ReadLittleEndian(pData + nAt, 2);
        nAt += 2;
        if (nLength == kLongLength) {
            if (nSize < nAt + 4)
                return FALSE;
            nLength = ReadLittleEndian(pData + nAt, 4);
            nAt += 4;
        }
    }
    if (nSize - nAt < nLength)
        return FALSE;
    strText = CString(reinterpret_cast<const char*>(pData + nAt), static_cast<int>(nLength));
    return TRUE;
}

BOOL CPageClipboard::Copy(const CPaneLayout* pEntry, CWnd* pOwner)
{
    if (!::OpenClipboard(pOwner != NULL ? pOwner->GetSafeHwnd() : NULL)) {
        muSetErrCode(kErrClipboard);
        return FALSE;
    }
    ::EmptyClipboard();
    BOOL bDone = FALSE;
    CString strText;
    if (!WritePaneText(pEntry, strText)) {
        muSetErrCode(kErrPaneText);
    } else {
        const std::string strBlock = EncodeArchiveString(strText);
        HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, strBlock.size());
        void* pBlock = hBlock != NULL ? ::GlobalLock(hBlock) : NULL;
        if (pBlock == NULL) {
            if (hBlock != NULL)
                ::GlobalFree(hBlock);
            muSetErrCode(kErrPaneText);
        } else {
            memcpy(pBlock, strBlock.data(), strBlock.size());
            ::GlobalUnlock(hBlock);
            bDone = ::SetClipboardData(GetFormat(), hBlock) != NULL;
            if (!bDone) {
                ::GlobalFree(hBlock);
                muSetErrCode(kErrClipboard);
            }
        }
    }
    ::CloseClipboard();
    return bDone;
}

BOOL CPageClipboard::IsAvailable() const
{
    return ::IsClipboardFormatAvailable(GetFormat());
}

BOOL CPageClipboard::Paste(CPaneLayout* pEntry, CWnd* pOwner)
{
    if (!IsAvailable() || !::OpenClipboard(pOwner != NULL ? pOwner->GetSafeHwnd() : NULL))
        return FALSE;
    HANDLE hBlock = ::GetClipboardData(GetFormat());
    if (hBlock == NULL) {
        muSetErrCode(kErrClipboard);
        ::CloseClipboard();
        return FALSE;
    }
    CString strText;
    const auto* pData = static_cast<const BYTE*>(::GlobalLock(hBlock));
    BOOL bRead = pData != NULL && DecodeArchiveString(pData, ::GlobalSize(hBlock), strText);
    if (pData != NULL)
        ::GlobalUnlock(hBlock);
    bRead = bRead && ReadPaneText(strText, pEntry);
    if (!bRead) {
        muSetErrCode(kErrPaneText);
        ::EmptyClipboard();
    }
    ::CloseClipboard();
    return bRead;
}
