/*
 * Builds the supplier edit dialog from a PartnerFields set that uses the supplier window's field
 * list and the given use.
 */
#include "formeditmastersupplier.h"

#include "formsupplier.h"

TFormEditMasterSupplier::TFormEditMasterSupplier(int use, QWidget *parent)
    : PartnerEditDialog(QStringLiteral("TFormEditMasterSupplier"), QStringLiteral("  Edit Supplier"), parent)
{
    setFields(new PartnerFields(TFormSupplier::fieldList(), use, this));
}
