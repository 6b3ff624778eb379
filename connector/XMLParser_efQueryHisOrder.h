// CXMLParser_efQueryHisOrder: past futures and options orders from
// "efQueryHisOrder.aspx", newest first, one result record per order; the
// order's actions are not read. The creation date and time are written
// even when the reply's time does not split, as two empty fields.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

// Row slots of the order history's rows.
enum {
    HISORDER_X_SIDE = 0, HISORDER_X_SIDE2 = 1, HISORDER_X_COND = 2, HISORDER_X_QCURRENT = 3,
    HISORDER_X_CREATETIME = 4, HISORDER_X_STATE = 5, HISORDER_X_CONFIRMTIME = 6, HISORDER_X_ORGCOND = 7,
};

// The fields both order history pages take as received, and their slots.
#define HISORDER_FIELDS                                                                                             \
    { "TDate", 1, 0, -1 }, { "ProductType", 1, 1, -1 }, { "CommID", 1, 2, -1 }, { "CommName", 1, 3, -1 },           \
        { "PriceType", 1, 5, -1 }, { "Price", 1, 6, -1 }, { "Qoriginal", 1, 7, -1 }, { "Offset", 1, 8, -1 },        \
        { "CommID2", 1, 10, -1 }, { "CommName2", 1, 11, -1 }, { "OrderNo", 1, 13, -1 }, { "Qmatched", 1, 14, -1 },  \
        { "Source", 1, 16, -1 }, { "StateMsg", 1, 20, -1 }, { "MatchPrice", 1, 21, -1 }, { "Code", 1, 22, -1 },     \
        { "CodeMsg", 1, 23, -1 }, { "OID", 1, 24, -1 }, { "BS", 1, -1, HISORDER_X_SIDE },                           \
        { "BS2", 1, -1, HISORDER_X_SIDE2 }, { "Cond", 1, -1, HISORDER_X_COND },                                     \
        { "Qcurrent", 1, -1, HISORDER_X_QCURRENT }, { "CreateTime", 1, -1, HISORDER_X_CREATETIME },                 \
        { "State", 1, -1, HISORDER_X_STATE }

class CXMLParser_efQueryHisOrder : public CXMLParser_RecordQuery {
public:
    CXMLParser_efQueryHisOrder();
    ~CXMLParser_efQueryHisOrder() override = default;

    CString GetPage() const override;
    CString GetApiName() const override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;

protected:
    CXMLParser_efQueryHisOrder(const FieldMapEntry* pMap, const FieldMapEntry* pDetailMap);
};
