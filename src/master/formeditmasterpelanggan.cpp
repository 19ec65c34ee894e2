/*
 * Builds the customer edit dialog by handing a CustomerFields set, made for the given use, to the
 * partner edit dialog.
 */
#include "formeditmasterpelanggan.h"

#include "customerfields.h"

TFormEditMasterPelanggan::TFormEditMasterPelanggan(int use, QWidget *parent)
    : PartnerEditDialog(QStringLiteral("TFormEditMasterPelanggan"), QStringLiteral("  Edit Pelanggan"), parent),
      m_customer(new CustomerFields(use, this))
{
    setFields(m_customer);
}
