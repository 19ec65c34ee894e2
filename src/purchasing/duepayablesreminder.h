#pragma once

// The due-payables reminder (DuePayables) in one message box, after every
// successful login (TFormLogin::setAfterLogin); nothing is shown when
// nothing is due. A server error is shown instead.
void showDuePayablesReminder();
