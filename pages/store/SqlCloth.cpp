#include "pages/store/SqlCloth.h"

#include "pages/store/CppSQLite3Blob.h"
#include "pages/store/CppSQLite3Connection.h"
#include "pages/store/CppSQLite3Exception.h"

#include <vector>

namespace {

const char kTable[] = "tn_string_data";
const char kSelect[] = "select FileContent from tn_string_data where trim(id) = ?";
const char kInsert[] = "insert into tn_string_data (id, FileContent) values (?, ?)";
const char kUpdate[] = "update tn_string_data set FileContent = ? where id = ?";
const char kDelete[] = "delete from tn_string_data where id = ?";
const char kCount[] = "select count(*) from tn_string_data where id = ?";

// The memory file's whole content, whatever its position; the position is
// kept.
std::vector<BYTE> WholeContent(CMemFile* pFile)
{
    ULONGLONG nPos = pFile->GetPosition();
    std::vector<BYTE> bytes(static_cast<size_t>(pFile->GetLength()));
    pFile->Seek(0, CFile::begin);
    if (!bytes.empty())
        pFile->Read(bytes.data(), static_cast<UINT>(bytes.size()));
    pFile->Seek(static_cast<LONGLONG>(nPos), CFile::begin);
    return bytes;
}

} // namespace

CSqlCloth::CSqlCloth() = default;

CSqlCloth::~CSqlCloth() = default;

BOOL CSqlCloth::Open(LPCTSTR pszFolder, LPCTSTR pszFile)
{
    if (m_pConnection) {
        try {
            m_pConnection->Close();
        } catch (const CppSQLite3Exception&) {
        }
        m_pConnection.reset();
    }
    auto pConnection = std::make_unique<CppSQLite3Connection>();
    try {
        pConnection->Open(pszFolder, pszFile);
    } catch (const CppSQLite3Exception&) {
        return FALSE;
    }
    m_pConnection = std::move(pConnection);
    return TRUE;
}

BOOL CSqlCloth::Close()
{
    if (!m_pConnection)
        return FALSE;
    m_pConnection->Close();
    m_pConnection.reset();
    return TRUE;
}

BOOL CSqlCloth::SetScratch()
{
    if (!m_pConnection)
        return FALSE;
    try {
        m_pConnection->ExecUpdate("PRAGMA synchronous=OFF;");
        m_pConnection->ExecQuery("PRAGMA journal_mode=MEMORY;");
        return TRUE;
    } catch (const CppSQLite3Exception&) {
        return FALSE;
    }
}

BOOL CSqlCloth::CreateTable()
{
    if (!m_pConnection)
        return FALSE;
    try {
        // One statement: another process may create the table at the same time.
        m_pConnection->ExecUpdate("CREATE TABLE IF NOT EXISTS tn_string_data(id char(128), FileContent blob);");
        // Loads find their row by the trimmed id without reading every row.
        m_pConnection->ExecUpdate("CREATE INDEX IF NOT EXISTS tn_string_data_tid ON tn_string_data(trim(id));");
        return TRUE;
    } catch (const CppSQLite3Exception&) {
        return FALSE;
    }
}

CString CSqlCloth::StatementText(LPCTSTR pszSQL, int nIdParam, LPCTSTR pszID)
{
    // The id in place of its parameter, for the message only.
    CString strSQL = pszSQL;
    int nMark = -1;
    for (int i = 0; i < nIdParam; i++) {
        nMark = strSQL.Find('?', nMark + 1);
        if (nMark < 0)
            return strSQL;
    }
    CString strQuoted;
    strQuoted.Format("'%s'", pszID);
    return strSQL.Left(nMark) + strQuoted + strSQL.Mid(nMark + 1);
}

CString CSqlCloth::CommandFailed(LPCTSTR pszSQL, int nIdParam, LPCTSTR pszID)
{
    CString strErr;
    strErr.Format("sqlcloth err : sqlcmd: %s fail", static_cast<LPCTSTR>(StatementText(pszSQL, nIdParam, pszID)));
    return strErr;
}

