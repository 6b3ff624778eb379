/*
 * Checks how a report grid is turned into CSV text and how that text reaches the disk. For an
 * ordinary grid the cell texts come from the record items and the symbol from each record's order,
 * while a virtual grid asks the source for every cell. In both cases the source's option for a
 * column decides how its fields are separated. The fixture keeps the orders alive for the records
 * that point to them.
 */
#include "trade/viewbase/ReportCsvExport.h"

#include "base/ModalGuard.h"
#include "outside/muTrade/Order.h"
#include "platform/core/PathMap.h"
#include "tests/trade/viewbase/ReportGridFixture.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutReportCol.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Column 1 holds numbers; the others are text.
class CCsvSource : public IReportCsvSource {
public:
    // Option 0 puts a bare comma before a field, option 1 a comma and a tab. Either way commas
    // inside the text are dropped, so "1,234" becomes 1234.
    int GetExportOption(int nColumn) override { return nColumn == 1 ? 0 : 1; }
    // Only the virtual export takes its text from here. It asks for the symbol as column 50, which
    // gives r0c50 for the first row.
    CString GetCellText(int nRow, int nColumn) override
    {
        CString strText;
        strText.Format("r%dc%d", nRow, nColumn);
        return nColumn == 1 ? CString("1,234") : strText;
    }
};


std::string ReadFile(const std::string& path)
{
    // Binary mode leaves the \r\n line ends as they are in the file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ReportCsvExportTest : public CReportGridTest {
protected:
    void SetUp() override
    {
        CReportGridTest::SetUp();
        // Only the third column has false as its last flag but one, which hides it. The ordinary
        // export still lists Note, the virtual one leaves it out.
        const COLUMNDESC desc[] = {
            {RUNTIME_CLASS(CMutReportCol), 0, 39128, 50, -1, true, 0, false, true, true},
            {RUNTIME_CLASS(CMutReportCol), 1, 39128, 50, -1, true, 0, false, true, true},
            {RUNTIME_CLASS(CMutReportCol), 2, 39128, 50, -1, true, 0, false, false, true},
        };
        ASSERT_TRUE(InitReportColumns(&m_grid, desc, 3));
        const char* captions[] = {"Name", "Qty", "Note"};
        for (int i = 0; i < 3; ++i)
            m_grid.GetColumns()->Find(i)->SetCaption(captions[i]);
    }

    // A row showing an order of the test's, as the views' rows show theirs.
    CXTPReportRecord* OrderRow(std::vector<const char*> texts, const char* pszSymbol, const char* pszSymbol2)
    {
        // The record keeps the order's address. A deque does not move its elements when it grows
        // at the end, whereas a vector could leave earlier records with dangling pointers.
        COrder& order = m_orders.emplace_back();
        order.SetSymbol(pszSymbol);
        order.SetSymbol2(pszSymbol2);
        auto* pRecord = (new CStockTradeRec)->SetOrder(&order);
        for (const char* text : texts)
            pRecord->AddItem(new CXTPReportRecordItemText(text));
        return pRecord;
    }
    std::string HomeFile(const char* pszName) const { return std::string(getenv("ZUL_HOME")) + "/" + pszName; }

    CCsvSource m_source;
    std::deque<COrder> m_orders;
};

TEST_F(ReportCsvExportTest, FieldsTakeTheirSeparatorsAndCommasGo)
{
    m_grid.AddRecord(OrderRow({"", "1,234", "a,b"}, "2330", "2317"));
    CXTPReportRecord* pParent = m_grid.AddRecord(OrderRow({"x", "5", ""}, "TXF", "MXF"));
    pParent->GetChilds()->Add(OrderRow({"leg", "6", "n"}, "", ""));
    pParent->GetChilds()->Add(OrderRow({"second leg", "7", "n"}, "", ""));
    m_grid.Populate();

    CString strText;
    // The 0 places the symbol column after column 0. In the virtual call below, the 1 places it
    // after Qty.
    ASSERT_TRUE(BuildReportCsv(&m_source, &m_grid, {0, 1, 2}, 0, strText));
    EXPECT_EQ(std::string(strText),
        "Name,\t\xE5\x95\x86\xE5\x93\x81\xE4\xBB\xA3\xE7\xA2\xBC,\tQty,\tNote\r\n"
        " ,\t2330,1234,\tab\r\n"
        "x,\tTXF,5,\t\r\n"
        "leg,\tMXF,6,\tn\r\n")
        << "the first child only, with the parent's second symbol";

    // A virtual grid lists only its visible columns.
    EXPECT_EQ(std::string(BuildVirtualReportCsv(&m_source, &m_grid, {0, 1, 2}, 1)),
        "Name,\tQty,\t\xE5\x95\x86\xE5\x93\x81\xE4\xBB\xA3\xE7\xA2\xBC\r\n"
        "r0c0,1234,\tr0c50\r\n"
        "r1c0,1234,\tr1c50\r\n");
}

TEST_F(ReportCsvExportTest, ARowWithoutAListedItemGivesNoText)
{
    m_grid.AddRecord(OrderRow({"a", "1", "n"}, "2330", ""));
    m_grid.AddRecord(OrderRow({"b"}, "2330", ""));
    m_grid.Populate();
    // Filled beforehand to prove that a failure empties the text. The second record has one item
    // for three listed columns, and that spoils the whole export, not just its own row.
    CString strText = "kept?";
    EXPECT_FALSE(BuildReportCsv(&m_source, &m_grid, {0, 1, 2}, -1, strText));
    EXPECT_EQ(strText, "");
}

TEST_F(ReportCsvExportTest, TheFileIsReplacedWholeOrNotAtAll)
{
    const std::string strPath = HomeFile("out.csv");
    // The temporary stream closes at the end of this statement, so the old file is complete before
    // it is replaced.
    std::ofstream(strPath) << "old";
    ASSERT_TRUE(WriteCsvFile(ZulWindowsPath(strPath.c_str()), "a,\t\xE5\x95\x86\r\n"));
    EXPECT_EQ(ReadFile(strPath), "a,\t\xE5\x95\x86\r\n") << "UTF-8, no byte-order mark";
    EXPECT_FALSE(std::filesystem::exists(strPath + ".tmp"));
    EXPECT_FALSE(WriteCsvFile(ZulWindowsPath(HomeFile("no/such/folder/out.csv").c_str()), "x"));
}

TEST_F(ReportCsvExportTest, NoDialogOpensOverAnotherModalOne)
{
    m_grid.AddRecord(OrderRow({"a", "1", "n"}, "2330", ""));
    m_grid.Populate();
    // Stands for a dialog that is already open. The export must return before showing its own,
    // which would otherwise hold up the test.
    CModalGuard other;
    EXPECT_FALSE(ExportReportToCSV(&m_owner, &m_source, &m_grid, {0, 1, 2}, -1));
}

TEST(CsvFieldTest, TheFirstFieldOfALineHasNoSeparator)
{
    CString strLine;
    // An empty first field is written as a space. If it added nothing, the line would still look
    // unstarted and the next field would lose its separator. The calls add " ", ",", ",\tt" and,
    // after the line end, a bare "n".
    AppendCsvField(strLine, "", TRUE);
    AppendCsvField(strLine, "", FALSE);
    AppendCsvField(strLine, "t", TRUE);
    strLine += "\n";
    AppendCsvField(strLine, "n", FALSE);
    EXPECT_EQ(strLine, " ,,\tt\nn");
}

}
