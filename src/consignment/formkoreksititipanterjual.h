#pragma once

#include "formtitipanterjual.h"

// "  Modul Koreksi TitipanTerjual": a stored sold note loaded, corrected and
// saved anew under a new number, or deleted (ConsignmentWindow's correction).
class TFormKoreksiTitipanTerjual : public TFormTitipanTerjual
{
    Q_OBJECT
public:
    explicit TFormKoreksiTitipanTerjual(QWidget *parent = nullptr);
};
