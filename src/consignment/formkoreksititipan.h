#pragma once

#include "formtitipan.h"

// "  Modul Koreksi Titipan": a stored delivery loaded, corrected and saved
// anew under a new number, or deleted (ConsignmentWindow's correction).
class TFormKoreksiTitipan : public TFormTitipan
{
    Q_OBJECT
public:
    explicit TFormKoreksiTitipan(QWidget *parent = nullptr);
};
