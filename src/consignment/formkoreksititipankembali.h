#pragma once

#include "formkembalititipan.h"

// "  Modul KembaliTitipan": a stored return note loaded, corrected and
// saved anew under a new number, or deleted (ConsignmentWindow's correction).
class TFormKoreksiTitipanKembali : public TFormKembaliTitipan
{
    Q_OBJECT
public:
    explicit TFormKoreksiTitipanKembali(QWidget *parent = nullptr);
};
