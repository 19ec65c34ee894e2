/*
 * Creates the payables window from the payables side: its book, the BukuHutang table and the
 * purchase-note picker.
 */
#include "formbukuhutang.h"

TFormBukuHutang::TFormBukuHutang(QWidget *parent) : FormBukuHutangPiutang(payables(), parent) {}
