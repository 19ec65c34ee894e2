#pragma once

#include "holdingnotewindow.h"

// "Modul Titipan Terjual".
class TFormTitipanTerjual : public HoldingNoteWindow
{
    Q_OBJECT
public:
    explicit TFormTitipanTerjual(QWidget *parent = nullptr);
};
