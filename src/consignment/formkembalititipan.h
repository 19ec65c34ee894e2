#pragma once

#include "holdingnotewindow.h"

// "  Modul Kembali Titipan".
class TFormKembaliTitipan : public HoldingNoteWindow
{
    Q_OBJECT
public:
    explicit TFormKembaliTitipan(QWidget *parent = nullptr);
};
