#include "platform/core/Archive.h"

#include "platform/core/MemoryException.h"
#include "platform/core/NotSupportedException.h"

#include <bit>
#include <climits>
#include <cstring>
#include <string>

static_assert(std::endian::native == std::endian::little, "archives are little-endian, as on Windows");

namespace {

constexpr WORD wNullTag = 0;
constexpr WORD wNewClassTag = 0xFFFF;
constexpr WORD wClassTag = 0x8000;
constexpr DWORD dwBigClassTag = 0x80000000;
constexpr WORD wBigObjectTag = 0x7FFF;
constexpr DWORD nMaxMapCount = 0x3FFFFFFE;

// Strings are read in slices, so a corrupt length fails at the end of the
// file instead of allocating gigabytes first.
constexpr UINT_PTR kStringSlice = 64 * 1024;

} // namespace

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pDocument(NULL), m_pFile(pFile), m_nMode(nMode)
{
    m_nBufSize = nBufSize < 16 ? 16 : static_cast<UINT>(nBufSize);
    if (lpBuf != NULL) {
        m_lpBuf = static_cast<BYTE*>(lpBuf);
    } else {
        m_ownBuffer.resize(m_nBufSize);
        m_lpBuf = m_ownBuffer.data();
    }
    if (pFile != NULL)
        m_strFileName = pFile->GetFilePath();
    m_loadArray.push_back({NULL, NULL, 0});
}

CArchive::~CArchive()
{
    if (m_pFile == NULL)
        return;
    if (m_nMode & bNoFlushOnDelete) {
        Abort();
        return;
    }
    try {
        Close();
    } catch (CException* e) {
        e->Delete();
    }
}

UINT CArchive::GetObjectSchema()
{
    UINT nResult = m_nObjectSchema;
    m_nObjectSchema = static_cast<UINT>(-1);
    return nResult;
}

void CArchive::SetObjectSchema(UINT nSchema)
{
    m_nObjectSchema = nSchema;
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    if (!IsLoading())
        AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    if (m_pFile == NULL)
        AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
    BYTE* out = static_cast<BYTE*>(lpBuf);
    UINT nDone = 0;
    while (nDone < nMax) {
        if (m_nCur == m_nMax) {
            UINT nLeft = nMax - nDone;
            if (nLeft >= m_nBufSize)
                return nDone + m_pFile->Read(out + nDone, nLeft);
            m_nCur = 0;
            m_nMax = m_pFile->Read(m_lpBuf, m_nBufSize);
            if (m_nMax == 0)
                break;
        }
        UINT nCopy = m_nMax - m_nCur;
        if (nCopy > nMax - nDone)
            nCopy = nMax - nDone;
        std::memcpy(out + nDone, m_lpBuf + m_nCur, nCopy);
        m_nCur += nCopy;
        nDone += nCopy;
    }
    return nDone;
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    if (!IsStoring())
        AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    if (m_pFile == NULL)
        AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
    const BYTE* in = static_cast<const BYTE*>(lpBuf);
    if (nMax >= m_nBufSize) {
        FlushBuffer();
        m_pFile->Write(in, nMax);
        return;
    }
    while (nMax > 0) {
        UINT nCopy = m_nBufSize - m_nCur;
        if (nCopy > nMax)
            nCopy = nMax;
        std::memcpy(m_lpBuf + m_nCur, in, nCopy);
        m_nCur += nCopy;
        in += nCopy;
        nMax -= nCopy;
        if (m_nCur == m_nBufSize)
            FlushBuffer();
    }
}

void CArchive::FlushBuffer()
{
    if (m_nCur > 0)
        m_pFile->Write(m_lpBuf, m_nCur);
    m_nCur = 0;
}

void CArchive::Flush()
{
    if (m_pFile == NULL)
        return;
    if (IsStoring()) {
        FlushBuffer();
        return;
    }
    // What was read ahead goes back to the file, for whoever reads it next.
    if (m_nMax != m_nCur)
        m_pFile->Seek(-static_cast<LONGLONG>(m_nMax - m_nCur), CFile::current);
    m_nCur = m_nMax = 0;
}

