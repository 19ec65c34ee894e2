#pragma once

#include "holdingnotewindow.h"

// "  Modul Koreksi TitipanTerjual".
class TFormKoreksiTitipanTerjual : public HoldingNoteWindow
{
    Q_OBJECT
public:
    explicit TFormKoreksiTitipanTerjual(QWidget *parent = nullptr);
};
