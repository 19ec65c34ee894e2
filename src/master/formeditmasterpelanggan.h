#pragma once

#include "partnereditdialog.h"
#include "partnerfields.h"

class CustomerFields;

// Edit dialog of a customer: the key (read-only) and every field, with a
// route and a branch of its own. For the search dialog (PartnerUse::Search)
// it shows the fewer fields that dialog edits, the tax choice among them.
class TFormEditMasterPelanggan : public PartnerEditDialog
{
    Q_OBJECT
public:
    explicit TFormEditMasterPelanggan(int use = PartnerUse::Edit, QWidget *parent = nullptr);

    CustomerFields *customer() const { return m_customer; }

private:
    CustomerFields *m_customer;
};
