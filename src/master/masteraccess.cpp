/*
 * Gates every master window behind the active user's Master right, showing the refusal and opening
 * nothing when the right is missing.
 */
#include "masteraccess.h"

#include "activeuser.h"
#include "messages.h"
#include "windowregistry.h"

namespace MasterAccess {

QString refusal()
{
    return QStringLiteral("Anda tidak memiliki hak akses Master");
}

bool allowed()
{
    if (activeUser().rights.has(Rights::Master))
        return true;
    messages().error(refusal());
    return false;
}

void open(const QString &id)
{
    if (allowed())
        WindowRegistry::open(id);
}

} // namespace MasterAccess
