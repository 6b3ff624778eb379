/*
 * Shows a page of numbered fields in an HTML control. A stock key made from the symbol gives the
 * page's attributes and field records, an info-data template gives the markup, and a field's text
 * and state go into the element named by its number. StartData and StopData bracket the key, the
 * page number and the template number. Redraw loads the template first and fills it afterwards,
 * while notifications rewrite single fields or the whole page. A template that has not arrived is
 * waited for in a nested message loop, which the notification handlers end through
 * EndWaitOrRefresh.
 */
#include "html/FixViewWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "base/MainWindow.h"
#include "outside/MULog/MULog.h"
#include "outside/ZNProxy/ZNFixPages.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/ParamParser.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/document/muDoc.h"
#include "pages/views/BaseAttrViewWnd.h"
#include "platform/core/HtmlDom.h"
#include "quotedata/MakeHtmlPage.h"
#include "quotedata/StockMgr.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <vector>

IMPLEMENT_DYNCREATE(CFixViewWnd, CTextViewWnd)

namespace {
const UINT kHtmlID = 6501;
const UINT kInitHtml = 37002;
const int kHtmlOption = 3;
const UINT_PTR kWaitTimer = 1;
const UINT kWaitMs = 1000;
const UINT kCmdLarger = 6105;
const UINT kCmdSmaller = 6106;
const UINT kCmdDefaultSize = 6107;
// A two-byte kind followed by up to 128 bytes of descriptor text.
const int kAttrRecordSize = 130;
const int kFirstPageKind = 201;
const int kLastPageKind = 300;
// Where the text of changed field ranges starts in a page notification.
const int kRangeOffset = 22;
const int kLogLevelFields = 256;
const int kMaxElementId = 15;
const int kLookUpID = 1;
const char kDefaultSymbol[] = "[ZUL.DEFSYMBOL0]";
const char kWaitingHtml[] = "<html><body class=\"t01\"><center><font style='font-size:32px'>讀取設定檔</center></body></html>";

const CMULog s_log;

// Last document size any fixed-page view measured.
CSize& LastDocSize()
{
    // One value for the whole process, so a reset by one view also makes another view's next
    // FitToContent go through. Zero by zero stands for nothing measured.
    static CSize size(0, 0);
    return size;
}

// The body element of a page's source; a fragment without one is the body.
CString BodyElement(const CString& strSource)
{
    CString strLower = strSource;
    strLower.MakeLower();
    const int nStart = strLower.Find("<body");
    const int nEnd = strLower.Find("</body>");
    // A missing closing tag gives -1, which is below nStart, so such a source is wrapped as a
    // fragment too.
    if (nStart < 0 || nEnd < nStart)
        return "<body>" + strSource + "</body>";
    // The positions come from the lower-case copy, the text from the source with its case kept; 7
    // is the length of the closing tag.
    return strSource.Mid(nStart, nEnd + 7 - nStart);
}

const char* ClassOf(int nState)
{
    // Any other state gives an empty class, which takes an earlier mark off the element.
    return nState == 2 ? "tg" : nState == 1 ? "tr" : "";
}
} // namespace

BEGIN_MESSAGE_MAP(CFixViewWnd, CTextViewWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_COMMAND_RANGE(kCmdLarger, kCmdDefaultSize, OnFontSize)
    ON_UPDATE_COMMAND_UI_RANGE(kCmdLarger, kCmdSmaller, OnUpdateFontSize)
    ON_UPDATE_COMMAND_UI(kCmdDefaultSize, OnUpdateDefaultSize)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnStockNotify)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginNotify)
    ON_MESSAGE(0x605, OnRefreshPage)
END_MESSAGE_MAP()

CFixViewWnd::CFixViewWnd()
{
    m_strInitHtml = LoadResString(kInitHtml);
    m_font.ResetFontSize();
}

CFixViewWnd::~CFixViewWnd()
{
    // The next view's document may measure the same as this one's; without the reset its first fit
    // would be skipped.
    LastDocSize() = CSize(0, 0);
}

CString CFixViewWnd::GetStartHtml() const
{
    return m_strInitHtml.IsEmpty() ? CString(kWaitingHtml) : m_strInitHtml;
}

int CFixViewWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    CmuDoc* pDoc = GetDocument();
    // The query names the symbol, or the page parameter the main window appends does.
    if (m_strSymbol.IsEmpty() && pDoc != NULL) {
        CString strQuery = pDoc->GetUrlQuery();
        strQuery.Trim();
        m_strSymbol = CBaseAttrViewWnd::ParsePageSymbol(strQuery);
    }
    // A menu that names no symbol shows the one in the symbol box.
    IMainWindow* pMain = GetMainWindowOf(this);
    CString strID;
    // The fallbacks run in order, and only while the symbol is still empty; a failed lookup leaves
    // it empty for the next one.
    if (m_strSymbol.IsEmpty() && pMain != NULL && g_pStockMgr != NULL
        && g_pStockMgr->LookUpSymbolString(kLookUpID, pMain->GetSymbolInputText(), "", strID))
        m_strSymbol = strID;
    // An empty box too: the terminal's default symbol, so that the page loads.
    IAppContext* pApp = GetAppContext();
    if (m_strSymbol.IsEmpty() && pApp != NULL && g_pStockMgr != NULL
        && g_pStockMgr->LookUpSymbolString(kLookUpID, pApp->ExpandMacros(kDefaultSymbol), "", strID))
        m_strSymbol = strID;
    if (CTextViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // With a key already there, the start page would only replace the page's own content.
    if (m_pStockKey != NULL)
        return 0;
    // A start page that cannot be set up returns -1, which makes the creation of the window fail.
    return SetTemplate(GetStartHtml()) && ApplyStyle() ? 0 : -1;
}

BOOL CFixViewWnd::CreateContent()
{
    CRect rc;
    GetClientRect(&rc);
    CColorSet* pColors = GetColorSetOf(this);
    // Held in a local until everything has worked: on a failure the control is deleted here and
    // m_pHtml stays as it was.
    auto pHtml = std::make_unique<CMUHtmlCtrl>();
    if (!pHtml->Create(rc, this, kHtmlID, kHtmlOption, pColors != NULL ? pColors->GetStyle() : 0,
            WS_CHILD | WS_VISIBLE))
        return FALSE;
    pHtml->SetContextMenu(FALSE);
    pHtml->Set3DBorder(TRUE);
    pHtml->UseHostUIHander(TRUE);
    // The blank page gives the control a document, which must be complete before HTML can be put
    // into it.
    pHtml->Navigate("about:blank", navNoHistory | navNoReadFromCache | 0x08);
    if (!pHtml->WaitForDocComplete(1000))
        return FALSE;
    pHtml->SetNoFocus(TRUE);
    pHtml->SetNoKeyDown(TRUE);
    m_pHtml = std::move(pHtml);
    return TRUE;
}

void CFixViewWnd::PostMainFrameLink(int nKind, const CString& strParam)
{
    if (IMainWindow* pMain = GetMainWindowOf(this))
        pMain->PostLinkCommand(nKind, strParam);
}

BOOL CFixViewWnd::IsInActiveFrame()
{
    IMainWindow* pMain = GetMainWindowOf(this);
    return pMain != NULL && pMain->IsInActiveChildFrame(this);
}

void CFixViewWnd::OpenExpandedUrl(const CString& strUrl)
{
    IMainWindow* pMain = GetMainWindowOf(this);
    IAppContext* pApp = GetAppContext();
    if (pMain != NULL && pApp != NULL)
        pMain->OpenUrl(pApp->ExpandMacros(strUrl), 0);
}

void CFixViewWnd::DestroyContent()
{
    // The window goes before the object that wraps it.
    if (m_pHtml != nullptr && m_pHtml->GetSafeHwnd() != NULL)
        m_pHtml->DestroyWindow();
    m_pHtml.reset();
}

// The interface returned carries a reference that the caller must release. The dispatch pointer is
// released here once it has been queried; NULL comes back without a control, a document or the
// interface.
IHTMLDocument2* CFixViewWnd::GetDocument2() const
{
    IDispatch* pDisp = m_pHtml != nullptr ? m_pHtml->GetHtmlDocument() : NULL;
    if (pDisp == NULL)
        return NULL;
    IHTMLDocument2* pDoc = NULL;
    pDisp->QueryInterface(IID_IHTMLDocument2, reinterpret_cast<void**>(&pDoc));
    pDisp->Release();
    return pDoc;
}

