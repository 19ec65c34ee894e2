#pragma once

#include "holdingnotewindow.h"

// "  Modul KembaliTitipan".
class TFormKoreksiTitipanKembali : public HoldingNoteWindow
{
    Q_OBJECT
public:
    explicit TFormKoreksiTitipanKembali(QWidget *parent = nullptr);
};