void CArchive::Close()
{
    Flush();
    m_pFile = NULL;
}

void CArchive::Abort()
{
    m_nCur = m_nMax = 0;
    m_pFile = NULL;
}

void CArchive::WriteString(LPCTSTR lpsz)
{
    Write(lpsz, static_cast<UINT>(std::strlen(lpsz)));
}

LPTSTR CArchive::ReadString(LPTSTR lpsz, UINT nMax)
{
    if (nMax == 0)
        return NULL;
    UINT n = 0;
    char ch = 0;
    BOOL newline = FALSE;
    while (n + 1 < nMax && Read(&ch, 1) == 1) {
        if (ch == '\n') {
            newline = TRUE;
            break;
        }
        lpsz[n++] = ch;
    }
    if (newline && n > 0 && lpsz[n - 1] == '\r')
        --n;
    lpsz[n] = '\0';
    return (n == 0 && !newline) ? NULL : lpsz;
}

BOOL CArchive::ReadString(CString& rString)
{
    std::string line;
    char ch = 0;
    BOOL any = FALSE;
    while (Read(&ch, 1) == 1) {
        any = TRUE;
        if (ch == '\n')
            break;
        line += ch;
    }
    if (ch == '\n' && !line.empty() && line.back() == '\r')
        line.pop_back();
    rString = CString(line);
    return any;
}

void CArchive::MapObject(const CObject* pOb)
{
    if (IsStoring()) {
        if (pOb != NULL && m_storeMap.emplace(pOb, m_nMapCount).second)
            ++m_nMapCount;
    } else {
        m_loadArray.push_back({const_cast<CObject*>(pOb), NULL, 0});
        ++m_nMapCount;
    }
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    if (!IsStoring())
        AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    if (pClassRef->m_wSchema == 0xFFFF)
        AfxThrowNotSupportedException();
    auto found = m_storeMap.find(pClassRef);
    if (found != m_storeMap.end()) {
        DWORD nClassIndex = found->second;
        if (nClassIndex < wBigObjectTag) {
            *this << static_cast<WORD>(wClassTag | nClassIndex);
        } else {
            *this << wBigObjectTag;
            *this << static_cast<DWORD>(dwBigClassTag | nClassIndex);
        }
        return;
    }
    if (m_nMapCount >= nMaxMapCount)
        AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    *this << wNewClassTag;
    pClassRef->Store(*this);
    m_storeMap.emplace(pClassRef, m_nMapCount++);
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef)
{
    if (IsStoring())
        WriteClass(pClassRef);
    else
        ReadClass(pClassRef, &m_nObjectSchema);
}