BOOL CFixViewWnd::SetTemplate(CString strHtml)
{
    if (m_pHtml == nullptr || m_pHtml->GetSafeHwnd() == NULL || strHtml.IsEmpty())
        return FALSE;
    // The source is set once so that the control parses it, then read back, and just its body is
    // put into a fresh page. The template's own head is lost by this, so callers apply the style
    // afterwards.
    m_pHtml->SetHTML(strHtml, TRUE);
    m_strHead.Empty();
    m_pHtml->SetHTML(MakeHtmlPage(m_strHead, BodyElement(m_pHtml->GetHTML())), TRUE);
    return TRUE;
}

void CFixViewWnd::BuildStyle(CString& strStyle)
{
    CColorSet* pColors = GetColorSetOf(this);
    // Without a colour set the sheet is empty and the replacements below find nothing.
    strStyle = pColors != NULL ? pColors->GetPageStyleSheet() : CString();
    const int s = m_font.GetFontSize();
    CString strSmall;
    CString strNormal;
    CString strLarge;
    // The small and large sizes are one step either side of the current size, so the three move
    // together when the user changes the font.
    strSmall.Format("%d", GetFontMgr2()->StepFontSize(s, -1));
    strNormal.Format("%d", s);
    strLarge.Format("%d", GetFontMgr2()->StepFontSize(s, 1));
    strStyle.Replace("[FONTSIZE_SMALL]", strSmall);
    strStyle.Replace("[FONTSIZE_NORMAL]", strNormal);
    strStyle.Replace("[FONTSIZE_LARGE]", strLarge);
}

BOOL CFixViewWnd::OnColorSetChange()
{
    if (m_pHtml == nullptr || m_pHtml->GetSafeHwnd() == NULL)
        return FALSE;
    CString strStyle;
    BuildStyle(strStyle);
    // The body is taken from the control, not from the template, so field values already shown
    // survive. The style is added to a copy of m_strHead, so repeated changes do not pile up style
    // blocks.
    m_pHtml->SetHTML(
        MakeHtmlPage(m_strHead + "<style>" + strStyle + "</style>", BodyElement(m_pHtml->GetHTML())), TRUE);
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors != NULL) {
        m_pHtml->SetScheme(pColors->GetStyle());
        m_pHtml->SetScrollBarColor(pColors->GetStyle());
    }
    return TRUE;
}

BOOL CFixViewWnd::LoadTemplate()
{
    CString strHtml;
    // The order matters: a template that cannot be read stops the chain before SetTemplate, and
    // the page on screen stays.
    return GetInfoTemplate(strHtml, TRUE) && SetTemplate(strHtml) && ApplyStyle();
}

BOOL CFixViewWnd::GetInfoTemplate(CString& strHtml, BOOL bWait)
{
    strHtml.Empty();
    CString strXml;
    return ReadInfoData(strXml, bWait) && ParseTemplateXml(strXml, &strHtml) && !strHtml.IsEmpty();
}

BOOL CFixViewWnd::ReadInfoData(CString& strText, BOOL bWait)
{
    // -1 means that the page has no template; strText is then left as it was.
    if (m_nInfoType < 0)
        return FALSE;
    strText.Empty();
    char* pBuffer = NULL;
    int nLength = 0;
    BOOL bWaitAllowed = bWait;
    BOOL bOk = ZNGetInfoData(m_nInfoType, &pBuffer, &nLength);
    // Success with length 0 means that the template is not there yet. The flag allows a single
    // wait: a first read of 0 bytes, a wait of up to 1000 ms, then a second read whose result is
    // final, even if it is empty again.
    while (bOk && nLength == 0 && bWaitAllowed) {
        bWaitAllowed = FALSE;
        WaitForTemplate();
        // The empty buffer of the first read is still held here and is freed after the loop.
        if (m_bTimedOut)
            break;
        // Freed before the pointer is overwritten by the second read.
        ZNFreeBuffer(pBuffer);
        pBuffer = NULL;
        bOk = ZNGetInfoData(m_nInfoType, &pBuffer, &nLength);
    }
    const BOOL bRead = bOk && nLength > 0 && pBuffer != NULL && pBuffer[0] != '\0';
    if (bRead)
        strText = CString(pBuffer, nLength);
    ZNFreeBuffer(pBuffer);
    return bRead;
}

