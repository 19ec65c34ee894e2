#pragma once

#include "partnereditdialog.h"
#include "partnerfields.h"

// Edit dialog of a supplier: the key (read-only) and every field; for the
// search dialog (PartnerUse::Search) the fields that dialog edits.
class TFormEditMasterSupplier : public PartnerEditDialog
{
    Q_OBJECT
public:
    explicit TFormEditMasterSupplier(int use = PartnerUse::Edit, QWidget *parent = nullptr);
};
