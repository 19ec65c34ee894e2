#pragma once

#include "formedititembarangtitipan.h"

// The line dialogs of the sold and return notes: the delivery's dialog
// under their own names (where each starts is the caller's choice).
class TFormEditItemBarangTitipanTerjual : public TFormEditItemBarangTitipan
{
public:
    explicit TFormEditItemBarangTitipanTerjual(QWidget *parent = nullptr)
        : TFormEditItemBarangTitipan(QStringLiteral("TFormEditItemBarangTitipanTerjual"), parent) {}
};

class TFormEditItemBarangKembaliTitipan : public TFormEditItemBarangTitipan
{
public:
    explicit TFormEditItemBarangKembaliTitipan(QWidget *parent = nullptr)
        : TFormEditItemBarangTitipan(QStringLiteral("TFormEditItemBarangKembaliTitipan"), parent) {}
};