// A nested message loop, not a blocking wait: quotes and the clock go on.
void CFixViewWnd::WaitForTemplate()
{
    // Cleared before the loop starts, since ReadInfoData reads it afterwards to tell a timeout
    // from an arrival.
    m_bTimedOut = FALSE;
    m_bWaiting = TRUE;
    SetTimer(kWaitTimer, kWaitMs, NULL);
    const HWND hWnd = m_hWnd;
    MSG msg;
    while (m_bWaiting && ::IsWindow(hWnd)) {
        // GetMessage has taken WM_QUIT out of the queue; it is posted again so that the outer
        // message loop ends as well.
        if (!::GetMessage(&msg, NULL, 0, 0)) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    if (::IsWindow(hWnd))
        m_bWaiting = FALSE;
}

void CFixViewWnd::EndWait()
{
    // With the timer stopped, m_bTimedOut stays FALSE, and that is what sends ReadInfoData on to
    // its second read.
    KillTimer(kWaitTimer);
    m_bWaiting = FALSE;
}

void CFixViewWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kWaitTimer) {
        CTextViewWnd::OnTimer(nIDEvent);
        return;
    }
    // A window timer repeats until it is killed; one tick is enough to give up the wait.
    KillTimer(kWaitTimer);
    m_bTimedOut = TRUE;
    m_bWaiting = FALSE;
}

void CFixViewWnd::DocumentComplete()
{
    if (m_bWaiting)
        EndWait();
}

// During a wait, a ReadInfoData call is suspended further up the stack. Refreshing now would start
// a second load inside the first, so the wait is ended instead and the suspended call reads the
// template itself.
BOOL CFixViewWnd::EndWaitOrRefresh()
{
    if (m_bWaiting) {
        EndWait();
        return TRUE;
    }
    return RefreshContent();
}

BOOL CFixViewWnd::ParseTemplateXml(CString strXml, CString* pText)
{
    if (pText == NULL)
        return FALSE;
    pText->Empty();
    CXmlDoc doc;
    if (!doc.LoadString(strXml))
        return FALSE;
    // The text is taken from the root's first child whatever its name; later children are not
    // looked at.
    pugi::xml_node child = doc.GetRoot().first_child();
    if (!child)
        return FALSE;
    *pText = child.text().get();
    return TRUE;
}

// Takes the page and template numbers from the first record of a kind from 201 to 300. A text of
// Type="1" V1="12" V2="34" gives page 12 and template 34. Without V1 the result is FALSE and both
// members keep their values.
BOOL CFixViewWnd::ParseFixPage(const void* pAttr, int nCount)
{
    if (nCount <= 0 || pAttr == NULL)
        return FALSE;
    const int nOrdinal = 0;
    const char* pRecords = static_cast<const char*>(pAttr);
    CString strText;
    BOOL bFound = FALSE;
    for (int i = 0, nPage = 0; i < nCount && !bFound; ++i) {
        // Records lie end to end, so record 2 starts at byte 260.
        const char* pRecord = pRecords + i * kAttrRecordSize;
        short nKind = 0;
        // Copied bytewise, as the buffer need not be aligned for a short.
        memcpy(&nKind, pRecord, sizeof nKind);
        if (nKind <= kFirstPageKind - 1 || nKind > kLastPageKind)
            continue;
        if (nPage++ == nOrdinal) {
            // The text may fill its 128 bytes without a terminating zero, hence the bounded
            // length.
            strText = CString(pRecord + 2, static_cast<int>(strnlen(pRecord + 2, kAttrRecordSize - 2)));
            bFound = TRUE;
        }
    }
    if (!bFound)
        return FALSE;
    static const char* const kKeys[] = {"Type", "V1", "V2", "V3", "V4"};
    int values[5] = {-1, -1, -1, -1, -1};
    int nStart = 0;
    while (nStart < strText.GetLength()) {
        int nSpace = strText.Find(' ', nStart);
        if (nSpace < 0)
            nSpace = strText.GetLength();
        const CString strToken = strText.Mid(nStart, nSpace - nStart);
        nStart = nSpace + 1;
        const int nQuote = strToken.Find('"');
        for (int k = 0; k < 5; ++k) {
            if (strToken.Find(kKeys[k]) < 0)
                continue;
            // atoi stops at the closing quote. A key without a quoted value keeps -1, the mark for
            // absent.
            if (nQuote >= 0)
                values[k] = atoi(strToken.Mid(nQuote + 1));
            break;
        }
    }
    if (values[1] == -1)
        return FALSE;
    m_nPageID = values[1];
    // Without V2 this is -1, and ReadInfoData then refuses to read.
    m_nInfoType = values[2];
    return TRUE;
}