void CArchive::WriteObject(const CObject* pOb)
{
    if (pOb == NULL) {
        *this << wNullTag;
        return;
    }
    auto found = m_storeMap.find(pOb);
    if (found != m_storeMap.end()) {
        DWORD nObIndex = found->second;
        if (nObIndex < wBigObjectTag) {
            *this << static_cast<WORD>(nObIndex);
        } else {
            *this << wBigObjectTag;
            *this << nObIndex;
        }
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    if (m_nMapCount >= nMaxMapCount)
        AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    // Mapped before its members are stored, so a member pointing back at it
    // becomes a back-reference.
    m_storeMap.emplace(pOb, m_nMapCount++);
    const_cast<CObject*>(pOb)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag)
{
    WORD wTag = 0;
    *this >> wTag;
    DWORD obTag = 0;
    if (wTag == wBigObjectTag)
        *this >> obTag;
    else
        obTag = (static_cast<DWORD>(wTag & wClassTag) << 16) | (wTag & ~wClassTag);

    if (!(obTag & dwBigClassTag)) {
        if (pObTag == NULL)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        *pObTag = obTag;
        return NULL;
    }

    CRuntimeClass* pClassRef = NULL;
    UINT nSchema = 0;
    if (wTag == wNewClassTag) {
        pClassRef = CRuntimeClass::Load(*this, &nSchema);
        if (pClassRef == NULL || pClassRef->m_wSchema == 0xFFFF)
            AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
        if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) != nSchema && !(pClassRef->m_wSchema & VERSIONABLE_SCHEMA))
            AfxThrowArchiveException(CArchiveException::badSchema, m_strFileName);
        m_loadArray.push_back({NULL, pClassRef, nSchema});
        ++m_nMapCount;
    } else {
        DWORD nClassIndex = obTag & ~dwBigClassTag;
        if (nClassIndex == 0 || nClassIndex >= m_loadArray.size() || m_loadArray[nClassIndex].pClass == NULL)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        pClassRef = m_loadArray[nClassIndex].pClass;
        nSchema = m_loadArray[nClassIndex].nSchema;
    }

    if (pClassRefRequested != NULL && !pClassRef->IsDerivedFrom(pClassRefRequested))
        AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    if (pSchema != NULL)
        *pSchema = nSchema;
    else
        m_nObjectSchema = nSchema;
    if (pObTag != NULL)
        *pObTag = obTag;
    return pClassRef;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    UINT nSchema = 0;
    DWORD obTag = 0;
    CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);
    if (pClassRef == NULL) {
        if (obTag == wNullTag)
            return NULL;
        if (obTag >= m_loadArray.size() || m_loadArray[obTag].pOb == NULL)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        CObject* pOb = m_loadArray[obTag].pOb;
        if (pClassRefRequested != NULL && !pOb->IsKindOf(pClassRefRequested))
            AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
        return pOb;
    }
    if (pClassRef->m_pfnCreateObject == NULL)
        AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    CObject* pOb = pClassRef->CreateObject();
    if (pOb == NULL)
        AfxThrowMemoryException();
    size_t nIndex = m_loadArray.size();
    m_loadArray.push_back({pOb, NULL, 0});
    ++m_nMapCount;
    UINT nSchemaSave = m_nObjectSchema;
    m_nObjectSchema = nSchema;
    // An object cut short by bad data is nobody's yet: its reader never got
    // the pointer. What it already holds its destructor releases.
    try {
        pOb->Serialize(*this);
    } catch (...) {
        m_loadArray[nIndex].pOb = NULL;
        delete pOb;
        throw;
    }
    m_nObjectSchema = nSchemaSave;
    return pOb;
}

template <class T>
CArchive& CArchive::Put(T value)
{
    Write(&value, sizeof(value));
    return *this;
}

template <class T>
CArchive& CArchive::Get(T& value)
{
    if (Read(&value, sizeof(value)) != sizeof(value))
        AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
    return *this;
}

CArchive& CArchive::operator<<(BYTE by) { return Put(by); }
CArchive& CArchive::operator<<(WORD w) { return Put(w); }
CArchive& CArchive::operator<<(DWORD dw) { return Put(dw); }
CArchive& CArchive::operator<<(LONG l) { return Put(l); }
CArchive& CArchive::operator<<(LONGLONG dwdw) { return Put(dwdw); }
CArchive& CArchive::operator<<(ULONGLONG dwdw) { return Put(dwdw); }
CArchive& CArchive::operator<<(short w) { return Put(w); }
CArchive& CArchive::operator<<(char ch) { return Put(ch); }
CArchive& CArchive::operator<<(WCHAR ch) { return Put(ch); }
CArchive& CArchive::operator<<(bool b) { return Put(static_cast<BYTE>(b ? 1 : 0)); }
CArchive& CArchive::operator<<(float f) { return Put(f); }
CArchive& CArchive::operator<<(double d) { return Put(d); }

CArchive& CArchive::operator<<(LPCSTR lpsz)
{
    return ::operator<<(*this, CString(lpsz));
}

