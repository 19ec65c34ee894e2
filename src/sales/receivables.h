#pragma once

#include "paymentside.h"

// The receivables side of the payment pattern: customers' payments
// against credit sales notes (HBayarPiutang, DBayarPiutang; the notes'
// HPenjualan.Sisa), with the texts and rules of the receivables windows.
const PaymentSide &receivablesSide();