// The caller owns the key returned. When there is a stock manager its answer is final: a failure
// there gives NULL and does not fall back to the key set up below.
CStockKey* CFixViewWnd::CreatePageKey() const
{
    CStockKey* pKey = NULL;
    if (g_pStockMgr != NULL)
        return g_pStockMgr->CreateFixPageStockKey(m_strSymbol, &pKey) ? pKey : NULL;
    pKey = new CStockKey;
    if (!pKey->SetupFixPage(m_strSymbol, "")) {
        delete pKey;
        return NULL;
    }
    return pKey;
}

BOOL CFixViewWnd::StartData()
{
    // Releases the old key and template before a new start, and sets the page number to -1, on
    // which the check further down relies.
    StopData();
    if (m_strSymbol.IsEmpty())
        return FALSE;
    CStockKey* pKey = CreatePageKey();
    if (pKey == NULL)
        return FALSE;
    CString strDescriptor;
    if (pKey->GetExtendAttr(kFirstPageKind, strDescriptor) > 0 && !strDescriptor.IsEmpty()) {
        // The single descriptor is packed as one attribute record so that ParseFixPage can read
        // it. The copy stops at 127 characters, which leaves the last of the 130 bytes zero. A key
        // without a descriptor skips this and the page number stays -1.
        std::vector<char> record(kAttrRecordSize, 0);
        const short nKind = static_cast<short>(kFirstPageKind);
        memcpy(record.data(), &nKind, sizeof nKind);
        strncpy(record.data() + 2, strDescriptor, kAttrRecordSize - 3);
        if (!ParseFixPage(record.data(), 1)) {
            delete pKey;
            return FALSE;
        }
    }
    FixPageAttr attr;
    // The two sources must agree: a descriptor naming page 12 with attributes for page 13 is
    // refused. With no descriptor, the number in the attributes is taken as it is.
    if (!pKey->GetFixPageAttr(attr) || (m_nPageID >= 0 && attr.m_nPageID != m_nPageID)) {
        delete pKey;
        m_nPageID = -1;
        // The template number has not been added at this point, so it is cleared to keep a later
        // StopData from removing it.
        m_nInfoType = -1;
        return FALSE;
    }
    if (m_nInfoType > 0 && !CStockKey::AddInfoData(m_nInfoType)) {
        delete pKey;
        return FALSE;
    }
    // The view owns the key from here on, until StopData deletes it.
    m_pStockKey = pKey;
    m_attr = attr;
    m_nPageID = attr.m_nPageID;
    m_nColumns = attr.m_nColumns;
    m_nRows = attr.m_nRows;
    return TRUE;
}

void CFixViewWnd::StopData()
{
    delete m_pStockKey;
    m_pStockKey = NULL;
    // Matches the AddInfoData of StartData, and has to run while m_nInfoType still holds the
    // number.
    if (m_nInfoType > 0)
        CStockKey::RemoveInfoData(m_nInfoType);
    m_attr = FixPageAttr();
    m_nPageID = -1;
    m_nInfoType = -1;
    m_nColumns = -1;
    m_nRows = -1;
}

void CFixViewWnd::RefreshData()
{
    if (m_pStockKey != NULL)
        m_pStockKey->UpdateData(1);
}

int CFixViewWnd::GetFieldCount() const
{
    // Attributes without a field count give their length instead.
    return m_attr.m_nFieldCount > 0 ? m_attr.m_nFieldCount : m_attr.m_nLength;
}

BOOL CFixViewWnd::ShowWholePage()
{
    if (m_pStockKey == NULL || GetFieldCount() < 1)
        return FALSE;
    const char* pData = NULL;
    // The fields come in one buffer from field 0 on, and the missing names make ShowFields number
    // the elements from 1. When nothing is read, the page keeps what it shows.
    const int nRead = m_pStockKey->ReadFixPageField(m_nPageID, 0, GetFieldCount(), &pData);
    return nRead > 0 && ShowFields(pData, GetFieldCount(), NULL);
}

BOOL CFixViewWnd::Redraw()
{
    // The template has to come first, because SetTemplate replaces the document and with it the
    // values already filled in.
    if (LoadTemplate()) {
        if (m_pStockKey == NULL)
            StartData();
        else
            ShowWholePage();
    }
    FitToContent();
    return TRUE;
}

