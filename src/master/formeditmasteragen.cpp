/*
 * Agent edit dialog: a PartnerEditDialog built from the agent window's field list in Edit use.
 */
#include "formeditmasteragen.h"

#include "formagen.h"
#include "partnerfields.h"

TFormEditMasterAgen::TFormEditMasterAgen(QWidget *parent)
    : PartnerEditDialog(QStringLiteral("TFormEditMasterAgen"), QStringLiteral("  Edit Agen"), parent)
{
    setFields(new PartnerFields(TFormAgen::fieldList(), PartnerUse::Edit, this));
}
