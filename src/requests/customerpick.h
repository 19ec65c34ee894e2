#pragma once

class QLineEdit;

// The registered-customer list of the request windows: choosing fills the
// code and the whole name (a name longer than typing allows is kept).
void pickCustomer(QLineEdit *code, QLineEdit *name);
