// One order block of RequestBlocks: its certificate, rows, row extras and
// orders. The first order names the block (id and market kind).
#pragma once

#include "outside/ZKProxy2/include/TSAccount.h"
#include "outside/ZKProxy2/include/TSCertificate.h"
#include "outside/ZKProxy2/include/TSParamRows.h"

#include "platform/core/StringArray.h"

struct TSBlock {
    TSCertificate m_certificate;
    TSParamRows m_rows;
    CStringArray m_extras;
    TSAccountList m_orders;
};