// A record is L bytes: L - 2 of text, then a two-byte state. With L = 12, the record for i = 2
// starts at byte 24, its text takes bytes 24 to 33 and its state 34 and 35. Without names it goes
// to sp003; with the names "7,9", records 0 and 1 go to sp007 and sp009.
BOOL CFixViewWnd::ShowFields(const char* pData, int nCount, const char* pszNames)
{
    const int L = m_attr.m_nRecordLength;
    // Below 3 a record would have no room for text beside its state.
    if (L < 3)
        return FALSE;
    const BOOL bData = pData != NULL && pData[0] != '\0';
    CString strNames = pszNames != NULL ? pszNames : "";
    int nNamePos = 0;
    for (int i = 0; i < nCount; ++i) {
        CString strId;
        if (pszNames != NULL) {
            // The position moves one past each comma, or one past the end: after the name "7" it
            // is 2, beyond the length 1, and the loop stops even if nCount is larger.
            if (nNamePos > strNames.GetLength())
                break;
            int nComma = strNames.Find(',', nNamePos);
            if (nComma < 0)
                nComma = strNames.GetLength();
            const CString strToken = strNames.Mid(nNamePos, nComma - nNamePos);
            nNamePos = nComma + 1;
            strId.Format("sp%03d", atoi(strToken));
        } else {
            strId.Format("sp%03d", i + 1);
        }
        strId = strId.Left(kMaxElementId);
        CString strText;
        short nState = 0;
        // Without data the loop still runs, so the addressed elements lose their old text and
        // class.
        if (bData) {
            const char* pField = pData + static_cast<size_t>(i) * static_cast<size_t>(L);
            strText = CString(pField, static_cast<int>(strnlen(pField, static_cast<size_t>(L - 2))));
            memcpy(&nState, pField + L - 2, sizeof nState);
        }
        UpdateElement(strId, strText, nState);
    }
    return TRUE;
}

// Writes text and class into one element. A NULL text changes the class alone, and FALSE means
// that the page has no such element or no document.
BOOL CFixViewWnd::UpdateElement(CString strId, const char* pszText, int nState)
{
    if (strId.IsEmpty())
        return FALSE;
    IHTMLDocument2* pDoc = GetDocument2();
    if (pDoc == NULL)
        return FALSE;
    IHTMLElementCollection* pAll = NULL;
    BOOL bDone = FALSE;
    if (SUCCEEDED(pDoc->get_all(&pAll)) && pAll != NULL) {
        VARIANT name = {};
        name.vt = VT_BSTR;
        name.bstrVal = SysAllocString(strId);
        VARIANT index = {};
        index.vt = VT_I4;
        // Asks for the first element should the name occur more than once.
        index.lVal = 0;
        IDispatch* pItem = NULL;
        IHTMLElement* pElement = NULL;
        if (SUCCEEDED(pAll->item(name, index, &pItem)) && pItem != NULL
            && SUCCEEDED(pItem->QueryInterface(IID_IHTMLElement, reinterpret_cast<void**>(&pElement)))
            && pElement != NULL) {
            if (pszText != NULL) {
                BSTR text = SysAllocString(pszText);
                // Set as plain text, so angle brackets in a value show as characters and are not
                // read as markup.
                pElement->put_innerText(text);
                SysFreeString(text);
            }
            BSTR cls = SysAllocString(ClassOf(nState));
            pElement->put_className(cls);
            SysFreeString(cls);
            pElement->Release();
            bDone = TRUE;
        }
        if (pItem != NULL)
            pItem->Release();
        // Allocated inside this block, so it is freed here whether or not the element was found.
        SysFreeString(name.bstrVal);
        pAll->Release();
    }
    pDoc->Release();
    return bDone;
}

