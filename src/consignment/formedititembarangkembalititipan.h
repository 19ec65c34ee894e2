#pragma once

#include "formedititembarangtitipan.h"

// The line dialog of the return notes: the delivery's dialog under its own
// name (where it starts is the caller's choice).
class TFormEditItemBarangKembaliTitipan : public TFormEditItemBarangTitipan
{
public:
    explicit TFormEditItemBarangKembaliTitipan(QWidget *parent = nullptr)
        : TFormEditItemBarangTitipan(QStringLiteral("TFormEditItemBarangKembaliTitipan"), parent) {}
};
