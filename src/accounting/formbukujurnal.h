#pragma once

#include "expensebooks.h"

// "  Buku Jurnal": the month's journal entries in table Jurnal.
class TFormBukuJurnal : public NumberedBookWindow
{
    Q_OBJECT
public:
    explicit TFormBukuJurnal(QWidget *parent = nullptr);
};
