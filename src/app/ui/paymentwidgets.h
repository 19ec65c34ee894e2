#pragma once

#include "datagrid.h"
#include "paymentqueries.h"
#include "paymentside.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class QListWidget;

// Small pieces the payment windows of both sides share.

// A side's columns as grid columns (money through FormatUang).
QList<GridColumn> paymentGridColumns(const QList<PaymentColumn> &columns);
// Opens the grid over the query, or shows why it could not.
bool openPaymentQuery(DataGrid *grid, const PaymentQuery &query);
// Refills a partner list: the fixed entries first (text and key; an
// invalid key stands for every partner), then the side's named partners
// by name, keyed by their code; the first entry is chosen without
// signalling. False when the partners could not be read (shown).
bool fillPartnerList(QListWidget *list, const PaymentSide &side, const QList<QPair<QString, QVariant>> &fixed);
// The chosen entry's key (invalid: every partner or none chosen).
QVariant chosenPartner(const QListWidget *list);