void CFixViewWnd::FitToContent()
{
    if (m_pHtml == nullptr || m_pHtml->GetSafeHwnd() == NULL)
        return;
    long nHeight = 0;
    long nWidth = 0;
    m_pHtml->GetHtmlDocHeight(&nHeight);
    m_pHtml->GetHtmlDocWidth(&nWidth);
    CRect rc;
    m_pHtml->GetClientRect(&rc);
    const CSize size(static_cast<int>(nWidth), static_cast<int>(nHeight));
    // An unchanged size needs no new layout unless the control itself asks for one; that request
    // also overrides an empty client area.
    if ((rc.IsRectEmpty() || size == LastDocSize()) && !m_pHtml->IsNeedRecalcScroll())
        return;
    LastDocSize() = size;
    // Where the control is: a derived view may lay it out elsewhere.
    CRect rcPlace;
    m_pHtml->GetWindowRect(&rcPlace);
    // GetWindowRect gives screen coordinates, while MoveWindow expects those of the parent's
    // client area.
    ScreenToClient(&rcPlace);
    // A control 300 wide goes to 299 and back to 300: moving it to the place it already has would
    // not change its size.
    m_pHtml->MoveWindow(rcPlace.left, rcPlace.top, rcPlace.Width() - 1, rcPlace.Height());
    m_pHtml->MoveWindow(&rcPlace);
}

BOOL CFixViewWnd::OnFixPageNotify(int nKind, const char* pRecord)
{
    // The key must take in the notification before it is asked whether this page was updated; the
    // reads below then get the new values.
    if (pRecord == NULL || m_pStockKey == NULL || m_pStockKey->OnZNSDataNotify(nKind, pRecord) == 0
        || !m_pStockKey->IsFixPageUpdated(m_nPageID))
        return FALSE;
    const CString strPairs(pRecord + kRangeOffset,
        static_cast<int>(strnlen(pRecord + kRangeOffset, static_cast<size_t>(ZN_NOTIFY_SIZE - kRangeOffset))));
    // A notification without ranges stands for the whole page.
    BOOL bAll = TRUE;
    if (!strPairs.IsEmpty()) {
        CParamParser parser;
        parser.fnParseParam(strPairs);
        bAll = FALSE;
        for (int i = 0; i < parser.fnGetLength() && !bAll; ++i) {
            int nFirst = 0;
            int nCount = 0;
            if (!parser.fnGetParamPair(i, nFirst, nCount))
                continue;
            const char* pData = NULL;
            const int nRead = m_pStockKey->ReadFixPageField(m_nPageID, nFirst, nCount, &pData);
            if (nRead > 0)
                s_log(kLogLevelFields).Write("CFixViewWnd::OnFixPageNotify() : %.*s", nRead, pData);
            // Only a read of exactly one record is shown singly. With records of 12 bytes, first 4
            // and count 1 read 12 bytes and update sp005; count 3 reads 36, so the whole page is
            // shown instead, as it is after a failed read.
            if (nRead != m_attr.m_nRecordLength) {
                bAll = TRUE;
                continue;
            }
            CString strName;
            // Ranges count fields from 0, element names from 1.
            strName.Format("%d", nFirst + 1);
            ShowFields(pData, 1, strName);
        }
    }
    return bAll ? ShowWholePage() : TRUE;
}

void CFixViewWnd::InitialUpdate()
{
    CTextViewWnd::InitialUpdate();
    SetDocumentTitle();
    RefreshContent();
}

void CFixViewWnd::OnShowView(BOOL bShow)
{
    if (!bShow) {
        Unsubscribe();
        return;
    }
    // Something changed while the view was hidden, so it goes through the full initial update,
    // title included.
    if (IsDeferredUpdate()) {
        SetDeferredUpdate(FALSE);
        InitialUpdate();
    } else if (m_pStockKey == NULL && Subscribe()) {
        RefreshContent();
    }
}

CString CFixViewWnd::MakeDocumentTitle() const
{
    CMUSymbolListMgr* pLists = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    SymbolInfo info;
    memset(&info, 0, sizeof(info));
    if (pLists != NULL && pLists->GetSymbolInfo(m_strSymbol, &info)) {
        // The name may fill its array without a terminating zero.
        CString strName(info.m_szName, static_cast<int>(strnlen(info.m_szName, sizeof(info.m_szName))));
        if (!strName.IsEmpty())
            return strName;
    }
    CmuDoc* pDoc = GetDocument();
    // Used when the list has no name for the symbol: path "/fix" and symbol "ABC" give "/fix-ABC".
    return (pDoc != NULL ? pDoc->GetPageUrl().GetPath() : CString()) + "-" + m_strSymbol;
}

void CFixViewWnd::SetDocumentTitle()
{
    CmuDoc* pDoc = GetDocument();
    if (pDoc != NULL)
        pDoc->SetTitleText(MakeDocumentTitle());
}

