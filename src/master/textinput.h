#pragma once

#include <QPlainTextEdit>

class QLineEdit;

// A several-line entry (notes, addresses) whose typing and pasting stop at
// the column's width; text the program writes with setPlainText() is never
// cut. Tab moves to the next field instead of typing a tab.
class MemoEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    MemoEdit(const QString &objectName, int typingLimit, QWidget *parent = nullptr);

    int typingLimit() const { return m_limit; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // How many characters may still be typed over the current selection.
    int room() const;

    int m_limit;
};

// Letters typed into the edit appear in upper case, the caret staying where
// it was; text the program writes is left as it is.
void upperCaseTyping(QLineEdit *edit);
