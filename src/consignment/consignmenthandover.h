#pragma once

#include "formpenjualan.h"

// "-> Titipan" of the sales window: the sold lines under entry there become
// a delivery under entry in TFormTitipan.
namespace ConsignmentHandOver {

// Registers takeSale() with the sales window (registerConsignmentWindows).
void install();

// The agent whose NamaLengkap is the customer's name shown (made, with the
// customer's address and Flag "0", when there is none); TFormTitipan gets
// the agent and the sold lines (share "0") in place of its own; the sales
// window's lines are emptied; then TFormTitipan is shown modally over it.
// A server error is shown and changes nothing.
void takeSale(const TFormPenjualan::HandOver &sale);

} // namespace ConsignmentHandOver