BOOL CSqlCloth::LoadFile(LPCTSTR pszID, CFile* pFile, CString& strErr)
{
    if (!m_pConnection) {
        strErr = "sqlcloth err : database not exists";
        return FALSE;
    }
    try {
        if (!m_pConnection->HasTable(kTable)) {
            strErr = "sqlcloth err : table not exists";
            return FALSE;
        }
        CppSQLite3Command cmd = m_pConnection->Prepare(kSelect);
        cmd.Bind(1, pszID);
        for (CppSQLite3Cursor cursor = cmd.ExecQuery(); !cursor.IsAtEnd(); cursor.NextRow()) {
            if (cursor.IsFieldNull(0))
                continue;
            CppSQLite3Blob blob;
            blob.SetEncoded(reinterpret_cast<const BYTE*>(cursor.GetStringField(0)));
            int nLen = blob.GetBinaryLength();
            if (nLen <= 0)
                continue;
            pFile->SetLength(0);
            pFile->Write(blob.GetBinary(), static_cast<UINT>(nLen));
            pFile->Seek(0, CFile::begin);
            return TRUE;
        }
    } catch (const CppSQLite3Exception&) {
        strErr = "sqlcloth err : load fail";
        return FALSE;
    } catch (CException* e) {
        e->Delete();
        strErr = "sqlcloth err : load fail";
        return FALSE;
    }
    strErr = CommandFailed(kSelect, 1, pszID);
    return FALSE;
}

BOOL CSqlCloth::WriteFile(LPCTSTR pszSQL, int nIdParam, LPCTSTR pszID, CMemFile* pFile, CString& strErr)
{
    if (!m_pConnection)
        return FALSE;
    try {
        std::vector<BYTE> bytes = WholeContent(pFile);
        CppSQLite3Blob blob;
        blob.SetBinary(bytes.data(), static_cast<int>(bytes.size()));
        const char* pszText = reinterpret_cast<const char*>(blob.GetEncoded());
        CppSQLite3Command cmd = m_pConnection->Prepare(pszSQL);
        cmd.Bind(nIdParam, pszID);
        cmd.Bind(3 - nIdParam, pszText);
        cmd.ExecUpdate();
        return TRUE;
    } catch (const CppSQLite3Exception&) {
    } catch (CException* e) {
        e->Delete();
    }
    strErr = CommandFailed(pszSQL, nIdParam, pszID);
    return FALSE;
}

BOOL CSqlCloth::InsertFile(LPCTSTR pszID, CMemFile* pFile, CString& strErr)
{
    return WriteFile(kInsert, 1, pszID, pFile, strErr);
}

BOOL CSqlCloth::UpdateFile(LPCTSTR pszID, CMemFile* pFile, CString& strErr)
{
    return WriteFile(kUpdate, 2, pszID, pFile, strErr);
}

BOOL CSqlCloth::SaveFile(LPCTSTR pszID, CMemFile* pFile, CString& strErr)
{
    return FileExists(pszID) ? UpdateFile(pszID, pFile, strErr) : InsertFile(pszID, pFile, strErr);
}

BOOL CSqlCloth::FileExists(LPCTSTR pszID)
{
    if (!m_pConnection)
        return FALSE;
    try {
        CppSQLite3Command cmd = m_pConnection->Prepare(kCount);
        cmd.Bind(1, pszID);
        CppSQLite3Cursor cursor = cmd.ExecQuery();
        return !cursor.IsAtEnd() && cursor.GetIntField(0) > 0;
    } catch (const CppSQLite3Exception&) {
        return FALSE;
    }
}

BOOL CSqlCloth::DeleteFile(LPCTSTR pszID, CString& strErr)
{
    if (!m_pConnection)
        return FALSE;
    try {
        CppSQLite3Command cmd = m_pConnection->Prepare(kDelete);
        cmd.Bind(1, pszID);
        cmd.ExecUpdate();
        return TRUE;
    } catch (const CppSQLite3Exception&) {
        strErr = CommandFailed(kDelete, 1, pszID);
        return FALSE;
    }
}
