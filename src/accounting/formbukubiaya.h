#pragma once

#include "expensebooks.h"

// "  Buku Biaya": the month's expenses in table Biaya. Entering a wholly
// empty row below a numbered one fills in its number (the row number) and
// today's day, clamped to the sheet's month.
class TFormBukuBiaya : public NumberedBookWindow
{
    Q_OBJECT
public:
    explicit TFormBukuBiaya(QWidget *parent = nullptr);
};
