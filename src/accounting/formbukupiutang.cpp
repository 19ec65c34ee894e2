/*
 * Creates the receivables window from the receivables side: its book, the BukuPiutang table and
 * the sales-note picker.
 */
#include "formbukupiutang.h"

TFormBukuPiutang::TFormBukuPiutang(QWidget *parent) : FormBukuHutangPiutang(receivables(), parent) {}
