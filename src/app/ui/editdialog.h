#pragma once

#include <QDialog>

class QFormLayout;
class QPushButton;

// An edit dialog: the fields in a form, a save button (the default button)
// that accepts only when validate() does, and a close button that cancels,
// as Esc does. Each window gives its own captions.
class EditDialog : public QDialog
{
    Q_OBJECT
public:
    void TombolSimpanClick();

protected:
    EditDialog(const QString &objectName, const QString &caption, const QString &saveCaption,
               const QString &closeCaption, QWidget *parent = nullptr);

    QFormLayout *form() const { return m_form; }
    QPushButton *closeButton() const { return m_close; }
    // The dialog's checks: shows its own message (or none) and returns false
    // to keep the dialog open.
    virtual bool validate() = 0;

    // True when the check statement (its one parameter bound to `value`)
    // finds a record, unless `value` equals `remembered` (the value at
    // opening) ignoring letter case. A server error is shown and counts as
    // taken, so nothing is written.
    static bool takenByAnother(const QString &checkSql, const QString &value, const QString &remembered);

private:
    QFormLayout *m_form;
    QPushButton *m_close;
};
