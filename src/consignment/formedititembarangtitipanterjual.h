#pragma once

#include "formedititembarangtitipan.h"

// The line dialog of the sold notes: the delivery's dialog under its own
// name (where it starts is the caller's choice).
class TFormEditItemBarangTitipanTerjual : public TFormEditItemBarangTitipan
{
public:
    explicit TFormEditItemBarangTitipanTerjual(QWidget *parent = nullptr)
        : TFormEditItemBarangTitipan(QStringLiteral("TFormEditItemBarangTitipanTerjual"), parent) {}
};
