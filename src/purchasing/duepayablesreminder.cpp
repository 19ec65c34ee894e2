/*
 * Shows the due-payables reminder text as information. If it cannot be read, the read error is
 * shown instead. An empty text shows nothing.
 */
#include "duepayablesreminder.h"

#include "duepayables.h"
#include "messages.h"
#include "session.h"

void showDuePayablesReminder()
{
    QString text;
    QString error;
    if (!DuePayables::reminderText(Session::db(), &text, &error))
        messages().error(error);
    else if (!text.isEmpty())
        messages().information(text);
}