void CFixViewWnd::OnSize(UINT nType, int cx, int cy)
{
    CTextViewWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx <= 0 || cy <= 0 || m_pHtml == nullptr || m_pHtml->GetSafeHwnd() == NULL)
        return;
    // A width changed by one makes the page's scroll bars follow.
    m_pHtml->MoveWindow(0, 0, cx - 1, cy);
    m_pHtml->MoveWindow(0, 0, cx, cy);
}

void CFixViewWnd::OnFontSize(UINT nID)
{
    const BOOL bChanged = nID == kCmdLarger ? m_font.EnlargeFont()
        : nID == kCmdSmaller                ? m_font.ShrinkFont()
                                            : m_font.ResetFontSize();
    // At the end of the size range nothing changes and the page is not rebuilt.
    if (bChanged)
        ApplyStyle();
}

void CFixViewWnd::OnUpdateFontSize(CCmdUI* pCmdUI)
{
    m_font.OnUpdateFontSizeCmd(pCmdUI);
}

void CFixViewWnd::OnUpdateDefaultSize(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

LRESULT CFixViewWnd::OnRefreshPage(WPARAM, LPARAM)
{
    // Forgetting the size makes the next fit go through even if the reloaded document measures the
    // same.
    LastDocSize() = CSize(0, 0);
    RequestData();
    RefreshContent();
    return 0;
}

LRESULT CFixViewWnd::OnLoginNotify(WPARAM wParam, LPARAM lParam)
{
    const int* pRecord = reinterpret_cast<const int*>(lParam);
    // A view that already has its key ignores the notification; one that could not start earlier
    // tries again here.
    if (wParam == 0 && pRecord != NULL && *pRecord == 0 && m_pStockKey == NULL && Subscribe())
        RefreshContent();
    return 0;
}

// Record layouts differ by kind, so each case reads the record its own way. The change cases put
// off their work while the view is hidden, and OnShowView makes up for it.
LRESULT CFixViewWnd::OnStockNotify(WPARAM wParam, LPARAM lParam)
{
    const char* pRecord = reinterpret_cast<const char*>(lParam);
    switch (static_cast<int>(wParam)) {
    case ZNS_ExchChange:
        if (!IsWindowVisible()) {
            SetDeferredUpdate(TRUE);
            return 1;
        }
        // Subscribing comes first so that the refresh works with the new state.
        Subscribe();
        EndWaitOrRefresh();
        return 1;
    case ZNS_ExchSymbolChage: {
        // This case is for a view still without a key, whose symbol may just have become known.
        if (pRecord == NULL || m_pStockKey != NULL)
            return 0;
        if (!IsWindowVisible()) {
            SetDeferredUpdate(TRUE);
            return 0;
        }
        int nCount = 0;
        memcpy(&nCount, pRecord, sizeof nCount);
        if (nCount < 1 || nCount > 10)
            return 0;
        // Entries of 19 bytes follow the four-byte count. With a count of 2 they start at bytes 4
        // and 23, and the search ends at byte 42 at the latest.
        const size_t nEnd = 4 + strnlen(pRecord + 4, static_cast<size_t>(19 * nCount));
        for (size_t nAt = 4; nAt + static_cast<size_t>(m_strSymbol.GetLength()) <= nEnd; nAt += 19) {
            // Case is ignored, and the comparison covers the length of the view's own symbol, not
            // the full entry.
            if (strncasecmp(pRecord + nAt, m_strSymbol, static_cast<size_t>(m_strSymbol.GetLength())) == 0) {
                Subscribe();
                EndWaitOrRefresh();
                return 1;
            }
        }
        return 0;
    }
    case ZNS_InfoDataChange: {
        short nType = 0;
        if (pRecord == NULL)
            return 0;
        memcpy(&nType, pRecord, sizeof nType);
        // Other templates' changes are of no concern to this page.
        if (nType != m_nInfoType)
            return 0;
        if (!IsWindowVisible()) {
            SetDeferredUpdate(TRUE);
            return 0;
        }
        EndWaitOrRefresh();
        return 1;
    }
    case ZNS_SymbolFixPageChange: {
        const LRESULT lResult = OnFixPageNotify(static_cast<int>(wParam), pRecord);
        // New values can change the size of the document, so the scroll bars are checked after the
        // fields are written.
        FitToContent();
        return lResult;
    }
    default:
        return 0;
    }
}