CArchive& CArchive::operator>>(BYTE& by) { return Get(by); }
CArchive& CArchive::operator>>(WORD& w) { return Get(w); }
CArchive& CArchive::operator>>(DWORD& dw) { return Get(dw); }
CArchive& CArchive::operator>>(LONG& l) { return Get(l); }
CArchive& CArchive::operator>>(LONGLONG& dwdw) { return Get(dwdw); }
CArchive& CArchive::operator>>(ULONGLONG& dwdw) { return Get(dwdw); }
CArchive& CArchive::operator>>(short& w) { return Get(w); }
CArchive& CArchive::operator>>(char& ch) { return Get(ch); }
CArchive& CArchive::operator>>(WCHAR& ch) { return Get(ch); }
CArchive& CArchive::operator>>(float& f) { return Get(f); }
CArchive& CArchive::operator>>(double& d) { return Get(d); }

CArchive& CArchive::operator>>(bool& b)
{
    BYTE by = 0;
    Get(by);
    b = by != 0;
    return *this;
}

CArchive& AFXAPI operator<<(CArchive& ar, const CObject* pOb)
{
    ar.WriteObject(pOb);
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, CObject*& pOb)
{
    pOb = ar.ReadObject(NULL);
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, const CObject*& pOb)
{
    pOb = ar.ReadObject(NULL);
    return ar;
}

void AFXAPI AfxWriteStringLength(CArchive& ar, UINT_PTR nLength, BOOL bUnicode)
{
    if (bUnicode) {
        ar << static_cast<BYTE>(0xFF);
        ar << static_cast<WORD>(0xFFFE);
    }
    if (nLength < 0xFF) {
        ar << static_cast<BYTE>(nLength);
    } else if (nLength < 0xFFFE) {
        ar << static_cast<BYTE>(0xFF);
        ar << static_cast<WORD>(nLength);
    } else if (nLength < 0xFFFFFFFF) {
        ar << static_cast<BYTE>(0xFF);
        ar << static_cast<WORD>(0xFFFF);
        ar << static_cast<DWORD>(nLength);
    } else {
        ar << static_cast<BYTE>(0xFF);
        ar << static_cast<WORD>(0xFFFF);
        ar << static_cast<DWORD>(0xFFFFFFFF);
        ar << static_cast<ULONGLONG>(nLength);
    }
}

UINT_PTR AFXAPI AfxReadStringLength(CArchive& ar, int& nCharSize)
{
    nCharSize = 1;
    BYTE bLength = 0;
    ar >> bLength;
    if (bLength < 0xFF)
        return bLength;
    WORD wLength = 0;
    ar >> wLength;
    if (wLength == 0xFFFE) {
        nCharSize = 2;
        ar >> bLength;
        if (bLength < 0xFF)
            return bLength;
        ar >> wLength;
    }
    if (wLength < 0xFFFF)
        return wLength;
    DWORD dwLength = 0;
    ar >> dwLength;
    if (dwLength < 0xFFFFFFFF)
        return dwLength;
    ULONGLONG qwLength = 0;
    ar >> qwLength;
    return static_cast<UINT_PTR>(qwLength);
}

CArchive& AFXAPI operator<<(CArchive& ar, const CString& string)
{
    AfxWriteStringLength(ar, static_cast<UINT_PTR>(string.GetLength()), FALSE);
    ar.Write(string.GetString(), static_cast<UINT>(string.GetLength()));
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, CString& string)
{
    int nCharSize = 1;
    UINT_PTR nLength = AfxReadStringLength(ar, nCharSize);
    // No CString is longer; a longer length is damage, and its byte count could wrap.
    if (nLength > static_cast<UINT_PTR>(INT_MAX))
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    UINT_PTR nBytes = nLength * static_cast<UINT_PTR>(nCharSize);
    std::string bytes;
    while (bytes.size() < nBytes) {
        UINT_PTR nSlice = nBytes - bytes.size();
        if (nSlice > kStringSlice)
            nSlice = kStringSlice;
        size_t nOld = bytes.size();
        bytes.resize(nOld + nSlice);
        if (ar.Read(bytes.data() + nOld, static_cast<UINT>(nSlice)) != nSlice)
            AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    }
    if (nCharSize == 1) {
        string = CString(bytes);
    } else {
        std::u16string wide(nLength, u'\0');
        std::memcpy(wide.data(), bytes.data(), nBytes);
        string = CString(wide.c_str(), static_cast<int>(nLength));
    }
    return ar;
}
