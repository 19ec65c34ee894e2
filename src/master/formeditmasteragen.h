#pragma once

#include "partnereditdialog.h"

// Edit dialog of an agent: the key (read-only) and every field.
class TFormEditMasterAgen : public PartnerEditDialog
{
    Q_OBJECT
public:
    explicit TFormEditMasterAgen(QWidget *parent = nullptr);
};
