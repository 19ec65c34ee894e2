#pragma once

#include "paymentside.h"

// The payables side of the payment pattern: payments to suppliers against
// credit purchase notes (HBayarHutang, DBayarHutang; the notes'
// HPembelian.Sisa), with the texts and rules of the payables windows.
const PaymentSide &payablesSide();
